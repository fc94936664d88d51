#pragma once

// The flight-time adjustment: one race's clocked times, of a whole club or one
// member, moved forward or back by an amount, then stored with the flight time
// and speed the one rule of races/flight gives them. No widgets: the window
// AñadirT is a thin face over this.

#include "races/flight/Recalculo.h"

#include <QList>
#include <QString>
#include <optional>

namespace db {
class Database;
}

namespace timeshift {

enum class Sentido { Anadir, Quitar };

// The lookups of the window's boxes, by bound queries: the race by its code,
// the club by its code in capitals, the member by the licence in capitals.
// Nothing when there is none. Raise db::Error.
std::optional<QString> nombreConcurso(db::Database& pal, const QString& codigo);
std::optional<QString> nombreClub(db::Database& pal, const QString& codigo);
struct SocioAjuste {
    QString nombre;
    QString club;
};
std::optional<SocioAjuste> socioAjuste(db::Database& pal, const QString& licencia);

// The amount box on leaving it: "013000" becomes "01:30:00"; a text with ":"
// at character 3 or 6, or an empty one, stays as typed.
QString reescribirCantidad(const QString& texto);

// The seconds of an amount "hh:mm:ss" (digits, minutes and seconds below 60);
// nothing when it is not that.
std::optional<int> segundosCantidad(const QString& cantidad);

// The message of an amount that does not read.
QString mensajeCantidadNoValida(const QString& cantidad);

// A stored check time moved by `segundos`. No arrival (flight::sinLlegada)
// gives an empty time. `fuera` when the result leaves 00:00:00-23:59:59: the
// text then still shows where it went ("24:30:00", "-00:10:00").
struct HoraNueva {
    QString hora;
    bool fuera = false;
};
HoraNueva desplazarHora(const QString& comprobacion, int segundos, Sentido sentido);

// What is listed: a race and a whole club (as typed) or one member.
struct Seleccion {
    QString concurso;
    bool porSocio = false;
    QString club;
    QString socio;
};

// One listed race row, with its identity for the store.
struct FilaAjuste {
    qint64 rowid = 0;
    QString club;
    QString anilla;
    QString hora;      // stored check time
    QString horaNueva; // empty when there is no arrival
    bool fuera = false;
    QString dia; // stored day; "0" when there is no arrival
    double distancia = 0;
    QString nreloj;
    double desviacion1 = 0;
    double desviacion2 = 0;
};

// The "Dist" text of the list.
QString textoDistancia(double distancia);

struct Listado {
    QString error; // an amount that does not read: nothing listed
    QList<FilaAjuste> filas;
};

// The selection's rows with their new times (the amount as the box holds it).
// Raises db::Error.
Listado listarHorasNuevas(db::Database& pal, const Seleccion& s, const QString& cantidad,
                          Sentido sentido);

// The message of a new time outside the day.
QString mensajeFueraDelDia(const QString& anilla);

// Stores the listed rows, found by their identity, in one transaction:
// check time, flight time and speed, with the race's timing read now and each
// row's own club's conditions ("12:00" and "48:00" for a club without them,
// named in the result). Nothing is stored when a row fails or leaves the day.
flight::ResultadoRecalculo grabarHorasNuevas(db::Database& pal, const QString& concurso,
                                             const QList<FilaAjuste>& filas);

} // namespace timeshift
