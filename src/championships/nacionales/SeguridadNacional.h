#pragma once

// The national regularity championship: every prized result of the
// season's national races (any class, any designation) is one row of
// naseguridad in Campna.mdb, one pigeon counted against the ten a race
// counts as sent (five in a class "G" race); then one row per licence in
// nseguridad1 with the races flown, the pigeons prized and sent, the
// percentage and the coefficient sum. From 2014 each result also scores its
// speed against the fastest arrival of its group in the race; before, the
// speed columns stay without value.

#include "championships/nacionales/CalculoNacional.h"

namespace campeonatos {

enum class GeneracionSeguridad {
    Desde2014, // speed points in the standard groups
    Anterior,  // prized pigeons and coefficients only
};

struct ReglasNseguridad {
    GeneracionSeguridad generacion = GeneracionSeguridad::Desde2014;
    int ano = 0;        // the working season (confano): group fields, club names
    QVariant zczs = {}; // the zone setting of the speed points' keys
    // The provincial champions' run: each detail row also carries the zone
    // of its member's club and a Seguridad of 0, and each totals row a
    // seguridad of 0.
    bool provincial = false;
};

// Empties and refills naseguridad from the season's prized national results
// (every result read is written: seleccionados and detalle are one count),
// in the totals' order: by licence, its number first, then by race.
ResultadoNacional nseguri(db::Database& pal, db::Database& campna, const ReglasNseguridad& r,
                          const ProgresoNacional& progreso = {});

// Empties and refills nseguridad1 from naseguridad as nseguri writes it:
// returns the licences.
qint64 nseguri1(db::Database& pal, db::Database& campna, const ReglasNseguridad& r);

// Both, in one transaction on Campna.mdb: whole or not at all.
ResultadoNacional calcularNseguridad(db::Database& pal, db::Database& campna,
                                     const ReglasNseguridad& r,
                                     const ProgresoNacional& progreso = {});

} // namespace campeonatos
