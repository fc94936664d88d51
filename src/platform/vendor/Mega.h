#pragma once

// The Mega clock maker's library, as the program calls it: open the clock on
// a port naming the race file to write, read one race into that file (in the
// program folder), close. Each answers one byte; nonzero is success.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace vendor {

class MegaLibrary {
public:
    virtual ~MegaLibrary() = default;
    // `puerto` the port number as text, `cero` always 0, `archivo` the race
    // file's name.
    virtual quint8 openMega(const QByteArray& puerto, quint8 cero, const QByteArray& archivo) = 0;
    // `carrera` the race number in the clock, `uno` always 1.
    virtual quint8 readMega(qint16 carrera, qint16 uno) = 0;
    virtual quint8 closeMega() = 0;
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

    quint8 openMega(const QByteArray& puerto, quint8 cero, const QByteArray& archivo) override;
    quint8 readMega(qint16 carrera, qint16 uno) override;
    quint8 closeMega() override;

    // The calls made, in order ("openMega 3 0 C01000120707.txt").
    const QStringList& llamadas() const { return llamadas_; }

private:
    QString carpeta_;
    QByteArray puerto_;
    QHash<int, QString> carreras_;
    QByteArray archivo_;
    bool abierto_ = false;
    QStringList llamadas_;
};

} // namespace vendor
