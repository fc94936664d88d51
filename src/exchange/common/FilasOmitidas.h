#pragma once

// What a race import did with the pigeon rows of a file: how many it
// stored, and each row it left out with its licence, ring and why, so the
// window's closing notice and the batch's log can say so. The first rows of
// each kind are kept by name and the rest counted, so a file whose every row
// is left out does not fill the memory.

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>

namespace intercambio {

// Why a pigeon row was not stored.
enum class Omision {
    SinSocio,     // no member of the licence (as written, nor by the letter rule)
    SinEnceste,   // the race holds no basketed row of the ring, and the path adds none
    FueraDeCenso, // the census control is on and the ring is not in the census
    OtraEdad,     // the ring is not of the race's age class
    SinChip,      // the basketing stores only pigeons with a chip
};

QString textoOmision(Omision motivo);

class FilasOmitidas {
public:
    void grabada() { ++grabadas_; }
    // A row the race held already and the import left as it was.
    void yaGrabada() { ++yaGrabadas_; }
    void omitida(const QString& licencia, const QString& anilla, Omision motivo);
    // A row stored without its distance: the file gives none, and the loft
    // it gives has a blank northing or easting to reckon one from.
    void sinDistancia(const QString& licencia, const QString& anilla);

    qint64 grabadas() const { return grabadas_; }
    qint64 yaGrabadas() const { return yaGrabadas_; }
    qint64 omitidas() const { return omitidas_; }
    qint64 sinDistancia() const { return sinDistancia_; }

    // "Filas de palomas grabadas: 1.156; sin grabar: 645" (and how many were
    // there already), then one line per reason with its count.
    QStringList resumen() const;
    // "Licencia A-12, anilla 24-13299: su socio no está en la temporada",
    // one per row left out, in the file's order; at most `maximo` of them
    // (with -1 the first text::AvisosLineas::kNombrados, all a file of any
    // size keeps) and then how many more.
    QStringList nombradas(qsizetype maximo = -1) const;
    // The closing notice of an import window when a row was left out: the
    // counts, then the first rows named; empty when none was.
    QString aviso() const;

private:
    struct Fila {
        QString licencia, anilla;
        Omision motivo;
    };
    qint64 grabadas_ = 0;
    qint64 yaGrabadas_ = 0;
    qint64 omitidas_ = 0;
    qint64 sinDistancia_ = 0;
    std::array<qint64, 5> porMotivo_{};
    // Only the first rows of each kind are kept by name; the rest are counted.
    QList<Fila> filas_;
    QList<std::pair<QString, QString>> sinDistanciaNombradas_; // licence and ring
};

} // namespace intercambio
