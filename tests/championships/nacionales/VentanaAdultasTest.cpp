/*
 * Drives the two adult championship windows, CADULTAS14 for seasons from 2014 and CADULTAS for
 * earlier ones, through their controls and through the report rows they build. A test picks a
 * season, puts the pressed button and the championship type in the shared state, opens the window,
 * and compares its list, detail, staged rows and printed documents. The later window computes from
 * a timer after it is shown and the earlier one while opening, so only the former needs waiting
 * for. Data edits and expected dialogs are prepared before opening, because opening starts the
 * computation.
 */
#include "championships/nacionales/VentanaAdultas.h"
#include "platform/db/Reader.h"
#include "platform/report/Presenter.h"
#include "tests/support/Controls.h"
#include "tests/support/VentanaCampeonato.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;
using campeonato_test::campo;
using campeonato_test::Grabadora;
using testenv::findControl;

namespace {

class VentanaAdultasTest : public campeonato_test::VentanaNacionalTest {
protected:
    void SetUp() override {
        prepararVentana();
        zonas(u"('1', 'Zona Norte'), ('2', 'Zona Sur')"_s);
        marcas(u"N"_s, u"N"_s);
        state().CodRegion = u"Zir"_s;
        state().AnoTrabajo = u"26"_s;
    }
    // The menu's steps: the button, the type and the caption, then the window.
    template <class W> std::unique_ptr<W> abrir(const QString& boton, const QString& tipo) {
        // Both values must be in the state before the window is built: its constructor receives
        // nothing but the state, and the title and the class of races counted depend on them.
        state().BotonPulsado = boton;
        state().campeonato.TipoCampeonato = tipo;
        auto w = std::make_unique<W>(state());
        w->setWindowTitle(u"Campeonatos Nacionales A\u00f1o : 20"_s + state().AnoTrabajo);
        w->show();
        return w;
    }
    std::unique_ptr<CADULTAS14> abrir14(const QString& boton = u"Command1"_s,
                                        const QString& tipo = u"P"_s) {
        auto w = abrir<CADULTAS14>(boton, tipo);
        EXPECT_FALSE(w->calculado()); // the timer computes once the window is up
        // QTRY_VERIFY keeps the event loop running until the timer has fired, and leaves with a
        // bare return on failure. That would not compile in a function returning a pointer, hence
        // the void lambda around it.
        [&] { QTRY_VERIFY(w->calculado()); }();
        return w;
    }
    void plantillas(const QString& carpeta) {
        copiarPlantillas(carpeta, {u"adultas.rpt"_s, u"adultasr.rpt"_s});
    }
};

TEST_F(VentanaAdultasTest, FromTwentyFourteenTheTimerComputesAndListsBySpeedPoints) {
    temporada(u"2016"_s);
    auto w = abrir14();
    EXPECT_EQ(w->windowTitle(), u"Campeonatos Nacionales A\u00f1o : 2026"_s);
    EXPECT_EQ(findControl<QLabel>(w.get(), u"Label1"_s)->text(), u"Nacional de Fondo"_s);
    EXPECT_FALSE(findControl<QProgressBar>(w.get(), u"ProgressBar1"_s)->isVisible());
    // 1004 and 1005 have no national licence; 1003 and 1001 tie on speed
    // points and the lower coefficient goes first.
    const QList<QStringList> filas = w->lista()->rowTexts();
    ASSERT_EQ(filas.size(), 3);
    // The totals are the sums of the two results in the detail: coefficient 0,2083 plus 0,2500 is
    // 0,4583, twice 512,340 km is 1024,680, and 960,00 plus 880,40 points is 1840,40.
    EXPECT_EQ(filas[0], (QStringList{u"1"_s, u"1002"_s, u"N1002"_s, u"Benito Dos"_s, u"SUR"_s,
                                     u"2"_s, u"0,4583"_s, u"1024,680"_s, u"*"_s, u"NO"_s, u" "_s,
                                     u"1840,40"_s, u"2"_s}));
    EXPECT_EQ(columna(*w, 1), (QStringList{u"1002"_s, u"1003"_s, u"1001"_s}));
    EXPECT_EQ(columna(*w, 3), (QStringList{u"Benito Dos"_s, u"PAREJA TRES"_s, u"Ana Uno"_s}));
    EXPECT_TRUE(findControl<QPushButton>(w.get(), u"Command11"_s)->isEnabled());

    // The detail is that of the selected row, so the selection has to come first. It then holds
    // one line per counted result, two here, the same number as in the list's sixth column.
    w->lista()->selectRow(w->lista()->row(0));
    w->abrirDetalle();
    const QList<QStringList> detalle = w->detalle()->rowTexts();
    ASSERT_EQ(detalle.size(), 2);
    EXPECT_EQ(detalle[0], (QStringList{u"N01"_s, u"Nacional Uno"_s, u"02/05/26"_s, u"F"_s, u"1"_s,
                                       u"0,2083"_s, u"512,340"_s, u"4"_s, u"960,00"_s}));
}

TEST_F(VentanaAdultasTest, UnderTheMembersOwnZoneTheyScoreInTheGroupThePassStamped) {
    // The configuration's zczs "S": 1006's keys take his own zone (3), not
    // his club's (1), as the update pass stamped them; alone in his group,
    // he scores 1000.
    state().dbConfig.execute(u"alter table config add column zczs text(1)"_s);
    state().dbConfig.execute(u"insert into config values ('2016', 'Federaci\u00f3n', 'S')"_s);
    // The recordset is opened after the column and the row have been added, so that the state the
    // window receives already carries the zczs mark.
    state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
    campeonato_test::socioZonaPropia(state().dbPal, u"S"_s);
    auto w = abrir14();
    QStringList fila;
    // The member is looked up by national licence, so his place in the list does not matter. If he
    // is not there, fila stays empty and the assertion below ends the test before any points are
    // read.
    for (const QStringList& f : w->lista()->rowTexts()) {
        if (f.value(2) == u"N1006"_s) {
            fila = f;
        }
    }
    ASSERT_FALSE(fila.isEmpty());
    EXPECT_EQ(fila.value(11), u"1000,00"_s);
}

TEST_F(VentanaAdultasTest,
       TheInsularButtonsCountTheirOwnClassAndANoticeNamesResultsWithoutReference) {
    temporada(u"2016"_s);
    auto w = abrir14(u"Command34"_s, u"I"_s);
    EXPECT_EQ(findControl<QLabel>(w.get(), u"Label1"_s)->text(),
              u"Campto Nacional Insular de Velocidad"_s);
    EXPECT_EQ(columna(*w, 1), (QStringList{u"1002"_s, u"1001"_s}));
    EXPECT_EQ(columna(*w, 11), (QStringList{u"1000,00"_s, u"1000,00"_s}));

    // From 2022 the race's sector picks the group: N01 (sector 3) takes
    // gruponGF, whose keys no arrival carries; the counted results score 0
    // and the closing notice says how many.
    temporada(u"2026"_s);
    // The notice comes out of the computation that opening the window starts, so it has to be
    // expected before abrir14 is called.
    dialogs().expectMessage(avisoSinReferencia(5)).icon(ui::Icon::Information);
    auto w2 = abrir14();
    // All three members remain listed: a missing reference takes away the points of a result, not
    // the result itself.
    EXPECT_EQ(columna(*w2, 11), (QStringList{u"0,00"_s, u"0,00"_s, u"0,00"_s}));
    EXPECT_EQ(state().campeonato.NSectorCampeonato, 3);
}

TEST_F(VentanaAdultasTest, ThePrintsStageTheListedRowsMaskedAsTicked) {
    temporada(u"2016"_s);
    state().dbPal.execute(u"update camptos set Qlic = 'S', Qani = 'S'"_s);
    // The recordset is opened again after the update so that the window sees both marks, which
    // hide licences and rings in the prints.
    state().rsCamptos = state().dbPal.openRecordset(u"select * from camptos"_s);
    plantillas(u"Nacionales14"_s);
    auto w = abrir14();

    const QList<FilaInforme> campeonato = w->filasCampeonato();
    ASSERT_EQ(campeonato.size(), 3);
    EXPECT_EQ(campo(campeonato[0], u"lsocio"_s), u"*******"_s);
    EXPECT_EQ(campo(campeonato[0], u"lsociot"_s), u" "_s);
    EXPECT_EQ(campo(campeonato[1], u"lsociot"_s), u"*******"_s); // the tandem's "*"
    // The championship rows carry plain numbers where the list shows text: 1840.4 stands for
    // "1840,40" and 0.4583 for "0,4583". In the revision rows below, coef is text and puntosi a
    // number.
    EXPECT_EQ(campo(campeonato[0], u"puntosti"_s), 1840.4);
    EXPECT_EQ(campo(campeonato[0], u"coef"_s), 0.4583);
    EXPECT_EQ(campo(campeonato[0], u"titulo"_s), u"Nacional de Fondo"_s);
    EXPECT_EQ(campo(campeonato[0], u"tzona"_s), u"Zona - Todas"_s);
    EXPECT_EQ(campo(campeonato[0], u"fede"_s), u"Federación de Prueba"_s);

    const QList<FilaInforme> revision = w->filasRevision();
    // Three members give four rows because 1002 has two counted results and the others one each.
    // That is also why the last row's orden is 3 and not 4.
    ASSERT_EQ(revision.size(), 4);
    // Rings: ten characters keep seven, six keep three, five stay whole.
    EXPECT_EQ(campo(revision[0], u"anilla"_s), u"26-76"_s);
    EXPECT_EQ(campo(revision[1], u"anilla"_s), u"26-***"_s);
    EXPECT_EQ(campo(revision[2], u"anilla"_s), u"26-0000***"_s);
    EXPECT_EQ(campo(revision[0], u"lsocio"_s), u"*******"_s);
    EXPECT_EQ(campo(revision[0], u"club"_s), u"0002"_s);
    EXPECT_EQ(campo(revision[0], u"zona"_s), u"2"_s);
    EXPECT_EQ(campo(revision[0], u"puntos"_s), 1);
    EXPECT_EQ(campo(revision[0], u"coef"_s), u"0,2083"_s);
    EXPECT_EQ(campo(revision[0], u"puntosi"_s), 960.0);
    EXPECT_EQ(campo(revision[0], u"zinf"_s), u"23"_s);
    EXPECT_EQ(campo(revision[0], u"fecconc"_s), u"02/05/26"_s);
    EXPECT_EQ(campo(revision[0], u"orden"_s), 1);
    EXPECT_EQ(campo(revision[3], u"orden"_s), 3);

    // The race's prizes at its own percentage, halves to even.
    const struct {
        // 35 pigeons at 30 per cent make 10.5, rounded down to 10, and 45 make 13.5, rounded up to
        // 14; rounding halves in one fixed direction would miss one of the two. 100 at 25 per cent
        // shows that the percentage is read from the race and is not a constant 30.
        int palomas, ciento, premios;
    } casos[] = {{35, 30, 10}, {45, 30, 14}, {100, 25, 25}};
    for (const auto& c : casos) {
        state().dbPal.execute(u"update concurso set copalomas = ?, cociento = ? "
                              u"where cocodigo = 'N01'"_s,
                              {c.palomas, c.ciento});
        // Each case opens its own window so that it computes after the update. The first window
        // stays open and is the one printed below.
        auto w2 = abrir14();
        EXPECT_EQ(campo(w2->filasRevision()[0], u"30cien"_s), c.premios) << c.palomas;
    }

    // Printing twice leaves the second print's rows.
    findControl<QPushButton>(w.get(), u"Command3"_s)->click();
    EXPECT_EQ(staged(u"lsocio"_s).size(), 3);
    findControl<QPushButton>(w.get(), u"Command11"_s)->click();
    // The first print staged three rows, one per member; the second stages four, one per result. A
    // row left over from the first would make this list longer than four.
    EXPECT_EQ(staged(u"codigo"_s), QStringList(4, u"N01"_s));
    ASSERT_EQ(grabadora.docs.size(), 2u);
    EXPECT_GE(grabadora.docs[1].pages.value(0).rowContaining(u"PAREJA TRES"_s), 0);
    EXPECT_EQ(w->lista()->indexOfTopLevelItem(w->lista()->selectedRow()), 2);
}

TEST_F(VentanaAdultasTest, BeforeTwentyFourteenTheOpeningComputesAndListsByPoints) {
    temporada(u"2008"_s);
    // No waiting is needed here: the results are already there when show() returns, so abrir is
    // used directly.
    auto w = abrir<CADULTAS>(u"Command34"_s, u"P"_s);
    EXPECT_TRUE(w->calculado());
    EXPECT_EQ(findControl<QLabel>(w.get(), u"Label1"_s)->text(), u"CAMPEONATO DE ADULTAS"_s);
    const QList<QStringList> filas = w->lista()->rowTexts();
    ASSERT_EQ(filas.size(), 3);
    EXPECT_EQ(filas[0].size(), 11);
    EXPECT_EQ(columna(*w, 1), (QStringList{u"1002"_s, u"1003"_s, u"1001"_s}));
    // Points in these seasons are the number of counted results, so 2 goes before 1 and 1, and
    // there is no speed column to break the tie.
    EXPECT_EQ(columna(*w, 5), (QStringList{u"2"_s, u"1"_s, u"1"_s}));
    // "Poner Km en Documentos" is there, unticked, and changes nothing.
    auto* km = findControl<QCheckBox>(w.get(), u"Check1"_s);
    EXPECT_EQ(km->text(), u"Poner Km en Documentos"_s);
    EXPECT_TRUE(km->isVisible() && !km->isChecked());
    // The report rows are taken before the click as well as the list, so the comparison covers
    // what would be printed and not just what is on screen.
    const QList<FilaInforme> antes = w->filasCampeonato();
    km->click();
    EXPECT_EQ(w->lista()->rowTexts(), filas);
    EXPECT_EQ(w->filasCampeonato(), antes);

    // The revision counts 30 per cent of each race's pigeons.
    const struct { int palomas, premios; } casos[] = {{5, 2}, {15, 4}, {25, 8}};
    for (const auto& c : casos) {
        state().dbPal.execute(u"update concurso set copalomas = ? where cocodigo = 'N01'"_s,
                              {c.palomas});
        auto w2 = abrir<CADULTAS>(u"Command34"_s, u"P"_s);
        const QList<FilaInforme> revision = w2->filasRevision();
        ASSERT_EQ(revision.size(), 4);
        EXPECT_EQ(campo(revision[0], u"30cien"_s), c.premios) << c.palomas;
        EXPECT_EQ(campo(revision[0], u"puntosi"_s), u"(sin campo)"_s);
    }
    // Standings stage the national licence.
    EXPECT_EQ(campo(w->filasCampeonato()[0], u"lsocio"_s), u"N1002"_s);

    // 2010: any button but Command1 is the Gran Fondo, which no race here is.
    temporada(u"2010"_s);
    dialogs()
        .expectMessage(u"No hay nada que listar: ningún resultado de los concursos nacionales ha "
                       u"puntuado."_s)
        .title(u"Aviso"_s)
        .icon(ui::Icon::Information);
    auto w3 = abrir<CADULTAS>(u"Command34"_s, u"P"_s);
    EXPECT_EQ(findControl<QLabel>(w3.get(), u"Label1"_s)->text(), u"Nacional de Gran Fondo"_s);
    EXPECT_EQ(w3->lista()->rowCount(), 0);
    // With no rows listed there is nothing to print, so the button is disabled.
    EXPECT_FALSE(findControl<QPushButton>(w3.get(), u"Command3"_s)->isEnabled());
}

// A run that fails leaves the shared work tables as an earlier run left
// them, maybe another championship's: the window lists none of them.
TEST_F(VentanaAdultasTest, AFailedRunListsNothingOfWhatTheTablesHeld) {
    temporada(u"2008"_s);
    auto w = abrir<CADULTAS>(u"Command34"_s, u"P"_s);
    ASSERT_EQ(w->lista()->rowCount(), 3);
    // The lambda goes through the state on each call, so it still works after dbCampna has been
    // closed and replaced below. Its reader ends with the call and is not left open on the
    // database; -1 stands for a query that returned no row.
    const auto totales = [this] {
        db::Reader r = state().campeonato.dbCampna.read(u"select count(*) from nadulta1"_s);
        return r.next() ? r.number(0) : -1.0;
    };
    const double antes = totales();
    const QString campna = state().campeonato.dbCampna.path();
    state().campeonato.dbCampna.close();
    // The trigger makes each insert into nadulta1 abort with this text. It is put in while the
    // program's own connection is closed, and the database is opened again afterwards for the
    // window to use.
    testenv::otraCopia(campna, "create trigger bloqueo before insert on nadulta1 "
                               "begin select raise(abort, 'tabla bloqueada'); end");
    state().campeonato.dbCampna = db::Database::open(campna);
    dialogs().expectMessage(u"tabla bloqueada"_s).title(u"Aviso"_s);
    // The run is repeated on the window that already lists three rows, so an empty list afterwards
    // means they were cleared and not merely never loaded.
    w->calcular();
    EXPECT_EQ(w->lista()->rowCount(), 0);
    EXPECT_FALSE(findControl<QPushButton>(w.get(), u"Command3"_s)->isEnabled());
    EXPECT_EQ(totales(), antes); // the earlier run's, kept whole
}

} // namespace
