#pragma once

// The provincial champions: national championships of the working season
// computed again into the work tables of Campna.mdb with the zone of each
// member's (or ring's) club, so that the leader of every zone can be named.
// Each entry of the champions' list is a row of one table: its detail and
// totals tables, its key (licence or ring) and the order its zones are
// listed in. A pair is whole or not at all.

#include "championships/comun/ImpresionNacional.h"
#include "championships/nacionales/Prestigio.h"
#include "platform/Fwd.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace campeonatos {

// The entries in the list's order: an entry's index is its place.
enum class Provincial {
    Fondo,
    GranFondo,
    Jovenes,
    Seguridad,
    AsFondo,
    AsGranFondo,
    Prestigio2Fondo,
    Prestigio3Fondo,
    Prestigio2GFondo,
    Prestigio3GFondo,
    CopaRey,
    VelocidadMFondo,
};

// What a listing row shows after the member's name, club and zone.
enum class VistaProvincial {
    Puntos,    // points and coefficient sum
    Seguridad, // prized, percentage, flights, coefficient sum and sent
    Anilla,    // the ring, its points and coefficient sum
};

struct EntradaProvincial {
    Provincial campeonato;
    QString texto;   // the list's text
    QString detalle; // detail table of Campna.mdb
    QString totales; // totals table, the one listed
    QString clave;   // licencia, or anilla for a single pigeon
    QString puntos;  // the totals' points column
    QString coef;    // the totals' coefficient sum, the smaller the better
    VistaProvincial vista;
};

// The twelve entries, in the list's order.
const QList<EntradaProvincial>& entradasProvinciales();
const EntradaProvincial& entradaProvincial(Provincial c);

// Empties and refills the entry's detail and then its totals table from the
// working season (`ano`, confano as a number), whole or not at all. The
// entries over several seasons are not computed here.
void calcularProvincial(db::Database& pal, db::Database& campna, Provincial c, int ano);

// The prestige entries: the prizes of every adult pigeon in the national
// races of the entry's class over the seasons of the window's boxes, each
// season read from its own database (`temporadas`, in the boxes' order);
// the rings' zones and names from the working season (`pal`). Whole or not
// at all.
void calcularPrestigioProvincial(const QList<TemporadaPrestigio>& temporadas, db::Database& pal,
                                 db::Database& campna, Provincial c, int ano);

// The regularity counted against the pigeons each member entered for it
// (palreg) instead of a fixed number sent per race: one naseguridad row per
// prized result in a national race, then nseguridad1 per member of a zoned
// club. Whole or not at all.
void calcularSeguridadPalreg(db::Database& pal, db::Database& campna);

struct CampeonZona {
    QString licencia, nombre, club, zona;
    QStringList valores; // the entry's further columns, as shown
};

// The champion of each zone: the first totals row of the zone, by points
// descending and coefficient sum ascending (the empty zone first), with the
// member's name (the tandem's when he races as one) and his club's name by
// season. A zone whose first licence no member holds gets no row.
QList<CampeonZona> campeonesZona(db::Database& pal, db::Database& campna, Provincial c, int ano);

// The detailed print of an entry: its template (in the reportes folder
// itself) and title.
struct ImpresionProvincial {
    QString plantilla, titulo;
};
ImpresionProvincial impresionProvincial(Provincial c);

// What the detailed print reads besides the list: the season's caption and
// owner (confano, confnosist) and the prestige boxes as typed.
struct DatosImpresion {
    QString ano, fede;
    QStringList anos;
};

// The rows staged for the detailed print: for each listed champion (the
// list's rows, the key first) one row per counted race of the entry's
// detail table in race-code order, `orden` the list row's place (a
// champion without races leaves its number unused).
QList<FilaInforme> filasImpresionProvincial(db::Database& pal, db::Database& campna, Provincial c,
                                            const QList<QStringList>& listado,
                                            const DatosImpresion& datos);

} // namespace campeonatos
