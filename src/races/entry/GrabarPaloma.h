#pragma once

// Storing the entry line of the race data window as a row of coldeta: a new
// row for a ring the race does not hold, or the row loaded for modification
// rewritten, basketed or clocked. One statement per store: whole or nothing.

#include "platform/Fwd.h"
#include "races/entry/AccionesLista.h"
#include "races/entry/EstadoDatosConcur.h"

#include <QString>

namespace entrada {

// The race and member frames as the store reads them.
struct MarcoSocio {
    QString codigo;                   // Text1
    QString fsuelta;                  // Text2(8)
    QString enceste;                  // Text29
    QString clase;                    // Text8
    QString licreg;                   // Text30
    QString club;                     // Text5
    QString nreloj;                   // Text11
    QString desviacion1, desviacion2; // Text12(0), Text12(1)
    QString palenv;                   // Text12(2)
    QString palreg;                   // Text14
    QString ordenada, abcisa, huso;   // Text17, Text13, Text18
    QString zona;                     // Text33
    QString gn, gr, gs;               // Text34 .. Text36
    QString socio;                    // SocioActual
    double distancia = 0;             // DistanciaSocio
    QString comunidad;
};

struct Grabacion {
    enum class Fin {
        Nada,       // nothing to store (empty ring while basketing, ring already in the race)
        Anadida,    // a new row; `linea` is its list line
        Modificada, // the loaded row rewritten
        Perdida,    // the loaded row is gone: nothing written
        Rechazada,  // a box holds what its column cannot take: nothing written
        Error,      // the database refused the row: nothing written
    };
    Fin fin = Fin::Nada;
    QString caja;    // the refused box's name
    QString mensaje; // what to tell the user
    LineaPaloma linea;
};

Grabacion GrabarPaloma(db::Database& pal, const LineaEntrada& l, const MarcoSocio& m, Modo modo,
                       EstadoDatosConcur& st);

// The list line of a pigeon just entered (none for an empty ring).
LineaPaloma lineaNueva(const LineaEntrada& l, Modo modo);

} // namespace entrada
