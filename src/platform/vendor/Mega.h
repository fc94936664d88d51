#pragma once

// The Mega clock maker's library, as the program calls it: open the clock on
// a port naming the race file to write, read one race into that file (in the
// program folder), close. Each answers one byte; nonzero is success. Opened
// in mode 1 without a file, the clock gives its owner and pigeon stock.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace vendor {

class MegaLibrary {
public:
    virtual ~MegaLibrary() = default;
    // `puerto` the port number as text, `cero` 0 for a race (1 for the
    // stock), `archivo` the race file's name.
    virtual quint8 openMega(const QByteArray& puerto, quint8 cero, const QByteArray& archivo) = 0;
    // `carrera` the race number in the clock, `uno` always 1.
    virtual quint8 readMega(qint16 carrera, qint16 uno) = 0;
    virtual quint8 closeMega() = 0;

    // The owner record (49 bytes): licence in bytes 0-8, name in 9-24, each
    // ended by a zero byte. All zero when no clock answered.
    virtual QByteArray getMegaStockOwnerData() { return QByteArray(49, '\0'); }
    // The stock record at `indice` (19 bytes: ring text in 0-12 ended by a
    // zero byte, sex in 13, chip in 14-18) into `registro`; 1 when there is one.
    virtual quint8 getMegaStockData(qint16 indice, QByteArray& registro) {
        Q_UNUSED(indice);
        registro = QByteArray(19, '\0');
        return 0;
    }
};

// What the library answers on a machine without a Mega clock: no clock opens.
class MegaSinReloj final : public MegaLibrary {
public:
    quint8 openMega(const QByteArray&, quint8, const QByteArray&) override { return 0; }
    quint8 readMega(qint16, qint16) override { return 0; }
    quint8 closeMega() override { return 0; }
};

// A clock on one port whose races are fixture files: reading race n copies
// its file into the program folder under the name given to openMega.
class SimuladorMega final : public MegaLibrary {
public:
    SimuladorMega(QString carpetaPrograma, QByteArray puerto)
        : carpeta_(std::move(carpetaPrograma)), puerto_(std::move(puerto)) {}

    // The file the clock gives for race `carrera`.
    void carrera(int carrera, const QString& archivo) { carreras_.insert(carrera, archivo); }
    // The owner record and the stock records the clock gives.
    void existencias(QByteArray dueno, QList<QByteArray> registros) {
        dueno_ = std::move(dueno);
        stock_ = std::move(registros);
    }

    quint8 openMega(const QByteArray& puerto, quint8 cero, const QByteArray& archivo) override;
    quint8 readMega(qint16 carrera, qint16 uno) override;
    quint8 closeMega() override;
    QByteArray getMegaStockOwnerData() override;
    quint8 getMegaStockData(qint16 indice, QByteArray& registro) override;

    // The calls made, in order ("openMega 3 0 C01000120707.txt").
    const QStringList& llamadas() const { return llamadas_; }

private:
    QString carpeta_;
    QByteArray puerto_;
    QHash<int, QString> carreras_;
    QByteArray dueno_;
    QList<QByteArray> stock_;
    QByteArray archivo_;
    bool abierto_ = false;
    QStringList llamadas_;
};

} // namespace vendor
