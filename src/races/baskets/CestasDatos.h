#pragma once

#include "platform/Fwd.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

// The baskets each club sends its pigeons to a race in (cesta rows: race,
// club, basket number and four seal numbers), the race's pigeon rows by club
// and basket, and the basket list and release certificate staged for print.
// A basket is its race, club and basket number; where two rows share them the
// first one found is the one read, changed or deleted.
namespace cestas {

using Precintos = std::array<QString, 4>;

// One basket of the race as the baskets and seals window lists it.
struct FilaCesta {
    QString club;         // club as stored, the row's key
    QStringList columnas; // club, name, basket, seals 1 to 4 (" " when blank)
};

// The race's baskets in seal 1 order (as text); a club without a club row
// gets an empty name.
QList<FilaCesta> filasCestasConcurso(db::Database& pal, const QString& codigo);
// Whether the season has any basket at all.
bool hayCestas(db::Database& pal);

struct Cesta {
    QString club, ncesta;
    Precintos precintos;
};

// Stores a basket of the race trimmed, seals 1 and 2 left empty as "0": a new
// one, or (`anterior`: club and basket number) the basket being changed.
// Refuses, returning the message, an empty or unknown club or an empty basket
// number ("No Existe el Club") and a basket number the club already has in
// the race ("Club Existente ").
QString guardarCesta(db::Database& pal, const QString& codigo, const Cesta& c,
                     const std::optional<std::pair<QString, QString>>& anterior = std::nullopt);
// Whether the club already has a basket of that number in the race.
bool existeCesta(db::Database& pal, const QString& codigo, const QString& club,
                 const QString& ncesta);
// Deletes the first row of that basket of the race; other races keep theirs.
void borrarCesta(db::Database& pal, const QString& codigo, const QString& club,
                 const QString& ncesta);

// ---- The race's pigeon rows by club and basket

// Gives the basket "0" to the race's pigeon rows that have none (Null), in one
// statement; returns the rows changed.
int ponerCestasCero(db::Database& pal, const QString& codigo);

// A club that has pigeon rows in the race, with its counts.
struct ClubConcurso {
    QString club, nombre;
    int socios = 0, palomas = 0, cestas = 0;
};
// In club code order, counted by one grouped query; a Null basket counts as
// "0".
QList<ClubConcurso> clubesConcurso(db::Database& pal, const QString& codigo);

struct CestaClub {
    QString ncesta; // as stored; a Null one as "0"
    int palomas = 0;
    Precintos precintos; // empty when the basket has no cesta row
};
// The club's baskets of the race in basket number order (as text).
QList<CestaClub> cestasClub(db::Database& pal, const QString& codigo, const QString& club);

struct PalomaCesta {
    QString pais, anilla, socio, chip;
};
// The pigeons of one basket of a club in the race, in ring order.
QList<PalomaCesta> palomasCesta(db::Database& pal, const QString& codigo, const QString& club,
                                const QString& ncesta);

// Stores the basket's seals trimmed, adding its row when it has none.
void guardarPrecintos(db::Database& pal, const QString& codigo, const QString& club,
                      const QString& ncesta, const Precintos& p);

// ---- Race kind and age as the basket list shows them

// "N" Nacional, "A" Regional, ...; empty for any other letter.
QString nombreClase(const QString& letra);
// "A" Adultas, "J" Joven, "P" P.Año; empty for any other letter.
QString nombreEdad(const QString& letra);

// ---- Prints

// The race boxes the prints read.
struct CarreraImpresion {
    QString codigo, nombre, provincia, enceste, suelta, clase, fecha;
};

// Called after each club: (maximum, value) of the progress bar.
using Progreso = std::function<void(int maximo, int valor)>;

// Empties enceste and fills it, in one transaction, with one row per basketed
// pigeon of every club given, basket by basket, pigeons in ring order.
void escribirListaCestas(db::Database& informe, db::Database& pal, const CarreraImpresion& c,
                         const QList<ClubConcurso>& clubes, const Progreso& progreso = {});
// Empties enceste and fills it, in one transaction, with one row per club.
void escribirActaSuelta(db::Database& informe, const CarreraImpresion& c,
                        const QList<ClubConcurso>& clubes, const Progreso& progreso = {});

// A ring as the basket list prints it: year, "-", number (at most seven
// characters), width 12.
QString anillaImpresa(const QString& anilla);

} // namespace cestas
