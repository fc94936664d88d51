/*
 * Drives two classification windows, Clasifg14 and Clasifg, over a small race database and reads
 * back list rows, captions and button states. The fixture fills the database and the shared state;
 * a test then changes race or configuration rows, opens a window and starts the listing through
 * Timer1_Timer or a click on Command6. Ring searches, prints, zone summaries and exports are
 * started from the same window's buttons. Dialogs and child windows go through scripted services,
 * so an expected one is queued before the action that raises it.
 */
#include "races/generalclass/Clasifg14.h"
#include "platform/report/Presenter.h"
#include "platform/sheet/Workbook.h"

#include "platform/ui/ListView.h"
#include "tests/races/generalclass/ListadoFixture.h"
#include "tests/support/Controls.h"
#include <QDir>
#include <QMenu>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using clasifgeneral::Clasifg;
using clasifgeneral::Clasifg14;
using clasifgeneral::VentanaClasificacion;
using testenv::findControl;

namespace {

// Holds one window at a time in w_. The helpers boton, texto, habilitados and anillas read through
// that pointer, so they describe whichever window abrir() opened last.
class VentanaClasifg : public ListadoTest {
protected:
    void SetUp() override {
        ListadoTest::SetUp();
        // The window receives nothing but state(), so the services have to be in place before
        // abrir() is called.
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.status = &status();
        state().dbConfig = db::Database::create(datos() + u"Config.mdb"_s);
        state().dbConfig.execute(
            u"create table config (confano text(4), comunidad text(30), confnosist text(50), "
            u"conftipo yesno, confutm yesno, eexcel text(1), zczs text(1), confclubfed yesno)"_s);
        // Needs the config table created just above; it also opens rsConfig, which has no
        // recordset of this database until then.
        configurar(u"2018"_s, u"Ustrava"_s);
        state().rsCamptos = pal().openRecordset(u"select * from camptos"_s);
        state().ClaveSeleccionada = u"C1"_s;
        // Ten pigeons sent and a cociento of 25 are behind the list lengths below: a national race
        // counts 100 % and has room for all three arrivals, while the race run by Command6 takes
        // 25 % and lists two.
        pal().execute(u"update concurso set conombre = 'Gran Premio', cotipo = 'Velocidad', "
                      u"copalomas = 10, coclubreales = 2, consocios = 2, "
                      u"cofecha = '2018-05-06', cociento = 25"_s);
        club(u"0001"_s, u"Club Uno"_s, u"3"_s);
        club(u"0002"_s, u"Club Dos"_s, u"3"_s);
        socio(u"1"_s, u"Ana Pérez"_s, {{u"grupon"_s, u"B"_s}});
        socio(u"2"_s, u"Blas Gil"_s, {{u"grupon"_s, u"B"_s}});
        insertar(u"palclub"_s, {{u"pcccodigo"_s, u"C1"_s},
                                {u"pcclub"_s, u"0001"_s},
                                {u"pcnsocio"_s, 1},
                                {u"pcpaloma"_s, 6}});
        // Code 0009 has no row in the club table, unlike 0001, so the club list has one entry
        // without a name to show.
        insertar(u"palclub"_s, {{u"pcccodigo"_s, u"C1"_s},
                                {u"pcclub"_s, u"0009"_s},
                                {u"pcnsocio"_s, 1},
                                {u"pcpaloma"_s, 4}});
        // The third argument falls from 1300 to 1200 and the listing follows it: 26-101, 26-102,
        // 26-103. Member 1 owns the first and the last ring, so counting members gives two where
        // counting arrivals gives three.
        llegada(u"26-101"_s, u"1"_s, 1300, {{u"grupon"_s, u"3B"_s}, {u"mcampto"_s, u"V"_s}});
        llegada(u"26-102"_s, u"2"_s, 1250,
                {{u"grupon"_s, u"3B"_s}, {u"mcampto"_s, u"V"_s}, {u"club"_s, u"0002"_s}});
        llegada(u"26-103"_s, u"1"_s, 1200, {{u"grupon"_s, u"3B"_s}, {u"mcampto"_s, u"V"_s}});
    }
    void TearDown() override {
        // Destroyed before the two checks, so whatever closing the window raises is covered by
        // them as well.
        w_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    // Leaves exactly one config row, because the old one is deleted first. The values go in by
    // position, so their order must match the create table in SetUp. An eexcel of "N" hides
    // Command5.
    void configurar(const QString& ano, const QString& comunidad, const QString& eexcel = u"S"_s) {
        state().dbConfig.execute(u"delete from config"_s);
        state().dbConfig.execute(
            u"insert into config values (?, ?, 'Federación Colombófila Ustrava', true, true, ?, "
            u"'N', false)"_s,
            {ano, comunidad, eexcel});
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
    }
    void clase(const QString& k) { pal().execute(u"update concurso set conasofe = ?"_s, {k}); }
    // Replaces the open window. The new one is built while the old one still exists, and the
    // assignment then destroys the old one, so a reference from an earlier abrir() must not be
    // used afterwards. Race and configuration have to be set first, since the opening already
    // shows their values. W has to derive from VentanaClasificacion.
    template <class W = Clasifg14> W& abrir() {
        w_ = std::make_unique<W>(state());
        w_->show();
        QApplication::setActiveWindow(w_.get());
        return static_cast<W&>(*w_);
    }
    QPushButton* boton(const QString& n) { return findControl<QPushButton>(w_.get(), n); }
    QString texto(const QString& n) { return w_->textoCaja(n); }
    // Names come back in the fixed order 2, 3, 5, 7, so a test can compare the whole list at once
    // and also notices a button that should be missing.
    QStringList habilitados() {
        QStringList r;
        for (const char16_t* n : {u"Command2", u"Command3", u"Command5", u"Command7"}) {
            // isHidden() looks at the button's own hidden state; isVisible() would also depend on
            // every parent being shown.
            if (boton(QString::fromUtf16(n))->isEnabled() &&
                !boton(QString::fromUtf16(n))->isHidden()) {
                r << QString::fromUtf16(n);
            }
        }
        return r;
    }
    QStringList anillas() {
        QStringList r;
        for (int i = 0; i < w_->lista()->rowCount(); ++i) {
            // Column 3 carries the ring in both layouts of Clasifg14, the window this helper is
            // used with.
            r << w_->lista()->row(i)->text(3);
        }
        return r;
    }
    std::unique_ptr<VentanaClasificacion> w_;
};

// Separates what the opening does by itself (captions, club list, buttons, timer) from what the
// run adds (rows, percentage, kind of race, Command7).
TEST_F(VentanaClasifg, NationalRaceRunsByItselfInLayoutA) {
    clase(u"N"_s);
    auto& w = abrir();
    EXPECT_TRUE(w.temporizadorActivo());
    EXPECT_EQ(texto(u"Label1"_s), u"Federación Colombófila Ustrava"_s);
    EXPECT_EQ(texto(u"Label2"_s), u"GRAN PREMIO"_s);
    EXPECT_EQ(texto(u"Label15"_s), u"VELOCIDAD"_s);
    EXPECT_EQ(w.lista()->headerItem()->text(0), u"OG"_s);
    EXPECT_EQ(w.lista()->columnCount(), 15);
    EXPECT_TRUE(findControl<QPushButton>(&w, u"Command6"_s)->isHidden());
    EXPECT_TRUE(findControl<QCheckBox>(&w, u"Puntos1"_s)->isHidden());
    // The club list: a code without a club shows a blank name.
    ASSERT_EQ(w.clubes()->rowCount(), 2);
    EXPECT_EQ(w.clubes()->row(1)->text(1), u" "_s);
    EXPECT_EQ(w.clubes()->row(1)->text(3), u"4"_s);
    EXPECT_EQ(habilitados(), (QStringList{u"Command2"_s, u"Command3"_s, u"Command5"_s}));
    EXPECT_EQ(state().CodRegion, u"Ust"_s);

    // Called directly, so the test does not have to wait for the timer in an event loop. The run
    // also has to stop the timer, or the listing would start again.
    w.Timer1_Timer();
    EXPECT_FALSE(w.temporizadorActivo());
    EXPECT_EQ(anillas(), (QStringList{u"26-101"_s, u"26-102"_s, u"26-103"_s}));
    EXPECT_EQ(w.lista()->row(1)->text(1), u"2"_s);
    EXPECT_EQ(w.lista()->row(1)->text(8), u"Club Dos"_s);
    EXPECT_EQ(texto(u"Label16"_s), u"Nacional"_s);
    // The percentage is 100 although cociento holds 25, which is why all three arrivals are
    // listed.
    EXPECT_EQ(texto(u"Label13"_s), u"100"_s);
    EXPECT_EQ(texto(u"Text11"_s), u"10"_s);
    EXPECT_EQ(texto(u"Text6"_s), u"C1"_s);
    EXPECT_EQ(texto(u"Label17"_s), u"Nº Sector = 0"_s);
    EXPECT_EQ(habilitados(),
              (QStringList{u"Command2"_s, u"Command3"_s, u"Command5"_s, u"Command7"_s}));
}

// The race is neither "N" nor "S" here, so opening fills no rows and each press of Command6 builds
// the list anew from the current table.
TEST_F(VentanaClasifg, OtherKindsWaitForComenzarInLayoutB) {
    clase(QString());
    configurar(u"2018"_s, u"Ustrava"_s, u"N"_s);
    auto& w = abrir();
    EXPECT_FALSE(w.temporizadorActivo());
    EXPECT_EQ(w.lista()->headerItem()->text(0), u"NG"_s);
    EXPECT_EQ(w.lista()->columnCount(), 16);
    EXPECT_FALSE(boton(u"Command6"_s)->isHidden());
    EXPECT_TRUE(boton(u"Command5"_s)->isHidden());
    EXPECT_EQ(w.lista()->rowCount(), 0);
    // 25 % of 10 pigeons: 2.5 lists 2.
    boton(u"Command6"_s)->click();
    EXPECT_EQ(anillas(), (QStringList{u"26-101"_s, u"26-102"_s}));
    EXPECT_EQ(w.lista()->row(0)->text(1), u"0"_s); // no points asked for
    // Column 1 depends on this box: the run before left "0" in it, and with the box checked and
    // grupos filled the second row reads "2".
    findControl<QCheckBox>(&w, u"Puntos1"_s)->setChecked(true);
    pal().execute(u"update coldeta set grupos = '3'"_s);
    boton(u"Command6"_s)->click();
    EXPECT_EQ(w.lista()->rowCount(), 2);
    EXPECT_EQ(w.lista()->row(1)->text(1), u"2"_s);

    // After "Comenzar" the buttons follow the list: a race whose rows have no
    // arrival leaves the list as it was, and a fresh window stays empty.
    pal().execute(u"update coldeta set comprobacion = ''"_s);
    abrir();
    // Command2 is offered before any run because it can already print the basketing summary.
    // Command5 is absent since eexcel is still "N".
    EXPECT_EQ(habilitados(), (QStringList{u"Command2"_s, u"Command3"_s}));
    boton(u"Command6"_s)->click();
    EXPECT_EQ(habilitados(), QStringList());
}

// With zero pigeons no share of them can be listed, so even a national race, which otherwise
// starts alone, must leave its timer off.
TEST_F(VentanaClasifg, NoPigeonsSentWarnsAndRunsNothing) {
    clase(u"N"_s);
    pal().execute(u"update concurso set copalomas = 0"_s);
    // The warning comes up while the window opens, so it is queued before abrir().
    dialogs().expectMessage(u" El Numero de Palomas enviadas es 0"_s).title(u"Aviso"_s);
    auto& w = abrir();
    EXPECT_FALSE(w.temporizadorActivo());
    EXPECT_TRUE(boton(u"Command6"_s)->isHidden());
    EXPECT_EQ(habilitados(), (QStringList{u"Command2"_s, u"Command3"_s, u"Command5"_s}));
    // The window up to 2013 disables both.
    dialogs().expectMessage(u" El Numero de Palomas enviadas es 0"_s).title(u"Aviso"_s);
    abrir<Clasifg>();
    EXPECT_EQ(habilitados(), QStringList());
}

// Runs the same three arrivals under four pairs of season and region, and tells the listings apart
// by the zone in column 5, the sector caption and the length of the time.
TEST_F(VentanaClasifg, TheOpeningRunTakesTheRegionsAndSeasonsListing) {
    clase(u"N"_s);
    socio(u"3"_s, u"Ciro"_s, {{u"grupon"_s, u"B"_s}, {u"gruponGF"_s, u"G"_s}});
    // The rows store "3G", while member 3 has "B" in grupon and "G" in gruponGF. A "3B" in column
    // 5 therefore cannot be the stored text left as it was; its letter comes from the member's
    // grupon.
    pal().execute(u"update coldeta set socio = '3', grupon = '3G'"_s);
    state().campeonato.NSectorConcurso = 3;
    const struct {
        const char16_t *ano, *comunidad, *zinf, *sector;
    } casos[] = {
        {u"2021", u"Ustrava", u"3B", u"Nº Sector = 3"},    // by class "V": grupon
        {u"2022", u"Ustrava", u"3G", u"Nº de Sector = 3"}, // sector 3: gruponGF
        {u"2017", u"Brezalia", u"3B", u"Nº Sector = 3"},   // national before 2018
        {u"2021", u"Brezalia", u"3B", u"Nº Sector = 3"},   // the race's own sector 1
    };
    // The cases share one database and run in table order; each gets a fresh config row and a new
    // window.
    for (const auto& c : casos) {
        configurar(QString::fromUtf16(c.ano), QString::fromUtf16(c.comunidad));
        auto& w = abrir();
        w.Timer1_Timer();
        ASSERT_EQ(w.lista()->rowCount(), 3);
        EXPECT_EQ(w.lista()->row(0)->text(5), QString::fromUtf16(c.zinf))
            << QString::fromUtf16(c.ano).toStdString();
        // The wording counts too: the 2022 case reads "Nº de Sector", the other three "Nº Sector".
        EXPECT_EQ(texto(u"Label17"_s), QString::fromUtf16(c.sector));
        // Brezalia shows times to the second.
        EXPECT_EQ(w.lista()->row(0)->text(9).size(),
                  QString::fromUtf16(c.comunidad) == u"Brezalia" ? 8 : 11);
    }
}

TEST_F(VentanaClasifg, RingSearchSelectsTheFirstMatchOrStays) {
    clase(u"N"_s);
    llegada(u"26-0101"_s, u"2"_s, 1100);
    auto& w = abrir();
    w.Timer1_Timer();
    auto buscar = [&](const QString& anilla) {
        // The answer is queued before the click that opens the search window. The ring is captured
        // by value because the handler runs later, while that window is open.
        windows().expectWindow(u"BuscaA"_s, [anilla](QWidget* d) {
            findControl<QLineEdit>(d, u"Text1"_s)->setText(anilla);
            findControl<QPushButton>(d, u"Command1"_s)->click();
        });
        boton(u"Command3"_s)->click();
    };
    // Returns -1 when no row is selected, which keeps that state apart from the first row, index
    // 0.
    auto elegida = [&] {
        auto* f = w.lista()->selectedRow();
        return f ? w.lista()->indexOfTopLevelItem(f) : -1;
    };
    // Nothing selected and not found: the first row.
    dialogs().expectMessage(u"No se ha encontrado"_s);
    buscar(u"26-999"_s);
    EXPECT_EQ(elegida(), 0);
    buscar(u"26-103"_s);
    EXPECT_EQ(elegida(), 2);
    EXPECT_EQ(w.focusWidget(), w.lista());
    dialogs().expectMessage(u"No se ha encontrado"_s);
    buscar(u"26-555"_s);
    EXPECT_EQ(elegida(), 2);
    // Esc in the club list goes to the classification list.
    w.clubes()->setFocus();
    QTest::keyClick(w.clubes(), Qt::Key_Escape);
    EXPECT_EQ(w.focusWidget(), w.lista());
    // The key only moves the focus; it must not close the window.
    EXPECT_TRUE(w.isVisible());
}

TEST_F(VentanaClasifg, TheWindowUpTo2013) {
    clase(u"N"_s);
    // With coadujov at 'P' the run shows 30 as percentage, not the 25 still held in cociento, and
    // Label18 reads "Jovenes".
    pal().execute(u"update concurso set copalomas = 7, coadujov = 'P'"_s);
    configurar(u"2016"_s, u"Ustrava"_s);
    auto& w = abrir<Clasifg>();
    EXPECT_TRUE(w.temporizadorActivo()); // every kind runs by itself
    EXPECT_EQ(habilitados(), QStringList());
    EXPECT_EQ(w.lista()->columnCount(), 14);
    // The last heading follows the season: "Puntosv" for 2016 here, "Coef" for 2012 at the end of
    // the test.
    EXPECT_EQ(w.lista()->headerItem()->text(13), u"Puntosv"_s);
    EXPECT_FALSE(findControl<QCheckBox>(&w, u"Asterisco"_s)->isChecked());
    EXPECT_EQ(findControl<QCheckBox>(&w, u"Asterisco"_s)->text(), u"Poner * en anilla"_s);
    w.Timer1_Timer();
    EXPECT_EQ(texto(u"Label13"_s), u"30"_s);
    EXPECT_EQ(texto(u"Label18"_s), u"Jovenes"_s);
    EXPECT_EQ(w.lista()->rowCount(), 2); // 30 % of 7: 2.1
    EXPECT_EQ(w.lista()->row(0)->text(13), u"1000,00"_s);
    EXPECT_EQ(habilitados(), (QStringList{u"Command2"_s, u"Command3"_s}));
    configurar(u"2012"_s, u"Ustrava"_s);
    EXPECT_EQ(abrir<Clasifg>().lista()->headerItem()->text(13), u"Coef"_s);
}

// Stands in for the preview window and only counts pages. The sum runs over all previews, so it
// equals the pages of one print just after the first; print() is ignored.
struct Grabador : report::Presenter {
    void preview(const report::Document& d) override { paginas += d.pages.size(); }
    void print(const report::Document&) override {}
    qsizetype paginas = 0;
};

// Follows one staging table, clasifg in Informe.mdb, through several prints from different
// windows, then checks the zone summary on screen.
TEST_F(VentanaClasifg, PrintsWhatItShowsAndSummarisesTheZones) {
    prepararInforme(programFolder(), datos());
    Grabador g;
    state().services.reports = &g;
    state().services.clock = &clock();
    clase(u"N"_s);
    auto& w = abrir();
    w.Timer1_Timer();
    boton(u"Command2"_s)->click();
    EXPECT_EQ(g.paginas, 1);
    db::Database informe = db::Database::open(datos() + u"Informe.mdb"_s);
    // Opens a new recordset for each call, so it sees the rows of the latest print.
    auto cuenta = [&] {
        return informe.openRecordset(u"select count(*) as n from clasifg"_s).value(u"n"_s).toInt();
    };
    EXPECT_EQ(cuenta(), 3);
    // Printing leaves the last listed row selected, index 2 of three.
    EXPECT_EQ(w.lista()->indexOfTopLevelItem(w.lista()->selectedRow()), 2);
    {
        // The block ends this recordset before the next print rewrites the table.
        db::Recordset r = informe.openRecordset(u"select * from clasifg"_s);
        EXPECT_EQ(r.text(u"conc"_s), u"GRAN PREMIO"_s);
        EXPECT_EQ(r.text(u"tclasi"_s), u"N"_s);
        EXPECT_EQ(r.text(u"puntos"_s), u"3B"_s);
        EXPECT_EQ(r.text(u"tipo"_s), u"VELOCIDAD"_s);
    }
    // An installation without race types prints no type, not the caption "TIPO".
    state().dbConfig.execute(u"update config set conftipo = false"_s);
    // A changed config row is followed by a new rsConfig, as in configurar(); the recordset held
    // before was opened on the old values.
    state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
    abrir().Timer1_Timer();
    boton(u"Command2"_s)->click();
    EXPECT_EQ(informe.openRecordset(u"select tipo from clasifg"_s).text(u"tipo"_s), QString());
    // Before "Comenzar" a social race prints its basketing summary.
    clase(u"S"_s);
    abrir();
    boton(u"Command2"_s)->click();
    // Two rows for clubs 0001 and 0009. A print replaces the earlier rows; otherwise the three
    // arrivals would still be counted here.
    EXPECT_EQ(cuenta(), 2);
    EXPECT_EQ(informe.openRecordset(u"select socio from clasifg"_s).text(u"socio"_s), u"Enceste"_s);

    // The zone summary: national races by grupon; a second press gives the same list.
    clase(u"N"_s);
    auto& z = abrir();
    z.Timer1_Timer();
    ASSERT_TRUE(boton(u"Command7"_s)->isEnabled());
    for (int vez = 0; vez < 2; ++vez) {
        boton(u"Command7"_s)->click();
        EXPECT_TRUE(z.zonaVisible());
        ASSERT_EQ(z.zonas()->rowCount(), 1);
        // Three arrivals but two members, as 26-101 and 26-103 belong to the same one. A group
        // this small gets the "*".
        EXPECT_EQ(z.zonas()->row(0)->text(1), u"2"_s);
        EXPECT_EQ(z.zonas()->row(0)->text(2), u"*"_s);
    }
    boton(u"Command8"_s)->click();
    EXPECT_FALSE(z.zonaVisible());
    // "Social" opens nothing.
    clase(u"S"_s);
    auto& s = abrir();
    findControl<QCheckBox>(&s, u"Puntos1"_s)->setChecked(false);
    boton(u"Command6"_s)->click();
    boton(u"Command7"_s)->click();
    EXPECT_FALSE(s.zonaVisible());
}

// Compares the two entries of the Command5 menu: one fills the sheet "Hoja1" and opens the result,
// the other writes a workbook and only announces where it was saved.
TEST_F(VentanaClasifg, ExportsTheSheetOrANewWorkbookWhereTheUserSays) {
    state().services.processes = &processes();
    state().services.clock = &clock();
    processes().installDocumentHandler();
    clase(u"N"_s);
    auto& w = abrir();
    w.Timer1_Timer();
    auto* menu = boton(u"Command5"_s)->menu();
    ASSERT_NE(menu, nullptr);
    QAction* hoja = menu->findChild<QAction*>(u"mnuHojaClasificacion"_s);
    QAction* libro = menu->findChild<QAction*>(u"mnuLibroNuevo"_s);
    ASSERT_TRUE(hoja && libro);
    // Cancelled: nothing is written, nothing opened.
    dialogs().expectSaveFile(u"Exportar a Excel"_s, QString());
    hoja->trigger();
    EXPECT_TRUE(processes().calls().isEmpty());
    const QString ruta = datos() + u"clasificacion.xlsx"_s;
    dialogs().expectSaveFile(u"Exportar a Excel"_s, ruta);
    hoja->trigger();
    ASSERT_EQ(processes().calls().size(), 1);
    EXPECT_TRUE(processes().calls().front().document);
    // The third ring stands in row 17, so the list begins in row 15 of the sheet.
    EXPECT_EQ(sheet::Workbook::open(ruta).sheet(u"Hoja1"_s).value(u"F17"_s).toText(), u"26-103"_s);
    const QString nuevo = datos() + u"C1.xlsx"_s;
    dialogs().expectSaveFile(u"Exportar a Excel"_s, nuevo);
    dialogs()
        .expectMessage(u"El Archivo ha sido guardado en "_s + QDir::toNativeSeparators(nuevo))
        .title(u"Aviso"_s);
    libro->trigger();
    // The sheet is named after the race code. Its first row holds the ring number as a number, 101
    // out of "26-101", not as text.
    EXPECT_EQ(sheet::Workbook::open(nuevo).sheet(u"C1"_s).value(u"C15"_s).toNumber(), 101);
    // Still the one call from the sheet export, because the new workbook is not opened.
    EXPECT_EQ(processes().calls().size(), 1);
    // A file that cannot be written is told, and nothing is opened.
    dialogs().expectSaveFile(u"Exportar a Excel"_s, datos() + u"no/existe/x.xlsx"_s);
    // The text of the write error is not scripted, so the hook is silenced for this one action and
    // restored right after; left silent, it would hide later unexpected dialogs.
    dialogs().setFailureHook([](const QString&) {});
    hoja->trigger();
    dialogs().setFailureHook(testenv::failTest);
    EXPECT_EQ(processes().calls().size(), 1);
}

// Opening a classification shows its progress through the whole work, the
// rows put into the list included, not only through the listing.
TEST_F(VentanaClasifg, TheOpeningShowsItsProgressUntilTheRowsAreListed) {
    clase(u"N"_s);
    auto& w = abrir();
    auto* barra = findControl<QProgressBar>(&w, u"ProgressBar1"_s);
    int mayor = 0;
    // Connected before the run, and the highest value is kept because the bar may be set back once
    // the work is done.
    QObject::connect(barra, &QProgressBar::valueChanged, barra,
                     [&mayor](int v) { mayor = std::max(mayor, v); });
    w.Timer1_Timer();
    EXPECT_EQ(w.lista()->rowCount(), 3);
    // Each of the three rows counts twice, once when listed and once when put into the list. A
    // peak of 3 would mean the bar stopped after the listing.
    EXPECT_EQ(mayor, 2 * 3);
    EXPECT_FALSE(findControl<QGroupBox>(&w, u"Frame1"_s)->isVisible());
}

TEST_F(VentanaClasifg, RendersWholeAt1024x768) {
    clase(u"N"_s);
    pal().execute(u"update concurso set coordenada = 4512345.5, coabcisa = 456789.25, "
                  u"cohuso = '30', cosuelta = '07:30'"_s);
    for (int i = 0; i < 30; ++i) {
        // Rings run from 26-21000 to 26-21029, shared between the two members, and 1100 - i gives
        // each a different value below the fixture's 1200, so there are no ties.
        llegada(u"26-2"_s + QString::number(1000 + i), i % 2 ? u"1"_s : u"2"_s, 1100 - i,
                {{u"grupon"_s, u"3B"_s},
                 {u"mcampto"_s, u"V"_s},
                 {u"Pais"_s, u"E"_s},
                 {u"dia"_s, u"1"_s},
                 {u"comprobacion"_s, QString(u"10:3"_s + QString::number(i % 10) + u":15"_s)}});
    }
    // The number of pigeons sent limits the list: 100 % of the fixture's 10 could not hold the 33
    // arrivals.
    pal().execute(u"update concurso set copalomas = 40"_s);
    auto& w = abrir();
    w.resize(1024, 768);
    w.Timer1_Timer();
    EXPECT_EQ(w.lista()->rowCount(), 33);
    // Without the variable the test checks the row count alone; with it, both windows are also
    // saved as pictures in that folder.
    if (const QString png = qEnvironmentVariable("TIRSEL_PNG"); !png.isEmpty()) {
        w.grab().save(png + u"/Clasifg14.png"_s);
        // Opening this window destroys w, so the first picture has to be saved before.
        auto& v = abrir<Clasifg>();
        v.resize(1024, 768);
        v.Timer1_Timer();
        v.grab().save(png + u"/Clasifg.png"_s);
    }
}

} // namespace
