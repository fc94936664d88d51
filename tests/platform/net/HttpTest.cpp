#include "platform/net/Http.h"

#include "tests/support/ServidorHttp.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Fin = net::RespuestaHttp::Fin;

namespace {

TEST(HttpGet, HandsBackTheStatusAndTheBody) {
    pruebas::ServidorHttp servidor;
    servidor.responder(200, "{\"Status\":\"OK\"}");
    const net::RespuestaHttp ok = net::get(servidor.direccion() + u"/api/?act=x&ukey=a%20b"_s);
    EXPECT_EQ(ok.fin, Fin::Recibida);
    EXPECT_TRUE(ok.correcta());
    EXPECT_EQ(ok.estado, 200);
    EXPECT_EQ(ok.cuerpo, QByteArray("{\"Status\":\"OK\"}"));
    EXPECT_EQ(ok.problema(), QString());
    EXPECT_EQ(servidor.peticiones(), QStringList{u"/api/?act=x&ukey=a%20b"_s});

    servidor.responder(500, "<html>Error</html>", "text/html");
    const net::RespuestaHttp error = net::get(servidor.direccion() + u"/api/"_s);
    EXPECT_EQ(error.fin, Fin::Recibida);
    EXPECT_FALSE(error.correcta());
    EXPECT_EQ(error.estado, 500);
    EXPECT_EQ(error.problema(), u"el servidor respondió con el estado HTTP 500"_s);
}

TEST(HttpGet, TellsWhatFailed) {
    pruebas::ServidorHttp servidor;
    pruebas::ServidorHttp::Respuesta silencio;
    silencio.silencio = true;
    servidor.responder(silencio);
    const struct {
        QString direccion;
        Fin fin;
        QString error;
    } casos[] = {
        {servidor.direccion() + u"/api/?ukey=SECRETO"_s, Fin::TiempoAgotado,
         u"el servidor no ha respondido en 1 segundos"_s},
        {u"http://127.0.0.1:"_s + QString::number(pruebas::puertoCerrado()) + u"/api/"_s,
         Fin::SinConexion, u"no se pudo conectar con el servidor"_s},
        // Plain http leaves the machine for nobody; other schemes are not asked.
        {u"http://192.0.2.1/api/?ukey=SECRETO"_s, Fin::NoAdmitida,
         u"la dirección no es una dirección https válida"_s},
        {u"ftp://127.0.0.1/api/"_s, Fin::NoAdmitida,
         u"la dirección no es una dirección https válida"_s},
        {u"/api/?act=get_race"_s, Fin::NoAdmitida,
         u"la dirección no es una dirección https válida"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.direccion.toStdString());
        const net::RespuestaHttp r = net::get(c.direccion, 1);
        EXPECT_EQ(r.fin, c.fin);
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(r.problema(), c.error);
        EXPECT_FALSE(r.correcta());
    }
}

TEST(HttpGet, KeepsTheProgramRunningAndRefusesASecondRequestMeanwhile) {
    pruebas::ServidorHttp servidor;
    pruebas::ServidorHttp::Respuesta silencio;
    silencio.silencio = true;
    servidor.responder(silencio);
    std::optional<net::RespuestaHttp> segunda;
    QTimer::singleShot(0, [&] { segunda = net::get(servidor.direccion() + u"/otra"_s, 1); });
    const net::RespuestaHttp primera = net::get(servidor.direccion() + u"/una"_s, 1);
    EXPECT_EQ(primera.fin, Fin::TiempoAgotado);
    ASSERT_TRUE(segunda.has_value());
    EXPECT_EQ(segunda->fin, Fin::Ocupada);
    EXPECT_EQ(servidor.peticiones(), QStringList{u"/una"_s});
}

TEST(HttpGet, NamesAnAddressWithoutItsQuery) {
    EXPECT_EQ(net::sinConsulta(u"https://user:pw@host.example/api/?ukey=SECRETO#x"_s),
              u"https://host.example/api/"_s);
}

} // namespace
