#include "venue/common/CicloLlegadasOnline.h"

#include "core/InstallSettings.h"
#include "core/ProgramState.h"
#include "platform/text/Cp1252.h"
#include "platform/vb/Clock.h"
#include "tests/support/Campeonato.h"
#include "tests/support/ServidorFtp.h"
#include "tests/support/Temporada.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString linea(const QString& anilla, const QString& hora) {
    return u"1"_s.leftJustified(45, u' ') + anilla.leftJustified(16, u' ') + hora;
}

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The Mega venue's basketing list published: two basketed pigeons of the
// arrivals file, the page and its upload by the venue's settings.
class SubirEnceste : public testenv::ProgramTest {
protected:
    void SetUp() override {
        state().services.clock = &clock();
        clock().set(QDateTime(QDate(2026, 5, 9), QTime(7, 30)));
        abrirTemporada(state(), datos());
        state().dbPal.execute(u"insert into socios (slicencia, snombre) values ('100', 'Zamora'), "
                              u"('200', 'Alonso')"_s);
        state().dbPal.execute(u"insert into paloma (panilla, psocio, psnombre) values "
                              u"('21-35', '100', 'Zamora'), ('19-7', '200', 'Alonso')"_s);
        state().dbColombodromo =
            campeonato_test::crearBase(u"Colombodromo.json"_s, datos() + u"Cmega.mdb"_s);
        QFile f(programFolder() + u"/enceste.txt"_s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QString texto = linea(u"ES21-035"_s, u"08:00:01"_s) + u"\r\n"_s +
                              linea(u"ES19-7"_s, u"08:00:02"_s) + u"\r\n"_s;
        f.write(text::encodeCp1252(texto));
    }
    colombodromo::PaseEnVivo pase(const QString& raremoto) {
        state().dbColombodromo.execute(u"delete from rcderoru"_s);
        state().dbColombodromo.execute(
            u"insert into rcderoru (encabezado, servidor, usuario, rasubir, raremoto, aleer) "
            u"values ('Venue', ?, 'venue', ?, ?, ?)"_s,
            {servidor_.servidor(), QString(programFolder() + u"/pag.html"_s), raremoto,
             QString(programFolder() + u"/enceste.txt"_s)});
        state().settings().setSecret(u"Cmega.mdb"_s, u"contraseña"_s, u"clave"_s);
        colombodromo::PaseEnVivo p;
        p.ventana = colombodromo::Ventana::Mega;
        p.enceste = true;
        p.archivo = programFolder() + u"/enceste.txt"_s;
        p.ajustes = colombodromo::leerWeb(state().dbColombodromo, state().settings(),
                                          colombodromo::Ventana::Mega);
        p.marco.enceste = true;
        p.columnas = {u"Orden"_s, u"Pais"_s, u"Anilla"_s, u" "_s, u"Socio"_s};
        return p;
    }
    int filas() {
        return state()
            .dbColombodromo.openRecordset(u"select count(*) from pderoru"_s)
            .value(0)
            .toInt();
    }
    pruebas::ServidorFtp servidor_{u"venue"_s, u"clave"_s};
};

TEST_F(SubirEnceste, WithoutARemotePathThePageIsWrittenAndTheListKept) {
    const colombodromo::ResultadoCiclo r = colombodromo::SubirEnceste(state(), pase(QString()));
    ASSERT_EQ(r.filas.size(), 2);
    EXPECT_EQ(r.filas[0].columnas, (QStringList{u"Esp"_s, u"19-7"_s, QString(), u"Alonso"_s}));
    EXPECT_EQ(r.leidas, u"2 Palomas Leidas"_s);
    EXPECT_FALSE(r.subida);
    const QByteArray pagina = leer(programFolder() + u"/pag.html"_s);
    EXPECT_TRUE(pagina.contains("Lista , Enceste")) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains("Palomas Encestadas : 2"));
    EXPECT_LT(pagina.indexOf("Alonso"), pagina.indexOf("Zamora"));
    // A second run gives the same page and stores nothing.
    colombodromo::SubirEnceste(state(), pase(QString()));
    EXPECT_EQ(leer(programFolder() + u"/pag.html"_s), pagina);
    EXPECT_EQ(filas(), 0);
}

TEST_F(SubirEnceste, WithEveryUploadSettingThePageGoesUpAndTheListIsEmptied) {
    const colombodromo::ResultadoCiclo r =
        colombodromo::SubirEnceste(state(), pase(u"enceste.html"_s));
    EXPECT_TRUE(r.subida);
    EXPECT_TRUE(r.subidaCorrecta) << r.estado.join(u" | "_s).toStdString();
    EXPECT_TRUE(r.filas.isEmpty());
    EXPECT_EQ(r.leidas, u"2 Palomas Leidas"_s);
    EXPECT_EQ(leer(servidor_.carpeta() + u"/enceste.html"_s),
              leer(programFolder() + u"/pag.html"_s));
    for (const QString& l : r.estado) {
        EXPECT_FALSE(l.contains(u"clave"_s)) << l.toStdString();
    }
    EXPECT_EQ(filas(), 0);
}

} // namespace
