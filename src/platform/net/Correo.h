#pragma once

// Mail over SMTP through libcurl: one plain-text message to one recipient.
// The server is "host" or "host:port" (port 25 unless given); the session
// goes over TLS whenever the server offers STARTTLS, with its certificate
// checked, and logs in with the user and password when they are given. The
// password goes to the library as an option only: no address, status line
// or message of this layer ever shows it.
//
// A message has 30 seconds. A failure before the message's text reached the
// server is tried twice more, 2 seconds apart, unless the server refused it
// for good (a 5xx reply); once the text was sent it is never sent again.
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

struct ResultadoCorreo {
    bool enviado = false;
    QString explicacion; // on a failure: the server's reply or what failed, in Spanish
    // On a failure: nothing of the message reached the server and the server
    // did not refuse it for good (no 5xx), so it may well go later.
    bool reintentable = false;

    // "Enviado Correctamente", or "Fallo:" and the explanation.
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
