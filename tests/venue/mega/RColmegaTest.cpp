/*
 * Drives the Mega clock window through its widgets and checks headings, buttons, messages and
 * stored rows against a small season laid down in SetUp. A test creates the venue database with
 * crearVenue and, where it needs one, the arrivals file with escribir, and then opens the window
 * with abrir or elegido, because the caption and settings depend on what exists at that moment.
 * Answers to dialogs are queued before the click that raises them. Where the handing over to the
 * live cycle is under test, CicloSustituido takes its place and records the calls. Results are
 * read back with SQL from the databases the window works on.
 */
#include "venue/mega/RColmega.h"

#include "core/ProgramState.h"
#include "platform/serial/PortProbe.h"
#include "platform/text/Cp1252.h"
#include "platform/ui/ListView.h"
#include "tests/support/Campeonato.h"
#include "tests/support/Controls.h"
#include "tests/support/Temporada.h"
#include "tests/venue/VentanaColombodromoTest.h"
#include "venue/common/LecturaContinua.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace Qt::StringLiterals;
using colombodromo::RColmega;

namespace {

// A pigeon line of the arrivals file: order at 1-4, ring at 46-58, time at 62-69.
QString linea(const QString& orden, const QString& anilla, const QString& hora) {
    // Padding to 45 and then to 16 characters starts the ring at column 46 and the time at column
    // 62, since 45 + 16 = 61. leftJustified does not cut longer text, so an order or ring wider
    // than its field would push the time to the right. An empty hora gives a pigeon without an
    // arrival time.
    return orden.leftJustified(45, u' ') + anilla.leftJustified(16, u' ') + hora;
}

// A season with the venues "8" (Mega clock), "7" (mega, lower case), "9"
// (Deroru clock) and the ordinary club "5"; the race AB12 released today
// from 08:00, with its Mega folder in the clock registry of club 8.
class VentanaRColmega : public colombodromo_test::VentanaColombodromoTest<RColmega> {
protected:
    void SetUp() override {
        VentanaColombodromoTest::SetUp();
        // The program's date equals the cofecha of AB12 below, and that is why choosing the race
        // lands on "Comprobacion". Moving one date without the other changes what the tests
        // starting from elegido see.
        clock().set(QDateTime(QDate(2026, 5, 9), QTime(12, 0)));
        state().dbReloj = campeonato_test::crearBase(u"Reloj.json"_s, datos() + u"Reloj.mdb"_s);
        state().dbReloj.execute(u"insert into relmega (mclub, rutam) values ('8', 'C:\\MEGA\\')"_s);
        // Clubs 8 and 7 differ in the case of both type and clock name, and both must be accepted.
        // Club 9 fails on its clock alone and club 5 on its type alone, since its clock is a Mega.
        pal().execute(u"insert into club (ccodigo, cnombre, ntipo, cordenada, abcisa, huso, reloj, "
                      u"nreloj) values ('8', 'Mega', 'Colombodromo', 100, 200, '30', 'Mega', '1'), "
                      u"('7', 'Otra', 'COLOMBODROMO', 1, 2, '30', 'mega', '2'), "
                      u"('9', 'Deroru', 'Colombodromo', 1, 2, '30', 'UNICON', '3'), "
                      u"('5', 'Club', null, 1, 2, '30', 'Mega', '4')"_s);
        pal().execute(u"insert into concurso (cocodigo, conombre, cosuelta, cofecha, mcampto, "
                      u"conasofe, coadujov, coordenada, coabcisa, cohuso) values "
                      u"('AB12', 'Uno', '08:00', ?, 'V', 'N', 'A', 130.25, 240.75, '30')"_s,
                      {QDate(2026, 5, 9)});
        pal().execute(
            u"insert into palclub (pcccodigo, pcclub, pcnsocio) values ('AB12', '8', 1)"_s);
        pal().execute(u"insert into socios (slicencia) values ('100')"_s);
        // These rings form the census at the start. A ring outside it, such as 26-9, can be listed
        // from a file but has no owner to be stored under.
        pal().execute(u"insert into paloma (panilla, psocio, psnombre) values "
                      u"('26-1', '100', 'Ana'), ('26-2', '100', 'Ana'), ('26-3', '100', 'Ana')"_s);
    }
    // The venue file with its settings row (software `version`, the file to read).
    void crearVenue(const QString& version = u"Derby"_s, const QString& tlectura = u"20"_s) {
        // Has to run before the window opens, since the caption and the state of Frame10 depend on
        // this file. The reading time is stored as text, so a test can put in a value that the
        // window must refuse.
        venue_ = campeonato_test::crearBase(u"Colombodromo.json"_s, datos() + u"Cmega.mdb"_s);
        venue_.execute(u"insert into rcderoru (encabezado, version, aleer, tlectura) values "
                       u"('Venue', ?, 'LLEGADAS.TXT', ?)"_s,
                       {version, tlectura});
    }
    // The name is written in lower case while the settings row says LLEGADAS.TXT, so the lookup
    // must not depend on case. The QFile closes when the helper returns, which puts the text on
    // disk before the window reads it. A failed ASSERT leaves this helper but not the test that
    // called it.
    void escribir(const QStringList& lineas) {
        QFile f(programFolder() + u"/llegadas.txt"_s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QString texto = lineas.join(u"\r\n"_s) + u"\r\n"_s;
        f.write(text::encodeCp1252(texto));
    }
    static QStringList cabeceras(const RColmega& w) {
        QStringList c;
        for (int i = 0; i < w.ListView1->columnCount(); ++i) {
            c << w.ListView1->headerItem()->text(i);
        }
        return c;
    }
    // The venue 8 and the race AB12 chosen, the race number typed.
    RColmega& elegido() {
        // The order matters: the club brings the clock and the folder, the race then picks
        // "Enceste" or "Comprobacion", and the race number comes last because leaving its box sets
        // the reading buttons. The code typed as ab12 is found as AB12.
        auto& w = abrir();
        teclear(w.Text1, u"8"_s);
        teclear(w.Text3, u"ab12"_s);
        teclear(w.Text23, u"1"_s);
        return w;
    }
};

// The alignment checks use positions in these lists, counted from 0: column 3 of the basketing
// list is the blank heading, and column 5 of the clocking list is "Velocidad".
const QStringList kEnceste{u"Orden"_s, u"Pais"_s, u"Anilla"_s, u" "_s, u"Socio"_s};
const QStringList kComprobacion{u"Orden"_s, u"Pais"_s,      u"Anilla"_s, u"Hora"_s,
                                u"Dia"_s,   u"Velocidad"_s, u" "_s,      u"Socio"_s};

TEST_F(VentanaRColmega, OpensWithTheBasketingColumnsAndOnlyConfiguracionUsable) {
    crearVenue();
    auto& w = abrir();
    EXPECT_EQ(w.windowTitle(), u"Lectura Reloj Mega Colombodromo                 Software Derby"_s);
    EXPECT_EQ(cabeceras(w), kEnceste);
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_TRUE(w.Frame10->isEnabled());
    for (QPushButton* b :
         {w.Command4, w.Command13, w.Command16, w.Command17, w.Command18, w.Command19}) {
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    }
    EXPECT_TRUE(w.Command8->isEnabled());
    for (QPushButton* b : {w.Command1, w.Command2}) {
        EXPECT_TRUE(b->isHidden());
        EXPECT_FALSE(b->isEnabled());
    }
    EXPECT_EQ(w.Combo2->count(), 2);
    EXPECT_EQ(w.Text1->maxLength(), 4);
    EXPECT_EQ(w.ListView1->columnAlignment(3), Qt::AlignHCenter);
}

TEST_F(VentanaRColmega, WithoutItsFileTheOnlineFrameIsDisabledAndTheSoftwareEmpty) {
    auto& w = abrir();
    EXPECT_FALSE(w.Frame10->isEnabled());
    EXPECT_FALSE(w.Frame10->isHidden());
    EXPECT_EQ(w.windowTitle(), u"Lectura Reloj Mega Colombodromo                 Software "_s);
    EXPECT_EQ(dialogs().records().size(), 0);

    // A settings row without software: the caption ends at "Software ".
    w_.reset();
    // The first window is destroyed before the file is created, so that abrir builds a new one
    // which finds the settings row.
    crearVenue(QString());
    EXPECT_EQ(abrir().windowTitle(),
              u"Lectura Reloj Mega Colombodromo                 Software "_s);
}

TEST_F(VentanaRColmega, OnlyAVenueWithAMegaClockIsTaken) {
    auto& w = abrir();
    // The blanks around the 8 are dropped before the club is looked up. Its cordenada of 100 is
    // shown with a decimal comma and two places, as 100,00.
    teclear(w.Text1, u" 8 "_s);
    EXPECT_EQ(w.Text2->text(), u"Mega"_s);
    EXPECT_EQ(w.Text5->text(), u"100,00"_s);
    EXPECT_EQ(w.Text18->text(), u"Mega"_s);
    teclear(w.Text1, u"7"_s);
    EXPECT_EQ(w.Text18->text(), u"mega"_s);
    EXPECT_EQ(w.Label14->text(), u"COLOMBODROMO"_s);
    // A Deroru venue and an ordinary club, each right after a Mega venue.
    for (const QString& otro : {u"9"_s, u"5"_s}) {
        SCOPED_TRACE(otro.toStdString());
        // Club 8 goes in first so that the boxes hold values; otherwise the check for empty boxes
        // would pass even if the refusal cleared nothing.
        teclear(w.Text1, u"8"_s);
        dialogs().expectMessage(u"Club no valido para este Reloj"_s).title(u"Aviso"_s);
        teclear(w.Text1, otro);
        for (QLineEdit* c : {w.Text1, w.Text2, w.Text5, w.Text6, w.Text7, w.Text18, w.Text19}) {
            EXPECT_EQ(c->text(), QString()) << c->objectName().toStdString();
        }
        EXPECT_EQ(w.Label14->text(), u"Tipo"_s);
    }
    // The Mega window writes nothing in the status bar when the club is left.
    teclear(w.Text1, u"8"_s);
    EXPECT_EQ(status().text(), u"Poner Codigo del Concurso  F1 : Ayuda Concursos"_s);
}

TEST_F(VentanaRColmega, TheSettingsHoldTheFileToReadTheSoftwareAndTheSmsAccount) {
    // The database is created without a row in rcderoru, so the first values checked are the
    // defaults of a venue that has saved nothing yet.
    venue_ = campeonato_test::crearBase(u"Colombodromo.json"_s, datos() + u"Cmega.mdb"_s);
    auto& w = abrir();
    w.Command8->click();
    EXPECT_EQ(w.mega.Combo3->currentText(), u"Normal"_s);
    EXPECT_EQ(w.mega.Text24->text(), u"1"_s);
    EXPECT_EQ(w.mega.Text28->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w.mega.Txt_leer->maxLength(), 255);
    w.Command6->click();
    dialogs().expectOpenFile(u" Seleccione el archivo a leer"_s, u"c:\\mega\\llegadas.txt"_s);
    w.mega.Command15->click();
    EXPECT_EQ(w.mega.Txt_leer->text(), u"c:\\mega\\llegadas.txt"_s);
    w.Txt_lectura->setText(u"20"_s);
    w.Command9->click();
    // Saving puts the path in capitals: the box still shows c:\mega\llegadas.txt as chosen, while
    // the row holds C:\MEGA\LLEGADAS.TXT.
    db::Recordset web = venue_.openRecordset(u"select * from rcderoru"_s);
    EXPECT_EQ(web.text(u"aleer"_s), u"C:\\MEGA\\LLEGADAS.TXT"_s);
    EXPECT_EQ(web.text(u"version"_s), u"Normal"_s);
    // The SMTP box is kept as typed; an empty count of notices is stored "T".
    w.Command7->click();
    teclear(w.TxtServer, u"correo.es"_s);
    EXPECT_EQ(w.TxtServer->text(), u"correo.es"_s);
    w.mega.Text24->clear();
    w.mega.Text25->setText(u"sms.es"_s);
    w.Command11->click();
    db::Recordset correo = venue_.openRecordset(u"select * from cderoru"_s);
    EXPECT_EQ(correo.text(u"nenviar"_s), u"T"_s);
    EXPECT_EQ(correo.text(u"serversms"_s), u"sms.es"_s);

    // Escape with typing in a block asks before the window closes.
    QTest::keyClicks(w.mega.Text26, u"x"_s);
    // A spy records just the signals sent after its creation, so it is attached before Escape is
    // pressed. The answer No must leave the window open, which keeps the count at 0, and the typed
    // x in its box.
    QSignalSpy cerrada(w_.get(), &QDialog::finished);
    dialogs().expectMessage(u"¿Desea salir sin guardar los cambios?"_s, ui::Answer::No);
    QTest::keyClick(w.mega.Text26, Qt::Key_Escape);
    EXPECT_EQ(cerrada.count(), 0);
    EXPECT_EQ(w.mega.Text26->text(), u"x"_s);
}

TEST_F(VentanaRColmega, TheRaceNumberPadsAndSetsTheButtonsByTheClockSoftware) {
    // Each row pairs a software and a race number with the state expected of Command4, Command16
    // and Command17 once the number box is left. A single blank counts as a number and enables all
    // three under "Derby", whereas an empty box disables them.
    struct Caso {
        QString version;
        QString numero;
        bool leerContinuo, grabarArchivo, subirEnceste;
    };
    const Caso casos[] = {
        {u"Normal"_s, u"7"_s, true, true, false}, {u"Derby"_s, u"7"_s, true, true, true},
        {QString(), u"7"_s, true, true, true},    {u"Derby"_s, u"12"_s, true, true, true},
        {u"Derby"_s, u" "_s, true, true, true},   {u"Derby"_s, QString(), false, false, false},
    };
    crearVenue();
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString(c.version + u"/"_s + c.numero).toStdString());
        // The window is dropped before the row changes and opened again afterwards, so that each
        // case starts from the software just stored.
        w_.reset();
        venue_.execute(u"update rcderoru set version = ?"_s, {c.version});
        auto& w = abrir();
        // The button starts in the state opposite to the one expected, so a handler that did
        // nothing would fail: "Derby" with 7 starts off and must end on, "Derby" with an empty box
        // starts on and must end off. For "Normal" it starts off and must stay off.
        w.Command17->setEnabled(c.version == u"Normal"_s ? false : !c.subirEnceste);
        teclear(w.Text23, c.numero);
        EXPECT_EQ(w.Command4->isEnabled(), c.leerContinuo);
        EXPECT_EQ(w.Command16->isEnabled(), c.grabarArchivo);
        EXPECT_EQ(w.Command17->isEnabled(), c.subirEnceste);
        EXPECT_FALSE(w.Command1->isEnabled());
        // One character gets a zero in front: 7 becomes 07 and a blank becomes a zero and a blank.
        // 12 and the empty text stay as they are.
        EXPECT_EQ(w.Text23->text(), c.numero.size() == 1 ? u"0"_s + c.numero : c.numero);
    }
    // "Normal" leaves "Subir Enceste" as it was, also with an empty box.
    w_.reset();
    venue_.execute(u"update rcderoru set version = 'Normal'"_s);
    auto& w = abrir();
    // The "Normal" case of the table started with this button off; here it starts on. Together
    // they show that neither state is changed.
    w.Command17->setEnabled(true);
    teclear(w.Text23, QString());
    EXPECT_TRUE(w.Command17->isEnabled());
    EXPECT_FALSE(w.Command4->isEnabled());
}

TEST_F(VentanaRColmega, TheOptionsSwitchTheColumnsAndTheRaceShowsItsFolder) {
    crearVenue();
    auto& w = elegido();
    // Released today: clocking, with its eight columns and no basketing list.
    EXPECT_TRUE(w.Option2->isChecked());
    EXPECT_EQ(cabeceras(w), kComprobacion);
    // The folder is the rutam of club 8, C:\MEGA\, followed by the race code and a closing
    // backslash.
    EXPECT_EQ(w.Label13->text(), u"Ruta : C:\\MEGA\\AB12\\"_s);
    EXPECT_TRUE(w.Command18->isEnabled());
    EXPECT_TRUE(w.Command17->isEnabled());

    // Command17 was still on above, although "Comprobacion" was already chosen, because the race
    // number was typed later and leaving that box enabled it. From here the options decide:
    // "Enceste" turns Command4 off and leaves Command17 on, and going back to "Comprobacion" turns
    // Command17 off.
    w.Option1->click();
    EXPECT_EQ(cabeceras(w), kEnceste);
    EXPECT_FALSE(w.Command4->isEnabled());
    EXPECT_TRUE(w.Command17->isEnabled());
    w.Option2->click();
    EXPECT_EQ(cabeceras(w), kComprobacion);
    EXPECT_FALSE(w.Command17->isEnabled());
    EXPECT_EQ(w.ListView1->columnAlignment(5), Qt::AlignRight);
}

TEST_F(VentanaRColmega, BorrarConcursoAsksAndDeletesOnlyTheRacesVenueRows) {
    crearVenue();
    // CD34 shares the ring 26-1 with AB12, so a deletion by ring instead of by race would show in
    // the last count.
    venue_.execute(u"insert into pderoru (codigo, anilla) values ('AB12', '26-1'), "
                   u"('AB12', '26-2'), ('AB12', '26-3'), ('CD34', '26-1')"_s);
    auto& w = elegido();
    const auto filas = [&](const QString& codigo) {
        return venue_.openRecordset(u"select count(*) from pderoru where codigo = ?"_s, {codigo})
            .value(0)
            .toInt();
    };
    // byEnter answers with the button the question has preselected. The three rows survive it, so
    // that button must be the one that deletes nothing.
    dialogs()
        .expectMessage(u"¿Desea Borrar las Llegadas del Concurso?"_s)
        .title(u"Atención"_s)
        .byEnter();
    w.Command18->click();
    EXPECT_EQ(filas(u"AB12"_s), 3);
    dialogs().expectMessage(u"¿Desea Borrar las Llegadas del Concurso?"_s, ui::Answer::Yes);
    dialogs().expectMessage(u" Concurso Borrado "_s).title(u"Aviso"_s);
    w.Command18->click();
    EXPECT_EQ(filas(u"AB12"_s), 0);
    EXPECT_EQ(filas(u"CD34"_s), 1);
    // Again: nothing to delete, nothing asked or said.
    w.Command18->click();
    EXPECT_EQ(dialogs().pending(), 0);

    w.Text3->clear();
    dialogs().expectMessage(u"No hay Concurso"_s).title(u"Aviso"_s);
    w.Command18->click();
}

TEST_F(VentanaRColmega, GrabarArchivoListsTheFileAndStoresItAfterAsking) {
    crearVenue();
    // The zeros after the dash are dropped and ES becomes Esp, so ES26-0000001 is listed as 26-1.
    // FR26-0000009 becomes 26-9, which the census lacks: it is listed like the others but not
    // stored.
    escribir({linea(u"1"_s, u"ES26-0000001"_s, u"09:00:00"_s),
              linea(u"2"_s, u"ES26-0000002"_s, u"09:10:00"_s),
              linea(u"3"_s, u"FR26-0000009"_s, u"09:20:00"_s)});
    auto& w = elegido();
    // One click raises both the question and the closing notice, so the two are queued here in the
    // order in which they appear.
    dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::Yes).title(u"Aviso"_s);
    // The ring without an owner is passed over, counted in the closing notice.
    dialogs().expectMessage(u"Palomas sin licencia de socio, no grabadas (1): 26-9"_s);
    w.Command16->click();
    EXPECT_EQ(w.ListView1->rowCount(), 3);
    EXPECT_EQ(w.ListView1->headerItem()->text(6), u"LC"_s);
    // The bar's maximum is the number of lines in the file and one more: 3 + 1 = 4.
    EXPECT_EQ(w.ProgressBar1->maximum(), 4);
    EXPECT_EQ(w.Label17->text(), u"Palomas Leidas = 3"_s);
    // From the release at 08:00 to 09:00:00 are 60 minutes, and 50 / 60 gives 0,8333. The points
    // (100, 200) and (130.25, 240.75) lie about 50.75 apart, so the figure fits the whole part of
    // that distance.
    EXPECT_EQ(w.ListView1->rowTexts().value(0),
              (QStringList{u"1"_s, u"Esp"_s, u"26-1"_s, u"09:00:00"_s, u"1"_s, u"0,8333"_s,
                           u"100"_s, u"Ana"_s}));
    EXPECT_FALSE(w.Command8->isEnabled());
    // The foreign ring is not in the census: two rows stored.
    EXPECT_EQ(w.Label18->text(), u"Palomas Grabadas: 2"_s);
    EXPECT_TRUE(pal().exists(u"select * from coldeta where codigo = 'AB12' and socio = '100' "
                             u"and anilla = '26-2' and palenv = 0 and apertura = 'Si'"_s));
    EXPECT_TRUE(w.ProgressBar2->isVisible());

    // A missing file is named, and nothing is asked.
    QFile::remove(programFolder() + u"/llegadas.txt"_s);
    dialogs().expectMessage(u"No se encuentra el archivo 'LLEGADAS.TXT'."_s).title(u"Aviso"_s);
    w.Command16->click();
    // The three rows of the reading before are gone, so the list is emptied even when there is no
    // file to read.
    EXPECT_EQ(w.ListView1->rowCount(), 0);
    // A file with no timed line lists nothing and asks nothing.
    escribir({linea(u"1"_s, u"ES26-0000001"_s, QString())});
    w.Command16->click();
    // A line without a time still counts as read here. The basketing list behind "Subir Enceste"
    // counts differently and leaves such lines out.
    EXPECT_EQ(w.Label17->text(), u"Palomas Leidas = 1"_s);
}

TEST_F(VentanaRColmega, LeerContinuoRunsTheLiveCycleOnTheFileOnlyWhileClocking) {
    crearVenue();
    // While this object exists it answers in place of the live cycle: it keeps the PaseEnVivo of
    // each call and returns one fixed row. The test can so check what the window hands over
    // without writing an arrivals file.
    colombodromo::CicloSustituido ciclo([](const colombodromo::PaseEnVivo&) {
        colombodromo::ResultadoCiclo r;
        r.filas.append(
            {u"1"_s,
             {u"Esp"_s, u"26-1"_s, u"09:00:00"_s, u"1"_s, u"1000,0000"_s, u" "_s, u"Ana"_s}});
        return r;
    });
    auto& w = elegido();
    // Under "Enceste" the button does nothing.
    w.Option1->click();
    // "Enceste" has just disabled the button, and click() does nothing on a disabled one. Enabling
    // it by hand lets the click reach the handler, which must check the option itself.
    w.Command4->setEnabled(true);
    w.Command4->click();
    EXPECT_FALSE(w.lectura().activa());
    EXPECT_TRUE(w.Command8->isEnabled());
    EXPECT_EQ(cabeceras(w), kEnceste);

    w.Option2->click();
    w.Command4->click();
    ASSERT_TRUE(w.lectura().activa());
    // The 20 seconds of the settings row become 20 * 1000 = 20000 milliseconds.
    EXPECT_EQ(w.Timer2->interval(), 20000);
    EXPECT_TRUE(w.Timer2->isActive());
    EXPECT_EQ(w.Label33->text(), u"Tiempo de Espera 20 Segundos"_s);
    EXPECT_TRUE(w.Frame11->isVisible());
    EXPECT_FALSE(w.Command8->isEnabled());

    // Calling tick runs a pass at once, so the test does not wait 20 seconds for the timer.
    w.lectura().tick();
    ASSERT_EQ(ciclo.llamadas().size(), 1);
    const colombodromo::PaseEnVivo& p = ciclo.llamadas().first();
    EXPECT_EQ(p.ventana, colombodromo::Ventana::Mega);
    EXPECT_TRUE(p.archivo.endsWith(u"LLEGADAS.TXT"_s, Qt::CaseInsensitive));
    EXPECT_EQ(p.marco.codigo, u"AB12"_s);
    EXPECT_EQ(p.ajustes.tlectura, u"20"_s);
    EXPECT_EQ(w.Label33->text(), u"Leyendo el Archivo ,Espere Por Favor"_s);
    EXPECT_EQ(w.ListView1->rowTexts().value(0).value(2), u"26-1"_s);

    // "Enceste" pauses the passes; "Comprobacion" resumes them.
    w.Option1->click();
    // Under "Enceste" a tick makes no call and the count stays at 1, yet the timer goes on
    // running. That is why "Comprobacion" can resume the passes without another press of Command4.
    w.lectura().tick();
    EXPECT_EQ(ciclo.llamadas().size(), 1);
    EXPECT_TRUE(w.Timer2->isActive());
    w.Option2->click();
    w.lectura().tick();
    EXPECT_EQ(ciclo.llamadas().size(), 2);

    // "Salir" stops the timer and closes the window.
    QSignalSpy cerrada(w_.get(), &QDialog::finished);
    w.Command3->click();
    EXPECT_EQ(cerrada.count(), 1);
    EXPECT_FALSE(w.Timer2->isActive());
}

TEST_F(VentanaRColmega, ATLecturaThatIsNoWholeNumberStartsNothing) {
    // 0 is a whole number but breaks the other half of the rule, greater than 0. The refusal comes
    // before the reading starts, so the timer is idle and Command8 stays usable.
    crearVenue(u"Derby"_s, u"0"_s);
    auto& w = elegido();
    dialogs().expectMessage(u"T. Lectura en segundo del Reloj ha de ser un número entero de "
                            u"segundos mayor que 0"_s);
    w.Command4->click();
    EXPECT_FALSE(w.Timer2->isActive());
    EXPECT_TRUE(w.Command8->isEnabled());
}

TEST_F(VentanaRColmega, SubirEncesteHandsTheBasketingListToThePublication) {
    crearVenue();
    colombodromo::CicloSustituido ciclo;
    auto& w = elegido();
    // Under "Comprobacion" the button does nothing.
    w.ListView1->addRow(u"x"_s, {u"x"_s});
    w.Command17->setEnabled(true);
    w.Command17->click();
    EXPECT_TRUE(ciclo.llamadas().isEmpty());
    EXPECT_EQ(w.ListView1->rowCount(), 1);
    EXPECT_EQ(cabeceras(w), kComprobacion);

    w.Option1->click();
    // The dummy row is there to be cleared. The same click left a row standing under
    // "Comprobacion"; here the count must fall to 0.
    w.ListView1->addRow(u"x"_s, {u"x"_s});
    w.Command17->click();
    ASSERT_EQ(ciclo.llamadas().size(), 1);
    EXPECT_TRUE(ciclo.llamadas().first().enceste);
    EXPECT_EQ(ciclo.llamadas().first().ajustes.aleer, u"LLEGADAS.TXT"_s);
    EXPECT_EQ(w.ListView1->rowCount(), 0);
    EXPECT_EQ(cabeceras(w), kEnceste);
    EXPECT_FALSE(w.Command4->isEnabled());
    EXPECT_FALSE(w.Command8->isEnabled());
    EXPECT_TRUE(w.Frame11->isVisible());
}

TEST_F(VentanaRColmega, SubirEncesteListsTheBasketedPigeonsByOwnerAndStoresNothing) {
    crearVenue();
    pal().execute(u"insert into socios (slicencia, snombre) values ('200', 'Alonso')"_s);
    pal().execute(
        u"insert into paloma (panilla, psocio, psnombre) values ('26-4', '200', 'Alonso')"_s);
    // The second pigeon has no time and is neither listed nor counted, which leaves 3 of the 4.
    // The empty line does not end this reading, since the two lines after it are listed.
    escribir({linea(u"1"_s, u"ES26-0000001"_s, u"08:00:01"_s),
              linea(u"2"_s, u"ES26-0000002"_s, u""_s), u""_s,
              linea(u"3"_s, u"PT26-0000004"_s, u"08:00:03"_s),
              linea(u"4"_s, u"ES26-0000099"_s, u"08:00:04"_s)});
    auto& w = elegido();
    w.Option1->click();
    w.Command17->setEnabled(true);
    w.Command17->click();
    // Sorting by owner reverses the order of the file: the blank owner of 26-99 comes first, then
    // Alonso, then Ana. 26-99 is listed although it is not in the census. The time decides whether
    // a pigeon is listed but is not shown.
    EXPECT_EQ(w.ListView1->rowTexts(),
              (QList<QStringList>{{u" "_s, u"Esp"_s, u"26-99"_s, QString(), u" "_s},
                                  {u" "_s, u"PT"_s, u"26-4"_s, QString(), u"Alonso"_s},
                                  {u" "_s, u"Esp"_s, u"26-1"_s, QString(), u"Ana"_s}}));
    EXPECT_EQ(w.Label17->text(), u"3 Palomas Leidas"_s);
    EXPECT_EQ(w.Label33->text(), u"Proceso Terminado"_s);
    EXPECT_FALSE(w.ProgressBar1->isVisible());
    EXPECT_FALSE(w.Command2->isEnabled());
    EXPECT_FALSE(w.Command1->isEnabled());
    EXPECT_EQ(venue_.openRecordset(u"select count(*) from pderoru"_s).value(0).toInt(), 0);

    // A missing file lists nothing and says only that it was reading.
    QFile::remove(programFolder() + u"/llegadas.txt"_s);
    w.Command17->click();
    EXPECT_EQ(w.ListView1->rowCount(), 0);
    EXPECT_EQ(w.Label17->text(), u"Palomas Leidas"_s);
    EXPECT_EQ(w.Label33->text(), u"Leyendo el Archivo"_s);
}

// "As Paloma " (disabled in the window as it stands) opens the ace-pigeon
// ranking over the data folder's Campre.mdb, for the venue's heading; without
// that file it opens nothing.
TEST_F(VentanaRColmega, AsPalomaOpensTheAcePigeonRankingForTheVenuesHeading) {
    crearVenue();
    venue_.execute(u"update rcderoru set encabezado = '  Colomb\u00f3dromo Pe\u00f1a '"_s);
    auto& w = abrir();
    w.Command19->setEnabled(true);
    w.Command19->click();
    EXPECT_TRUE(windows().openings().isEmpty());

    // The new database is closed at once, so just the file remains and a dbCampre found open below
    // was opened by the button.
    campeonato_test::crearCampre(datos() + u"Campre.mdb"_s).close();
    bool abierta = false;
    // The function runs while the ranking window is open, so it sees dbCampre as that window does.
    // accept() then ends the modal window; without it the click below would not return.
    windows().expectWindow(u"Craspalv"_s, [&](QWidget* v) {
        abierta = state().campeonato.dbCampre.isOpen();
        static_cast<QDialog*>(v)->accept();
    });
    w.Command19->click();
    ASSERT_EQ(windows().openings().size(), 1);
    EXPECT_TRUE(windows().openings()[0].modal);
    EXPECT_TRUE(abierta);
    EXPECT_EQ(state().BotonPulsado, u"Command19"_s);
    EXPECT_EQ(state().FormOrigen, u"RColmega"_s);
    // The heading is handed over with the blanks around it, not trimmed.
    EXPECT_EQ(state().TituloColombodromo, u"  Colomb\u00f3dromo Pe\u00f1a "_s);
}

} // namespace
