/*
 * Drives the import window relojT through its own widgets and checks what comes out of it: texts,
 * focus, lists, messages and stored rows. A test first prepares configuration, members, races and
 * files, then opens the window with abrir() and works it with teclear(), tecla() and button
 * clicks. Leaving a box is what runs its check, so the helpers move the focus as a user would. A
 * message has to be queued in dialogs() before the action that raises it, and TearDown() verifies
 * that none was left waiting. The later tests follow the rows from the clock files or database to
 * the staging, the two lists and finally the table coldeta.
 */
#include "clocks/importacion/relojT.h"

#include "core/InstallSettings.h"
#include "platform/ui/ListView.h"
#include "tests/clocks/arrivals/ImportacionFixture.h"
#include "tests/support/Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using importacion::relojT;
using testenv::findControl;

namespace {

// The configuration goes in before abrir(), because the window receives state() when it is built.
// The clock is fixed at 31 May 2026, 10:00, so that checks depending on today's date give the same
// result on any day; a test needing another date sets it again.
class RelojT : public ImportacionTest {
protected:
    void SetUp() override {
        ImportacionTest::SetUp();
        configurar(u"Otra"_s);
        clock().set(QDateTime(QDate(2026, 5, 31), QTime(10, 0)));
    }
    void TearDown() override {
        // The window goes first, so that a message raised while it is being destroyed still counts
        // in the two checks that follow.
        w_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    relojT& abrir() {
        w_ = std::make_unique<relojT>(state());
        w_->show();
        // QApplication::focusWidget() is null while no window of the program is active, and
        // tecla() sends its key there. The events are then run so that the focus has settled
        // before a test looks at it.
        QApplication::setActiveWindow(w_.get());
        QCoreApplication::processEvents();
        return *w_;
    }
    template <class T = QLineEdit> T* c(const QString& nombre) {
        // Searches the window opened last, so abrir() must have run. Without a template argument
        // the control is taken as a QLineEdit; buttons, labels and lists have to name their type.
        return findControl<T>(w_.get(), nombre);
    }
    static void tecla(int k) {
        // The key goes to whatever has the focus, not to a named control, so the caller has to
        // place the focus first. The events are run afterwards because a change of focus can lead
        // to further work.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(k));
        QCoreApplication::processEvents();
    }
    // Typed into a box, then Enter to leave it.
    void teclear(const QString& caja, const QString& texto) {
        // The focus comes first so that the box is really entered and later left. Selecting the
        // old text makes the typing replace it: "S1" typed over "N1" gives "S1", with nothing of
        // the earlier code left.
        c(caja)->setFocus();
        QCoreApplication::processEvents();
        c(caja)->selectAll();
        QTest::keyClicks(c(caja), texto);
        tecla(Qt::Key_Return);
    }
    QWidget* foco() const { return QApplication::focusWidget(); }
    // Keys in the order the rows are shown, so comparing the result checks order and number of
    // rows together.
    static QStringList claves(ui::ListView* l) {
        QStringList r;
        for (int i = 0; i < l->rowCount(); ++i) {
            r << ui::ListView::key(l->row(i));
        }
        return r;
    }
    std::unique_ptr<relojT> w_;
};

TEST_F(RelojT, OpeningForTipesComAndTheCodeBoxes) {
    // Runs over the configuration made in SetUp(), before the window opens. With these values the
    // title names TipesCom; with the plain ones of SetUp() the next test finds TipesDos.
    configurar(u"Otra"_s, u"N"_s, u"S"_s, u"S"_s);
    abrir();
    EXPECT_EQ(w_->windowTitle(), u"Importar Concursos del Programa TipesCom"_s);
    EXPECT_FALSE(c<QGroupBox>(u"Frame7"_s)->isEnabled());
    EXPECT_TRUE(c<QCheckBox>(u"Check1"_s)->isChecked());
    EXPECT_TRUE(c<QRadioButton>(u"Option2"_s)->isChecked());
    EXPECT_TRUE(c<QRadioButton>(u"Option3"_s)->isChecked());
    // Nothing chosen yet: the race's labels are empty.
    for (const QString& n : {u"Label8"_s, u"Label9"_s, u"Label11"_s}) {
        EXPECT_EQ(c<QLabel>(n)->text(), QString()) << n.toStdString();
    }
    EXPECT_FALSE(c<QPushButton>(u"Command1"_s)->isEnabled());
    EXPECT_FALSE(c<QPushButton>(u"Command3"_s)->isEnabled());
    for (const char16_t* caja : {u"Text5", u"Text6", u"Text14"}) {
        EXPECT_EQ(c(QString::fromUtf16(caja))->text(), u"0"_s);
    }
    // Tab through "Cod. 1": "00", and "Co&menzar" can start.
    c(u"Text5"_s)->setFocus();
    QCoreApplication::processEvents();
    // The box holds the single character "0", which gains a zero in front when it is left. Having
    // a code in it is also what turns Command1 on.
    tecla(Qt::Key_Tab);
    EXPECT_EQ(c(u"Text5"_s)->text(), u"00"_s);
    EXPECT_EQ(foco(), c(u"Text6"_s));
    EXPECT_TRUE(c<QPushButton>(u"Command1"_s)->isEnabled());
}

TEST_F(RelojT, OneCharacterCodesGetTheirZero) {
    abrir();
    EXPECT_EQ(w_->windowTitle(), u"Importar Concursos del Programa TipesDos"_s);
    EXPECT_TRUE(c<QGroupBox>(u"Frame7"_s)->isEnabled());
    EXPECT_FALSE(c<QCheckBox>(u"Check1"_s)->isChecked());
    // An empty box left does not enable the reading.
    c(u"Text14"_s)->setFocus();
    QCoreApplication::processEvents();
    tecla(Qt::Key_Tab);
    EXPECT_FALSE(c<QPushButton>(u"Command1"_s)->isEnabled());
    // One character is padded, "5" to "05", whereas the "123" typed into Text14 below is long
    // enough and stays as it is.
    teclear(u"Text5"_s, u"5"_s);
    EXPECT_EQ(c(u"Text5"_s)->text(), u"05"_s);
    teclear(u"Text14"_s, u"123"_s);
    EXPECT_EQ(c(u"Text14"_s)->text(), u"123"_s);
    EXPECT_TRUE(c<QPushButton>(u"Command1"_s)->isEnabled());
    EXPECT_EQ(c(u"Text5"_s)->maxLength(), 2);
    EXPECT_EQ(c(u"Text3"_s)->maxLength(), 8);
}

TEST_F(RelojT, TheClubBoxChecksTheClubAndItsTipesConditions) {
    relojTipes(u""_s);
    // Club 0002 exists but gets no conditions, so it passes the first check and stops at the
    // second. Club 0009 does not exist and stops at the first.
    insertar(u"club"_s, {{u"ccodigo"_s, u"0002"_s}, {u"cnombre"_s, u"Club Dos"_s}});
    abrir();
    dialogs().expectMessage(u"Club Inexistente"_s).title(u"aviso"_s);
    teclear(u"Text2"_s, u"0009"_s);
    // A refusal keeps the focus in the box and empties it, so the user can type another club
    // straight away.
    EXPECT_EQ(foco(), c(u"Text2"_s));
    EXPECT_EQ(c(u"Text2"_s)->text(), QString());

    dialogs().expectMessage(u"No hay condiciones Grabadas"_s).title(u"Aviso"_s);
    teclear(u"Text2"_s, u"0002"_s);
    EXPECT_EQ(foco(), c(u"Text2"_s));
    EXPECT_EQ(c(u"Text7"_s)->text(), QString());

    // An empty folder in the registry reads drive A:.
    teclear(u"Text2"_s, u"0001"_s);
    EXPECT_EQ(foco(), c(u"Text3"_s));
    EXPECT_EQ(c(u"Text7"_s)->text(), u"Club Uno"_s);
    // The four boxes are compared as one list, so a failure shows all the loaded values side by
    // side.
    EXPECT_EQ((QStringList{c(u"Text11"_s)->text(), c(u"Text12"_s)->text(), c(u"Text13"_s)->text(),
                           c(u"Text1"_s)->text()}),
              (QStringList{u"1"_s, u"02"_s, u"03"_s, u"A:"_s}));
    EXPECT_EQ(w_->club(), u"0001"_s);
    c<QRadioButton>(u"Option1"_s)->click();
    EXPECT_EQ(c(u"Text1"_s)->text(), u"A:"_s);
    // Emptying the box first proves that choosing Option2 loads the conditions again: the "1"
    // can't be left over from before.
    c(u"Text11"_s)->clear();
    c<QRadioButton>(u"Option2"_s)->click();
    EXPECT_EQ(c(u"Text11"_s)->text(), u"1"_s);
}

TEST_F(RelojT, TheRaceBoxChecksTheRaceAndTheClubsConditions) {
    relojTipes(u"C:\\tipes\\"_s);
    abrir();
    teclear(u"Text2"_s, u"0001"_s);
    EXPECT_EQ(c(u"Text1"_s)->text(), u"C:\\tipes\\"_s);
    // Basketing on 29 May, release on 30 May; today is 31 May.
    teclear(u"Text3"_s, u"n1"_s);
    // The code is typed in small letters and the box turns it into capitals before the race is
    // looked up.
    EXPECT_EQ(c(u"Text3"_s)->text(), u"N1"_s);
    EXPECT_EQ(foco(), c(u"Text5"_s));
    EXPECT_EQ(c(u"Text8"_s)->text(), u"Carrera N1"_s);
    EXPECT_EQ(c<QLabel>(u"Label8"_s)->text(), u"Nacional"_s);
    EXPECT_EQ(c<QLabel>(u"Label9"_s)->text(), u"Adultas"_s);
    EXPECT_EQ(c<QLabel>(u"Label11"_s)->text(), u"Apertura"_s);
    EXPECT_TRUE(c<QRadioButton>(u"Option4"_s)->isChecked());
    EXPECT_EQ(c(u"Text4"_s)->text(), u"30/05/2026"_s);
    EXPECT_EQ(c(u"Text22"_s)->text(), u"21:10"_s);
    EXPECT_EQ(w_->contexto().codigo, u"N1"_s);

    // The day before the basketing: "Enceste" and "Encestar".
    clock().set(QDateTime(QDate(2026, 5, 28), QTime(10, 0)));
    teclear(u"Text3"_s, u"S1"_s);
    EXPECT_TRUE(c<QRadioButton>(u"Option3"_s)->isChecked());
    EXPECT_EQ(c<QLabel>(u"Label11"_s)->text(), u"Encestar"_s);
    EXPECT_EQ(c<QLabel>(u"Label8"_s)->text(), u"Social"_s);

    // Fills the code box so that the empty Text5 expected further down shows the refusal clearing
    // it, together with the race's name and context.
    teclear(u"Text5"_s, u"5"_s);
    dialogs().expectMessage(u" Concurso Inexistente "_s).title(u"Aviso"_s);
    teclear(u"Text3"_s, u"X9"_s);
    EXPECT_EQ(foco(), c(u"Text3"_s));
    EXPECT_EQ(c(u"Text5"_s)->text(), QString());
    EXPECT_EQ(c(u"Text8"_s)->text(), QString());
    // The context must not keep S1, the race accepted before, or later steps could work with a
    // race that is no longer on screen.
    EXPECT_EQ(w_->contexto().codigo, QString());

    // The race is found this time, but its row holds nothing beyond the code and conasofe, so it
    // is refused with a different message.
    insertar(u"concurso"_s, {{u"cocodigo"_s, u"V1"_s}, {u"conasofe"_s, u"N"_s}});
    dialogs()
        .expectMessage(u"No Tiene Relleno PalClub (Socio,Palomas,Ticesta,TiRema) "_s)
        .title(u"Aviso"_s);
    teclear(u"Text3"_s, u"V1"_s);
    EXPECT_EQ(foco(), c(u"Text3"_s));
    EXPECT_EQ(c(u"Text3"_s)->text(), QString());
}

// Three staged rows of licence 12 and two of licence 5.
TEST_F(RelojT, MemberAndPigeonListsWithTheirKeys) {
    for (const auto& [socio, anilla] :
         {std::pair{u"12"_s, u"15-1"_s}, std::pair{u"5"_s, u"15-2"_s},
          std::pair{u"12"_s, u"15-3"_s}, std::pair{u"12"_s, u"15-4"_s},
          std::pair{u"5"_s, u"15-5"_s}}) {
        staged({{u"codigo"_s, u"N1"_s}, {u"socio"_s, socio}, {u"anilla"_s, anilla}});
    }
    abrir();
    // setText() puts the code in without typing or Enter. The lists need the code in Text3 to pick
    // the staged rows, and they are filled when ListView1 receives the focus.
    c(u"Text3"_s)->setText(u"N1"_s);
    auto* socios = c<ui::ListView>(u"ListView1"_s);
    auto* palomas = c<ui::ListView>(u"ListView2"_s);
    socios->setFocus();
    QCoreApplication::processEvents();
    // Licences are in numeric order: as plain text "12" would come before "5", and in staging
    // order 12 would also be first.
    EXPECT_EQ(claves(socios), (QStringList{u"5"_s, u"12"_s}));
    // The pigeon keys are numbered from 1 for the member shown: licence 5 has two, licence 12 has
    // three.
    EXPECT_EQ(claves(palomas), (QStringList{u"1"_s, u"2"_s}));
    tecla(Qt::Key_Down);
    EXPECT_EQ(claves(palomas), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    // Licence 12 owns 15-1, 15-3 and 15-4, so its third row is 15-4 although that ring was staged
    // fourth.
    EXPECT_EQ(palomas->row(2)->text(2), u"15-4"_s);
    // Down on the last line shows its pigeons again.
    tecla(Qt::Key_Down);
    EXPECT_EQ(palomas->rowCount(), 3);
    tecla(Qt::Key_Up);
    EXPECT_EQ(palomas->rowCount(), 2);
    // Up on the first line stays on licence 5 and leaves its two pigeons listed.
    tecla(Qt::Key_Up);
    EXPECT_EQ(palomas->rowCount(), 2);
    tecla(Qt::Key_Return);
    EXPECT_EQ(foco(), palomas);
    // Esc goes back to the members, rebuilt from the first.
    socios->selectRow(socios->row(1));
    tecla(Qt::Key_Escape);
    EXPECT_EQ(foco(), socios);
    // Esc in the pigeon list goes back one level and does not close the window.
    EXPECT_TRUE(w_->isVisible());
    EXPECT_EQ(socios->selectedRow(), socios->row(0));
    EXPECT_EQ(palomas->rowCount(), 2);
}

// The whole reading from the window: the files listed, the members staged,
// the one file that failed said at the end.
TEST_F(RelojT, ComenzarReadsTheClubsFilesAndListsThem) {
    const QString disco = programFolder() + u"/disquete/"_s;
    QDir().mkpath(disco);
    // The conditions below have an empty folder, which makes the window read drive A:. This
    // setting says where that drive is, here a folder of the test.
    state().settings().setText(Setting::UnidadA, disco);
    relojTipes(u""_s);
    socio(u"100"_s, u"045"_s, u"V"_s, 301000, 2000);
    // The null second coordinate is what makes this member's file fail. Member 100 has both, so
    // his file is read.
    socio(u"300"_s, u"047"_s, u"V"_s, 1000, QVariant());
    archivoSocio(disco + u"010203.045"_s, u"045"_s,
                 {lineaPaloma(u" 15-47"_s, u"R1"_s, u"091530"_s, u"30"_s, u"0005"_s, {}, u'!')});
    archivoSocio(disco + u"010203.047"_s, u"047"_s,
                 {lineaPaloma(u" 15-48"_s, u"R2"_s, u"091530"_s, u"30"_s, u"0005"_s, {}, u'!')});
    abrir();
    teclear(u"Text2"_s, u"0001"_s);
    teclear(u"Text3"_s, u"N1"_s);
    teclear(u"Text5"_s, u"5"_s);
    dialogs().expectMessage(u"No se ha grabado ninguna paloma de estos archivos:\n010203.047: el "
                            "socio 300 no tiene las coordenadas del palomar"_s);
    c<QPushButton>(u"Command1"_s)->click();
    QCoreApplication::processEvents();
    auto* lista = c<QListWidget>(u"List1"_s);
    // The failed file is listed too, so there are two lines; the first one gives the file name and
    // its count of pigeons.
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->item(0)->text(), u"010203.045  1"_s);
    EXPECT_EQ(c(u"Text10"_s)->text(), u"Proceso Terminado"_s);
    EXPECT_TRUE(c<QPushButton>(u"Command2"_s)->isEnabled());
    EXPECT_TRUE(c<QPushButton>(u"Command3"_s)->isEnabled());
    auto* socios = c<ui::ListView>(u"ListView1"_s);
    EXPECT_EQ(claves(socios), QStringList{u"100"_s});
    EXPECT_EQ(socios->row(0)->text(5), u"300000"_s);
    auto* palomas = c<ui::ListView>(u"ListView2"_s);
    ASSERT_EQ(palomas->rowCount(), 1);
    EXPECT_EQ(palomas->row(0)->text(8), u"105,50"_s);
}

// "Grabar" after a reading: No stores nothing and keeps the button; Yes
// stores the race's rows, counts them and turns the button off.
TEST_F(RelojT, GrabarStoresTheStagedRowsOfTheRace) {
    const QString disco = programFolder() + u"/disquete/"_s;
    QDir().mkpath(disco);
    state().settings().setText(Setting::UnidadA, disco);
    relojTipes(u""_s);
    socio(u"100"_s, u"045"_s, u"V"_s, 301000, 2000);
    // The second pigeon has no clocking time. It is stored all the same, with an empty time and 0
    // in tireal, and counts in the total of 2.
    archivoSocio(disco + u"010203.045"_s, u"045"_s,
                 {lineaPaloma(u" 15-47"_s, u"R1"_s, u"091530"_s, u"30"_s, u"0005"_s, {}, u'!'),
                  lineaPaloma(u" 15-480"_s, u"R2"_s, {}, {}, u"0005"_s, {}, u'*')});
    abrir();
    teclear(u"Text2"_s, u"0001"_s);
    teclear(u"Text3"_s, u"N1"_s);
    teclear(u"Text5"_s, u"5"_s);
    c<QPushButton>(u"Command1"_s)->click();
    QCoreApplication::processEvents();
    auto* grabar = c<QPushButton>(u"Command3"_s);
    ASSERT_TRUE(grabar->isEnabled());
    // Reads coldeta anew at each call, so one helper serves after No and after Yes. The fields are
    // joined with a bar, and an empty one shows as two bars together.
    const auto filas = [&] {
        QStringList r;
        db::Reader rd = pal().read(u"select socio, anilla, comprobacion, apertura, tireal from "
                                   "coldeta order by anilla"_s);
        while (rd.next()) {
            r << rd.text(0) + u'|' + rd.text(1) + u'|' + rd.text(2) + u'|' + rd.text(3) + u'|' +
                     rd.text(4);
        }
        return r;
    };

    dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::No);
    grabar->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(filas().isEmpty());
    EXPECT_TRUE(grabar->isEnabled());

    dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::Yes);
    grabar->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(filas(), (QStringList{u"100|15-47|09:15:30|Si|105,5"_s, u"100|15-480||Si|0"_s}));
    EXPECT_EQ(c(u"Text9"_s)->text(), u"Palomas Grabadas : 2"_s);
    // With the button off, the same staged rows can't be stored a second time by pressing it
    // again.
    EXPECT_FALSE(grabar->isEnabled());
    EXPECT_FALSE(c<QGroupBox>(u"Frame9"_s)->isVisible());
    EXPECT_EQ(foco(), c<ui::ListView>(u"ListView1"_s));
}

// With TipesCom, "Co&menzar" reads the program's database: a line per
// record, the members listed, "Grabar" on.
TEST_F(RelojT, ComenzarReadsTheTipesComDatabase) {
    configurar(u"Otra"_s, u"N"_s, u"S"_s);
    const QString ruta = datos() + u"Stamm.mdb"_s;
    // The configuration table gets the column rutat here, and rsConfig is opened again afterwards
    // so that the state holds the column and the path before the window is built.
    pal().execute(u"alter table config add column rutat text(255)"_s);
    pal().execute(u"update config set rutat = ?"_s, {ruta});
    state().rsConfig = pal().openRecordset(u"select * from config"_s);
    {
        // The enclosing block closes this database before the window opens the same file.
        db::Database b = db::Database::create(ruta);
        b.execute(u"create table Zuechter (id long, ZNr text(10))"_s);
        b.execute(u"create table Tipesdaten (zuechterid long, Status text(4), OrtsID text(6), "
                  "Ring text(20), uhrzeit text(8), tag text(4), wettdaten text(20))"_s);
        b.execute(u"create table Tauben (id long, ERing text(20), jahrgang text(4), "
                  "verbandint text(20))"_s);
        // ZNr 45 matches the member's clock code and leads to licence 100. The records join
        // through zuechterid to this breeder and through Ring "E1" to the pigeon.
        b.execute(u"insert into Zuechter values (1, '45')"_s);
        b.execute(u"insert into Tauben values (1, 'E1', '26', 'ES47')"_s);
        // The two records differ in OrtsID alone. The code typed below is 12, so 0012 is read and
        // 0013 is left out, which gives one line.
        b.execute(u"insert into Tipesdaten values (1, '!', '0012', 'E1', '091530', '30', '')"_s);
        b.execute(u"insert into Tipesdaten values (1, '!', '0013', 'E1', '091530', '30', '')"_s);
    }
    socio(u"100"_s, u"45"_s, u"V"_s, 301000, 2000);
    abrir();
    teclear(u"Text2"_s, u"0001"_s);
    teclear(u"Text3"_s, u"N1"_s);
    teclear(u"Text5"_s, u"12"_s);
    c<QPushButton>(u"Command1"_s)->click();
    QCoreApplication::processEvents();
    auto* lista = c<QListWidget>(u"List1"_s);
    ASSERT_EQ(lista->count(), 1);
    // There is no file name in front of the count here, unlike the lines of the clock files.
    EXPECT_EQ(lista->item(0)->text(), u"  1"_s);
    EXPECT_EQ(c(u"Text10"_s)->text(), u"Proceso Terminado"_s);
    EXPECT_EQ(claves(c<ui::ListView>(u"ListView1"_s)), QStringList{u"100"_s});
    EXPECT_TRUE(c<QPushButton>(u"Command3"_s)->isEnabled());
    EXPECT_TRUE(c<QPushButton>(u"Command2"_s)->isEnabled());
}

} // namespace
