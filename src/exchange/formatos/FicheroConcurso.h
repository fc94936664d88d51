#pragma once

// The race file (".Tir"): races "*C", club conditions "*P", pigeon rows "*D"
// and baskets "*T", each section a caption line and its data lines, then an
// end line; and the flight plan, whose race lines are the race file's. Every column set a reader
// may meet is here as record layouts whose field names are the columns of the season's tables; the
// fields that are not a table's column are "marca" (" C", " P", " D", " T"), "version", "ano",
// "comunidad" and "fllegada". Readers and writers take a set's layouts and never place a column
// themselves.

#include "platform/text/RecordLayout.h"
#include "platform/text/RecordWriter.h"

#include <QDate>
#include <QStringList>

#include <optional>

namespace formatos {

enum class JuegoColumnas {
    Actual,      // seasons after 2013
    CodigoCorto, // seasons up to 2013: five-character codes, no baskets
    FilaAntigua, // pigeon rows with an eight-character check field
    AnillaDiez,  // pigeon rows with a ten-character ring
};

struct FicheroConcurso {
    text::RecordLayout concursos;
    text::RecordLayout palclub;
    text::RecordLayout datos;
    text::RecordLayout cestas; // no fields: the set has no basket section
    int anchoFin = 0;          // the end line's length
};

const FicheroConcurso& ficheroConcurso(JuegoColumnas juego);

// The column set of a file's lines: the eighth character of the first line,
// upper-cased, other than "O" is the short-code set (never for the national
// file, whose first line begins "*F" and whose race line is in the current
// columns); else the ten-character
// ring when the caller asks for it; else the current set when the "*D"
// caption line reads "Comprobacio" in its columns 35 to 45, the old
// pigeon-row layout when not.
JuegoColumnas juegoColumnas(const QStringList& lineas, bool anillaDiez = false);
// The "*D" caption line's columns 35 to 45, trimmed: "Comprobacio" in the
// current pigeon-row layout; empty when the lines have no "*D" line.
QString marcaFilas(const QStringList& lineas);

// The race line of the five-character race file, which no part of the
// program writes: code 3/5, name, release date, days, release northing and
// easting, release time, zone, sunrise, sunset, census code, percentage,
// age class (91) and the basketing date at 93/10, no province. Its club and
// pigeon lines are those of the short-code set.
const text::RecordLayout& concursoCincoCaracteres();

// The combined race file of four-character codes, which no part of the
// program writes: the race line of concursoCincoCaracteres one column to the
// left (code 3/4, up to the race kind at 91), its stamp at 130/6 and season
// year at 136/4; club lines and pigeon rows as "DatConc.Tir" and
// "Palclub.Tir" of four characters behind " P" and " D" (the pigeon rows up
// to the loft's zone at 104/2). No basket section.
const FicheroConcurso& ficheroCodigoCuatro();

// The single-table race files no part of the program writes, one record a
// line under a caption line: "Concurso.Tir" (races), "Palclub.Tir" (club
// conditions) and "DatConc.Tir" (pigeon rows). Their race code is four
// characters wide, or five when the caption's fifth character is "G" ("U"
// in "Palclub.Tir"), in any case, every later column one place further
// right. Only the five-character pigeon rows carry a rosor (105/10).
// The club installation's "DatConc.Tir" (DatConcAnillaDiez) holds a ring of
// 10 instead of 12, every later column two places left (rosor at 103/10, a
// record of 112).
enum class TablaUnica { Concurso, Palclub, DatConc, DatConcAnillaDiez };
bool codigoCincoTablaUnica(TablaUnica tabla, const QString& cabecera);
const text::RecordLayout& tablaUnica(TablaUnica tabla, bool codigoCinco);

// The pigeon rows of an older layout no part of the program writes, which
// the club's member check lists: a six-character race code, a licence of
// five, a ring of ten and the check field eight wide, then the short-code
// rows' fields up to the reading flag and the three group fields, each as
// the check reads it, two characters at 208, 211 and 214.
const text::RecordLayout& filaLicenciaCinco();

// What a race that an import adds takes from its race line: the coefficient
// of columns 141 to 143, 1 when they are blank (and in the short-code set,
// which has none), and the sector of column 144, "1" when it is blank. A
// coefficient of 0 would give every pigeon of the race 0 points.
double coeficienteConcurso(const text::Record& concurso);
QString sectorConcurso(const text::Record& concurso);

// The race line's dates, by the race file's one rule for them, which the
// windows' date boxes that take them follow too. The release date: "/", "-"
// and "." made the separator `sep`, then every occurrence of its third
// character, then the separator after its fifth character when its sixth is
// not one (01/052010).
QString textoSuelta(const QString& texto, QChar sep);
// The basketing date: the same separators, then the separator after its
// fifth character when its sixth is not one (12/052024).
QString textoEnceste(const QString& texto, QChar sep);

// A race line's release date ("cofecha") and basketing date ("coenceste")
// by those rules, each then a calendar day "dd<sep>mm<sep>yyyy"; a blank
// one, or the empty date mask ("__/__/____"), is none. The record holds
// them as text (lecturaFechas).
struct FechasConcurso {
    std::optional<QDate> fecha; // the release day
    QString suelta;             // its text by the rule; empty for none
    // The basketing date's text by the rule; the release's when the line has
    // none.
    QString enceste;
};
// text::RecordError, naming the line and the field, for a date that is no
// day: "\"31/02/2026\" no es una fecha".
FechasConcurso fechasConcurso(const text::Record& concurso, QChar sep);
// The layout with its race dates read as text, for fechasConcurso.
text::RecordLayout lecturaFechas(const text::RecordLayout& l);

// "*" and the day the file is written, filled to the set's end line length
// (or to `ancho`).
QString lineaFin(const FicheroConcurso& fichero, const QDate& hoy, const text::Regional& regional);
QString lineaFin(int ancho, const QDate& hoy, const text::Regional& regional);

// The flight plan ("VCONC....Tir"): a caption line of 144 characters ("*C"
// and the race line's captions), one race line per race at the race file's
// columns up to the season year (140), its coefficient at 141 to 143 ("1"
// without one), filled to 151, and the end line of 151.
inline constexpr int kLargoPlanVuelo = 151;
const text::RecordLayout& planVuelo();
// Its CSV form ("VCONC....csv"): 26 fields joined by ";", the line filled
// (or cut) to 200 characters, no end line. Fields beyond the race's columns:
// "clave" (the list's key of the race), "e", "r" ("No"), "c" (empty) and
// "ano" (the year the file is written). Written with the race CSV's options
// (opcionesConcursoCsv: no ";" after the last field).
inline constexpr int kLargoPlanVueloCsv = 200;
const text::RecordLayout& planVueloCsv();

} // namespace formatos
