/*
 * Drives the ring championship window Craspalv as a user would and checks what it lists, stages
 * and prints. The button name in state().BotonPulsado and the region in the configuration shape
 * its layout and choice of races, so both are set before it is built. Once shown it computes on a
 * timer, or waits for an option and a button. The list is also written to the camptos table of the
 * Campre database, the staging for the prints; a table of the same name in the main database holds
 * the settings.
 */
#include "championships/regionales/VentanaAsPaloma.h"
#include "core/InstallSettings.h"
#include "platform/db/Reader.h"
#include "platform/report/Presenter.h"
#include "tests/support/Controls.h"
#include "tests/support/VentanaCampeonato.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;
using campeonato_test::campo;
using campeonato_test::Grabadora;
using testenv::findControl;

namespace {

class VentanaAsPalomaRegionalTest : public campeonato_test::VentanaCampeonatoTest {
protected:
    // The order matters: prepararRegional fills the season, its results then lose their prizes,
    // and the four arrivals inserted last are the prized ones the lists show. The windows get
    // their settings through rsCamptos in the state, so a test that changes the settings opens it
    // again.
    void SetUp() override {
        campeonato_test::prepararRegional(state(), datos(), campeonato_test::kOtras);
        conectarServicios();
        zonas(u"('A', 'Norte'), ('B', 'Sur')"_s);
        state().rsCamptos = state().dbPal.openRecordset(u"select * from camptos"_s);
        state().campeonato.ClaseConcursoRegional = u"A"_s;
        state().campeonato.AmbitoCampeonato = u"REGIONAL"_s;
        state().campeonato.TipoPuntuacion = u"V"_s;
        state().FormOrigen = u"Camptos14"_s;
        state().campeonato.RutaInformesRegionales = report::Folder::Regionales;
        state().CodRegion = u"Zir"_s;
        pal().execute(u"update socios set ZonaS = 'A' where slicencia = '1001'"_s);
        pal().execute(u"update socios set ZonaS = 'B' where slicencia = '1003'"_s);
        // This must come before the arrivals go in, or it would take their prizes as well.
        pal().execute(u"update coldeta set veinte = 'N'"_s);
        // At 30 percent, 35 and 25 pigeons give exact halves, 10.5 and 7.5, so the revision rows
        // show how a half is rounded.
        pal().execute(u"insert into concurso (cocodigo, conombre, cofecha, conasofe, coadujov, "
                      u"mcampto, nsector, copalomas, cociento) values "
                      u"('V01', 'Velocidad', #2026-07-04#, 'A', 'A', 'V', '1', 25, 25), "
                      u"('F01B', 'Fondo', #2026-07-18#, 'A', 'A', 'F', '1', 35, 25)"_s);
        // 1001: 21-1234567 twice prized (1000 + 950), 07-86 once; 1003 (zone B) once.
        llegada(u"21-1234567"_s, u"1001"_s, u"V01"_s, 1250.0, u"1A"_s, 0.5);
        llegada(u"21-1234567"_s, u"1001"_s, u"F01B"_s, 1000.0, u"1A"_s, 0.25, u"F"_s);
        llegada(u"07-86"_s, u"1001"_s, u"V01"_s, 1187.5, u"1A"_s, 0.75);
        llegada(u"21-345"_s, u"1003"_s, u"V01"_s, 1000.0, u"2A"_s, 1.0);
    }
    db::Database& pal() { return state().dbPal; }
    db::Database& campre() { return state().campeonato.dbCampre; }
    // Inserts a prized adult arrival in place 3 from country E. mcampto is the last parameter
    // because it has a default, but it is bound before coef, as the column list requires.
    void llegada(const QString& anilla, const QString& socio, const QString& codigo,
                 double velocidad, const QString& grupor, double coef,
                 const QString& mcampto = u"V"_s) {
        pal().execute(u"insert into coldeta (codigo, socio, anilla, pais, comprobacion, velocidad, "
                      u"grupor, grupos, veinte, nasofe, adujov, mcampto, provi, coeficiente) "
                      u"values (?, ?, ?, 'E', '10:00:00', ?, ?, '', 'S', 'A', 'A', ?, 3, ?)"_s,
                      {codigo, socio, anilla, velocidad, grupor, mcampto, coef});
    }
    // rsConfig is opened after the update so that it holds the new name.
    void region(const QVariant& comunidad) {
        campeonato_test::configurar(state(), datos(), comunidad);
        state().dbConfig.execute(u"update config set confnosist = 'Federación de Prueba'"_s);
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
    }
    // Builds and shows the window for one button. With espera false it returns at once, for
    // windows that compute nothing until a choice is made.
    std::unique_ptr<Craspalv> abrir(const QString& boton, bool espera = true) {
        state().BotonPulsado = boton;
        auto w = std::make_unique<Craspalv>(state());
        w->show();
        if (espera) {
            // On failure QTRY_VERIFY executes a plain return, which does not compile in a function
            // that returns a pointer, so it sits in a lambda. A timeout therefore marks the test
            // as failed but leaves just the lambda, and the window is still returned.
            [&] { QTRY_VERIFY(w->calculado()); }();
        }
        return w;
    }
    // Reads one column of the staging in the order its rows were written. col goes into the SQL as
    // it is, so it must be a plain column name.
    QStringList staged(const QString& col) {
        QStringList r;
        db::Reader rd = campre().read(u"select "_s + col + u" from camptos order by rowid"_s);
        while (rd.next()) {
            r << rd.text(0);
        }
        return r;
    }
    // Copies the report templates into the program folder before a test prints. QFile::copy does
    // not overwrite, so a second call in the same test would fail.
    void plantillas() {
        const QString destino = programFolder() + u"/reportes/Comun/Regionales"_s;
        QDir().mkpath(destino);
        for (const QString& n : {u"craspalfd.rpt"_s, u"craspalfrd.rpt"_s, u"craspalfrds.rpt"_s}) {
            ASSERT_TRUE(
                QFile::copy(testenv::sourceDir() + u"/resources/reportes/Comun/Regionales/"_s + n,
                            destino + u'/' + n));
        }
    }
};

TEST_F(VentanaAsPalomaRegionalTest, TheTimerComputesListsBySpeedAndStagesTheList) {
    region(campeonato_test::kOtras);
    auto w = abrir(u"Command17"_s);
    EXPECT_EQ(w->windowTitle(), u"Campeonato Regional "_s);
    EXPECT_EQ(w->textoTitulo(), u"As Paloma REGIONAL de Veloc/M.Fondo"_s);
    EXPECT_EQ(cabecera(*w).value(6), u"PuntosV"_s);
    // Only the speed races: 21-1234567's Fondo result is not counted here.
    const QList<QStringList> filas = mostradas(*w);
    // A ring earns 1000 times its speed over the fastest of its group in the race. In group 1A
    // 1250 is the fastest and earns 1000, so 07-86 earns 1187.5 / 1250 * 1000 = 950. 21-345 is
    // alone in 2A and gets 1000 for its own 1000.
    ASSERT_EQ(filas.size(), 3);
    EXPECT_EQ(filas[0], (QStringList{u"1"_s, u"21-1234567"_s, u"E"_s, u"Ana Uno"_s, u"NORTE"_s,
                                     u"1"_s, u"1000,00"_s, u"0,5000"_s, u"A"_s}));
    EXPECT_EQ(columna(*w, 1), (QStringList{u"21-1234567"_s, u"21-345"_s, u"07-86"_s}));
    // The staging follows the list row by row, and its amounts are already text with a decimal
    // comma.
    EXPECT_EQ(staged(u"anilla"_s), columna(*w, 1));
    EXPECT_EQ(staged(u"nconc"_s).value(0), u"Provincias - Todas"_s);
    EXPECT_EQ(staged(u"puntosv"_s).value(2), u"950,00"_s);

    // The province filter: zone B alone, numbered from 1.
    auto* combo = findControl<QComboBox>(w.get(), u"Combo1"_s);
    // Qt sends activated when a user chooses an entry, not on setCurrentIndex, so the test emits
    // it. Entry 0 stands for the whole list, which puts zone B at 2.
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    EXPECT_EQ(mostradas(*w).value(0).value(1), u"21-345"_s);
    EXPECT_EQ(mostradas(*w).size(), 1);
    // Filtering stages again: one row is left, and nconc names the zone.
    EXPECT_EQ(staged(u"nconc"_s), QStringList{u"Provincia  B Sur"_s});

    // Enter on the list moves on: no detail opens.
    w->listaMostrada()->setFocus();
    QTest::keyClick(w->listaMostrada(), Qt::Key_Return);
    EXPECT_FALSE(findControl<QGroupBox>(w.get(), u"Frame2"_s)->isVisible());
}

// The standings are read from the totals as they are shown: the search walks
// them, the detail opens the row selected or double-clicked, Escape closes.
TEST_F(VentanaAsPalomaRegionalTest, SearchDetailAndKeysTakeTheRowsReadAsShown) {
    region(campeonato_test::kOtras);
    auto w = abrir(u"Command17"_s);
    auto buscar = [&](const QString& anilla) {
        testenv::buscarCon(windows(), w.get(), u"BuscaA"_s, anilla);
    };
    QTreeView* l = w->listaMostrada();
    // With nothing selected this gives -1, the row of an invalid index, so it cannot be taken for
    // the first row.
    auto seleccion = [&] { return l->selectionModel()->selectedRows().value(0).row(); };
    EXPECT_EQ(seleccion(), 0);
    buscar(u"07-86"_s);
    EXPECT_EQ(seleccion(), 2);
    // The expectation has to stand before the search that raises the message. A search without a
    // hit leaves the selection on row 2, where the last hit put it.
    dialogs().expectMessage(u"No se ha encontrado"_s).icon(ui::Icon::Information);
    buscar(u"08-86"_s);
    EXPECT_EQ(seleccion(), 2);

    auto* marco = findControl<QGroupBox>(w.get(), u"Frame2"_s);
    // Command10 opens the detail of the selected row, here the one the search found.
    findControl<QPushButton>(w.get(), u"Command10"_s)->click();
    EXPECT_EQ(marco->title(), u"Licencia N\u00ba : 07-86   Ana Uno"_s);
    EXPECT_EQ(w->detalle()->rowCount(), 1);
    // The mouse goes to the second row while the search has left the third selected, so the detail
    // has to follow the click. Opened this way, its title gives the country and the ring after
    // Anilla, where the button wrote Licencia.
    const QRect segunda = l->visualRect(l->model()->index(1, 0));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, segunda.center());
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, segunda.center());
    EXPECT_EQ(marco->title(), u"Anilla N\u00ba : E 21-345   PAREJA TRES"_s);

    QTest::keyClick(l, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(VentanaAsPalomaRegionalTest, KordiaShowsTheZoneRankAndThePointsLayoutRanksByCoefficient) {
    region(campeonato_test::kKordia);
    // With TipoPuntuacion empty the list shows a count and a coefficient and no speed points. It
    // is cleared before abrir because the columns are laid out for it.
    state().campeonato.TipoPuntuacion.clear();
    auto w = abrir(u"Command17"_s);
    EXPECT_EQ(cabecera(*w), (QStringList{u"Orden"_s, u"Ozona"_s, u"Anilla"_s, u"Pais"_s, u"Socio"_s,
                                         u"Club"_s, u"Clasif"_s, u"Coef"_s, u"Z"_s}));
    // Equal counts: the lower coefficient first; Ozona as stored per zone.
    EXPECT_EQ(columna(*w, 2), (QStringList{u"21-1234567"_s, u"07-86"_s, u"21-345"_s}));
    // Each ring has one prize in V01, so the coefficients 0.5, 0.75 and 1 decide the order. Zone A
    // ranks its two rings 1 and 2, and 21-345 is the first of zone B.
    EXPECT_EQ(columna(*w, 1), (QStringList{u"1"_s, u"2"_s, u"1"_s}));
    // Without speed points puntosv is staged as empty text, not as zero.
    EXPECT_EQ(staged(u"puntosv"_s), QStringList(3, QString()));
}

// With unir off Command18 does not compute by itself: it offers the options in Frame1 and waits
// for Command5.
TEST_F(VentanaAsPalomaRegionalTest, LongDistanceWaitsForItsChoice) {
    region(campeonato_test::kOtras);
    pal().execute(u"update camptos set unir = false"_s);
    // The recordset opened in SetUp is older than the update, so it is opened again before the
    // window is built.
    state().rsCamptos = state().dbPal.openRecordset(u"select * from camptos"_s);
    auto w = abrir(u"Command18"_s, false);
    EXPECT_TRUE(findControl<QGroupBox>(w.get(), u"Frame1"_s)->isVisible());
    dialogs().expectMessage(u"Selecione un tipo de Campeonato"_s).icon(ui::Icon::Information);
    // Without an option the button gives the message and computes nothing.
    findControl<QPushButton>(w.get(), u"Command5"_s)->click();
    EXPECT_FALSE(w->calculado());
    findControl<QRadioButton>(w.get(), u"Option1"_s)->click();
    EXPECT_EQ(w->textoTitulo(), u"As Paloma Reg de Fondo"_s);
    findControl<QPushButton>(w.get(), u"Command5"_s)->click();
    // F01B is the one Fondo race with a prized arrival, and that arrival is 21-1234567's.
    EXPECT_EQ(columna(*w, 1), QStringList{u"21-1234567"_s});
    // Gran Fondo: none; the list empties and its buttons go off.
    findControl<QRadioButton>(w.get(), u"Option2"_s)->click();
    dialogs().expectMessage(
        u"No hay nada que listar: ningún resultado de los concursos regionales ha puntuado."_s);
    findControl<QPushButton>(w.get(), u"Command5"_s)->click();
    EXPECT_TRUE(mostradas(*w).isEmpty());
    EXPECT_FALSE(findControl<QPushButton>(w.get(), u"Command3"_s)->isEnabled());
    // The staging is emptied along with the list, so nothing of the Fondo ranking can be printed
    // under the new title.
    EXPECT_TRUE(staged(u"anilla"_s).isEmpty());
}

// With uvmf at N, Command17 asks in Frame4 for the speed class before it computes.
TEST_F(VentanaAsPalomaRegionalTest, BrezaliaAsksForTheSpeedClassAndShowsNoCoefficient) {
    region(campeonato_test::kBrezalia);
    pal().execute(u"update camptos set uvmf = 'N'"_s);
    state().rsCamptos = state().dbPal.openRecordset(u"select * from camptos"_s);
    // Another button computes nothing: not even by the time Command18's
    // window, shown after it, has computed on its timer.
    auto otro = abrir(u"Command19"_s, false);
    // The returned window is not kept: abrir has already waited for its computation, and it is
    // destroyed at the end of this statement.
    abrir(u"Command18"_s);
    EXPECT_FALSE(otro->calculado());

    // espera is false because nothing is computed until Command6 confirms the class; waiting here
    // would run into the timeout.
    auto w = abrir(u"Command17"_s, false);
    auto* marco = findControl<QGroupBox>(w.get(), u"Frame4"_s);
    EXPECT_TRUE(marco->isVisible());
    findControl<QRadioButton>(w.get(), u"Option3"_s)->click();
    findControl<QPushButton>(w.get(), u"Command6"_s)->click();
    EXPECT_EQ(w->textoTitulo(), u"As Paloma Reg de Velocidad"_s);
    // Own speed in points, the coefficient never shown.
    EXPECT_EQ(columna(*w, 6), (QStringList{u"1250,00"_s, u"1187,50"_s, u"1000,00"_s}));
    // The results carry 0.5, 0.75 and 1, but the list shows zero for the three.
    EXPECT_EQ(columna(*w, 7), QStringList(3, u"0,0000"_s));
    findControl<QPushButton>(w.get(), u"Command9"_s)->click();
    EXPECT_FALSE(marco->isVisible());
}

TEST_F(VentanaAsPalomaRegionalTest, DetailAndPrintsStageTheRingsMaskedOnPaperOnly) {
    region(campeonato_test::kOtras);
    // Coming from RColmega, Command19 computes and ranks the rings over both races; with the
    // fixture's Camptos14 the Brezalia test sees it compute nothing.
    state().FormOrigen = u"RColmega"_s;
    // The caption is the venue's heading, not the installation's venue name.
    state().TituloColombodromo = u"  Colomb\u00f3dromo Pe\u00f1a "_s;
    state().settings().setText(Setting::NombreColombodromo, u"Otro"_s);
    auto w = abrir(u"Command19"_s);
    // The blanks around the heading are trimmed in the caption.
    EXPECT_EQ(w->windowTitle(), u"Colomb\u00f3dromo Pe\u00f1a"_s);
    EXPECT_EQ(w->textoTitulo(), u"As Paloma"_s);
    EXPECT_TRUE(findControl<QPushButton>(w.get(), u"Command4"_s)->isVisible());
    findControl<QCheckBox>(w.get(), u"Check3"_s)->click();
    // The list keeps whole rings; the staging hides the number's last digits.
    EXPECT_EQ(columna(*w, 1), (QStringList{u"21-1234567"_s, u"21-345"_s, u"07-86"_s}));
    // Three asterisks take the place of the last three digits: 1234567 keeps 1234, 345 disappears
    // whole, and 86 also gets three, so the length of a short number does not show.
    EXPECT_EQ(staged(u"anilla"_s), (QStringList{u"21-1234***"_s, u"21-***"_s, u"07-***"_s}));

    // The revision has one row for each prized result, the rings in order of rank: two rows for
    // 21-1234567, then one each for 21-345 and 07-86. Here the whole number gives way to six
    // asterisks.
    const QList<FilaInforme> revision = w->filasRevision();
    ASSERT_EQ(revision.size(), 4);
    EXPECT_EQ(campo(revision[0], u"codigo"_s), u"F01B"_s);
    EXPECT_EQ(campo(revision[0], u"anilla"_s), u"21-******"_s);
    // 30cien is thirty percent of the race's pigeons with a half going to the even number: 10.5
    // gives 10, and 7.5 in the next row gives 8.
    EXPECT_EQ(campo(revision[0], u"30cien"_s), 10); // 35 pigeons
    EXPECT_EQ(campo(revision[1], u"30cien"_s), 8);  // 25 pigeons: 7.5 to even
    EXPECT_EQ(campo(revision[1], u"palc"_s), 25);
    EXPECT_EQ(campo(revision[1], u"nclub"_s), u"NORTE"_s);
    // puntost is the ring's total of two prizes, not what it won in this race.
    EXPECT_EQ(campo(revision[1], u"puntost"_s), 2);
    EXPECT_EQ(campo(revision[2], u"anilla"_s), u"21-******"_s);
    // orden is the rank of the ring and not the number of the row: the third row belongs to the
    // second ring.
    EXPECT_EQ(campo(revision[2], u"orden"_s), 2);

    // The detail of the first ring, then its print.
    elegir(*w, 0);
    findControl<QPushButton>(w.get(), u"Command10"_s)->click();
    EXPECT_EQ(findControl<QGroupBox>(w.get(), u"Frame2"_s)->title(),
              u"Licencia N\u00ba : 21-1234567   Ana Uno"_s);
    // One row per race, F01B before V01. In V01 the ring has place 3 and 1000 points, since points
    // depend on speed within the group and not on the place.
    const QList<QStringList> detalle = w->detalle()->rowTexts();
    ASSERT_EQ(detalle.size(), 2);
    EXPECT_EQ(detalle[1], (QStringList{u"V01"_s, u"Velocidad"_s, u"04/07/26"_s, u"V"_s, u"3"_s,
                                       u"1000,00"_s, u"0,5000"_s, u""_s}));
    // The print of a single ring shows its number whole, even with Check3 on. Its Coef column
    // receives the speed points, to four decimals, and orden is the ring's rank.
    const QList<FilaInforme> anilla = w->filasDetalleAnilla();
    ASSERT_EQ(anilla.size(), 2);
    EXPECT_EQ(campo(anilla[0], u"anilla"_s), u"21-1234567"_s);
    EXPECT_EQ(campo(anilla[0], u"Coef"_s), u"1000,0000"_s);
    EXPECT_EQ(campo(anilla[1], u"orden"_s), 1);

    // Printing the ranking after a revision stages the ranking again.
    plantillas();
    // The three prints share one staging table and each must replace the rows of the one before:
    // four for the revision, two for the ring, three for the ranking.
    findControl<QPushButton>(w.get(), u"Command4"_s)->click();
    EXPECT_EQ(staged(u"codigo"_s).size(), 4);
    findControl<QPushButton>(w.get(), u"Command8"_s)->click();
    EXPECT_EQ(staged(u"orden"_s), QStringList(2, u"1"_s));
    findControl<QPushButton>(w.get(), u"Command3"_s)->click();
    EXPECT_EQ(staged(u"anilla"_s).size(), 3);
    // The documents are kept in the order of the clicks, so 0 is the revision and 2 the ranking,
    // which is printed with the masked rings.
    ASSERT_EQ(grabadora.docs.size(), 3u);
    EXPECT_GE(grabadora.docs[0].pages.value(0).rowContaining(u"Fondo"_s), 0);
    EXPECT_GE(grabadora.docs[2].pages.value(0).rowContaining(u"21-1234***"_s), 0);
}

} // namespace
