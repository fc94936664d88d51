#pragma once

// The federation's import of the files that clubs send: the kind a file's
// name tells, the race header of a race file, and the records of a member
// CSV file, read for the import window before anything is written.

#include "platform/text/AvisosLineas.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace formatos {
class FilasConcurso;
}

namespace importacion {

// The refusal of a file with no line, or with its caption alone.
inline constexpr char16_t kVacio[] = u"El Archivo de Importacion esta Vacio";

// The kinds a file's name tells by its leading characters, letter case aside.
enum class Clase {
    Ninguna,
    Socios,   // "SOCIOS": the member census file, or its CSV form
    Palomas,  // "PALOMAS" or "CENSO": the pigeon census file
    Concurso, // "ACONC", "ECONC" or "RCONC": a race file
    Club,     // "ACLUB" with ".TIR": the club file
    Registro, // "REGIS" with ".TIR": the loft registry file
};

struct NombreFichero {
    QString nombre;
    Clase clase = Clase::Ninguna;
    // The four characters from the first "." in capitals; empty without one.
    QString extension;
    bool csv() const { return extension.mid(1, 3) == u"CSV"; }
    bool hoja() const { return extension == u".XLS"; }
    bool tir() const { return extension == u".TIR"; }
    bool txt() const { return extension == u".TXT"; }
    // A race file named "ACONC", the only kind Enter previews.
    bool aconc() const;
};

// The one reading of a chosen name: the double-click, Enter and "Grabar"
// all go by it.
NombreFichero nombreFichero(const QString& nombre);

// The club code of a member file's name: its characters 9 to 12, trimmed
// ("T.TI" for SOCIOS26T.TIR, which names no club).
QString clubDeSocios(const QString& nombre);

// What a preview could not read: the message names the file.
struct ErrorLectura {
    QString mensaje;
};

// The race header of a race file's second line, each value trimmed, read by
// the race line's columns; `club` is the name's characters 12 to 15 as they
// stand.
struct CabeceraConcurso {
    QString codigo, nombre, enceste, fecha, ordenada, abcisa, huso, dias, suelta, concens, nasofe,
        adujov, version, ano, club;
};

// Why a race file of the year `ano` is refused in the season `temporada`
// (its last two digits count): "El Concurso es de un año distinto: el
// fichero <ruta> es de 2023 y la temporada de 2024", or "... no dice su
// año y la temporada es de 2024" for a blank year.
QString anoDistinto(const QString& ruta, const QString& ano, const QString& temporada);

// A race file of another season than the working one (`temporada`, its two
// digits): anoDistinto's words; empty when the race line's year is the
// season's or not written.
QString otraTemporada(const QString& ruta, const QString& ano, const QString& temporada);

struct LecturaCabecera {
    std::optional<ErrorLectura> error;
    // Empty when the first line is not the header `marca` ("*C", "*F").
    std::optional<CabeceraConcurso> cabecera;
};

// Reads the file at `ruta` (named `nombre`): a race file ("*C") through the
// race-file reader, whose refusal is the error, as is a race file without a
// race line; the national file ("*F") by its second line.
LecturaCabecera leerCabecera(const QString& ruta, const QString& nombre, const QString& marca);

// The caption of a race file's pigeon rows from its column 35, as the
// race line readers tell the column set by it ("Comprobacio": rings twelve
// wide). The error when it is no sound race file.
struct LecturaFilas {
    std::optional<ErrorLectura> error;
    QString marca;
};
LecturaFilas leerMarcaFilas(const QString& ruta);

// The member CSV file's records after its caption line, up to the first
// with an empty licence, each read by its separators and trimmed: the
// licence, the given name, both surnames, the telephone and the sex twice,
// then empty cells up to `columnas`. The rows are read from the file as the
// list shows them: only each listed record's place in the file is held.
struct LecturaCsv {
    std::optional<ErrorLectura> error; // no rows then
    std::shared_ptr<formatos::FilasConcurso> filas;
    // The lines left out for lacking fields or a control character, each named.
    text::AvisosLineas avisos;
    // The records shorter than their record (formatos::lineasCortas).
    qsizetype cortas = 0;
};
LecturaCsv abrirSociosCsv(const QString& ruta, int columnas);

// The refusal of a member import given a member CSV file.
QString noEsDeColumnas(const QString& nombre);

} // namespace importacion
