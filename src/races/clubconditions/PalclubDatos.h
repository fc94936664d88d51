#pragma once

#include "platform/Fwd.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class ProgramState;

// The per-club conditions of one race (palclub rows): members, pigeons, time
// in the basket and clock running time of each club taking part.
namespace condicionesclub {

struct FilaPalclub {
    QString club;         // pcclub, the row's key
    QStringList columnas; // club, name, members, pigeons, T-Cesta, T.R.Mar
};

// The clubs' names in one read, by trimmed code; the first of a repeated code.
QHash<QString, QString> nombresClubes(db::Database& pal);

// Reopens rsPalclub on the race's rows in club order and builds the rows; a
// club without a club row gets an empty name.
QList<FilaPalclub> filasPalclub(ProgramState& s, const QString& codigo);

bool existeClubEnConcurso(db::Database& pal, const QString& codigo, const QString& club);
// The club's name, nothing when no club has that code.
std::optional<QString> nombreClub(db::Database& pal, const QString& club);
// Whether the race has pigeon rows of the club (its conditions must stay).
bool clubConPalomas(db::Database& pal, const QString& codigo, const QString& club);

// A typed time as stored: "1230" becomes "12:30". Nothing when it is not a
// time: fewer than four digits, minutes above 59, or (`ceroInvalido`, the
// clock running time, which divides the clock's deviation) zero.
std::optional<QString> horaPalclub(const QString& texto, bool ceroInvalido);

// A members or pigeons box as stored: empty or 0 gives 1.
QString minimoUno(const QString& texto);

struct DatosPalclub {
    QString club, socios, palomas, tice, rema;
};

// Adds the race's row for the club, or changes the row of club `anterior`
// (modify). Refuses (returns the message) a club the race already has a row
// for. `fila`, when given, is the row of `anterior` as it was read to be
// shown: it is the one edited, so a change made to it since by another copy
// is refused (3197); a row deleted since gives 3167 and is not added back.
QString guardarPalclub(db::Database& pal, const QString& codigo, const QString& anterior,
                       const DatosPalclub& d, db::Recordset* fila = nullptr);
// The race's row for the club, to keep while it is modified.
db::Recordset filaPalclub(db::Database& pal, const QString& codigo, const QString& club);
void borrarPalclub(db::Database& pal, const QString& codigo, const QString& club);

} // namespace condicionesclub
