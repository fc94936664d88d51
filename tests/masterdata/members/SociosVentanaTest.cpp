/*
 * Drives the member list window and the record window it opens with key presses, toolbar actions
 * and clicks, then checks the controls, the list and the database. Each test opens its own list
 * over two seeded clubs and two seeded members. Messages and windows must be announced before the
 * action that raises them, because they are answered while that action runs; `TearDown` checks
 * that none is left over. Controls are found by name and toolbar actions by number, so renaming or
 * renumbering either breaks these tests.
 */
#include "masterdata/members/Socio1.h"
#include "masterdata/members/Socios.h"
#include "platform/ui/ListView.h"
#include "tests/masterdata/members/Socios.h"
#include "tests/support/Controls.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using socios::Socio1;
using testenv::findControl;

namespace {

class VentanasSocio : public SociosTest {
protected:
    // The base runs first, since `club()` and `socio()` need its tables. Member 9 names member 10
    // in both slitanden and liccon2, and the two belong to different clubs. In name order 10
    // (GARCIA) comes before 9 (LOPEZ); the tests on arrows and deletions rely on that.
    void SetUp() override {
        SociosTest::SetUp();
        club(u"1"_s, u"UNO"_s);
        club(u"2"_s, u"DOS"_s);
        socio({{u"slicencia", u"10"_s},
               {u"snombre", u"GARCIA ANA"_s},
               {u"sclub", u"1"_s},
               {u"nombre", u"ANA"_s},
               {u"apellidos", u"GARCIA"_s}});
        socio({{u"slicencia", u"9"_s},
               {u"snombre", u"LOPEZ LUIS"_s},
               {u"sclub", u"2"_s},
               {u"standen", u"Si"_s},
               {u"slitanden", u"10"_s},
               {u"liccon2", u"10"_s},
               {u"nombre", u"LUIS"_s}});
    }
    void TearDown() override {
        dialogs().verifyDrained();
        windows().verifyDrained();
        windows().closeAll();
    }
    // The caller owns the window; the tracker only gets a plain pointer. Showing and activating it
    // matters, because the tests ask for visibility and keyboard focus, and a window that is not
    // active has no focus widget.
    std::unique_ptr<Socio1> abrir() {
        auto w = std::make_unique<Socio1>(state());
        windows().track(w.get());
        w->show();
        QApplication::setActiveWindow(w.get());
        return w;
    }
    // Selects by licence and not by position, so it works in whatever order the list is sorted.
    static void seleccionar(Socio1& w, const QString& clave) {
        w.lista()->selectRow(w.lista()->rowByKey(clave));
    }
};

TEST_F(VentanasSocio, ButtonsBySeasonAndInstallationWithInertKeys) {
    // The configured year is 2026. In 2026 and 2027 a club may do everything; in 2025 it may do
    // nothing, and a federation may only modify. `borrar` covers both deletions, actions 3 and 10.
    const struct {
        const char16_t* trabajo;
        core::Instalacion tipo;
        bool alta, borrar, modificar;
    } casos[] = {
        {u"26", core::Instalacion::Club, true, true, true},
        {u"27", core::Instalacion::Club, true, true, true},
        {u"25", core::Instalacion::Club, false, false, false},
        {u"25", core::Instalacion::Federacion, false, false, true},
    };
    for (const auto& c : casos) {
        // Year and installation are set before the window is built, and each row builds a new one.
        state().AnoTrabajo = QString::fromUtf16(c.trabajo);
        state().TipoInstalacion = c.tipo;
        auto w = abrir();
        EXPECT_EQ(w->accion(2)->isEnabled(), c.alta) << QString::fromUtf16(c.trabajo).toStdString();
        EXPECT_EQ(w->accion(3)->isEnabled(), c.borrar);
        EXPECT_EQ(w->accion(10)->isEnabled(), c.borrar);
        EXPECT_EQ(w->accion(4)->isEnabled(), c.modificar);
        // The menu entry is off while the window is open and comes back when it closes.
        EXPECT_FALSE(state().menus.isEnabled(u"m1socio"_s));
        // A key acts only while its button is enabled.
        QTest::keyClick(w->lista(), Qt::Key_2, Qt::ControlModifier);
        // Frame4 is the panel where a new licence is typed, so Ctrl+2 must open it exactly when
        // action 2 is enabled.
        EXPECT_EQ(findControl<QGroupBox>(w.get(), u"Frame4"_s)->isVisible(), c.alta);
        w->close();
        EXPECT_TRUE(state().menus.isEnabled(u"m1socio"_s));
    }
}

TEST_F(VentanasSocio, NewLicenceIsTestedAgainstEveryClubBeforeTheRecordOpens) {
    auto w = abrir();
    findControl<QComboBox>(w.get(), u"Combo1"_s)->setCurrentIndex(2); // club 2 only
    // The list is reloaded to apply the club filter. Member 10 is then out of sight, so the
    // refusal of its licence further down shows that the check looks beyond the rows listed.
    w->rellenar();
    ASSERT_EQ(w->lista()->rowCount(), 1);
    w->accion(2)->trigger();
    auto* caja = findControl<QLineEdit>(w.get(), u"Text2"_s);
    auto* aceptar = findControl<QPushButton>(w.get(), u"Command3"_s);
    // The first click comes with the box still empty, which has a message of its own.
    dialogs().expectMessage(u"Escribir la Licencia del Socio"_s);
    aceptar->click();
    caja->setText(u"10"_s); // a member of club 1
    dialogs().expectMessage(u"Licencia Existente "_s);
    aceptar->click();
    caja->setText(u"77"_s);
    // The callback receives the record window. `isVisibleTo(r)` asks whether the button would show
    // along with `r`, so the answer does not depend on `r` itself being on screen.
    windows().expectWindow(QString(socios::Socios::Nombre), [](QWidget* r) {
        EXPECT_EQ(findControl<QLineEdit>(r, u"Text3"_s)->text(), u"77"_s);
        EXPECT_TRUE(findControl<QPushButton>(r, u"Command1"_s)->isVisibleTo(r));
    });
    aceptar->click();
    EXPECT_EQ(state().AltaSocio, true);
}

// At the keyboard: Ctrl+2, a licence typed with blanks, Enter to "Aceptar"
// and Enter on it. The member is stored under the licence without blanks and
// the list stands on it; the search by national licence finds a member.
TEST_F(VentanasSocio, KeyboardAddStoresTheTrimmedLicenceAndSearchByNationalLicence) {
    // Only member 9 gets a national licence, so the search at the end has a single possible hit.
    pal().execute(u"update socios set licnac = 'N-9' where slicencia = '9'"_s);
    auto w = abrir();
    // Starting on another member makes the later selection of 77 meaningful: the save must have
    // moved it there.
    seleccionar(*w, u"10"_s);
    QTest::keyClick(w->lista(), Qt::Key_2, Qt::ControlModifier);
    auto* caja = findControl<QLineEdit>(w.get(), u"Text2"_s);
    ASSERT_TRUE(caja->hasFocus());
    QTest::keyClicks(caja, u" 77 "_s);
    // The first Enter only moves the focus to the button; the second one presses it and opens the
    // record, so the window is announced between the two.
    QTest::keyClick(caja, Qt::Key_Return);
    auto* aceptar = findControl<QPushButton>(w.get(), u"Command3"_s);
    ASSERT_TRUE(aceptar->hasFocus());
    windows().expectWindow(QString(socios::Socios::Nombre), [](QWidget* r) {
        EXPECT_EQ(r->windowTitle(), u"Mantenimiento de Socios "_s);
        findControl<QLineEdit>(r, u"Text17"_s)->setText(u"PEREZ"_s);
        findControl<QPushButton>(r, u"Command1"_s)->click();
    });
    QTest::keyClick(aceptar, Qt::Key_Return);
    EXPECT_EQ(campo(u"77"_s, u"apellidos"_s), u"PEREZ"_s);
    EXPECT_EQ(ui::ListView::key(w->lista()->selectedRow()), u"77"_s);
    EXPECT_TRUE(findControl<QGroupBox>(w.get(), u"Frame4"_s)->isHidden());

    // The search follows the order option, so the option is chosen before action 5 opens the
    // panel, whose title names the field searched.
    findControl<QRadioButton>(w.get(), u"Option3"_s)->setChecked(true);
    w->accion(5)->trigger();
    EXPECT_EQ(findControl<QGroupBox>(w.get(), u"Frame1"_s)->title(),
              u"Patron de Busqueda por Lic. Nacional"_s);
    findControl<QLineEdit>(w.get(), u"Text1"_s)->setText(u"N-9"_s);
    findControl<QPushButton>(w.get(), u"Command1"_s)->click();
    EXPECT_EQ(ui::ListView::key(w->lista()->selectedRow()), u"9"_s);
}

// A member's long address and town are elided in the panel, whole in the
// label's text: the window still fits a 1024-pixel screen.
TEST_F(VentanasSocio, ALongAddressDoesNotWidenTheWindow) {
    // W is among the widest letters, so fifty of them make a demanding case for the layout.
    const QString calle(50, u'W');
    pal().execute(u"update socios set sdomicilio = ?, spoblacion = ? where slicencia = '10'"_s,
                  {calle, calle});
    auto w = abrir();
    seleccionar(*w, u"10"_s);
    w->rellenar();
    EXPECT_EQ(w->etiqueta(u"Label18"_s)->text(), calle);
    // The minimum hint is checked, not the present width: it is the limit below which the layout
    // would not let the window shrink.
    EXPECT_LE(w->minimumSizeHint().width(), 1024);
}

// The arrows show in the panel the member they reach, in their own variant
// for a member whose club is not recorded.
TEST_F(VentanasSocio, ArrowsShowTheMemberTheyReach) {
    // No club 7 exists, so both members end up with a club that cannot be found.
    pal().execute(u"update socios set sclub = '7'"_s);
    auto w = abrir();
    seleccionar(*w, u"10"_s); // GARCIA ANA, then LOPEZ LUIS (9) in name order
    QTest::keyClick(w->lista(), Qt::Key_Down);
    // The spelling of this label is what tells the two variants apart: "ZSosio:" after Down and
    // "ZSocio:" after Up. The texts are not interchangeable.
    EXPECT_EQ(w->etiqueta(u"Label58"_s)->text(), u"ZSosio:"_s);
    EXPECT_EQ(ui::ListView::key(w->lista()->selectedRow()), u"9"_s);
    QTest::keyClick(w->lista(), Qt::Key_Up);
    EXPECT_EQ(w->etiqueta(u"Label58"_s)->text(), u"ZSocio:"_s);
    EXPECT_EQ(ui::ListView::key(w->lista()->selectedRow()), u"10"_s);
}

TEST_F(VentanasSocio, TandemPigeonsAndSearchByName) {
    auto w = abrir();
    seleccionar(*w, u"9"_s);
    // Member 9 is selected but the title names 10, the partner stored in its slitanden.
    windows().expectWindow(
        u"palsocio"_s, [](QWidget* p) { EXPECT_EQ(p->windowTitle(), u"Palomas del Socio 10"_s); });
    w->accion(6)->trigger();
    findControl<QRadioButton>(w.get(), u"Option2"_s)->setChecked(true);
    w->accion(5)->trigger();
    // The start of the name in lower case is enough to reach LOPEZ LUIS. The later search for "zz"
    // finds nobody and must leave that selection where it is.
    findControl<QLineEdit>(w.get(), u"Text1"_s)->setText(u"lop"_s);
    findControl<QPushButton>(w.get(), u"Command1"_s)->click();
    EXPECT_EQ(ui::ListView::key(w->lista()->selectedRow()), u"9"_s);
    w->accion(5)->trigger();
    findControl<QLineEdit>(w.get(), u"Text1"_s)->setText(u"zz"_s);
    dialogs().expectMessage(u"No se ha encontrado"_s);
    findControl<QPushButton>(w.get(), u"Command1"_s)->click();
    EXPECT_EQ(ui::ListView::key(w->lista()->selectedRow()), u"9"_s);
}

TEST_F(VentanasSocio, RecordWindowConsultsAndSavesThenTheListRefills) {
    auto w = abrir();
    seleccionar(*w, u"10"_s);
    windows().expectWindow(QString(socios::Socios::Nombre), [this](QWidget* r) {
        EXPECT_EQ(r->windowTitle(), u"Mantenimiento de Socios-Consulta"_s);
        EXPECT_FALSE(findControl<QPushButton>(r, u"Command1"_s)->isVisibleTo(r));
        // Read while the record is open. The flag has to be false again once Escape has closed the
        // window, or the next opening could still count as a consultation.
        EXPECT_EQ(state().ConsultaSocio, true);
        // The picture is only for looking at; no check depends on it or on whether it could be
        // written.
        r->grab().save(u"/tmp/socios-consulta.png"_s);
        QTest::keyClick(r, Qt::Key_Escape);
    });
    w->accion(1)->trigger();
    EXPECT_EQ(state().ConsultaSocio, false);
    seleccionar(*w, u"10"_s);
    windows().expectWindow(QString(socios::Socios::Nombre), [](QWidget* r) {
        auto* nombre = findControl<QLineEdit>(r, u"Text16"_s);
        EXPECT_EQ(nombre->maxLength(), 10);
        EXPECT_EQ(findControl<QLineEdit>(r, u"Text1(11)"_s)->maxLength(), 9);
        nombre->setText(u"ANABEL"_s);
        findControl<QPushButton>(r, u"Command1"_s)->click();
    });
    w->accion(4)->trigger();
    // The change must have reached the table, and the refilled list must stand on the same member
    // again.
    EXPECT_EQ(campo(u"10"_s, u"nombre"_s), u"ANABEL"_s);
    EXPECT_EQ(ui::ListView::key(w->lista()->selectedRow()), u"10"_s);
    w->resize(1024, 768);
    w->grab().save(u"/tmp/socio1.png"_s);
}

// The deletions: a member with race rows is warned of first; "10 Borrar T"
// takes the list's rows from the selected one to the last, the club filter's
// rows only, and says how many members go.
TEST_F(VentanasSocio, DeletionsWarnAskAndFollowTheList) {
    // There are now two members in each club: 10 and 11 in club 1, 9 and 12 in club 2. Only 10
    // gets a race row, so only its deletion brings the extra warning.
    socio({{u"slicencia", u"11"_s}, {u"snombre", u"RUIZ EVA"_s}, {u"sclub", u"1"_s}});
    socio({{u"slicencia", u"12"_s}, {u"snombre", u"SANZ PIO"_s}, {u"sclub", u"2"_s}});
    insertar(u"coldeta"_s, {{u"socio", u"10"_s}, {u"codigo", u"C1"_s}});
    auto w = abrir();
    // Reads the licences in list order, the order that the deletion of several members follows.
    auto claves = [&w] {
        QStringList r;
        for (int i = 0; i < w->lista()->rowCount(); ++i) {
            r << ui::ListView::key(w->lista()->row(i));
        }
        return r;
    };
    seleccionar(*w, u"10"_s);
    // Both messages belong to one deletion and come in this order. Answering No to the second
    // leaves the member in place.
    dialogs().expectMessage(u"Este Socio ha participado en Concursos, sigue queriendolo borrar"_s);
    dialogs().expectMessage(u"¿Desea Borrar el Socio?"_s, ui::Answer::No).title(u"Atención"_s);
    w->accion(3)->trigger();
    EXPECT_EQ(cuenta(u"socios"_s, u"slicencia = '10'"_s), 1);
    auto* total = findControl<QLabel>(w.get(), u"Label59"_s);
    EXPECT_EQ(total->text(), u"Total Socios 4"_s);
    seleccionar(*w, u"9"_s); // a tandem partner of 10, without races
    dialogs().expectMessage(u"¿Desea Borrar el Socio?"_s, ui::Answer::Yes);
    w->accion(3)->trigger();
    EXPECT_EQ(cuenta(u"socios"_s, u"slicencia = '9'"_s), 0);
    EXPECT_EQ(total->text(), u"Total Socios 3"_s); // the count follows the list
    // The partner's row is checked as well: 9 named 10 as its tandem, so with 9 gone 10 must no
    // longer be marked as having one.
    EXPECT_EQ(campo(u"10"_s, u"standen"_s), u"No"_s);

    // From a middle row to the last.
    const QStringList antes = claves();
    // Stops the test here if the count is wrong, because the lines below index up to `antes[2]`.
    // By name the three are 10, 11 and 12, so starting at row 1 deletes 11 and 12 and the question
    // speaks of 2 members.
    ASSERT_EQ(antes.size(), 3);
    w->lista()->selectRow(w->lista()->row(1));
    dialogs()
        .expectMessage(u"¿Desea Borrar los Socio?\nSe borran 2 socios, de la licencia %1 a "
                       u"la %2"_s.arg(antes[1], antes[2]),
                       ui::Answer::Yes)
        .title(u"Atención"_s);
    w->accion(10)->trigger();
    EXPECT_EQ(claves(), QStringList{antes[0]});
    EXPECT_EQ(cuenta(u"coldeta"_s, u"socio = ?"_s, {antes[1]}) +
                  cuenta(u"coldeta"_s, u"socio = ?"_s, {antes[2]}),
              0);

    // Within a club filter, from the first row: the other club keeps its members.
    socio({{u"slicencia", u"21"_s}, {u"sclub", u"2"_s}});
    socio({{u"slicencia", u"22"_s}, {u"sclub", u"2"_s}});
    findControl<QComboBox>(w.get(), u"Combo1"_s)->setCurrentIndex(2);
    // Needed for two reasons: the new members were written behind the list's back, and the club
    // filter has just changed.
    w->rellenar();
    ASSERT_EQ(w->lista()->rowCount(), 2);
    w->lista()->selectRow(w->lista()->row(0));
    dialogs().expectMessage(u"¿Desea Borrar los Socio?\nSe borran 2 socios, de la licencia 21 a "
                            u"la 22"_s,
                            ui::Answer::Yes);
    w->accion(10)->trigger();
    EXPECT_EQ(cuenta(u"socios"_s, u"sclub = '2'"_s), 0);
    // Member 10 of club 1 was not listed under the filter, so it has to survive a deletion that
    // ran to the last row.
    EXPECT_EQ(cuenta(u"socios"_s, u"slicencia = ?"_s, {antes[0]}), 1);
}

TEST_F(VentanasSocio, EnterOnADeletionQuestionAnswersNoAndKeepsTheMembers) {
    auto w = abrir();
    const qint64 antes = cuenta(u"socios"_s, u"1 = 1"_s);
    seleccionar(*w, u"9"_s);
    // `byEnter()` names no answer and takes the one Enter gives, so the test holds only while No
    // is the default of the question.
    dialogs().expectMessage(u"¿Desea Borrar el Socio?"_s).byEnter();
    QTest::keyClick(w->lista(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(cuenta(u"socios"_s, u"1 = 1"_s), antes);

    w->lista()->selectRow(w->lista()->row(0));
    // The licences are read from the list because the question names the first and last in list
    // order, not in licence order.
    const QString primera = ui::ListView::key(w->lista()->row(0));
    const QString ultima = ui::ListView::key(w->lista()->row(1));
    dialogs()
        .expectMessage(u"¿Desea Borrar los Socio?\nSe borran 2 socios, de la licencia %1 a "
                       u"la %2"_s.arg(primera, ultima))
        .byEnter();
    w->accion(10)->trigger();
    EXPECT_EQ(cuenta(u"socios"_s, u"1 = 1"_s), antes);
    EXPECT_EQ(w->lista()->rowCount(), 2);
}

TEST_F(VentanasSocio, LicenceChangeRefusesALicenceInUseAndCarriesTheRest) {
    // A pigeon of member 10, to see whether its owner follows the change of licence.
    insertar(u"paloma"_s, {{u"psocio", u"10"_s}, {u"panilla", u"26-1"_s}});
    auto w = abrir();
    seleccionar(*w, u"10"_s);
    w->accion(7)->trigger();
    auto* nueva = findControl<QLineEdit>(w.get(), u"Text4"_s);
    auto* aceptar = findControl<QPushButton>(w.get(), u"Command5"_s);
    EXPECT_EQ(findControl<QLineEdit>(w.get(), u"Text3"_s)->text(), u"10"_s);
    for (const QString& tenida : {u"10"_s, u"9"_s}) { // its own; another club's member
        nueva->setText(tenida);
        // `setText` sends no key press, so the button is enabled by hand, once for each attempt.
        aceptar->setEnabled(true); // as Enter in the box does
        dialogs().expectMessage(u"Esta licencia existe , cambiela"_s);
        aceptar->click();
        EXPECT_EQ(cuenta(u"socios"_s, u"slicencia = '10'"_s), 1);
    }
    // 15 is free, so this time the question appears. After Yes, 10 becomes 15 in the member's own
    // row, in both columns where member 9 pointed to it and in the owner of the pigeon.
    nueva->setText(u"15"_s);
    aceptar->setEnabled(true);
    dialogs().expectMessage(u"¿Deseas Cambiar la Licencia?"_s, ui::Answer::Yes).title(u"Aviso"_s);
    aceptar->click();
    EXPECT_EQ(cuenta(u"socios"_s, u"slicencia = '15'"_s), 1);
    EXPECT_EQ(campo(u"9"_s, u"liccon2"_s), u"15"_s);
    EXPECT_EQ(campo(u"9"_s, u"slitanden"_s), u"15"_s);
    EXPECT_EQ(cuenta(u"paloma"_s, u"psocio = '15'"_s), 1);
    EXPECT_TRUE(findControl<QGroupBox>(w.get(), u"Frame5"_s)->isHidden());
}

} // namespace

// Holding Ctrl shows the key legend beside the toolbar without widening the
// window past a 1024-pixel screen, and the window keeps its width afterwards.
TEST_F(VentanasSocio, TheKeyLegendLeavesTheWindowItsWidth) {
    auto w = abrir();
    // Lets the pending layout work finish, so that the width taken as reference is the settled
    // one.
    QApplication::processEvents();
    const int ancho = w->width();
    auto* leyenda = findControl<QGroupBox>(w.get(), u"Frame2"_s);
    // A press without release, since the legend shows only while the key is held; `keyClick` would
    // let it go at once.
    QTest::keyPress(w->lista(), Qt::Key_Control, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(leyenda->isVisible());
    EXPECT_LE(w->width(), 1024);
    EXPECT_EQ(w->width(), ancho);
    // `geometry()` is relative to the parent widget, so the comparison makes sense only while the
    // legend is a direct child of the window.
    EXPECT_TRUE(w->rect().contains(leyenda->geometry()));
    QTest::keyRelease(w->lista(), Qt::Key_Control);
    QApplication::processEvents();
    EXPECT_FALSE(leyenda->isVisible());
    EXPECT_EQ(w->width(), ancho);
}

// Escape in the search box closes the search, not the window: the order
// options come back and the list has the focus.
TEST_F(VentanasSocio, EscapeInTheSearchBoxClosesTheSearchOnly) {
    auto w = abrir();
    w->accion(5)->trigger();
    auto* busqueda = findControl<QGroupBox>(w.get(), u"Frame1"_s);
    auto* caja = findControl<QLineEdit>(w.get(), u"Text1"_s);
    ASSERT_TRUE(busqueda->isVisible());
    // Sent to the box, where the user would be typing. Handling it there must keep it from closing
    // the whole window.
    QTest::keyClick(caja, Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(busqueda->isVisible());
    EXPECT_TRUE(findControl<QGroupBox>(w.get(), u"Frame3"_s)->isVisible());
    // The toolbar must be usable again after the search, not just the panels swapped back.
    EXPECT_TRUE(w->accion(1)->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->lista());
}
