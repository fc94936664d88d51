#pragma once

// One pass of the live arrivals cycle, apart from the window: what the
// source holds now (the Deroru clock's whole reply, or the lines of the Mega
// venue arrivals file) becomes the arrivals list and the race's new rows of
// pderoru, each ring recorded once per race. A ring recorded by an earlier
// pass keeps its place, time and address; only the notice step changes a row
// afterwards (envio, fallo).

#include "platform/Fwd.h"
#include "venue/common/CicloLlegadasOnline.h"
#include "venue/mega/ArchivoMega.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace publicacion {

// A row of pderoru as a pass writes it.
struct FilaPderoru {
    QString codigo = {}, anilla = {}, licencia = {}, nsocio = {}, llegada = {}, diall = {},
            orden = {}, correo = {};
    QString dia = {}, velocidad = {}, pais = {}; // the Mega pass's
};

struct PaseListado {
    QList<colombodromo::FilaEnVivo> filas; // the list, in the live layout
    QList<FilaPderoru> nuevas;             // rows the race may not hold yet
    bool vaciarLugar = false;              // a national race: no release place
    int leidas = 0;                        // arrivals listed
};

// Whether the owners' notices are switched on: `enviar` "Si", blanks and
// letter case aside.
bool avisosActivos(const QString& enviar);

// The Deroru pass: the clocked records of the race (or the training) listed
// with their place among those listed, day and speed; in a race, with the
// notices on, a row for each owner with a licence and an e-mail address.
PaseListado paseDeroru(db::Database& pal, const QByteArray& respuesta,
                       const colombodromo::MarcoLectura& m, bool avisos,
                       const std::function<void(int)>& avance = {});

// The Mega pass's rows: a row for every timed line of the file, whatever the
// notices say, with the owner's address by his channel (cosms "C" e-mail,
// "S" "34" and his telephone). `hoy` is the arrival date.
QList<FilaPderoru> filasMega(db::Database& pal, const colombodromo::LecturaMega& lectura,
                             const QString& codigo, const QDate& hoy);

// The race's rows of pderoru in the live layout, by the numeric value of
// their place.
QList<colombodromo::FilaEnVivo> listaMega(db::Database& venue, const QString& codigo);

// Stores the rows the race does not hold yet (found by race and ring) in one
// transaction: all of them or, on an error, none. Returns how many were new.
int guardarNuevas(db::Database& venue, const QList<FilaPderoru>& filas);

} // namespace publicacion
