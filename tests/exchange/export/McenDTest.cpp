/*
 * Drives the window that sends a club's register, its tandems or its influence zones, in the mode
 * named by state().OpcionElegida. A test adds members with socios(), opens the window with abrir()
 * and types a club code, which fills the list in register mode and just enables the accept button
 * in the other. The export button then writes a text file or, with the box ticked, a workbook made
 * from a layout file. An export closes that button, so tests type the code again before the next
 * one.
 */
#include "exchange/export/McenD.h"

#include "platform/sheet/Workbook.h"
#include "platform/text/TextFile.h"
#include "platform/ui/ListView.h"
#include "tests/exchange/export/CensoFixture.h"
#include "tests/exchange/export/PasoVisto.h"
#include "tests/support/Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using exportar::McenD;
using testenv::findControl;

namespace {

// The loft-register window over a season of two clubs, "0001" with its loft
// registration.
class VentanaCensoRegistro : public CensoTest {
protected:
    void SetUp() override {
        // The base opens the season first; the club update and the folders below depend on it.
        CensoTest::SetUp();
        state().dbConfig = db::Database::create(datos() + u"Config.mdb"_s);
        state().dbConfig.execute(u"create table config (confano text(4), federacion text(50))"_s);
        state().dbConfig.execute(u"insert into config values ('2026', 'Federación Kordiana')"_s);
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
        state().SeparadorDecimal = u","_s;
        state().SeparadorFecha = u"/"_s;
        // Club 0001 alone gets a registration, which the window shows in a label and the workbook
        // in a cell.
        pal().execute(u"update club set cregistro = 'REG-1' where ccodigo = '0001'"_s);
        QDir().mkpath(salida());
    }
    QString salida() const { return programFolder() + u"/salida/"_s; }

    std::unique_ptr<McenD> abrir(const QString& opcion) {
        // Set before the window is built, because the window picks its title, frames and columns
        // by this text.
        state().OpcionElegida = opcion;
        auto w = std::make_unique<McenD>(state());
        w->show();
        QApplication::setActiveWindow(w.get());
        windows().track(w.get());
        // Starts in the club box, where the window's work begins.
        caja(*w, u"Text1"_s)->setFocus();
        return w;
    }
    static QLineEdit* caja(McenD& w, const QString& n) { return findControl<QLineEdit>(&w, n); }
    static QPushButton* boton(McenD& w, const QString& n) {
        return findControl<QPushButton>(&w, n);
    }
    static QRadioButton* opcion(McenD& w, const QString& n) {
        return findControl<QRadioButton>(&w, n);
    }
    // Typed into the club box and left by Enter, as a secretary does.
    static void teclear(McenD& w, const QString& codigo) {
        // Selecting the old text first makes the typed code replace it and not follow it. An empty
        // code deletes what is there, and Enter then makes the window look the code up.
        QLineEdit* t = caja(w, u"Text1"_s);
        t->setFocus();
        t->selectAll();
        if (codigo.isEmpty())
            QTest::keyClick(t, Qt::Key_Delete);
        else
            QTest::keyClicks(t, codigo);
        QTest::keyClick(t, Qt::Key_Return);
    }
    // Blank separator rows show up here with a single space as their key, not with an empty text.
    static QStringList claves(McenD& w) {
        QStringList r;
        for (int i = 0; i < w.lista()->rowCount(); ++i)
            r << ui::ListView::key(w.lista()->row(i));
        return r;
    }
    // Members 10 and 20 name each other as tandem partners but belong to different clubs; 11 has a
    // zone and no tandem. So a list by club finds half a pair, and a list of all clubs finds both
    // halves.
    void socios() {
        socio(u"10"_s, u"0001"_s,
              {{u"standen"_s, u"Si"_s},
               {u"liccon2"_s, u"20"_s},
               {u"registro"_s, u"R-10"_s},
               {u"spoblacion"_s, u"Soria"_s},
               {u"sordenada"_s, 4398761.25}});
        socio(u"11"_s, u"0001"_s, {{u"grupon"_s, u"A"_s}});
        socio(u"20"_s, u"0002"_s, {{u"standen"_s, u"Si"_s}, {u"liccon2"_s, u"10"_s}});
    }
};

TEST_F(VentanaCensoRegistro, TheRegisterModeListsEveryClubOrTheOneTyped) {
    socios();
    auto w = abrir(u"Exportar N\u00ba de Registro"_s);
    EXPECT_EQ(w->windowTitle(), u"Exportar N\u00ba de Registro"_s);
    EXPECT_FALSE(w->tandenZona());
    EXPECT_FALSE(findControl<QGroupBox>(w.get(), u"Frame3"_s)->isVisible());
    EXPECT_TRUE(findControl<QGroupBox>(w.get(), u"Frame4"_s)->isVisible());
    EXPECT_EQ(w->lista()->columnCount(), 8);
    EXPECT_FALSE(boton(*w, u"Command1"_s)->isEnabled());
    EXPECT_FALSE(boton(*w, u"Command3"_s)->isEnabled());
    EXPECT_EQ(findControl<QComboBox>(w.get(), u"Combo1"_s)->currentText(), u"C:\\"_s);
    // An empty box and a lone T of either case all mean every club.
    for (const QString& todos : {QString(), u"T"_s, u"t"_s}) {
        SCOPED_TRACE(todos.toStdString());
        // Emptied each time, or the rows of the round before would hide an entry that fills
        // nothing.
        w->lista()->clearRows();
        teclear(*w, todos);
        EXPECT_EQ(caja(*w, u"Text2"_s)->text(), u"Todo los Club"_s);
        // Each club gives a heading row under its code, its members and a blank row: 4 rows for
        // 0001 and 3 for 0002.
        EXPECT_EQ(claves(*w),
                  (QStringList{u"0001"_s, u"10"_s, u"11"_s, u" "_s, u"0002"_s, u"20"_s, u" "_s}));
        EXPECT_TRUE(boton(*w, u"Command1"_s)->isEnabled());
        EXPECT_TRUE(boton(*w, u"Command3"_s)->isEnabled());
    }
    // "T001" is a club's code.
    dialogs().expectMessage(u" Club Inexistente "_s).title(u"Aviso"_s);
    // The leading T does not make it mean every club. Being unknown, it is reported, the box is
    // cleared and keeps the focus.
    teclear(*w, u"T001"_s);
    EXPECT_EQ(caja(*w, u"Text1"_s)->text(), QString());
    EXPECT_TRUE(caja(*w, u"Text1"_s)->hasFocus());

    teclear(*w, u"0001"_s);
    EXPECT_EQ(caja(*w, u"Text2"_s)->text(), u"Los Arcos"_s);
    EXPECT_EQ(findControl<QLabel>(w.get(), u"Label1"_s)->text(), u"REG-1"_s);
    // A single club is listed without the heading and blank rows.
    EXPECT_EQ(claves(*w), (QStringList{u"10"_s, u"11"_s}));
    // The registration is shown with a blank in front of it.
    EXPECT_EQ(w->lista()->row(0)->text(7), u" R-10"_s);
    // A club of no members leaves the list as it was.
    pal().execute(u"insert into club (ccodigo, cnombre) values ('0003', 'Vacio')"_s);
    // The rows still listed are those of 0001, typed before.
    teclear(*w, u"0003"_s);
    EXPECT_EQ(claves(*w), (QStringList{u"10"_s, u"11"_s}));
    // In this mode the list is already filled by typing the club, and the button reports the end
    // of the process.
    boton(*w, u"Command1"_s)->click();
    EXPECT_EQ(caja(*w, u"Text3"_s)->text(), u"Fin del Proceso"_s);
    EXPECT_TRUE(caja(*w, u"Text3"_s)->isVisible());

    // "Imprimir" does nothing; "&Salir" leaves its text in the status bar.
    boton(*w, u"Command4"_s)->click();
    boton(*w, u"Command2"_s)->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(status().text(), u"Mandar Censo a la Unidad A"_s);
}

TEST_F(VentanaCensoRegistro, TheTandemAndZoneModeFillsByItsOption) {
    socios();
    auto w = abrir(u"Exportar Tanden y Z.Infl."_s);
    EXPECT_EQ(w->windowTitle(), u"Mandar Tanden o Zona de Influencia"_s);
    EXPECT_TRUE(findControl<QGroupBox>(w.get(), u"Frame3"_s)->isVisible());
    EXPECT_FALSE(findControl<QGroupBox>(w.get(), u"Frame4"_s)->isVisible());
    EXPECT_EQ(w->lista()->columnCount(), 7);
    // A known club opens "&Aceptar" and lists nothing yet.
    teclear(*w, u"0001"_s);
    EXPECT_TRUE(boton(*w, u"Command1"_s)->isEnabled());
    EXPECT_EQ(w->lista()->rowCount(), 0);
    // No option is chosen when the window opens, so accepting asks for one and the closing text
    // stays hidden.
    dialogs().expectMessage(u"Seleciona una Opcion"_s).title(u"Aviso"_s);
    boton(*w, u"Command1"_s)->click();
    EXPECT_FALSE(caja(*w, u"Text3"_s)->isVisible());

    opcion(*w, u"Option3"_s)->click();
    boton(*w, u"Command1"_s)->click();
    // Of 0001's members just 10 has a tandem.
    ASSERT_EQ(claves(*w), QStringList{u"10"_s});
    // The partner is of another club: not named.
    EXPECT_EQ(w->lista()->row(0)->text(4), u" "_s);
    EXPECT_EQ(caja(*w, u"Text3"_s)->text(), u"Fin del Proceso"_s);
    EXPECT_TRUE(boton(*w, u"Command3"_s)->isEnabled());

    // Choosing an option after a fill empties the list.
    opcion(*w, u"Option4"_s)->click();
    EXPECT_EQ(w->lista()->rowCount(), 0);
    EXPECT_EQ(w->lista()->columnCount(), 5);
    boton(*w, u"Command1"_s)->click();
    // Both members are listed, though 10 has no zone.
    EXPECT_EQ(claves(*w), (QStringList{u"10"_s, u"11"_s}));
    EXPECT_EQ(w->lista()->row(1)->text(2), u"A"_s);
    // Every club with the zones chosen lists nothing under the zone columns.
    teclear(*w, u"t"_s);
    EXPECT_EQ(caja(*w, u"Text2"_s)->text(), u"Todo los Club"_s);
    EXPECT_EQ(w->lista()->columnCount(), 5);
    // These are the rows of 0001 from the fill before: typing "t" changed the club's name and left
    // the list alone.
    EXPECT_EQ(claves(*w), (QStringList{u"10"_s, u"11"_s}));
    // With the tandems chosen every club's pairs are listed, each named.
    opcion(*w, u"Option3"_s)->click();
    // Unlike with a single club, the list fills on Enter, without the accept button. Both partners
    // are now within reach, so each is named.
    teclear(*w, u"T"_s);
    EXPECT_EQ(claves(*w), (QStringList{u"10"_s, u"20"_s}));
    EXPECT_EQ(w->lista()->row(0)->text(4), u"Socio 20"_s);
}

// The file of the rows listed, "¿Deseas Empezar?" first; the count after it.
TEST_F(VentanaCensoRegistro, ExportarWritesTheRegistryFileOrTheWorkbook) {
    socios();
    auto w = abrir(u"Exportar N\u00ba de Registro"_s);
    teclear(*w, u"t"_s);
    findControl<QComboBox>(w.get(), u"Combo1"_s)->setEditText(salida());
    // A No leaves the disk untouched and the button enabled, as the second click shows.
    dialogs().expectMessage(u"\u00bfDeseas Empezar?"_s, ui::Answer::No).title(u"Pregunta"_s);
    boton(*w, u"Command3"_s)->click();
    EXPECT_FALSE(QFile::exists(salida() + u"Registro26t.TIR"_s));
    dialogs().expectMessage(u"\u00bfDeseas Empezar?"_s, ui::Answer::Yes);
    boton(*w, u"Command3"_s)->click();
    // The name takes the year's last two digits and the letter as it was typed: "26" and "t".
    const QStringList l = text::readLines(salida() + u"Registro26t.TIR"_s);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[1].size(), 190);
    // The coordinate 4398761.25 is written with the configured decimal comma, ten characters from
    // the 104th on.
    EXPECT_EQ(l[1].mid(103, 10), u"4398761,25"_s);
    // Seven counts the rows listed, 2 headings, 3 members and 2 blanks, and not the lines of the
    // file, which are four.
    EXPECT_EQ(caja(*w, u"Text4"_s)->text(), u"7 Registros Pasados "_s);
    EXPECT_FALSE(boton(*w, u"Command3"_s)->isEnabled());

    // The workbook: its layout missing, it says so; present, the rows go
    // into a new workbook opened for the user.
    findControl<QCheckBox>(w.get(), u"Check1"_s)->setChecked(true);
    // Enables the export button again, which the file just written has closed.
    teclear(*w, u"0001"_s);
    dialogs()
        .expectMessage(
            u"Hoja de Calculo no encontrada: "_s +
            QDir::toNativeSeparators(programFolder() + u"/Plantillas/REGISTRO DE PALOMAR.json"_s))
        .title(u"Aviso"_s);
    // The layout is looked for before the save dialog comes up, so the message is the one dialog
    // of this click. The button stays enabled, and the next click works without typing the club
    // again.
    boton(*w, u"Command3"_s)->click();
    QDir().mkpath(programFolder() + u"/Plantillas"_s);
    QFile::copy(testenv::sourceDir() + u"/resources/plantillas/REGISTRO DE PALOMAR.json"_s,
                programFolder() + u"/Plantillas/REGISTRO DE PALOMAR.json"_s);
    // The workbook asks for a place to save and not "¿Deseas Empezar?".
    dialogs().expectSaveFile(u"Exportar a Excel"_s, salida() + u"registro.xlsx"_s);
    processes().installDocumentHandler();
    boton(*w, u"Command3"_s)->click();
    const sheet::Workbook libro = sheet::Workbook::open(salida() + u"registro.xlsx"_s);
    const sheet::Sheet& h = libro.sheet(u"Hoja1"_s);
    // Rows 1 to 4 hold the federation, the title with the year, and the club; row 5 has the
    // captions and the members start in row 6.
    EXPECT_EQ(h.value(u"A1"_s).toText(), u"Federación Kordiana"_s);
    EXPECT_EQ(h.value(u"A2"_s).toText(), u"Registros de Palomares y Coordenadas , Año : 2026"_s);
    EXPECT_EQ(h.value(u"A4"_s).toText(), u"0001"_s);
    EXPECT_EQ(h.value(u"B4"_s).toText(), u"Los Arcos"_s);
    EXPECT_EQ(h.value(u"C4"_s).toText(), u"REG-1"_s);
    EXPECT_EQ(h.value(u"A5"_s).toText(), u"Licencia"_s);
    EXPECT_EQ(h.value(u"A6"_s).toText(), u"10"_s);
    EXPECT_EQ(h.value(u"C6"_s).toText(), u"R-10"_s);
    EXPECT_EQ(h.value(u"D6"_s).toText(), u"Soria"_s);
    EXPECT_EQ(h.value(u"E6"_s).toText(), u"4398761,25"_s);
    EXPECT_EQ(h.value(u"A7"_s).toText(), u"11"_s);
    // The closing row follows the last member directly: two members in rows 6 and 7 put it in row
    // 8.
    EXPECT_EQ(h.value(u"A8"_s).toText(), u"*"_s);
    EXPECT_EQ(h.value(u"B8"_s).toText(), u"10/05/2026"_s);
    // The finished workbook was handed to the system to open once.
    EXPECT_EQ(processes().calls().size(), 1);

    // Every club's list: the heading and blank rows take sheet rows too.
    teclear(*w, QString());
    dialogs().expectSaveFile(u"Exportar a Excel"_s, salida() + u"todos.xlsx"_s);
    boton(*w, u"Command3"_s)->click();
    const sheet::Workbook todos = sheet::Workbook::open(salida() + u"todos.xlsx"_s);
    const sheet::Sheet& t = todos.sheet(u"Hoja1"_s);
    EXPECT_EQ(t.value(u"B4"_s).toText(), u"Todo los Club"_s);
    // List row i lands in sheet row i + 6: the second club's heading has index 4 and so stands in
    // row 10, and the asterisk closes in row 13. The blank rows are kept.
    const QStringList a{u"0001"_s, u"10"_s, u"11"_s,   QString(),
                        u"0002"_s, u"20"_s, QString(), u"*"_s};
    for (int i = 0; i < a.size(); ++i)
        EXPECT_EQ(t.value(i + 6, 1).toText(), a[i]) << i;
    EXPECT_EQ(t.value(u"B6"_s).toText(), u"Los Arcos"_s);
    EXPECT_EQ(t.value(u"B10"_s).toText(), u"El Pinar"_s);
}

// On a full disk the registry file and its workbook leave the earlier ones
// as they were and say so, naming them.
TEST_F(VentanaCensoRegistro, OnAFullDiskTheEarlierFilesStayAndAreNamed) {
    socios();
    QDir().mkpath(programFolder() + u"/Plantillas"_s);
    QFile::copy(testenv::sourceDir() + u"/resources/plantillas/REGISTRO DE PALOMAR.json"_s,
                programFolder() + u"/Plantillas/REGISTRO DE PALOMAR.json"_s);
    processes().installDocumentHandler();
    auto w = abrir(u"Exportar N\u00ba de Registro"_s);
    findControl<QComboBox>(w.get(), u"Combo1"_s)->setEditText(salida());
    const QString espacio = u"no queda espacio en el disco"_s;
    const QString archivo = salida() + u"Registro26t.TIR"_s;
    const QString libro = salida() + u"registro.xlsx"_s;
    const struct {
        const char* escrito;
        bool enLibro;
        QString ruta;
        QString sinSitio;
    } casos[] = {
        {"registry file", false, archivo, text::notWrittenMessage(archivo, espacio)},
        {"workbook", true, libro, text::notWrittenMessage(libro, espacio)},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.escrito);
        findControl<QCheckBox>(w.get(), u"Check1"_s)->setChecked(k.enLibro);
        // Types the club each time because an export closes the button. The file asks a question
        // and the workbook asks for a path, so one of the two is queued; a notice is queued just
        // for the failing run.
        const auto exportar = [&](const QString& aviso) {
            teclear(*w, u"t"_s);
            if (k.enLibro)
                dialogs().expectSaveFile(u"Exportar a Excel"_s, libro);
            else
                dialogs().expectMessage(u"\u00bfDeseas Empezar?"_s, ui::Answer::Yes);
            if (!aviso.isEmpty())
                dialogs().expectMessage(aviso);
            boton(*w, u"Command3"_s)->click();
        };
        // A first export that succeeds, with no notice expected, leaves the earlier file that the
        // full disk must not harm.
        exportar(QString());
        testenv::enDiscoLleno(dialogs(), k.ruta, [&] { exportar(k.sinSitio); });
    }
}

// The registry file and workbook move the bar from their start under the
// busy pointer, the window kept painted, and take it to its end.
TEST_F(VentanaCensoRegistro, TheFileAndTheWorkbookMoveTheBarUnderTheBusyPointer) {
    socios();
    QDir().mkpath(programFolder() + u"/Plantillas"_s);
    QFile::copy(testenv::sourceDir() + u"/resources/plantillas/REGISTRO DE PALOMAR.json"_s,
                programFolder() + u"/Plantillas/REGISTRO DE PALOMAR.json"_s);
    processes().installDocumentHandler();
    for (const bool libro : {false, true}) {
        SCOPED_TRACE(libro);
        // A new window for each form of output, so the bar and the button start afresh.
        auto w = abrir(u"Exportar N\u00ba de Registro"_s);
        teclear(*w, u"T"_s);
        findControl<QComboBox>(w.get(), u"Combo1"_s)->setEditText(salida());
        findControl<QCheckBox>(w.get(), u"Check1"_s)->setChecked(libro);
        if (libro)
            dialogs().expectSaveFile(u"Exportar a Excel"_s, salida() + u"registro.xlsx"_s);
        else
            dialogs().expectMessage(u"\u00bfDeseas Empezar?"_s, ui::Answer::Yes);
        auto* barra = findControl<QProgressBar>(w.get(), u"ProgressBar1"_s);
        // Clicks while the bar is being watched; v holds what was seen during the export, as it
        // can no longer be seen once the click returns.
        const PasoVisto v = verPaso(barra, [&] { boton(*w, u"Command3"_s)->click(); });
        EXPECT_TRUE(v.visto);
        EXPECT_TRUE(v.barra);
        EXPECT_EQ(v.puntero, Qt::BusyCursor);
        EXPECT_TRUE(v.llena);
        // Afterwards the bar is hidden and the pointer given back. An override left on would stay
        // for the whole application.
        EXPECT_FALSE(barra->isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    // Here the club was typed as a capital T, and the name follows it.
    EXPECT_TRUE(QFile::exists(salida() + u"Registro26T.TIR"_s));
    EXPECT_TRUE(QFile::exists(salida() + u"registro.xlsx"_s));
}

TEST_F(VentanaCensoRegistro, AClubWithNoMembersWritesNoFile) {
    socios();
    auto w = abrir(u"Exportar N\u00ba de Registro"_s);
    teclear(*w, u"0001"_s);
    findControl<QComboBox>(w.get(), u"Combo1"_s)->setEditText(salida());
    // Deleted after the list was filled: the rows are still on the screen, but the export asks the
    // database again and finds nobody.
    pal().execute(u"delete from socios where sclub = '0001'"_s);
    dialogs().expectMessage(u"\u00bfDeseas Empezar?"_s, ui::Answer::Yes);
    dialogs().expectMessage(u"No Hay Socios que mandar"_s).title(u"Aviso"_s);
    boton(*w, u"Command3"_s)->click();
    EXPECT_TRUE(QDir(salida()).isEmpty());
    // The refusal also closes the button and sends the user back to the club box.
    EXPECT_FALSE(boton(*w, u"Command3"_s)->isEnabled());
    EXPECT_TRUE(caja(*w, u"Text1"_s)->hasFocus());
}

TEST_F(VentanaCensoRegistro, F1InTheClubBoxOpensTheClubLookupForThisWindow) {
    auto w = abrir(u"Exportar N\u00ba de Registro"_s);
    // Queued before the key, since the lookup opens while the key is being handled.
    windows().expectWindow(QString(core::ventanas::AyuClub1));
    QTest::keyClick(caja(*w, u"Text1"_s), Qt::Key_F1);
    // The window leaves its own name as the origin of the lookup.
    EXPECT_EQ(state().FormOrigen, QString(McenD::Nombre));
}

} // namespace
