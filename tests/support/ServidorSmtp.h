#pragma once

// A mail server on 127.0.0.1 at a free port for the tests of the program's
// mail (python3-aiosmtpd): it offers STARTTLS with a certificate of its own
// for 127.0.0.1, wants the log-in over TLS with the user and password it is
// given, refuses the recipients it is told to, and keeps every message it
// accepts, already taken apart. It can be told to answer for now only, or to
// take the next message and cut the line before its reply.

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QProcess;

namespace pruebas {

class ServidorSmtp {
public:
    struct Mensaje {
        QString de;       // the envelope's sender
        QStringList para; // the envelope's recipients
        QString usuario;  // who logged in
        bool tls = false; // the session went over TLS
        QString from, subject, date, messageId, to;
        QString cuerpo;   // the text, decoded
        QByteArray crudo; // the message as received
    };

    enum class Modo {
        Normal,
        Ocupado,        // "451" to every recipient
        CortaTrasTexto, // keeps the next message, cuts the line before the reply, then Normal
    };

    // On `puerto` when given (a port nobody listens on, as a server that
    // comes up late), else on a free one.
    ServidorSmtp(const QString& usuario, const QString& clave, const QStringList& rechazados = {},
                 int puerto = 0);
    ~ServidorSmtp();
    ServidorSmtp(const ServidorSmtp&) = delete;
    ServidorSmtp& operator=(const ServidorSmtp&) = delete;

    // "127.0.0.1:<port>"
    QString servidor() const;
    // The certificate to trust for it.
    QString autoridad() const;
    QList<Mensaje> mensajes() const;
    void setModo(Modo m);

private:
    QTemporaryDir dir_;
    std::unique_ptr<QProcess> proceso_;
    int puerto_ = 0;
};

} // namespace pruebas
