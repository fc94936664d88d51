#pragma once

// The rules of the entry line of the race data window: ring checks against
// the race and the census, the arrival time's form, the day proposal and
// check, the designation marks and which box computes and stores.

#include "platform/Fwd.h"
#include "races/entry/EstadoDatosConcur.h"

#include <QString>

namespace entrada {

// Whether the race already holds a row of this ring (one indexed lookup).
bool anillaEnConcurso(db::Database& pal, const QString& codigo, const QString& anilla);

// Whether the census has the ring (whole) under this owner.
bool anillaCensada(db::Database& pal, const QString& anilla, const QString& socio);

// Whether the census has the ring (whole) under any owner.
bool anillaEnCenso(db::Database& pal, const QString& anilla);

// The owner whose census the ring is checked against: the tandem's licence
// when the member's row says "Si" exactly, else the chosen member.
QString duenoCenso(const QString& standen, const QString& slitanden, const QString& socioActual);

// The arrival time box left in "Comprobar".
struct HoraLlegada {
    bool vacia = false;  // empty box: the day box is emptied, nothing else
    bool valida = false; // false: "Hora erronea"
    QString texto;       // the box's text afterwards
};
HoraLlegada formaHora(const QString& texto);

// The day the day box proposes while adding: "2" when the arrival's hh:mm is
// earlier than the release's, else "1"; none in a race of one day.
QString diaPropuesto(const QString& hora, const QString& suelta, double dias);

// Whether a typed day lies between 1 and the race's days.
bool diaValido(const QString& dia, double dias);

// A designation box: empty stays empty, anything else becomes the mark.
QString marcaDesignacion(const QString& texto, const QString& marca);

// The boxes whose leaving computes the flight time and stores the row.
enum class CajaLinea { Hora, Dia, Regional, Social2 };
struct ContextoCalculo {
    Modo modo = Modo::Comprobar;
    double dias = 0;
    QString clase;     // race kind word
    QString nreloj;    // clock number box
    QString comunidad; // the configuration's region
};
bool calculaAlSalir(CajaLinea caja, const ContextoCalculo& c);

// Whether the social designation boxes show for this race kind.
bool designacionSocialVisible(const QString& clase);

// The computation of a line before its store: flight time and speed of the
// arrival, and the basket box taking the clock number. A line it refuses
// stores nothing: `caja` names the box to go back to.
struct EntradaCalculo {
    QString hora, dia, nreloj, desviacion1, desviacion2;
    QString suelta, amanecer, atardecer, dias, cesta, remar; // the race timing context
    double distancia = 0;                                    // DistanciaSocio
};
struct CalculoLinea {
    bool valido = true;
    QString mensaje; // "Dia erroneo", "Hora erronea", or the box that holds no number
    QString caja;    // Text23, Text22, Text12_0, Text12_1
    QString cesta, tireal, velocidad; // Text24, Text26, Text27
};
CalculoLinea calcularLinea(const EntradaCalculo& e);

// The race's days as DiasConcurso holds them (0 when it is no number).
double diasConcurso(const QString& texto);

// The country a new line starts with.
QString paisInicial(const QString& paisConfig);

} // namespace entrada
