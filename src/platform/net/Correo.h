#pragma once

// Mail over SMTP through libcurl: one plain-text message to one recipient.
// The server is "host" or "host:port" (port 25 unless given); the session
// goes over TLS whenever the server offers STARTTLS, with its certificate
// checked, and logs in with the user and password when they are given. The
// password goes to the library as an option only: no address, status line
// or message of this layer ever shows it.
//
// A message has 30 seconds. A failure before the message's text began to go
// is tried twice more, 2 seconds apart, unless the server refused it for
// good (a 5xx reply); once the text began to go it is not tried again here.
// The outcome tells the caller whether the message may still go later.
//
// Called from the window's thread it keeps the program painting while it
// waits, without taking keys or clicks, and reports as it goes through the
// signals, always in the thread that called.

#include <QDateTime>
#include <QObject>
#include <QString>

namespace net {

struct Correo {
    QString servidor; // "host" or "host:port"
    QString usuario, clave;
    QString remitente;       // the envelope's sender address
    QString nombreRemitente; // the From's display name (trimmed here)
    QString destinatario;
    QString asunto;
    QString cuerpo;
    QDateTime fecha; // the Date header; now when not set
};

enum class Desenlace {
    Enviado,         // the server took the message
    SinConfirmacion, // its text went whole but the server's reply never came: it may
                     // have arrived, so it must not go again
    Espera,          // the server was not reached, answered for now only (4xx) or the
                     // line broke before the text went whole: it may go later
    Rechazado,       // the server refused this message for good (5xx to its
                     // recipient or its text), or its recipient is no address
    CuentaRechazada, // the server refused the account for good (5xx to the log-in,
                     // the sender or the session), or the server or sender in the
                     // settings is not valid: no message goes with these settings
};

struct ResultadoCorreo {
    Desenlace desenlace = Desenlace::Espera;
    QString explicacion; // when not taken: the server's reply or what failed, in Spanish

    bool enviado() const { return desenlace == Desenlace::Enviado; }
    // "Enviado Correctamente", "Enviado, sin confirmación del servidor", or
    // "Fallo:" and the explanation.
    QString texto() const;
};

class EnvioCorreo : public QObject {
    Q_OBJECT
public:
    explicit EnvioCorreo(QObject* parent = nullptr);

    ResultadoCorreo enviar(const Correo& c);

    // A file of the certificates trusted in place of the system's (the
    // tests' own authority); empty for the system's.
    void setAutoridades(const QString& archivo) { autoridades_ = archivo; }
    // Seconds a message has, and between tries (tests shorten them).
    void setPlazos(int segundos, int espera) {
        segundos_ = segundos;
        espera_ = espera;
    }

signals:
    void progreso(int porcentaje); // of the message's text sent
    void estado(const QString& linea);
    void enviado();
    void sinConfirmacion(); // the text went, the server's reply did not come
    void fallo(const QString& explicacion);

private:
    QString autoridades_;
    int segundos_ = 30;
    int espera_ = 2;
};

// The message as it goes to the server: headers and the body in base64,
// lines ended CR LF. The subject and the display name are encoded when they
// are not ASCII.
QByteArray mensajeCorreo(const Correo& c);

} // namespace net
