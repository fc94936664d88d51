#pragma once

// The members' licences and lofts by club, as the coordinate listing shows
// and prints them, and the coordinate lines of a zone's members that go into
// the group coordinate file.

#include "platform/Fwd.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace listados {

struct FilaCoordenadas {
    QString clave;        // the member's licence
    QStringList columnas; // from the licence on, as the list shows them
};

// The members of the club `codigo` (as typed, compared as a value) by name,
// or of every club when it is empty. Twelve columns: licence, regional and
// national licences (a blank when empty), name, the club's short name (found
// by trimmed codes; a blank when every club is listed or the club is not
// found), easting, northing (a coordinate without value reads 0), zone,
// tandem mark, and the partner's licence, the recording licence and the
// tandem's name, shown only when the mark is exactly "Si" (a blank else).
std::vector<FilaCoordenadas> filasPorClub(db::Database& pal, const QString& codigo);

struct CabeceraCoordenadas {
    QString fede;  // the installation's name
    QString club;  // the name box: the club's name, or "Todos los Clubs"
    QString tlist; // "1" for every club, "2" for one
    QString ano;   // the working season's year
};

// Empties the staging table socio and writes one row per listed member, in
// one transaction (the tandem columns are not printed).
void escribirListadoSocios(db::Database& informe, const CabeceraCoordenadas& c,
                           const std::vector<FilaCoordenadas>& filas);

// A coordinate as the group file writes it: "." whatever the locale, no
// exponent, at most 15 significant digits, no trailing zeros: 436.5, 436, 0.
QString numeroArchivo(double valor);

// The member's coordinate line: the first surname trimmed with the first
// character of the trimmed second one, the easting, the northing and "0",
// one blank between them.
QString lineaGrupo(const QString& apellidos, const QString& apellidos2, double abcisa,
                   double ordenada);

// The members whose zone is `zona` (compared as a value), by club code and
// licence. Nine columns: licence, regional licence in capitals, national
// licence, name, club code, easting and northing as the line writes them,
// zone, coordinate line.
std::vector<FilaCoordenadas> filasGrupo(db::Database& pal, const QString& zona);

// "CoordGrupo " + the zone's trimmed name (characters a file name cannot
// hold made "_") + ".TXT".
QString nombreArchivoGrupo(const QString& nombreZona);

// The file's lines from the list's coordinate lines: each trimmed, then cut
// or filled with blanks to 50 characters.
QStringList lineasArchivoGrupo(const QStringList& lineas);

} // namespace listados
