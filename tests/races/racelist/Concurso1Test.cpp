/*
 * Drives the race list window Concurso1 the way a user does, by toolbar commands, keys and clicks,
 * and checks the list, its frames, the stored rows and the shared program state. A test seeds
 * races and settings first, opens the window with abrir(), queues the dialogs and windows it
 * expects, and only then acts. That order matters: opening already reads the season and can itself
 * raise a message, and a dialog has to be expected before the step that shows it. The window, the
 * test and the season database meet in state(), so a value set there before opening shapes what
 * the window offers.
 */
#include "races/racelist/Concurso1.h"
#include "platform/db/FileErrors.h"
#include "platform/ui/ListView.h"
#include "tests/support/ArchivoOcupado.h"
#include "tests/support/Controls.h"
#include "tests/support/Informe.h"
#include "tests/support/Temporada.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>

using namespace Qt::StringLiterals;
using listaconcursos::Concurso1;
using testenv::findControl;

namespace {

// Holds one list window at a time over a season and a settings database that SetUp prepares anew
// for a test. Helpers such as boton() and ctrl() use lista_ without checking it, so they need
// abrir() first.
class ListaConcursos : public testenv::ProgramTest {
protected:
    void SetUp() override {
        // Comes before the assignments below, which then put this fixture's own dialogs, windows,
        // status line and settings database into the same state.
        abrirTemporada(state(), datos());
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.status = &status();
        // Club is the starting point; the tests of the federation's extras change it before they
        // open the list.
        state().TipoInstalacion = core::Instalacion::Club;
        state().dbConfig = db::Database::create(datos() + u"Config.mdb"_s);
        schema::Catalogue cat;
        QString error;
        // A failed ASSERT in SetUp ends it at once and the test body is not run, so a test never
        // works on a half-made settings database. configurar() comes last because it writes to the
        // config table made here.
        ASSERT_TRUE(schema::loadCatalogue(
            schema::catalogueFolder(testenv::sourceDir()) + u"/Config.json"_s, cat, error));
        ASSERT_TRUE(schema::createTables(state().dbConfig, cat, error)) << error.toStdString();
        configurar(u"2026"_s, u"Ustrava"_s);
    }
    void TearDown() override {
        // The window goes first, so that whatever its destruction sets off has happened by the
        // time the leftover dialogs and windows are checked.
        lista_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
        windows().closeAll();
    }
    // Leaves exactly one settings row, for the given year and community. It can be called again
    // within a test, but the window should be opened afterwards, as the tests here do, so that it
    // starts with the new settings.
    void configurar(const QString& ano, const QString& comunidad) {
        state().dbConfig.execute(u"delete from config"_s);
        state().dbConfig.execute(
            u"insert into config (confano, comunidad, confutm, confcocon, confdesE, zczs) "
            u"values (?, ?, true, true, 'D', 'N')"_s,
            {ano, comunidad});
        // The row was deleted and inserted anew, so the shared recordset is opened again to stand
        // on the new one.
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
    }
    db::Database& pal() { return state().dbPal; }
    // Fills four columns only; the rest stay as the table leaves them, and tests that need a
    // release time, a sector or totals add them by an update. The code is stored as given, yet the
    // list shows it in capitals: 'ab12' is later selected as 'AB12'.
    void concurso(const QString& codigo, const QString& fecha) {
        pal().execute(u"insert into concurso (cocodigo, conombre, cofecha, coadujov) "
                      u"values (?, 'CARRERA', ?, 'P')"_s,
                      {codigo, fecha});
    }
    // The new window is built before the assignment destroys the previous one. Widget pointers
    // taken from the earlier window are dead afterwards and must be looked up again. Tests that
    // reopen close the old window first, so that its closing work is done before the next one
    // starts.
    Concurso1& abrir() {
        lista_ = std::make_unique<Concurso1>(state());
        windows().track(lista_.get());
        lista_->show();
        // Keyboard tests type into QApplication::focusWidget(), which gives a widget of this list
        // only while the list is the active window.
        QApplication::setActiveWindow(lista_.get());
        return *lista_;
    }
    QAction* boton(const QString& clave) { return lista_->boton(clave); }
    // Gives the keys in the order of comandosConcurso1(), so the expected lists must follow that
    // order too. A button that is enabled but not shown is left out.
    QStringList habilitados() {
        QStringList r;
        for (const auto& c : listaconcursos::comandosConcurso1()) {
            if (boton(c.clave)->isEnabled() && boton(c.clave)->isVisible()) {
                r << c.clave;
            }
        }
        return r;
    }
    // An empty string stands for "no row selected", which lets tests compare against QString()
    // instead of handling a null row.
    QString seleccionada() {
        auto* f = lista_->lista()->selectedRow();
        return f ? ui::ListView::key(f) : QString();
    }
    // The key goes straight to the list, wherever the focus is. The second argument replaces Ctrl
    // rather than adding to it, so a combination has to name ControlModifier again.
    void ctrl(int tecla, Qt::KeyboardModifiers mod = Qt::ControlModifier) {
        QTest::keyClick(lista_->lista(), static_cast<Qt::Key>(tecla), mod);
    }
    // Opens the search frame through its button, types and accepts. On a miss the frame stays
    // open, so the caller then has to retry in it or cancel it.
    void buscar(const QString& texto) {
        lista_->ejecutar(u"so9"_s, false);
        auto* t = findControl<QLineEdit>(lista_.get(), u"Text1"_s);
        t->setText(texto);
        findControl<QPushButton>(lista_.get(), u"Command1"_s)->click();
    }
    // Empty until abrir() is called; one test never fills it, and TearDown's reset() then does
    // nothing.
    std::unique_ptr<Concurso1> lista_;
};

// The community is Kordia in both passes and only the kind of installation changes, so the button,
// the legend and the twelfth column must depend on the installation as well. A club in Kordia
// keeps 11 columns and the same title.
TEST_F(ListaConcursos, KordiaFederationGetsTheAutomaticClassificationAndItsLegend) {
    for (bool federacion : {true, false}) {
        state().TipoInstalacion =
            federacion ? core::Instalacion::Federacion : core::Instalacion::Club;
        configurar(u"2026"_s, u"Kordia"_s);
        abrir();
        EXPECT_EQ(boton(u"So22"_s)->isVisible(), federacion);
        // isHidden() tells the label's own state; isVisible() would also depend on whether the
        // widgets around it are shown.
        EXPECT_EQ(!findControl<QLabel>(lista_.get(), u"Label53"_s)->isHidden(), federacion);
        EXPECT_EQ(lista_->lista()->columnCount(), federacion ? 12 : 11);
        EXPECT_EQ(lista_->windowTitle(),
                  u"Mantenimiento de Concursos ; Coordenadas UTM ; Año :2026"_s);
        // The next pass changes the settings and opens a new window, so this one is finished
        // first.
        lista_->close();
    }
}

TEST_F(ListaConcursos, ToolbarOrderWithItsSeparators) {
    abrir();
    QStringList orden;
    for (QAction* a : findControl<QToolBar>(lista_.get(), u"Toolbar1"_s)->actions()) {
        // The bar belongs to the action whose name follows it: "|so2 so3" means that so2 is itself
        // a separator and so3 a button. Two bars in a row, as in "|so10 |so11", are two separators
        // side by side.
        orden << (a->isSeparator() ? u"|"_s : QString()) + a->objectName();
    }
    EXPECT_EQ(orden.join(u' '),
              u"so1 |so2 so3 |so4 so5 |so6 so7 |so8 so9 |so10 |so11 so12 |so13 so14 "
              u"|so15 so16 so17 so18 so19 |sep18 so20 |so21 So22"_s);
}

// Crosses a season before and one after the configured 2026 with and without races. so19 is
// enabled in all four cases. With races, season 27 offers so3, so5, so7, so12, so14, so18 and so20
// on top of what season 25 does; without races it adds only so3.
TEST_F(ListaConcursos, SeasonGatesOnTheToolbar) {
    struct Caso {
        const char16_t* trabajo;
        bool carreras;
        QStringList habilitados;
    } casos[] = {
        {u"25", true, {u"so1"_s, u"so9"_s, u"so16"_s, u"so17"_s, u"so19"_s}},
        {u"27", false, {u"so3"_s, u"so19"_s}},
        {u"25", false, {u"so19"_s}},
        {u"27",
         true,
         {u"so1"_s, u"so3"_s, u"so5"_s, u"so7"_s, u"so9"_s, u"so12"_s, u"so14"_s, u"so16"_s,
          u"so17"_s, u"so18"_s, u"so19"_s, u"so20"_s}},
    };
    for (const auto& c : casos) {
        // The cases share one database, so the race of the case before must go or a "no races"
        // case would still have one.
        pal().execute(u"delete from concurso"_s);
        if (c.carreras) {
            concurso(u"1"_s, u"2026-05-01"_s);
        }
        // Set before opening, since the buttons are checked as the freshly opened list leaves
        // them.
        state().AnoTrabajo = QString::fromUtf16(c.trabajo);
        abrir();
        EXPECT_EQ(habilitados(), c.habilitados)
            << QString::fromUtf16(c.trabajo).toStdString() << c.carreras;
        lista_->close();
    }
}

// Opening the list totals the conditions rows into their races. Race 2 cannot be written, and race
// 1, which could be, must stay unwritten too: the totals are stored together or not at all.
TEST_F(ListaConcursos, TotalsThatCannotBeStoredAreShownOnceAndNoneAreStored) {
    concurso(u"1"_s, u"2026-05-01"_s);
    concurso(u"2"_s, u"2026-05-02"_s);
    pal().execute(u"insert into palclub (pcccodigo, pcclub, pcnsocio, pcpaloma) "
                  u"values ('1', '0001', 2, 10), ('2', '0001', 3, 20)"_s);
    // The trigger refuses only updates of race 2, so reading and the inserts above are not
    // affected. Its text 'fila bloqueada' is what must come back after the colon in the message.
    testenv::otraCopia(pal().path(), "create trigger bloqueo before update on concurso "
                                     "when new.cocodigo = '2' begin "
                                     "select raise(abort, 'fila bloqueada'); end");
    dialogs()
        .expectMessage(u"No se han podido guardar los totales de los Concursos: fila bloqueada"_s)
        .icon(ui::Icon::Critical);
    // The message is expected before this line because it appears while the window opens, not on a
    // later command.
    abrir();
    EXPECT_EQ(lista_->lista()->rowCount(), 2);
    // Two empty totals prove that race 1's 10 pigeons were taken back along with race 2's failed
    // 20.
    EXPECT_EQ(pal()
                  .openRecordset(u"select count(*) as n from concurso where copalomas is null"_s)
                  .number(u"n"_s),
              2);
}

// Three ways of closing are compared: the so19 button, Ctrl+9 and the window's own close. All
// start from a main window whose items were switched off while the list was open.
TEST_F(ListaConcursos, ClosingGivesTheMainWindowItemsBackBySeason) {
    state().AnoTrabajo = u"25"_s;
    concurso(u"1"_s, u"2026-05-01"_s);
    abrir();
    EXPECT_FALSE(state().menus.isEnabled(u"m1salir"_s));
    // so19 closes the list. In the past season 25 this gives back m1salir but neither boton5 nor
    // m5datos, even though there is a race.
    lista_->ejecutar(u"so19"_s, false);
    EXPECT_TRUE(state().menus.isEnabled(u"m1salir"_s));
    EXPECT_FALSE(state().menus.isEnabled(u"boton5"_s));
    EXPECT_FALSE(state().menus.isEnabled(u"m5datos"_s));
    EXPECT_EQ(status().text(), u"Federación Colombófila Kordiana"_s);
    // Ctrl+9 enables the race data button whenever the season has races.
    abrir();
    ctrl(Qt::Key_9);
    EXPECT_TRUE(state().menus.isEnabled(u"boton5"_s));
    EXPECT_FALSE(lista_->isVisible());
    // The calendar season with club conditions but no races.
    state().AnoTrabajo = u"26"_s;
    pal().execute(u"delete from concurso"_s);
    // This conditions row has no race behind it, which is the point: in season 26 it is enough to
    // get boton5 back, while m5datos stays off.
    pal().execute(u"insert into palclub (pcccodigo, pcclub) values ('1', '0001')"_s);
    abrir();
    lista_->close();
    EXPECT_TRUE(state().menus.isEnabled(u"boton5"_s));
    EXPECT_FALSE(state().menus.isEnabled(u"m5datos"_s));
}

// By code the whole text must match, in capitals or not: "12" finds neither "123" nor "AB12". By
// date four ways of writing the day are accepted, all with two-digit day and month.
TEST_F(ListaConcursos, SearchesByWholeCodeAndByAnyDatePattern) {
    concurso(u"123"_s, u"2026-05-07"_s);
    concurso(u"ab12"_s, u"2026-05-08"_s);
    abrir();
    EXPECT_EQ(seleccionada(), u"123"_s);
    // After a miss the frame stays open, the toolbar stays off and the selected row does not move.
    dialogs().expectMessage(u"No se ha encontrado"_s).icon(ui::Icon::Information);
    buscar(u"12"_s);
    EXPECT_TRUE(findControl<QGroupBox>(lista_.get(), u"Frame1"_s)->isVisible());
    EXPECT_FALSE(boton(u"so1"_s)->isEnabled());
    EXPECT_EQ(seleccionada(), u"123"_s);
    // Typed into the frame that the miss left open, without pressing the search button again; the
    // toolbar is disabled at this point.
    findControl<QLineEdit>(lista_.get(), u"Text1"_s)->setText(u"ab12"_s);
    findControl<QPushButton>(lista_.get(), u"Command1"_s)->click();
    EXPECT_EQ(seleccionada(), u"AB12"_s);
    EXPECT_FALSE(findControl<QGroupBox>(lista_.get(), u"Frame1"_s)->isVisible());
    EXPECT_TRUE(boton(u"so1"_s)->isEnabled());
    // Switches from code to date, and the choice holds for the searches that follow, although the
    // frame is closed and opened between them.
    QTest::mouseClick(findControl<QWidget>(lista_.get(), u"Option2"_s), Qt::LeftButton);
    ASSERT_FALSE(lista_->ordenPorCodigo());
    for (const QString& p : {u"07/05/2026"_s, u"07/05/26"_s, u"07052026"_s, u"070526"_s}) {
        // The other race is selected first; otherwise a search that did nothing would still find
        // "123" selected and pass.
        lista_->lista()->selectRow(lista_->lista()->row(1));
        buscar(p);
        EXPECT_EQ(seleccionada(), u"123"_s) << p.toStdString();
    }
    dialogs().expectMessage(u"No se ha encontrado"_s);
    // The same day without leading zeros is not recognised: 07/05/26 finds the race, 7/5/26 does
    // not.
    buscar(u"7/5/26"_s);
    // The miss left the frame open, so it is cancelled before the keyboard part opens it again.
    findControl<QPushButton>(lista_.get(), u"Command2"_s)->click();

    // By the keyboard: Enter on the focused "Aceptar" searches, on "Cancelar" cancels.
    for (const bool aceptar : {true, false}) {
        lista_->lista()->selectRow(lista_->lista()->row(1));
        lista_->ejecutar(u"so9"_s, true);
        auto* frame = findControl<QGroupBox>(lista_.get(), u"Frame1"_s);
        ASSERT_TRUE(frame->isVisible());
        findControl<QLineEdit>(lista_.get(), u"Text1"_s)->setText(u"070526"_s);
        auto* b = findControl<QPushButton>(lista_.get(), aceptar ? u"Command1"_s : u"Command2"_s);
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Return);
        EXPECT_FALSE(frame->isVisible()) << aceptar;
        // Accepting moves the selection to the race of 7 May; cancelling leaves it on the row
        // selected at the start of the pass, in spite of the same text in the box.
        EXPECT_EQ(seleccionada(), aceptar ? u"123"_s : u"AB12"_s);
    }
}

TEST_F(ListaConcursos, PanelShowsTheClickedRaceAndTheArrowKeysTheNextOne) {
    configurar(u"2022"_s, u"Ustrava"_s);
    concurso(u"1"_s, u"2026-05-01"_s);
    concurso(u"2"_s, u"2026-05-02"_s);
    // A different name and sector for race 2 make it plain which race the panel is showing.
    pal().execute(u"update concurso set conombre = 'NORTE', nsector = '2' where cocodigo = '2'"_s);
    abrir();
    auto* l = lista_->lista();
    // With no row selected, Down goes to the first race.
    l->setFocus();
    l->clearSelection();
    // Clearing the selection does not clear the current item in Qt, and Down moves from the
    // current item. Both are cleared so that the key really starts from nowhere.
    l->setCurrentItem(nullptr);
    QTest::keyClick(l, Qt::Key_Down);
    EXPECT_EQ(lista_->valorPanel(u"Label18"_s)->text(), u"CARRERA"_s);
    EXPECT_EQ(seleccionada(), u"1"_s);
    // Item views receive mouse events on their viewport, and visualItemRect() is in viewport
    // coordinates, so the click has to be sent there.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->row(0)).center());
    // Both races are stored with 'P' in coadujov, yet a click is expected to show "PAño" and an
    // arrow key "Paño". The spelling follows the way the race was reached, and the checks hold on
    // to both.
    EXPECT_EQ(lista_->valorPanel(u"Label28"_s)->text(), u"PAño"_s);
    EXPECT_FALSE(lista_->valorPanel(u"Label52"_s)->isHidden());
    QTest::keyClick(lista_->lista(), Qt::Key_Down);
    EXPECT_EQ(lista_->valorPanel(u"Label18"_s)->text(), u"NORTE"_s);
    EXPECT_EQ(lista_->valorPanel(u"Label52"_s)->text(), u"2"_s);
    EXPECT_EQ(lista_->valorPanel(u"Label28"_s)->text(), u"Paño"_s);
    QTest::keyClick(lista_->lista(), Qt::Key_Down); // the last row shows itself
    EXPECT_EQ(state().ClaveSeleccionada.toString(), u"2"_s);
}

// The wording of the question depends on whether the race has rows in coldeta: race 2 has one,
// race 3 has none. After a deletion the selection passes to the row that followed, so deleting 2
// selects 3.
TEST_F(ListaConcursos, DeletionAsksAndRemovesTheRowWithoutARefill) {
    concurso(u"1"_s, u"2026-05-01"_s);
    concurso(u"2"_s, u"2026-05-02"_s);
    concurso(u"3"_s, u"2026-05-03"_s);
    pal().execute(u"insert into coldeta (codigo, anilla) values ('2', 'x')"_s);
    abrir();
    lista_->lista()->selectRow(lista_->lista()->row(1));
    dialogs()
        .expectMessage(u"Concurso con Datos,Confirma la Baja "_s, ui::Answer::No)
        .title(u"Aviso"_s);
    // Ctrl+3 and the so5 button lead to the same question. Answered with No, the row stays and
    // remains selected.
    ctrl(Qt::Key_3);
    EXPECT_EQ(seleccionada(), u"2"_s);
    dialogs().expectMessage(u"Concurso con Datos,Confirma la Baja "_s, ui::Answer::Yes);
    lista_->ejecutar(u"so5"_s, false);
    EXPECT_EQ(lista_->lista()->rowCount(), 2);
    EXPECT_EQ(seleccionada(), u"3"_s);
    // The pigeon row belonged to race 2 and must go with it.
    EXPECT_EQ(pal().openRecordset(u"select count(*) as n from coldeta"_s).number(u"n"_s), 0);
    dialogs().expectMessage(u"¿Desea Borrar el Concurso?"_s, ui::Answer::Yes).title(u"Atención"_s);
    lista_->ejecutar(u"so5"_s, false);
    EXPECT_EQ(seleccionada(), QString()); // the last row went: none follows it
    // With rows but none selected nothing happens.
    lista_->ejecutar(u"so5"_s, false);
    // A failing step is reported and keeps the row.
    auto v = db::Database::create(datos() + u"CMEGA.MDB"_s);
    // Deletions above passed without this file. Now it exists but has no tables, so the step that
    // uses it fails on 'pderoru'. It is closed here because only its presence on disk is needed.
    v.close();
    lista_->lista()->selectRow(lista_->lista()->row(0));
    dialogs().expectMessage(u"¿Desea Borrar el Concurso?"_s, ui::Answer::Yes);
    dialogs().expectMessage(u"No se ha podido borrar el Concurso: El motor de base de datos no "
                            u"encuentra la tabla o consulta de entrada 'pderoru'. Asegúrese de "
                            u"que existe y que su nombre está escrito correctamente."_s);
    lista_->ejecutar(u"so5"_s, false);
    EXPECT_EQ(lista_->lista()->rowCount(), 1);
    // The list and the table must agree after the failure: the race is still in both.
    EXPECT_EQ(pal().openRecordset(u"select count(*) as n from concurso"_s).number(u"n"_s), 1);
}

TEST_F(ListaConcursos, KeysFollowTheirOwnGatesInAPastSeason) {
    state().AnoTrabajo = u"25"_s;
    concurso(u"1"_s, u"2026-05-01"_s);
    pal().execute(u"insert into coldeta (codigo, anilla) values ('1', 'x')"_s);
    abrir();
    for (int t : {Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_7, Qt::Key_0}) {
        // These keys have no effect in season 25 although a race is selected; the check below
        // finds no window opened.
        ctrl(t);
    }
    ctrl(Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier);
    // Further modifiers beside Ctrl must not open anything either.
    ctrl(Qt::Key_2, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_TRUE(windows().openings().isEmpty());
    // The title and the Consulta flag are checked from inside the opening, when the window has
    // just been given them.
    windows().expectWindow(u"Concursos"_s, [this](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), u"Mantenimiento de Concursos-Consulta"_s);
        EXPECT_EQ(state().Consulta, QVariant(true));
    });
    ctrl(Qt::Key_1);
    windows().expectWindow(u"palclub"_s);
    ctrl(Qt::Key_6);
    // The only race is in row 0 of the list, while IndiceLista is 1.
    EXPECT_EQ(state().IndiceLista, QVariant(1));
    windows().expectWindow(u"Clasifg"_s);
    ctrl(Qt::Key_8);
    ctrl(Qt::Key_5);
    EXPECT_TRUE(findControl<QGroupBox>(lista_.get(), u"Frame1"_s)->isVisible());
    findControl<QPushButton>(lista_.get(), u"Command2"_s)->click();
    // Cancelling the search sets the toolbar again by its own rule: so12 and so20 are now enabled,
    // unlike in a freshly opened list of this season, and so3 stays off.
    EXPECT_TRUE(boton(u"so12"_s)->isEnabled());
    EXPECT_TRUE(boton(u"so20"_s)->isEnabled());
    EXPECT_FALSE(boton(u"so3"_s)->isEnabled());
}

// The warnings do not stop one another: a single press shows the missing release time, the bad
// sector and the missing pigeons, in that order. The last one ends the run, so no window opens.
TEST_F(ListaConcursos, ClassificationButtonWarnsAndTakesTheRaceSector) {
    configurar(u"2022"_s, u"Ustrava"_s);
    concurso(u"1"_s, u"2026-05-01"_s);
    pal().execute(u"update concurso set cosuelta = '__:__', nsector = '0'"_s);
    // A value that neither run should leave behind, so that the 0 and the 1 expected later can
    // only come from the button.
    state().campeonato.NSectorConcurso = 4;
    abrir();
    dialogs()
        .expectMessage(u"La Hora de Suelta o las Coordenadas del Concurso No estan Puestas"_s)
        .title(u"Aviso"_s);
    dialogs().expectMessage(u"El Nº de Sector no es Valido , Pon un Sector entre 1 y 5 "_s);
    dialogs().expectMessage(u"No Existen Palomas Grabadas"_s);
    lista_->ejecutar(u"so16"_s, false);
    // A stored sector '0' is taken over as it is, besides being reported.
    EXPECT_EQ(state().campeonato.NSectorConcurso, 0);
    // The race changes while the list stays open, so so16 has to read it from the database when
    // pressed. With a release time and coordinates the first warning disappears; an empty sector
    // is still reported, but counts as 1.
    pal().execute(u"update concurso set cosuelta = '10:00', coordenada = 1, coabcisa = 1, "
                  u"nsector = null"_s);
    dialogs().expectMessage(u"El Nº de Sector no es Valido , Pon un Sector entre 1 y 5 "_s);
    dialogs().expectMessage(u"No Existen Palomas Grabadas"_s);
    lista_->ejecutar(u"so16"_s, false);
    EXPECT_EQ(state().campeonato.NSectorConcurso, 1);
}

// Typed into the focused control, as the user types.
void teclas(const QString& t) {
    // The keys go to whatever holds the focus, so a wrong focus shows up as text in the wrong box.
    QTest::keyClicks(QApplication::focusWidget(), t);
    // Lets posted events run, so that a focus change put off by the window is complete before the
    // next key.
    QCoreApplication::processEvents();
}
void tecla(int k, Qt::KeyboardModifiers m = {}) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(k), m);
    QCoreApplication::processEvents();
}

// Ctrl+2 opens a small frame for the code before the race window itself. A known code is refused
// and the box emptied, an empty one is refused, and a new one opens the race window.
TEST_F(ListaConcursos, NewRaceFrameByKeyboard) {
    concurso(u"AB12"_s, u"2026-05-01"_s);
    abrir();
    ctrl(Qt::Key_2);
    auto* frame = findControl<QGroupBox>(lista_.get(), u"Frame4"_s);
    auto* text2 = findControl<QLineEdit>(lista_.get(), u"Text2"_s);
    ASSERT_TRUE(frame->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), text2);
    // The toolbar stays off for as long as the frame is open, and comes back by either way out of
    // it.
    EXPECT_FALSE(boton(u"so1"_s)->isEnabled());
    EXPECT_EQ(state().Alta, QVariant(true));
    // The column's eight characters, no more.
    teclas(u"123456789"_s);
    EXPECT_EQ(text2->text(), u"12345678"_s);
    // Selects the eight characters so that the next text replaces them; the box is full and would
    // take nothing more.
    QTest::keyClick(text2, Qt::Key_A, Qt::ControlModifier);
    // Blanks around the code and small letters do not make it new: it is compared as "AB12", which
    // exists.
    teclas(u" ab12 "_s);
    dialogs().expectMessage(u"Concurso Existente"_s).title(u"Aviso"_s).icon(ui::Icon::Information);
    tecla(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), text2);
    EXPECT_EQ(text2->text(), QString());
    // The box was emptied by the refusal, so pressing the button now tests an empty code.
    dialogs().expectMessage(u"Codigo Incorrecto"_s).title(u"aviso"_s);
    findControl<QPushButton>(lista_.get(), u"Command3"_s)->click();
    // teclas() looks up the focused widget before it processes events, so a pending return of the
    // focus to the box has to happen here.
    QCoreApplication::processEvents();
    // Only outer blanks are dropped; the inner one is kept and the code becomes "N 7".
    teclas(u"n 7"_s);
    windows().expectWindow(u"Concursos"_s);
    tecla(Qt::Key_Return); // on to "Aceptar"
    ASSERT_EQ(QApplication::focusWidget(), findControl<QPushButton>(lista_.get(), u"Command3"_s));
    tecla(Qt::Key_Return); // which Enter presses
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(text2->text(), u"N 7"_s);
    EXPECT_TRUE(boton(u"so1"_s)->isEnabled());
    // Esc in the code box closes the frame and gives the toolbar back.
    QApplication::setActiveWindow(lista_.get());
    ctrl(Qt::Key_2);
    teclas(u"9"_s);
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(frame->isVisible());
    // Esc must be used up by the frame and not go on to close the whole list.
    EXPECT_TRUE(lista_->isVisible());
    EXPECT_TRUE(boton(u"so3"_s)->isEnabled());
}

// A race's code is repeated in four tables, and changing it must move them together. Race 12 has
// one row in palclub, coldeta and cesta besides its own, so a full change gives 1 + 1 + 1 + 1 = 4
// rows with X7.
TEST_F(ListaConcursos, CodeChangeRewritesEveryTableOrNothing) {
    concurso(u"12"_s, u"2026-05-01"_s);
    concurso(u"AB12"_s, u"2026-05-02"_s);
    pal().execute(u"insert into palclub (pcccodigo, pcclub) values ('12', '0001')"_s);
    pal().execute(u"insert into coldeta (codigo, anilla) values ('12', 'x')"_s);
    pal().execute(u"insert into cesta (codigo, club) values ('12', '0001')"_s);
    abrir();
    auto cuenta = [this](const QString& sql) { return pal().openRecordset(sql).number(u"n"_s); };
    auto conX7 = [&] {
        return cuenta(u"select count(*) as n from palclub where pcccodigo = 'X7'"_s) +
               cuenta(u"select count(*) as n from coldeta where codigo = 'X7'"_s) +
               cuenta(u"select count(*) as n from cesta where codigo = 'X7'"_s) +
               cuenta(u"select count(*) as n from concurso where cocodigo = 'X7'"_s);
    };
    auto* text4 = findControl<QLineEdit>(lista_.get(), u"Text4"_s);
    auto* frame = findControl<QGroupBox>(lista_.get(), u"Frame5"_s);
    // Onto another race's code.
    ctrl(Qt::Key_7);
    // Text3 shows the code of the selected race, and the new one goes into Text4.
    EXPECT_EQ(findControl<QLineEdit>(lista_.get(), u"Text3"_s)->text(), u"12"_s);
    EXPECT_EQ(QApplication::focusWidget(), text4);
    teclas(u"ab12"_s);
    dialogs().expectMessage(u"Concurso Existente"_s).title(u"Aviso"_s);
    tecla(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), text4);
    // No rewrites nothing and fills the list again.
    teclas(u"x7"_s);
    dialogs().expectMessage(u"¿Deseas Cambiar de Codigo?"_s, ui::Answer::No).title(u"Aviso"_s);
    findControl<QPushButton>(lista_.get(), u"Command5"_s)->click();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(conX7(), 0);
    // Yes: the four tables, and the list shows the new code on the same row.
    ctrl(Qt::Key_7);
    // The trailing blank must not reach the tables, since the counts look for exactly 'X7'.
    teclas(u"x7 "_s);
    dialogs().expectMessage(u"¿Deseas Cambiar de Codigo?"_s, ui::Answer::Yes);
    findControl<QPushButton>(lista_.get(), u"Command5"_s)->click();
    EXPECT_EQ(conX7(), 4);
    // No row is left under the old code, so the rows were rewritten and not copied.
    EXPECT_EQ(cuenta(u"select count(*) as n from coldeta where codigo = '12'"_s), 0);
    EXPECT_NE(lista_->lista()->rowByKey(u"X7"_s), nullptr);
    EXPECT_TRUE(boton(u"so14"_s)->isEnabled());
    // Esc closes the frame; in a past season the key does nothing.
    ctrl(Qt::Key_7);
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(boton(u"so14"_s)->isEnabled());
}

// Goes through the three scopes of deletion one after another on the same race, each step starting
// from what the last one left. The number in the question counts pigeon rows in coldeta, not the
// figures kept in palclub.
TEST_F(ListaConcursos, PigeonDeletionByClubAllClubsAndMember) {
    configurar(u"2026"_s, u"Ustrava"_s);
    concurso(u"7"_s, u"2026-05-01"_s);
    pal().execute(u"insert into club (ccodigo, cnombre) values ('0012', 'DOCE')"_s);
    // Club 0020 has 1 pigeon in its conditions but two rows in coldeta, so the checks can tell
    // which table a figure comes from.
    pal().execute(u"insert into palclub (pcccodigo, pcclub, pcnsocio, pcpaloma) values "
                  u"('7', '0012', 1, 2), ('7', '0020', 1, 1)"_s);
    pal().execute(u"insert into coldeta (codigo, club, socio, anilla) values "
                  u"('7', '0012', 'A', '1'), ('7', '0012', 'B', '2'), ('7', '0020', 'C', '3'), "
                  u"('7', '0020', 'C', '4')"_s);
    abrir();
    auto* combo = findControl<QComboBox>(lista_.get(), u"Combo1"_s);
    auto* frame = findControl<QGroupBox>(lista_.get(), u"Frame6"_s);
    auto cuenta = [this](const QString& sql) {
        return pal().openRecordset(u"select count(*) as n from "_s + sql).number(u"n"_s);
    };
    lista_->ejecutar(u"so20"_s, false);
    ASSERT_TRUE(frame->isVisible());
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(QApplication::focusWidget(), combo);
    teclas(u"0012"_s);
    // Leaving the box looks up the club's name and moves the focus to the delete button, which
    // Space then presses.
    tecla(Qt::Key_Tab);
    EXPECT_EQ(findControl<QLineEdit>(lista_.get(), u"Text6"_s)->text(), u"DOCE"_s);
    EXPECT_EQ(QApplication::focusWidget(), findControl<QPushButton>(lista_.get(), u"Command7"_s));
    dialogs().expectMessage(u"Se Borraran 2 Palomas"_s, ui::Answer::Yes).title(u"Aviso"_s);
    tecla(Qt::Key_Space);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(cuenta(u"coldeta"_s), 2);
    EXPECT_EQ(cuenta(u"palclub"_s), 1);
    // The race's totals follow at once.
    auto rs = pal().openRecordset(u"select * from concurso"_s);
    // Only club 0020's conditions are left, and they say 1 pigeon; its two rows in coldeta do not
    // count here.
    EXPECT_EQ(rs.number(u"copalomas"_s), 1);
    EXPECT_EQ(rs.number(u"coclubreales"_s), 1);
    // By member: only the member's rows; the club's conditions stay.
    findControl<QRadioButton>(lista_.get(), u"Option6"_s)->click();
    EXPECT_EQ(findControl<QLabel>(lista_.get(), u"Label15"_s)->text(), u"Socios"_s);
    // The list now offers members instead of clubs. Both remaining rows belong to C, who is listed
    // once.
    EXPECT_EQ(combo->count(), 1);
    dialogs().expectMessage(u"No existen Palomas "_s);
    findControl<QPushButton>(lista_.get(), u"Command7"_s)->click();
    combo->setEditText(u"C"_s);
    dialogs().expectMessage(u"Se Borraran 2 Palomas del Socio "_s, ui::Answer::Yes);
    findControl<QPushButton>(lista_.get(), u"Command7"_s)->click();
    EXPECT_EQ(cuenta(u"coldeta"_s), 0);
    EXPECT_EQ(cuenta(u"palclub"_s), 1);
    // The member option stays: the button does nothing.
    lista_->ejecutar(u"so20"_s, false);
    EXPECT_FALSE(frame->isVisible());
    // All clubs: every conditions row of the race goes with its pigeons.
    pal().execute(u"insert into coldeta (codigo, club, socio, anilla) values "
                  u"('7', '0030', 'D', '5')"_s);
    findControl<QRadioButton>(lista_.get(), u"Option7"_s)->click();
    tecla(Qt::Key_Tab);
    EXPECT_EQ(findControl<QLineEdit>(lista_.get(), u"Text6"_s)->text(), u"Todos las Palomas"_s);
    dialogs().expectMessage(u"Se Borraran 1 Palomas"_s, ui::Answer::Yes);
    findControl<QPushButton>(lista_.get(), u"Command7"_s)->click();
    EXPECT_EQ(cuenta(u"coldeta"_s) + cuenta(u"palclub"_s), 0);
    dialogs().expectMessage(u"No hay Palomas Grabadas"_s).title(u"Aviso"_s);
    lista_->ejecutar(u"so20"_s, false);
    EXPECT_FALSE(frame->isVisible());
}

// Ticked rows are taken from top to bottom, whichever row is selected. Rows 0, 2 and 4 are races
// 1, 3 and 5: the first is declined, the second has no pigeons, and only the third is updated.
TEST_F(ListaConcursos, UpdateOffersEveryTickedRowAndSelectsTheRowAgain) {
    for (int i = 1; i <= 5; ++i) {
        concurso(QString::number(i), u"2026-05-0"_s + QString::number(i));
    }
    pal().execute(u"insert into coldeta (codigo, anilla, socio, club) values ('5', 'x', '1', "
                  u"'0001')"_s);
    abrir();
    auto* l = lista_->lista();
    for (int i : {0, 2, 4}) {
        ui::ListView::setChecked(l->row(i), true);
    }
    l->selectRow(l->row(2));
    dialogs()
        .expectMessage(u"¿Desea Actualizar el Concurso?"_s, ui::Answer::No)
        .title(u"Atención"_s);
    dialogs().expectMessage(u"¿Desea Actualizar el Concurso?"_s, ui::Answer::Yes);
    dialogs().expectMessage(u"No Existen Palomas Grabadas"_s).title(u"Aviso"_s);
    dialogs().expectMessage(u"¿Desea Actualizar el Concurso?"_s, ui::Answer::Yes);
    findControl<QPushButton>(lista_.get(), u"Command9"_s)->click();
    // The walk leaves race 5 as the last one handled, while the list goes back to race 3, which
    // was selected before it.
    EXPECT_EQ(state().ClaveSeleccionada.toString(), u"5"_s);
    EXPECT_EQ(seleccionada(), u"3"_s);
    EXPECT_TRUE(ui::ListView::isChecked(l->row(0)));
    EXPECT_TRUE(ui::ListView::isChecked(l->row(2)));
    // Only a completed update clears its tick; the declined race and the one without pigeons keep
    // theirs.
    EXPECT_FALSE(ui::ListView::isChecked(l->row(4)));
    EXPECT_FALSE(findControl<QGroupBox>(lista_.get(), u"Frame7"_s)->isVisible());
    EXPECT_EQ(pal()
                  .openRecordset(u"select copalreales from concurso where cocodigo = '5'"_s)
                  .number(u"copalreales"_s),
              1);
}

// A failure in one race is reported and the walk goes on to the next. The failed race keeps its
// tick and its stored totals.
TEST_F(ListaConcursos, AFailedUpdateLeavesItsRaceTicked) {
    for (int i = 1; i <= 2; ++i) {
        concurso(QString::number(i), u"2026-05-0"_s + QString::number(i));
    }
    pal().execute(u"update concurso set cosuelta = '07:00', coamanecer = '06:00', "
                  u"coatardecer = '21:00', codias = 2"_s);
    // Race 1's arrival cannot be read: its run stops; race 2's goes through.
    pal().execute(u"insert into coldeta (codigo, anilla, socio, club, comprobacion, dia) values "
                  u"('1', 'x', '1', '0001', 'ab:cd:ef', '1'), "
                  u"('2', 'y', '1', '0001', '10:00:00', '1')"_s);
    abrir();
    // Opening the list recounts the stored rows; the failed run must not touch them again.
    pal().execute(u"update concurso set copalreales = 7 where cocodigo = '1'"_s);
    auto* l = lista_->lista();
    l->setFocus();
    l->setCurrentItem(l->row(0));
    QTest::keyClick(l, Qt::Key_Space);
    QTest::keyClick(l, Qt::Key_Down);
    QTest::keyClick(l, Qt::Key_Space);
    ASSERT_TRUE(ui::ListView::isChecked(l->row(0)));
    ASSERT_TRUE(ui::ListView::isChecked(l->row(1)));
    // Tab stays in the list: the button is reached by the mouse.
    auto* actualizar = findControl<QPushButton>(lista_.get(), u"Command9"_s);
    dialogs().expectMessage(u"¿Desea Actualizar el Concurso?"_s, ui::Answer::Yes);
    dialogs()
        .expectMessage(u"Error 13: No coinciden los tipos (hora de llegada \"ab:cd:ef\" de la "
                       u"anilla x)"_s)
        .title(u"Aviso"_s);
    // This second question, right after the error, is the one for race 2.
    dialogs().expectMessage(u"¿Desea Actualizar el Concurso?"_s, ui::Answer::Yes);
    actualizar->click();
    EXPECT_TRUE(ui::ListView::isChecked(l->row(0))); // still to be done
    EXPECT_FALSE(ui::ListView::isChecked(l->row(1)));
    auto totales = [&](const QString& codigo) {
        return pal()
            .openRecordset(u"select copalreales from concurso where cocodigo = ?"_s, {codigo})
            .number(u"copalreales"_s);
    };
    EXPECT_EQ(totales(u"1"_s), 7);
    EXPECT_EQ(totales(u"2"_s), 1);
}

// In 2009 the frame opens but its button leads nowhere; from 2010 the chosen option decides the
// window. Options 3 and 4 open the same one and differ only in ListaDesdeConcurso, "Si" or "No".
TEST_F(ListaConcursos, BasketingDocumentsFromTwoThousandTen) {
    concurso(u"7"_s, u"2026-05-01"_s);
    pal().execute(u"update concurso set conombre = 'NORTE', cosuelta = '10:30'"_s);
    pal().execute(u"insert into coldeta (codigo, anilla) values ('7', 'x')"_s);
    configurar(u"2009"_s, u"Ustrava"_s);
    abrir();
    lista_->ejecutar(u"so17"_s, false);
    auto* frame = findControl<QGroupBox>(lista_.get(), u"Frame10"_s);
    ASSERT_TRUE(frame->isVisible());
    findControl<QPushButton>(lista_.get(), u"Command10"_s)->click();
    EXPECT_TRUE(windows().openings().isEmpty());
    lista_->close();
    configurar(u"2010"_s, u"Ustrava"_s);
    abrir();
    lista_->ejecutar(u"so17"_s, false);
    // The reopened list has its own frame; the pointer from the 2009 window no longer points to a
    // live widget.
    frame = findControl<QGroupBox>(lista_.get(), u"Frame10"_s);
    struct Caso {
        const char16_t *opcion, *ventana, *desde;
    } casos[] = {{u"Option3", u"Listenc", u"Si"},
                 {u"Option4", u"Listenc", u"No"},
                 {u"Option5", u"Lidaconf", u"Si"}};
    for (const auto& c : casos) {
        findControl<QRadioButton>(lista_.get(), QString::fromUtf16(c.opcion))->click();
        windows().expectWindow(QString::fromUtf16(c.ventana));
        findControl<QPushButton>(lista_.get(), u"Command10"_s)->click();
        EXPECT_EQ(state().ListaDesdeConcurso, QString::fromUtf16(c.desde));
    }
    EXPECT_EQ(state().ConcNombre, u"NORTE"_s);
    EXPECT_EQ(state().ConcSuelta, u"10:30"_s);
    EXPECT_TRUE(lista_->isVisible());
    // Unlike the other frames, this one stays after accepting, so several documents can be printed
    // in turn without reopening it.
    EXPECT_FALSE(frame->isHidden()); // it stays open
    // Closed by its "Salir", the CN1 window takes the frame away with it.
    windows().expectWindow(u"Listenc"_s, [this](QWidget*) { state().SalirCn1 = true; });
    findControl<QRadioButton>(lista_.get(), u"Option3"_s)->click();
    findControl<QPushButton>(lista_.get(), u"Command10"_s)->click();
    EXPECT_TRUE(frame->isHidden());
    findControl<QPushButton>(lista_.get(), u"Command11"_s)->click();
    EXPECT_FALSE(frame->isVisible());
}

// Every race gets one pigeon and could be classified, but only the ticked races 1 and 3 may reach
// the report. Race 2 is selected without a tick, which must neither include it nor move the start
// of the walk.
TEST_F(ListaConcursos, AutomaticClassificationWalksEveryTickedRowFromTheTop) {
    state().TipoInstalacion = core::Instalacion::Federacion;
    configurar(u"2026"_s, u"Kordia"_s);
    // The results are read back from this separate report database, which is made before the list
    // opens.
    db::Database informe = crearInforme(datos() + u"Informe.mdb"_s);
    for (const QString& c : QStringList{u"1"_s, u"2"_s, u"3"_s}) {
        concurso(c, u"2026-05-01"_s);
        pal().execute(u"update concurso set conasofe = 'S', copalomas = 5, cociento = 100 "
                      u"where cocodigo = ?"_s,
                      {c});
        pal().execute(u"insert into coldeta (codigo, anilla, comprobacion, dia, velocidad, "
                      u"distancia) values (?, ?, '10:00:00', '1', 1000, 300000)"_s,
                      {c, QString(u"26-"_s + c)});
    }
    abrir();
    ui::ListView* l = lista_->lista();
    ui::ListView::setChecked(l->row(0), true);
    ui::ListView::setChecked(l->row(2), true);
    l->selectRow(l->row(1)); // the walk starts at the top all the same
    lista_->ejecutar(u"So22"_s, false);
    db::Recordset rs = informe.openRecordset(u"select codigo from clasifg order by codigo"_s);
    QStringList codigos;
    for (; !rs.eof(); rs.moveNext()) {
        codigos << rs.text(u"codigo"_s);
    }
    // Exactly two rows, so race 2 was skipped and no race was written twice. The selection ends on
    // the last race classified.
    EXPECT_EQ(codigos, (QStringList{u"1"_s, u"3"_s}));
    EXPECT_EQ(seleccionada(), u"3"_s);
    EXPECT_FALSE(findControl<QGroupBox>(lista_.get(), u"Frame13"_s)->isVisible());
}

TEST_F(ListaConcursos, RecordCaptionsByOriginLookupBranchAndClassificationWindowBySeason) {
    // Without races the modify button sets its flags and opens nothing.
    abrir();
    state().Alta = true;
    lista_->ejecutar(u"so7"_s, false);
    // The flags change even with no race to edit: Alta was set just above so that its clearing can
    // be seen.
    EXPECT_EQ(state().Modificar, QVariant(true));
    EXPECT_EQ(state().Alta, QVariant(false));
    EXPECT_TRUE(windows().openings().isEmpty());
    lista_->close();
    concurso(u"1"_s, u"2026-05-01"_s);
    pal().execute(u"update concurso set cosuelta = '10:00', coordenada = 1, coabcisa = 1"_s);
    pal().execute(u"insert into coldeta (codigo, anilla, socio, club) values ('1', 'x', '1', "
                  u"'0001')"_s);
    abrir();
    // A zero key means that the toolbar command is used, otherwise Ctrl with that key. Ctrl+4 must
    // lead to the same title as so7. Inside the loop, tecla is this number and hides the helper
    // function of that name.
    for (const auto& [clave, tecla, caption] :
         {std::tuple{u"so1"_s, 0, u"Mantenimiento de Concursos-Consulta"_s},
          std::tuple{u"so7"_s, 0, u"Mantenimiento de Concursos-Modificar"_s},
          std::tuple{QString(), int(Qt::Key_4), u"Mantenimiento de Concursos-Modificar"_s}}) {
        windows().expectWindow(u"Concursos"_s,
                               [caption](QWidget* w) { EXPECT_EQ(w->windowTitle(), caption); });
        if (tecla) {
            ctrl(tecla);
        } else {
            lista_->ejecutar(clave, false);
        }
    }
    // The classification button opens the window of the season's form.
    for (const auto& [ano, ventana] :
         {std::pair{u"2013"_s, u"Clasifg"_s}, std::pair{u"2014"_s, u"Clasifg14"_s}}) {
        configurar(ano, u"Ustrava"_s);
        lista_->close();
        abrir();
        windows().expectWindow(ventana);
        lista_->ejecutar(u"so16"_s, false);
    }
    // As the race lookup of the race data window: the code goes there and
    // the list closes.
    state().AyudaConcurso = true;
    auto* datos = new QWidget;
    // The list has no pointer to this window; the object names of the window and of its box are
    // what it can be found by. From here on the local datos hides the fixture's function.
    datos->setObjectName(u"DatosConcur"_s);
    auto* caja = new QLineEdit(datos);
    caja->setObjectName(u"Text1"_s);
    windows().track(datos);
    datos->show();
    // Showing the other window may have taken the activation, so the list is made active again
    // before its command runs.
    QApplication::setActiveWindow(lista_.get());
    // The button that opened the race window above now hands over the code instead. It also clears
    // the flag, so the next use is an ordinary one.
    lista_->ejecutar(u"so1"_s, false);
    EXPECT_EQ(caja->text(), u"1"_s);
    EXPECT_FALSE(state().AyudaConcurso);
    EXPECT_FALSE(lista_->isVisible());
    // Created without a parent, so the test has to delete it itself.
    delete datos;
}

// The list built on a season another copy of the program holds says so and
// does not open half built.
TEST_F(ListaConcursos, AListThatCannotReadItsSeasonDoesNotOpen) {
    const QString temporada = datos() + u"Pal26.mdb"_s;
    // Written before the file is taken below, while the season can still be changed.
    concurso(u"7"_s, u"2026-05-01"_s);
    testenv::ArchivoOcupado otra(temporada, true);
    // Has the window service build a real Concurso1, so that the failure takes the same path as
    // when the program opens the list by name.
    windows().setMaker([this](const QString&, QWidget* parent) -> QWidget* {
        return new Concurso1(state(), parent);
    });
    dialogs()
        .expectMessage(u"No se puede abrir la ventana Concurso1: "_s +
                       db::lockedText(temporada, {}, false))
        .title(u"Aviso"_s)
        .icon(ui::Icon::Critical);
    // The caller gets null and not a window without data. lista_ is never set in this test.
    EXPECT_EQ(windows().create(QString(Concurso1::Nombre), nullptr), nullptr);
    // Opening the list switches main window items off; after a failed opening they must be usable
    // again, as there is no list left to close.
    EXPECT_TRUE(state().menus.isEnabled(u"m5datos"_s));
}

} // namespace
