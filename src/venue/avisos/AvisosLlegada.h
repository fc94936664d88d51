#pragma once

// The owners' arrival notices of a venue race: the step that ends each pass
// of the live reading in both venue windows. Every pending row of the race
// in pderoru (envio "N") is told to its owner once by mail, or in the Mega
// window by SMS, sent as mail to the SMS gateway, and marked handled ("S")
// with the outcome in fallo.
//
// A notice goes once and only once, even with a second copy of the program
// reading the same race or when the program is killed mid-pass: before it is
// handed over, a row is claimed by a committed change of envio from "N" to
// "E" that must change that row, and a row still "E" at a later pass (its
// pass died between the claim and the mark) is never sent: it ends "S" with
// "Fallo:Envío interrumpido".

#include "platform/Fwd.h"
#include "venue/common/BaseColombodromo.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <functional>

class ProgramState;

namespace net {
struct Correo;
struct ResultadoCorreo;
} // namespace net

namespace colombodromo {

// "Su Paloma nº 18-1234 ,ha regresado en el puesto 3; el dia 15/06/18 ,a las 12:34:56"
QString textoAviso(const QString& anilla, const QString& orden, const QString& diall,
                   const QString& llegada);

inline const QString kAvisoInterrumpido = QStringLiteral("Fallo:Envío interrumpido");
inline const QString kAvisoSinDireccion = QStringLiteral("Fallo:Sin dirección");
inline const QString kAvisoLimite = QStringLiteral("No enviado: límite por socio");

struct EntradaAvisos {
    Ventana ventana = Ventana::Deroru;
    QString codigo;        // the race
    AjustesCorreo ajustes; // as leerCorreo reads them, the passwords from the secrets
    QString dominioSms;    // the installation's SMS gateway domain
};

// What the step hands to the window: each message to send (the window's
// mail sender, which reports on its own), a call before each message
// (MostrarEnvioCorreo in the Mega window), and the lines it adds to the
// sending's status list.
struct Cartero {
    std::function<net::ResultadoCorreo(const net::Correo&)> enviar;
    std::function<void()> antesDeEnviar;
    std::function<void(const QString&)> estado;
    // The mail accounts (server, user, password and sender) the server
    // refused for good, kept by the window across its passes; none kept
    // when null.
    QSet<QByteArray>* cuentasRechazadas = nullptr;
};

struct ResultadoAvisos {
    bool activos = false; // the notices are switched on ("Si")
    int enviados = 0;     // messages handed over, whatever their outcome
};

// The step over the race's rows. Off ("enviar" not "Si") or with the mail
// server, user, password or sender missing nothing is sent and every row
// stays pending; the status names what is missing. Rows by ring (Deroru) or
// by owner and numeric place (Mega), the Mega owners' notices counted over
// the race against "nenviar" ("T" or no leading number: all; "0": none), the
// rows past it ending "S" with "No enviado: límite por socio". A row without
// an address ends "S" with "Fallo:Sin dirección" on its own. In the Mega
// window an address of digits is an SMS, sent with the SMS settings to
// <number>@<dominioSms>; while the domain or those settings are missing
// such rows wait.
//
// The server's answer decides what becomes of a notice. Taken, or its text
// gone whole with the reply lost: it ends "S" ("Enviado Correctamente",
// "Enviado, sin confirmación del servidor") and never goes again. Refused
// for good for its address or text: it ends "S" with the server's words,
// told in the status, and the rest go on. Server not reached, a refusal for
// now (4xx), the line cut before the text went whole: it stays pending with
// the failure in fallo, told in the status, and the pass sends no more; the
// notices wait in order, however many passes it takes. The account refused
// for good (the log-in, the sender, the server or sender not valid): the
// pass sends no more, the status tells it once, and the notices of that
// account stay pending while it is kept in cuentasRechazadas, that is until
// the settings change. Raises db::Error when the venue file refuses a change.
ResultadoAvisos pasoAvisos(db::Database& venue, const EntradaAvisos& e, const Cartero& cartero);

// The step of a live pass over the window's venue file (dbColombodromo),
// with its mail settings, the passwords and the SMS domain read now.
ResultadoAvisos avisarLlegadas(ProgramState& s, Ventana v, const QString& codigo,
                               const Cartero& cartero);

} // namespace colombodromo
