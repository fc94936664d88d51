#include "championships/actualizacion/ActualizarCamptos.h"
#include "championships/comun/ClaveGrupo.h"
#include "championships/comun/DatosTemporada.h"

#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "tests/support/ArchivoOcupado.h"
#include "tests/support/Temporada.h"
#include "tests/support/TestEnv.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>

using namespace Qt::StringLiterals;
using namespace campeonatos::actualizacion;

namespace {

const QVariant kNulo;

QStringList lista(std::initializer_list<const char16_t*> textos) {
    QStringList r;
    for (const char16_t* t : textos) {
        r << QString::fromUtf16(t);
    }
    return r;
}

struct Llegada {
    QString anilla;
    QString socio;
    QVariant comprobacion;
    QVariant velocidad;
    QVariant distancia;
};

class Pase : public testenv::ProgramTest {
protected:
    Pase() {
        abrirTemporada(state(), datos());
        e_.tcampto = u"Peninsular"_s;
        e_.confdesE = u"D"_s;
        e_.zczs = u"N"_s;
        e_.claseConcursoRegional = u"S"_s;
    }
    db::Database& pal() { return state().dbPal; }

    void carrera(const QString& codigo, const QVariant& conasofe, const QVariant& copalomas,
                 const QVariant& cociento, const QString& mcampto = u"V"_s,
                 const QVariant& nsector = u"1"_s, const QString& coadujov = u"A"_s) {
        pal().execute(u"insert into concurso (cocodigo, conasofe, coadujov, mcampto, copalomas, "
                      u"cociento, nsector) values (?, ?, ?, ?, ?, ?, ?)"_s,
                      {codigo, conasofe, coadujov, mcampto, copalomas, cociento, nsector});
    }
    void llegadas(const QString& codigo, const std::vector<Llegada>& ls) {
        for (const Llegada& l : ls) {
            pal().execute(u"insert into coldeta (codigo, anilla, socio, comprobacion, velocidad, "
                          u"distancia) values (?, ?, ?, ?, ?, ?)"_s,
                          {codigo, l.anilla, l.socio, l.comprobacion, l.velocidad, l.distancia});
        }
    }
    QVariant fila(const QString& anilla, const QString& campo) {
        db::Recordset rs =
            pal().openRecordset(u"select * from coldeta where anilla = ?"_s, {anilla});
        return rs.value(campo);
    }
    QStringList filas(const QStringList& anillas, const QString& campo) {
        QStringList r;
        for (const QString& a : anillas) {
            r << fila(a, campo).toString();
        }
        return r;
    }
    QVariant concurso(const QString& codigo, const QString& campo) {
        db::Recordset rs =
            pal().openRecordset(u"select * from concurso where cocodigo = ?"_s, {codigo});
        return rs.value(campo);
    }
    Resultado pasar() { return ActualizarCamptos(pal(), e_); }

    Entrada e_;
};

TEST_F(Pase, RaceFiguresPlacesAndPrizes) {
    carrera(u"C1"_s, u"A"_s, 10, 20); // 2 classified
    llegadas(u"C1"_s, {{u"a1"_s, u"1"_s, u"10:00:00"_s, 1500, 250000},
                       {u"a2"_s, u"2"_s, u"10:01:00"_s, 1400, 260000},
                       {u"a3"_s, u"3"_s, u"10:03:00"_s, 1400, 240000},
                       {u"a4"_s, u"4"_s, u"10:02:00"_s, 1400, kNulo},
                       {u"a5"_s, u"5"_s, u"10:04:00"_s, 1300, 250001}});
    carrera(u"C2"_s, u"A"_s, 100, 2);
    llegadas(u"C2"_s, {{u"b1"_s, u"1"_s, u"10:00:00"_s, 1500, 250000},
                       {u"b2"_s, u"2"_s, u"10:00:00"_s, 1500, 250000},
                       {u"b3"_s, u"3"_s, u"10:00:00"_s, 1400, 250000}});

    const Resultado r = pasar();
    EXPECT_EQ(r.carreras, 2);
    EXPECT_TRUE(r.fallidas.isEmpty() && r.avisos.isEmpty()) << textoAviso(r).toStdString();
    const QStringList c1{u"a1"_s, u"a2"_s, u"a3"_s, u"a4"_s, u"a5"_s};
    EXPECT_EQ(filas(c1, u"provi"_s), lista({u"1", u"2", u"2", u"2", u"5"}));
    EXPECT_EQ(filas(c1, u"veinte"_s), lista({u"S", u"S", u"S", u"S", u" "}));
    // The arrival without distance: its place, coefficient 0, out of the figures.
    EXPECT_EQ(fila(u"a4"_s, u"coeficiente"_s).toDouble(), 0);
    EXPECT_EQ(fila(u"a1"_s, u"coeficiente"_s).toDouble(), 0.4);
    EXPECT_EQ(concurso(u"C1"_s, u"cocercano"_s).toInt(), 240000);
    EXPECT_EQ(concurso(u"C1"_s, u"colejano"_s).toInt(), 260000);
    EXPECT_EQ(concurso(u"C1"_s, u"copalreales"_s).toInt(), 5);
    EXPECT_EQ(concurso(u"C1"_s, u"copalclasf"_s).toInt(), 2);
    EXPECT_EQ(concurso(u"C1"_s, u"comodalidad"_s).toString(), u"Velocidad   "_s);

    const QStringList c2{u"b1"_s, u"b2"_s, u"b3"_s};
    EXPECT_EQ(filas(c2, u"provi"_s), lista({u"1", u"1", u"3"}));
    EXPECT_EQ(filas(c2, u"veinte"_s), lista({u"S", u"S", u" "}));
    EXPECT_EQ(fila(u"b1"_s, u"coeficiente"_s).toDouble(), 0.04);
    EXPECT_EQ(filas(c2, u"nasofe"_s), lista({u"A", u"A", u"A"}));
}

TEST_F(Pase, EqualSpeedsGoByTheEarlierCheckTime) {
    carrera(u"C1"_s, u"S"_s, 10, 100);
    llegadas(u"C1"_s, {{u"a1"_s, u"1"_s, u"10:05:00"_s, 1400, 250000},
                       {u"a2"_s, u"1"_s, u"10:01:00"_s, 1400, 250000},
                       {u"a3"_s, u"1"_s, u"10:00:00"_s, 1500, 250000}});
    e_.cupos.rv = 2; // the member's two first in the order of the race
    pasar();
    EXPECT_EQ(filas({u"a1"_s, u"a2"_s, u"a3"_s}, u"provi"_s), lista({u"2", u"2", u"1"}));
    EXPECT_EQ(filas({u"a1"_s, u"a2"_s, u"a3"_s}, u"desid"_s), lista({u" ", u"D", u"D"}));
}

TEST_F(Pase, EachMembersRowsCountFromItsFastestWhereverTheOthersCome) {
    carrera(u"C1"_s, u"S"_s, 10, 100);
    llegadas(u"C1"_s, {{u"a1"_s, u"7"_s, u"10:00:00"_s, 1500, 250000},
                       {u"a2"_s, u"8"_s, u"10:01:00"_s, 1450, 250000},
                       {u"a3"_s, u"7"_s, u"10:02:00"_s, 1400, 250000},
                       {u"a4"_s, u"8"_s, u"10:03:00"_s, 1380, 250000},
                       {u"a5"_s, u"7"_s, u"10:04:00"_s, 1350, 250000},
                       {u"a6"_s, u"9"_s, u"10:05:00"_s, 1300, 250000}});
    e_.cupos.rv = 2;
    pasar();
    EXPECT_EQ(filas({u"a1"_s, u"a2"_s, u"a3"_s, u"a4"_s, u"a5"_s, u"a6"_s}, u"desid"_s),
              lista({u"D", u"D", u"D", u"D", u" ", u"D"}));
}

TEST_F(Pase, RowsThatAreNoArrivalsLoseTheirMarksAndKeepTheirKeys) {
    carrera(u"C1"_s, u"N"_s, 10, 100);
    llegadas(u"C1"_s, {{u"a1"_s, u"1"_s, u"10:00:00"_s, 1500, 250000},
                       {u"a2"_s, u"1"_s, u"00:00:00"_s, 1600, 250000},
                       {u"a3"_s, u"1"_s, kNulo, 0, 250000}});
    pal().execute(u"update coldeta set provi = 1, coeficiente = 0.04, veinte = 'S', desid = 'D', "
                  u"desip = 'P', desir = 'R', grupon = '7A' where anilla <> 'a1'"_s);
    pasar();
    for (const QString& a : {u"a2"_s, u"a3"_s}) {
        EXPECT_EQ(fila(a, u"provi"_s).toInt(), 0) << a.toStdString();
        EXPECT_EQ(fila(a, u"coeficiente"_s).toDouble(), 0);
        EXPECT_EQ(fila(a, u"veinte"_s).toString(), u""_s);
        EXPECT_EQ(fila(a, u"desid"_s).toString() + fila(a, u"desip"_s).toString() +
                      fila(a, u"desir"_s).toString(),
                  u""_s);
        EXPECT_EQ(fila(a, u"grupon"_s).toString(), u"7A"_s);
    }
    EXPECT_EQ(fila(u"a1"_s, u"provi"_s).toInt(), 1);
    EXPECT_EQ(concurso(u"C1"_s, u"copalreales"_s).toInt(), 1);
}

TEST_F(Pase, ARaceWithoutArrivalsGetsZeroFigures) {
    carrera(u"C1"_s, u"N"_s, 10, 100);
    llegadas(u"C1"_s, {{u"a1"_s, u"1"_s, u""_s, 0, 250000}});
    pal().execute(u"update concurso set cocercano = 5, colejano = 6, copalreales = 7, "
                  u"copalclasf = 8, comodalidad = 'Fondo'"_s);
    pasar();
    for (const QString& c : {u"cocercano"_s, u"colejano"_s, u"copalreales"_s, u"copalclasf"_s}) {
        EXPECT_EQ(concurso(u"C1"_s, c).toInt(), 0) << c.toStdString();
    }
    EXPECT_EQ(concurso(u"C1"_s, u"comodalidad"_s).toString(), u""_s);
}

TEST_F(Pase, ASeasonWithoutRacesWritesNothing) {
    int llamadas = 0;
    const Resultado r = ActualizarCamptos(pal(), e_, [&](int, int) { ++llamadas; });
    EXPECT_EQ(r.carreras, 0);
    EXPECT_EQ(llamadas, 0);
    EXPECT_TRUE(textoAviso(r).isEmpty());
}

TEST_F(Pase, UnreadableValuesCountZeroAndNameTheRace) {
    carrera(u"C1"_s, u"A"_s, kNulo, 50);
    carrera(u"C2"_s, u"A"_s, 10, kNulo);
    carrera(u"C3"_s, u"A"_s, 10, 50, u"V"_s, u"x"_s);
    for (const QString& c : {u"C1"_s, u"C2"_s, u"C3"_s}) {
        llegadas(c, {{c + u"a"_s, u"1"_s, u"10:00:00"_s, 1500, 250000}});
    }
    pal().execute(u"insert into socios (slicencia, sclub, zonas, grupon) values "
                  u"('1', '01', '3', 'A')"_s);
    pal().execute(u"update coldeta set grupon = 'ZZ'"_s);
    const Resultado r = pasar();
    EXPECT_EQ(r.avisos,
              QStringList({u"C2: sin porcentaje de clasificados"_s, u"C3: sector x no válido"_s}));
    EXPECT_EQ(concurso(u"C1"_s, u"copalclasf"_s).toInt(), 0);
    EXPECT_EQ(fila(u"C1a"_s, u"coeficiente"_s).toDouble(), 0);
    EXPECT_EQ(concurso(u"C2"_s, u"copalclasf"_s).toInt(), 0);
    EXPECT_EQ(fila(u"C2a"_s, u"veinte"_s).toString(), u" "_s);
    EXPECT_EQ(fila(u"C3a"_s, u"grupon"_s).toString(), u""_s);
    EXPECT_EQ(fila(u"C1a"_s, u"grupon"_s).toString(), u"A"_s); // no club: the group alone
    EXPECT_EQ(concurso(u"C3"_s, u"copalclasf"_s).toInt(), 1);
}

TEST_F(Pase, AFailingRaceIsLeftWholeAndThePassGoesOn) {
    carrera(u"C1"_s, u"A"_s, 10, 100);
    carrera(u"C2"_s, u"A"_s, 10, 100);
    llegadas(u"C1"_s, {{u"a1"_s, u"1"_s, u"10:00:00"_s, 1500, 250000},
                       {u"a2"_s, u"1"_s, u"10:01:00"_s, 1400, 250000}});
    llegadas(u"C2"_s, {{u"b1"_s, u"1"_s, u"10:00:00"_s, 1500, 250000}});
    pal().execute(u"update concurso set copalreales = 9"_s);
    pal().close();
    testenv::otraCopia(datos() + u"Pal26.mdb"_s,
                       "create trigger bloqueo before update on coldeta when old.anilla = 'a2' "
                       "begin select raise(abort, 'fila bloqueada'); end");
    state().dbPal = db::Database::open(datos() + u"Pal26.mdb"_s);
    std::vector<std::pair<int, int>> avance;
    const Resultado r =
        ActualizarCamptos(pal(), e_, [&](int v, int m) { avance.emplace_back(v, m); });
    EXPECT_EQ(r.fallidas, QStringList{u"C1"_s});
    ASSERT_EQ(r.errores.size(), 1);
    EXPECT_TRUE(r.errores[0].contains(u"fila bloqueada"_s));
    EXPECT_EQ(textoFallidas(r).toStdString(),
              QString(u"No se han podido actualizar los Campeonatos de Pal26.mdb: 1 "
                      u"concurso se ha dejado como estaba.\nConcurso C1: "_s +
                      QString(r.errores[0]))
                  .toStdString());
    EXPECT_EQ(concurso(u"C1"_s, u"copalreales"_s).toInt(), 9);
    EXPECT_TRUE(fila(u"a1"_s, u"provi"_s).isNull());
    EXPECT_EQ(concurso(u"C2"_s, u"copalreales"_s).toInt(), 1);
    // The bar's maximum is the races plus one; it stands at k after race k.
    ASSERT_FALSE(avance.empty());
    EXPECT_EQ(avance.back(), std::make_pair(2, 3));
}

// A race of thousands of rows is told to the bar while it is passed, so the
// window is painted meanwhile: at the value of the races before it, which it
// leaves for its own once passed.
TEST_F(Pase, ALargeRaceTellsTheBarWhileItIsPassed) {
    carrera(u"C1"_s, u"A"_s, 10, 100);
    carrera(u"C2"_s, u"A"_s, 3000, 100);
    llegadas(u"C1"_s, {{u"a1"_s, u"1"_s, u"10:00:00"_s, 1500, 250000}});
    std::vector<Llegada> muchas;
    for (int i = 0; i < 3000; ++i) {
        muchas.push_back({u"b%1"_s.arg(i), u"1"_s, u"10:00:00"_s, 1500 - i * 0.1, 250000});
    }
    {
        db::Transaction t(pal());
        llegadas(u"C2"_s, muchas);
        t.commit();
    }
    std::vector<std::pair<int, int>> avance;
    ActualizarCamptos(pal(), e_, [&](int v, int m) { avance.emplace_back(v, m); });
    const auto enLaCarrera = std::count(avance.begin(), avance.end(), std::make_pair(1, 3));
    EXPECT_GE(enLaCarrera, 4) << "the rows read and written, a thousand at a time";
    EXPECT_EQ(avance.back(), std::make_pair(2, 3));
}

// The season held by another program: the first race meets the lock, the
// others are left as they are, and the notice says the cause once, naming
// the file and how many races stayed as they were.
TEST_F(Pase, ASeasonHeldElsewhereIsSaidOnce) {
    for (const QString& c : {u"1"_s, u"10"_s, u"100"_s, u"2"_s}) {
        carrera(c, u"A"_s, 10, 100);
        llegadas(c, {{u"a"_s + c, u"1"_s, u"10:00:00"_s, 1500, 250000}});
    }
    Resultado r;
    {
        testenv::ArchivoOcupado otra(datos() + u"Pal26.mdb"_s);
        r = pasar();
    }
    EXPECT_EQ(r.fallidas, (QStringList{u"1"_s, u"10"_s, u"100"_s, u"2"_s}));
    ASSERT_EQ(r.errores.size(), 4);
    const QString causa = r.errores[0];
    EXPECT_TRUE(causa.contains(u"Pal26.mdb"_s) && causa.contains(u"bloqueado"_s))
        << causa.toStdString();
    EXPECT_EQ(textoFallidas(r).toStdString(),
              QString(u"No se han podido actualizar los Campeonatos de Pal26.mdb: 4 "
                      u"concursos se han dejado como estaban.\n"_s +
                      QString(causa))
                  .toStdString());
    EXPECT_TRUE(fila(u"a1"_s, u"provi"_s).isNull());

    // Two causes: each once, with its races in number order.
    r.fallidas = QStringList{u"1"_s, u"10"_s, u"2"_s};
    r.errores = QStringList{u"Bloqueado."_s, u"Otro."_s, u"Bloqueado."_s};
    EXPECT_EQ(textoFallidas(r).toStdString(),
              QString(u"No se han podido actualizar los Campeonatos de Pal26.mdb: 3 "
                      u"concursos se han dejado como estaban.\nConcursos 1, 2: "
                      u"Bloqueado.\nConcurso 10: Otro."_s)
                  .toStdString());
    EXPECT_TRUE(textoFallidas(pasar()).isEmpty());
}

TEST_F(Pase, GroupKeysTakeTheZoneAndTheSetOfTheRace) {
    pal().execute(u"insert into club (ccodigo, czona) values ('07', '7')"_s);
    pal().execute(
        u"insert into socios (slicencia, sclub, zonas, grupon, grupor, grupos, gruponF, "
        u"gruporF, gruposF, gruponGF, gruporGF, gruposGF, grupons4, grupors4, gruposs4) values "
        u"('1', '07', '3', 'A', 'B', 'C', 'F1', 'F2', 'F3', 'G1', 'G2', 'G3', 'D', 'E', 'F'), "
        u"('2', '07', '3', 'A', '', null, '', '', '', '', '', '', '', '', '')"_s);
    carrera(u"C1"_s, u"N"_s, 10, 100);
    llegadas(u"C1"_s, {{u"a1"_s, u"1"_s, u"10:00:00"_s, 1500, 250000}});
    const auto d22 = Generacion::Desde2022;
    const auto d14 = Generacion::De2014a2021;
    const struct {
        Generacion g;
        QVariant zczs;
        QString mcampto;
        QVariant nsector;
        QString socio;
        QString n, r, s;
    } casos[] = {
        {d22, u"N"_s, u"V"_s, u"1"_s, u"1"_s, u"7A"_s, u"7B"_s, u"7C"_s},
        {d22, kNulo, u"V"_s, u"1"_s, u"1"_s, u"7A"_s, u"7B"_s, u"7C"_s},
        {d22, u"S"_s, u"V"_s, u"1"_s, u"1"_s, u"3A"_s, u"3B"_s, u"3C"_s},
        {d22, u"n"_s, u"V"_s, u"1"_s, u"1"_s, u"3A"_s, u"3B"_s, u"3C"_s},
        {d22, u""_s, u"V"_s, u"1"_s, u"1"_s, u"3A"_s, u"3B"_s, u"3C"_s},
        {d22, u"N"_s, u"V"_s, kNulo, u"1"_s, u"7A"_s, u"7B"_s, u"7C"_s},
        {d22, u"N"_s, u"V"_s, u"4"_s, u"1"_s, u"7D"_s, u"7E"_s, u"7F"_s},
        {d22, u"N"_s, u"V"_s, u"0"_s, u"1"_s, u""_s, u""_s, u""_s},
        {d22, u"N"_s, u"V"_s, u"6"_s, u"1"_s, u""_s, u""_s, u""_s},
        {d22, u"N"_s, u"V"_s, u"1"_s, u"2"_s, u"7A"_s, u"7"_s, u"7"_s},
        {d22, u"N"_s, u"V"_s, u"1"_s, u"9"_s, u""_s, u""_s, u""_s},
        {d14, u"N"_s, u"F"_s, u"4"_s, u"1"_s, u"7F1"_s, u"7F2"_s, u"7F3"_s},
        {d14, u"N"_s, u"J"_s, u"4"_s, u"1"_s, u"7A"_s, u"7B"_s, u"7C"_s},
        {d14, u"N"_s, u"C"_s, u"1"_s, u"1"_s, u""_s, u"7G2"_s, u"G3"_s},
        {d14, u"N"_s, u"C"_s, u"1"_s, u"2"_s, u""_s, u"7"_s, u""_s},
        {d14, u"N"_s, u"E"_s, u"1"_s, u"1"_s, u""_s, u""_s, u""_s},
        {d14, u"N"_s, u"g"_s, u"1"_s, u"1"_s, u""_s, u""_s, u""_s},
    };
    for (const auto& c : casos) {
        pal().execute(u"update concurso set mcampto = ?, nsector = ?"_s, {c.mcampto, c.nsector});
        pal().execute(u"update coldeta set socio = ?, grupon = 'ZZ', grupor = 'ZZ', "
                      u"grupos = 'ZZ'"_s,
                      {c.socio});
        e_.generacion = c.g;
        e_.zczs = c.zczs;
        pasar();
        EXPECT_EQ(fila(u"a1"_s, u"grupon"_s).toString() + u'|' +
                      fila(u"a1"_s, u"grupor"_s).toString() + u'|' +
                      fila(u"a1"_s, u"grupos"_s).toString(),
                  c.n + u'|' + c.r + u'|' + c.s)
            << c.mcampto.toStdString() << " sector " << c.nsector.toString().toStdString()
            << " zczs " << c.zczs.toString().toStdString() << " member " << c.socio.toStdString();
    }
}

// The championships measure a result in the key of its member, its club's
// zone and its race, with the same reading of the zone setting and of the
// sector as the pass that stamps it.
TEST_F(Pase, TheChampionshipsKeyEachResultAsThePassStampsIt) {
    pal().execute(u"insert into club (ccodigo, czona) values ('07', '7')"_s);
    pal().execute(u"insert into socios (slicencia, sclub, zonas, grupon, gruponF, gruponGF) "
                  u"values ('1', '07', '3', 'A', 'F', 'G')"_s);
    carrera(u"C1"_s, u"N"_s, 10, 100);
    llegadas(u"C1"_s, {{u"a1"_s, u"1"_s, u"10:00:00"_s, 1500, 250000}});
    e_.generacion = Generacion::Desde2022;
    for (const QVariant& zczs : {QVariant(u"N"_s), kNulo, QVariant(u"S"_s), QVariant(u"n"_s),
                                 QVariant(u""_s), QVariant(u" N"_s)}) {
        for (const QVariant& nsector :
             {QVariant(u"1"_s), QVariant(u""_s), kNulo, QVariant(u"3"_s), QVariant(u" "_s)}) {
            pal().execute(u"update concurso set nsector = ?"_s, {nsector});
            e_.zczs = zczs;
            pasar();
            const campeonatos::DatosTemporada d = campeonatos::leerDatosTemporada(pal());
            campeonatos::ClavesNacionales claves(campeonatos::TablaGrupos::Adultas, 2026, zczs);
            claves.socio(d.socio(u"1"_s), d.zona(u"07"_s));
            EXPECT_EQ(claves.clave(d.concurso(u"C1"_s)), fila(u"a1"_s, u"grupon"_s).toString())
                << "zczs '" << zczs.toString().toStdString() << "' sector '"
                << nsector.toString().toStdString() << "'";
        }
    }
}

TEST_F(Pase, CountsAreReadAsTheNumberTheirTextBeginsWith) {
    carrera(u"C1"_s, u"N"_s, 10, 100);
    std::vector<Llegada> ls;
    QStringList anillas;
    for (int i = 0; i < 7; ++i) {
        anillas << u"a%1"_s.arg(i);
        ls.push_back({anillas.back(), u"1"_s, u"10:00:00"_s, 1500 - i, 250000});
    }
    llegadas(u"C1"_s, ls);
    pal().execute(u"insert into camptos (nv) values ('')"_s);
    const struct {
        QVariant nv;
        int marcadas;
    } casos[] = {{u"5"_s, 5},  {u"0"_s, 0},  {u""_s, 0}, {kNulo, 0},
                 {u"2,"_s, 2}, {u" 3"_s, 3}, {u"x"_s, 0}};
    for (const auto& c : casos) {
        pal().execute(u"update camptos set nv = ?"_s, {c.nv});
        e_.cupos = clasificacion::leerCupos(pal());
        pasar();
        const QStringList d = filas(anillas, u"desid"_s);
        EXPECT_EQ(d.count(u"D"_s), c.marcadas) << c.nv.toString().toStdString();
        EXPECT_EQ(d.count(u" "_s), 7 - c.marcadas);
        EXPECT_EQ(d.indexOf(u" "_s), c.marcadas == 7 ? -1 : c.marcadas);
    }
}

TEST_F(Pase, ThePassOnTheProgramStateReadsTheConfigurationAndTheCounts) {
    state().dbConfig = db::Database::create(datos() + u"Config.mdb"_s);
    state().dbConfig.execute(u"create table config (confano text(4), tcampto text(20), "
                             u"confdesE text(1), zczs text(1))"_s);
    state().dbConfig.execute(u"insert into config values ('2026', 'Insular', 'Z', 'S')"_s);
    pal().execute(u"insert into camptos (nf, nr) values ('1', '1')"_s);
    pal().execute(u"insert into socios (slicencia, sclub, zonas, grupon) values "
                  u"('1', '07', '3', 'A')"_s);
    carrera(u"C1"_s, u"N"_s, 800, 100, u"F"_s);
    llegadas(u"C1"_s, {{u"a1"_s, u"1"_s, u"10:00:00"_s, 1500, 300000},
                       {u"a2"_s, u"1"_s, u"10:00:00"_s, 1400, 300000}});
    const Resultado r = ActualizarCamptos(state(), Generacion::Desde2022);
    EXPECT_TRUE(r.fallidas.isEmpty()) << textoAviso(r).toStdString();
    EXPECT_EQ(filas({u"a1"_s, u"a2"_s}, u"desid"_s), lista({u"Z", u" "}));
    EXPECT_EQ(filas({u"a1"_s, u"a2"_s}, u"desir"_s), lista({u"R", u" "}));
    EXPECT_EQ(fila(u"a1"_s, u"grupon"_s).toString(), u"3A"_s);
    // Insular: 800 pigeons divide, not 500.
    EXPECT_EQ(fila(u"a2"_s, u"coeficiente"_s).toDouble(), 0.0083);
}

TEST_F(Pase, BeforeTwoThousandNineNationalRacesClassifyThirtyPerCentAndCapEveryKind) {
    e_.generacion = Generacion::Antes2009;
    carrera(u"N1"_s, u"N"_s, 15, 80);
    llegadas(u"N1"_s, {{u"a1"_s, u"1"_s, u"10:00:00"_s, 1250.5, 320000},
                       {u"a2"_s, u"2"_s, u"10:00:00"_s, 1250.5, 318000},
                       {u"a3"_s, u"3"_s, u"10:01:00"_s, 1201.2, 330500},
                       {u"a4"_s, u"4"_s, u"10:02:00"_s, 1100.0, 300000},
                       {u"a5"_s, u"5"_s, u"10:03:00"_s, 1000.0, 325000}});
    carrera(u"A1"_s, u"A"_s, 600, 10);
    llegadas(u"A1"_s, {{u"b1"_s, u"1"_s, u"10:00:00"_s, 1500, 250000}});
    pal().execute(u"update coldeta set grupon = 'ZZ'"_s);
    const Resultado r = pasar();
    EXPECT_TRUE(r.fallidas.isEmpty() && r.avisos.isEmpty()) << textoAviso(r).toStdString();
    const QStringList n1{u"a1"_s, u"a2"_s, u"a3"_s, u"a4"_s, u"a5"_s};
    EXPECT_EQ(concurso(u"N1"_s, u"comodalidad"_s).toString(), u"Medio Fondo "_s);
    EXPECT_EQ(concurso(u"N1"_s, u"copalclasf"_s).toInt(), 4);
    EXPECT_EQ(filas(n1, u"provi"_s), lista({u"1", u"1", u"3", u"4", u"5"}));
    EXPECT_EQ(filas(n1, u"coeficiente"_s),
              lista({u"0.2083", u"0.2096", u"0.6051", u"0.8889", u"1.0256"}));
    EXPECT_EQ(filas(n1, u"veinte"_s), lista({u"S", u"S", u"S", u"S", u" "}));
    // Fixed counts, whatever the settings say: five members, each designated.
    EXPECT_EQ(filas(n1, u"desid"_s), lista({u"D", u"D", u"D", u"D", u"D"}));
    EXPECT_EQ(fila(u"b1"_s, u"coeficiente"_s).toDouble(), 0.008); // 500 of 600
    EXPECT_EQ(fila(u"a1"_s, u"grupon"_s).toString(), u"ZZ"_s);    // no keys
}

TEST_F(Pase, TheClassifiedCountOfTheOlderSeasons) {
    const struct {
        Generacion g;
        QString conasofe;
        int palomas, ciento, llegadas, clasificadas;
    } casos[] = {
        {Generacion::Antes2009, u"N"_s, 25, 90, 10, 8},
        {Generacion::De2010a2013, u"N"_s, 15, 90, 10, 4},
        {Generacion::De2010a2013, u"N"_s, 25, 90, 5, 5},
        {Generacion::De2010a2013, u"A"_s, 1000, 20, 150, 150},
    };
    int k = 0;
    for (const auto& c : casos) {
        const QString codigo = u"C%1"_s.arg(++k);
        pal().execute(u"delete from concurso"_s);
        carrera(codigo, c.conasofe, c.palomas, c.ciento);
        std::vector<Llegada> ls;
        for (int i = 0; i < c.llegadas; ++i) {
            ls.push_back({codigo + QString::number(i), u"1"_s, u"10:00:00"_s, 1500 - i, 250000});
        }
        llegadas(codigo, ls);
        e_.generacion = c.g;
        pasar();
        EXPECT_EQ(concurso(codigo, u"copalclasf"_s).toInt(), c.clasificadas)
            << codigo.toStdString();
    }
}

TEST_F(Pase, TwoThousandTenToThirteenWritesTheNationalSpeedCoefficient) {
    e_.generacion = Generacion::De2010a2013;
    e_.cupos.nv = 2;
    e_.cupos.nr = 1;
    carrera(u"N1"_s, u"N"_s, 12, 80);
    llegadas(u"N1"_s, {{u"a1"_s, u"100"_s, u"10:00:00"_s, 1300.0, 250000},
                       {u"a2"_s, u"200"_s, u"10:00:01"_s, 1300.0, 252000},
                       {u"a3"_s, u"100"_s, u"10:01:00"_s, 1250.0, 249000},
                       {u"a4"_s, u"100"_s, u"10:02:00"_s, 1200.0, 251500},
                       {u"a5"_s, u"300"_s, u"10:03:00"_s, 1100.0, 260000}});
    pal().execute(u"update coldeta set desid = 'D', macom = 'x', Norva = 'y'"_s);
    pal().execute(u"update coldeta set desid = ' ' where anilla = 'a4'"_s);
    pasar();
    const QStringList n1{u"a1"_s, u"a2"_s, u"a3"_s, u"a4"_s, u"a5"_s};
    EXPECT_EQ(concurso(u"N1"_s, u"copalclasf"_s).toInt(), 4);
    EXPECT_EQ(concurso(u"N1"_s, u"comodalidad"_s).toString(), u"Velocidad   "_s);
    EXPECT_EQ(filas(n1, u"coeficiente"_s),
              lista({u"0.3333", u"0.3307", u"1.004", u"1.3254", u"1.6026"}));
    const double esperado[] = {1000, 1000, 1250.0 * 1000 / 1300, 0, 1100.0 * 1000 / 1300};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(fila(n1[i], u"coeficienten"_s).toDouble(), esperado[i]) << i;
    }
    EXPECT_EQ(filas(n1, u"desid"_s), lista({u"D", u"D", u"D", u" ", u"D"}));
    EXPECT_EQ(filas(n1, u"desir"_s), lista({u"R", u"R", u" ", u" ", u"R"}));
    EXPECT_EQ(filas(n1, u"desip"_s), lista({u" ", u" ", u" ", u" ", u" "}));
    EXPECT_EQ(filas(n1, u"macom"_s) + filas(n1, u"Norva"_s), QStringList(10, QString()));
}

TEST_F(Pase, ASeasonWithoutTheNationalSpeedCoefficientIsPassedAllTheSame) {
    carrera(u"N1"_s, u"N"_s, 12, 80);
    llegadas(u"N1"_s, {{u"a1"_s, u"1"_s, u"10:00:00"_s, 1300.0, 250000}});
    pal().close();
    testenv::otraCopia(datos() + u"Pal26.mdb"_s, "alter table coldeta drop column coeficienten");
    state().dbPal = db::Database::open(datos() + u"Pal26.mdb"_s);
    e_.generacion = Generacion::De2010a2013;
    const Resultado r = pasar();
    EXPECT_TRUE(r.fallidas.isEmpty()) << textoAviso(r).toStdString();
    EXPECT_EQ(fila(u"a1"_s, u"provi"_s).toInt(), 1);
}

TEST_F(Pase, TheCapOfFiveHundredByGeneration) {
    const struct {
        Generacion g;
        QString conasofe, tcampto;
        double coeficiente;
    } casos[] = {
        {Generacion::De2010a2013, u"N"_s, u"Peninsular"_s, 0.008},
        {Generacion::De2010a2013, u"N"_s, u"Insular"_s, 0.0067},
        {Generacion::De2010a2013, u"A"_s, u"Peninsular"_s, 0.0067},
        {Generacion::Antes2009, u"A"_s, u"Insular"_s, 0.008},
        {Generacion::De2014a2021, u"A"_s, u"Peninsular"_s, 0.0067},
    };
    carrera(u"C1"_s, u"N"_s, 600, 10);
    llegadas(u"C1"_s, {{u"a1"_s, u"1"_s, u"10:00:00"_s, 1500, 250000}});
    for (const auto& c : casos) {
        pal().execute(u"update concurso set conasofe = ?"_s, {c.conasofe});
        e_.generacion = c.g;
        e_.tcampto = c.tcampto;
        pasar();
        EXPECT_EQ(fila(u"a1"_s, u"coeficiente"_s).toDouble(), c.coeficiente)
            << c.conasofe.toStdString() << " " << c.tcampto.toStdString();
    }
}

// Another copy of the program making short writes to the season all through
// the pass: each race waits its turn and every one is stored.
TEST_F(Pase, AnotherCopysShortWritesMakeThePassWaitNotGiveUp) {
    for (int i = 1; i <= 30; ++i) {
        const QString c = u"C%1"_s.arg(i);
        carrera(c, u"A"_s, 10, 100);
        llegadas(c, {{c + u"a"_s, u"1"_s, u"10:00:00"_s, 1500, 250000},
                     {c + u"b"_s, u"2"_s, u"10:01:00"_s, 1400, 250000}});
    }
    sqlite3* otra = nullptr;
    ASSERT_EQ(sqlite3_open(pal().path().toUtf8().constData(), &otra), SQLITE_OK);
    sqlite3_busy_timeout(otra, 5000);
    std::atomic<int> escritas = 0;
    std::atomic<int> fallos = 0;
    std::thread copia([&] {
        for (int i = 0; i < 150; ++i) {
            const QByteArray sql =
                u"insert into socios (slicencia) values ('%1')"_s.arg(i).toUtf8();
            if (sqlite3_exec(otra, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
                ++fallos;
            }
            ++escritas;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    });
    while (escritas < 5) {
        std::this_thread::yield();
    }
    const Resultado r = pasar();
    copia.join();
    sqlite3_close(otra);

    EXPECT_EQ(r.carreras, 30);
    EXPECT_TRUE(r.fallidas.isEmpty()) << textoAviso(r).toStdString();
    EXPECT_EQ(fallos, 0);
    db::Reader n = pal().read(u"select count(*) from coldeta where veinte = 'S'"_s);
    ASSERT_TRUE(n.next());
    EXPECT_EQ(n.number(0), 60);
}

} // namespace
