/*
 * Drives the pigeon list window through its numbered actions, keys and named controls, including
 * the record and search windows and the frames opened from it. The fixture opens the window on the
 * shared state and fills it; tests then compare labels, listed rings and stored rows. Messages and
 * child windows are announced before the step that raises them, because they are answered while
 * that step is still running. What a child window saves is checked after the trigger that opened
 * it returns.
 */
#include "masterdata/pigeons/Palomas1.h"
#include "masterdata/pigeons/palomas.h"
#include "platform/ui/ListView.h"
#include "tests/masterdata/pigeons/Censo.h"
#include "tests/support/Controls.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using pigeons::Palomas1;
using testenv::findControl;

namespace {

// Holds one list window per test, on top of the census fixture. Tests seed their data first and
// call abrir() afterwards, since the fill in abrir() is what reads it.
class ListaPalomasVentana : public CensoTest {
protected:
    void TearDown() override {
        // The window was built on state() and is tracked by windows(), so it has to go before the
        // base fixture is torn down.
        lista_.reset();
        CensoTest::TearDown();
    }
    Palomas1& abrir() {
        lista_ = std::make_unique<Palomas1>(state());
        windows().track(lista_.get());
        lista_->show();
        // The window is made active before the fill so that keyboard focus works; ctrl() and the
        // tests that leave a box by moving the focus depend on it.
        QApplication::setActiveWindow(lista_.get());
        lista_->listp();
        return *lista_;
    }
    QStringList filas() const {
        QStringList r;
        for (int i = 0; i < lista_->filasListadas(); ++i) {
            r << lista_->claveFila(i);
        }
        return r;
    }
    QString texto(const QString& control) {
        return findControl<QLabel>(lista_.get(), control)->text();
    }
    // Goes by ring because row numbers shift with every filter and deletion.
    void seleccionar(const QString& anilla) { lista_->elegirFila(lista_->filaDeClave(anilla)); }
    void ctrl(int digito) {
        // The key goes to the focused widget, as real typing would, or to the window if nothing
        // has the focus. Digit key codes are consecutive in Qt, so 9 gives Qt::Key_9.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : lista_.get(),
                        Qt::Key(Qt::Key_0 + digito), Qt::ControlModifier);
    }
    // Collects names in action order, leaving out separators, so expected lists have to follow the
    // numbering p1 to p13.
    QStringList habilitados() const {
        QStringList r;
        for (int n = 1; n <= 13; ++n) {
            if (!lista_->accion(n)->isSeparator() && lista_->accion(n)->isEnabled()) {
                r << lista_->accion(n)->objectName();
            }
        }
        return r;
    }
    // Empty until abrir() has run; the helpers that read the window need that call first.
    std::unique_ptr<Palomas1> lista_;
};

TEST_F(ListaPalomasVentana, OpensWithItsCountFiltersAndTheMainWindowsItemsOff) {
    club(u"C1"_s, u"Uno"_s);
    socio(u"1"_s, u"Ana"_s, u"C1"_s);
    paloma(u"19-1"_s, u"1"_s);
    paloma(u"20-1"_s, u"1"_s);
    Palomas1& w = abrir();
    EXPECT_EQ(w.windowTitle(), u"Mantenimiento de Palomas Año : 2026"_s);
    EXPECT_EQ(texto(u"Label1"_s), u"Mantenimiento General de Palomas ,Año : 2026"_s);
    EXPECT_EQ(texto(u"Label19"_s), u"2 Palomas"_s);
    EXPECT_TRUE(findControl<QGroupBox>(&w, u"Frame8"_s)->isHidden()); // one club
    // The main window's menu item is off for as long as the list is open. Escape, below, has to
    // turn it on again, or the list could not be reopened from the menu.
    EXPECT_FALSE(state().menus.isEnabled(u"m1paloma"_s));
    EXPECT_EQ(texto(u"Label23"_s), u"Registro nº 1"_s);
    EXPECT_EQ(texto(u"Label21"_s), u"Uno"_s); // the fill gave it its owner's club
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(state().menus.isEnabled(u"m1paloma"_s));
    EXPECT_EQ(status().text(), u"Mantenimiento de Palomas"_s); // Escape leaves it
}

TEST_F(ListaPalomasVentana, YearFilterReadsTwoDigitsAsTheCentury) {
    club(u"C1"_s, u"Uno"_s);
    club(u"C2"_s, u"Dos"_s);
    paloma(u"19-1"_s, u"1"_s, u"C2"_s);
    paloma(u"20-1"_s, u"1"_s, u"C2"_s);
    Palomas1& w = abrir();
    findControl<QRadioButton>(&w, u"Option3"_s)->click();
    // One box serves both filters: it holds a year under Option3 and a club code under Option5.
    auto* caja = findControl<QLineEdit>(&w, u"Text18"_s);
    QTest::keyClicks(caja, u"19"_s);
    QTest::keyClick(caja, Qt::Key_Return); // moves on: the box now reads 2019
    EXPECT_EQ(caja->text(), u"2019"_s);
    findControl<QPushButton>(&w, u"Command9"_s)->click();
    EXPECT_EQ(filas(), QStringList{u"19-1"_s});
    findControl<QRadioButton>(&w, u"Option5"_s)->click();
    // No pigeon belongs to "C9", so the filter leaves an empty list and a zero count. Command10
    // then drops the filter and both pigeons return.
    caja->setText(u"C9"_s);
    findControl<QPushButton>(&w, u"Command9"_s)->click();
    EXPECT_EQ(texto(u"Label19"_s), u"0 Palomas"_s);
    findControl<QPushButton>(&w, u"Command10"_s)->click();
    EXPECT_EQ(filas().size(), 2);
}

TEST_F(ListaPalomasVentana, ButtonsFollowTheSeasonAndTheCensus) {
    // Season 27 offers the same actions as 26. The past season 25 loses p2, p3, p4 and p13, which
    // include adding, deleting and editing. With an empty census, p11 remains, joined by p2 when
    // the season is not past.
    const struct {
        QString trabajo;
        bool conPalomas;
        QStringList habilitados;
    } casos[] = {
        {u"26"_s,
         true,
         {u"p1"_s, u"p2"_s, u"p3"_s, u"p4"_s, u"p5"_s, u"p7"_s, u"p9"_s, u"p11"_s, u"p13"_s}},
        {u"27"_s,
         true,
         {u"p1"_s, u"p2"_s, u"p3"_s, u"p4"_s, u"p5"_s, u"p7"_s, u"p9"_s, u"p11"_s, u"p13"_s}},
        {u"25"_s, true, {u"p1"_s, u"p5"_s, u"p7"_s, u"p9"_s, u"p11"_s}},
        {u"26"_s, false, {u"p2"_s, u"p11"_s}},
        {u"25"_s, false, {u"p11"_s}},
    };
    for (const auto& c : casos) {
        // The cases share one database, so the census is emptied before each to keep the earlier
        // pigeon from counting.
        pal().execute(u"delete from paloma"_s);
        if (c.conPalomas) {
            paloma(u"26-1"_s, u"1"_s);
        }
        // The season is set before the window is built, and the window is dropped at the end of
        // the case, so the buttons read here belong to this season alone.
        state().AnoTrabajo = c.trabajo;
        abrir();
        EXPECT_EQ(habilitados(), c.habilitados) << c.trabajo.toStdString();
        lista_.reset();
    }
}

TEST_F(ListaPalomasVentana, AddingNeedsMembersAndTheNextSeasonAddsNothing) {
    paloma(u"26-1"_s, u"1"_s);
    Palomas1& w = abrir();
    // The census has a pigeon but no member, and a new pigeon needs an owner, so adding stops at
    // this message.
    dialogs().expectMessage(u"No Existen Socios Grabados"_s).title(u"Aviso"_s);
    w.accion(2)->trigger();
    // The season changes under an open window. No message or window is announced for the next two
    // triggers, so both have to end without opening one.
    state().AnoTrabajo = u"27"_s;
    w.accion(2)->trigger(); // enabled, but only the calendar season adds
    w.accion(4)->trigger();
}

TEST_F(ListaPalomasVentana, RecordWindowAddsAPigeonFromTheLicenceAndRefusesATakenRing) {
    club(u"C1"_s, u"Club Uno"_s);
    // Member 1 is paired with member 2 under a shared name. The record window should therefore
    // show "Hermanas Gil" as owner and "Eva", the partner's own name, beside it.
    socio(u"1"_s, u"Ana"_s, u"C1"_s, u"Si"_s, u"2"_s, u"Hermanas Gil"_s);
    socio(u"2"_s, u"Eva"_s, u"C1"_s);
    paloma(u"22-5"_s, u"2"_s);
    Palomas1& w = abrir();
    windows().expectWindow(pigeons::palomas::Nombre, [&](QWidget* f) {
        EXPECT_EQ(f->windowTitle(), u"Grabar una Paloma Nueva"_s);
        EXPECT_EQ(findControl<QLineEdit>(f, u"Text8"_s)->text(), u"ESP"_s);
        EXPECT_EQ(findControl<QComboBox>(f, u"Combo2"_s)->currentText(), u"Azul"_s);
        auto* anilla = findControl<QLineEdit>(f, u"Text1"_s);
        auto* licencia = findControl<QLineEdit>(f, u"Text2"_s);
        anilla->setFocus();
        QTest::keyClicks(anilla, u"220001234"_s);
        // Leaving the ring box is what formats it: "220001234" splits into year 22 and number
        // 0001234, which loses its zeros and becomes "22-1234".
        licencia->setFocus();
        EXPECT_EQ(anilla->text(), u"22-1234"_s);
        QTest::keyClicks(licencia, u"1234"_s);
        // The lookup runs when the licence box loses the focus, so the message is announced just
        // before that. The blanks after 1234 are part of the expected text.
        dialogs().expectMessage(u"ATENCIÓN:El socio de codigo Nª 1234         no existe"_s);
        anilla->setFocus();
        // setText does not move the focus. The box has to be entered again first, so that leaving
        // it runs the lookup for "1".
        licencia->setFocus();
        licencia->setText(u"1"_s);
        anilla->setFocus();
        EXPECT_EQ(findControl<QLineEdit>(f, u"Text3"_s)->text(), u"Hermanas Gil"_s);
        EXPECT_EQ(findControl<QLineEdit>(f, u"Text10"_s)->text(), u"Eva"_s);
        EXPECT_EQ(findControl<QLineEdit>(f, u"Text7"_s)->text(), u"Club Uno"_s);
        EXPECT_EQ(findControl<QGroupBox>(f, u"Frame2"_s)->title(), u"Propietarios"_s);

        // This ring belongs to Eva's pigeon. The refused save leaves the window open with the ring
        // still editable, so the next lines can correct it and save again.
        anilla->setText(u"22-5"_s);
        dialogs().expectMessage(u"Anilla Existente"_s).title(u"Aviso"_s);
        findControl<QPushButton>(f, u"aceptar"_s)->click();
        anilla->setText(u"22-1234"_s);
        findControl<QPushButton>(f, u"aceptar"_s)->click();
        // Once stored, the ring is locked, which ties the second save to the same pigeon.
        EXPECT_TRUE(anilla->isReadOnly());
        // The parents of the same pigeon, stored by a second save.
        findControl<QPushButton>(f, u"opciones"_s)->click();
        findControl<QLineEdit>(f, u"Text4_0"_s)->setText(u"21-7"_s);
        findControl<QPushButton>(f, u"aceptar"_s)->click();
        findControl<QPushButton>(f, u"Command1"_s)->click();
    });
    w.accion(2)->trigger();
    EXPECT_EQ(campo(u"22-1234"_s, u"psocio"_s), u"1"_s);
    EXPECT_EQ(campo(u"22-1234"_s, u"psocio2"_s), u"2"_s);
    EXPECT_EQ(campo(u"22-1234"_s, u"ppadre"_s), u"21-7"_s);
    EXPECT_EQ(campo(u"22-1234"_s, u"chip"_s), QString());
    // One pigeon existed and one was added. A count of 3 would mean the second save had inserted a
    // new row instead of updating the first.
    EXPECT_EQ(valores(u"select count(*) from paloma"_s), QStringList{u"2"_s});
    EXPECT_EQ(texto(u"Label19"_s), u"2 Palomas"_s);
}

TEST_F(ListaPalomasVentana, ConsultShowsTheStoredPigeonAndStoresNothing) {
    socio(u"2"_s, u"Eva"_s, u"C1"_s);
    // The row stores country BEL and an empty owner name. The "ESP" and "Eva" expected in the
    // window therefore cannot be these stored values; they are worked out by the fill or by the
    // window.
    pal().execute(u"insert into paloma (panilla, psocio, pais, psnombre, pcolor) values "
                  u"('21-4567', '2', 'BEL', '', 'Rojo')"_s);
    abrir();
    windows().expectWindow(pigeons::palomas::Nombre, [&](QWidget* f) {
        EXPECT_EQ(f->windowTitle(), u"MANTENIMIENTO DE PALOMAS"_s);
        EXPECT_EQ(findControl<QLineEdit>(f, u"Text8"_s)->text(), u"ESP"_s); // country rule
        EXPECT_EQ(findControl<QLineEdit>(f, u"Text3"_s)->text(), u"Eva"_s);
        EXPECT_TRUE(findControl<QLineEdit>(f, u"Text1"_s)->isReadOnly());
        EXPECT_FALSE(findControl<QPushButton>(f, u"opciones"_s)->isEnabled());
    });
    ctrl(1);
    // The consult flag lives in the shared state, so it must be down again after the window has
    // closed.
    EXPECT_FALSE(state().ConsultaPaloma);
}

TEST_F(ListaPalomasVentana, AFailedSaveIsReportedAndTheWindowStaysInEditing) {
    socio(u"1"_s, u"Ana"_s, u"C1"_s);
    paloma(u"22-1"_s, u"1"_s);
    Palomas1& w = abrir();
    windows().expectWindow(pigeons::palomas::Nombre, [&](QWidget* f) {
        auto* anilla = findControl<QLineEdit>(f, u"Text1"_s);
        anilla->setFocus();
        anilla->selectAll();
        QTest::keyClicks(anilla, u"22-2"_s);
        // The focus leaves the ring box while the table still exists, so the failure comes from
        // the save and not from leaving the box.
        findControl<QLineEdit>(f, u"Text5"_s)->setFocus();
        pal().execute(u"drop table paloma"_s);
        dialogs()
            .expectMessage(u"El motor de base de datos no encuentra la tabla o consulta de "
                           u"entrada 'paloma'. Asegúrese de que existe y que su nombre está "
                           u"escrito correctamente."_s)
            .title(u"Aviso"_s);
        findControl<QPushButton>(f, u"aceptar"_s)->click();
        // An enabled accept button and an editable ring show that editing goes on; a successful
        // save would have locked the ring. The typed values are not lost.
        EXPECT_TRUE(findControl<QPushButton>(f, u"aceptar"_s)->isEnabled());
        EXPECT_FALSE(anilla->isReadOnly());
        // The edit is still unsaved, so closing the window asks first, and Yes lets it close.
        dialogs().expectMessage(u"¿Desea salir sin guardar los cambios?"_s, ui::Answer::Yes);
    });
    w.accion(4)->trigger();
}

TEST_F(ListaPalomasVentana, SingleDeletionRefusesARacedPigeonAndSelectsTheNext) {
    paloma(u"26-1"_s, u"1"_s);
    paloma(u"26-2"_s, u"1"_s);
    paloma(u"26-3"_s, u"1"_s);
    // Only 26-1 has raced. It is also the first row, which is selected on opening, so the first
    // attempt meets the refusal without choosing a row.
    concurso(u"9"_s, u"26-1"_s, u"1"_s);
    Palomas1& w = abrir();
    dialogs().expectMessage(u"Esta Paloma ha participado en Concursos"_s).title(u"Aviso"_s);
    w.accion(3)->trigger();
    seleccionar(u"26-2"_s);
    // Answering No keeps the pigeon selected and stored, and the same action can then be repeated
    // with Yes.
    dialogs().expectMessage(u"¿Desea Borrar la Paloma?"_s, ui::Answer::No);
    w.accion(3)->trigger();
    dialogs().expectMessage(u"¿Desea Borrar la Paloma?"_s, ui::Answer::Yes).title(u"Atención"_s);
    w.accion(3)->trigger();
    EXPECT_EQ(filas(), (QStringList{u"26-1"_s, u"26-3"_s}));
    // The selection passes to the pigeon that followed the deleted one, not back to the first row.
    EXPECT_EQ(w.claveFila(w.filaElegida()), u"26-3"_s);
    EXPECT_EQ(texto(u"Label19"_s), u"2 Palomas"_s);
}

TEST_F(ListaPalomasVentana, BulkDeletionRunsFromItsFrameAndLeavesOnlyAddAndExit) {
    socio(u"5"_s, u"Ana"_s, u"C1"_s);
    paloma(u"26-1"_s, u"5"_s);
    paloma(u"26-2"_s, u"6"_s);
    Palomas1& w = abrir();
    auto* marco = findControl<QGroupBox>(&w, u"Frame5"_s);
    ctrl(9); // hidden: Ctrl+9 only opens it
    EXPECT_TRUE(marco->isVisible());
    auto* codigo = findControl<QLineEdit>(&w, u"Text13"_s);
    EXPECT_EQ(codigo->maxLength(), 10);
    codigo->setText(u"5"_s);
    findControl<QPushButton>(&w, u"Command8"_s)->setFocus();
    EXPECT_EQ(findControl<QLineEdit>(&w, u"Text14"_s)->text(), QString());
    // Three messages come in this order: a wait notice, the question and the result. No option was
    // clicked, so deleting by member is the choice the frame opens with.
    dialogs().expectMessage(u"Espere Por Favor "_s).title(u"Aviso"_s);
    dialogs().expectMessage(u"¿Desea Borrar Todas las Palomas del Socio?"_s, ui::Answer::Yes);
    dialogs().expectMessage(u"Palomas Borradas"_s);
    findControl<QPushButton>(&w, u"Command7"_s)->click();
    EXPECT_EQ(filas(), QStringList{u"26-2"_s});
    EXPECT_FALSE(marco->isVisible());

    ctrl(9);
    findControl<QRadioButton>(&w, u"Option6"_s)->click(); // only chooses
    dialogs().expectMessage(u"Espere Por Favor "_s);
    // The question now speaks of all pigeons, which shows that Option6 changed the criterion
    // without deleting anything itself.
    dialogs().expectMessage(u"¿Desea Borrar Todas las Palomas ?"_s, ui::Answer::Yes);
    dialogs().expectMessage(u"Palomas Borradas"_s);
    ctrl(9); // shown: acts as its "Aceptar"
    // With the last pigeon gone, the buttons match the empty census case for season 26 in the
    // table further up.
    EXPECT_EQ(habilitados(), (QStringList{u"p2"_s, u"p11"_s}));
    EXPECT_EQ(texto(u"Label19"_s), u"0 Palomas"_s);
}

TEST_F(ListaPalomasVentana, RingChangeTestsTheWholeCensusAndMovesRaceRows) {
    club(u"C1"_s, u"Uno"_s);
    club(u"C2"_s, u"Dos"_s);
    paloma(u"21-1"_s, u"1"_s, u"C1"_s);
    paloma(u"21-7"_s, u"1"_s, u"C2"_s);
    concurso(u"3"_s, u"21-1"_s, u"1"_s);
    Palomas1& w = abrir();
    findControl<QRadioButton>(&w, u"Option5"_s)->click();
    // The filter takes 21-7, a pigeon of club C2, out of the list. The check for a taken ring must
    // ask the census, because the listed rows would call 21-7 free.
    findControl<QLineEdit>(&w, u"Text18"_s)->setText(u"C1"_s);
    findControl<QPushButton>(&w, u"Command9"_s)->click();
    ASSERT_EQ(filas(), QStringList{u"21-1"_s});
    w.accion(9)->trigger();
    auto* nueva = findControl<QLineEdit>(&w, u"Text2"_s);
    EXPECT_EQ(findControl<QLineEdit>(&w, u"Text1"_s)->text(), u"21-1"_s);
    nueva->setFocus();
    // A slash is accepted as separator and the number loses its zero, so "21/07" is read as 21-7,
    // the ring hidden by the filter.
    QTest::keyClicks(nueva, u"21/07"_s);
    dialogs().expectMessage(u"Anilla Existente"_s).title(u"Aviso"_s); // outside the filter
    findControl<QLineEdit>(&w, u"Text17"_s)->setFocus();
    // A refused ring is wiped from the box, which is why confirming straight afterwards reports a
    // wrong ring and changes nothing.
    EXPECT_EQ(nueva->text(), QString());
    dialogs().expectMessage(u"Anilla Incorrecta"_s).title(u"aviso"_s);
    findControl<QPushButton>(&w, u"Command1"_s)->click();
    nueva->setFocus();
    // Without a separator, the first two digits are the year: "21008" gives 21 and 008, which
    // becomes "21-8".
    QTest::keyClicks(nueva, u"21008"_s);
    findControl<QLineEdit>(&w, u"Text17"_s)->setFocus();
    EXPECT_EQ(nueva->text(), u"21-8"_s);
    // The new country goes with the ring to both tables, as the race row "21-8BEL" and the
    // pigeon's own country show.
    findControl<QLineEdit>(&w, u"Text17"_s)->setText(u"BEL"_s);
    dialogs().expectMessage(u"¿Deseas Cambiar la Anilla?"_s, ui::Answer::Yes);
    findControl<QPushButton>(&w, u"Command1"_s)->click();
    EXPECT_EQ(valores(u"select anilla & pais from coldeta"_s), QStringList{u"21-8BEL"_s});
    EXPECT_EQ(campo(u"21-8"_s, u"pais"_s), u"BEL"_s);
    EXPECT_TRUE(w.accion(9)->isEnabled());
}

TEST_F(ListaPalomasVentana, RingSearchFallsBackToTheRaceRows) {
    socio(u"7"_s, u"Pepe"_s, u"C3"_s);
    paloma(u"26-1"_s, u"7"_s);
    paloma(u"26-2"_s, u"7"_s);
    // The race row has no pigeon in the census, so ring 26-9 can be found only through the second
    // search.
    concurso(u"1"_s, u"26-9"_s, u"7"_s);
    Palomas1& w = abrir();
    // Announces the search window, then triggers action 5, which opens it. Messages expected from
    // a search have to be queued before calling this, since they appear before it returns.
    auto buscar = [&](const QString& anilla) {
        windows().expectWindow(u"BuscaA"_s, [anilla](QWidget* d) {
            auto* caja = findControl<QLineEdit>(d, u"Text1"_s);
            caja->setText(anilla);
            findControl<QPushButton>(d, u"Command1"_s)->click();
        });
        w.accion(5)->trigger();
    };
    // The typed number loses its zeros, so "26-0002" selects 26-2.
    buscar(u"26-0002"_s);
    EXPECT_EQ(w.claveFila(w.filaElegida()), u"26-2"_s);
    dialogs().expectMessage(u"Anilla No Encontrada , ¿Desea buscar la Paloma en los concursos?"_s,
                            ui::Answer::Yes);
    dialogs().expectMessage(u"La Paloma es propiedad de Pepe Club C3"_s).title(u"Aviso"_s);
    buscar(u"26-9"_s);
    dialogs().expectMessage(u"Anilla No Encontrada , ¿Desea buscar la Paloma en los concursos?"_s,
                            ui::Answer::Yes);
    // Ring 26-5 is in neither table, so the second search also ends with nothing.
    dialogs().expectMessage(u"La Anilla no ha volado en este año"_s);
    buscar(u"26-5"_s);
    // A search without a match leaves the selection on the pigeon found before.
    EXPECT_EQ(w.claveFila(w.filaElegida()), u"26-2"_s);
}

} // namespace
