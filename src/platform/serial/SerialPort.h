#pragma once

#include "platform/serial/PortDirectory.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QSerialPort;

namespace serial {

// The line of a settings text such as "9600,N,8,1": speed, parity (N, E, O,
// M, S), data bits and stop bits (1, 1.5, 2).
struct LineSettings {
    int baud = 9600;
    QChar parity = u'N';
    int dataBits = 8;
    QString stopBits = QStringLiteral("1");
};

// Reads a settings text; false when a part is not one of the values above.
bool parseLineSettings(const QString& text, LineSettings& line);

// One serial port opened by its number: the device that stands for COMn is
// the one the port directory gives. Bytes pass unchanged both ways.
class SerialPort final : public QObject {
    Q_OBJECT
public:
    explicit SerialPort(const PortDirectory& directory, QObject* parent = nullptr);
    ~SerialPort() override;

    // Opens port `number` for reading and writing with the line of
    // `settings`. False, with the reason in `error`, when no device stands
    // for the number, the settings text is not valid, the device cannot be
    // opened or it is open already.
    bool open(int number, const QString& settings = QStringLiteral("9600,N,8,1"),
              QString* error = nullptr);
    bool isOpen() const;
    // The number of the open port; 0 when none is open.
    int number() const { return number_; }

    // Sends the bytes; false when the port is not open or refused them.
    bool write(const QByteArray& bytes);
    // Every byte that has arrived and was not read yet (empty when none).
    QByteArray readAll();
    // Waits up to `msecs` for bytes to arrive while events are processed;
    // true when some are waiting to be read.
    bool waitForData(int msecs);
    void close();

signals:
    // Bytes have arrived and wait to be read.
    void dataArrived();

private:
    const PortDirectory& directory_;
    QSerialPort* port_;
    int number_ = 0;
};

} // namespace serial
