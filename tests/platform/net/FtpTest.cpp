#include "platform/net/Ftp.h"

#include "tests/support/ServidorFtp.h"
#include "tests/support/ServidorHttp.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using net::EstadoFtp;

namespace {

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sin archivo)");
}

struct Registro {
    QList<EstadoFtp> estados;
    QStringList respuestas;
    net::AvisoFtp aviso() {
        return [this](EstadoFtp e, const QString& r) {
            estados << e;
            respuestas << r;
        };
    }
};

class FtpUpload : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString pagina() {
        const QString ruta = dir.path() + u"/Pag lista.html"_s;
        QFile f(ruta);
        f.open(QIODevice::WriteOnly);
        // Every byte value, CR LF and a NUL among them: the file goes as it is.
        QByteArray datos("<HTML>\r\nPe\xf1"
                         "a\r\n");
        for (int i = 0; i < 256; ++i) {
            datos += static_cast<char>(i);
        }
        f.write(datos);
        return ruta;
    }
};

TEST_F(FtpUpload, SendsTheFileByteForByteAndLogsEveryStepToTheEnd) {
    pruebas::ServidorFtp servidor(u"venue"_s, u"s3creta"_s);
    QDir(servidor.carpeta()).mkdir(u"web"_s);
    Registro log;
    net::SubidaFtp s{.servidor = servidor.servidor(),
                     .usuario = u"venue"_s,
                     .contrasena = u"s3creta"_s,
                     .local = pagina(),
                     .remoto = u"web/resultados online.html"_s};
    const net::ResultadoFtp r = net::subirFtp(s, log.aviso());
    EXPECT_TRUE(r.correcto) << r.respuesta.toStdString();
    EXPECT_FALSE(r.cifrado);
    EXPECT_EQ(leer(servidor.carpeta() + u"/web/resultados online.html"_s), leer(s.local));
    const QList<EstadoFtp> esperados{
        EstadoFtp::Resolviendo,         EstadoFtp::Resuelto,          EstadoFtp::Conectando,
        EstadoFtp::Conectado,           EstadoFtp::Peticion,          EstadoFtp::PeticionEnviada,
        EstadoFtp::RecibiendoRespuesta, EstadoFtp::RespuestaRecibida, EstadoFtp::Desconectando,
        EstadoFtp::Desconectado,        EstadoFtp::Completado};
    EXPECT_EQ(log.estados, esperados);
    EXPECT_TRUE(r.respuesta.startsWith(u"226"_s)) << r.respuesta.toStdString();
    EXPECT_EQ(log.respuestas.last(), r.respuesta);
}

// The live file is replaced only by a whole one: a successful upload leaves
// no other file behind, a connection dropped mid-file leaves the previous
// page as it was.
TEST_F(FtpUpload, TheLiveFileIsReplacedOnlyOnceTheNewOneIsWhole) {
    const auto anterior = [](const QString& carpeta) {
        QDir(carpeta).mkdir(u"web"_s);
        QFile f(carpeta + u"/web/p.html"_s);
        f.open(QIODevice::WriteOnly);
        f.write("<HTML>anterior</HTML>");
    };
    {
        pruebas::ServidorFtp servidor(u"venue"_s, u"s3creta"_s);
        anterior(servidor.carpeta());
        const net::ResultadoFtp r = net::subirFtp({.servidor = servidor.servidor(),
                                                   .usuario = u"venue"_s,
                                                   .contrasena = u"s3creta"_s,
                                                   .local = pagina(),
                                                   .remoto = u"web/p.html"_s});
        ASSERT_TRUE(r.correcto) << r.respuesta.toStdString();
        EXPECT_EQ(leer(servidor.carpeta() + u"/web/p.html"_s), leer(pagina()));
        EXPECT_EQ(QDir(servidor.carpeta() + u"/web"_s).entryList(QDir::Files),
                  QStringList{u"p.html"_s});
    }
    pruebas::ServidorFtp cortado(u"venue"_s, u"s3creta"_s, false, 100);
    anterior(cortado.carpeta());
    const net::ResultadoFtp r = net::subirFtp({.servidor = cortado.servidor(),
                                               .usuario = u"venue"_s,
                                               .contrasena = u"s3creta"_s,
                                               .local = pagina(),
                                               .remoto = u"web/p.html"_s});
    EXPECT_FALSE(r.correcto);
    EXPECT_EQ(leer(cortado.carpeta() + u"/web/p.html"_s), QByteArray("<HTML>anterior</HTML>"));
}

TEST_F(FtpUpload, AWrongPasswordEndsInErrorWithTheServersWordsAndNeverThePassword) {
    pruebas::ServidorFtp servidor(u"venue"_s, u"s3creta"_s);
    Registro log;
    const net::ResultadoFtp r = net::subirFtp({.servidor = servidor.servidor(),
                                               .usuario = u"venue"_s,
                                               .contrasena = u"MalaClave99"_s,
                                               .local = pagina(),
                                               .remoto = u"p.html"_s},
                                              log.aviso());
    EXPECT_FALSE(r.correcto);
    EXPECT_TRUE(r.respuesta.startsWith(u"530"_s)) << r.respuesta.toStdString();
    ASSERT_FALSE(log.estados.isEmpty());
    EXPECT_EQ(log.estados.last(), EstadoFtp::Error);
    EXPECT_FALSE(log.estados.contains(EstadoFtp::Completado));
    // Not a connection failure: tried once.
    EXPECT_EQ(log.estados.count(EstadoFtp::Resolviendo), 1);
    for (const QString& t : log.respuestas) {
        EXPECT_FALSE(t.contains(u"MalaClave99"_s)) << t.toStdString();
    }
    EXPECT_FALSE(QFile::exists(servidor.carpeta() + u"/p.html"_s));

    // A refused file is named by the server's refusal, not by its goodbye.
    const net::ResultadoFtp sinCarpeta = net::subirFtp({.servidor = servidor.servidor(),
                                                        .usuario = u"venue"_s,
                                                        .contrasena = u"s3creta"_s,
                                                        .local = pagina(),
                                                        .remoto = u"no/existe/p.html"_s});
    EXPECT_FALSE(sinCarpeta.correcto);
    EXPECT_TRUE(sinCarpeta.respuesta.startsWith(u"550"_s)) << sinCarpeta.respuesta.toStdString();
}

TEST_F(FtpUpload, GoesOverTlsWhenTheServerOffersItAndChecksItsCertificate) {
    pruebas::ServidorFtp servidor(u"venue"_s, u"s3creta"_s, true);
    net::SubidaFtp s{.servidor = servidor.servidor(),
                     .usuario = u"venue"_s,
                     .contrasena = u"s3creta"_s,
                     .local = pagina(),
                     .remoto = u"p.html"_s,
                     .autoridades = servidor.certificado()};
    const net::ResultadoFtp r = net::subirFtp(s);
    EXPECT_TRUE(r.correcto) << r.respuesta.toStdString();
    EXPECT_TRUE(r.cifrado);
    EXPECT_EQ(leer(servidor.carpeta() + u"/p.html"_s), leer(s.local));

    // A certificate nobody vouches for is refused, not ignored.
    s.autoridades.clear();
    s.remoto = u"q.html"_s;
    const net::ResultadoFtp rechazo = net::subirFtp(s);
    EXPECT_FALSE(rechazo.correcto);
    EXPECT_EQ(rechazo.respuesta, u"el certificado del servidor no es válido"_s);
    EXPECT_FALSE(QFile::exists(servidor.carpeta() + u"/q.html"_s));
}

TEST_F(FtpUpload, ASilentServerOrNoServerEndsWithinItsTimeTriedThreeTimes) {
    pruebas::ServidorHttp callado;
    pruebas::ServidorHttp::Respuesta silencio;
    silencio.silencio = true;
    callado.responder(silencio);
    const QString servidor =
        QUrl(callado.direccion()).host() + u':' + QString::number(QUrl(callado.direccion()).port());
    Registro log;
    QElapsedTimer t;
    t.start();
    const net::ResultadoFtp r = net::subirFtp({.servidor = servidor,
                                               .usuario = u"venue"_s,
                                               .contrasena = u"x"_s,
                                               .local = pagina(),
                                               .remoto = u"p.html"_s,
                                               .segundosConexion = 1,
                                               .segundosTotal = 4},
                                              log.aviso());
    EXPECT_FALSE(r.correcto);
    EXPECT_LT(t.elapsed(), 7000);
    EXPECT_EQ(log.estados.count(EstadoFtp::Resolviendo), 3);
    EXPECT_FALSE(log.estados.contains(EstadoFtp::Conectado));
    EXPECT_EQ(log.estados.last(), EstadoFtp::Error);
    EXPECT_EQ(r.respuesta, u"el servidor no ha respondido en 4 segundos"_s);
}

TEST_F(FtpUpload, AFileThatCannotBeReadIsNotSent) {
    Registro log;
    const net::ResultadoFtp r = net::subirFtp(
        {.servidor = u"127.0.0.1:1"_s, .local = dir.path() + u"/no.html"_s, .remoto = u"p"_s},
        log.aviso());
    EXPECT_FALSE(r.correcto);
    EXPECT_EQ(r.respuesta, u"no se pudo leer el archivo "_s + dir.path() + u"/no.html"_s);
    EXPECT_EQ(log.estados, QList<EstadoFtp>{EstadoFtp::Error});
}

} // namespace
