/*
 * Works the club list window through its keys, toolbar actions and frames, and checks the rows,
 * the side panel and the season's tables afterwards. Clubs are normally inserted before
 * abrirLista(), since the window fills itself on opening; a later change made directly in the
 * tables needs a refill to show. Expected messages and windows are registered before the key or
 * click that raises them, and a window's callback checks or fills it while it is open. The list,
 * its panel and the shared program state are then read back to see where the selection and the
 * buttons ended.
 */
#include "tests/masterdata/clubs/Clubes.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

class Club1 : public ClubesTest {
protected:
    // Object names of the enabled actions among positions 1 to 9, in toolbar order, so a
    // comparison also fixes their order. A size of 9 means that all of them are enabled.
    QStringList habilitados() {
        QStringList on;
        for (int i = 1; i <= 9; ++i) {
            if (lista_->accion(i)->isEnabled()) {
                on << lista_->accion(i)->objectName();
            }
        }
        return on;
    }
    QString panel(const QString& n) { return lista_->valorPanel(n)->text(); }
    // Qt numbers the digit keys consecutively from Key_0, so adding the digit gives its key. The
    // key goes to the list itself, which is where the shortcuts are tried.
    void ctrl(int digito) {
        QTest::keyClick(lista_->lista(), static_cast<Qt::Key>(Qt::Key_0 + digito),
                        Qt::ControlModifier);
    }
};

// As text the codes would sort 0003, 10, 2; as numbers they sort 2, 3, 10, and the leading zeros
// stay in the key.
TEST_F(Club1, CodeOrderIsNumericAndColumnsCountMembersAndRings) {
    club(u"10"_s, u"Diez"_s, u", ccodfed, cdni"_s, {u"7"_s, u"1234567"_s});
    club(u"2"_s, u"dos"_s);
    club(u"0003"_s, u"Tres"_s);
    pal().execute(u"insert into socios (slicencia, sclub) values ('1', '2'), ('2', '2')"_s);
    // The null quantity adds nothing: 50 + 25 gives the 75 expected below.
    pal().execute(
        u"insert into aniclub (club, cantidad) values ('2', 50), ('2', 25), ('2', null)"_s);
    abrirLista();
    EXPECT_EQ(claves(), (QStringList{u"2"_s, u"0003"_s, u"10"_s}));
    EXPECT_EQ(lista_->windowTitle(), u"Mantenimiento de Club Año :2026"_s);
    auto* dos = lista_->lista()->row(0);
    // Names are listed in capitals whatever their stored case, and a club without a federation
    // code shows one blank in that column.
    EXPECT_EQ(dos->text(1), u"DOS"_s);
    EXPECT_EQ(dos->text(2), u" "_s);
    EXPECT_EQ(dos->text(5), u"75"_s);
    EXPECT_EQ(dos->text(7), u"2"_s);
    auto* diez = lista_->lista()->row(2);
    EXPECT_EQ(diez->text(2), u" 7"_s);
    // Padded on the left to nine characters in code order; name order uses ten.
    EXPECT_EQ(diez->text(3), u"  1234567"_s);
    // The code-order fill keeps the counts in the club rows.
    EXPECT_EQ(campo(u"2"_s, u"csocio"_s).toInt(), 2);
    EXPECT_EQ(campo(u"2"_s, u"anillas"_s).toInt(), 75);
    EXPECT_EQ(campo(u"10"_s, u"anillas"_s).toInt(), 0);
    // The menu entries are shut while the list is open, and closing it opens the club entry again.
    EXPECT_FALSE(state().menus.isEnabled(u"m1club"_s));
    EXPECT_FALSE(state().menus.isEnabled(u"boton15"_s));
    lista_->close();
    EXPECT_TRUE(state().menus.isEnabled(u"m1club"_s));
}

TEST_F(Club1, EmptyOrderSettingOpensInNameOrderWithWiderColumns) {
    // A null setting means name order. The names run against the codes, ALFA being club 2 and ZETA
    // club 1, so code order would give the reverse and fail.
    configurar(u"2026"_s, QVariant());
    club(u"1"_s, u"Zeta"_s, u", cdni"_s, {u"1234567"_s});
    club(u"2"_s, u"Alfa"_s);
    abrirLista();
    EXPECT_EQ(claves(), (QStringList{u"2"_s, u"1"_s}));
    EXPECT_EQ(lista_->lista()->row(1)->text(3), u"   1234567"_s);
    EXPECT_TRUE(findControl<QRadioButton>(lista_.get(), u"Option2"_s)->isChecked());
}

TEST_F(Club1, SearchFindsTheWholeCodeOrAPieceOfTheName) {
    club(u"123"_s, u"Ciento"_s);
    club(u"12"_s, u"Doce Palomar"_s);
    club(u"5"_s, u"Cinco"_s);
    abrirLista();
    auto* caja = findControl<QLineEdit>(lista_.get(), u"Text1"_s);
    lista_->accion(5)->trigger();
    // In code order the box opens holding five zeros; setText replaces them, where typed keys
    // might only add to them.
    EXPECT_EQ(caja->text(), u"00000"_s);
    caja->setText(u"12"_s);
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_EQ(seleccionada(), u"12"_s);
    EXPECT_EQ(state().TextoBuscado, u"12"_s);

    // The row is removed behind the window's back, so clistc() has to refill the list. With 12
    // gone, 123 still begins with the text searched, and the search must not settle for it. The
    // selection stays on club 5, where it stood before.
    pal().execute(u"delete from club where ccodigo = '12'"_s);
    lista_->clistc();
    lista_->lista()->selectRow(lista_->lista()->row(0));
    lista_->accion(5)->trigger();
    caja->setText(u"12"_s);
    dialogs().expectMessage(u"No se ha encontrado"_s).icon(ui::Icon::Information);
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_EQ(seleccionada(), u"5"_s);
    findControl<QPushButton>(lista_.get(), u"Command2"_s)->click();

    // Name order: the first club in name order whose name holds the text.
    findControl<QRadioButton>(lista_.get(), u"Option2"_s)->setFocus();
    lista_->accion(5)->trigger();
    EXPECT_EQ(caja->text(), QString(50, u' '));
    caja->setText(u"IENT"_s);
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_EQ(seleccionada(), u"123"_s);
    // What is kept is the name of the club found, as stored, and not the piece "IENT" that was
    // typed.
    EXPECT_EQ(state().TextoBuscado, u"Ciento"_s);
}

TEST_F(Club1, SeasonGatesTheEditingButtonsAndTheirKeys) {
    club(u"1"_s, u"Uno"_s);
    // Set before the list opens, so that the buttons are worked out for a past season from the
    // start.
    state().AnoActual = u"27"_s; // the working season 26 is past
    abrirLista();
    EXPECT_EQ(habilitados(), (QStringList{u"so1"_s, u"so9"_s, u"so12"_s, u"so14"_s, u"so18"_s}));
    // These digits are add, delete, modify and code change. Their buttons are disabled, and the
    // keys must respect that too instead of reaching the action directly.
    for (int d : {2, 3, 4, 8}) {
        ctrl(d); // no frame, no question, no window
    }
    EXPECT_FALSE(findControl<QGroupBox>(lista_.get(), u"Frame4"_s)->isVisible());
    EXPECT_FALSE(findControl<QGroupBox>(lista_.get(), u"Frame5"_s)->isVisible());
    // Consulting works in every season.
    windows().expectWindow(u"Club"_s);
    ctrl(1);
    // The search frame closes to the season's state, not to all nine.
    lista_->accion(5)->trigger();
    findControl<QPushButton>(lista_.get(), u"Command2"_s)->click();
    // The same five actions as on opening. Restoring all nine would let a past season be edited
    // after a search.
    EXPECT_EQ(habilitados().size(), 5);
}

TEST_F(Club1, EmptySeasonOffersOnlyAddAndLeave) {
    abrirLista();
    EXPECT_EQ(habilitados(), (QStringList{u"so3"_s, u"so18"_s}));
    QTest::keyClick(lista_->lista(), Qt::Key_Return); // nothing to consult
    EXPECT_TRUE(panel(u"Tipo"_s).isEmpty());
}

TEST_F(Club1, ExistingCodeIsRefusedAsSoonAsTheAddBoxIsLeft) {
    club(u"0001"_s, u"Uno"_s);
    abrirLista();
    ctrl(2);
    auto* nuevo = findControl<QLineEdit>(lista_.get(), u"Text2"_s);
    EXPECT_TRUE(nuevo->hasFocus());
    EXPECT_EQ(status().text(), u"Escribir el Codigo sel Club"_s);
    nuevo->setText(u"0001"_s);
    dialogs().expectMessage(u"Club Existente"_s).title(u"Aviso"_s).icon(ui::Icon::Information);
    // No button is clicked: moving the focus out of the box is enough to run the check. The
    // refusal empties the box and brings the focus back, so the user can type another code at
    // once.
    findControl<QPushButton>(lista_.get(), u"Command4"_s)->setFocus();
    EXPECT_TRUE(nuevo->text().isEmpty());
    EXPECT_TRUE(nuevo->hasFocus());
    QTest::keyClick(nuevo, Qt::Key_Escape);
    EXPECT_FALSE(findControl<QGroupBox>(lista_.get(), u"Frame4"_s)->isVisible());
    EXPECT_EQ(habilitados().size(), 9);
    EXPECT_TRUE(lista_->isVisible()); // Escape outside the list does not close
}

// One row in each table that carries the code of club 1, plus a club 2 that the change must leave
// alone.
TEST_F(Club1, CodeChangeReachesEveryTableOrIsRefused) {
    club(u"1"_s, u"Uno"_s);
    club(u"2"_s, u"Dos"_s);
    pal().execute(u"insert into socios (slicencia, sclub) values ('9', '1')"_s);
    pal().execute(u"insert into paloma (panilla, pclub) values ('24-1', '1')"_s);
    pal().execute(u"insert into palclub (pcccodigo, pcclub) values ('C1', '1')"_s);
    pal().execute(u"insert into coldeta (codigo, club) values ('C1', '1')"_s);
    pal().execute(u"insert into cesta (codigo, club) values ('C1', '1')"_s);
    pal().execute(u"insert into aniclub (club, cantidad) values ('1', 10)"_s);
    pal().execute(u"insert into anisoci (socio, club) values ('9', '1')"_s);
    abrirLista();
    ctrl(8);
    EXPECT_EQ(findControl<QLineEdit>(lista_.get(), u"Text3"_s)->text(), u"1"_s);
    auto* nuevo = findControl<QLineEdit>(lista_.get(), u"Text4"_s);
    nuevo->setText(u"1"_s); // its own code is taken too
    dialogs().expectMessage(u"Club Existente"_s).title(u"Aviso"_s);
    // The refusal empties the box but leaves the frame usable, so the second code is typed without
    // pressing Ctrl+8 again.
    findControl<QPushButton>(lista_.get(), u"Command5"_s)->click();
    EXPECT_TRUE(nuevo->text().isEmpty());
    nuevo->setText(u"30"_s);
    dialogs().expectMessage(u"¿Deseas Cambiar de Codigo?"_s, ui::Answer::Yes).title(u"Aviso"_s);
    findControl<QPushButton>(lista_.get(), u"Command5"_s)->click();
    // Only the first pair spells out its type; the compiler takes the type of the others from it.
    // A count of 1 under the new code shows that the seeded row was moved.
    for (const auto& [tabla, c] : {std::pair{u"socios"_s, u"sclub"_s},
                                   {u"paloma"_s, u"pclub"_s},
                                   {u"palclub"_s, u"pcclub"_s},
                                   {u"coldeta"_s, u"club"_s},
                                   {u"cesta"_s, u"club"_s},
                                   {u"aniclub"_s, u"club"_s},
                                   {u"anisoci"_s, u"club"_s},
                                   {u"club"_s, u"ccodigo"_s}}) {
        auto rs = pal().openRecordset(u"select count(*) as n from "_s + tabla + u" where "_s + c +
                                      u" = '30'"_s);
        EXPECT_EQ(rs.number(u"n"_s), 1) << tabla.toStdString();
    }
    // Refilled: the row at the club's former place is selected, now club 2.
    EXPECT_EQ(claves(), (QStringList{u"2"_s, u"30"_s}));
    EXPECT_EQ(seleccionada(), u"2"_s);
    EXPECT_EQ(habilitados().size(), 9);
}

// Blanks around a code are dropped before it is compared, stored or looked up. Otherwise " 12"
// would pass as a new club beside "12", and later steps could miss the row.
TEST_F(Club1, ACodeWithBlanksIsTheSameCodeInEveryStep) {
    club(u"12"_s, u"Doce"_s);
    abrirLista();
    auto* alta = findControl<QLineEdit>(lista_.get(), u"Text2"_s);
    auto* aceptarAlta = findControl<QPushButton>(lista_.get(), u"Command3"_s);
    // Add: " 12" is club 12.
    ctrl(2);
    alta->setText(u" 12"_s);
    dialogs().expectMessage(u"Club Existente"_s);
    aceptarAlta->click();
    // Add " 7 ": the record window and the row get "7".
    alta->setText(u" 7 "_s);
    // The callback runs while the record window is open: it checks the trimmed code handed over
    // and presses the button that stores the club. It must be registered before the click that
    // opens the window.
    windows().expectWindow(u"Club"_s, [](QWidget* w) {
        EXPECT_EQ(findControl<QLineEdit>(w, u"Text4"_s)->text(), u"7"_s);
        findControl<QPushButton>(w, u"Command1"_s)->click();
    });
    aceptarAlta->click();
    EXPECT_EQ(claves(), (QStringList{u"7"_s, u"12"_s}));
    // Code change: " 12" is taken, " 8" becomes "8".
    lista_->lista()->selectRow(lista_->lista()->rowByKey(u"7"_s));
    ctrl(8);
    auto* nuevo = findControl<QLineEdit>(lista_.get(), u"Text4"_s);
    nuevo->setText(u" 12"_s);
    dialogs().expectMessage(u"Club Existente"_s);
    findControl<QPushButton>(lista_.get(), u"Command5"_s)->click();
    nuevo->setText(u" 8"_s);
    dialogs().expectMessage(u"¿Deseas Cambiar de Codigo?"_s, ui::Answer::Yes);
    findControl<QPushButton>(lista_.get(), u"Command5"_s)->click();
    EXPECT_EQ(claves(), (QStringList{u"8"_s, u"12"_s}));
    // Modify and delete reach the one row of each code.
    lista_->lista()->selectRow(lista_->lista()->rowByKey(u"12"_s));
    windows().expectWindow(u"Club"_s, [](QWidget* w) {
        EXPECT_EQ(findControl<QLineEdit>(w, u"Text1(1)"_s)->text(), u"DOCE"_s);
    });
    ctrl(4);
    dialogs().expectMessage(u"¿Desea Borrar el Club?"_s, ui::Answer::Yes);
    lista_->accion(3)->trigger();
    EXPECT_EQ(claves(), QStringList{u"8"_s});
    // Clubs 12 and 7 were there; 7 became 8 and 12 was deleted, so a single row is left in the
    // table and no copy under a blank-padded code.
    EXPECT_EQ(pal().openRecordset(u"select * from club"_s).recordCount(), 1);
}

TEST_F(Club1, AfterAStoreTheListAndThePanelStandOnTheStoredClub) {
    club(u"1"_s, u"Uno"_s);
    club(u"5"_s, u"Cinco"_s);
    abrirLista();
    // The selection starts on club 5, away from the club about to be added, so it has to move for
    // the next checks to pass.
    lista_->lista()->selectRow(lista_->lista()->row(1));
    ctrl(2);
    findControl<QLineEdit>(lista_.get(), u"Text2"_s)->setText(u"3"_s);
    windows().expectWindow(u"Club"_s, [](QWidget* w) {
        findControl<QLineEdit>(w, u"Text9"_s)->setText(u"TRES"_s);
        findControl<QPushButton>(w, u"Command1"_s)->click();
    });
    findControl<QPushButton>(lista_.get(), u"Command3"_s)->click();
    EXPECT_EQ(seleccionada(), u"3"_s);
    // The panel is checked apart from the selection, since a selected row does not prove that the
    // panel was redrawn with the stored data.
    EXPECT_EQ(panel(u"NombreAbrev"_s), u"TRES"_s);
    // Modifying keeps the list and the panel on that club.
    lista_->lista()->selectRow(lista_->lista()->rowByKey(u"5"_s));
    windows().expectWindow(u"Club"_s, [](QWidget* w) {
        findControl<QLineEdit>(w, u"Text9"_s)->setText(u"CINCO"_s);
        findControl<QPushButton>(w, u"Command1"_s)->click();
    });
    ctrl(4);
    EXPECT_EQ(seleccionada(), u"5"_s);
    EXPECT_EQ(panel(u"NombreAbrev"_s), u"CINCO"_s);
}

TEST_F(Club1, TheKeyLegendGoesWhenAnotherWindowTakesOver) {
    club(u"1"_s, u"Uno"_s);
    abrirLista();
    auto* leyenda = findControl<QGroupBox>(lista_.get(), u"Frame2"_s);
    // A press without a release keeps Ctrl down, and the legend stays up for as long as that
    // lasts.
    QTest::keyPress(lista_->lista(), Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(leyenda->isVisible());
    // The events are processed inside the callback so that the legend can react while the other
    // window is still open.
    windows().expectWindow(u"Club"_s, [leyenda](QWidget*) {
        QApplication::processEvents();
        EXPECT_FALSE(leyenda->isVisible());
    });
    // No release of Ctrl is ever sent, so the legend can only go because the other window took
    // over.
    QTest::keyPress(lista_->lista(), Qt::Key_1, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(leyenda->isVisible());
}

TEST_F(Club1, ClubWithMembersIsKeptAndAnEmptyOneDeletedAlone) {
    club(u"1"_s, u"Uno"_s);
    club(u"2"_s, u"Dos"_s);
    club(u"3"_s, u"Tres"_s);
    pal().execute(u"insert into socios (slicencia, sclub) values ('9', '1')"_s);
    pal().execute(u"insert into aniclub (club, cantidad) values ('2', 10)"_s);
    abrirLista();
    // Club 1 is selected on opening and has a member, so the refusal comes in place of the
    // question.
    dialogs().expectMessage(u"Este Club tiene Socios "_s).title(u"Aviso"_s);
    ctrl(3);
    EXPECT_EQ(claves().size(), 3);

    // Club 2 has rings but no members, and rings do not prevent a deletion. After No the row
    // stays; after Yes club 3 moves up into its place and takes the selection.
    lista_->lista()->selectRow(lista_->lista()->row(1));
    dialogs().expectMessage(u"¿Desea Borrar el Club?"_s, ui::Answer::No).title(u"Atención"_s);
    lista_->accion(3)->trigger();
    EXPECT_EQ(claves().size(), 3);
    dialogs().expectMessage(u"¿Desea Borrar el Club?"_s, ui::Answer::Yes);
    lista_->accion(3)->trigger();
    EXPECT_EQ(claves(), (QStringList{u"1"_s, u"3"_s}));
    EXPECT_EQ(seleccionada(), u"3"_s);
    EXPECT_FALSE(campo(u"2"_s, u"ccodigo"_s).isValid());
    // The deletion touches the club row alone: its ring range remains in the table.
    EXPECT_EQ(pal().openRecordset(u"select * from aniclub where club = '2'"_s).recordCount(), 1);

    // Deleting the last row selects the new last one.
    dialogs().expectMessage(u"¿Desea Borrar el Club?"_s, ui::Answer::Yes);
    lista_->accion(3)->trigger();
    EXPECT_EQ(seleccionada(), u"1"_s);
}

TEST_F(Club1, PanelShowsVenueDataOnlyForAVenueAndTheRegisterFromSeason2021) {
    club(u"1"_s, u"Uno"_s, u", ntipo, cordenada, abcisa, huso, letral, czona, cregistro"_s,
         {u"Colombodromo"_s, 4500000.5, 350000.0, u"30"_s, u"Z"_s, u"B"_s, u"R-1"_s});
    // Club 2 has a coordinate but no venue type, so the type and not the coordinate decides
    // whether the venue frame shows. Its zone Q matches no province, which gives "Sin Provincia".
    club(u"2"_s, u"Dos"_s, u", cordenada, czona"_s, {4500000.0, u"Q"_s});
    configurar(u"2020"_s, true);
    abrirLista();
    auto* venue = findControl<QGroupBox>(lista_.get(), u"Frame7"_s);
    EXPECT_EQ(panel(u"Tipo"_s), u"Colombodromo"_s);
    EXPECT_TRUE(venue->isVisible());
    EXPECT_EQ(panel(u"Y"_s), u"Y = 4500000,50"_s);
    EXPECT_EQ(panel(u"X"_s), u"X =   350000,00"_s);
    EXPECT_EQ(panel(u"Letra"_s), u"Z"_s);
    EXPECT_EQ(panel(u"Zona"_s), u"Provincia de : BURGOS"_s);
    // R-1 is stored, yet the 2020 season keeps it off the panel.
    EXPECT_TRUE(panel(u"Registro"_s).isEmpty());
    // Down shows the next club, and again the last at the end.
    QTest::keyClick(lista_->lista(), Qt::Key_Down);
    QTest::keyClick(lista_->lista(), Qt::Key_Down);
    EXPECT_EQ(panel(u"Tipo"_s), u"Normal"_s);
    EXPECT_FALSE(venue->isVisible());
    EXPECT_EQ(panel(u"Zona"_s), u"Sin Provincia"_s);

    // The season changes with the list already open, and moving the selection redraws the panel
    // under the new one. Without the Up keys the old panel would still be showing.
    configurar(u"2021"_s, true);
    QTest::keyClick(lista_->lista(), Qt::Key_Up);
    QTest::keyClick(lista_->lista(), Qt::Key_Up);
    EXPECT_EQ(panel(u"Registro"_s), u"R-1"_s);
}

TEST_F(Club1, RingRangesAndMembersOpenByNameWithTheClubHandedOver) {
    club(u"7"_s, u"Siete"_s);
    abrirLista();
    // The checks run while the ring window is open: the selected code is already in the shared
    // state, and every action of the list is disabled until control returns.
    windows().expectWindow(u"AnillaC"_s, [this](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), u"Anillas del Club 7"_s);
        EXPECT_EQ(state().ClaveSeleccionada.toString(), u"7"_s);
        EXPECT_TRUE(habilitados().isEmpty());
    });
    ctrl(6);
    ctrl(7); // no action of its own
    // This window is told where it was opened from and receives the club's name in capitals,
    // through the shared state.
    windows().expectWindow(u"Soclub"_s, [this](QWidget*) {
        EXPECT_EQ(state().FormOrigen, u"Club1"_s);
        EXPECT_EQ(state().NombreElegido.toString(), u"SIETE"_s);
    });
    lista_->accion(7)->trigger();
    EXPECT_EQ(habilitados().size(), 9);
    // Controls are looked up by name throughout, so two with the same name would make a lookup
    // ambiguous.
    testenv::expectUniqueControlNames(lista_.get());
}

} // namespace

// The key legend in the frames' row does not widen the window past a
// 1024-pixel screen, and the window keeps its width afterwards.
TEST_F(Club1, TheKeyLegendLeavesTheWindowItsWidth) {
    club(u"1"_s, u"Uno"_s);
    abrirLista();
    // Lets the pending layout work finish first, so that the width measured is the settled one.
    QApplication::processEvents();
    const int ancho = lista_->width();
    auto* leyenda = findControl<QGroupBox>(lista_.get(), u"Frame2"_s);
    QTest::keyPress(lista_->lista(), Qt::Key_Control, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(leyenda->isVisible());
    EXPECT_LE(lista_->width(), 1024);
    EXPECT_EQ(lista_->width(), ancho);
    EXPECT_TRUE(lista_->rect().contains(leyenda->geometry()));
    // The width is compared again once the legend is gone, since hiding it lays the row out anew.
    QTest::keyRelease(lista_->lista(), Qt::Key_Control);
    QApplication::processEvents();
    EXPECT_EQ(lista_->width(), ancho);
}
