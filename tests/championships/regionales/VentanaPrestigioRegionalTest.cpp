/*
 * Runs the two prestige windows, Crpres2 for two seasons and Crpres3 for three, against season
 * databases built for each test. The fixture prepares a regional working season; premio() then
 * puts prize rows into the database of a year, which pal() creates on first use. The tests open a
 * window and compare its headings, list, detail or the rows it stages in camptos. The scope in the
 * shared state and the totals last computed outlive a window, so the order of windows and cases
 * inside a test matters.
 */
#include "championships/regionales/VentanaPrestigioRegional.h"
#include "platform/db/Reader.h"
#include "platform/report/Presenter.h"
#include "tests/support/VentanaCampeonato.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;
using campeonato_test::Grabadora;

namespace {

// The regional season of Kordia as the working one (Pal26: Ana in zone 1,
// Benito, Carmen and Diego in zone 2) and prestige seasons beside it whose
// members race in the regional groups of their national ones.
class VentanaPrestigioRegionalTest : public campeonato_test::VentanaCampeonatoTest {
protected:
    // The state is filled before any window exists, since the windows are built from it. A test
    // that needs another year, scope or scoring type replaces these defaults before it opens its
    // window.
    void SetUp() override {
        campeonato_test::prepararRegional(state(), datos(), campeonato_test::kKordia);
        conectarServicios();
        zonas(u"('1', 'Zona Norte'), ('2', 'Zona Sur')"_s);
        state().rsCamptos = state().dbPal.openRecordset(u"select * from camptos"_s);
        state().campeonato.ClaseConcursoRegional = u"A"_s;
        state().campeonato.TipoPuntuacion = u"V"_s;
        state().campeonato.AmbitoCampeonato = u"REGIONAL"_s;
        state().CodRegion = u"Kor"_s;
        temporada(u"2021"_s);
    }
    // Makes a year the working season in both places that hold it: the config row, reread into
    // rsConfig, and the two-digit AnoTrabajo, so "2019" gives "19". Without the reread rsConfig
    // would still be the recordset opened before the update. The season's own database is not
    // created here but by pal().
    void temporada(const QString& ano) {
        state().dbConfig.execute(u"update config set confano = ?, confnosist = 'Fed'"_s, {ano});
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
        state().AnoTrabajo = ano.right(2);
    }
    // Creates the database of a season at the first request and hands back the same one
    // afterwards. A year no test has asked for therefore has no database, which the refusal test
    // depends on.
    db::Database& pal(int ano) {
        auto it = pals_.find(ano);
        if (it == pals_.end()) {
            it = pals_.emplace(ano, campeonato_test::crearTemporadaPrestigio(datos(), ano)).first;
            // Runs at creation alone, so what a test later changes in socios is not undone by its
            // next pal() call.
            it->second.execute(u"update socios set grupor = grupon, gruporF = gruponF, "
                               u"gruporGF = gruponGF"_s);
        }
        return it->second;
    }
    // Adds one prize row, creating the season if it is the first use of that year. The remaining
    // columns are equal in each row, so rows differ by race, licence, ring, speed, group and
    // coefficient.
    void premio(int ano, const QString& codigo, const QString& socio, const QString& anilla,
                double velocidad, const QString& grupor, double coef = 0.1) {
        // The club follows the licence: 1003 and 1004 get 0002, any other gets 0001.
        const QString club = socio == u"1003"_s || socio == u"1004"_s ? u"0002"_s : u"0001"_s;
        pal(ano).execute(
            u"insert into coldeta (codigo, socio, club, anilla, pais, comprobacion, velocidad, "
            u"grupor, provi, coeficiente, distancia, veinte, nasofe, adujov, mcampto) "
            u"values (?, ?, ?, ?, 'ES', '10:00:00', ?, ?, 3, ?, 500000, 'S', 'A', 'A', 'F')"_s,
            {codigo, socio, club, anilla, velocidad, grupor, coef});
    }
    // Three seasons: 19-1 Ana's in each (the 2020 race F2 too), 19-2
    // Carmen's in 2021 and 2019, 19-3 Benito's in 2021.
    void tresTemporadas() {
        // With the F2 below, 19-1 adds up to four races, 4 x 1000 = 4000 points and 3 x 1.5 + 2.5
        // = 7 of coefficient. 19-2 lacks 2020 and 19-3 has one season, so neither is present in
        // all three.
        for (int ano : {2021, 2020, 2019}) {
            premio(ano, u"F1"_s, u"1001"_s, u"19-1"_s, 1000, u"12"_s, 1.5);
        }
        premio(2020, u"F2"_s, u"1001"_s, u"19-1"_s, 1000, u"12"_s, 2.5);
        premio(2021, u"F1"_s, u"1003"_s, u"19-2"_s, 900, u"28"_s);
        premio(2019, u"F1"_s, u"1003"_s, u"19-2"_s, 900, u"28"_s);
        premio(2021, u"F1"_s, u"1002"_s, u"19-3"_s, 500, u"12"_s);
    }
    // The window is activated because hasFocus() is false for a widget of an inactive window. The
    // check is an EXPECT, as an ASSERT cannot stand in a function that returns a value.
    template <class W> std::unique_ptr<W> abrir() {
        auto w = std::make_unique<W>(state());
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
    }
    // One entry per staged row, in rowid order, so comparing with a one-element list also proves
    // that a single row was staged. The column name goes straight into the SQL text.
    QStringList camptos(const QString& campo) {
        QStringList r;
        db::Reader c = state().campeonato.dbCampre.read(u"select "_s + campo +
                                                        u" from camptos order by rowid"_s);
        while (c.next()) {
            r << c.text(0);
        }
        return r;
    }
    // Gives null unless both the name and the type match a child; the callers use the result
    // unchecked.
    template <class T> static T* control(QWidget& w, const QString& nombre) {
        return w.findChild<T*>(nombre);
    }

    // Keyed by year and owner of the databases. A map leaves its elements in place when others are
    // inserted, so a reference from pal() survives the creation of further seasons.
    std::map<int, db::Database> pals_;
};

// The seasons built by one case remain for the next. When 2021 is tried, 2019 still exists from
// the first case and 2020 is the gap, so the focus lands on field 1. After the refusal the
// two-season window empties its fields and starts again at the first, while the three-season one
// keeps them.
TEST_F(VentanaPrestigioRegionalTest, SeasonsProposedAndAMissingOneRefused) {
    const struct {
        int temporadas;
        QString confano;
        QStringList propuestos, mensaje;
        QStringList despues;
        int foco;
    } casos[] = {
        {2,
         u"2019"_s,
         {u"2019"_s, u"2018"_s},
         {u"FALTA El A\u00d1O ANTERIOR"_s},
         {u""_s, u""_s},
         0},
        {3,
         u"2021"_s,
         {u"2021"_s, u"2020"_s, u"2019"_s},
         {u"FALTA ALGUN A\u00d1O ANTERIOR"_s},
         {u"2021"_s, u"2020"_s, u"2019"_s},
         1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.temporadas);
        temporada(c.confano);
        pal(c.confano.toInt()); // the year before has no database
        std::unique_ptr<VentanaPrestigioRegional> w;
        if (c.temporadas == 2) {
            w = abrir<Crpres2>();
        } else {
            w = abrir<Crpres3>();
        }
        QStringList anos;
        for (int i = 0; i < c.temporadas; ++i) {
            anos << w->ano(i)->text();
        }
        EXPECT_EQ(anos, c.propuestos);
        EXPECT_TRUE(w->ano(0)->hasFocus());
        // A message has to be expected before the call that raises it.
        dialogs().expectMessage(c.mensaje[0]).title(u"Aviso"_s);
        EXPECT_FALSE(w->aceptar());
        anos.clear();
        for (int i = 0; i < c.temporadas; ++i) {
            anos << w->ano(i)->text();
        }
        EXPECT_EQ(anos, c.despues);
        EXPECT_TRUE(w->ano(c.foco)->hasFocus());
        // Frame4 stays up after a refusal and goes once the years are accepted; Command3 is
        // enabled when there is a list.
        EXPECT_TRUE(control<QGroupBox>(*w, u"Frame4"_s)->isVisible());
        EXPECT_FALSE(control<QPushButton>(*w, u"Command3"_s)->isEnabled());
        // The same year twice is refused before any file is looked for.
        for (int i = 0; i < c.temporadas; ++i) {
            // The repeated year is one that has a database, so a missing season cannot be the
            // cause of this refusal.
            w->ano(i)->setText(c.confano);
        }
        dialogs().expectMessage(u"El a\u00f1o "_s + c.confano + u" est\u00e1 escrito dos veces"_s);
        EXPECT_FALSE(w->aceptar());
    }
}

TEST_F(VentanaPrestigioRegionalTest, HeadingFromScopeAndThreeSeasonsSetItFromTheSettings) {
    const struct {
        QString regsoc;
        QString ambito;
    } casos[] = {{u"1"_s, u"SOCIAL"_s}, {u"0"_s, u"REGIONAL"_s}, {u""_s, u"REGIONAL"_s}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.regsoc.toStdString());
        state().dbPal.execute(u"update camptos set Regsoc = ?"_s, {c.regsoc});
        state().rsCamptos = state().dbPal.openRecordset(u"select * from camptos"_s);
        // Preset to a scope the case does not expect, so the heading can match only if Crpres3
        // sets it from Regsoc: "1" gives SOCIAL, "0" and an empty value give REGIONAL.
        state().campeonato.AmbitoCampeonato = c.ambito == u"SOCIAL"_s ? u""_s : u"SOCIAL"_s;
        auto w3 = abrir<Crpres3>();
        EXPECT_EQ(control<QLabel>(*w3, u"Label1"_s)->text(),
                  u"CAMPEONATO "_s + c.ambito + u" PRESTIGIO DE 3 A\u00d1OS"_s);
        EXPECT_EQ(control<QLabel>(*w3, u"Label2"_s)->text(), u"Prrovincia : - Todas"_s);
        w3->close();
        // The two-season window takes the scope the three-season one left.
        auto w2 = abrir<Crpres2>();
        EXPECT_EQ(control<QLabel>(*w2, u"Label1"_s)->text(),
                  u"CAMPEONATO "_s + c.ambito + u" PRESTIGIO DE 2 A\u00d1OS"_s);
        EXPECT_EQ(control<QLabel>(*w2, u"Label3"_s)->text(), u"Provincias :- Todas"_s);
    }
    // Regsoc is still empty here, which Crpres3 would turn into REGIONAL. Crpres2 prints the
    // cleared scope as it stands, hence the two spaces in the heading.
    state().campeonato.AmbitoCampeonato.clear();
    auto w2 = abrir<Crpres2>();
    EXPECT_EQ(control<QLabel>(*w2, u"Label1"_s)->text(), u"CAMPEONATO  PRESTIGIO DE 2 A\u00d1OS"_s);
}

TEST_F(VentanaPrestigioRegionalTest, ThreeSeasonsComputedListedStagedAndDetailed) {
    tresTemporadas();
    const QString trabajo = state().dbPal.path();
    // The past seasons are read, never written, not even an index.
    const auto bytes = [this] {
        QList<QByteArray> r;
        for (int ano : {2020, 2019}) {
            QFile f(pal(ano).path());
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            r << f.readAll();
        }
        return r;
    };
    // Taken once the prize rows are in and before the window computes; an insert after this point
    // would change the files by itself.
    const QList<QByteArray> antes = bytes();
    auto w = abrir<Crpres3>();
    ASSERT_TRUE(w->aceptar());
    EXPECT_TRUE(bytes() == antes);
    EXPECT_EQ(w->caption(), u"A\u00f1os : 2021 - 2020 - 2019"_s);
    EXPECT_FALSE(control<QGroupBox>(*w, u"Frame4"_s)->isVisible());
    // From 2020 only the ring of every season; Kor's stored positions.
    ASSERT_EQ(
        w->lista()->rowTexts(),
        (QList<QStringList>{{u"1"_s, u"1"_s, u"ES"_s, u"19-1"_s, u"Ana Uno"_s, u"NORTE"_s, u"4"_s,
                             u"4000,00"_s, u"7,0000"_s, u"1"_s, u"1"_s, u"2"_s, u"1"_s}}));
    // Accepting the years also stages the list, with no print asked for; clasif carries the listed
    // race count, 4.
    EXPECT_EQ(camptos(u"prestigio"_s), QStringList{u"A\u00f1os : 2021 - 2020 - 2019"_s});
    EXPECT_EQ(camptos(u"titulo"_s), QStringList{u"Campto Regional Prestigio de 3 A\u00f1os"_s});
    EXPECT_EQ(camptos(u"clasif"_s), QStringList{u"4"_s});
    // The rings hidden on paper only.
    control<QCheckBox>(*w, u"Check1"_s)->click();
    // The click stages the rows again with the ring masked after the dash, 19-1 becoming
    // 19-******, while the list keeps it whole.
    EXPECT_EQ(camptos(u"anilla"_s), QStringList{u"19-******"_s});
    EXPECT_EQ(columna(*w, 3), QStringList{u"19-1"_s});
    // The ring's races of the three seasons by race code, the caption with
    // its holder whichever way it opens.
    w->lista()->setFocus();
    QTest::keyClick(w->lista(), Qt::Key_A);
    EXPECT_EQ(control<QGroupBox>(*w, u"Frame2"_s)->title(),
              u"Anilla N\u00ba : ES 19-1   Ana Uno"_s);
    QStringList codigos;
    // Race code and sixth cell of each row: F1 once per season, then the F2 of 2020. The state is
    // left on the race of the last row.
    for (const QStringList& f : w->detalle()->rowTexts()) {
        codigos << f.value(0) + u' ' + f.value(5);
    }
    EXPECT_EQ(codigos,
              (QStringList{u"F1 1000,00"_s, u"F1 1000,00"_s, u"F1 1000,00"_s, u"F2 1000,00"_s}));
    EXPECT_EQ(state().CodigoActual, u"F2"_s);
    // The working season stays the program's season.
    w->close();
    EXPECT_EQ(state().dbPal.path(), trabajo);
}

TEST_F(VentanaPrestigioRegionalTest, TwoSeasonLayoutsOrderAndHolders) {
    temporada(u"2019"_s);
    // 18-1 Ana in both seasons (900 behind Benito's 1000, then alone): 1900
    // points, coefficient 10; 18-2 Benito twice in 2019: 2000 points,
    // coefficient 12; 18-3 of a licence no member of the working season holds.
    premio(2019, u"F1"_s, u"1001"_s, u"18-1"_s, 900, u"12"_s, 5);
    premio(2018, u"F1"_s, u"1001"_s, u"18-1"_s, 800, u"12"_s, 5);
    premio(2019, u"F1"_s, u"1002"_s, u"18-2"_s, 1000, u"12"_s, 6);
    premio(2019, u"F2"_s, u"1002"_s, u"18-2"_s, 1000, u"12"_s, 6);
    premio(2019, u"F1"_s, u"1004"_s, u"18-3"_s, 1000, u"2"_s, 1);
    // premio() ties the club to the licence, so 18-3 goes in as 1004's with club 0002 and is moved
    // to 1009 afterwards. The missing club in the list thus comes from the missing member, not
    // from an empty prize row.
    pal(2019).execute(u"update coldeta set socio = '1009' where anilla = '18-3'"_s);
    // 18-2 and 18-1 tie at two races: under "V" 2000 points beat 1900, under "P" coefficient 10
    // beats 12. 18-3 has the smallest coefficient, 1, yet comes last, because its single race is
    // compared first.
    const struct {
        QString tipo;
        int columnas;
        QStringList anillas, detalle;
    } casos[] = {
        // Speed points: count, then points; the detail ends in "PuntosV".
        {u"V"_s, 12, {u"18-2"_s, u"18-1"_s, u"18-3"_s}, {u"F1"_s, u"900,00"_s}},
        // Points: count, then the smaller coefficient; "Coef" at the end.
        {u"P"_s, 11, {u"18-1"_s, u"18-2"_s, u"18-3"_s}, {u"F1"_s, u"5,0000"_s}},
        // Empty: the points layout in the speed order.
        {u""_s, 11, {u"18-2"_s, u"18-1"_s, u"18-3"_s}, {u"F1"_s, u"5,0000"_s}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo.toStdString());
        state().campeonato.TipoPuntuacion = c.tipo;
        auto w = abrir<Crpres2>();
        // The "V" case has to come first: it computes the totals, and the later windows list those
        // same totals without accepting any years. The scoring type then changes the columns and
        // the order, not the sums.
        if (c.tipo == u"V"_s) {
            ASSERT_TRUE(w->aceptar());
            EXPECT_EQ(control<QLabel>(*w, u"Label7"_s)->text(), u"A\u00f1os : 2019-2018"_s);
        } else {
            control<QCheckBox>(*w, u"Check1"_s)->click(); // lists the totals last computed
        }
        EXPECT_EQ(w->lista()->columnCount(), c.columnas);
        EXPECT_EQ(columna(*w, 3), c.anillas);
        // A licence no member of the working season holds: blank holder, no club.
        EXPECT_EQ(w->lista()->rowTexts().last().mid(4, 2), (QStringList{u" "_s, u""_s}));
        EXPECT_TRUE(control<QPushButton>(*w, u"Command3"_s)->isEnabled());
        // "D&etalles" names the holder; a double click only the ring.
        w->lista()->selectRow(w->lista()->row(static_cast<int>(columna(*w, 3).indexOf(u"18-1"_s))));
        control<QPushButton>(*w, u"Command10"_s)->click();
        EXPECT_EQ(control<QGroupBox>(*w, u"Frame2"_s)->title(),
                  u"Anilla N\u00ba : ES 18-1   Ana Uno"_s);
        // The first row is the 2019 race, with 900; the speed stored for 2018 is 800.
        const QStringList primera = w->detalle()->rowTexts().value(0);
        EXPECT_EQ((QStringList{primera.value(0), primera.value(5)}), c.detalle);
        w->abrirDetalle();
        EXPECT_EQ(control<QGroupBox>(*w, u"Frame2"_s)->title(), u"Anilla N\u00ba : ES   18-1"_s);
        w->close();
    }
}

} // namespace
