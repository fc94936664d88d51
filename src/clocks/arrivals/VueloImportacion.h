#pragma once

// The flight time and speed of a staged arrival: the program's one flight
// rule (races/flight) in its import form: no clock deviation, seconds from
// characters 7 and 8 of the time, the distance rounded to the nearest metre.
// A race of one day has no night and keeps its own sunrise and sunset; a race
// stored without them moves no arrival.

#include "clocks/arrivals/CarreraImportacion.h"
#include "races/flight/TiempoVuelo.h"

namespace llegadas {

// The race's times in minutes: release, sunrise, sunset and the night.
flight::MinutosConcurso PrepararHorasImportacion(const ContextoCarrera& c);

// One pigeon: `tcomprob` "hh:mm:ss" (a blank: not arrived), `tdia` its race
// day, `tdistancia` the unrounded distance. Not arrived gives 0 and 0; a
// flight time of zero or less gives 0 and 0 as well (tiempoNoPositivo says so),
// unless `negativo` keeps a time below zero with its negative speed.
flight::Vuelo CalcularTiempoVueloImportacion(
    const flight::MinutosConcurso& m, const QString& tcomprob, const QString& tdia,
    double tdistancia, flight::TiempoNegativo negativo = flight::TiempoNegativo::SinVelocidad);

} // namespace llegadas
