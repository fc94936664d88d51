/*
 * Drives the MclasF window through its own controls, with typed keys and clicks over a database,
 * and checks the boxes, the messages and the race files it writes. The fixture puts region and
 * season into the config table and the shared state, abrir() builds the window on that state, and
 * a test then goes from race box to club box, through the preview if it needs one, to "Command1".
 * Configuration therefore comes before abrir(), and a message or window has to be announced before
 * the action that raises it. TearDown has both queues of announcements verified as used up.
 */
#include "exchange/export/MclasF.h"

#include "core/InstallSettings.h"
#include "platform/text/TextFile.h"
#include "platform/ui/ListView.h"
#include "tests/exchange/export/ExportarFixture.h"
#include "tests/support/Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using exportar::MclasF;
using testenv::findControl;

namespace {

// Holds the window under test and the steps the tests share. The default set-up is Dalmia in
// season 2024; a test that needs another region or season calls configurar() again and then
// abrir().
class MclasFTest : public ExportarTest {
protected:
    // The base set-up runs first because configurar() and the assignments below already use the
    // database and the state.
    void SetUp() override {
        ExportarTest::SetUp();
        configurar(u"Dalmia"_s, u"2024"_s);
        state().TipoInstalacion = core::Instalacion::Federacion;
        state().CodRegion = u"Dal"_s;
        state().VersionPrograma = u"3.1.7"_s;
        state().SeparadorDecimal = u","_s;
        state().SeparadorFecha = u"/"_s;
    }
    // The window goes first, so whatever it raises while being destroyed still falls under the two
    // checks that follow.
    void TearDown() override {
        w_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    // Leaves exactly one row in config, however often it is called: the table is made on the first
    // call only, and the old row is deleted before the new one goes in. The recordset is reopened
    // last, so that rsConfig reads the new row and not the one just deleted.
    void configurar(const QString& comunidad, const QString& ano) {
        if (!pal().hasTable(u"config"_s))
            pal().execute(u"create table config (comunidad text(50), confano text(4))"_s);
        pal().execute(u"delete from config"_s);
        pal().execute(u"insert into config (comunidad, confano) values (?, ?)"_s, {comunidad, ano});
        state().rsConfig = pal().openRecordset(u"select * from config"_s);
    }
    // Can be called again within a test: the new window is built before the assignment destroys
    // the old one, so both share state() for a moment. Pointers taken from the earlier window are
    // dangling afterwards.
    void abrir() {
        w_ = std::make_unique<MclasF>(state());
        w_->show();
        // QApplication::focusWidget() gives a widget only while a window of the application is
        // active, and teclear() sends its keys there.
        QApplication::setActiveWindow(w_.get());
        QCoreApplication::processEvents();
    }
    // Finds a control of the current window by name. The type defaults to a line edit, so text
    // boxes need no template argument while other controls must give theirs.
    template <class T = QLineEdit> T* c(const QString& nombre) {
        return findControl<T>(w_.get(), nombre);
    }
    // Types into a box and leaves it by Enter.
    void teclear(QWidget* caja, const QString& texto) {
        // Taking the focus has effects of its own, as when the race box disables "Command1", so
        // those events are run before a key is sent.
        caja->setFocus();
        QCoreApplication::processEvents();
        // Selecting everything makes the typing replace the old text: "zz" typed over "R1" gives
        // "zz" and not "R1zz".
        if (auto* e = qobject_cast<QLineEdit*>(caja))
            e->selectAll();
        // A combo box is not a QLineEdit, so its inner editor is selected instead. This needs an
        // editable combo, as lineEdit() is null for others.
        if (auto* cb = qobject_cast<QComboBox*>(caja))
            cb->lineEdit()->selectAll();
        // The focus is asked for again for each call, as a real keyboard would follow it, instead
        // of sending the keys to caja directly.
        QTest::keyClicks(QApplication::focusWidget(), texto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        // A second pass for events that the first one may itself have queued.
        QCoreApplication::processEvents();
    }
    // The race has to come first: accepting it refills the club box and selects a club, which
    // would overwrite one typed earlier. Leaving the club box is what then enables "Command1".
    void carrera(const QString& codigo, const QString& club = u"12"_s) {
        teclear(c(u"Text1"_s), codigo);
        teclear(c<QComboBox>(u"Combo2"_s), club);
    }
    // The answer is queued before the click because click() runs the handler at once and the
    // question comes up inside it. It suits exports that raise this one message; tests that expect
    // further messages write the steps out.
    void grabar(ui::Answer respuesta = ui::Answer::Yes) {
        dialogs().expectMessage(u"\u00bfDesea Comenzar Ahora?"_s, respuesta).title(u"Aviso"_s);
        c<QPushButton>(u"Command1"_s)->click();
        QCoreApplication::processEvents();
    }
    // Keeps the order of the list, so a comparison with a whole QStringList checks sequence and
    // number of messages as well as their text.
    QStringList mensajes() {
        QStringList r;
        auto* l = c<QListWidget>(u"List1"_s);
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
    // Null until abrir() is called; c() and the helpers built on it need an open window.
    std::unique_ptr<MclasF> w_;
};

TEST_F(MclasFTest, OpensWithItsBoxesAndTheRegionsOptions) {
    // The flags say whether Check4 (designada) and Check5 (csv) must show. CodRegion stays "Dal"
    // in all three passes, so the differences come from the config row alone.
    for (const auto& [comunidad, designada, csv] : {std::tuple{u"Dalmia"_s, false, false},
                                                    {u"Brezalia"_s, true, false},
                                                    {u"Kordia"_s, false, true}}) {
        SCOPED_TRACE(comunidad.toStdString());
        configurar(comunidad, u"2024"_s);
        abrir();
        EXPECT_EQ(w_->windowTitle(),
                  u"Mandar Clasificaciones a la Federaci\u00f3n/Club/Otro Ordenador"_s);
        EXPECT_EQ(c<QComboBox>(u"Combo1"_s)->currentText(), u"C:\\"_s);
        EXPECT_EQ(c<QCheckBox>(u"Check1"_s)->text(),
                  u"Poner Licconc = LicReg  con letra del Colombodromo"_s);
        // isVisible() also depends on the parents being shown, so these checks mean something only
        // after abrir() has shown the window.
        EXPECT_FALSE(c<QCheckBox>(u"Check1"_s)->isVisible());
        EXPECT_EQ(c<QCheckBox>(u"Check4"_s)->isVisible(), designada);
        EXPECT_EQ(c<QCheckBox>(u"Check5"_s)->isVisible(), csv);
        EXPECT_FALSE(c<QCheckBox>(u"Check5"_s)->isChecked());
        EXPECT_EQ(c<QCheckBox>(u"Check5"_s)->text(), u"Manddar a ORM(csv)"_s);
        EXPECT_EQ(c<QCheckBox>(u"Check3"_s)->text(), u"Grabar Deig "_s);
        EXPECT_FALSE(c<QPushButton>(u"Command1"_s)->isEnabled());
        EXPECT_FALSE(c<QPushButton>(u"Command3"_s)->isEnabled());
        // Empty until a preview lists a race, which sets it to "Si".
        EXPECT_EQ(w_->horac, QString());
    }
}

TEST_F(MclasFTest, TheRaceAndClubBoxesSayWhatTheyName) {
    abrir();
    auto* grabarB = c<QPushButton>(u"Command1"_s);
    auto* club = c<QComboBox>(u"Combo2"_s);
    // A good race goes in first so that the unknown one has something to clear.
    teclear(c(u"Text1"_s), u"r1"_s);
    dialogs().expectMessage(u" Concurso Inexistente "_s).title(u"Aviso"_s);
    teclear(c(u"Text1"_s), u"zz"_s);
    EXPECT_EQ(c(u"Text1"_s)->text(), QString());
    EXPECT_EQ(c(u"Text2"_s)->text(), QString());
    // An unknown race does not leave the previous one half in place: code, name and club are reset
    // and the focus returns for another try.
    EXPECT_EQ(club->currentText(), u"Todo"_s);
    EXPECT_FALSE(grabarB->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), c(u"Text1"_s));

    teclear(c(u"Text1"_s), u"r1"_s);
    // The code is turned to capitals when the box is left, so "r1" finds R1.
    EXPECT_EQ(c(u"Text1"_s)->text(), u"R1"_s);
    EXPECT_EQ(c(u"Text2"_s)->text(), u"VUELTA"_s);
    EXPECT_EQ(club->count(), 2);
    EXPECT_EQ(club->currentText(), u"12"_s);
    EXPECT_TRUE(c<QPushButton>(u"Command3"_s)->isEnabled());
    // Enter moved on to the club box; leaving it names the club.
    EXPECT_EQ(QApplication::focusWidget(), club);
    // Enter without typing confirms the club that the race lookup has already selected.
    QTest::keyClick(club, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(c(u"Text5"_s)->text(), u"CLUB DOCE"_s);
    EXPECT_TRUE(c<QCheckBox>(u"Check1"_s)->isVisible()); // a venue's club
    EXPECT_TRUE(grabarB->isEnabled());

    dialogs().expectMessage(u" Club Inexistente "_s).title(u"Aviso"_s);
    teclear(club, u"99"_s);
    // An unknown club clears only the club and its name, and the focus stays in the club box.
    EXPECT_EQ(club->currentText(), QString());
    EXPECT_EQ(c(u"Text5"_s)->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), club);
    teclear(club, u"0034"_s);
    EXPECT_FALSE(c<QCheckBox>(u"Check1"_s)->isVisible());

    // Every race: "Todo" and "&Grabar" with no preview.
    teclear(c(u"Text1"_s), u"t"_s);
    EXPECT_EQ(club->currentText(), u"Todo"_s);
    EXPECT_EQ(c(u"Text2"_s)->text(), u"Todos los Concursos"_s);
    EXPECT_TRUE(grabarB->isEnabled());
    // Coming back into the race box takes "&Grabar" away.
    c(u"Text1"_s)->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(grabarB->isEnabled());
}

TEST_F(MclasFTest, AcceptListsTheRaceAndItsPigeons) {
    abrir();
    carrera(u"R1"_s);
    c<QPushButton>(u"Command3"_s)->click();
    QCoreApplication::processEvents();
    auto* palomas = c<ui::ListView>(u"ListView1"_s);
    auto* concurso = c<ui::ListView>(u"ListView2"_s);
    ASSERT_EQ(palomas->rowCount(), 3);
    ASSERT_EQ(concurso->rowCount(), 1);
    // The row key is the race code padded to six characters, "R1" plus four blanks; a lookup by
    // the bare code would not match it.
    EXPECT_EQ(ui::ListView::key(concurso->row(0)), u"R1    "_s);
    // The race row carries the number of pigeons listed, the same 3 as the rows of the other list.
    EXPECT_EQ(concurso->row(0)->text(13), u"3"_s);
    EXPECT_EQ(palomas->row(0)->text(6), u"09:10:11"_s);
    EXPECT_EQ(w_->horac, u"Si"_s);
    EXPECT_EQ(QApplication::focusWidget(), palomas);
    EXPECT_TRUE(c<QPushButton>(u"Command1"_s)->isEnabled());

    // The club filter of a club with no entries: nothing listed, horac kept.
    c<QCheckBox>(u"Check2"_s)->setChecked(true);
    // Only the entries are deleted. The club itself still exists, so typing it raises no message
    // and the preview is what finds nothing.
    pal().execute(u"delete from coldeta where club = '0034'"_s);
    teclear(c<QComboBox>(u"Combo2"_s), u"0034"_s);
    c<QPushButton>(u"Command3"_s)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(palomas->rowCount(), 0);
    EXPECT_EQ(mensajes().last(), u"No Hay Fichero"_s);
    EXPECT_FALSE(c<QPushButton>(u"Command1"_s)->isEnabled());
    EXPECT_FALSE(c<QPushButton>(u"Command3"_s)->isEnabled());
    // An empty preview does not undo the value left by the successful one.
    EXPECT_EQ(w_->horac, u"Si"_s);
}

TEST_F(MclasFTest, GrabarWritesTheFileOnceAsked) {
    abrir();
    c<QComboBox>(u"Combo1"_s)->setCurrentText(datos());
    carrera(u"R1"_s);
    // The name is "AConc", the code padded to six characters and the club padded to four: "R1"
    // plus four blanks, then "12" plus two.
    const QString archivo = datos() + u"AConcR1    12  .Tir"_s;
    // Answering No must also leave "Command1" enabled, since click() does nothing on a disabled
    // button and the next grabar() would otherwise write no file.
    grabar(ui::Answer::No);
    EXPECT_FALSE(QFile::exists(archivo));
    grabar();
    ASSERT_TRUE(QFile::exists(archivo));
    EXPECT_EQ(text::readLines(archivo).size(), 13);
    EXPECT_EQ(mensajes(), (QStringList{u"Cuncurso Grabado"_s, u"AConcR1    12  .Tir"_s}));
    EXPECT_EQ(w_->escritos, 1);
    EXPECT_EQ(c(u"Text3"_s)->text(), u"Proceso Terminado"_s);
    EXPECT_TRUE(c(u"Text3"_s)->isVisible());
    // A finished export disables the button, so a test that exports again from the same window has
    // to enable it by hand.
    EXPECT_FALSE(c<QPushButton>(u"Command1"_s)->isEnabled());

    // A season up to 2013: the short-code file, whatever the options.
    configurar(u"Dalmia"_s, u"2013"_s);
    abrir();
    c<QComboBox>(u"Combo1"_s)->setCurrentText(datos());
    carrera(u"R1"_s);
    grabar();
    // Here the code takes five characters, so "R1" is followed by three blanks instead of four.
    // value(0) gives an empty string for a file without lines, which fails the size check instead
    // of reading out of range.
    EXPECT_EQ(text::readLines(datos() + u"AConcR1   12  .Tir"_s).value(0).size(), 139);

    // Drive A: is announced first; a drive without its disc (a folder
    // outside the program folder that is not there) stops there, before the
    // question, and takes the focus back to the race box.
    state().settings().setText(Setting::UnidadA, programFolder() + u"-SinDisco"_s);
    c<QPushButton>(u"Command1"_s)->setEnabled(true);
    c<QComboBox>(u"Combo1"_s)->setCurrentText(u"A:"_s);
    // Two messages and no question are announced, in the order they must appear.
    dialogs().expectMessage(u"Ponga un Disco en la Unidad A"_s).title(u"Aviso"_s);
    dialogs().expectMessage(u"Unidad A sin Disco"_s).title(u"Aviso"_s);
    c<QPushButton>(u"Command1"_s)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), c(u"Text1"_s));
}

// A member's name the file cannot hold whole is written with the nearest
// letters and named in the list, with his race, licence and ring.
TEST_F(MclasFTest, ANameOutsideTheCodePageIsWrittenNearAndListed) {
    // Ș and Ł have no place in the file's code page; the nearest letters are S and L.
    pal().execute(u"update socios set snombre = 'ȘTEFAN ŁUKASZ' where slicencia = 'A75'"_s);
    abrir();
    c<QComboBox>(u"Combo1"_s)->setCurrentText(datos());
    carrera(u"R1"_s);
    dialogs().expectMessage(u"\u00bfDesea Comenzar Ahora?"_s, ui::Answer::Yes);
    QTest::mouseClick(c<QPushButton>(u"Command1"_s), Qt::LeftButton);
    QCoreApplication::processEvents();
    // The comparison is exact: one changed name gives one notice, placed between the "grabado"
    // line and the file name.
    EXPECT_EQ(mensajes(), (QStringList{u"Cuncurso Grabado"_s,
                                       u"Letras cambiadas en concurso R1, licencia A75, anilla "
                                       u"24-0000001, campo snombre: \"ȘTEFAN ŁUKASZ\" escrito "
                                       u"\"STEFAN LUKASZ\""_s,
                                       u"AConcR1    12  .Tir"_s}));
    const QStringList lineas = text::readLines(datos() + u"AConcR1    12  .Tir"_s);
    // Still 13 lines, as in the export without odd letters: the name is replaced within its line
    // and the notice goes to the list, not into the file.
    EXPECT_EQ(lineas.size(), 13);
    EXPECT_EQ(lineas.filter(u"STEFAN LUKASZ"_s).size(), 1);
}

TEST_F(MclasFTest, AFreshInstallationWritesToTheDefaultDrive) {
    const QString carpeta = programFolder() + u"/unidades/C/"_s;
    // The folder that stands for "C:\" must be missing beforehand, so that finding the file in it
    // later proves the export created it.
    ASSERT_FALSE(QFileInfo::exists(carpeta));
    abrir();
    EXPECT_EQ(c<QComboBox>(u"Combo1"_s)->currentText(), u"C:\\"_s);
    carrera(u"R1"_s);
    grabar();
    EXPECT_TRUE(QFile::exists(carpeta + u"AConcR1    12  .Tir"_s));
    EXPECT_EQ(c(u"Text3"_s)->text(), u"Proceso Terminado"_s);
}

TEST_F(MclasFTest, EveryRaceOfASeasonWithoutRacesWritesNothingAndEnds) {
    pal().execute(u"delete from concurso"_s);
    abrir();
    c<QComboBox>(u"Combo1"_s)->setCurrentText(datos());
    // "t" is accepted even with no races in the table, so their absence shows only after the
    // question has been answered.
    teclear(c(u"Text1"_s), u"t"_s);
    dialogs().expectMessage(u"\u00bfDesea Comenzar Ahora?"_s, ui::Answer::Yes);
    dialogs().expectMessage(u" Concurso Inexistente "_s).title(u"Aviso"_s);
    c<QPushButton>(u"Command1"_s)->click();
    // Names starting with "~" and hidden files are searched too, so a leftover from an unfinished
    // write would be noticed.
    EXPECT_TRUE(
        QDir(datos()).entryList({u"*.Tir"_s, u"~*"_s}, QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(c(u"Text3"_s)->text(), u"Proceso Terminado"_s);
    EXPECT_TRUE(c(u"Text3"_s)->isVisible());
    EXPECT_FALSE(c<QPushButton>(u"Command1"_s)->isEnabled());
}

TEST_F(MclasFTest, TheFrameTheFoldersTheStatusAndTheRaceLookup) {
    // Both services are attached before the window is opened, because the status text is checked
    // right after opening.
    state().services.windows = &windows();
    state().services.status = &status();
    abrir();
    windows().track(w_.get());
    EXPECT_EQ(status().text(), u"Escribir el Codigo del Concurso    F1 : Ayuda"_s);
    EXPECT_EQ(c<QGroupBox>(u"Frame1"_s)->title(), u"&Codigo del Concurso y Club que lo Exporta"_s);
    EXPECT_EQ(c<QLabel>(u"Label1"_s)->text(),
              u"Si Codigo Concurso  es T ; Se Graba,Todos los Concursos"_s);
    EXPECT_EQ(c<QLabel>(u"Label2"_s)->text(), u"Grabar en"_s);
    auto* destino = c<QComboBox>(u"Combo1"_s);
    QStringList lista;
    for (int i = 0; i < destino->count(); ++i)
        lista << destino->itemText(i);
    // "C:\" is the last entry and still the selected one, so the default does not follow from the
    // list order.
    EXPECT_EQ(lista, (QStringList{u"A:"_s, u"D:"_s, u"E:"_s, u"F:"_s, u"G:"_s, u"H:"_s, u"I:"_s,
                                  u"J:"_s, u"K:"_s, u"C:\\"_s}));
    EXPECT_EQ(destino->currentText(), u"C:\\"_s);
    // F1 in the race box opens the race lookup, and FormOrigen then holds the name of this window
    // as the one it was called from.
    windows().expectWindow(QString(core::ventanas::AConcurso1));
    QTest::keyClick(c(u"Text1"_s), Qt::Key_F1);
    EXPECT_EQ(state().FormOrigen, QString(MclasF::Nombre));
    c<QPushButton>(u"Command2"_s)->click();
    EXPECT_EQ(status().text(), u"Mandar Concurso a la unidad A"_s);
}

// Into a folder that is not there or one the user may only read, the race
// file of every region names the file it was to write and why, also where
// its name waits for its rows (the Kor region's, by their arrivals), and
// leaves nothing.
TEST_F(MclasFTest, AFileThatCannotBeWrittenIsSaidAndLeavesNothing) {
    // The two regions differ in the first letter of the file name, "A" for Dalmia and "R" for
    // Kordia. The region field only labels failures.
    const struct {
        const char* region;
        QString comunidad, codigo, archivo;
    } regiones[] = {{"Dalmia", u"Dalmia"_s, u"Dal"_s, u"AConcR1    12  .Tir"_s},
                    {"Kordia", u"Kordia"_s, u"Kor"_s, u"RConcR1    12  .Tir"_s}};
    const QString falta = datos() + u"no/existe/"_s, lectura = datos() + u"lectura/"_s;
    // The folder has to exist before it can be made read-only on the next line.
    ASSERT_TRUE(QDir().mkpath(lectura));
    const testenv::CarpetaSoloLectura soloLectura(lectura);
    const struct {
        const char* carpeta;
        QString ruta, motivo;
        bool hecha;
    } carpetas[] = {
        {"not there", falta, u"la carpeta no existe"_s, true},
        {"read-only", lectura, u"la carpeta es de solo lectura para este usuario"_s,
         soloLectura.hecha()},
    };
    for (const auto& r : regiones) {
        SCOPED_TRACE(r.region);
        configurar(r.comunidad, u"2024"_s);
        state().CodRegion = r.codigo;
        for (const auto& k : carpetas) {
            SCOPED_TRACE(k.carpeta);
            if (!k.hecha)
                continue; // no folder can be made read-only here
            // A fresh window for each pair of region and folder, so no text, progress or button
            // state carries over from the previous failure.
            abrir();
            c<QComboBox>(u"Combo1"_s)->setCurrentText(k.ruta);
            carrera(u"R1"_s);
            dialogs().expectMessage(u"\u00bfDesea Comenzar Ahora?"_s, ui::Answer::Yes);
            dialogs()
                .expectMessage(text::notWrittenMessage(k.ruta + r.archivo, k.motivo))
                .title(u"Aviso"_s);
            c<QProgressBar>(u"ProgressBar1"_s)->setValue(100); // as a preview leaves it
            c<QPushButton>(u"Command1"_s)->click();
            QCoreApplication::processEvents();
            // A missing folder typed by the user is reported and not created, unlike the folder of
            // the default drive.
            EXPECT_FALSE(QFileInfo::exists(falta));
            EXPECT_EQ(
                QDir(lectura).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                QStringList());
            EXPECT_NE(c(u"Text3"_s)->text(), u"Proceso Terminado"_s);
            // The bar stood at 100, so -1 proves it was reset: QProgressBar::reset() puts the
            // value one below a minimum of 0.
            EXPECT_EQ(c<QProgressBar>(u"ProgressBar1"_s)->value(), -1);
            EXPECT_EQ(c(u"Text1"_s)->text(), u"R1"_s); // the typing stays
            // After a failure the button stays enabled, so the user can choose another folder and
            // try again without retyping the race.
            EXPECT_TRUE(c<QPushButton>(u"Command1"_s)->isEnabled());
        }
    }

    // A value wider than its column: cut, and named in the list.
    configurar(u"Dalmia"_s, u"2024"_s);
    state().CodRegion = u"Dal"_s;
    abrir();
    carrera(u"R1"_s);
    // The column holds three characters, so "1234" is written as "123". Unlike a folder that
    // cannot be written, this does not stop the export: the file is made and the run ends
    // normally.
    pal().execute(u"update palclub set pcnsocio = 1234 where pcclub = '12'"_s);
    c<QComboBox>(u"Combo1"_s)->setCurrentText(datos());
    dialogs().expectMessage(u"\u00bfDesea Comenzar Ahora?"_s, ui::Answer::Yes);
    c<QPushButton>(u"Command1"_s)->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(QFile::exists(datos() + u"AConcR1    12  .Tir"_s));
    EXPECT_TRUE(mensajes().contains(
        u"Recortado en concurso R1, club 12, campo pcnsocio: \"1234\" escrito \"123\""_s))
        << mensajes().join(u'|').toStdString();
    EXPECT_EQ(c(u"Text3"_s)->text(), u"Proceso Terminado"_s);
}

// On a full disk the race file of either form, and the Kor region's,
// leaves the earlier one as it was and says so, naming the file.
TEST_F(MclasFTest, OnAFullDiskTheEarlierFileStaysAndTheFileIsNamed) {
    const struct {
        const char* ano;
        QString comunidad, region, archivo;
    } casos[] = {{"2024", u"Dalmia"_s, u"Dal"_s, u"AConcR1    12  .Tir"_s},
                 {"2013", u"Dalmia"_s, u"Dal"_s, u"AConcR1   12  .Tir"_s},
                 {"2024", u"Kordia"_s, u"Kor"_s, u"RConcR1    12  .Tir"_s}};
    // Each case exports twice from one window: once normally, to have an earlier file, and once
    // with the disk full.
    for (const auto& k : casos) {
        SCOPED_TRACE(k.ano);
        SCOPED_TRACE(k.region.toStdString());
        configurar(k.comunidad, QString::fromLatin1(k.ano));
        state().CodRegion = k.region;
        const QString archivo = datos() + k.archivo;
        // Starts without the file, so the earlier one is certain to come from this pass.
        QFile::remove(archivo);
        abrir();
        c<QComboBox>(u"Combo1"_s)->setCurrentText(datos());
        carrera(u"R1"_s);
        grabar();
        testenv::enDiscoLleno(dialogs(), archivo, [&] {
            // The successful export just before has disabled the button, and a click on it would
            // do nothing.
            c<QPushButton>(u"Command1"_s)->setEnabled(true);
            dialogs().expectMessage(u"\u00bfDesea Comenzar Ahora?"_s, ui::Answer::Yes);
            dialogs().expectMessage(
                text::notWrittenMessage(archivo, u"no queda espacio en el disco"_s));
            c<QPushButton>(u"Command1"_s)->click();
            QCoreApplication::processEvents();
        });
    }
}

TEST_F(MclasFTest, TheCsvFileHoldsTheRaceInTheBoxes) {
    configurar(u"Kordia"_s, u"2024"_s);
    // A second race needs a row for the race, one for its club and one entry. A single pigeon
    // against the three of R1 makes it plain which race was exported.
    insertar(u"concurso"_s, {{u"cocodigo"_s, u"R2"_s}, {u"conombre"_s, u"OTRA"_s}});
    insertar(u"palclub"_s, {{u"pcccodigo"_s, u"R2"_s}, {u"pcclub"_s, u"12"_s}});
    entrada(u"B20"_s, u"12"_s, u"24-R2"_s, {{u"codigo"_s, u"R2"_s}});
    abrir();
    c<QComboBox>(u"Combo1"_s)->setCurrentText(datos());
    // Ticking Check5 is what switches the export from the .Tir file to the .csv one.
    c<QCheckBox>(u"Check5"_s)->setChecked(true);
    carrera(u"R1"_s);
    c<QPushButton>(u"Command3"_s)->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(c<ui::ListView>(u"ListView1"_s)->rowCount(), 3);
    // Race B in the box after previewing race A: B's rows, under B's name.
    carrera(u"R2"_s);
    grabar();
    const QStringList lineas = text::readLines(datos() + u"AConcR2    12  .csv"_s);
    // Asserted, not just expected, because the next line reads the second element.
    ASSERT_EQ(lineas.size(), 3);
    // Fields are padded as well as separated: the ring to ten characters and the race to six.
    EXPECT_TRUE(lineas[1].startsWith(u"24-R2     ;R2    ;B20"_s));
    // The csv export leaves the message list and escritos untouched, while a .Tir export adds two
    // messages and counts one file.
    EXPECT_EQ(mensajes(), QStringList());
    EXPECT_EQ(w_->escritos, 0);
    EXPECT_EQ(c(u"Text3"_s)->text(), u"Proceso Terminado"_s);
}

TEST_F(MclasFTest, KeyboardAloneAndEscape) {
    abrir();
    // The race box has the caret from the start: a code typed at once is kept.
    EXPECT_EQ(QApplication::focusWidget(), c(u"Text1"_s));
    // The keys are sent without setting the focus first, because the starting focus is what is
    // being tested.
    QTest::keyClicks(QApplication::focusWidget(), u"r1"_s);
    EXPECT_EQ(c(u"Text1"_s)->text(), u"r1"_s);
    c<QComboBox>(u"Combo1"_s)->setCurrentText(datos());
    // Enter from box to box: the race, the club, then the options.
    teclear(c(u"Text1"_s), u"r1"_s);
    teclear(c<QComboBox>(u"Combo2"_s), u"0034"_s);
    // Check1 is hidden for club 0034, so Enter goes from the club straight to Check2.
    EXPECT_EQ(QApplication::focusWidget(), c<QCheckBox>(u"Check2"_s));
    // Space ticks an option, Enter goes on to the next.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(c<QCheckBox>(u"Check2"_s)->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), c<QCheckBox>(u"Check2"_s));
    // "Aceptar" by its focus and Enter.
    c<QPushButton>(u"Command3"_s)->setFocus();
    QTest::keyClick(c<QPushButton>(u"Command3"_s), Qt::Key_Return);
    QCoreApplication::processEvents();
    // With Check2 ticked the preview is limited to club 0034: one pigeon instead of the three of
    // the whole race.
    EXPECT_EQ(c<ui::ListView>(u"ListView1"_s)->rowCount(), 1);
    // Escape leaves the window: it stores nothing, so it asks nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    // No message is announced, so a question on leaving would not go unnoticed.
    EXPECT_FALSE(w_->isVisible());
    EXPECT_TRUE(QDir(datos()).entryList({u"*.Tir"_s}).isEmpty());
}

// The window used by the keyboard alone at 1024x768, into the folder
// TIRSEL_PNG names.
TEST_F(MclasFTest, Render) {
    const QString carpeta = qEnvironmentVariable("TIRSEL_PNG");
    // Skipped unless the variable names a folder, so a normal run makes no picture.
    if (carpeta.isEmpty())
        GTEST_SKIP();
    abrir();
    w_->resize(1024, 768);
    teclas(u"r1"_s);
    teclas(QString()); // the race's first club, confirmed
    EXPECT_EQ(c(u"Text5"_s)->text(), u"CLUB DOCE"_s);
    // Tabs forward until "Command3" has the focus. The limit of 20 ends the loop if the tab order
    // does not reach it, and the row count below then fails instead of the test hanging.
    for (int i = 0; i < 20 && QApplication::focusWidget() != c<QPushButton>(u"Command3"_s); ++i)
        teclas(QString(), Qt::Key_Tab);
    teclas(QString());
    EXPECT_EQ(c<ui::ListView>(u"ListView1"_s)->rowCount(), 3);
    w_->grab().save(carpeta + u"/MclasF.png"_s);
}

} // namespace
