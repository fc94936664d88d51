#include "platform/net/Correo.h"

#include "tests/support/ServidorHttp.h"
#include "tests/support/ServidorSmtp.h"

#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString kClave = u"Cl4ve-Secreta"_s;

net::Correo correo(const QString& servidor, const QString& destinatario) {
    net::Correo c;
    c.servidor = servidor;
    c.usuario = u"venue"_s;
    c.clave = kClave;
    c.remitente = u"avisos@colombodromo.es"_s;
    c.nombreRemitente = u"  Colombódromo Peña  "_s;
    c.destinatario = destinatario;
    c.asunto = u"Llegada de su paloma — Peña"_s;
    c.cuerpo = u"Su Paloma nº 18-1234 ,ha regresado en el puesto 3"_s;
    return c;
}

struct Escucha {
    explicit Escucha(net::EnvioCorreo& e)
        : progreso(&e, &net::EnvioCorreo::progreso), estado(&e, &net::EnvioCorreo::estado),
          enviado(&e, &net::EnvioCorreo::enviado), fallo(&e, &net::EnvioCorreo::fallo) {}
    QStringList lineas() const {
        QStringList r;
        for (const auto& a : estado) {
            r << a.at(0).toString();
        }
        return r;
    }
    QSignalSpy progreso, estado, enviado, fallo;
};

TEST(Correo, GoesOverStartTlsWithTheLogInAndItsHeaders) {
    pruebas::ServidorSmtp servidor(u"venue"_s, kClave);
    net::EnvioCorreo envio;
    envio.setAutoridades(servidor.autoridad());
    Escucha e(envio);
    const net::ResultadoCorreo r =
        envio.enviar(correo(servidor.servidor(), u"socio@example.org"_s));
    EXPECT_TRUE(r.enviado()) << r.explicacion.toStdString();
    EXPECT_EQ(r.texto(), u"Enviado Correctamente"_s);
    EXPECT_EQ(e.enviado.count(), 1);
    EXPECT_EQ(e.fallo.count(), 0);
    ASSERT_GE(e.progreso.count(), 1);
    EXPECT_EQ(e.progreso.last().at(0).toInt(), 100);
    EXPECT_FALSE(e.lineas().isEmpty());
    for (const QString& l : e.lineas()) {
        EXPECT_FALSE(l.contains(kClave)) << l.toStdString();
    }

    const QList<pruebas::ServidorSmtp::Mensaje> m = servidor.mensajes();
    ASSERT_EQ(m.size(), 1);
    EXPECT_TRUE(m[0].tls);
    EXPECT_EQ(m[0].usuario, u"venue"_s);
    EXPECT_EQ(m[0].de, u"avisos@colombodromo.es"_s);
    EXPECT_EQ(m[0].para, QStringList{u"socio@example.org"_s});
    EXPECT_EQ(m[0].from, u"Colombódromo Peña <avisos@colombodromo.es>"_s);
    EXPECT_EQ(m[0].subject, u"Llegada de su paloma — Peña"_s);
    EXPECT_EQ(m[0].cuerpo.trimmed(), u"Su Paloma nº 18-1234 ,ha regresado en el puesto 3"_s);
    EXPECT_FALSE(m[0].date.isEmpty());
    EXPECT_TRUE(m[0].messageId.endsWith(u"@colombodromo.es>"_s)) << m[0].messageId.toStdString();
    // Non-ASCII headers go encoded, never as raw bytes.
    const QByteArray cabeceras = m[0].crudo.left(m[0].crudo.indexOf("\r\n\r\n"));
    for (char ch : cabeceras) {
        EXPECT_LT(static_cast<unsigned char>(ch), 0x80);
    }
}

TEST(Correo, ExplainsAFailureByTheServersReplyOrWhatFailed) {
    using net::Desenlace;
    using Modo = pruebas::ServidorSmtp::Modo;
    pruebas::ServidorSmtp servidor(u"venue"_s, kClave, {u"nadie@example.org"_s});
    const QString cerrado = u"127.0.0.1:"_s + QString::number(pruebas::puertoCerrado());
    const auto con = [&](const std::function<void(net::Correo&)>& cambio) {
        net::Correo c = correo(servidor.servidor(), u"socio@example.org"_s);
        cambio(c);
        return c;
    };
    const struct {
        const char* caso;
        net::Correo correo;
        bool confiar;
        Modo modo;
        QString explicacion; // its beginning
        int intentos;
        Desenlace desenlace;
    } casos[] = {
        {"refused recipient", correo(servidor.servidor(), u"nadie@example.org"_s), true,
         Modo::Normal, u"550 5.1.1 <nadie@example.org>: Recipient address rejected"_s, 1,
         Desenlace::Rechazado},
        {"bad password", con([](net::Correo& c) { c.clave = u"mala"_s; }), true, Modo::Normal,
         u"535 "_s, 1, Desenlace::CuentaRechazada},
        {"busy for now", correo(servidor.servidor(), u"socio@example.org"_s), true, Modo::Ocupado,
         u"451 4.3.0 Temporary local problem"_s, 3, Desenlace::Espera},
        {"certificate not trusted", correo(servidor.servidor(), u"socio@example.org"_s), false,
         Modo::Normal, u"el certificado del servidor no es válido"_s, 3, Desenlace::Espera},
        {"nobody listening", correo(cerrado, u"socio@example.org"_s), true, Modo::Normal,
         u"no se pudo conectar con el servidor"_s, 3, Desenlace::Espera},
        {"no host", correo(u":25"_s, u"socio@example.org"_s), true, Modo::Normal,
         u"el servidor de correo no es válido"_s, 0, Desenlace::CuentaRechazada},
        {"sender with a blank", con([](net::Correo& c) { c.remitente = u"avisos @x.es"_s; }), true,
         Modo::Normal, u"la dirección del remitente no es válida"_s, 0, Desenlace::CuentaRechazada},
        {"address with a line break", correo(servidor.servidor(), u"a@b.es\r\nRCPT TO:<x@y>"_s),
         true, Modo::Normal, u"la dirección de correo no es válida"_s, 0, Desenlace::Rechazado},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        servidor.setModo(c.modo);
        net::EnvioCorreo envio;
        envio.setPlazos(5, 0);
        if (c.confiar) {
            envio.setAutoridades(servidor.autoridad());
        }
        Escucha e(envio);
        const net::ResultadoCorreo r = envio.enviar(c.correo);
        EXPECT_FALSE(r.enviado());
        EXPECT_TRUE(r.explicacion.startsWith(c.explicacion)) << r.explicacion.toStdString();
        EXPECT_EQ(r.texto(), u"Fallo:"_s + r.explicacion);
        EXPECT_EQ(r.desenlace, c.desenlace);
        ASSERT_EQ(e.fallo.count(), 1);
        EXPECT_EQ(e.fallo.at(0).at(0).toString(), r.explicacion);
        EXPECT_EQ(e.lineas().filter(u"Conectando con "_s).size(), c.intentos);
        const QStringList dichas = e.lineas() << r.explicacion;
        for (const QString& l : dichas) {
            EXPECT_FALSE(l.contains(kClave)) << l.toStdString();
        }
    }
    EXPECT_TRUE(servidor.mensajes().isEmpty());
}

// The server keeps the message and the line breaks before its reply: the
// message may well have arrived, so it is told as sent and never tried again.
TEST(Correo, AMessageWhoseReplyNeverCameIsSentWithoutConfirmation) {
    pruebas::ServidorSmtp servidor(u"venue"_s, kClave);
    servidor.setModo(pruebas::ServidorSmtp::Modo::CortaTrasTexto);
    net::EnvioCorreo envio;
    envio.setPlazos(5, 0);
    envio.setAutoridades(servidor.autoridad());
    Escucha e(envio);
    QSignalSpy sin(&envio, &net::EnvioCorreo::sinConfirmacion);
    const net::ResultadoCorreo r =
        envio.enviar(correo(servidor.servidor(), u"socio@example.org"_s));
    EXPECT_EQ(r.desenlace, net::Desenlace::SinConfirmacion) << r.explicacion.toStdString();
    EXPECT_EQ(r.texto(), u"Enviado, sin confirmación del servidor"_s);
    EXPECT_EQ(sin.count(), 1);
    EXPECT_EQ(e.enviado.count() + e.fallo.count(), 0);
    EXPECT_EQ(e.lineas().filter(u"Conectando con "_s).size(), 1);
    EXPECT_EQ(servidor.mensajes().size(), 1);
}

TEST(Correo, PlainAsciiHeadersStayReadable) {
    net::Correo c;
    c.remitente = u"de@x.es"_s;
    c.destinatario = u"a@y.es"_s;
    c.nombreRemitente = u" Club \"El Vuelo\" "_s;
    c.asunto = u"Aviso\r\nBcc: otro@z.es"_s;
    c.fecha = QDateTime(QDate(2018, 6, 15), QTime(12, 34, 56), QTimeZone::utc());
    const QByteArray m = net::mensajeCorreo(c);
    EXPECT_TRUE(m.startsWith("Date: 15 Jun 2018 12:34:56 +0000\r\n")) << m.toStdString();
    EXPECT_TRUE(m.contains("\r\nFrom: \"Club \\\"El Vuelo\\\"\" <de@x.es>\r\n"));
    // A line break typed into the subject never starts a header of its own.
    EXPECT_TRUE(m.contains("\r\nSubject: Aviso  Bcc: otro@z.es\r\n"));
    EXPECT_FALSE(m.contains("\r\nBcc:"));
}

} // namespace
