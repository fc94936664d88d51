/*
 * Checks which rows of a race count as arrivals, first on the bare rule and then in the code that
 * reads arrivals. The first test puts a list of check times through hayLlegada and through the SQL
 * text of condicionLlegada and wants the same rows from both. The second stores two arrivals and a
 * row that must not count, runs the classification, the general, club and zone lists and the
 * automatic run over them, and expects the same two rings from the lists and the run.
 */
#include "races/classification/ClasifgAutomatica.h"
#include "races/classification/ClasificarConcurso.h"
#include "races/clubclass/ClasificacionClub.h"
#include "races/clubclass/ClasificacionZona.h"
#include "races/flight/TiempoVuelo.h"
#include "races/generalclass/ListarClasificacion.h"
#include "tests/races/flight/CarreraFixture.h"
#include "tests/support/Informe.h"

using namespace Qt::StringLiterals;

namespace {

class Llegada : public CarreraTest {};

// The rule and its query twin take the same rows, whatever the check time
// holds: a time of blanks and colons alone (an empty imported time is "::")
// is no arrival, one with a digit or a letter in it is.
TEST_F(Llegada, TheQueryConditionTakesTheRowsTheRuleTakes) {
    const QVariant textos[] = {
        QVariant(),       u""_s,         u" "_s,         u"   "_s,        u"00:00:00"_s,
        u"00:00:00 "_s,   u"  :  :  "_s, u"  :  :"_s,    u"  :  :    "_s, u"09:15:12"_s,
        u"09:15:12.50"_s, u"000000"_s,   u" 00:00:00"_s, u"00:00:01"_s,   u"x"_s,
        u"::"_s,          u":"_s,        u" : : "_s,     u"08:15:"_s,
    };
    int n = 0;
    // The ring is the text's place in the list, counted from 1, so a ring in a failure message
    // leads back to its text.
    for (const QVariant& t : textos) {
        fila({{u"anilla"_s, QString::number(++n)}, {u"comprobacion"_s, t}});
    }
    QStringList porConsulta;
    // rowid order is the order of insertion here, the same order in which the rule's loop counts.
    for (db::Reader rs = pal().read(u"select anilla from coldeta where codigo = 'C1' and "_s +
                                    flight::condicionLlegada() + u" order by rowid"_s);
         rs.next();) {
        porConsulta << rs.text(0);
    }
    QStringList porRegla;
    n = 0;
    for (const QVariant& t : textos) {
        ++n;
        if (flight::hayLlegada(t)) {
            porRegla << QString::number(n);
        }
    }
    EXPECT_EQ(porConsulta, porRegla);
    // Both sides could be wrong alike, so the result is fixed here as well. 00:00:00 is no
    // arrival, even with a blank after it, yet 000000 (12) and zeros with a blank in front (13)
    // are. The unfinished "08:15:" (19) counts too.
    EXPECT_EQ(porRegla,
              (QStringList{u"10"_s, u"11"_s, u"12"_s, u"13"_s, u"14"_s, u"15"_s, u"19"_s}));
}

// Two arrivals and one row that did not arrive, whose stale speed and kind
// would put it first: every reader of the race's arrivals sees the two.
class LlegadasDeUnaCarrera : public CarreraTest {
protected:
    // The base SetUp has to run first, since the update below needs the race C1 that it inserts.
    // Detail rows are left to carreraCon, which writes them anew for each text.
    void SetUp() override {
        CarreraTest::SetUp();
        informe = crearInforme(datos() + u"Informe.mdb"_s);
        pal().execute(u"update concurso set conombre = 'VUELTA', cofecha = ?, copalomas = 10, "
                      u"cociento = 100, coclubreales = 1, consocios = 2, cotipo = 'Nacional', "
                      u"cohuso = '30' where cocodigo = 'C1'"_s,
                      {QDate(2026, 5, 3)});
        insertar(u"club"_s, {{u"ccodigo"_s, u"0001"_s},
                             {u"cnombre"_s, u"CLUB UNO"_s},
                             {u"cnombrea"_s, u"UNO"_s},
                             {u"czona"_s, u"3"_s}});
        insertar(u"palclub"_s, {{u"pcccodigo"_s, u"C1"_s},
                                {u"pcclub"_s, u"0001"_s},
                                {u"pcpaloma"_s, 10},
                                {u"pcnsocio"_s, 2}});
        // The member's letter A behind the club's zone 3 makes 3A, the group that the rows store
        // and the zone list asks for.
        for (const QString& l : {u"10"_s, u"20"_s}) {
            insertar(u"socios"_s, {{u"slicencia"_s, l},
                                   {u"snombre"_s, QString(u"SOCIO "_s + l)},
                                   {u"sclub"_s, u"0001"_s},
                                   {u"grupon"_s, u"A"_s}});
        }
    }
    // Empties coldeta first, so places written in the pass before are gone. The third row belongs
    // to member 10, who also has an arrival, so leaving it out has to go by row and not by member.
    // Its speed of 1500 beats 1200 and 1100.
    void carreraCon(const QVariant& sinLlegar) {
        pal().execute(u"delete from coldeta"_s);
        llegada(u"26-1"_s, u"10"_s, u"09:15:12"_s, 1200);
        llegada(u"26-2"_s, u"20"_s, u"09:20:00"_s, 1100);
        llegada(u"26-3"_s, u"10"_s, sinLlegar, 1500, u"S"_s);
    }
    // The speed is stored as given, not worked out from time and distance, so the ranking can be
    // chosen freely.
    void llegada(const QString& anilla, const QString& socio, const QVariant& hora, double v,
                 const QString& nasofe = u"N"_s) {
        fila({{u"anilla"_s, anilla},
              {u"socio"_s, socio},
              {u"club"_s, u"0001"_s},
              {u"comprobacion"_s, hora},
              {u"dia"_s, u"1"_s},
              {u"velocidad"_s, v},
              {u"distancia"_s, 300000},
              {u"nasofe"_s, nasofe},
              {u"grupon"_s, u"3A"_s},
              {u"orsoc"_s, 1}});
    }
    // The rings of a list's rows, the ring in column `col`.
    static QStringList anillas(const std::vector<QStringList>& filas, int col) {
        // value() gives an empty text for a row shorter than `col`, so a changed layout fails the
        // comparison instead of reading out of range.
        QStringList r;
        for (const QStringList& f : filas) {
            r << f.value(col);
        }
        return r;
    }

    db::Database informe;
};

TEST_F(LlegadasDeUnaCarrera, EveryReaderListsTheSameTwoArrivals) {
    const QStringList dos{u"26-1"_s, u"26-2"_s};
    for (const QVariant& sinLlegar :
         {QVariant(u"00:00:00"_s), QVariant(u"  :  :  "_s), QVariant(u" "_s), QVariant(u""_s),
          QVariant(), QVariant(u"00:00:00 "_s)}) {
        // The quotes make blank texts visible in a failure; null and the empty text both show as a
        // bare pair.
        SCOPED_TRACE("\"" + sinLlegar.toString().toStdString() + "\"");
        carreraCon(sinLlegar);

        // The classification: places for the two, none for the third.
        clasificacion::Parametros p;
        p.ano = 2016;
        p.confdesE = u"D"_s;
        p.zczs = u"N"_s;
        const clasificacion::Resultado c = clasificacion::clasificar(
            pal(), u"C1"_s, p, clasificacion::opciones(clasificacion::Variante::Concurso1));
        ASSERT_TRUE(c.ok) << c.error.toStdString();
        EXPECT_EQ(c.clasificadas, 2);
        EXPECT_EQ(deAnilla(u"26-3"_s, u"provi"_s).toInt(), 0);
        EXPECT_EQ(deAnilla(u"26-1"_s, u"provi"_s).toInt(), 1);

        // The general list.
        clasifgeneral::EntradaListado e;
        e.clase = e.wnasofe = u"N"_s;
        e.wpalomas = 10;
        e.wciento = 100;
        e.ano = 2018;
        e.zczs = u"N"_s;
        const clasifgeneral::Listado general =
            clasifgeneral::listarClasificacion(e, clasifgeneral::leerCarrera(pal(), u"C1"_s));
        QStringList g;
        for (const auto& f : general.filas) {
            g << f.columnas.value(3);
        }
        EXPECT_EQ(g, dos);

        // The club list, laid out by the kind of its first arrival.
        const clasifclub::DatosClub d = clasifclub::leerClub(pal(), u"C1"_s, u"0001"_s);
        // The letter S here would mean that the row with speed 1500 had been taken as the first
        // arrival.
        EXPECT_EQ(clasifclub::letraDisposicion(d), u"N"_s);
        EXPECT_EQ(d.nasofePrimera, std::optional<QString>(u"N"_s));
        clasifclub::EntradaClub ec;
        ec.wclub = u"0001"_s;
        ec.wnasofe = u"N"_s;
        ec.wpalomas = 10;
        ec.wciento = 100;
        ec.ano = 2014;
        EXPECT_EQ(anillas(clasifclub::listarClasificacionClub(ec, d), 3), dos);

        // The zone list.
        clasifclub::EntradaZona ez;
        ez.grupo = u"3A"_s;
        ez.wnasofe = u"N"_s;
        ez.wpalomas = 10;
        ez.wciento = 100;
        ez.ano = 2014;
        // Uses the race part of what leerClub read, so the club and zone lists come from the same
        // read.
        EXPECT_EQ(anillas(clasifclub::listarClasificacionZona(ez, d.carrera), 3), dos);

        // The automatic run into clasifg.
        clasificacion::AjustesClasifg a;
        a.ano = 2019;
        a.zczs = u"N"_s;
        a.comunidad = u"Otra"_s;
        a.asterisco = u"N"_s;
        const clasificacion::ResultadoClasifg r =
            clasificacion::GenerarClasifg(pal(), informe, {{u"C1"_s, u"VUELTA"_s, true}}, a);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        QStringList staged;
        // informe stays open through the whole loop, so finding just two rings after each pass
        // also means that a run replaces the rows the one before it left in clasifg.
        for (db::Reader rs = informe.read(u"select anilla from clasifg order by rowid"_s);
             rs.next();) {
            staged << rs.text(0);
        }
        EXPECT_EQ(staged, dos);
    }
}

} // namespace
