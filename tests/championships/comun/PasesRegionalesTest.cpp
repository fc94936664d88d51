/*
 * Checks the passes that turn regional detail rows into a classification, and the print that
 * follows. marcarPeorVuelo marks the dropped flight of a licence, hacerTotales adds the rows up
 * into a totals table, taking zones from the season data, and numerarPuestos numbers that table.
 * The passes work on the tables of dbCampre and leave their results there, so the tests insert
 * rows, run one pass and read the columns back. The marks matter to the totals: a row with Q in
 * quitado can be left out of the sums.
 */
#include "championships/comun/DatosTemporada.h"
#include "championships/comun/ImpresionRegional.h"
#include "championships/comun/PeorVuelo.h"
#include "championships/comun/Totales.h"
#include "platform/report/Presenter.h"
#include "tests/support/Campeonato.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

// Each test starts from a freshly prepared regional championship, so the rows it inserts are the
// ones its pass works on.
class PasesRegionales : public testenv::ProgramTest {
protected:
    void SetUp() override { campeonato_test::prepararRegional(state(), datos()); }
    db::Database& campre() { return state().campeonato.dbCampre; }

    // One text per row of a table in the order the rows were added.
    QStringList columna(const QString& tabla, const QString& c, const QString& donde = {}) {
        QStringList r;
        // Reading by rowid keeps the results in the order of insertion, so the position in the
        // list tells which row is meant, whatever order the pass worked in.
        db::Reader rd = campre().read(u"select "_s + c + u" from "_s + tabla +
                                      (donde.isEmpty() ? QString() : u" where "_s + donde) +
                                      u" order by rowid"_s);
        while (rd.next()) {
            // A null shows as "-" so that it can be told from a blank: a blank was written by the
            // pass, a null was never touched.
            r << (rd.value(0).isNull() ? u"-"_s : rd.text(0));
        }
        return r;
    }
};

TEST_F(PasesRegionales, TheDropPassMarksTheRowNumberedTOfEachLicence) {
    // Licence L12: twelve rows by points descending; the 10th and 11th share
    // their points and stand by coefficient (the 1.0 one first). L9: nine rows.
    const QString insertar =
        u"insert into crvelor (licencia, codigo, puntos, coef) values (?, ?, ?, ?)"_s;
    // The rows of the two licences alternate, so the count has to restart by licence and cannot
    // lean on the rows being together.
    for (int i = 0; i < 12; ++i) {
        // Rows 0 to 8 have 20 down to 12 points, rows 9 and 10 have 10, and row 11 has 9. The tie
        // at 10 is settled by coefficient, so row 10 (1.0) comes tenth and row 9 (2.0) eleventh.
        // The Q therefore stands at the eleventh character of the expected text.
        const int puntos = (i == 9 || i == 10) ? 10 : 20 - i;
        const double coef = i == 9 ? 2.0 : (i == 10 ? 1.0 : 0.5);
        campre().execute(insertar, {u"L12"_s, u"R%1"_s.arg(i), puntos, coef});
        if (i < 9) {
            campre().execute(insertar, {u"L9"_s, u"R%1"_s.arg(i), 5, 0.5});
        }
    }
    // L12 rows in the order added: the 11th (coef 1.0) is the 10th by the order.
    const QString ninguna = u"            "_s;
    const QString decima = u"          Q "_s;
    // The members of PeorVuelo are, in order, the setting, the box, the number of the row to drop
    // and what to do when the setting is off. The last one matters in that case alone: with the
    // box clear or a count of 0 the rows are blanked even under NadaMarcado.
    const struct {
        const char* que;
        PeorVuelo p;
        QString l12, l9;
    } casos[] = {
        {"count 10, box ticked", {true, true, 10, SinQuitar::NadaMarcado}, decima, u"         "_s},
        {"box clear", {true, false, 10, SinQuitar::NadaMarcado}, ninguna, u"         "_s},
        {"count 0 drops none", {true, true, 0, SinQuitar::NadaMarcado}, ninguna, u"         "_s},
        {"setting off: all blank for the team",
         {false, true, 10, SinQuitar::TodoEnBlanco},
         ninguna,
         u"         "_s},
        {"setting off: no marks",
         {false, true, 10, SinQuitar::NadaMarcado},
         u"------------"_s,
         u"---------"_s},
    };
    for (const auto& c : casos) {
        // Clears the marks of the case before; otherwise an old blank or Q could pass for the work
        // of this one.
        campre().execute(u"update crvelor set quitado = null"_s);
        marcarPeorVuelo(campre(), u"crvelor"_s, c.p);
        EXPECT_EQ(columna(u"crvelor"_s, u"quitado"_s, u"licencia = 'L12'"_s).join(QString()), c.l12)
            << c.que;
        EXPECT_EQ(columna(u"crvelor"_s, u"quitado"_s, u"licencia = 'L9'"_s).join(QString()), c.l9)
            << c.que;
    }
}

TEST_F(PasesRegionales, TotalsAddTheCountedRowsAndCountEveryFlight) {
    const QString insertar =
        u"insert into crvelor (licencia, club, codigo, puntos, puntosv, coef, ano, sexo, "
        u"quitado) values (?, ?, ?, ?, ?, ?, 2026, ?, ?)"_s;
    const QVariant nulo;
    // 1001 with three rows, one dropped; 9999 no member; 1002 between them.
    campre().execute(insertar, {u"1001"_s, u"0001"_s, u"A1"_s, 2, 100.5, 0.1, u"M"_s, u" "_s});
    campre().execute(insertar, {u"9999"_s, u"0002"_s, u"A1"_s, 1, 10.0, 0.5, u"H"_s, nulo});
    campre().execute(insertar, {u"1001"_s, u"0009"_s, u"A2"_s, 1, 200.25, 0.2, u"H"_s, u"Q"_s});
    campre().execute(insertar, {u"1002"_s, u"0002"_s, u"A2"_s, 4, 30.0, 0.7, u"H"_s, u"Q"_s});
    campre().execute(insertar, {u"1001"_s, u"0001"_s, u"A3"_s, 3, 50.0, 0.3, u"H"_s, nulo});

    Totales t;
    t.detalle = u"crvelor"_s;
    t.totales = u"crvelo1"_s;
    // These columns are copied from the first row of the licence: 1001 keeps sexo M although its
    // later rows say H.
    t.primeras = {u"licencia"_s, u"club"_s, u"ano"_s, u"sexo"_s};
    // Pairs a detail column with the totals column that receives its sum; the two names may
    // differ.
    t.sumas = {{u"puntos"_s, u"Puntos"_s}, {u"puntosv"_s, u"puntosv"_s}, {u"coef"_s, u"Coef"_s}};
    t.vuelos = u"vuelos"_s;
    t.contadas = FilasContadas::SinQuitar;
    const DatosTemporada d = leerDatosTemporada(state().dbPal);
    hacerTotales(campre(), t, d);
    EXPECT_EQ(columna(u"crvelo1"_s, u"licencia"_s), (QStringList{u"1001"_s, u"1002"_s, u"9999"_s}));
    // 1002 has a single row and it is dropped, yet the licence keeps its line with 0 points and 1
    // flight.
    EXPECT_EQ(columna(u"crvelo1"_s, u"Puntos"_s), (QStringList{u"5"_s, u"0"_s, u"1"_s}));
    EXPECT_EQ(columna(u"crvelo1"_s, u"vuelos"_s), (QStringList{u"3"_s, u"1"_s, u"1"_s}));
    EXPECT_EQ(columna(u"crvelo1"_s, u"sexo"_s), (QStringList{u"M"_s, u"H"_s, u"H"_s}));
    // The zone comes from the member's licence here. 9999 is no member, so its zone is empty
    // although its club 0002 has one.
    EXPECT_EQ(columna(u"crvelo1"_s, u"zona"_s), (QStringList{u"1"_s, u"2"_s, u""_s}));
    db::Reader r = campre().read(u"select puntosv, Coef from crvelo1 order by rowid"_s);
    ASSERT_TRUE(r.next());
    EXPECT_DOUBLE_EQ(r.number(0), 150.5);
    EXPECT_DOUBLE_EQ(r.number(1), 0.4);

    // In the order the rows were added, zone by the club: a licence whose
    // rows are not together gives a row per run, as the per-race passes
    // never leave them.
    t.porClave = false;
    t.zona = ZonaTotales::Club;
    t.contadas = FilasContadas::Todas;
    // The second run gives five rows and not eight, so the totals table is emptied before it is
    // filled.
    hacerTotales(campre(), t, d);
    EXPECT_EQ(columna(u"crvelo1"_s, u"licencia"_s),
              (QStringList{u"1001"_s, u"9999"_s, u"1001"_s, u"1002"_s, u"1001"_s}));
    // Now the club decides: 9999 gets zone 2 through club 0002, and the middle run of 1001 gets
    // none because its row carries club 0009.
    EXPECT_EQ(columna(u"crvelo1"_s, u"zona"_s),
              (QStringList{u"1"_s, u"2"_s, u""_s, u"2"_s, u"1"_s}));
}

TEST_F(PasesRegionales, RingTotalsGoThroughTheirFormatsAndTheMeanRoundsAtEveryRow) {
    const QString ring = u"insert into craspalfondo (pais, anilla, licencia, club, codigo, "
                         u"coef, puntosv) values ('E', ?, '1001', '0001', ?, ?, ?)"_s;
    // The trailing blank is deliberate: "26-1001 " and "26-1001" must fall into one total, written
    // without the blank.
    campre().execute(ring, {u"26-1001 "_s, u"A1"_s, 0.33333, 333.333});
    campre().execute(ring, {u"26-1001"_s, u"A2"_s, 0.33333, 333.338});
    campre().execute(ring, {u"26-2"_s, u"A2"_s, 0.1, 1000.0});
    Totales anillas;
    anillas.detalle = u"craspalfondo"_s;
    anillas.clave = u"anilla"_s;
    anillas.totales = u"craspalfondo1"_s;
    anillas.primeras = {u"pais"_s, u"anilla"_s, u"licencia"_s, u"club"_s};
    // The third value is the number of decimals. Rounding falls on the finished sum: 0.33333 twice
    // is 0.66666, stored as 0.6667, whereas rounding at the first row too would give 0.6666.
    anillas.sumas = {{u"coef"_s, u"coef"_s, 4}, {u"puntosv"_s, u"puntosv"_s, 2}};
    // The number of rows goes into the column puntos here, so that column holds flights and not
    // points.
    anillas.vuelos = u"puntos"_s;
    const DatosTemporada d = leerDatosTemporada(state().dbPal);
    hacerTotales(campre(), anillas, d);
    EXPECT_EQ(columna(u"craspalfondo1"_s, u"anilla"_s), (QStringList{u"26-1001"_s, u"26-2"_s}));
    EXPECT_EQ(columna(u"craspalfondo1"_s, u"puntos"_s), (QStringList{u"2"_s, u"1"_s}));
    db::Reader r = campre().read(u"select coef, puntosv from craspalfondo1 order by rowid"_s);
    ASSERT_TRUE(r.next());
    EXPECT_DOUBLE_EQ(r.number(0), 0.6667);
    EXPECT_DOUBLE_EQ(r.number(1), 666.67);

    // The regularity mean over three races: 50 then 100 give 16.67, then 50.00.
    const QString seg = u"insert into crseguridad (licencia, codigo, Porcentaje) values "
                        u"('1001', ?, ?)"_s;
    campre().execute(seg, {u"A1"_s, 50.0});
    campre().execute(seg, {u"A2"_s, 100.0});
    campre().execute(seg, {u"A3"_s, 0.0});
    campre().execute(u"insert into crseguridad (licencia, codigo, Porcentaje) values "
                     u"('1002', 'A1', 100)"_s);
    Totales media;
    media.detalle = u"crseguridad"_s;
    media.totales = u"crseguridad1"_s;
    media.primeras = {u"licencia"_s};
    // After the 2 decimals come the divisor and the switch for rounding at each row. The divisor
    // is fixed at three races and does not follow the rows found: 1002 has one row of 100 and gets
    // 33.33.
    media.sumas = {{u"Porcentaje"_s, u"porcentaje"_s, 2, 3.0, true}};
    media.zona = ZonaTotales::Ninguna;
    hacerTotales(campre(), media, d);
    db::Reader m = campre().read(u"select porcentaje, zona from crseguridad1 order by rowid"_s);
    ASSERT_TRUE(m.next());
    EXPECT_DOUBLE_EQ(m.number(0), 50.0);
    EXPECT_EQ(m.text(1), QString());
    ASSERT_TRUE(m.next());
    EXPECT_DOUBLE_EQ(m.number(0), 33.33);
}

TEST_F(PasesRegionales, PositionsRunOverTheTableAndFromOneInEachZone) {
    // Zones interleaved; L1 and L5 alike on both keys stand as added.
    const QString insertar =
        u"insert into crvelo1 (licencia, zona, puntosv, vuelos) values (?, ?, ?, ?)"_s;
    const struct {
        QString licencia, zona;
        double puntosv;
        int vuelos;
    } filas[] = {{u"L1"_s, u"2"_s, 50, 3},
                 {u"L2"_s, u"1"_s, 80, 2},
                 {u"L3"_s, u"2"_s, 80, 1},
                 {u"L4"_s, u""_s, 10, 1},
                 {u"L5"_s, u"1"_s, 50, 3}};
    for (const auto& f : filas) {
        campre().execute(insertar, {f.licencia, f.zona, f.puntosv, f.vuelos});
    }
    // By points descending and then fewer flights the order is L3, L2, L1, L5, L4. L1 and L5 tie
    // on both keys and still get separate places, 3 and 4, the earlier row first.
    numerarPuestos(campre(), u"crvelo1"_s, u"puntosv desc, vuelos"_s);
    EXPECT_EQ(columna(u"crvelo1"_s, u"orden"_s),
              (QStringList{u"3"_s, u"2"_s, u"1"_s, u"5"_s, u"4"_s}));
    // The same order is counted apart by zone: L3 and L1 in zone 2, L2 and L5 in zone 1. The empty
    // zone counts as one of its own, so L4 is first there.
    EXPECT_EQ(columna(u"crvelo1"_s, u"ozona"_s),
              (QStringList{u"2"_s, u"1"_s, u"1"_s, u"1"_s, u"2"_s}));
}

// Keeps previewed and printed documents alike. The unnamed namespace lets it share its name with
// the recorder of another test file in the same program.
struct Grabadora : report::Presenter {
    void preview(const report::Document& d) override { docs.push_back(d); }
    void print(const report::Document& d) override { docs.push_back(d); }
    std::vector<report::Document> docs;
};

TEST_F(PasesRegionales, TheRegionalPrintRefillsCamptosAndReadsTheRegionalFolder) {
    // The region code selects the folder ReportesKor, where the template is written below.
    state().CodRegion = u"Kor"_s;
    QDir().mkpath(programFolder() + u"/reportes/ReportesKor/Regionales"_s);
    QFile f(programFolder() + u"/reportes/ReportesKor/Regionales/crvmf.rpt"_s);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"page": {"size": "A4", "orientation": "portrait", "margins": [10, 10, 10, 10]},
                "font": {"family": "Arial", "size": 8}, "table": "camptos",
                "title": [{"text": "{titulo}"}],
                "columns": [{"field": "socio", "heading": "Socio", "width": 60},
                            {"field": "lsocio2", "heading": "Lic2", "width": 20}]})");
    f.close();
    const auto filas = [](const QString& socio) {
        return QList<FilaInforme>{{{u"socio"_s, socio},
                                   {u"lsocio2"_s, u"********"_s},
                                   {u"titulo"_s, u"Campto Reg Fondo"_s}}};
    };
    Grabadora g;
    EXPECT_TRUE(imprimirRegional(state(), u"crvmf.rpt"_s, filas(u"ANA"_s), g));
    // Printing twice with different names shows that camptos is refilled: the second document has
    // BENITO and the table holds no ANA.
    EXPECT_TRUE(imprimirRegional(state(), u"crvmf.rpt"_s, filas(u"BENITO"_s), g));
    ASSERT_EQ(g.docs.size(), 2u);
    EXPECT_GE(g.docs[1].pages.value(0).rowContaining(u"BENITO"_s), 0);
    // The window title carries the template name without its extension.
    EXPECT_EQ(g.docs[1].windowTitle, u"Informe generado: - crvmf"_s);
    EXPECT_EQ(columna(u"camptos"_s, u"socio"_s), QStringList{u"BENITO"_s});
}

} // namespace
