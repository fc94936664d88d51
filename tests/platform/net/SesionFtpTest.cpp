#include "platform/net/SesionFtp.h"

#include "tests/support/ServidorFtp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void escribir(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
}

QStringList nombres(const QList<net::EntradaFtp>& l) {
    QStringList r;
    for (const auto& e : l) {
        r << (e.carpeta ? u"d:"_s + e.nombre
                        : QString(u"f:"_s + e.nombre + u':' + QString::number(e.tamano)));
    }
    r.sort();
    return r;
}

TEST(SesionFtp, WorksTheServersFoldersAndFilesOverOneLogIn) {
    for (bool tls : {false, true}) {
        SCOPED_TRACE(tls ? "TLS" : "plain");
        pruebas::ServidorFtp servidor(u"venue"_s, u"clave"_s, tls);
        QTemporaryDir local;
        net::SesionFtp f;
        f.setAutoridades(servidor.certificado());
        ASSERT_TRUE(f.conectar(servidor.servidor(), u"venue"_s, u"clave"_s))
            << f.error().toStdString();
        EXPECT_EQ(f.directorio(), u"/"_s);
        ASSERT_TRUE(f.crearDirectorio(u"a"_s)) << f.error().toStdString();
        ASSERT_TRUE(f.cambiarDirectorio(u"/a"_s));
        EXPECT_TRUE(f.crearDirectorio(u"b"_s));
        EXPECT_EQ(f.directorio(), u"/a"_s);
        escribir(local.filePath(u"p.html"_s), "linea 1\r\nlinea 2\r\n");
        ASSERT_TRUE(f.subir(local.filePath(u"p.html"_s), u"pagina.html"_s, net::SesionFtp::Binario))
            << f.error().toStdString();
        EXPECT_EQ(leer(servidor.carpeta() + u"/a/pagina.html"_s), "linea 1\r\nlinea 2\r\n");
        EXPECT_TRUE(f.renombrar(u"pagina.html"_s, u"otra.html"_s));
        const auto lista = f.listar();
        ASSERT_TRUE(lista);
        EXPECT_EQ(nombres(*lista), (QStringList{u"d:b"_s, u"f:otra.html:18"_s}));
        EXPECT_TRUE(f.bajar(u"otra.html"_s, local.filePath(u"bajada.html"_s), true));
        EXPECT_EQ(leer(local.filePath(u"bajada.html"_s)), "linea 1\r\nlinea 2\r\n");
        // An existing local file is kept, and the fetch fails.
        escribir(local.filePath(u"ya.html"_s), "mio");
        EXPECT_FALSE(f.bajar(u"otra.html"_s, local.filePath(u"ya.html"_s), true));
        EXPECT_EQ(leer(local.filePath(u"ya.html"_s)), "mio");
        // A refused operation says the server's words and changes nothing.
        EXPECT_FALSE(f.cambiarDirectorio(u"/no-hay"_s));
        EXPECT_TRUE(f.error().startsWith(u"550"_s)) << f.error().toStdString();
        EXPECT_EQ(f.directorio(), u"/a"_s);
        EXPECT_TRUE(f.eliminarArchivo(u"otra.html"_s));
        EXPECT_TRUE(f.eliminarDirectorio(u"b"_s));
        EXPECT_TRUE(f.cambiarDirectorio(u"/"_s));
        EXPECT_TRUE(f.eliminarDirectorio(u"a"_s));
        EXPECT_FALSE(QDir(servidor.carpeta() + u"/a"_s).exists());
        f.cerrar();
        EXPECT_FALSE(f.conectada());
    }
}

TEST(SesionFtp, ABadPasswordIsRefusedInTheServersWordsWithoutThePassword) {
    pruebas::ServidorFtp servidor(u"venue"_s, u"clave"_s);
    net::SesionFtp f;
    EXPECT_FALSE(f.conectar(servidor.servidor(), u"venue"_s, u"mala-Secreta"_s));
    EXPECT_FALSE(f.conectada());
    EXPECT_TRUE(f.error().startsWith(u"530"_s)) << f.error().toStdString();
    EXPECT_FALSE(f.error().contains(u"mala-Secreta"_s));
}

} // namespace
