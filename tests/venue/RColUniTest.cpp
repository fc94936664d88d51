/*
 * Works the window through its boxes and buttons with no clock attached: venue, race, race
 * numbers, port, settings blocks and storing of the list. Most checks hang on leaving a box, which
 * `teclear` brings about, and compare the boxes, the enabled buttons and the database rows
 * afterwards. Messages are announced through dialogs() before the action that raises them. A test
 * that needs the venue file calls crearVenue() before abrir(), because the window decides at
 * opening whether to show its online frame.
 */
#include "tests/venue/VentanaRColUni.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using rcoluni_test::VentanaRColUni;

namespace {

TEST_F(VentanaRColUni, WithoutTheVenueFileTheOnlineFrameIsHiddenAndThePortIsTheStoredOne) {
    auto& w = abrir();
    EXPECT_TRUE(w.Frame10->isHidden());
    EXPECT_EQ(w.Combo2->count(), 2);
    EXPECT_EQ(w.Combo2->currentText(), u"3"_s);
    EXPECT_EQ(w.puertoSerie(), 3);
    EXPECT_TRUE(w.Option1->isChecked());
    // The kind of race stays unset until a race is chosen: AB12 later selects Option4 and the
    // training race Option3.
    EXPECT_FALSE(w.Option3->isChecked() || w.Option4->isChecked());
    // These buttons wait for input: the reading ones for a race number, Command13 for a race found
    // in the venue file, Command9 for the settings to be unlocked.
    for (QPushButton* b : {w.Command1, w.Command2, w.Command4, w.Command13, w.Command9}) {
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    }
    EXPECT_EQ(w.Text1->maxLength(), 4);
    EXPECT_EQ(w.Text3->maxLength(), 6);
    for (QGroupBox* f : {w.Frame5, w.Frame8, w.Frame11, w.Frame12, w.Frame17, w.Frame18}) {
        EXPECT_TRUE(f->isHidden());
    }
}

TEST_F(VentanaRColUni, AnEmptyPortTableGivesPortOne) {
    // The table is emptied before the window opens, since the port is read then. The fallback to 1
    // is also written back, as the last check shows.
    state().dbPuertos.execute(u"delete from puertos"_s);
    auto& w = abrir();
    EXPECT_EQ(w.Combo2->currentText(), u"1"_s);
    EXPECT_EQ(w.puertoSerie(), 1);
    EXPECT_TRUE(state().dbPuertos.exists(u"select * from puertos where puerto = 1"_s));
}

TEST_F(VentanaRColUni, AVenueWithADeroruClockIsTakenAndAnotherEmptiesTheBoxes) {
    auto& w = abrir();
    teclear(w.Text1, u"9"_s);
    EXPECT_EQ(w.Text2->text(), u"Venue"_s);
    EXPECT_EQ(w.Label14->text(), u"Colombodromo"_s);
    EXPECT_EQ(w.Text5->text(), u"100,00"_s);
    EXPECT_EQ(w.Text18->text(), u"UNICON"_s);
    EXPECT_EQ(status().text(), u"Poner Codigo del Concurso  F1 : Ayuda Concursos"_s);

    // Club 8 exists but is refused for its clock, which empties all the club boxes and puts the
    // label back to "Tipo". An unknown club, further down, empties only the code and the name.
    dialogs().expectMessage(u"Club no valido para este Reloj"_s).title(u"Aviso"_s);
    teclear(w.Text1, u"8"_s);
    for (QLineEdit* c : {w.Text1, w.Text2, w.Text5, w.Text6, w.Text7, w.Text18, w.Text19}) {
        EXPECT_EQ(c->text(), QString()) << c->objectName().toStdString();
    }
    EXPECT_EQ(w.Label14->text(), u"Tipo"_s);

    // Loads the valid venue again, so that there are values to keep when the unknown code follows.
    teclear(w.Text1, u"9"_s);
    dialogs().expectMessage(u"ATENCIÓN:El club de codigo Nª 77 no existe"_s);
    teclear(w.Text1, u" 77"_s);
    EXPECT_EQ(w.Text1->text(), QString());
    EXPECT_EQ(w.Text2->text(), QString());
    // The other club boxes keep the last venue's.
    EXPECT_EQ(w.Text18->text(), u"UNICON"_s);
    // Pending events run first, because the focus may come back to the box only after the handler
    // for leaving it has returned.
    QApplication::processEvents();
    EXPECT_TRUE(w.Text1->hasFocus());
}

TEST_F(VentanaRColUni, TheRaceFillsTheFrameAndTheMessageStatusListsItsRowsInRingOrder) {
    crearVenue();
    auto& w = abrir();
    EXPECT_FALSE(w.Frame10->isHidden());
    teclear(w.Text1, u"9"_s);
    teclear(w.Text3, u" ab12"_s);
    // The box keeps the leading blank and only turns to upper case, while the shared code is
    // stored trimmed.
    EXPECT_EQ(w.Text3->text(), u" AB12"_s);
    EXPECT_EQ(state().CodigoActual, u"AB12"_s);
    EXPECT_EQ(w.Txt_Distancia->text(), u"50"_s);
    EXPECT_EQ(w.fechare->text(), u"09.05"_s);
    EXPECT_TRUE(w.Option2->isChecked());
    EXPECT_TRUE(w.Option4->isChecked());
    // A click on a disabled button is ignored, so the test stops here instead of reporting every
    // check on the frame.
    ASSERT_TRUE(w.Command13->isEnabled());
    w.Command13->click();
    EXPECT_TRUE(w.Frame18->isVisible());
    EXPECT_EQ(w.Frame18->title(), u"Estado de los Mesajes enviados en el vuelo AB12"_s);
    ASSERT_EQ(w.ListView2->rowCount(), 2);
    EXPECT_EQ(w.ListView2->rowTexts().value(0),
              (QStringList{u"26-10"_s, u"20"_s, u"Bea"_s, u""_s, u"N"_s, u""_s}));
    EXPECT_EQ(w.ListView2->rowTexts().value(1).value(5), u"Enviado Correctamente"_s);
    w.Command14->click();
    EXPECT_TRUE(w.Frame18->isHidden());

    // Read at the click: rows gone since the selection leave the list empty.
    venue_.execute(u"delete from pderoru"_s);
    // The race is not chosen again before this click, so an empty list shows that the rows are
    // queried each time.
    w.Command13->click();
    EXPECT_EQ(w.ListView2->rowCount(), 0);

    // A training race selects its option; an unknown race disables the button.
    teclear(w.Text3, u"ent"_s);
    EXPECT_TRUE(w.Option3->isChecked());
    EXPECT_FALSE(w.Command13->isEnabled());
    EXPECT_EQ(w.Text27->text(), u"Entrenamiento"_s);
    // The notice quotes the code in upper case with blanks behind it; the expected text has to
    // keep those spaces.
    dialogs().expectMessage(u"ATENCIÓN:El Concurso de codigo Nª XX    no existe"_s);
    teclear(w.Text3, u"xx"_s);
    EXPECT_EQ(w.Text3->text(), QString());
    // No race counts as chosen any more, even though the place of the earlier one is still
    // displayed.
    EXPECT_EQ(state().CodigoActual, QString());
    // The earlier race's boxes stay.
    EXPECT_EQ(w.Txt_lugar->text(), u"Dos"_s);
}

TEST_F(VentanaRColUni, TheRaceNumberBoxesPadAndGateTheReadingButtons) {
    auto& w = abrir();
    teclear(w.Text23, u"7"_s);
    EXPECT_EQ(w.Text23->text(), u"07"_s);
    EXPECT_TRUE(w.Command1->isEnabled());
    EXPECT_TRUE(w.Command4->isEnabled());
    teclear(w.Text24, u"7"_s);
    EXPECT_EQ(w.Text24->text(), u"07"_s);
    teclear(w.Text25, u"7"_s);
    EXPECT_EQ(w.Text25->text(), u"07"_s);
    // The first box left empty disables both, whatever the second holds.
    teclear(w.Text23, QString());
    EXPECT_FALSE(w.Command1->isEnabled());
    EXPECT_FALSE(w.Command4->isEnabled());
    // Text23 is still empty here, yet Command1 comes back: the state follows the box just left,
    // not all the boxes together.
    teclear(w.Text24, u"07"_s);
    EXPECT_TRUE(w.Command1->isEnabled());

    // A training disables the number boxes once the release day is left.
    w.Option3->setChecked(true);
    // Selecting the option is not enough; the number boxes are disabled when this box is left.
    // Their contents stay.
    teclear(w.fechare, u"09.05"_s);
    EXPECT_FALSE(w.Text23->isEnabled());
    EXPECT_FALSE(w.Text25->isEnabled());
    EXPECT_EQ(w.Text24->text(), u"07"_s);
}

TEST_F(VentanaRColUni, ABlankRaceEntryClosesTheWindow) {
    auto& w = abrir();
    // The spy has to exist before the entry, or the signal could be missed. Exactly one is
    // expected, so the window must not finish twice.
    QSignalSpy cerrada(&w, &QDialog::finished);
    teclear(w.Text3, u"   "_s);
    QApplication::processEvents();
    EXPECT_EQ(cerrada.count(), 1);
}

TEST_F(VentanaRColUni, TheSettingsAreReadOnlyUntilModificarAndSavedIntoTheFirstRow) {
    crearVenue();
    auto& w = abrir();
    w.Command8->click();
    EXPECT_TRUE(w.Frame8->isVisible());
    EXPECT_FALSE(w.Frame9->isEnabled());
    EXPECT_FALSE(w.Command8->isEnabled());
    EXPECT_EQ(w.Txtede->text(), u"Colombodromo"_s);
    EXPECT_EQ(w.Combo1->currentText(), u"No"_s);
    EXPECT_EQ(w.Text9->maxLength(), 3);
    EXPECT_EQ(w.Txt_Encabezado->maxLength(), 100);
    EXPECT_EQ(w.Txt_Pass->echoMode(), QLineEdit::Password);

    w.Command6->click();
    EXPECT_TRUE(w.Frame9->isEnabled());
    EXPECT_TRUE(w.Command9->isEnabled());
    teclear(w.Txt_Servidor, u"ftp"_s);
    QTest::keyClicks(w.Txt_Pass, u"clave"_s);
    // The empty answer stands for a cancelled file dialog, and it clears the old path instead of
    // keeping it.
    dialogs().expectOpenFile(u" Seleccione el archivo a subir"_s, QString());
    w.Txt_web->setText(u"c:\\vieja.html"_s);
    w.Command5->click();
    EXPECT_EQ(w.Txt_web->text(), QString());
    dialogs().expectOpenFile(u" Seleccione el archivo a subir"_s, u"C:\\web\\pag.html"_s);
    w.Command5->click();
    // The remote path is suggested from the file name alone: C:\web\pag.html gives /pag.html.
    EXPECT_EQ(w.txtCurrentFTPDirectory->text(), u"/pag.html"_s);
    w.Command9->click();
    EXPECT_FALSE(w.Command9->isEnabled());
    EXPECT_TRUE(w.Command10->hasFocus());
    // The local path is stored in upper case, although it was chosen in mixed case.
    EXPECT_EQ(venue_.openRecordset(u"select * from rcderoru"_s).text(u"rasubir"_s),
              u"C:\\WEB\\PAG.HTML"_s);
    // The password is not written to the venue file. It is kept elsewhere, since the box shows it
    // again when the settings are reopened below.
    EXPECT_EQ(venue_.openRecordset(u"select * from rcderoru"_s).text(u"contraseña"_s), QString());

    // Typing after the save is asked about when the block is left; "No" stays.
    QTest::keyClicks(w.Txt_Encabezado, u"x"_s);
    dialogs().expectMessage(u"¿Desea salir sin guardar los cambios?"_s, ui::Answer::No);
    w.Command10->click();
    EXPECT_TRUE(w.Frame8->isVisible());
    dialogs().expectMessage(u"¿Desea salir sin guardar los cambios?"_s, ui::Answer::Yes);
    w.Command10->click();
    EXPECT_TRUE(w.Frame8->isHidden());
    EXPECT_TRUE(w.Command8->isEnabled());

    // The mail block: the SMTP prefix, an empty "De" saved as the default sender.
    w.Command8->click();
    EXPECT_EQ(w.Txt_Pass->text(), u"clave"_s);
    w.Command7->click();
    teclear(w.TxtServer, u"correo.es"_s);
    EXPECT_EQ(w.TxtServer->text(), u"SMTP.correo.es"_s);
    w.Txtede->clear();
    w.Command11->click();
    // Enabled by hand to force a second save, so that the counts at the end show that saving again
    // updates the single row and adds none.
    w.Command11->setEnabled(true);
    w.Command11->click();
    EXPECT_TRUE(w.Command10->hasFocus());
    db::Recordset rs = venue_.openRecordset(u"select * from cderoru"_s);
    EXPECT_EQ(rs.text(u"ede"_s), u"Colombodromo"_s);
    EXPECT_EQ(rs.text(u"server"_s), u"SMTP.correo.es"_s);
    EXPECT_EQ(venue_.openRecordset(u"select count(*) from cderoru"_s).value(0).toInt(), 1);
    EXPECT_EQ(venue_.openRecordset(u"select count(*) from rcderoru"_s).value(0).toInt(), 1);
}

} // namespace

namespace {

TEST_F(VentanaRColUni, EscapeWithTypingInASettingsBlockAsksAndASeasonWithoutRacesSaysSo) {
    crearVenue();
    auto& w = abrir();
    w.Command8->click();
    w.Command7->click();
    QTest::keyClicks(w.TxtServer, u"smtp.x"_s);
    QSignalSpy cerrada(&w, &QDialog::finished);
    // "No" must leave both the window and the typed text untouched; the second Escape, answered
    // "Yes", closes it.
    dialogs().expectMessage(u"¿Desea salir sin guardar los cambios?"_s, ui::Answer::No);
    QTest::keyClick(w.TxtServer, Qt::Key_Escape);
    EXPECT_EQ(cerrada.count(), 0);
    EXPECT_EQ(w.TxtServer->text(), u"smtp.x"_s);
    dialogs().expectMessage(u"¿Desea salir sin guardar los cambios?"_s, ui::Answer::Yes);
    QTest::keyClick(w.TxtServer, Qt::Key_Escape);
    EXPECT_EQ(cerrada.count(), 1);

    // The races are removed before a second window is opened, so both ways into the race list find
    // it empty.
    pal().execute(u"delete from concurso"_s);
    auto& otra = abrir();
    otra.Text3->setFocus();
    dialogs().expectMessage(u"No Hay Concursos "_s).title(u"Aviso"_s);
    QTest::keyClick(otra.Text3, Qt::Key_F1);
    dialogs().expectMessage(u"No Hay Concursos "_s).title(u"Aviso"_s);
    // A letter raises the same notice as F1 and still lands in the box. It stays in lower case
    // because the box has not been left.
    QTest::keyClick(otra.Text3, Qt::Key_A);
    EXPECT_EQ(otra.Text3->text(), u"a"_s);
}

} // namespace

namespace {

// "Grabar " stores the listed rows into the chosen race after asking; No
// writes nothing and keeps the button; without a race it refuses.
TEST_F(VentanaRColUni, GrabarAsksAndStoresTheListIntoTheChosenRace) {
    crearVenue();
    auto& w = abrir();
    teclear(w.Text1, u"9"_s);
    const QList<ui::ListView::NewRow> lista{{u"1"_s,
                                             {u"1"_s, u"Esp"_s, u"26-0000009"_s, u"09:00:00"_s,
                                              u"1"_s, QString(), u"C9"_s, u"10"_s, u"Ana"_s}},
                                            {u"2"_s,
                                             {u"2"_s, u"Esp"_s, u"26-0000011"_s, u"09:10:00"_s,
                                              u"1"_s, QString(), u"C11"_s, u" "_s, QString()}}};
    w.ListView1->addRows(lista);
    // The rows were put in without a reading, so the button that a reading would enable is enabled
    // here.
    w.Command2->setEnabled(true);
    dialogs().expectMessage(u"No hay Concurso"_s).title(u"Aviso"_s);
    w.Command2->click();

    teclear(w.Text3, u"ab12"_s);
    dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::No).title(u"Aviso"_s);
    w.Command2->click();
    EXPECT_TRUE(w.Command2->isEnabled());
    // Checked after the refusal and again after "No", before any "Yes", so neither path may have
    // written a row.
    EXPECT_FALSE(pal().exists(u"select * from coldeta"_s));

    dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::Yes);
    // The ring without an owner is passed over, counted in the closing notice.
    dialogs().expectMessage(u"Palomas sin licencia de socio, no grabadas (1): 26-0000011"_s);
    w.Command2->click();
    EXPECT_EQ(w.Label18->text(), u"Palomas Grabadas: 1"_s);
    EXPECT_FALSE(w.Command2->isEnabled());
    // The ring listed as 26-0000009 is stored as 26-9, without its leading zeros. The chip goes to
    // `rosor` and the time to `comprobacion`.
    EXPECT_TRUE(pal().exists(
        u"select * from coldeta where codigo = 'AB12' and socio = '10' and anilla = '26-9' "
        u"and rosor = 'C9' and comprobacion = '09:00:00'"_s));
}

} // namespace
