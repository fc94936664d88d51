#pragma once

// The recompute runs over a race's stored rows: flight time, speed, distance
// and the copied race letters, as the rule of TiempoVuelo.h gives them.
//
// Callers:
// - the race list (Concurso1), its "Actualizar" button: Concurso1::ActualizarConcurso
//   takes the season database, the race code and the configuration values
//   below (parametrosRecalculo() reads them from the program state); it
//   recounts members and pigeons per club, repairs rings, arrivals and
//   baskets, recomputes group keys, distance, time and speed of every row and
//   stores the race's row count.
// - the race record (Concursos), its "Aceptar" after a change of the release
//   date: Concursos::ActualizarConcurso takes the database and the race code
//   and recomputes the arrived rows only.
// Both run in one transaction: on failure nothing is changed and the result
// says why. Progress goes to the callback; the window shows the notices the
// result asks for (avisoTiemposNoPositivos, "Falta las condiciones del Club").

#include "platform/Fwd.h"
#include "races/flight/Recalculo.h"

#include <QString>

class ProgramState;

namespace flight {

struct ParametrosRecalculo {
    QString codigo;          // the race code
    int ano = 0;             // confano as a number
    QString comunidad;       // the configuration's region
    QString zczs;            // where a member's zone comes from
    bool federacion = false; // a federation's installation
};

// The values of the configuration row and the installation for one race.
ParametrosRecalculo parametrosRecalculo(const ProgramState& state, const QString& codigo);

namespace Concurso1 {
ResultadoRecalculo ActualizarConcurso(db::Database& pal, const ParametrosRecalculo& p,
                                      const Progreso& progreso = {});
}

namespace Concursos {
ResultadoRecalculo ActualizarConcurso(db::Database& pal, const QString& codigo,
                                      const Progreso& progreso = {});
}

// The message of a club without conditions for the race, naming it (title "Aviso").
QString mensajeClubSinCondiciones(const QString& club);

} // namespace flight
