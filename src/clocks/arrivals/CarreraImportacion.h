#pragma once

// What the arrival import windows keep of the club and the race their boxes
// name: the club with its Tipes numbers, and the race as one value that the
// readings, the flight time and the store take. A race chosen replaces the
// whole value, so nothing of an earlier race is ever used.

#include "platform/Fwd.h"

#include <QDate>
#include <QString>
#include <optional>

namespace llegadas {

// The race as the readings and the flight time use it.
struct ContextoCarrera {
    QString codigo;      // upper case, as found
    QString clase;       // conasofe
    bool social = false; // conasofe "S"
    QString edad;        // coadujov
    QString campeonato;  // mcampto, empty when none
    QDate suelta;        // cofecha; invalid when the race has none
    QString hora;        // cosuelta "hh:mm"
    double dias = 0;     // codias, whole
    QString amanecer;    // coamanecer, as stored (one-day races too)
    QString atardecer;   // coatardecer
    // The release point in the installation's system (UTM or Lambert); none
    // when the race has no value there.
    std::optional<double> ordenada, abcisa;
};

// The club's numbers in the Tipes programs and the folder of its files.
struct CondicionesTipes {
    QString region, ta, club, ruta;
};

struct FichaClub {
    bool existe = false;
    QString nombre;
    std::optional<CondicionesTipes> tipes; // its reltipe row, when it has one
};

// The club of `codigo` in the season and its reltipe row in Reloj.mdb
// (`reloj` may be closed: no row).
FichaClub leerClub(db::Database& pal, db::Database& reloj, const QString& codigo);
// The reltipe row of a club code alone.
// The club's row of the clock registry (reltipe), or nothing.
std::optional<CondicionesTipes> filaReltipe(db::Database& reloj, const QString& codigo);
std::optional<CondicionesTipes> condicionesTipes(db::Database& reloj, const QString& codigo);

// What the race box shows of a race and the context it sets.
struct FichaConcurso {
    bool existe = false;
    bool conCondiciones = false; // the club has its palclub row for the race
    QString nombre;              // Text8
    QString clase;               // Label8; empty: the label keeps what it showed
    QString edad;                // Label9; empty: likewise
    QString apertura;            // Label11: "Encestar" or "Apertura"
    bool comprobacion = false;   // "Comprobacion" chosen, else "Enceste"
    QString fecha, enceste, hora, ordenada, abcisa, huso, dias, amanecer, atardecer; // boxes
    ContextoCarrera contexto;
};

// The race `codigo` (upper-cased) for the club `club`, on the day `hoy`.
// `confutm`: the release point in UTM, else Lambert. Empty values give
// empty boxes.
FichaConcurso leerConcurso(db::Database& pal, const QString& codigo, const QString& club,
                           bool confutm, const QDate& hoy);

} // namespace llegadas
