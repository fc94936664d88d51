#pragma once

// The Bricon clock file (".D09", ".clk"): the binary file in which the
// maker's software keeps what a clock holds, and the rows the Bricon list
// shows of it. The reading log's ".Bri" file of a reading is read here too.
//
// A clock file has two layouts, told apart by its first three bytes: "BRI"
// (any case) or any other (the plain layout). Its header holds the clock's
// name, version and licence; after a filler area and one marker byte come
// the records, 128 bytes each, to the end of the file (a last, shorter one
// does not count). Every byte is one Windows-1252 character; 0x00 reads as a
// blank.

#include "clocks/bricon/ProtocoloBricon.h"

#include <QByteArray>
#include <QDate>
#include <QIODevice>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

namespace relojes {

// One record of a clock file, 128 characters.
struct RegistroRelojBricon {
    QString texto;

    QString chip() const { return texto.mid(0, 8); }
    QString pais() const { return texto.mid(8, 2); }
    QString anilla() const { return texto.mid(11, 10); } // year, separator, 7 digits
    QChar sexo() const { return texto.at(21); }          // "H" female
    QString carrera() const { return texto.mid(22, 8); }
    // Day, month and (BRI layout) year of the century, two digits each.
    QString fecha() const { return texto.mid(38, 6); }
    QString hora() const { return texto.mid(44, 6); } // hours, minutes, seconds
    QChar estado() const { return texto.at(50); }     // "1" arrival, "2" listed without
};

struct ArchivoRelojBricon {
    bool bri = false;
    QString nombre, version, licencia;
    QList<RegistroRelojBricon> registros; // empty when the scan reaches the end
};

// Reads the header and finds the records: from byte 256 (BRI) or 257 (plain)
// on, filler bytes (0x00, 0x20, and 0x01 in the BRI layout) are stepped over,
// a "0" starts a filler block (60 bytes in the BRI layout, 56 in the plain
// one), and any other byte is the marker after which the records start.
ArchivoRelojBricon leerArchivoRelojBricon(const QByteArray& bytes);

// The value of a numeric field: the digits it starts with, blanks skipped;
// 0 without any.
double valorCampoBricon(const QString& campo);

// What stopped a reading: a status "1" record whose date or time is none,
// or the race date itself is none.
struct ProblemaBricon {
    enum class Tipo { Ninguno, FechaConcurso, Registro, Linea } tipo = Tipo::Ninguno;
    int registro = 0; // the record, from 1 in the file's order (Linea: the line)
    QString motivo;   // Linea: what is wrong with it
    explicit operator bool() const { return tipo != Tipo::Ninguno; }
};

struct ListaArchivoBricon {
    QList<FilaBricon> filas;
    ProblemaBricon problema; // set: no row is to be listed
};

// The rows of a clock file. BRI layout: records with a race code, a status
// "1" or "2" and a race number among `carreras` (the tab's boxes, zeros
// left out). Plain layout: records of a race (number above 0) whose ring is
// one of `anillasSocio` (capitals) and whose status is "1" or "2"; the
// arrival's year is the race date's. `concurso` is the race date.
ListaArchivoBricon filasArchivoBricon(const ArchivoRelojBricon& a, const QDate& concurso,
                                      const QList<double>& carreras,
                                      const QSet<QString>& anillasSocio);

// ---- The ".Bri" reading file: "Bricon\<race>\<licence>.Bri" of the program
// folder. Its first line is either the signature form (characters 2-4 "BRI"
// in any case: header and every record in that line, records of 51
// characters every 128 from the first "ß") or the comma form (a header line,
// a line skipped, and one "P" line per record).

// The file's path as the program writes it; race code and licence trimmed
// and without path separators, so the file stays in its folder.
QString rutaArchivoBri(const QString& concurso, const QString& licencia);

struct ArchivoBri {
    bool firma = false;
    QString nombre, version, licencia;
    QList<FilaBricon> filas;
    ProblemaBricon problema;
};

// `version` is the program's, shown for the comma form; a record is listed
// when its race character (a blank reads "A") is a race number among
// `carreras` and the record is not blank. Read a line at a time, never held
// whole: a line longer than either form writes, or more lines than any
// clock keeps, is refused (problem Linea) at that line, nothing listed.
ArchivoBri leerArchivoBri(QIODevice& archivo, const QString& version, const QDate& concurso,
                          const QList<double>& carreras);
// The same of a file's bytes in memory.
ArchivoBri leerArchivoBri(const QByteArray& bytes, const QString& version, const QDate& concurso,
                          const QList<double>& carreras);

// No clock's file is larger: its records of 128 bytes would be more than
// any clock keeps.
inline constexpr qint64 kMaxBytesRelojBricon = 16 * 1024 * 1024;

// The bytes of a clock file; nullopt with `error` (the reason) when it
// cannot be read or is larger than kMaxBytesRelojBricon.
std::optional<QByteArray> bytesRelojBricon(const QString& ruta, QString* error);

} // namespace relojes
