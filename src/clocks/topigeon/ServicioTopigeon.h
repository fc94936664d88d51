#pragma once

// The client of the Topigeon web service: the three requests (race list,
// basketing list, arrivals), all with the same query and account, and what
// their replies put into the tab's race choice and list.

#include "clocks/topigeon/Json.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace topigeon {

enum class Acto { Carreras, Enceste, Llegadas };

struct DatosPeticion {
    QString direccion; // the service's address as set up (see baseServicio)
    Acto acto = Acto::Carreras;
    QString carrera; // race number; the race list sends none
    QString ano;     // the year box for the race list, the working season otherwise
    QString usuario, clave, club;
};

// The service's base address ending in "/api/": the setting as it stands
// when it already ends so, else its scheme and host followed by "/api/".
QString baseServicio(const QString& direccion);

// The address asked: the service's "/api/" and the six query keys in their
// order, each value trimmed and percent-encoded. It holds the key: never
// show or log it (resumenPeticion is what may be shown).
QString direccionPeticion(const DatosPeticion& d);

// "URL: ..., Race: ..., Year: ..., Name: ..., Key: ****, Club: ..." with one
// asterisk per character of the key.
QString resumenPeticion(const DatosPeticion& d);

struct RespuestaServicio {
    enum class Fin {
        Datos,    // `datos` holds the reply's "Data" array
        SinDatos, // "Status" is "No Data"
        Fallo,    // no usable reply: `mensaje` says what failed
    };
    Fin fin = Fin::Fallo;
    QString mensaje;
    ValorJson datos;
};

// The untitled box of a "No Data" reply.
QString mensajeSinDatos();

// One GET of the address (the body as text, or what failed).
struct CuerpoHttp {
    bool recibido = false;
    QString cuerpo;
    QString problema;
};
CuerpoHttp PeticionHttp(const QString& direccion, int segundos);

// Asks and reads the reply: an HTTP error, a time-out, no connection, a body
// that is no object with "Status" and an array "Data", or one that does not
// read whole is a failure named in `mensaje`, which shows the address without
// its query.
RespuestaServicio pedir(const DatosPeticion& d, int segundos = 30);

// The race choice's entry of one race: its number in 8 characters, two
// blanks, its name in 10 (a null name is blank), two blanks and its date.
QString entradaCarrera(const ValorJson& carrera);

// One row of the Topigeon list, by column.
struct FilaTopigeon {
    QString orden, anilla, chip, hora, dia, carrera, observ;
    QStringList columnas() const { return {orden, anilla, chip, hora, dia, carrera, observ}; }
};

// The list rows of a basketing or arrivals reply's "Data", numbered from 1.
QList<FilaTopigeon> filasServicio(const ValorJson& datos, bool enceste);

} // namespace topigeon
