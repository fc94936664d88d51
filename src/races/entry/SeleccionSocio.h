#pragma once

// Choosing the member of the race data window: the licence typed in the
// licence box is looked up and the member frame filled (licences, clock, club,
// zone, groups, loft, distance, the club's conditions for the race and the
// member's values already stored for it).

#include "platform/Fwd.h"
#include "races/entry/EstadoDatosConcur.h"
#include "races/entry/Mensaje.h"

#include <QString>
#include <optional>

namespace entrada {

struct EntradaSocio {
    QString texto; // the licence box as typed
    Modo modo = Modo::Comprobar;
    bool utm = true;
    QString zczs;
    int ano = 0;
    QString codRegion;
    // The race frame and what the race selection left.
    QString codigo; // Text1
    QString clase;  // Text8
    QString sector; // Text39
    QString mcampto;
    QString ordenadaConcurso, abcisaConcurso; // Text2(2), Text2(3)
    QString wordcon, wabccon;
};

// The member frame's boxes, by the window's names.
struct CajasSocio {
    QString Text3, Text4, Text30, Text31, Text20, Text28, Text32, Text5, Label40, Text33;
    QString Text34, Text35, Text36; // group letters
    QString Text17, Text13, Text18, Text19;
    std::optional<QString> Text9, Text10; // only in "Comprobar"
    QString Text11, Text12_0, Text12_1, Text12_2, Text14;
};

struct ContextoSocio {
    QString SocioActual, LicenciaRelojSocio;
    std::optional<QString> ValorPctice, ValorPcrema; // only when the conditions were found
    double DistanciaSocio = 0;
};

// Exito: the member is chosen, with his own club's conditions when clocking.
// Fallo: no member is chosen (not found, no loft, no conditions for his club):
// the window computes, stores and opens the pigeon frame for nobody.
struct SeleccionSocio {
    enum class Fin { Nada, Exito, Fallo };
    Fin fin = Fin::Nada;
    CajasSocio cajas;
    bool cajasHalladas = true;             // the member was found: the frame shows him
    bool vaciarLicencia = false;           // the licence box is emptied...
    bool focoLicencia = false;             // ...and gets the focus back
    std::optional<ContextoSocio> contexto; // only with Exito
    QString wordsoc, wabcsoc, wordcon, wabccon;
    Mensajes mensajes;
};

SeleccionSocio seleccionarSocio(db::Database& pal, const EntradaSocio& e);

// The distance of two points of one grid, in metres.
double distancia(double ordenada1, double abcisa1, double ordenada2, double abcisa2);

// The distance box: the whole metres, fraction dropped.
QString metrosEnteros(double distancia);

} // namespace entrada
