/*
 * Checks the standings of CRseguridad and the long-distance ones of CRsegFGF under three region
 * settings. abrirRegion() prepares the state; a window then computes on its timer, on a button or
 * in its constructor, depending on its class and the region. Results are read by two paths, the
 * window's list and the rows staged in camptos for the reports. Both windows work on the same
 * Campre tables, so rows left by one can still be there when the other opens.
 */
#include "championships/regionales/VentanaSeguridad.h"

#include "platform/db/Reader.h"
#include "platform/report/Presenter.h"
#include "tests/support/Controls.h"
#include "tests/support/Informe.h"
#include "tests/support/VentanaCampeonato.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;
using campeonato_test::Grabadora;
using testenv::findControl;

namespace {

// The regional season of the championship fixture: regional races A01 and
// A02 (1001 prized in both, 1002 and 1003 in A02), R01 of kind R, the
// settings row (csega 8, nvuelos 10, uvmf "S", rf 3), zones 1 and 2.
class VentanaSeguridadTest : public campeonato_test::VentanaCampeonatoTest {
protected:
    // Has to run before a window is built, as the region decides the columns, the visible frames
    // and when the standings are computed. When tipo is left out, TipoPuntuacion is empty; "V"
    // brings the "PuntosV" column.
    void abrirRegion(const QVariant& comunidad, const QString& tipo = QString()) {
        campeonato_test::prepararRegional(state(), datos(), comunidad);
        conectarServicios();
        state().rsCamptos = state().dbPal.openRecordset(u"select * from camptos"_s);
        zonas(u"('1', 'Zona Norte'), ('2', 'Zona Sur')"_s);
        state().campeonato.ClaseConcursoRegional = u"A"_s;
        state().campeonato.AmbitoCampeonato = u"REGIONAL"_s;
        state().campeonato.TipoPuntuacion = tipo;
        state().AnoTrabajo = u"26"_s;
    }
    // Hands the window back before its timer has fired, so a test can wait for something other
    // than rows: a message, or the absence of any result.
    std::unique_ptr<CRseguridad> abrirSeguridad() {
        auto w = std::make_unique<CRseguridad>(state());
        w->show();
        return w;
    }
    // Shown and computed by its timer.
    std::unique_ptr<CRseguridad> calculada() {
        auto w = abrirSeguridad();
        // On failure QTRY_VERIFY executes a plain return, which does not compile in a function
        // returning a pointer; the lambda gives it a void body. After a timeout the window is
        // still returned, with an empty list. It waits for at least one row, so it does not suit a
        // computation that is refused.
        [&] { QTRY_VERIFY(w->lista()->rowCount() > 0); }();
        return w;
    }
    // Header texts in column order, which fix the indexes the tests pass to columna().
    static QStringList cabeceras(VentanaCampeonato& w) {
        QStringList r;
        for (int i = 0; i < w.lista()->columnCount(); ++i) {
            r << w.lista()->headerItem()->text(i);
        }
        return r;
    }
    // Reads the report's side of the result, one entry per staged row. It does not depend on the
    // window, so it also shows rows staged by an earlier one.
    QStringList staged(const QString& columna) {
        QStringList r;
        db::Reader rd = state().campeonato.dbCampre.read(u"select "_s + columna +
                                                         u" from camptos order by rowid"_s);
        while (rd.next()) {
            r << rd.text(0);
        }
        return r;
    }
};

TEST_F(VentanaSeguridadTest, KordiaComputesOnItsTimerAndListsByProvince) {
    abrirRegion(campeonato_test::kKordia);
    auto w = calculada();
    EXPECT_EQ(w->windowTitle(), u"Camptos Regionales"_s);
    EXPECT_EQ(findControl<QLabel>(w.get(), u"Label1"_s)->text(),
              u"CAMPEONATO REGIONAL DE SEGURIDAD  2026"_s);
    EXPECT_EQ(cabeceras(*w),
              (QStringList{u"Orden"_s, u"Ozona"_s, u"Licencia"_s, u"Socio"_s, u"Club"_s, u"%"_s,
                           u"Clasif"_s, u"Coef"_s, u"T"_s, u"Lic2"_s, u"Z"_s}));
    EXPECT_TRUE(findControl<QGroupBox>(w.get(), u"Frame1"_s)->isVisible());
    EXPECT_FALSE(findControl<QGroupBox>(w.get(), u"Frame1Tipo"_s)->isVisible());
    EXPECT_FALSE(findControl<QCheckBox>(w.get(), u"Check3"_s)->isVisible()); // no rings
    // 1001 has three prized pigeons, 1002 one; 1003's prized pigeon never
    // arrived and counts nowhere.
    EXPECT_EQ(columna(*w, 2), (QStringList{u"1001"_s, u"1002"_s}));
    // "Ozona" counts inside each zone: 1001 is the first of zone 1 and 1002 the first of zone 2,
    // so both show 1.
    EXPECT_EQ(columna(*w, 1), (QStringList{u"1"_s, u"1"_s}));
    EXPECT_EQ(columna(*w, 3), (QStringList{u"Ana Uno"_s, u"Benito Dos"_s}));
    // An unused "Lic2" is one space, not an empty text; the staged lsocio2 holds the same.
    EXPECT_EQ(columna(*w, 9), (QStringList{u" "_s, u" "_s}));
    EXPECT_EQ(columna(*w, 10), (QStringList{u"1"_s, u"2"_s}));

    // The south province alone, numbered from 1 again.
    auto* combo = findControl<QComboBox>(w.get(), u"Combo1"_s);
    combo->setCurrentIndex(2);
    // setCurrentIndex() does not emit activated(), which Qt reserves for a choice by the user, so
    // the test emits it. Index 0 is the entry for all provinces, which puts "Zona Sur" at 2.
    emit combo->activated(2);
    EXPECT_EQ(columna(*w, 0), (QStringList{u"1"_s}));
    EXPECT_EQ(columna(*w, 2), (QStringList{u"1002"_s}));
    EXPECT_EQ(findControl<QLabel>(w.get(), u"Label3"_s)->text(), u"Provincia  2 Zona Sur"_s);
}

TEST_F(VentanaSeguridadTest, AnyKeyOpensTheMembersRacesAndAnyKeyClosesThem) {
    abrirRegion(campeonato_test::kKordia);
    auto w = calculada();
    // The key acts on the current row, so one is selected first. 1001 is prized in A01 and A02,
    // hence the two races expected below.
    w->lista()->selectRow(w->lista()->row(0));
    QTest::keyClick(w->lista(), Qt::Key_A);
    auto* marco = findControl<QGroupBox>(w.get(), u"Frame2"_s);
    ASSERT_TRUE(marco->isVisible());
    EXPECT_EQ(marco->title(), u"Licencia N\u00ba : 1001   Ana Uno"_s);
    const QList<QStringList> carreras = w->detalle()->rowTexts();
    ASSERT_EQ(carreras.size(), 2);
    EXPECT_EQ(carreras[1].mid(0, 6),
              (QStringList{u"A02"_s, u"Regional Fondo"_s, u"06/06/26"_s, u"F"_s, u"2"_s, u"4"_s}));
    QTest::keyClick(w->detalle(), Qt::Key_X);
    EXPECT_FALSE(marco->isVisible());
    // The row is still the current one after the detail closes, so Return opens it again without a
    // new selection.
    QTest::keyClick(w->lista(), Qt::Key_Return);
    EXPECT_TRUE(marco->isVisible());
}

// Without "Ozona" the licence moves from column 2 to column 1 and the others follow, so the
// indexes used for Kordia do not hold here. "PuntosV" stands where Kordia lists "Coef".
TEST_F(VentanaSeguridadTest, OtherRegionsListTenColumnsAndSpeedPointsUnderV) {
    abrirRegion(campeonato_test::kOtras, u"V"_s);
    auto w = calculada();
    EXPECT_EQ(cabeceras(*w), (QStringList{u"Orden"_s, u"Licencia"_s, u"Socio"_s, u"Club"_s, u"%"_s,
                                          u"Clasif"_s, u"PuntosV"_s, u"T"_s, u"Lic2"_s, u"Z"_s}));
    EXPECT_FALSE(findControl<QGroupBox>(w.get(), u"Frame1"_s)->isVisible());
    EXPECT_EQ(findControl<QLabel>(w.get(), u"Label1"_s)->text(),
              u"CAMPEONATO DE SEGURIDAD  2026"_s);
    EXPECT_EQ(columna(*w, 1), (QStringList{u"1001"_s, u"1002"_s}));
    EXPECT_EQ(columna(*w, 6).value(1), u"0,00"_s);
}

TEST_F(VentanaSeguridadTest, ThePrintStagesTheListWithHiddenLicences) {
    abrirRegion(campeonato_test::kKordia);
    auto w = calculada();
    // The box is read when the rows are staged. No template has been copied to the program folder
    // in this test, so rpt() gives its warning, yet the rows are staged all the same.
    findControl<QCheckBox>(w.get(), u"Check2"_s)->setChecked(true);
    dialogs().expectMessage(u"Actualice los Reportes "_s);
    w->rpt();
    EXPECT_EQ(staged(u"lsocio"_s), (QStringList{u"*******"_s, u"*******"_s}));
    EXPECT_EQ(staged(u"zona"_s), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(staged(u"lsocio2"_s), (QStringList{u" "_s, u" "_s}));
    EXPECT_EQ(staged(u"socio"_s).value(0), u"Ana Uno"_s);
    EXPECT_EQ(staged(u"nconc"_s).value(0), u"Provincias : - Todas"_s);
    EXPECT_EQ(staged(u"titulo"_s).value(0), u"CAMPEONATO REGIONAL DE SEGURIDAD  2026"_s);

    // Shown whole, the licence comes from its own column, not from "Ozona".
    findControl<QCheckBox>(w.get(), u"Check2"_s)->setChecked(false);
    // The second row tells the columns apart: its licence is 1002 while its "Ozona" is 1.
    // filasInforme() follows the box as it stands now, with no new print.
    EXPECT_EQ(w->filasInforme().value(1).value(0).second.toString(), u"1002"_s);
}

// The shipped templates print the standings as listed: the province named,
// and the long-distance standings by points.
TEST_F(VentanaSeguridadTest, TheShippedTemplatesPrintTheStandings) {
    abrirRegion(campeonato_test::kKordia);
    // With the templates in the program folder rpt() reaches the presenter and gives no warning,
    // unlike in the staging test above.
    copiarPlantillas(programFolder(),
                     {u"Comun/Regionales/crseguridad.rpt"_s, u"Comun/Regionales/crsegfgf.rpt"_s,
                      u"Comun/Regionales/crseguridadc.rpt"_s});
    auto w = calculada();
    w->rpt();
    CRsegFGF fondo(state());
    fondo.rpt();
    // One document per rpt() call, in call order. The count is asserted because the pages are
    // indexed right after it.
    ASSERT_EQ(grabadora.docs.size(), 2u);
    const report::Page& seguridad = grabadora.docs[0].pages.value(0);
    EXPECT_GE(seguridad.rowContaining(u"Provincias : - Todas"_s), 0);
    EXPECT_GE(seguridad.rowContaining(u"1 | 1001 | Ana Uno | NORTE"_s), 0);
    EXPECT_GE(seguridad.rowContaining(u"2 socios clasificados"_s), 0);
    const report::Page& fgf = grabadora.docs[1].pages.value(0);
    EXPECT_GE(fgf.rowContaining(u"Campto de Fondo-GFondo de Kordia"_s), 0);
    EXPECT_GE(fgf.rowContaining(u"1 | 1001 | Ana Uno | NORTE | 1 | 0,5000"_s), 0);
    dialogs().verifyDrained();
}

// CRsegFGF fills the tables in its constructor, so a temporary window is enough to leave one row
// behind. That row makes the empty list below meaningful: CRseguridad must refuse without showing
// what it finds there.
TEST_F(VentanaSeguridadTest, KordiaWithoutCsegaIsRefusedNamingIt) {
    abrirRegion(campeonato_test::kKordia);
    // The long-distance standings leave their rows in the shared tables.
    ASSERT_EQ(CRsegFGF(state()).lista()->rowCount(), 1);
    state().dbPal.execute(u"update camptos set csega = '0'"_s);
    // Reopened so that the state carries the changed csega; the recordset in use was opened before
    // the update.
    state().rsCamptos = state().dbPal.openRecordset(u"select * from camptos"_s);
    dialogs()
        .expectMessage(u"El ajuste csega del campeonato debe ser un n\u00famero mayor que 0"_s)
        .title(u"Aviso"_s);
    // calculada() would wait here for rows that do not come, so the window is opened without it.
    auto w = abrirSeguridad();
    // The count of pending messages falls to 0 once the timer has raised the refusal. If it times
    // out, only the lambda returns and the checks below still run.
    [&] { QTRY_COMPARE(dialogs().pending(), 0); }();
    // Said in a message: the heading keeps the championship's title.
    EXPECT_EQ(findControl<QLabel>(w.get(), u"Label1"_s)->text(),
              u"CAMPEONATO REGIONAL DE SEGURIDAD  2026"_s);
    // Nothing of the other championship is listed under this heading nor staged anew.
    EXPECT_EQ(w->lista()->rowCount(), 0);
    EXPECT_EQ(staged(u"titulo"_s), QStringList{u"Campto de Fondo-GFondo de Kordia"_s});
    // Choosing a province lists again, and after a refused computation that must not bring up the
    // leftover row either.
    emit findControl<QComboBox>(w.get(), u"Combo1"_s)->activated(0);
    EXPECT_EQ(w->lista()->rowCount(), 0);
}

TEST_F(VentanaSeguridadTest, BrezaliaComputesTheCategoryItsOptionsChoose) {
    abrirRegion(campeonato_test::kBrezalia);
    auto w = abrirSeguridad();
    // Nothing computed on opening: not even by the time another region's
    // window, shown after it, has computed on its timer.
    campeonato_test::configurar(state(), datos(), campeonato_test::kOtras);
    // An absence cannot be waited for directly, so a second window serves as the clock: it is
    // shown later, and by the time it has rows, a timer started by the first would have fired. The
    // region is switched for it and switched back, because both windows share the state.
    calculada();
    campeonato_test::configurar(state(), datos(), campeonato_test::kBrezalia);
    EXPECT_EQ(w->lista()->rowCount(), 0);
    ASSERT_TRUE(findControl<QGroupBox>(w.get(), u"Frame1Tipo"_s)->isVisible());
    EXPECT_FALSE(findControl<QRadioButton>(w.get(), u"Option1"_s)->isVisible());
    EXPECT_EQ(findControl<QRadioButton>(w.get(), u"Option2"_s)->text(), u"Reg Velocidad/M.Fondo"_s);
    dialogs().expectMessage(u"Selecione una opcion"_s).title(u"Aviso"_s);
    // No option has been chosen yet, so the button answers with the message and computes nothing.
    findControl<QPushButton>(w.get(), u"Command4"_s)->click();

    // The heading changes with the option itself, before Command4 computes anything.
    findControl<QRadioButton>(w.get(), u"Option3"_s)->click();
    EXPECT_EQ(findControl<QLabel>(w.get(), u"Label1"_s)->text(),
              u"Campto Regional Regularidad Fondo/GFondo"_s);
    // Set before the button is pressed, because Command4 stages the rows as well as listing them.
    // The mask has four characters here, against seven for Kordia.
    findControl<QCheckBox>(w.get(), u"Check2"_s)->setChecked(true);
    findControl<QPushButton>(w.get(), u"Command4"_s)->click();
    // A02's three prized long-distance arrivals (1003's pigeon never arrived).
    EXPECT_EQ(columna(*w, 1), (QStringList{u"1001"_s, u"1002"_s}));
    EXPECT_EQ(staged(u"lsocio"_s), (QStringList{u"****"_s, u"****"_s}));
    EXPECT_EQ(staged(u"titulo"_s).value(0), u"Campto Regional Regularidad Fondo/GFondo"_s);
    EXPECT_TRUE(findControl<QPushButton>(w.get(), u"Imprimir"_s)->isEnabled());

    // Brezalia prints its own template.
    dialogs().expectMessage(u"Actualice los Reportes "_s);
    w->rpt();
}

TEST_F(VentanaSeguridadTest, LongDistanceComputesWhileItOpensAndStagesAtOnce) {
    abrirRegion(campeonato_test::kKordia);
    CRsegFGF w(state());
    EXPECT_EQ(w.windowTitle(), u"Camptos Nacionales"_s);
    EXPECT_EQ(findControl<QLabel>(&w, u"Label1"_s)->text(),
              u"CAMPTO DE FONDO-GFONDO DE KORDIA 2026"_s);
    // The window has not been shown, so isVisible() would be false for any child; isVisibleTo()
    // tells whether the frame itself was hidden.
    EXPECT_FALSE(findControl<QGroupBox>(&w, u"Frame1"_s)->isVisibleTo(&w));
    // R01, of kind R: 1001's one designated pigeon.
    ASSERT_EQ(w.lista()->rowCount(), 1);
    EXPECT_EQ(w.lista()->rowTexts()[0],
              (QStringList{u"1"_s, u"1001"_s, u"Ana Uno"_s, u"NORTE"_s, u"1"_s, u"0,5000"_s}));
    // Neither show() nor rpt() has been called, so these rows were staged by the constructor.
    EXPECT_EQ(staged(u"titulo"_s), QStringList{u"Campto de Fondo-GFondo de Kordia"_s});
    EXPECT_EQ(staged(u"clasif"_s), QStringList{u"1"_s});
}

TEST_F(VentanaSeguridadTest, WithoutCampreTheLongDistanceWindowOpensItOrSaysItIsMissing) {
    abrirRegion(campeonato_test::kKordia);
    state().campeonato.dbCampre.close();
    {
        // The block destroys the window before the database is closed again. The constructor has
        // left dbCampre open in the shared state, which is why the second close is needed.
        CRsegFGF w(state());
        EXPECT_EQ(w.lista()->rowCount(), 1);
    }
    state().campeonato.dbCampre.close();
    // Closed first, since some platforms do not let an open file be removed.
    ASSERT_TRUE(QFile::remove(datos() + u"Campre.mdb"_s));
    dialogs().expectMessage(u"La Base de Datos Campre.mdb,No Existe"_s).title(u"Aviso"_s);
    CRsegFGF w(state());
    // Checked right after construction: the message belongs to the constructor, with no timer or
    // event loop involved. The window still comes up, with an empty list.
    dialogs().verifyDrained();
    EXPECT_EQ(w.lista()->rowCount(), 0);
}

} // namespace
