#pragma once

// The Benzing Live CSV export: a heading record of 20 values, then one
// record of 22 values per pigeon. Values are separated by commas and by line
// ends alike, so a record is counted by its values, not by its lines.

#include "clocks/benzing/ArchivoLive.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace relojes {

inline constexpr int kValoresCabeceraCsv = 20;
inline constexpr int kValoresRegistroCsv = 22;

// The values of a CSV file, walked in order a few at a time, so that no
// more of it is held than the line being read. A comma or a line end ends a
// value; an empty line gives none. Blanks before a quoted value are not part
// of it (an unquoted value keeps them, its columns counting from there); a
// value in double quotes is what stands between them (commas included), up
// to the line's end when the closing quote is missing, and what follows the
// closing quote up to the comma is passed over.
class ValoresCsv {
public:
    explicit ValoresCsv(Lineas lineas) : lineas_(std::move(lineas)) {}

    // The next `n` values into `valores`; false when the file ends before
    // them, `valores` then holding the values left (none at its end).
    bool tomar(qsizetype n, QStringList& valores);
    // The line (from 1) of the first value last taken.
    int linea() const { return linea_; }
    // The file's lines, for a progress bar.
    qsizetype lineas() const { return lineas_.size(); }

private:
    Lineas lineas_;
    qsizetype siguiente_ = 0; // the next line to read
    QStringList pendientes_;  // the values of the line read last
    qsizetype tomados_ = 0;   // ... of which taken
    int lineaPendientes_ = 0;
    int linea_ = 0;
};

// Throws LineaNoValida (`linea`: where the record begins) for a pigeon
// record whose order number, ring or arrival is of no form the export uses:
// an order of digits, a ring year and number of digits, an arrival that is
// none ("Not..." or no time) or " dd.mm.yyyy hh:mm:ss" at its characters.
void comprobarRegistroCsv(const QStringList& registro, int linea);

// The export's pigeons into list rows, up to the first record without an
// order number; a record numbered "0" is not listed. The holder label is
// that of the last record read. `concurso` is the race date. Throws
// LineaNoValida for a file that is no text, for the first record (up to the
// one without an order number) whose order, ring or arrival is of another
// form, and for a last record cut short.
LecturaLive leerCsvLive(const Lineas& lineas, const QDate& concurso,
                        const std::function<void(int)>& avance = {});
// The same of a text in memory.
LecturaLive leerCsvLive(const QByteArray& contenido, const QDate& concurso,
                        const std::function<void(int)>& avance = {});

} // namespace relojes
