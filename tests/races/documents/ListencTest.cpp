/*
 * Drives the CN1 window as a user does, with clicks and keys, and checks its lists, boxes,
 * messages and prints. `abrir` copies race C1 into the shared state and builds the window on it;
 * `tecla` then types into whatever has the focus, and `imprimir` goes through the frame that asks
 * for the scope. A print is checked in two places, the staged rows in `state().dbInforme` and the
 * finished pages in `impresos_`. An expected message has to be announced before the step that
 * raises it. The last test gives the race data window the same keys.
 */
#include "races/documents/Listenc.h"

#include "races/documents/Lidacon.h"

#include "app/schema/Catalogue.h"
#include "platform/ui/ListView.h"
#include "races/racelist/ComandosConcurso.h"
#include "tests/races/documents/Cn1Fixture.h"
#include "tests/support/Controls.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

const QString kFechaVacia = u"La Fecha de enceste esta vacia, debes corregirla"_s;

// The CN1 window over the three members' race, opened as the race list opens
// it, with a configuration of the region Ustrava.
class VentanaCn1 : public Cn1Test {
protected:
    // The state gets its dialogs, windows, status and reports from the test before a window is
    // built, so messages and prints can be checked instead of reaching the screen or a printer.
    void SetUp() override {
        Cn1Test::SetUp();
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.status = &status();
        state().services.reports = &impresos_;
        state().dbConfig = db::Database::create(datos() + u"Config.mdb"_s);
        schema::Catalogue cat;
        QString error;
        ASSERT_TRUE(schema::loadCatalogue(
            schema::catalogueFolder(testenv::sourceDir()) + u"/Config.json"_s, cat, error));
        ASSERT_TRUE(schema::createTables(state().dbConfig, cat, error)) << error.toStdString();
        state().dbConfig.execute(u"insert into config (confano, comunidad, federacion, "
                                 u"confnosist) values ('2026', 'Ustrava', 'FEDERACION NORTE', "
                                 u"'DUE\u00d1O')"_s);
        // Opened after the insert, so that the recordset has the configuration row to stand on.
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
        // "Ust" is deliberately not the region the prints use: for the community Ustrava they look
        // in "Zir". Tests rely on the difference to see which one was taken and that this value is
        // left alone.
        state().CodRegion = u"Ust"_s;
        // Prints look for their templates under the program folder, so each form the window can
        // ask for is put there; a test may then remove or override one.
        copiarPlantillas(programFolder(), {u"Comun/CN1Nacional.rpt"_s, u"Comun/encestessoc.rpt"_s,
                                           u"Comun/encestesReg.rpt"_s, u"Comun/encestesMio.rpt"_s,
                                           u"Comun/Modcn3.rpt"_s, u"Comun/Modcn3Reg.rpt"_s,
                                           u"Comun/listcesta.rpt"_s});
    }
    void TearDown() override {
        // The window is destroyed before the expectations are checked, so that anything it raises
        // while going away is still counted.
        w_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    // As the race list's "Aceptar" opens it: "Si" basketing, "No" clock check.
    documentos::Listenc& abrir(const QString& modo = u"Si"_s) {
        state().ClaveSeleccionada = u"C1"_s;
        // EXPECT and not ASSERT, because an ASSERT returns without a value and cannot stand in a
        // function that returns a reference.
        EXPECT_TRUE(listaconcursos::copiarDatosEnceste(state(), u"C1"_s));
        state().ListaDesdeConcurso = modo;
        // The mode is read from the state, so it has to be set before this point. The new window
        // replaces the one held in `w_`, and a reference from an earlier call is no longer valid
        // afterwards.
        w_ = std::make_unique<documentos::Listenc>(state());
        w_->show();
        // The lists react to the focus, which needs an active window and the pending events
        // handled; without this a test would look at lists that are not filled yet.
        QApplication::setActiveWindow(w_.get());
        QCoreApplication::processEvents();
        return *w_;
    }
    static QStringList filas(ui::ListView* l) {
        QStringList r;
        for (const QStringList& t : l->rowTexts()) {
            r << t.join(u'|');
        }
        return r;
    }
    QStringList anillas() {
        QStringList r;
        for (const QStringList& t : w_->palomas()->rowTexts()) {
            // Column 2 is the ring in both modes, after the number and the country.
            r << t.at(2);
        }
        return r;
    }
    QStringList enceste(const QString& columna) {
        // Reads the rows the window itself staged, through the database kept in the state.
        return columnaInforme(state().dbInforme, u"enceste"_s, columna);
    }
    void accion(const QString& clave) { findControl<QAction>(w_.get(), clave)->trigger(); }
    void tecla(int k, Qt::KeyboardModifiers m = {}) {
        // The key goes to the widget with the focus and not to a named one, so a test has to know,
        // or set, where the focus is.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(k), m);
        QCoreApplication::processEvents();
    }
    template <typename T> T* control(const QString& nombre) {
        return findControl<T>(w_.get(), nombre);
    }
    // Prints with the frame "Tipo de impreso": `clave` chooses the print.
    void imprimir(const QString& clave, bool regional = false) {
        accion(clave);
        // A failed ASSERT leaves only this helper; the calling test goes on, and its own checks on
        // the prints have to catch the rest.
        ASSERT_TRUE(control<QGroupBox>(u"Frame5"_s)->isVisible());
        control<QRadioButton>(regional ? u"Option2"_s : u"Option1"_s)->click();
        control<QPushButton>(u"Command1"_s)->click();
        // The frame has to close after "Aceptar" even when nothing could be printed, as in the
        // tests where a message comes up instead.
        EXPECT_FALSE(control<QGroupBox>(u"Frame5"_s)->isVisible());
    }

    std::unique_ptr<documentos::Listenc> w_;
    // The state keeps a pointer to this collector, which gathers each printed document in order,
    // so `last()` is the most recent print.
    InformesVistos impresos_;
};

TEST_F(VentanaCn1, OpeningShowsTheRaceWithItsKindAgeAndModalityWords) {
    struct Caso {
        const char16_t *clase, *edad, *campeonato, *na, *adu, *modalidad;
    } casos[] = {
        {u"R", u"A", u"V", u"Rayon", u"Adulto", u"Velocidad"},
        {u"A", u"P", u"J", u"Regional", u"Jovenes", u""},
        {u"D", u"J", u"P", u"", u"Jovenes", u""},
        {u"I", u"A", u"C", u"", u"Adulto", u""},
        {u"M", u"A", u"G", u"", u"Adulto", u"Gran Fondo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.clase).toStdString());
        // The race is changed before the window opens, because its words are worked out from the
        // codes copied at that moment. Of the modality codes tried, J, P and C have no word and
        // leave the box empty.
        pal().execute(u"update concurso set conasofe = ?, coadujov = ?, mcampto = ?"_s,
                      {QString::fromUtf16(c.clase), QString::fromUtf16(c.edad),
                       QString::fromUtf16(c.campeonato)});
        auto& w = abrir();
        EXPECT_EQ(w.windowTitle(), u"CN1 de Enceste/Comprobacion"_s);
        EXPECT_EQ(w.caja(12)->text(), QString::fromUtf16(c.na));
        EXPECT_EQ(w.caja(13)->text(), QString::fromUtf16(c.adu));
        EXPECT_EQ(w.caja(9)->text(), QString::fromUtf16(c.modalidad));
        EXPECT_EQ(w.caja(1)->text(), u"C1"_s);
        EXPECT_EQ(w.caja(2)->text(), u"Vuelta"_s);
        EXPECT_EQ(w.caja(4)->text(), u"02/05/2026"_s);
        EXPECT_TRUE(w.caja(1)->isReadOnly());
        // Closed before the next case, so that each one starts from a freshly opened window.
        w_.reset();
    }
    // No basketing date: the message, then the window with the box empty.
    pal().execute(u"update concurso set coenceste = null"_s);
    // Announced before `abrir`, since the message comes up while the window is opening.
    dialogs().expectMessage(kFechaVacia).title(u"Aviso"_s);
    auto& w = abrir();
    EXPECT_TRUE(w.caja(4)->text().isEmpty());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(state().CodRegion, u"Ust"_s); // the region is left as it was
}

TEST_F(VentanaCn1, PigeonColumnsByModeAndThePrintButtonOnceTheMembersHaveTheFocus) {
    state().ClaveSeleccionada = u"C1"_s;
    listaconcursos::copiarDatosEnceste(state(), u"C1"_s);
    state().ListaDesdeConcurso = u"Si"_s;
    // Built without being shown, so no list has had the focus yet: printing the form is still
    // disabled, while the clock list, which needs no ticks, is already offered.
    auto w = std::make_unique<documentos::Listenc>(state());
    EXPECT_FALSE(findControl<QAction>(w.get(), u"mb4"_s)->isEnabled());
    EXPECT_TRUE(findControl<QAction>(w.get(), u"mb5"_s)->isEnabled());
    w.reset();
    // The two modes share their first five columns. Basketing ends with the remarks; the clock
    // check has the hour and the day in their place, with slightly different widths for the chip
    // and the colour.
    struct Caso {
        const char16_t* modo;
        QStringList columnas;
        QList<int> anchos;
    } casos[] = {
        {u"Si",
         {u"N\u00ba"_s, u"Pais"_s, u"Anilla"_s, u"Rossor/Chip"_s, u"Color"_s, u"Observ"_s},
         {601, 600, 1240, 2000, 2000, 2130}},
        {u"No",
         {u"N\u00ba"_s, u"Pais"_s, u"Anilla"_s, u"Rossor/Chip"_s, u"Color"_s, u"Hora"_s, u"Dia"_s},
         {601, 600, 1240, 1950, 1999, 1432, 716}},
    };
    for (const Caso& c : casos) {
        auto& v = abrir(QString::fromUtf16(c.modo));
        ui::ListView* p = v.palomas();
        QStringList columnas;
        for (int i = 0; i < p->columnCount(); ++i) {
            columnas << p->headerItem()->text(i);
            // The widths are given in twips, but a column is never narrower than its heading
            // needs, and that depends on the font. The expected value is therefore the larger of
            // the two.
            EXPECT_EQ(p->columnWidth(i),
                      std::max(ui::twipsToPixels(c.anchos[i]), p->header()->sectionSizeHint(i)))
                << i;
        }
        EXPECT_EQ(columnas, c.columnas);
        // The members have the focus as soon as the window is open, and this is what enables the
        // button that was disabled above.
        EXPECT_EQ(QApplication::focusWidget(), v.socios());
        EXPECT_TRUE(findControl<QAction>(&v, u"mb4"_s)->isEnabled());
        // The first member's pigeons; "Color" empty, a missing chip one blank.
        ASSERT_EQ(p->rowCount(), 1);
        EXPECT_EQ(p->row(0)->text(1), u"E"_s);
        EXPECT_EQ(p->row(0)->text(4), QString());
        w_.reset();
    }
}

TEST_F(VentanaCn1, TheMembersWithTheirPigeonsFollowingTheSelection) {
    // A null chip is shown as a single blank, which the second pigeon's row below has to show.
    pal().execute(u"update coldeta set rosor = null where anilla = '26-0000002'"_s);
    auto& w = abrir(u"No"_s);
    EXPECT_EQ(filas(w.socios()),
              (QStringList{u"200|||1|123456"_s, u"300|"_s + nombreLargo() + u"|0001|3|123456"_s,
                           u"R100|Ana Ruiz|0001|2|123456"_s}));
    // Box 6 holds the number of members listed and box 7 the number of their pigeons, 1 + 3 + 2.
    EXPECT_EQ(w.caja(6)->text(), u"3"_s);
    EXPECT_EQ(w.caja(7)->text(), u"6"_s);
    EXPECT_EQ(anillas(), QStringList{u"25-0000007"_s});
    tecla(Qt::Key_Down);
    // A pigeon without a checked time shows the bare mask of blanks and colons, and its day is
    // empty.
    EXPECT_EQ(filas(w.palomas()), (QStringList{u"1|E|26-0000001|CHIP-0001||09:10:11.5|2"_s,
                                               u"2|E|26-0000002| ||  :  :  |"_s,
                                               u"3|E|26-0000003|CHIP-0003||10:00:00|1"_s}));
    // The order of arrival.
    control<QRadioButton>(u"Option4"_s)->click();
    EXPECT_EQ(anillas(), (QStringList{u"26-0000002"_s, u"26-0000003"_s, u"26-0000001"_s}));
    // End, Down on the last member, Home, Page Down and the mouse all show
    // the selected member's pigeons.
    w.socios()->setFocus();
    // The list was given the focus back just before, since `tecla` would otherwise send End to
    // another control.
    tecla(Qt::Key_End);
    EXPECT_EQ(anillas(), (QStringList{u"26-0001234"_s, u"26-0005555"_s}));
    tecla(Qt::Key_Down);
    // Down on the last row has nowhere to go. The selection must stay where it is, and the pigeons
    // with it, rather than being cleared.
    EXPECT_EQ(w.socios()->selectedRow(), w.socios()->row(2));
    EXPECT_EQ(anillas(), (QStringList{u"26-0001234"_s, u"26-0005555"_s}));
    tecla(Qt::Key_Home);
    EXPECT_EQ(anillas(), QStringList{u"25-0000007"_s});
    tecla(Qt::Key_PageDown);
    EXPECT_EQ(anillas().size(), 2);
    const QRect r = w.socios()->visualItemRect(w.socios()->row(1));
    // The rectangle of a row is measured in the list's viewport, so the click has to be sent there
    // and not to the list.
    QTest::mouseClick(w.socios()->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(anillas().size(), 3);
    // A letter searches nothing; Enter and a double-click go to the pigeons.
    tecla(Qt::Key_R);
    // The usual search by typing of a Qt list would have jumped to R100; the selection must stay
    // on 300.
    EXPECT_EQ(w.socios()->selectedRow(), w.socios()->row(1));
    tecla(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.palomas());
    // From the pigeons, Escape goes one step back and leaves the window open.
    tecla(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), w.socios());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(VentanaCn1, TicksSetByHandStayUntilTodoIsClicked) {
    auto& w = abrir();
    ui::ListView* l = w.socios();
    EXPECT_EQ(l->checkedRows().size(), 0);
    ui::ListView::setChecked(l->row(2), true);
    // Moves the focus away and back again, because returning to the members can list them anew,
    // and a tick set by hand must survive that.
    w.palomas()->setFocus();
    tecla(Qt::Key_Escape);
    ASSERT_EQ(QApplication::focusWidget(), l);
    EXPECT_EQ(l->checkedRows(), QList<QTreeWidgetItem*>{l->row(2)});
    auto* todo = control<QCheckBox>(u"Todo"_s);
    todo->click();
    EXPECT_EQ(l->checkedRows().size(), 3);
    EXPECT_EQ(QApplication::focusWidget(), l);
    todo->click();
    EXPECT_EQ(l->checkedRows().size(), 0);
    // From the keyboard: the blank ticks the selected member.
    tecla(Qt::Key_Down);
    // The first row was selected, so Down has moved to member 300, and the blank ticks that row
    // alone.
    tecla(Qt::Key_Space);
    EXPECT_EQ(l->checkedRows(), QList<QTreeWidgetItem*>{l->row(1)});
}

TEST_F(VentanaCn1, TheClubFilterAndItsTwoMessages) {
    // Sets up the two ways a club can be wrong: 0003 exists but has no pigeons in the race, and
    // 0009 has pigeons in the race but no row in `club`.
    pal().execute(u"insert into club (ccodigo, cnombre) values ('0003', 'TRES')"_s);
    pal().execute(u"update coldeta set club = '0009' where socio = '200'"_s);
    auto& w = abrir();
    auto* club = control<QCheckBox>(u"Club"_s);
    auto* text5 = control<QLineEdit>(u"Text5"_s);
    // Ticked with no code: nothing listed, the pigeons kept.
    club->click();
    // Ticking the box sends the user straight to the code. The filter is applied on leaving it,
    // which is why the members then take the focus.
    ASSERT_EQ(QApplication::focusWidget(), text5);
    w.socios()->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.socios()->rowCount(), 0);
    EXPECT_EQ(w.caja(6)->text(), u"0"_s);
    EXPECT_EQ(w.caja(7)->text(), u"0"_s);
    // The pigeons of the member shown last stay on view although no member is listed any more.
    EXPECT_EQ(anillas(), QStringList{u"25-0000007"_s});
    club->click(); // unticked: the focus stays off the empty list
    club->click();
    // A club of the race: its members only, the counts of every club.
    QTest::keyClicks(text5, u"0001"_s);
    tecla(Qt::Key_Tab);
    EXPECT_EQ(w.caja(10)->text(), u"UNO"_s);
    EXPECT_EQ(filas(w.socios()).size(), 2);
    // Member 200 was moved to club 0009, so the pigeons left are 3 + 2 = 5.
    EXPECT_EQ(w.caja(7)->text(), u"5"_s);
    EXPECT_EQ(text5->maxLength(), 4);
    // A club without rows in the race, and one with rows but no club row.
    const std::pair<const char16_t*, const char16_t*> malos[] = {
        {u"0003", u"Club inexistente en este Concurso"}, {u"0009", u"Club inexistente"}};
    for (const auto& [codigo, mensaje] : malos) {
        text5->setFocus();
        text5->setText(QString::fromUtf16(codigo));
        dialogs().expectMessage(QString::fromUtf16(mensaje)).title(u"Aviso"_s);
        // Leaving the box is what checks the code, so the message has to be expected before this
        // step.
        w.socios()->setFocus();
        // The focus does not have to be back at once, so the comparison is tried again until it
        // is. The rejected code is wiped and the members listed for 0001 stay.
        QTRY_COMPARE(QApplication::focusWidget(), text5);
        EXPECT_TRUE(text5->text().isEmpty());
        EXPECT_TRUE(w.caja(10)->text().isEmpty());
        EXPECT_EQ(filas(w.socios()).size(), 2); // the list as it was
    }
}

TEST_F(VentanaCn1, TheCn1FormByItsOptionsWithoutMovingTheSelection) {
    auto& w = abrir(u"No"_s);
    control<QCheckBox>(u"Todo"_s)->click();
    // All are ticked but a middle row is selected: a print that walked the list by moving the
    // selection would leave it elsewhere.
    w.socios()->selectRow(w.socios()->row(1));
    imprimir(u"mb4"_s);
    ASSERT_EQ(impresos_.vistos.size(), 1);
    const report::Document& d = impresos_.vistos[0];
    EXPECT_EQ(d.templateName, u"CN1Nacional.rpt"_s);
    // Row 4 is the first pigeon of R100, after one of 200 and three of 300.
    EXPECT_EQ(enceste(u"lsocio"_s).at(4), u"N900"_s);
    EXPECT_EQ(enceste(u"hora"_s).at(4), u"14"_s);
    EXPECT_EQ(enceste(u"distancia"_s).at(0), u"123456 "_s);
    EXPECT_EQ(enceste(u"federacion"_s).at(0), u"FEDERACION NORTE"_s);
    EXPECT_EQ(w.socios()->selectedRow(), w.socios()->row(1));
    EXPECT_GE(d.pages[0].rowContaining(u"FEDERACION NORTE"_s), 0);
    EXPECT_GE(d.pages[0].rowContaining(u"Licencia N900  Ana Ruiz"_s), 0);
    const qsizetype fila = d.pages[0].rowContaining(u"0001234"_s);
    // ASSERT, because the row found is used as an index just below and would be out of range if
    // the ring were not on the page.
    ASSERT_GE(fila, 0);
    EXPECT_TRUE(d.pages[0].textRows().at(fila).contains(u"14 | 05 | 33"_s))
        << d.pages[0].textRows().at(fila).toStdString();

    // Regional: the regional form, the licence itself; one member unticked.
    ui::ListView::setChecked(w.socios()->row(2), false);
    imprimir(u"mb4"_s, true);
    EXPECT_EQ(impresos_.vistos.last().templateName, u"encestesReg.rpt"_s);
    // Without R100's two pigeons four rows are left, and a regional print shows the licence itself
    // even though the race is national.
    EXPECT_EQ(enceste(u"lsocio"_s),
              (QStringList{u"200       "_s, u"300       "_s, u"300       "_s, u"300       "_s}));
    // The clock list: every member, ticked or not.
    imprimir(u"mb5"_s, true);
    EXPECT_EQ(impresos_.vistos.last().templateName, u"Modcn3Reg.rpt"_s);
    // R100 is still unticked and must nevertheless be in the clock list, with its clock on the
    // page.
    EXPECT_EQ(enceste(u"lsocio"_s).size(), 3);
    EXPECT_GE(impresos_.vistos.last().pages[0].rowContaining(u"Tipes"_s), 0);
    // "Cancelar" chooses nothing.
    accion(u"mb4"_s);
    control<QPushButton>(u"Command2"_s)->click();
    EXPECT_FALSE(control<QGroupBox>(u"Frame5"_s)->isVisible());
    // Two forms and one clock list; "Cancelar" added nothing.
    EXPECT_EQ(impresos_.vistos.size(), 3);
}

TEST_F(VentanaCn1, ASocialRaceRegionalPrintsTheSocialFormFromTheRegionsFolder) {
    pal().execute(u"update concurso set conasofe = 'S'"_s);
    // A region's own copy wins over the common one: the prints look in "Zir"'s.
    for (const char16_t* region : {u"Zir", u"Ust"}) {
        // Each region gets its own copy of the social form with its name written into the heading,
        // so the printed page tells which folder it came from.
        const QString carpeta =
            programFolder() + u"/reportes/Reportes"_s + QString::fromUtf16(region);
        QDir().mkpath(carpeta);
        QFile f(programFolder() + u"/reportes/Comun/encestessoc.rpt"_s);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray t = f.readAll();
        // The heading "(SOCIAL)" becomes "(SOCIAL Zir)" or "(SOCIAL Ust)".
        t.replace("(SOCIAL)", QByteArray("(SOCIAL " + QString::fromUtf16(region).toUtf8() + ")"));
        QFile g(carpeta + u"/encestessoc.rpt"_s);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(t);
    }
    auto& w = abrir();
    control<QCheckBox>(u"Todo"_s)->click();
    imprimir(u"mb4"_s, true);
    ASSERT_EQ(impresos_.vistos.size(), 1);
    const report::Document& d = impresos_.vistos[0];
    EXPECT_EQ(d.templateName, u"encestessoc.rpt"_s);
    // The copy in "Zir" is used although the state says "Ust", because the region of the prints
    // follows from the community in the configuration. The state's own value must be unchanged
    // afterwards.
    EXPECT_GE(d.pages[0].rowContaining(u"(SOCIAL Zir)"_s), 0);
    EXPECT_EQ(enceste(u"desigs"_s), QStringList(6, u"D"_s));
    EXPECT_EQ(state().CodRegion, u"Ust"_s);
    (void)w;
}

TEST_F(VentanaCn1, NothingTickedIsSaidNoMembersPrintsAnEmptyClockListAndAMissingTemplateAsks) {
    auto& w = abrir();
    // No member ticked: said, and no empty form.
    dialogs()
        .expectMessage(u"No hay ning\u00fan Socio marcado"_s)
        .title(u"Aviso"_s)
        .icon(ui::Icon::Information);
    imprimir(u"mb4"_s, true);
    EXPECT_TRUE(impresos_.vistos.isEmpty());
    EXPECT_FALSE(control<QGroupBox>(u"Frame5"_s)->isVisible());
    // No member listed: the clock list prints empty.
    control<QCheckBox>(u"Club"_s)->click();
    // Ticking "Club" and leaving its code empty is a quick way to a window without members.
    w.socios()->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(w.socios()->rowCount(), 0);
    imprimir(u"mb5"_s);
    // An empty clock list is still a document: the page is printed and no rows are staged. This
    // differs from the form, which refuses when nobody is ticked.
    EXPECT_EQ(impresos_.vistos.size(), 1);
    EXPECT_TRUE(enceste(u"lsocio"_s).isEmpty());
    // With its one copy gone the print cannot be made. The user gets a message, and the count of
    // documents stays at one.
    QFile::remove(programFolder() + u"/reportes/Comun/Modcn3.rpt"_s);
    dialogs().expectMessage(u"Actualice los Reportes "_s).title(u"Aviso"_s);
    imprimir(u"mb5"_s);
    EXPECT_EQ(impresos_.vistos.size(), 1);
}

TEST_F(VentanaCn1, TheMembersOwnListAndTheBasketListOfferedByNoControl) {
    auto& w = abrir(u"No"_s);
    // This print goes by the selected member and not by ticks: nobody is ticked here.
    w.socios()->selectRow(w.socios()->row(2));
    w.ImprimirEncestesMio();
    ASSERT_EQ(impresos_.vistos.size(), 1);
    EXPECT_EQ(impresos_.vistos[0].templateName, u"encestesMio.rpt"_s);
    EXPECT_EQ(enceste(u"socio"_s), QStringList(2, u"LOS RUIZ"_s));
    // The heading takes the name stored in `confnosist`, while the CN1 form prints the one in
    // `federacion`.
    EXPECT_EQ(enceste(u"federacion"_s).at(0), u"DUE\u00d1O"_s);
    EXPECT_GE(impresos_.vistos[0].pages[0].rowContaining(u"LOS RUIZ"_s), 0);
    // The basket list goes by the ticks, so it prints the three pigeons of 300 while R100 is still
    // the selected row.
    ui::ListView::setChecked(w.socios()->row(1), true);
    w.ImprimirListaCestasCN1();
    EXPECT_EQ(impresos_.vistos.last().templateName, u"listcesta.rpt"_s);
    EXPECT_EQ(enceste(u"seg"_s), (QStringList{u"11"_s, u"  "_s, u"00"_s}));
}

TEST_F(VentanaCn1, SalirSaysSoToTheRaceListAndCtrlSDoesNot) {
    auto& w = abrir();
    tecla(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(w.isVisible());
    // The race list learns from this flag how the window was left: Ctrl+S closes without setting
    // it, and the action `mb6` sets it.
    EXPECT_FALSE(state().SalirCn1);
    auto& v = abrir();
    accion(u"mb6"_s);
    EXPECT_FALSE(v.isVisible());
    EXPECT_TRUE(state().SalirCn1);
    // The legend's keys: Ctrl+R the clock list, Ctrl+I the form.
    state().SalirCn1 = false;
    abrir();
    tecla(Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(control<QGroupBox>(u"Frame5"_s)->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), control<QRadioButton>(u"Option1"_s));
    tecla(Qt::Key_Return); // Enter goes on to "Aceptar"
    EXPECT_EQ(QApplication::focusWidget(), control<QPushButton>(u"Command1"_s))
        << QApplication::focusWidget()->objectName().toStdString();
    // The blank presses the button that has the focus. The scope was not touched, so the first
    // option applies and the national clock list is printed.
    tecla(Qt::Key_Space);
    ASSERT_EQ(impresos_.vistos.size(), 1);
    EXPECT_EQ(impresos_.vistos[0].templateName, u"Modcn3.rpt"_s);
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(w_->isVisible());
    EXPECT_FALSE(state().SalirCn1);
}

// The race data window keeps the keys of this one over its own race box: the
// box checked when left, Enter from list to list, Escape from the pigeons
// back to the members, no search by typing, Ctrl+I and Ctrl+S.
TEST_F(VentanaCn1, TheRaceDataWindowTakesTheSameKeysOverItsRaceBox) {
    copiarPlantillas(programFolder(), {u"Comun/datosconc.rpt"_s});
    // This window is a local one and not `w_`, so `control` and `accion` would look in the wrong
    // place. Its controls are found from `w` itself, while `tecla` works as before because it
    // follows the focus.
    documentos::Lidacon w(state());
    w.show();
    QApplication::setActiveWindow(&w);
    QCoreApplication::processEvents();
    QLineEdit* text1 = w.caja(1);
    ASSERT_EQ(QApplication::focusWidget(), text1);
    QTest::keyClicks(text1, u"C9"_s);
    // The race code is checked when Enter leaves the box. An unknown one gives the message, wipes
    // the box, brings the focus back and lists nothing.
    dialogs().expectMessage(u"Concurso Inexistente"_s);
    tecla(Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), text1);
    EXPECT_TRUE(text1->text().isEmpty());
    EXPECT_EQ(w.socios()->rowCount(), 0);

    // The code is typed in small letters and must still find race C1.
    QTest::keyClicks(text1, u"c1"_s);
    tecla(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), w.socios());
    EXPECT_EQ(w.caja(2)->text(), u"Vuelta"_s);
    ASSERT_EQ(w.socios()->rowCount(), 3);
    // The row selected on arrival is kept for comparison, since R would otherwise lead to R100.
    const QTreeWidgetItem* primero = w.socios()->selectedRow();
    ASSERT_TRUE(primero);
    tecla(Qt::Key_R); // a member's first letter moves nothing
    EXPECT_EQ(w.socios()->selectedRow(), primero);
    tecla(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.palomas());
    tecla(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), w.socios());
    // Two Enters in a row: the first goes from the members to the pigeons, the second from the
    // pigeons to the first option.
    tecla(Qt::Key_Return);
    tecla(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), findControl<QRadioButton>(&w, u"Option1"_s));

    tecla(Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(impresos_.vistos.size(), 1);
    EXPECT_EQ(impresos_.vistos[0].templateName, u"datosconc.rpt"_s);
    tecla(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(w.isVisible());
}

} // namespace
