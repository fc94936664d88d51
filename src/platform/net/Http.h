#pragma once

// HTTP GET over libcurl: certificates checked, a time limit, no redirects,
// and the outcome handed back whole (status, body or a clear error). Plain
// http is only taken for the loopback address, where tests run their server.
// Called from the window's thread it keeps the program painting while it
// waits, without taking keys or clicks.
//
// An address may carry secrets in its query: neither the messages nor the
// log of this layer ever show the query.

#include <QByteArray>
#include <QString>

namespace net {

struct RespuestaHttp {
    enum class Fin {
        Recibida,      // a reply came: see `estado`
        NoAdmitida,    // the address is not one this layer asks
        SinConexion,   // the server could not be reached
        TiempoAgotado, // no whole reply within the time limit
        Certificado,   // the server's certificate is not valid
        Fallo,         // any other failure of the transfer
        Ocupada,       // asked while another request of the window waits
    };
    Fin fin = Fin::Fallo;
    int estado = 0; // the HTTP status of a reply
    QByteArray cuerpo;
    QString error; // in Spanish, without the address's query

    bool correcta() const { return fin == Fin::Recibida && estado >= 200 && estado < 300; }
    // What failed, for a message: the error, or the status of a reply that
    // is no success; empty for a successful reply.
    QString problema() const;
};

RespuestaHttp get(const QString& direccion, int segundos = 30);

// The address without its query and fragment: what messages may name.
QString sinConsulta(const QString& direccion);

} // namespace net
