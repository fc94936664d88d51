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

// The values of a CSV text, in order. A comma or a line end ends a value; an
// empty line gives none. Blanks before a quoted value are not part of it (an
// unquoted value keeps them, its columns counting from there); a value
// in double quotes is what stands between them (commas included), up to the
// line's end when the closing quote is missing, and what follows the closing
// quote up to the comma is passed over.
// `lineas`, when given, gets the line (from 1) each value stands on.
QStringList valoresCsv(const QString& texto, QList<int>* lineas = nullptr);

struct RegistrosCsv {
    QList<QStringList> registros; // the records after the heading, each whole
    bool cabecera = false;        // the heading is whole
    bool incompleto = false;      // values were left over: the last record is cut short
};

// Throws LineaNoValida (`linea`: where the record begins) for a pigeon
// record whose order number, ring or arrival is of no form the export uses:
// an order of digits, a ring year and number of digits, an arrival that is
// none ("Not..." or no time) or " dd.mm.yyyy hh:mm:ss" at its characters.
void comprobarRegistroCsv(const QStringList& registro, int linea);

// The values counted into a heading of `cabecera` values, passed over, and
// records of `porRegistro` values each.
RegistrosCsv registrosCsv(const QStringList& valores, int cabecera = kValoresCabeceraCsv,
                          int porRegistro = kValoresRegistroCsv);

// The export's pigeons into list rows, up to the first record without an
// order number; a record numbered "0" is not listed. The holder label is
// that of the last record read. `concurso` is the race date. Throws
// LineaNoValida for a file that is no text, for the first record (up to the
// one without an order number) whose order, ring or arrival is of another
// form, and for a last record cut short.
LecturaLive leerCsvLive(const QByteArray& contenido, const QDate& concurso,
                        const std::function<void(int)>& avance = {});

} // namespace relojes
