#pragma once

// The recompute of one member's rows in a race, run by the race data window
// (DatosConcur) when its member frame is left in clock-check mode: every row
// of the member takes the frame's current data and gets its flight time and
// speed again. It takes the frame's texts as they stand (FichaSocio), the
// race's timing context, the member's distance and the race's class; one
// transaction, nothing changed on failure.

#include "platform/Fwd.h"
#include "races/flight/Recalculo.h"
#include "races/flight/TiempoVuelo.h"

#include <QString>

namespace flight {

// The member frame's boxes, as text.
struct FichaSocio {
    QString codigo;      // race code, blanks trimmed
    QString socio;       // the chosen member's licence
    QString fecha;       // race date as the race frame shows it
    QString club;        // member's club, blanks trimmed
    QString nreloj;      // clock number
    QString desviacion1; // deviation of the first clock, seconds
    QString desviacion2; // deviation of the second clock, seconds
    QString palenv;      // the frame's two pigeon counts
    QString palreg;
    QString ordenadas; // loft ordinate, abscissa and zone as the frame shows them
    QString abcisas;
    QString huso;
    QString grupon; // group boxes, blanks trimmed (no zone in front)
    QString grupor;
    QString grupos;
};

// `comprobar`: the window is in clock-check mode; otherwise nothing is done.
ResultadoRecalculo ActualizarSocio(db::Database& pal, bool comprobar, const FichaSocio& ficha,
                                   const HorarioConcurso& horario, double distanciaSocio,
                                   const QString& mcampto);

// A ring whose dash is third and whose number has leading zeros, without
// them ("08-0004711" gives "08-4711"); any other ring as it is.
QString anillaSinCeros(const QString& anilla);

} // namespace flight
