/*
 * Drives the transfer window by keys and clicks and checks what its boxes, messages, files and
 * database rows become. A test opens the window with abrir(), enters club and licence with
 * socioDe(), scripts the dialogs it expects and then presses "Comenzar". The script has to be
 * queued before the press, because the dialogs are answered while the press is still being
 * handled. VentanaTraspaso covers the TipesDos side, where a member file is written;
 * VentanaTipesCom reuses its members and turns the configuration to TipesCom, where rows go into a
 * database.
 */
#include "clocks/tipes/Ppaltipe.h"

#include "core/NombresVentanas.h"
#include "platform/db/Database.h"
#include "platform/text/TextFile.h"
#include "tests/clocks/tipes/TraspasoFixture.h"
#include "tests/support/Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using relojes::Ppaltipe;
using testenv::findControl;

namespace {

const QString kPregunta = u"¿Deseas Empezar?"_s;

// Club 0001 (301 07 12 on "A:") with member 100, clock licence 055, and his
// pigeons; members of every other case beside him.
class VentanaTraspaso : public TraspasoTest {
protected:
    // The base season comes first, since the rows added here go into the databases it opens. The
    // scripted dialogs and windows are put in the state before abrir() builds a window on it.
    void SetUp() override {
        TraspasoTest::SetUp();
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        club(u"0003"_s, u"Club Tres"_s);
        registro(u"0003"_s, u""_s, u"07"_s, u"12"_s, u"A:"_s); // no region
        // The empty clock number is left out of his row; the window then shows eight zeros.
        socio(u"100"_s, u"0001"_s, u"055"_s, u""_s);
        socio(u"150"_s, u"0002"_s, u"056"_s);
        socio(u"300"_s, u"0001"_s, u"057"_s, u"12345678"_s, u""_s); // no town
        socio(u"310"_s, u"0003"_s, u"058"_s);
        // Blanks are not an empty value for socio(), so they do reach the row; the check of the
        // clock licence has to catch them.
        socio(u"320"_s, u"0003"_s, u"   "_s); // a clock licence of blanks
        // Clock licences of four characters, where a file carries them.
        pal().execute(u"alter table socios alter column slicenreloj text(4)"_s);
        // Goes in after the column is widened, as "0551" takes four places.
        socio(u"500"_s, u"0001"_s, u"0551"_s);
        socio(u"600"_s, u"0001"_s, u"060"_s); // no pigeons
        // "007" is matched by value with the fanciers of TipesCom, so it finds the one whose
        // number is "7".
        socio(u"700"_s, u"0001"_s, u"007"_s);
        paloma(u"09-7"_s, u"100"_s, u"0001"_s, u"ESP"_s, u"Hembra"_s);
        paloma(u"09-123456"_s, u"100"_s, u"0001"_s, u"ESP"_s, u"Macho"_s);
        paloma(u"09-8"_s, u"100"_s, u"0002"_s); // his pigeon in another club
        paloma(u"09-9"_s, u"150"_s, u"0001"_s);
        // The sex in capitals here and in small letters for member 100: both spellings must be
        // understood.
        paloma(u"09-345"_s, u"700"_s, u"0001"_s, u"ESP"_s, u"HEMBRA"_s);
        paloma(u"09-346"_s, u"700"_s, u"0001"_s, u"ESP"_s, u"MACHO"_s);
    }
    // The window goes first, so that whatever it asks or opens while closing still counts in the
    // two checks.
    void TearDown() override {
        w_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    // May be called again in the same test: the new window is built before the assignment destroys
    // the one before. It is made the active window because hasFocus() and focusWidget() depend on
    // that, and the events are run so that the first focus has settled on return.
    Ppaltipe& abrir() {
        w_ = std::make_unique<Ppaltipe>(state());
        w_->show();
        QApplication::setActiveWindow(w_.get());
        windows().track(w_.get());
        QCoreApplication::processEvents();
        return *w_;
    }
    // Looks the control up by name in the window of the moment, so no pointer outlives a second
    // abrir(). The type defaults to a text box; buttons, labels and check boxes have to name
    // theirs.
    template <class T = QLineEdit> T* c(const QString& nombre) {
        return findControl<T>(w_.get(), nombre);
    }
    QString t(const QString& caja) { return c(caja)->text(); }
    static QWidget* foco() { return QApplication::focusWidget(); }
    // Typed into a box, then Enter to leave it.
    void teclear(const QString& caja, const QString& texto) {
        // The focus must really arrive before the keys are sent, and selecting the old text makes
        // the new one replace it instead of joining it. Enter then moves on, which is when the
        // window looks up what was typed; the last run of events lets that finish before the test
        // looks.
        c(caja)->setFocus();
        QCoreApplication::processEvents();
        c(caja)->selectAll();
        QTest::keyClicks(c(caja), texto);
        QTest::keyClick(c(caja), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Club before licence: the member is searched within the club already entered.
    void socioDe(const QString& club, const QString& licencia) {
        teclear(u"Text3"_s, club);
        teclear(u"Text1"_s, licencia);
    }
    QPushButton* comenzar() { return c<QPushButton>(u"Command1"_s); }
    QPushButton* botonSocio() { return c<QPushButton>(u"Command2"_s); }
    // Where "A:03010712.055" ends up on the real disk. The name is the region in four digits (301
    // gives 0301), then 07 and 12, with the clock licence as its extension.
    QString archivo() const { return disco() + u"03010712.055"_s; }
    // A file that cannot be opened gives the same empty array as an empty file, so absence is
    // tested with QFile::exists() instead.
    static QByteArray bytes(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Null until abrir() is called; c() and t() need it set.
    std::unique_ptr<Ppaltipe> w_;
};

// TipesDos: the club's registry row, the member's boxes, then "Comenzar"
// by the keyboard writes the member's file with the chips his old file
// gave, byte for byte.
TEST_F(VentanaTraspaso, TipesDosWritesTheMembersFileKeepingItsChips) {
    // The old file writes the ring as 09-007 while the pigeon is stored as 09-7. The chip must
    // still be found, so the two rings have to match by the value of the number and not by their
    // text.
    text::writeLines(archivo(), {u"GCC1.00"_s, u"0301071205500000000"_s,
                                 u" ESP09-007     HCHIP0007000000000000000000000000000"_s});
    Ppaltipe& w = abrir();
    EXPECT_EQ(w.windowTitle(), u"Pasar Palomas al Programa TipesDos"_s);
    // The chip store is already there once the window opens, before any member is chosen.
    EXPECT_TRUE(QFile::exists(programFolder() + u"/Chip.mdb"_s));
    EXPECT_TRUE(c(u"Text3"_s)->hasFocus());
    EXPECT_FALSE(comenzar()->isEnabled());
    EXPECT_FALSE(botonSocio()->isEnabled());
    EXPECT_FALSE(c<QLabel>(u"Label2"_s)->isVisible());
    EXPECT_TRUE(c(u"Text12"_s)->isEnabled());
    EXPECT_TRUE(c<QCheckBox>(u"Chip"_s)->isVisible());
    EXPECT_TRUE(c<QCheckBox>(u"pais"_s)->isChecked());

    // An empty club box is left in silence.
    QTest::keyClick(c(u"Text3"_s), Qt::Key_Return);
    EXPECT_TRUE(c(u"Text1"_s)->hasFocus());
    // The blanks around the licence must be dropped for member 100 to be found.
    socioDe(u"0001"_s, u" 100 "_s);
    EXPECT_EQ(t(u"Text4"_s), u"CLUB UNO"_s);
    EXPECT_EQ(QStringList({t(u"Text9"_s), t(u"Text10"_s), t(u"Text11"_s), t(u"Text12"_s)}),
              (QStringList{u"301"_s, u"07"_s, u"12"_s, u"A:"_s}));
    EXPECT_EQ(t(u"Text2"_s), u"JUAN PÉREZ"_s);
    EXPECT_EQ(t(u"Text5"_s), u"VILLAVERDE"_s);
    EXPECT_EQ(t(u"Text7"_s), u"MADRID"_s);
    EXPECT_EQ(t(u"Text8"_s), u"055"_s);
    EXPECT_EQ(t(u"Text13"_s), u"00000000"_s) << "no clock number";
    // Route and file name joined as they stand, with the region 301 filled up to four digits.
    EXPECT_EQ(c<QLabel>(u"Label2"_s)->text(), u"A:03010712.055"_s);
    EXPECT_TRUE(c<QLabel>(u"Label2"_s)->isVisible());
    ASSERT_TRUE(comenzar()->isEnabled());
    EXPECT_TRUE(botonSocio()->isEnabled());
    EXPECT_EQ(foco(), comenzar());

    // The question defaults to No, yet the Enter below only presses the button; the answer comes
    // from this script.
    dialogs()
        .expectMessage(kPregunta, ui::Answer::Yes)
        .title(u"Pregunta"_s)
        .buttons(ui::Buttons::YesNoDefaultNo)
        .icon(ui::Icon::None);
    QTest::keyClick(comenzar(), Qt::Key_Return);
    // The first two lines of the file. É is the single byte C9, so the text is written in a
    // one-byte code page and not in UTF-8. The second line opens with the file's name without its
    // dot, 03010712055.
    QByteArray esperado = "GCC1.00          00000000000000000000\r\n"
                          "03010712055JUAN P\xC9REZ          VILLAVERDE           28001MADRID"
                          "        ESP00000000000000\r\n" +
                          QByteArray(72, '0') + "\r\n";
    for (int i = 4; i <= 34; ++i) {
        esperado += QByteArray(32, '0') + "\r\n";
    }
    esperado += QByteArray(28, '0') + "\r\n";
    // A pigeon's country and ring end at column 15, column 16 is H for a hen and blank for a cock,
    // and eight characters of chip follow, FFFFFFFF where none is known. 09-123456 comes before
    // 09-7 although it was stored later and its number is larger, as in text order. His pigeon in
    // club 0002 and member 150's are not among them.
    esperado += "   ESP09-123456 FFFFFFFF" + QByteArray(23, '0') + "\r\n";
    esperado += "        ESP09-7HCHIP0007" + QByteArray(23, '0') + "\r\n";
    EXPECT_EQ(bytes(archivo()).toStdString(), esperado.toStdString());
    // A finished transfer turns "Comenzar" off; the licence has to be entered again to repeat it.
    EXPECT_FALSE(comenzar()->isEnabled());

    // "Socio" clears the member; "No" writes nothing and leaves "Comenzar".
    botonSocio()->click();
    EXPECT_TRUE(t(u"Text2"_s).isEmpty());
    EXPECT_FALSE(c<QLabel>(u"Label2"_s)->isVisible());
    EXPECT_FALSE(botonSocio()->isEnabled());
    EXPECT_EQ(t(u"Text4"_s), u"CLUB UNO"_s);
    // Without this the file of the first run would make the check after "No" fail, and would feed
    // its chips to the store.
    QFile::remove(archivo());
    teclear(u"Text1"_s, u"100"_s);
    c<QCheckBox>(u"Chip"_s)->setChecked(false);
    dialogs().expectMessage(kPregunta, ui::Answer::No);
    comenzar()->click();
    EXPECT_FALSE(QFile::exists(archivo()));
    EXPECT_TRUE(comenzar()->isEnabled());
    // The store was refilled all the same: from no file, so it is empty.
    db::Database chip = db::Database::open(programFolder() + u"/Chip.mdb"_s);
    // Read through a connection of its own. The first run found a chip in the old file, so an
    // empty store after a "No" shows that the refill does not wait for a "Yes".
    EXPECT_FALSE(chip.exists(u"select anilla from Chip"_s));
}

// The club and member boxes: what each wrong entry says and clears.
TEST_F(VentanaTraspaso, WrongClubsAndMembersSayWhyAndKeepComenzarOff) {
    abrir();
    dialogs().expectMessage(u"Club Inexistente"_s).title(u"Aviso"_s).icon(ui::Icon::Information);
    // The wrong code is wiped and the focus kept, so the next entry starts in the same box.
    teclear(u"Text3"_s, u"9 9"_s);
    EXPECT_TRUE(t(u"Text3"_s).isEmpty());
    EXPECT_TRUE(c(u"Text3"_s)->hasFocus());

    // A member of another club is not found in this one.
    dialogs().expectMessage(u"Socio Inexistente o no pertenece al Club"_s).title(u"Aviso"_s);
    socioDe(u"0001"_s, u"150"_s);
    EXPECT_TRUE(t(u"Text1"_s).isEmpty());
    EXPECT_TRUE(c(u"Text1"_s)->hasFocus());
    EXPECT_FALSE(comenzar()->isEnabled());
    // "Socio" is on even after a licence that was not found.
    EXPECT_TRUE(botonSocio()->isEnabled());

    // No town: shown, but "Comenzar" stays off.
    teclear(u"Text1"_s, u"300"_s);
    EXPECT_EQ(t(u"Text2"_s), u"JUAN PÉREZ"_s);
    EXPECT_FALSE(comenzar()->isEnabled());

    // A club without a registry row leaves no folder of the club before.
    socioDe(u"0002"_s, u"150"_s);
    EXPECT_EQ(t(u"Text4"_s), u"CLUB DOS"_s);
    EXPECT_TRUE(t(u"Text9"_s).isEmpty());
    EXPECT_TRUE(t(u"Text12"_s).isEmpty());
    EXPECT_TRUE(w_->tfic().isEmpty());
    EXPECT_EQ(c<QLabel>(u"Label2"_s)->text(), QString());
    EXPECT_FALSE(comenzar()->isEnabled());
    // Typed in by hand, the folder still has no file name to take.
    teclear(u"Text9"_s, u"301"_s);
    teclear(u"Text10"_s, u"07"_s);
    teclear(u"Text11"_s, u"12"_s);
    teclear(u"Text12"_s, u"A:"_s);
    EXPECT_TRUE(c(u"Text1"_s)->hasFocus()) << "the route box hands on to the licence";
    teclear(u"Text1"_s, u"150"_s);
    ASSERT_TRUE(comenzar()->isEnabled());
    dialogs().expectMessage(u"Datos del Club Incorrecta"_s);
    comenzar()->click();
    // The diskette folder starts empty in each test, so empty here means that nothing was written.
    EXPECT_TRUE(QDir(disco()).isEmpty());
}

// An empty region lets "Comenzar" on, and it says so; the checks all run,
// each with its message, then the member is cleared.
TEST_F(VentanaTraspaso, TheChecksOfComenzarAllRunInOrder) {
    abrir();
    socioDe(u"0003"_s, u"310"_s);
    ASSERT_TRUE(comenzar()->isEnabled());
    dialogs().expectMessage(u"Datos del Club Incorrecta"_s).title(u"Aviso"_s);
    // No question is scripted: a failed check ends the run before it.
    comenzar()->click();
    EXPECT_TRUE(t(u"Text2"_s).isEmpty());
    EXPECT_FALSE(comenzar()->isEnabled());
    EXPECT_FALSE(botonSocio()->isEnabled());
    EXPECT_TRUE(c(u"Text1"_s)->hasFocus());

    // The club survived the clearing, so the licence alone is enough.
    teclear(u"Text1"_s, u"320"_s);
    ASSERT_TRUE(comenzar()->isEnabled());
    // Gives the third check something to find. One press now meets an empty region, a clock
    // licence of blanks and an empty club name, and the three messages must come in that order,
    // none of them stopping the next.
    c(u"Text4"_s)->clear();
    dialogs().expectMessage(u"Datos del Club Incorrecta"_s);
    dialogs().expectMessage(u"Licencia del Reloj Incorrecta"_s);
    dialogs().expectMessage(u"Club Incorrecto"_s);
    comenzar()->click();
    EXPECT_TRUE(QDir(disco()).isEmpty());
}

// TipesDos refusals: a clock licence the file's name cannot hold, a member
// without pigeons, a folder that cannot be written.
TEST_F(VentanaTraspaso, TipesDosRefusesWhatItCannotWrite) {
    abrir();
    // "0551" would make an extension of four characters. The refusal comes before the question, so
    // none is scripted.
    socioDe(u"0001"_s, u"500"_s);
    dialogs().expectMessage(u"La licencia de reloj 0551 del socio 500 JUAN PÉREZ tiene más de 3 "
                            u"caracteres: no cabe en el nombre del archivo de TipesDos. No se ha "
                            u"mandado nada."_s);
    comenzar()->click();
    EXPECT_TRUE(QDir(disco()).isEmpty());

    // The name member 600's file would have. It must survive, which shows that the old file is not
    // touched until there are pigeons to write.
    const QString viejo = disco() + u"03010712.060"_s;
    text::writeLines(viejo, {u"GCC1.00"_s, u"el de antes"_s});
    teclear(u"Text1"_s, u"600"_s);
    // The question comes first and the pigeons are looked for after the "Yes".
    dialogs().expectMessage(kPregunta, ui::Answer::Yes);
    dialogs().expectMessage(u"No Hay Palomas que mandar"_s).title(u"Aviso"_s);
    comenzar()->click();
    EXPECT_EQ(text::readLines(viejo), (QStringList{u"GCC1.00"_s, u"el de antes"_s}));
    EXPECT_FALSE(comenzar()->isEnabled());
    EXPECT_TRUE(c(u"Text1"_s)->hasFocus());

    teclear(u"Text1"_s, u"100"_s);
    // Overtypes the folder the registry row gave. The licence is entered again afterwards, and the
    // path in the message joins the typed folder with the member's file name, which is known here
    // because club 0001 has its row.
    teclear(u"Text12"_s, u"A:\\NoHay\\"_s);
    teclear(u"Text1"_s, u"100"_s);
    dialogs().expectMessage(kPregunta, ui::Answer::Yes);
    dialogs()
        .expectMessage(u"No se ha podido grabar el archivo A:\\NoHay\\03010712.055: la carpeta "
                       u"no existe. El archivo que hubiera sigue como estaba."_s)
        .icon(ui::Icon::Critical);
    comenzar()->click();
    // Unlike the member without pigeons, a failed write leaves "Comenzar" on, so it can be pressed
    // again once the folder is right.
    EXPECT_TRUE(comenzar()->isEnabled());
}

// A member file that is there but does not read whole (random bytes, cut
// inside its last line) is refused naming it and left as it is; one in
// UTF-16 reads, its chips kept.
TEST_F(VentanaTraspaso, AMembersFileThatDoesNotReadWholeIsLeftAsItIs) {
    abrir();
    const QByteArray linea = " ESP09-007     HCHIP0007000000000000000000000000000";
    // Twenty characters reach just past "CHIP", inside the chip itself, and no line end follows.
    // Taken as whole, such a line would lose the chip.
    const QByteArray cortado = "GCC1.00\r\n0301071205500000000\r\n" + linea.left(20);
    QByteArray basura;
    for (int i = 0; i < 300; ++i) {
        basura += static_cast<char>((i * 37 + 11) % 256);
    }
    const struct {
        const char* caso;
        QByteArray bytes;
        QString problema;
    } casos[] = {
        {"random bytes", basura,
         u"No es un archivo de texto (la línea 1 tiene un carácter de control)"_s},
        {"cut", cortado,
         u"la línea 3 está cortada: es la última y no termina en un fin de línea"_s},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        QFile f(archivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(k.bytes);
        // Closed before the press, so that the window reads the complete bytes from disk.
        f.close();
        socioDe(u"0001"_s, u"100"_s);
        // The refusal names the file by its route as shown in the window, not by its place on
        // disk, and comes before the question.
        dialogs()
            .expectMessage(u"No se ha podido leer el archivo A:03010712.055: %1. No se ha "
                           u"mandado nada."_s.arg(k.problema))
            .icon(ui::Icon::Critical);
        comenzar()->click();
        // Compared with the bytes put in: the refused file must not have been rewritten or
        // completed.
        EXPECT_EQ(bytes(archivo()), k.bytes);
    }

    QFile f(archivo());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QString texto =
        u"GCC1.00\r\n0301071205500000000\r\n"_s + QString::fromLatin1(linea) + u"\r\n"_s;
    // The mark announces little-endian text, while utf16() gives the units in the order of the
    // machine, so the two agree on a little-endian one. Each unit takes two bytes, hence the
    // doubled size.
    f.write("\xFF\xFE");
    f.write(reinterpret_cast<const char*>(texto.utf16()), texto.size() * 2);
    f.close();
    socioDe(u"0001"_s, u"100"_s);
    dialogs().expectMessage(kPregunta, ui::Answer::Yes);
    comenzar()->click();
    // The chip sits in the rebuilt line, so the UTF-16 file was read and then replaced by one of
    // single bytes.
    EXPECT_TRUE(bytes(archivo()).contains("        ESP09-7HCHIP0007"));
}

// F1: the club lookup always, the member lookup only in the open season.
TEST_F(VentanaTraspaso, F1OpensTheMemberLookupOnlyInTheOpenSeason) {
    abrir();
    windows().expectWindow(QString(core::ventanas::ASocio1));
    c(u"Text1"_s)->setFocus();
    QTest::keyClick(c(u"Text1"_s), Qt::Key_F1);
    EXPECT_EQ(windows().pending(), 0);
    // The window leaves its own name here before the lookup opens.
    EXPECT_EQ(state().FormOrigen, QString(core::ventanas::Ppaltipe));

    // With a year set the season is no longer the open one. It stays set for the club lookup
    // below, which must open all the same.
    state().AnoTrabajo = u"25"_s;
    c(u"Text1"_s)->setFocus();
    QTest::keyClick(c(u"Text1"_s), Qt::Key_F1);
    // Still the one opening from before: this F1 opened nothing.
    EXPECT_TRUE(windows().openings().size() == 1);
    windows().expectWindow(QString(core::ventanas::AyuClub1));
    c(u"Text3"_s)->setFocus();
    QTest::keyClick(c(u"Text3"_s), Qt::Key_F1);
    EXPECT_EQ(windows().pending(), 0);
}

// The same club and members with TipesCom configured. The database itself is not made here; each
// test calls baseTipesCom() with the fanciers it needs before opening the window.
class VentanaTipesCom : public VentanaTraspaso {
protected:
    void SetUp() override {
        VentanaTraspaso::SetUp();
        stamm_ = programFolder() + u"/Stamm.mdb"_s;
        // The bare name has to be found in the program folder, where stamm_ points.
        configurar(false, u"Stamm.mdb"_s); // from the program folder
    }
    // Opens the database anew at each call, so it sees what has really been stored, in the order
    // of insertion.
    QStringList tauben() {
        QStringList r;
        db::Database b = db::Database::open(stamm_);
        db::Reader t = b.read(u"select zuechterid, Land, jahrgang, verbandint, geschlecht "
                              u"from Tauben order by rowid"_s);
        while (t.next()) {
            r << t.text(0) + u'|' + t.text(1) + u'|' + t.text(2) + u'|' + t.text(3) + u'|' +
                     t.text(4);
        }
        return r;
    }
    QString stamm_;
};

// TipesCom: the member's pigeons his fancier lacks are added once.
TEST_F(VentanaTipesCom, AddsThePigeonsTheFancierLacksOnce) {
    // Licence 007 has the value 7, so member 700 is fancier 3; fancier 4 is there to be passed
    // over.
    baseTipesCom(stamm_, {{u"4"_s, u"9"_s}, {u"3"_s, u"7"_s}});
    Ppaltipe& w = abrir();
    EXPECT_EQ(w.windowTitle(), u"Pasar Palomas al Programa TipesCom"_s);
    EXPECT_FALSE(c(u"Text12"_s)->isEnabled());
    EXPECT_FALSE(c<QCheckBox>(u"Chip"_s)->isVisible());
    EXPECT_FALSE(c<QCheckBox>(u"pais"_s)->isVisible());
    teclear(u"Text3"_s, u"0001"_s);
    teclear(u"Text1"_s, u"300"_s);
    EXPECT_FALSE(comenzar()->isEnabled()) << "no town";
    teclear(u"Text1"_s, u"700"_s);
    EXPECT_EQ(t(u"Text12"_s), u"A:"_s);
    EXPECT_EQ(c<QLabel>(u"Label2"_s)->text(), u"A:"_s) << "no file name in TipesCom";
    ASSERT_TRUE(comenzar()->isEnabled());

    dialogs().expectMessage(kPregunta, ui::Answer::No).title(u"Pregunta"_s);
    comenzar()->click();
    EXPECT_TRUE(tauben().isEmpty());
    EXPECT_TRUE(comenzar()->isEnabled());
    EXPECT_EQ(w.so(), u"Si"_s);

    dialogs().expectMessage(kPregunta, ui::Answer::Yes);
    comenzar()->click();
    // From the rings 09-345 and 09-346: the country cut to two letters, the year as a number, the
    // ring filled with blanks to twelve characters, and the sex as h or m.
    EXPECT_EQ(tauben(), (QStringList{u"3|ES|9|09       345|h"_s, u"3|ES|9|09       346|m"_s}));
    EXPECT_EQ(c<QLabel>(u"Label2"_s)->text(), u"2 Palomas Pasadas"_s);
    EXPECT_TRUE(c<QProgressBar>(u"ProgressBar1"_s)->isVisible());
    EXPECT_EQ(c<QProgressBar>(u"ProgressBar1"_s)->maximum(), 3);
    EXPECT_FALSE(comenzar()->isEnabled());

    // "Comenzar" went off after the transfer, so the member is entered again. Both rings are now
    // among the fancier's, and the second run adds none.
    teclear(u"Text1"_s, u"700"_s);
    dialogs().expectMessage(kPregunta, ui::Answer::Yes);
    comenzar()->click();
    EXPECT_EQ(tauben().size(), 2);
    EXPECT_EQ(c<QLabel>(u"Label2"_s)->text(), u"0 Palomas Pasadas"_s);
}

// TipesCom refusals: a member no fancier is, an empty fanciers table, an
// Access file, a store that fails half-way: nothing is added.
TEST_F(VentanaTipesCom, WritesNothingWhereItCannot) {
    baseTipesCom(stamm_, {});
    abrir();
    socioDe(u"0001"_s, u"700"_s);
    dialogs()
        .expectMessage(u"El Socio No Existe en el programa Tipescom"_s)
        .title(u"Aviso"_s)
        .icon(ui::Icon::Information);
    comenzar()->click();
    EXPECT_EQ(w_->so(), u"No"_s);

    // The temporary connection closes at the end of the statement, so the row is stored before the
    // window looks again.
    db::Database(db::Database::open(stamm_)).execute(u"insert into Zuechter values (3, '7')"_s);
    // 055 has the value 55, which the new fancier 7 does not match: a table with rows in it still
    // refuses a stranger.
    teclear(u"Text1"_s, u"100"_s); // clock licence 055
    dialogs().expectMessage(u"El Socio No Existe en el programa Tipescom"_s);
    comenzar()->click();

    // The key's number ends at character 12, so substr from 10 gives its last three digits. Ring
    // 345 goes in and 346 fails; an empty table afterwards shows that the first row was taken back
    // too.
    testenv::otraCopia(stamm_, "create trigger roto before insert on Tauben "
                               "when substr(new.verbandint, 10) = '346' begin "
                               "select raise(abort, 'roto'); end");
    teclear(u"Text1"_s, u"700"_s);
    dialogs().expectMessage(kPregunta, ui::Answer::Yes);
    dialogs().expectMessage(u"roto"_s).icon(ui::Icon::Critical);
    comenzar()->click();
    EXPECT_TRUE(tauben().isEmpty());
    EXPECT_TRUE(comenzar()->isEnabled());

    const QString compartidos = testenv::sharedTestData();
    if (compartidos.isEmpty()) {
        // The Access part needs the shared folder. Without it the test ends here and the checks
        // above still count.
        return;
    }
    // A copy, so the shared file stays out of the window's reach.
    const QString access = programFolder() + u"/Access.mdb"_s;
    ASSERT_TRUE(QFile::copy(compartidos + u"/access/nwind.mdb"_s, access));
    configurar(false, u"Access.mdb"_s);
    // A second window, opened after the configuration row has changed. The message then names the
    // database as it is configured, without its folder.
    abrir();
    socioDe(u"0001"_s, u"700"_s);
    dialogs().expectMessage(u"La base de datos Access.mdb"_s +
                            u" de TipesCom solo se puede leer desde este programa"_s);
    comenzar()->click();
}

} // namespace
