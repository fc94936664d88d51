#pragma once

// The championship update pass: every race of the working season gets its
// figures (arrivals, nearest and farthest distance, modality, classified
// count) and each of its arrivals its place, coefficient, prize flag, group
// keys and designation marks, which the championship windows read. One walk
// per race, each race in its own transaction: a race that fails is left as it
// was and named in the result, the pass goes on with the next.

#include "platform/Fwd.h"
#include "races/classification/ClasificarConcurso.h"
#include "races/flight/Recalculo.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class ProgramState;

namespace campeonatos::actualizacion {

// The rule generation, chosen from the season year by the menu that runs the pass.
enum class Generacion { Desde2022, De2014a2021, De2010a2013, Antes2009 };

Generacion generacionDeAno(int ano);

// What a generation does differently.
struct OpcionesGeneracion {
    double velocidadDesde = 10000; // the least mean distance with a modality
    bool ciento30Nacional = false; // national races classify 30 %, not cociento
    bool topeTodas = false;        // the divisor cap of 500 in every race kind
    bool claves = true;            // group keys written
    bool porSector = false;        // keys by the race's sector, else by its class
    bool coeficienten = false;     // the national speed coefficient, where the column exists
};
OpcionesGeneracion opcionesGeneracion(Generacion g);

struct Resultado {
    QString archivo;      // the season's file name
    int carreras = 0;     // races of the season
    QStringList fallidas; // codes of the races left as they were
    QStringList errores;  // why each of them failed, in the same order
    // Races passed with a value that could not be read (no percentage, a
    // sector that is no whole number), as "<code>: <what>".
    QStringList avisos;
};

// The races left as they were, as the menu says it after a pass: how many
// and in which file, each cause once with its races (none named when every
// race was left for one cause); empty when every race was passed.
QString textoFallidas(const Resultado& r);
// That and the races passed with values that could not be read; empty when
// there is nothing to say.
QString textoAviso(const Resultado& r);

// The pass's inputs besides the season database.
struct Entrada {
    Generacion generacion = Generacion::Desde2022;
    QString tcampto;
    QString confdesE;
    QVariant zczs; // as campeonatos::zonaDelClub reads it
    QString claseConcursoRegional;
    clasificacion::Cupos cupos;
};

Resultado ActualizarCamptos(db::Database& pal, const Entrada& e,
                            const flight::Progreso& progreso = {});

// On the working season, with the configuration row of Config.mdb, the
// championship counts of the season and the state's ClaseConcursoRegional.
Resultado ActualizarCamptos(ProgramState& s, Generacion g, const flight::Progreso& progreso = {});

} // namespace campeonatos::actualizacion
