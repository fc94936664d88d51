/*
 * Drives the Bricon tab of the clock window through its widgets, from a chosen source to the rows
 * of ListView5 and from there to the coldeta table of the season database. The fixture builds the
 * databases and opens the window over Datos, which supplies the race and member. A test usually
 * types the race in Text22, picks a source and queues the dialogs it expects before it presses a
 * button, because the whole action runs inside the press. filas() then reads back the list and
 * col() the stored row.
 */
#include "clocks/bricon/LecturaBricon.h"

#include "app/schema/Catalogue.h"
#include "clocks/bricon/LanzadorBricon.h"
#include "clocks/window/LReloja1.h"
#include "core/InstallSettings.h"
#include "platform/serial/PortProbe.h"
#include "platform/sheet/WorkbookWriter.h"
#include "platform/ui/ListView.h"
#include "races/entry/EnlaceReloj.h"
#include "tests/clocks/bricon/ArchivosBricon.h"
#include "tests/support/ArchivoOcupado.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidgetItem>

using namespace Qt::StringLiterals;
using entrada::Modo;
using relojes::LReloja1;
using relojes::Pestana;
namespace bt = bricontest;

namespace {

// A clock file of the plain layout holding an arrival of each of the
// member's pigeons on the day after the race.
QByteArray relojLittle(const QByteArray& hora) {
    // Only the first record takes the given time; the second stays at 09:00:00, so a file with a
    // bad time still holds one good arrival. The date 1805zz has letters where a year would stand,
    // and the tests expect day 2 from it for a race on 17/05/26.
    return bt::archivoReloj(
        "Little", false, QByteArray(), '=',
        {bt::registro("C1", "ES", "21-0000520", 'H', "00000003", "1805zz", hora, '1'),
         bt::registro("C2", "ES", "21-0000007", 'M', "00000003", "1805zz", "090000", '1')});
}

// Creates the missing folders first, since QFile does not. The ASSERT leaves only this helper: a
// test whose file could not be opened is marked as failed but runs on.
void escribir(const QString& ruta, const QByteArray& b) {
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// The maker's reader as the tests run it: the batch starts nothing, and
// `alCorrer` does what the maker's program would (write its files).
const QString kPregunta = u"¿Deseas Grabar las Paloma?"_s;

// The race data window under the clock window: race R1 of 17/05/26 released
// at 07:00 (sunrise 07:00, sunset 21:00, two days), member 100 of club 0001
// at 300000 metres with clock licence 555 and 12 pigeons sent.
class Datos final : public entrada::EnlaceReloj {
public:
    entrada::CajasReloj cajasReloj() const override {
        entrada::CajasReloj c;
        c.Text1 = u"R1"_s;
        c.Text3 = u"100"_s;
        c.Text2_1 = u"07:00"_s;
        c.Text2_5 = u"2"_s;
        c.Text2_6 = u"07:00"_s;
        c.Text2_7 = u"21:00"_s;
        c.Text2_8 = u"17/05/26"_s;
        c.Text19 = u"300000"_s;
        c.Text5 = u"0001"_s;
        c.Text20 = u"555"_s;
        c.modo = modo;
        return c;
    }
    entrada::MarcoSocio marcoSocio() const override {
        entrada::MarcoSocio m;
        m.codigo = u"R1"_s;
        m.fsuelta = u"17/05/26"_s;
        m.club = u"0001"_s;
        m.socio = u"100"_s;
        m.palenv = u"12"_s;
        m.distancia = 300000;
        return m;
    }
    void ponerPalenv(const QString&) override {}
    // Counted so that a test can tell a reading that was finished with, stored or declined, from
    // one refused by a busy file, where the count stays 0.
    void palsoc() override { ++palsocs; }
    void habilitarTrasLectura() override {}

    Modo modo = Modo::Comprobar;
    int palsocs = 0;
};

class SinPuertos final : public serial::PortProbe {
public:
    // With no port reported present, the result does not depend on the serial ports of the
    // machine.
    bool isPresent(int) const override { return false; }
};

// Builds the tables from the named JSON catalogue. EXPECT is used because the ASSERT macros need a
// function returning void, so a failure here is reported and the code goes on.
db::Database crearBase(const QString& ruta, const QString& catalogo) {
    schema::Catalogue cat;
    QString error;
    EXPECT_TRUE(schema::loadCatalogue(
        schema::catalogueFolder(testenv::sourceDir()) + u"/"_s + catalogo, cat, error))
        << error.toStdString();
    db::Database d = db::Database::create(ruta);
    EXPECT_TRUE(schema::createTables(d, cat, error)) << error.toStdString();
    return d;
}

// The Bricon tab of member 100's clock window; his clock is a Bricon
// "Little" and his pigeons are 21-520 and 21-7.
class PestanaBricon : public testenv::ProgramTest {
protected:
    // The services are put in place before the season is opened and before any window exists, so
    // that dialogs, time and processes go through the fixture's own objects.
    void SetUp() override {
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.clock = &clock();
        state().services.processes = &processes();
        abrirTemporada(state(), datos());
        state().dbReloj = crearBase(datos() + u"Reloj.mdb"_s, u"Reloj.json"_s);
        state().dbPuertos = crearBase(datos() + u"Puertos.mdb"_s, u"Puertos.json"_s);
        state().dbPuertos.execute(u"insert into puertos (puerto) values (3)"_s);
        comunidad(u"Otra"_s);
        // The rings are stored without the zeros the clock writes: 21-0000520 in a reading has to
        // be matched to 21-520 here.
        for (const QString& a : {u"21-520"_s, u"21-7"_s}) {
            state().dbPal.execute(u"insert into paloma (panilla, psocio) values (?, '100')"_s, {a});
        }
        ProgramState::LecturaReloj& r = state().reloj;
        r.LicenciaReloj = u"100"_s;
        r.ConcursoReloj = u"R1"_s;
        r.ClubReloj = u"0001"_s;
        r.FechaConcursoReloj = u"17/05/26"_s;
        r.MarcaReloj = u"BRICON"_s;
        r.ModeloReloj = u"L"_s;
        state().SocioActual = u"100"_s;
        state().VersionPrograma = u"3.1.4"_s;
    }
    // The window goes first, while state() and datos_, which it was given at construction, still
    // exist; the checks on dialogs and windows then cover its whole life.
    void TearDown() override {
        ventana_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    // Each call makes a new file, Config1.mdb, then Config2.mdb, and SetUp has already used the
    // first. rsConfig is opened again because the old recordset belongs to the replaced database.
    void comunidad(const QString& c) {
        state().dbConfig = db::Database::create(datos() + u"Config%1.mdb"_s.arg(++configs_));
        state().dbConfig.execute(u"create table config (confano text(4), comunidad text(30))"_s);
        state().dbConfig.execute(u"insert into config values ('2026', ?)"_s, {c});
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
    }
    // Replaces any window opened before, so a reference from an earlier call must not be used
    // afterwards. The new window is built before the old one is destroyed.
    LReloja1& abrir() {
        ventana_ = std::make_unique<LReloja1>(state(), &datos_, std::make_unique<SinPuertos>(),
                                              std::make_unique<vendor::BenzingSinReloj>());
        ventana_->show();
        QApplication::setActiveWindow(ventana_.get());
        ventana_->activateWindow();
        ventana_->elegirPestana(Pestana::Bricon);
        return *ventana_;
    }
    // The closing Tab takes the focus out of the box, so code that runs when a user leaves it runs
    // here too.
    void escribirEn(QLineEdit* caja, const QString& texto) {
        caja->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(caja, texto);
        QTest::keyClick(caja, Qt::Key_Tab);
    }
    void pulsar(QAbstractButton* b) {
        b->setFocus(Qt::TabFocusReason);
        QTest::keyClick(b, Qt::Key_Space);
    }
    QList<QStringList> filas() const {
        QList<QStringList> r;
        for (int i = 0; i < ventana_->ListView5->rowCount(); ++i) {
            QStringList c;
            for (int j = 0; j < 8; ++j) {
                c << ventana_->ListView5->row(i)->text(j);
            }
            r << c;
        }
        return r;
    }
    // Looks only at race R1 and member 100. A missing row gives a text of its own, which can't be
    // confused with an empty or null column of a row that exists.
    QVariant col(const QString& anilla, const QString& c) {
        db::Recordset rs = state().dbPal.openRecordset(
            u"select * from coldeta where codigo = 'R1' and socio = '100' and anilla = ?"_s,
            {anilla});
        return rs.eof() ? QVariant(u"<no row>"_s) : rs.value(c);
    }
    // Fills the list without reading a source, so that storing can be tested by itself. Each inner
    // list needs eight texts, as f[0] to f[7] are all read.
    void listar(LReloja1& w, const QList<QStringList>& filas) {
        QList<relojes::FilaBricon> l;
        for (const QStringList& f : filas) {
            l << relojes::FilaBricon{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
        }
        relojes::AnadirFilasBricon(w, l);
    }

    // Declared before ventana_, which is given a pointer to it: members are destroyed in reverse
    // order, so this object outlives the window.
    Datos datos_;
    int configs_ = 0;
    std::unique_ptr<LReloja1> ventana_;
};

// Two rows go in, one for the typed race 3 with a time and one for race 4 without. Only the first
// is stored, its ring shortened from 21-0000520 to 21-520 and its race from 00000003 to 3.
TEST_F(PestanaBricon, GrabarStoresTheRowsOfTheTypedRaceAndClosesTheWindow) {
    LReloja1& w = abrir();
    escribirEn(w.Text22, u"3"_s);
    listar(w, {{u"1"_s, u"Esp"_s, u"21-0000520 "_s, u"A1B2"_s, u"14:30:12"_s, u"1"_s, u"00000003"_s,
                u"H,1"_s},
               {u"2"_s, u"Esp"_s, u"21-0000007 "_s, u"E5F6"_s, u" "_s, u" "_s, u"00000004"_s,
                u"M,2"_s}});
    ASSERT_TRUE(w.Command11->isEnabled());
    // Answers are queued before the press, because the question comes up and is answered inside
    // it.
    dialogs().expectMessage(kPregunta, ui::Answer::Yes).title(u"Aviso"_s);
    pulsar(w.Command11);
    EXPECT_EQ(col(u"21-520"_s, u"comprobacion"_s), u"14:30:12"_s);
    EXPECT_EQ(col(u"21-520"_s, u"carrera"_s), u"3"_s);
    EXPECT_EQ(col(u"21-520"_s, u"palenv"_s), 12);
    EXPECT_EQ(col(u"21-7"_s, u"anilla"_s), u"<no row>"_s);
    EXPECT_EQ(w.Label49->text(), u"Palomas Grabadas: 1"_s);
    EXPECT_FALSE(w.Command11->isEnabled());
    EXPECT_EQ(datos_.palsocs, 1);
    EXPECT_FALSE(w.isVisible());
}

// The answer decides only about the storing: palsoc() is called and the window closes just as
// after a yes.
TEST_F(PestanaBricon, AnsweringNoStoresNothingAndStillClosesTheWindow) {
    LReloja1& w = abrir();
    escribirEn(w.Text22, u"3"_s);
    listar(w, {{u"1"_s, u"Esp"_s, u"21-0000520 "_s, u"A1B2"_s, u"14:30:12"_s, u"1"_s, u"00000003"_s,
                u"H,1"_s}});
    dialogs().expectMessage(kPregunta, ui::Answer::No).title(u"Aviso"_s);
    pulsar(w.Command11);
    EXPECT_EQ(col(u"21-520"_s, u"anilla"_s), u"<no row>"_s);
    EXPECT_EQ(datos_.palsocs, 1);
    EXPECT_FALSE(w.isVisible());
}

// The season held by another copy of the program as the reading is stored:
// nothing is stored, the window stays with the reading, and "Grabar" stores
// it once the file is free.
TEST_F(PestanaBricon, AReadingRefusedByABusySeasonIsStoredOnceTheFileIsFree) {
    LReloja1& w = abrir();
    escribirEn(w.Text22, u"3"_s);
    listar(w, {{u"1"_s, u"Esp"_s, u"21-0000520 "_s, u"A1B2"_s, u"14:30:12"_s, u"1"_s, u"00000003"_s,
                u"H,1"_s}});
    const QList<QStringList> leidas = filas();
    dialogs().expectMessage(kPregunta, ui::Answer::Yes);
    // The question is queued before this call because it is asked before the store is tried; the
    // press itself happens inside the helper.
    testenv::rechazoPorOcupado(dialogs(), datos() + u"Pal26.mdb"_s, [&] { pulsar(w.Command11); });
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(filas(), leidas);
    EXPECT_TRUE(w.Command11->isEnabled());
    EXPECT_EQ(col(u"21-520"_s, u"anilla"_s), u"<no row>"_s);
    EXPECT_EQ(datos_.palsocs, 0);
    dialogs().expectMessage(kPregunta, ui::Answer::Yes);
    pulsar(w.Command11);
    EXPECT_EQ(col(u"21-520"_s, u"comprobacion"_s), u"14:30:12"_s);
    EXPECT_EQ(datos_.palsocs, 1);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(PestanaBricon, ArchivosReadsTheChosenClockFileAndACancelReadsNothing) {
    const QString ruta = programFolder() + u"/reloj.D09"_s;
    escribir(ruta, relojLittle("101010"));
    LReloja1& w = abrir();
    ASSERT_TRUE(w.Option19->isChecked());
    escribirEn(w.Text22, u"3"_s);
    dialogs().expectOpenFile(u"Abrir"_s, ruta);
    pulsar(w.Command10);
    // Traced for the first record: the ring stays as written, chip C1 is padded to eight
    // characters, 101010 becomes 10:10:10, 18/05 against a race on 17/05 gives day 2, race
    // 00000003 becomes 3, and H with status 1 becomes H,1.
    const QList<QStringList> esperado{
        {u"1"_s, u"Esp"_s, u"21-0000520"_s, u"C1      "_s, u"10:10:10"_s, u"2"_s, u"3"_s, u"H,1"_s},
        {u"2"_s, u"Esp"_s, u"21-0000007"_s, u"C2      "_s, u"09:00:00"_s, u"2"_s, u"3"_s,
         u"M,1"_s}};
    EXPECT_EQ(filas(), esperado);
    EXPECT_EQ(w.Label62->text(), u"Little              "_s);
    EXPECT_EQ(w.Label63->text(), u"V 2.10  "_s);
    EXPECT_TRUE(w.Command11->isEnabled());
    EXPECT_EQ(w.dfichero, ruta);

    dialogs().expectOpenFile(u"Abrir"_s, QString());
    pulsar(w.Command10);
    EXPECT_EQ(filas(), esperado);
}

TEST_F(PestanaBricon, AnArrivalThatIsNoDateLeavesTheListAsItWas) {
    const QString buena = programFolder() + u"/buena.D09"_s;
    const QString mala = programFolder() + u"/mala.D09"_s;
    escribir(buena, relojLittle("101010"));
    // 251010 puts hour 25 in record 1. Record 2 has a good time, yet the file is refused as a
    // whole and none of it is listed.
    escribir(mala, relojLittle("251010"));
    LReloja1& w = abrir();
    escribirEn(w.Text22, u"3"_s);
    dialogs().expectOpenFile(u"Abrir"_s, buena);
    pulsar(w.Command10);
    const QList<QStringList> antes = filas();
    ASSERT_EQ(antes.size(), 2);
    dialogs().expectOpenFile(u"Abrir"_s, mala);
    dialogs().expectMessage(u"No se ha leído el archivo "_s + QDir::toNativeSeparators(mala) +
                            u": el registro 1 no tiene una fecha u hora de llegada válida."_s);
    pulsar(w.Command10);
    EXPECT_EQ(filas(), antes);
    // The path is set even for a file that is then refused, so dfichero does not tell where the
    // listed rows came from.
    EXPECT_EQ(w.dfichero, mala);
}

// "Reloj" of a Bricon that is no Speedy runs the maker's reader through the
// batch; the run leaves three files beside one of an earlier run: the
// newest it wrote is read and none is deleted.
TEST_F(PestanaBricon, RelojRunsTheMakersReaderAndReadsTheNewestFileItWrote) {
    // The folder is named after the day without leading zeros: 9 January 2025 gives 9_1_25.
    clock().set(QDateTime(QDate(2025, 1, 9), QTime(9, 30)));
    const QString discoC = programFolder() + u"/discoC"_s;
    QDir().mkpath(discoC);
    state().settings().setText(Setting::UnidadC, discoC);
    const QString carpeta = discoC + u"/Clockup/9_1_25/"_s;
    const QDateTime t(QDate(2025, 1, 9), QTime(9, 0));
    const auto archivo = [&](const QString& nombre, const QByteArray& hora, const QDateTime& m) {
        escribir(carpeta + nombre, relojLittle(hora));
        // setFileTime needs an open file, and it comes after the content is written, since writing
        // would change the time again.
        QFile f(carpeta + nombre);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(m, QFileDevice::FileModificationTime));
    };
    archivo(u"zz_anterior.clk"_s, "070000", t);
    sys::RecordingProcessLauncher& lector = processes();
    lector.install(programFolder() + u"/Bricon.bat"_s);
    LReloja1& w = abrir();
    bool botonesApagados = false;
    // The modification times make b.clk the newest, at 9:03 against 9:01 for a.clk and 9:02 for
    // c.clk, although c.clk is written last and follows it by name. The button states are taken
    // here because Command10 is enabled again once the press returns.
    lector.whileRunning = [&] {
        botonesApagados = !w.Command10->isEnabled() && !w.Command11->isEnabled();
        archivo(u"a.clk"_s, "111111", t.addSecs(60));
        archivo(u"b.clk"_s, "121212", t.addSecs(180));
        archivo(u"c.clk"_s, "131313", t.addSecs(120));
    };
    w.Option20->setChecked(true);
    escribirEn(w.Text22, u"3"_s);
    w.Combo2->setEditText(u"3"_s);
    pulsar(w.Command10);

    ASSERT_EQ(lector.calls().size(), 1);
    EXPECT_TRUE(botonesApagados);
    EXPECT_TRUE(w.Command10->isEnabled());
    ASSERT_EQ(filas().size(), 2);
    EXPECT_EQ(filas()[0][4], u"12:12:12"_s);
    EXPECT_EQ(QFileInfo(w.dfichero).fileName(), u"b.clk"_s);
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files),
              (QStringList{u"a.clk"_s, u"b.clk"_s, u"c.clk"_s, u"zz_anterior.clk"_s}));
    QFile lote(programFolder() + u"/Bricon.bat"_s);
    ASSERT_TRUE(lote.open(QIODevice::ReadOnly));
    EXPECT_EQ(lote.readAll(), relojes::loteBricon(3));

    // A run that writes nothing: said, and the list keeps its rows.
    lector.whileRunning = {};
    // Four .clk files are in the folder by now, but this run wrote none of them, so none may pass
    // for its result.
    dialogs().expectMessage(
        u"El lector del reloj no ha dejado ningún archivo .clk en C:\\Clockup\\9_1_25."_s);
    pulsar(w.Command10);
    EXPECT_EQ(filas().size(), 2);

    // A port that is none: nothing runs.
    w.Combo2->setEditText(u"20"_s);
    dialogs().expectMessage(u"El puerto \"20\" no es un puerto del 1 al 16."_s);
    pulsar(w.Command10);
    // The two calls are the first run and the one that wrote nothing; port 20 is refused before
    // the launcher is called.
    EXPECT_EQ(lector.calls().size(), 2);
}

TEST_F(PestanaBricon, TheReadingFileOfTheRaceAndMemberIsListed) {
    QByteArray coma = "HNombre del reloj,x,LIC 555\r\nskipped\r\n";
    // Positions count from 0: P, the chip at 1 to 8, the country at 9 to 11, the ring at 12 to 21
    // and the race digit at 30. Date, time and status take the 13 characters from 38 to 50, which
    // is why the record is 51 long.
    QByteArray r = QByteArray("PCHIP0001ES 21-0000520").leftJustified(51, ' ');
    r[30] = '3';
    r.replace(38, 13, "1805261011121");
    coma += r + "\r\n";
    escribir(programFolder() + u"/Bricon/R1/100.Bri"_s, coma);
    LReloja1& w = abrir();
    escribirEn(w.Text22, u"3"_s);
    relojes::LeerArchivoBri(w);
    EXPECT_EQ(filas(), (QList<QStringList>{{u"1"_s, u"ESP"_s, u"21-0000520"_s, u"CHIP0001"_s,
                                            u"10:11:12"_s, u"2"_s, u"3"_s, QString()}}));
    EXPECT_EQ(w.Label63->text(), u"3.1.4"_s);
    EXPECT_TRUE(w.Command11->isEnabled());
}

// A basketing workbook of the Ustrava layout or of the general one, of the
// member's licence or another's, with one pigeon clocked the day after the race.
QString libroBricon(const QString& ruta, bool ustrava, const QString& licencia) {
    sheet::WorkbookWriter w;
    sheet::SheetWriter& s = w.addSheet(u"BasketinglistEN"_s);
    const auto poner = [&](const QString& celda, const QString& v) {
        s.setText(sheet::cellAt(celda), v);
    };
    const QString f = ustrava ? u"28"_s : u"34"_s;
    poner(ustrava ? u"M8"_s : u"L7"_s, u"GARCIA"_s);
    poner(ustrava ? u"M18"_s : u"AL8"_s, licencia);
    poner((ustrava ? u"H"_s : u"E"_s) + f, u"1"_s);
    poner((ustrava ? u"I"_s : u"H"_s) + f, u"CHIP1"_s);
    poner((ustrava ? u"O"_s : u"N"_s) + f, u"ES-21-0520"_s);
    poner((ustrava ? u"V"_s : u"U"_s) + f, u"3"_s);
    poner((ustrava ? u"AI"_s : u"AG"_s) + f, u"18/05/2026 10:15:30"_s);
    w.save(ruta);
    return ruta;
}

// The region chooses the layout: exactly "Ustrava", or the general one.
TEST_F(PestanaBricon, TheBasketingWorkbookIsReadInTheRegionsLayout) {
    // A different case or a leading blank is enough to get the general layout. Ustrava leaves the
    // version label empty and puts a colon before the member's name.
    const struct {
        QString comunidad;
        bool ustrava;
        QString nombre, version;
    } casos[] = {
        {u"Ustrava"_s, true, u"Socio :GARCIA"_s, QString()},
        {u"ustrava"_s, false, u"Socio GARCIA"_s, u"Version"_s},
        {u" Ustrava"_s, false, u"Socio GARCIA"_s, u"Version"_s},
        {u"Otra"_s, false, u"Socio GARCIA"_s, u"Version"_s},
    };
    int n = 0;
    for (const auto& k : casos) {
        SCOPED_TRACE(k.comunidad.toStdString());
        comunidad(k.comunidad);
        const QString ruta =
            libroBricon(programFolder() + u"/basketing%1.xlsx"_s.arg(++n), k.ustrava, u"0100"_s);
        LReloja1& w = abrir();
        w.Option18->setChecked(true);
        escribirEn(w.Text22, u"3"_s);
        dialogs().expectOpenFile(u"Abrir"_s, ruta);
        pulsar(w.Command10);
        EXPECT_EQ(filas(), (QList<QStringList>{{u"1"_s, u"ES"_s, u"21-0520 "_s, u"CHIP1 "_s,
                                                u"10:15:30"_s, u"2"_s, u"3"_s, QString()}}));
        EXPECT_EQ(w.Label62->text(), k.nombre);
        EXPECT_EQ(w.Label63->text(), k.version);
        EXPECT_EQ(w.Label48->text(), u" Palomas Leidas 1"_s);
        EXPECT_TRUE(w.Command11->isEnabled());
        // SetUp gives the date as 17/05/26 and the reading leaves it with a four-digit year. From
        // the second case on it already starts that way and must come out the same.
        EXPECT_EQ(state().reloj.FechaConcursoReloj, u"17/05/2026"_s);
    }
}

// Another member's workbook is read only when the user says so.
TEST_F(PestanaBricon, AnotherMembersWorkbookIsAskedAbout) {
    // 777 is neither the member number 100 nor the licence 555, so the question comes up.
    const QString ruta = libroBricon(programFolder() + u"/otro.xlsx"_s, false, u"777"_s);
    LReloja1& w = abrir();
    w.Option18->setChecked(true);
    escribirEn(w.Text22, u"3"_s);
    const QString pregunta = u"El Archivo leido no es del Socio,desea leerlo aun"_s;
    dialogs().expectOpenFile(u"Abrir"_s, ruta);
    dialogs().expectMessage(pregunta, ui::Answer::No).title(u"Atencion"_s);
    pulsar(w.Command10);
    EXPECT_TRUE(filas().isEmpty());
    EXPECT_FALSE(w.Command11->isEnabled());

    dialogs().expectOpenFile(u"Abrir"_s, ruta);
    dialogs().expectMessage(pregunta, ui::Answer::Yes).title(u"Atencion"_s);
    pulsar(w.Command10);
    EXPECT_EQ(filas().size(), 1);

    // A workbook without the worksheet is named and reads nothing.
    const QString sinHoja = programFolder() + u"/sinhoja.xlsx"_s;
    sheet::WorkbookWriter v;
    v.addSheet(u"Hoja1"_s);
    v.save(sinHoja);
    dialogs().expectOpenFile(u"Abrir"_s, sinHoja);
    dialogs().expectMessage(u"El libro '"_s + QDir::toNativeSeparators(sinHoja) +
                            u"' no tiene la hoja 'BasketinglistEN'."_s);
    pulsar(w.Command10);
    EXPECT_EQ(filas().size(), 1);
}

} // namespace
