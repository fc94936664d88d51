/*
 * Drives the club record window from the club list and checks both what its boxes show and what
 * ends up in the club table. A typical test inserts rows, opens the list with abrirLista(), then
 * calls modificar() with a lambda that plays the user while the record window is open. Windows and
 * questions are registered as expected before the action that raises them. Stored values are read
 * back with campo() once the lambda has run, so a test covers the full path from row to box to
 * row.
 */
#include "masterdata/zones/AZona.h"
#include "tests/masterdata/clubs/Clubes.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

class Club : public ClubesTest {
protected:
    // The pointer is dereferenced unchecked by texto() and escribir(), so a name passed here has
    // to exist in the window.
    static QLineEdit* caja(QWidget* w, const QString& n) { return findControl<QLineEdit>(w, n); }
    static QString texto(QWidget* w, const QString& n) { return caja(w, n)->text(); }
    static QString etiqueta(QWidget* w, const QString& n) {
        return findControl<QLabel>(w, n)->text();
    }
    // Types into a box and leaves it for the next one.
    static void escribir(QWidget* w, const QString& n, const QString& t) {
        QLineEdit* e = caja(w, n);
        e->setFocus();
        e->setText(t);
        // The focus must really leave the edited box, because the tests read results such as the
        // check letter or a looked-up label after that move. Text9 is the usual destination; when
        // Text9 is itself the edited box, the focus goes to Text1(1) instead.
        caja(w, u"Text9"_s == n ? u"Text1(1)"_s : u"Text9"_s)->setFocus();
    }
    // click() also works on a hidden button and does not move the focus, so a save started here
    // happens without the current box being left first.
    static void aceptar(QWidget* w) { findControl<QPushButton>(w, u"Command1"_s)->click(); }
    // Opens the record window of the first club in modify mode and drives it.
    void modificar(ui::ScriptedWindowOpener::Driver driver) {
        // The driver has to be registered first: trigger() opens the window and the driver runs
        // against it from there. The action works on the list's current row, so a test that has
        // moved the selection must put it back before calling this.
        windows().expectWindow(u"Club"_s, std::move(driver));
        lista_->accion(4)->trigger();
    }
};

TEST_F(Club, AddModeStoresTheTypedCodeWithTheInitialValues) {
    // In name order the refill leaves the new club's counts alone.
    configurar(u"2026"_s, false);
    club(u"1"_s, u"Uno"_s);
    club(u"5"_s, u"Cinco"_s);
    abrirLista();
    // By name the rows are Cinco, Uno, so row 1 is club 1. Starting there makes the final check
    // meaningful: the selection has to move to the new club at row 0.
    lista_->lista()->selectRow(lista_->lista()->row(1));
    lista_->accion(2)->trigger();
    caja(lista_.get(), u"Text2"_s)->setText(u"3"_s);
    // Registered before Command3 is clicked, since that click is what opens the record window for
    // the typed code.
    windows().expectWindow(u"Club"_s, [](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), u"Mantenimiento de Club Año : 2026"_s);
        EXPECT_EQ(texto(w, u"Text4"_s), u"3"_s);
        EXPECT_EQ(etiqueta(w, u"Label23"_s), u"nzona"_s);
        // The name box has the focus, so "Aceptar" shows at once.
        EXPECT_TRUE(findControl<QPushButton>(w, u"Command1"_s)->isVisible());
        aceptar(w);
    });
    findControl<QPushButton>(lista_.get(), u"Command3"_s)->click();
    EXPECT_EQ(campo(u"3"_s, u"ntipo"_s).toString(), u"Normal"_s);
    EXPECT_EQ(campo(u"3"_s, u"cordenada"_s).toDouble(), 0.0);
    EXPECT_EQ(campo(u"3"_s, u"huso"_s).toString(), u"30"_s);
    EXPECT_EQ(campo(u"3"_s, u"cnombre"_s).toString(), u""_s);
    // Both counts stay Null rather than 0, because a list in name order does not write them.
    EXPECT_TRUE(campo(u"3"_s, u"anillas"_s).isNull());
    EXPECT_TRUE(campo(u"3"_s, u"csocio"_s).isNull());
    // Refilled and standing on the new club.
    EXPECT_EQ(claves(), (QStringList{u"3"_s, u"5"_s, u"1"_s})); // (no name), Cinco, Uno
    EXPECT_EQ(seleccionada(), u"3"_s);
    EXPECT_FALSE(state().Consulta.toBool());
}

TEST_F(Club, NormalClubShowsAndStoresNoVenueData) {
    // The row deliberately holds venue values that differ from the defaults, so the test can tell
    // defaults being shown from stored data being shown. The extra columns start with a comma
    // because club() appends them to its own column list.
    club(u"1"_s, u"Uno"_s, u", ntipo, cordenada, abcisa, huso, reloj, nreloj, letral"_s,
         {u"Normal"_s, 4500000.0, 350000.0, u"29"_s, u"Marca"_s, u"N1"_s, u"L"_s});
    abrirLista();
    modificar([](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), u"Mantenimiento de Club-Modificar"_s);
        // Defaults in box order: two coordinates with a decimal comma, zone 30, then three empty
        // texts. None of the stored 4500000, 350000, 29, Marca, N1 or L may appear.
        const QStringList esperado{u"0,00"_s, u"0,00"_s, u"30"_s, u""_s, u""_s, u""_s};
        QStringList visto;
        for (const QString& n :
             {u"Text10"_s, u"Text11"_s, u"Text12"_s, u"Text13"_s, u"Text14"_s, u"Text15"_s}) {
            visto << texto(w, n);
        }
        EXPECT_EQ(visto, esperado);
        caja(w, u"Text1(1)"_s)->setText(u"Palomar uno"_s);
        aceptar(w);
    });
    // Names are stored in capitals: "Palomar uno" becomes "PALOMAR UNO".
    EXPECT_EQ(campo(u"1"_s, u"cnombre"_s).toString(), u"PALOMAR UNO"_s);
    // Saving replaces the old venue data instead of leaving it hidden in the row: 4500000 becomes
    // 0 and, below, huso goes from 29 to 30.
    EXPECT_EQ(campo(u"1"_s, u"cordenada"_s).toDouble(), 0.0);
    EXPECT_EQ(campo(u"1"_s, u"abcisa"_s).toDouble(), 0.0);
    EXPECT_EQ(campo(u"1"_s, u"huso"_s).toString(), u"30"_s);
    EXPECT_EQ(campo(u"1"_s, u"reloj"_s).toString(), u""_s);
    EXPECT_EQ(campo(u"1"_s, u"letral"_s).toString(), u""_s);
}

// The record shows the members and rings the club has as the list counts
// them, whatever its row kept from an earlier fill (the list in name order
// stores no counts).
TEST_F(Club, MembersAndRingsAreTheClubsAsTheyStand) {
    configurar(u"2026"_s, false);
    // Stored counts of 0 and 0 contradict the tables filled below, so the window can only show 2
    // and 83 by using counted figures.
    club(u"1"_s, u"Uno"_s, u", csocio, anillas"_s, {0, 0});
    // The second member's club code carries a trailing blank and still counts for club 1, which
    // gives two members.
    pal().execute(u"insert into socios (slicencia, sclub) values ('7', '1'), ('8', '1 ')"_s);
    // Rings are the sum of cantidad over the club's ranges: 80 + 3 = 83.
    pal().execute(u"insert into aniclub (club, adesde, ahasta, cantidad) values "
                  u"('1', '26-1', '26-80', 80), ('1', '26-100', '26-102', 3)"_s);
    abrirLista();
    EXPECT_EQ(lista_->lista()->row(0)->text(7), u"2"_s);
    modificar([](QWidget* w) {
        EXPECT_EQ(texto(w, u"Text3"_s), u"2"_s);
        EXPECT_EQ(texto(w, u"Text2"_s), u"83"_s);
        QTest::keyClick(w, Qt::Key_Escape);
    });
}

TEST_F(Club, VenueKeepsItsCoordinatesToTwoDecimals) {
    // cordenada is left out of the insert, so it is Null while abcisa has a value; the window
    // shows the Null as 0,00.
    club(u"1"_s, u"Uno"_s, u", ntipo, abcisa, huso"_s, {u"colombodromo"_s, 350000.0, u"30"_s});
    abrirLista();
    modificar([](QWidget* w) {
        EXPECT_EQ(texto(w, u"Text10"_s), u"0,00"_s); // a Null northing
        EXPECT_EQ(texto(w, u"Text11"_s), u"350000,00"_s);
        auto* combo = findControl<QComboBox>(w, u"Combo1"_s);
        auto* venue = findControl<QGroupBox>(w, u"Frame3"_s);
        // The frame's state is checked after the focus has left the combo, not straight after the
        // text changes, so each change of type is followed by a move to the name box.
        combo->setFocus();
        combo->setCurrentText(u"Normal"_s);
        caja(w, u"Text1(1)"_s)->setFocus();
        EXPECT_FALSE(venue->isEnabled());
        combo->setFocus();
        combo->setCurrentText(u"colombodromo"_s);
        caja(w, u"Text1(1)"_s)->setFocus();
        EXPECT_TRUE(venue->isEnabled());
        // Three decimals with a decimal comma: 4500000,567 is rounded to 4500000.57, where cutting
        // it off would give .56. The test never puts the focus in Text10, so the rounding cannot
        // depend on leaving that box.
        caja(w, u"Text10"_s)->setText(u"4500000,567"_s);
        aceptar(w);
    });
    EXPECT_DOUBLE_EQ(campo(u"1"_s, u"cordenada"_s).toDouble(), 4500000.57);
    EXPECT_EQ(campo(u"1"_s, u"ntipo"_s).toString(), u"colombodromo"_s);
}

TEST_F(Club, ConsultModeLocksEverythingAndStoresNothing) {
    club(u"1"_s, u"Uno"_s);
    abrirLista();
    windows().expectWindow(u"Club"_s, [](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), u"Mantenimiento de Club-Consulta"_s);
        EXPECT_FALSE(findControl<QComboBox>(w, u"Combo1"_s)->isEnabled());
        EXPECT_FALSE(findControl<QGroupBox>(w, u"Frame3"_s)->isEnabled());
        for (const QString& n : {u"Text1(1)"_s, u"Text17"_s, u"Text3"_s, u"Text18"_s}) {
            EXPECT_TRUE(caja(w, n)->isReadOnly()) << n.toStdString();
        }
        // Focusing a box is what makes "Aceptar" appear in the other modes; in consult mode it has
        // to stay hidden even then.
        caja(w, u"Text1(1)"_s)->setFocus();
        EXPECT_FALSE(findControl<QPushButton>(w, u"Command1"_s)->isVisible());
        // Read-only blocks typing but not setText(), so the box really holds "Otro" when the
        // button is clicked. The row keeping "Uno" therefore shows that the save itself is
        // refused.
        caja(w, u"Text1(1)"_s)->setText(u"Otro"_s);
        aceptar(w); // a hidden button still cannot write
    });
    // Return on the list opens the record in consult mode, whereas modificar() goes through the
    // toolbar action.
    QTest::keyClick(lista_->lista(), Qt::Key_Return);
    EXPECT_EQ(campo(u"1"_s, u"cnombre"_s).toString(), u"Uno"_s);
    // The shared consult flag must be down again after the window closes, or the next record
    // window would start from the wrong mode.
    EXPECT_FALSE(state().Consulta.toBool());
}

TEST_F(Club, NifGetsItsCheckLetterOnlyForEightDigits) {
    club(u"1"_s, u"Uno"_s);
    abrirLista();
    // The letter depends on the number modulo 23: 12345678 = 23 * 536768 + 14, which gives Z, and
    // 23 leaves 0, which gives T. Seven or nine digits, a number that already has its letter and
    // one starting with X come back unchanged.
    const QList<std::pair<QString, QString>> casos{
        {u"12345678"_s, u"12345678-Z"_s}, // remainder 14
        {u"00000023"_s, u"00000023-T"_s}, // leading zeros kept
        {u"1234567"_s, u"1234567"_s},       {u"123456789"_s, u"123456789"_s},
        {u"12345678-Z"_s, u"12345678-Z"_s}, {u"X1234567"_s, u"X1234567"_s},
    };
    modificar([&](QWidget* w) {
        for (const auto& [entrada, salida] : casos) {
            escribir(w, u"Text8"_s, entrada);
            EXPECT_EQ(texto(w, u"Text8"_s), salida) << entrada.toStdString();
        }
        EXPECT_EQ(status().text(), u"Mantenimiento de Club"_s);
    });
}

TEST_F(Club, RegisterAndWebClubNumbersFollowTheSeason) {
    struct Caso {
        QString ano;
        QString registro, web; // shown on opening and stored after the save
    };
    // The register number shows from 2021 and the web number from 2022, so the three seasons cover
    // both sides of each limit.
    const QList<Caso> casos{
        {u"2020"_s, u""_s, u""_s}, {u"2021"_s, u"R-1"_s, u""_s}, {u"2022"_s, u"R-1"_s, u"W-1"_s}};
    for (const Caso& c : casos) {
        // The same club code is inserted on each pass, so the previous row has to go first.
        pal().execute(u"delete from club"_s);
        club(u"1"_s, u"Uno"_s, u", cregistro, nclubtop"_s, {u"R-1"_s, u"W-1"_s});
        configurar(c.ano, true);
        abrirLista();
        modificar([&](QWidget* w) {
            EXPECT_EQ(texto(w, u"Text17"_s), c.registro) << c.ano.toStdString();
            EXPECT_EQ(texto(w, u"Text18"_s), c.web) << c.ano.toStdString();
            // Both boxes are filled whatever the season, so the stored columns reveal which of
            // them the save really writes.
            caja(w, u"Text17"_s)->setText(u"R-2"_s);
            caja(w, u"Text18"_s)->setText(u"W-2"_s);
            aceptar(w);
        });
        // Four-digit years compare correctly as text. In 2020 the row keeps R-1 although the box
        // opened empty and was then given R-2: a number the season does not use is neither cleared
        // nor overwritten. The web number behaves the same up to 2021.
        EXPECT_EQ(campo(u"1"_s, u"cregistro"_s).toString(),
                  c.ano > u"2020"_s ? u"R-2"_s : u"R-1"_s);
        EXPECT_EQ(campo(u"1"_s, u"nclubtop"_s).toString(), c.ano > u"2021"_s ? u"W-2"_s : u"W-1"_s);
    }
}

TEST_F(Club, ZoneAndFederationLabelsFollowTheirBoxes) {
    // The leading blank in ' F1' and the lower case f1 in the club are intended: the match must
    // succeed despite both, and the box shows F1.
    pal().execute(u"insert into federaciones (ccodigo, cnombre) values (' F1', 'FED UNO')"_s);
    // Opened after the insert so that the shared recordset contains the new federation.
    state().rsFederaciones = pal().openRecordset(u"select * from federaciones"_s);
    club(u"1"_s, u"Uno"_s, u", czona, cfede"_s, {u"x"_s, u"f1"_s});
    abrirLista();
    modificar([this](QWidget* w) {
        EXPECT_EQ(etiqueta(w, u"Label23"_s), u"Zona"_s); // no zone X
        EXPECT_EQ(texto(w, u"Text16"_s), u"F1"_s);
        EXPECT_EQ(etiqueta(w, u"Label26"_s), u"FED UNO"_s);
        escribir(w, u"Text5"_s, u"b"_s);
        EXPECT_EQ(texto(w, u"Text5"_s), u"B"_s);
        EXPECT_EQ(etiqueta(w, u"Label23"_s), u"BURGOS"_s);
        // An unknown zone entered by hand empties the label, while an unknown zone already in the
        // record leaves the caption "Zona" from the opening.
        escribir(w, u"Text5"_s, u"q"_s);
        EXPECT_TRUE(etiqueta(w, u"Label23"_s).isEmpty());
        // Emptying the federation box does not clear its label; the last name found stays.
        escribir(w, u"Text16"_s, u""_s);
        EXPECT_EQ(etiqueta(w, u"Label26"_s), u"FED UNO"_s);
        // The lookup learns who called it from the shared state, so both values must be set before
        // its window opens.
        windows().expectWindow(u"AZona"_s, [this](QWidget*) {
            EXPECT_EQ(state().FormOrigen, u"Club"_s);
            EXPECT_TRUE(state().AyudaConcurso);
        });
        caja(w, u"Text5"_s)->setFocus();
        QTest::keyClick(caja(w, u"Text5"_s), Qt::Key_F1);
        QApplication::setActiveWindow(w); // back from the lookup
        // Without zones the label is a blank and F1 opens nothing.
        state().dbComuzona.execute(u"delete from zona"_s);
        // The shared recordset was opened earlier and has to be queried again to see that the
        // table is now empty.
        state().rsZona.requery();
        escribir(w, u"Text5"_s, u"a"_s);
        // A single blank, unlike the empty label that an unknown code gives while zones exist.
        EXPECT_EQ(etiqueta(w, u"Label23"_s), u" "_s);
        caja(w, u"Text5"_s)->setFocus();
        QTest::keyClick(caja(w, u"Text5"_s), Qt::Key_F1);
    });
}

TEST_F(Club, ZoneLookupWritesTheChosenCodeIntoTheZoneBox) {
    // A real AZona is needed here because the driver picks a row in its list; other names get
    // nullptr. The maker also justifies the static_cast in the driver below.
    windows().setMaker([this](const QString& nombre, QWidget* parent) -> QWidget* {
        return nombre == u"AZona"_s ? new zonas::AZona(state(), parent) : nullptr;
    });
    club(u"1"_s, u"Uno"_s);
    abrirLista();
    modificar([this](QWidget* w) {
        windows().expectWindow(u"AZona"_s, [](QWidget* ayuda) {
            auto* l = static_cast<zonas::AZona*>(ayuda)->lista();
            l->selectRow(l->rowByKey(u"B"_s));
            l->setFocus();
            QTest::keyClick(l, Qt::Key_Return);
        });
        caja(w, u"Text5"_s)->setFocus();
        QTest::keyClick(caja(w, u"Text5"_s), Qt::Key_F1);
        // Read straight after the key press, so the lookup has to finish and write its code before
        // keyClick() returns.
        EXPECT_EQ(texto(w, u"Text5"_s), u"B"_s);
        // The chosen zone is a change: leaving asks before dropping it.
        dialogs().expectMessage(u"¿Desea salir sin guardar los cambios?"_s, ui::Answer::No);
        findControl<QPushButton>(w, u"Command3"_s)->click();
        EXPECT_TRUE(w->isVisible());
        // Nothing in the driver closes the window after this, so the question is answered when the
        // window is closed once the driver has returned.
        dialogs().expectMessage(u"¿Desea salir sin guardar los cambios?"_s, ui::Answer::Yes);
    });
}

TEST_F(Club, LeavingWritesNothingAndOnlyTheToolbarButtonRefills) {
    club(u"1"_s, u"Uno"_s);
    abrirLista();
    using Salida = std::function<void(QWidget*)>;
    // Each entry pairs a way out with whether the list is refilled afterwards; only the toolbar
    // action "cb" does so.
    const QList<std::pair<Salida, bool>> salidas{
        {[](QWidget* w) { findControl<QPushButton>(w, u"Command3"_s)->click(); }, false},
        {[](QWidget* w) { findControl<QPushButton>(w, u"Command2"_s)->click(); }, false},
        {[](QWidget* w) { QTest::keyClick(caja(w, u"Text9"_s), Qt::Key_Escape); }, false},
        {[](QWidget* w) { QTest::keyClick(caja(w, u"Text9"_s), Qt::Key_S, Qt::ControlModifier); },
         false},
        {[](QWidget* w) { findControl<QAction>(w, u"cb"_s)->trigger(); }, true},
    };
    int n = 1;
    for (const auto& [salir, rellena] : salidas) {
        // n is raised before use, so the five exits insert clubs 2 to 6. The rows stay in the
        // table, hence a new code for each pass.
        const QString nuevo = QString::number(++n);
        modificar([&](QWidget* w) {
            // Text set this way raises no question on leaving, so none is expected here; typed
            // keys do, as the toolbar test further down shows.
            caja(w, u"Text1(1)"_s)->setText(u"Cambiado"_s);
            // Inserted while the record window is open, after the list was filled, so its presence
            // in the list reveals a refill.
            club(nuevo, u"Otro"_s); // shows in the list only after a refill
            salir(w);
            EXPECT_FALSE(w->isVisible());
        });
        EXPECT_EQ(campo(u"1"_s, u"cnombre"_s).toString(), u"Uno"_s);
        EXPECT_EQ(claves().contains(nuevo), rellena) << n;
        // Puts the selection back on club 1, first in code order, since modificar() acts on the
        // selected row.
        lista_->lista()->selectRow(lista_->lista()->row(0));
    }
}

TEST_F(Club, ToolbarButtonWithTypingAsksBeforeClosing) {
    club(u"1"_s, u"Uno"_s);
    abrirLista();
    modificar([this](QWidget* w) {
        QTest::keyClicks(caja(w, u"Text1(1)"_s), u"x"_s);
        dialogs().expectMessage(u"¿Desea salir sin guardar los cambios?"_s, ui::Answer::No);
        findControl<QAction>(w, u"cb"_s)->trigger();
        EXPECT_TRUE(w->isVisible());
        aceptar(w);
    });
    EXPECT_EQ(campo(u"1"_s, u"cnombre"_s).toString(), u"X"_s); // the name was selected
}

TEST_F(Club, LeavingTheTypeAsNormalKeepsTheFocusForWhatIsTypedNext) {
    // The venue frame is switched off while the focus enters it.
    for (const Qt::Key salida : {Qt::Key_Tab, Qt::Key_Return}) {
        pal().execute(u"delete from club"_s);
        club(u"1"_s, u"Uno"_s);
        abrirLista();
        modificar([salida](QWidget* w) {
            auto* combo = findControl<QComboBox>(w, u"Combo1"_s);
            combo->setFocus();
            QTest::keyClick(combo, salida);
            EXPECT_FALSE(findControl<QGroupBox>(w, u"Frame3"_s)->isEnabled());
            // ASSERT rather than EXPECT, because the next line types into whatever has the focus,
            // possibly nothing. It leaves this lambda only; the checks after modificar() still
            // run.
            ASSERT_EQ(QApplication::focusWidget(), caja(w, u"Text1(4)"_s));
            QTest::keyClicks(QApplication::focusWidget(), u"Mayor 1"_s);
            aceptar(w);
        });
        EXPECT_EQ(campo(u"1"_s, u"ccalle"_s).toString(), u"MAYOR 1"_s);
    }
}

TEST_F(Club, BoxesTakeWhatTheColumnsOfThisSeasonsFileHold) {
    // An older file keeps a narrower type column.
    pal().execute(u"drop table club"_s);
    // ntipo holds 12 characters here, and columns such as czona or cregistro do not exist; the
    // window must open all the same.
    pal().execute(u"create table club (ccodigo text(4), cnombre text(50), ntipo text(12), "
                  u"ccalle text(50), csocio long, anillas long)"_s);
    club(u"1"_s, u"Uno"_s);
    abrirLista();
    modificar([this](QWidget* w) {
        auto* tipo = findControl<QComboBox>(w, u"Combo1"_s);
        tipo->setFocus();
        tipo->lineEdit()->selectAll();
        // "Colombodromo" is exactly 12 characters, so the digits after it are refused. The street
        // box likewise keeps 50 of the 60 letters typed below.
        QTest::keyClicks(tipo->lineEdit(), u"Colombodromo123"_s);
        EXPECT_EQ(tipo->currentText(), u"Colombodromo"_s);
        QTest::keyClicks(caja(w, u"Text1(4)"_s), QString(60, u'c'));
        EXPECT_EQ(texto(w, u"Text1(4)"_s).size(), 50);
        dialogs().expectMessage(u"¿Desea salir sin guardar los cambios?"_s, ui::Answer::Yes);
    });
}

TEST_F(Club, EnterOnTheFocusedAceptarStores) {
    club(u"1"_s, u"Uno"_s);
    abrirLista();
    modificar([](QWidget* w) {
        caja(w, u"Text9"_s)->setText(u"UNO"_s);
        // This local hides the fixture's aceptar() helper; the test needs the button itself, to
        // focus it and press Return on it.
        auto* aceptar = findControl<QPushButton>(w, u"Command1"_s);
        aceptar->setFocus();
        QTest::keyClick(aceptar, Qt::Key_Return);
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(campo(u"1"_s, u"cnombrea"_s).toString(), u"UNO"_s);
}

TEST_F(Club, EveryControlHasItsOwnName) {
    club(u"1"_s, u"Uno"_s);
    abrirLista();
    modificar([](QWidget* w) { testenv::expectUniqueControlNames(w); });
}

} // namespace
