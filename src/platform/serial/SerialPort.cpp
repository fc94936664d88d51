#include "platform/serial/SerialPort.h"

#include "platform/serial/PortNames.h"

#include <QEventLoop>
#include <QSerialPort>
#include <QStringList>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace serial {

bool parseLineSettings(const QString& text, LineSettings& line) {
    const QStringList parts = text.split(u',');
    if (parts.size() != 4) {
        return false;
    }
    bool ok = false;
    const int baud = parts[0].trimmed().toInt(&ok);
    if (!ok || baud <= 0) {
        return false;
    }
    const QString parity = parts[1].trimmed().toUpper();
    if (parity.size() != 1 || !u"NEOMS"_s.contains(parity)) {
        return false;
    }
    const int bits = parts[2].trimmed().toInt(&ok);
    if (!ok || bits < 5 || bits > 8) {
        return false;
    }
    const QString stop = parts[3].trimmed();
    if (stop != u"1"_s && stop != u"1.5"_s && stop != u"2"_s) {
        return false;
    }
    line = {baud, parity[0], bits, stop};
    return true;
}

namespace {

QSerialPort::Parity parityOf(QChar c) {
    switch (c.unicode()) {
    case u'E':
        return QSerialPort::EvenParity;
    case u'O':
        return QSerialPort::OddParity;
    case u'M':
        return QSerialPort::MarkParity;
    case u'S':
        return QSerialPort::SpaceParity;
    default:
        return QSerialPort::NoParity;
    }
}

QSerialPort::StopBits stopBitsOf(const QString& s) {
    if (s == u"2"_s) {
        return QSerialPort::TwoStop;
    }
    return s == u"1.5"_s ? QSerialPort::OneAndHalfStop : QSerialPort::OneStop;
}

bool fail(QString* error, const QString& why) {
    if (error) {
        *error = why;
    }
    return false;
}

} // namespace

SerialPort::SerialPort(const PortDirectory& directory, QObject* parent)
    : QObject(parent), directory_(directory), port_(new QSerialPort(this)) {
    connect(port_, &QSerialPort::readyRead, this, &SerialPort::dataArrived);
}

SerialPort::~SerialPort() {
    close();
}

bool SerialPort::open(int number, const QString& settings, QString* error) {
    if (port_->isOpen()) {
        return fail(error, u"El puerto ya está abierto"_s);
    }
    LineSettings line;
    if (!parseLineSettings(settings, line)) {
        return fail(error, u"Configuración del puerto incorrecta: "_s + settings);
    }
    const QString device = directory_.device(number);
    if (device.isEmpty()) {
        return fail(error, u"No existe el puerto "_s + portName(number));
    }
    port_->setPortName(device);
    if (!port_->open(QIODevice::ReadWrite)) {
        return fail(error, portName(number) + u": "_s + port_->errorString());
    }
    const bool set = port_->setBaudRate(line.baud) &&
                     port_->setDataBits(static_cast<QSerialPort::DataBits>(line.dataBits)) &&
                     port_->setParity(parityOf(line.parity)) &&
                     port_->setStopBits(stopBitsOf(line.stopBits)) &&
                     port_->setFlowControl(QSerialPort::NoFlowControl);
    if (!set) {
        const QString why = port_->errorString();
        port_->close();
        return fail(error, portName(number) + u": "_s + why);
    }
    number_ = number;
    return true;
}

bool SerialPort::isOpen() const {
    return port_->isOpen();
}

bool SerialPort::write(const QByteArray& bytes) {
    if (!port_->isOpen()) {
        return false;
    }
    if (port_->write(bytes) != bytes.size()) {
        return false;
    }
    // The bytes go out now, not on the next turn of the event loop: a
    // dialogue paced by a timer must not send two requests at once.
    port_->flush();
    return true;
}

QByteArray SerialPort::readAll() {
    return port_->isOpen() ? port_->readAll() : QByteArray();
}

bool SerialPort::waitForData(int msecs) {
    if (!port_->isOpen()) {
        return false;
    }
    if (port_->bytesAvailable() > 0) {
        return true;
    }
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(port_, &QSerialPort::readyRead, &loop, &QEventLoop::quit);
    limit.start(msecs);
    loop.exec();
    return port_->bytesAvailable() > 0;
}

void SerialPort::close() {
    if (port_->isOpen()) {
        port_->close();
    }
    number_ = 0;
}

} // namespace serial
