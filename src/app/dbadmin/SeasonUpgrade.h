#pragma once

#include <QString>

class ProgramState;

namespace dbadmin {

// The calendar year's two digits ("26"), from the program clock.
QString anoActual(const ProgramState& state);
// A season's two digits counted back from `ano` ("26", 1 gives "25"; "10", 1
// gives "09"); empty text below season 00, which names no database.
QString temporadaAnterior(const QString& ano, int years);

// The season template stage: Palxxx.mdb in the program folder becomes the
// calendar season's database when that one is missing, and is then deleted.
// A template that cannot be copied is reported and kept for the next start.
void AplicarPlantillaTemporada(ProgramState& state);

// The passes over the season databases of the calendar year (NN), of the
// season before and of the season before that; each does nothing when its
// database is missing. Tables are created before the column steps that need them.
void ActualizarTemporadaActual(ProgramState& state, const QString& nn);
void ActualizarTemporadaAnterior(ProgramState& state, const QString& nn);
void ActualizarTemporadaAnteAnterior(ProgramState& state, const QString& nn);

// The whole stage of the start-up: template, then the three passes.
void ActualizarTemporadas(ProgramState& state);

} // namespace dbadmin
