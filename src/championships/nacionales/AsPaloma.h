#pragma once

// The national ace-pigeon championship: single pigeons ranked by their
// prized results in the national adult races of one distance class. Every
// result goes under its ring's key (14-076 and 14-76 are one pigeon) into
// aspalfon; aspalfo1 adds them up per ring. From 2014 each result also
// scores speed points in its group; before, rings rank by counted results.

#include "championships/nacionales/CalculoNacional.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace campeonatos {

inline constexpr QStringView kTituloAsPaloma = u"AS PALOMA DE FONDO";

enum class GeneracionAsPaloma {
    Desde2014, // class letter, speed points in the standard groups
    Anterior,  // the whole class as stored, counted results only
};

// Which race classes one opening counts and the title it shows, by
// generation, season, championship type ("P" peninsular, any other
// insular) and the menu button:
//   from 2014  peninsular Command37 "V", Command6 "F", Command7 "G";
//              insular Command6 "V" and "M", Command7 "F", Command37 every
//              class; another button none.
//   before     up to 2009 the words "Fondo" and "Gran Fondo"; from 2010
//              peninsular Command6 "F", Command7 "G"; insular Command6 "V"
//              and "M", Command7 "F".
struct CampeonatoAsPaloma {
    std::optional<QStringList> clases; // none: every class
    QString titulo;
};
CampeonatoAsPaloma campeonatoAsPaloma(GeneracionAsPaloma g, int ano, const QString& tipo,
                                      const QString& boton);

struct ReglasAsPaloma {
    GeneracionAsPaloma generacion = GeneracionAsPaloma::Desde2014;
    int ano = 0; // the working season (confano)
    std::optional<QStringList> clases;
    QVariant zczs = {}; // the zone setting of the speed points' keys
};
ReglasAsPaloma reglasAsPaloma(GeneracionAsPaloma g, int ano, const QString& tipo,
                              const QString& boton);

// Empties and refills aspalfon and aspalfo1 of Campna.mdb from the season,
// whole or not at all. A result whose race is not in the season counts in
// no variant; a ring whose member or club is missing takes an empty tandem
// mark, zone and groups.
ResultadoNacional calcularAsPaloma(db::Database& pal, db::Database& campna, const ReglasAsPaloma& r,
                                   const ProgresoNacional& progreso = {});

} // namespace campeonatos
