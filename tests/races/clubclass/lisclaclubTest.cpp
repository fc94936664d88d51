/*
 * Drives the club classification window through its controls, from opening to printing, against
 * small databases filled by the fixtures. SetUp stores the race, the club and the configuration,
 * abrir() builds the window, and the tests call Timer1_Timer themselves to load the list instead
 * of waiting for the clock. Dialogs and child windows are scripted before the action that raises
 * them. VentanaZona adds a second club, so that the zone listing differs from the club's, and
 * reads printed output from both the recorded documents and the staged rows.
 */
#include "races/clubclass/lisclaclub.h"

#include "platform/db/FieldReader.h"
#include "platform/report/Presenter.h"
#include "platform/ui/ListView.h"
#include "tests/races/flight/CarreraFixture.h"
#include "tests/races/generalclass/ListadoFixture.h"
#include "tests/support/Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;
using clasifclub::lisclaclub;
using testenv::findControl;

namespace {

// Race C1 with club 0001, which sent 10 pigeons, has one member listed and four clocked arrivals.
// Tests change these rows with SQL before they open the window.
class VentanaClub : public CarreraTest {
protected:
    void SetUp() override {
        CarreraTest::SetUp();
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().dbConfig = db::Database::create(datos() + u"Config.mdb"_s);
        state().dbConfig.execute(u"create table config (confano text(4), confnosist text(50), "
                                 u"conftipo yesno, confutm yesno, confpapel text(10), "
                                 u"confclubfed yesno)"_s);
        configurar(u"2014"_s);
        // The race's own 20 pigeons and 25 % differ from the figures the window must use. For this
        // club the quota is 30 % of its 10 pigeons, 3 rows; 25 % would give 2.5.
        pal().execute(u"update concurso set conombre = 'Vuelta', cotipo = 'Velocidad', "
                      u"copalomas = 20, coclubreales = 2, cofecha = '2014-05-04', "
                      u"cociento = 25"_s);
        insertar(u"club"_s,
                 {{u"ccodigo"_s, u"0001"_s}, {u"cnombre"_s, u"CLUB UNO"_s}, {u"czona"_s, u"3"_s}});
        insertar(u"palclub"_s, {{u"pcccodigo"_s, u"C1"_s},
                                {u"pcclub"_s, u"0001"_s},
                                {u"pcpaloma"_s, 10},
                                {u"pcnsocio"_s, 2}});
        insertar(u"socios"_s,
                 {{u"slicencia"_s, u"1"_s}, {u"snombre"_s, u"ana"_s}, {u"grupon"_s, u"B"_s}});
        // Speeds run 1400, 1390, 1380, 1370, so with a quota of 3 the last ring, 26-103, stays off
        // the list.
        for (int i = 0; i < 4; ++i) {
            fila({{u"anilla"_s, u"26-10%1"_s.arg(i)},
                  {u"socio"_s, u"1"_s},
                  {u"club"_s, u"0001"_s},
                  {u"comprobacion"_s, u"10:00:0%1"_s.arg(i)},
                  {u"dia"_s, u"1"_s},
                  {u"velocidad"_s, 1400 - 10 * i},
                  {u"distancia"_s, 150000},
                  {u"nasofe"_s, u"N"_s},
                  {u"grupon"_s, u"3B"_s}});
        }
    }
    // The window goes first, so that whatever it shows while closing still reaches the scripted
    // dialogs before they are checked for leftovers.
    void TearDown() override {
        w_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    // Replaces the single configuration row and reopens the recordset, so that the shared state
    // holds the new values. The season must be set before abrir(), as the columns are laid out on
    // opening. The paper family and club switch can also change while the window is open, because
    // they are looked up at each print.
    void configurar(const QString& ano, const QString& papel = u"General"_s, bool clubfed = false) {
        state().dbConfig.execute(u"delete from config"_s);
        state().dbConfig.execute(
            u"insert into config values (?, 'Federación Ustrava', true, true, ?, ?)"_s,
            {ano, papel, clubfed});
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
    }
    // Each call replaces the window, so a reference returned earlier is dead after the next call;
    // tests that open several go through w_. The window is activated because the keyboard tests
    // need real focus.
    lisclaclub& abrir(const QString& codigo = u"C1"_s, const QString& club = u"0001"_s) {
        w_ = std::make_unique<lisclaclub>(state(), codigo, club);
        w_->show();
        QApplication::setActiveWindow(w_.get());
        return *w_;
    }
    QString texto(const QString& n) { return findControl<QLineEdit>(w_.get(), n)->text(); }
    QPushButton* boton(const QString& n) { return findControl<QPushButton>(w_.get(), n); }
    QString ultimaColumna() {
        auto* l = w_->lista();
        return l->headerItem()->text(l->columnCount() - 1);
    }
    std::unique_ptr<lisclaclub> w_;
};

TEST_F(VentanaClub, LoadsHeaderAndListFromItsTick) {
    auto& w = abrir();
    EXPECT_TRUE(w.temporizadorActivo());
    EXPECT_TRUE(findControl<QGroupBox>(&w, u"Frame3"_s)->isVisible());
    EXPECT_EQ(w.lista()->columnCount(), 13);
    EXPECT_EQ(w.lista()->headerItem()->text(0), u"OG"_s);
    EXPECT_EQ(ultimaColumna(), u"Puntos"_s);
    EXPECT_EQ(findControl<QLabel>(&w, u"Label2"_s)->text(), u"VUELTA"_s);
    EXPECT_EQ(findControl<QLabel>(&w, u"Label15"_s)->text(), u"VELOCIDAD"_s);
    // Opening has already set the columns and the race's name; the rows and the club's figures
    // come with this call, which also stops the timer.
    w.Timer1_Timer();
    EXPECT_FALSE(w.temporizadorActivo());
    EXPECT_EQ(findControl<QLabel>(&w, u"Label18"_s)->text(), u"Nacional"_s);
    EXPECT_EQ(texto(u"Text5"_s), u"10"_s);
    EXPECT_EQ(texto(u"Text11"_s), u"3"_s); // 30 % of 10
    EXPECT_EQ(texto(u"Text12"_s), u"CLUB UNO"_s);
    EXPECT_EQ(w.lista()->rowCount(), 3);
    EXPECT_EQ(w.lista()->row(0)->text(12), u"1000,00"_s);

    // "Coef": the columns again and the coefficients.
    findControl<QRadioButton>(&w, u"Option2"_s)->click();
    EXPECT_EQ(ultimaColumna(), u"Coef"_s);
    EXPECT_EQ(w.lista()->row(0)->text(12), u"0,6667"_s); // 1000 / (150000 * 10 / 1000)
    EXPECT_EQ(w.lista()->rowCount(), 3);
}

TEST_F(VentanaClub, SeasonTwoThousandThirteenAndOtherKinds) {
    // Set before opening, and no tick follows: the hidden option frame, the 14 columns and the
    // Coef title are all in place before any row is loaded.
    configurar(u"2013"_s);
    pal().execute(u"update coldeta set nasofe = 'S'"_s);
    auto& w = abrir();
    EXPECT_FALSE(findControl<QGroupBox>(&w, u"Frame3"_s)->isVisible());
    EXPECT_EQ(w.lista()->columnCount(), 14); // by the first arrival's kind
    EXPECT_EQ(w.lista()->headerItem()->text(0), u"NG"_s);
    EXPECT_EQ(ultimaColumna(), u"Coef"_s);
}

TEST_F(VentanaClub, NoPigeonsNoArrivalsNoRace) {
    pal().execute(u"update concurso set copalomas = 0"_s);
    // Scripted before abrir() because the message appears while the window opens. The count tested
    // is the race's: the club still has its 10 pigeons in palclub.
    dialogs().expectMessage(u" El Numero de Palomas enviadas es 0"_s).title(u"Aviso"_s);
    auto& w = abrir();
    EXPECT_FALSE(w.temporizadorActivo());
    EXPECT_FALSE(boton(u"Command2"_s)->isEnabled());
    EXPECT_FALSE(boton(u"Command3"_s)->isEnabled());
    EXPECT_EQ(texto(u"Text1"_s), QString());

    // No clocked row: the race's kind chooses the layout, nothing to search.
    pal().execute(u"update concurso set copalomas = 20, conasofe = 'S'"_s);
    // The rows stay in the table but no longer count as arrivals, so their kind N is ignored and
    // the race's S gives the 14 columns.
    pal().execute(u"update coldeta set comprobacion = ''"_s);
    abrir();
    EXPECT_FALSE(boton(u"Command3"_s)->isEnabled());
    EXPECT_EQ(w_->lista()->columnCount(), 14);
    w_->Timer1_Timer();
    EXPECT_EQ(w_->lista()->rowCount(), 0);

    // A code that names no race: empty header, no list, both buttons off.
    abrir(u"NADA"_s, {});
    EXPECT_FALSE(w_->temporizadorActivo());
    EXPECT_FALSE(boton(u"Command2"_s)->isEnabled());
    EXPECT_EQ(findControl<QLabel>(w_.get(), u"Label2"_s)->text(), QString());
}

TEST_F(VentanaClub, RingSearch) {
    auto& w = abrir();
    w.Timer1_Timer();
    // The search window is handled inside the click on Command3, so its script must be registered
    // first. The script types the ring and presses the search button as a user would.
    auto buscar = [&](const QString& anilla) {
        windows().expectWindow(u"BuscaA"_s, [anilla](QWidget* d) {
            findControl<QLineEdit>(d, u"Text1"_s)->setText(anilla);
            findControl<QPushButton>(d, u"Command1"_s)->click();
        });
        boton(u"Command3"_s)->click();
    };
    buscar(u"26-101"_s);
    EXPECT_EQ(w.lista()->indexOfTopLevelItem(w.lista()->selectedRow()), 1);
    dialogs().expectMessage(u"No se ha encontrado"_s);
    buscar(u"26-999"_s);
    // A failed search leaves the row found before selected.
    EXPECT_EQ(w.lista()->indexOfTopLevelItem(w.lista()->selectedRow()), 1);
}

// Club 0002 of the same zone: four more arrivals of group 3B, one of 3C.
class VentanaZona : public VentanaClub {
protected:
    void SetUp() override {
        VentanaClub::SetUp();
        insertar(u"club"_s, {{u"ccodigo"_s, u"0002"_s},
                             {u"cnombre"_s, u"CLUB DOS"_s},
                             {u"cnombrea"_s, u"DOS"_s},
                             {u"czona"_s, u"3"_s}});
        pal().execute(u"update club set cnombrea = 'UNO' where ccodigo = '0001'"_s);
        // Speeds 1405, 1395, 1385, 1375 and 1365 fall between those of club 0001, so a merged list
        // alternates between the clubs: 26-200, 26-100, 26-201. Club 0002 gets no palclub row,
        // which means the prize count of the zone listing can only come from the window's own
        // club. The hour is stored without colons to check that the list adds them.
        for (int i = 0; i < 5; ++i) {
            fila({{u"anilla"_s, u"26-20%1"_s.arg(i)},
                  {u"socio"_s, u"1"_s},
                  {u"club"_s, u"0002"_s},
                  {u"comprobacion"_s, u"095900"_s},
                  {u"dia"_s, u"1"_s},
                  {u"velocidad"_s, 1405 - 10 * i},
                  {u"distancia"_s, 150000},
                  {u"nasofe"_s, u"N"_s},
                  {u"grupon"_s, i == 4 ? u"3C"_s : u"3B"_s}});
        }
    }
    QLineEdit* zona() { return findControl<QLineEdit>(w_.get(), u"Text14"_s); }
    QStringList columna(int c) {
        QStringList r;
        for (int i = 0; i < w_->lista()->rowCount(); ++i) {
            r << w_->lista()->row(i)->text(c);
        }
        return r;
    }
    // Preview and print are recorded alike, so the tests do not depend on which of the two the
    // window calls.
    struct Grabador : report::Presenter {
        void preview(const report::Document& d) override { docs.push_back(d); }
        void print(const report::Document& d) override { docs.push_back(d); }
        std::vector<report::Document> docs;
    };
    // Reads the staged rows from the report database itself, opened anew on each call. Finding
    // three rows after each print shows that those of the previous one were cleared.
    QStringList clasifg(const QString& campo) {
        db::Database informe = db::Database::open(datos() + u"Informe.mdb"_s);
        QStringList r;
        for (db::Recordset rs = informe.openRecordset(u"select * from clasifg"_s); !rs.eof();
             rs.moveNext()) {
            r << rs.text(campo);
        }
        return r;
    }
};

TEST_F(VentanaZona, GroupAcrossClubsByKeyboardUntilAnOptionBringsBackTheClub) {
    auto& w = abrir();
    w.Timer1_Timer();
    ASSERT_EQ(columna(3), (QStringList{u"26-100"_s, u"26-101"_s, u"26-102"_s}));
    // Nothing typed, or a group no arrival has: the list stays. Enter moves
    // from the box to "Aceptar", Enter there presses it.
    auto* aceptar = boton(u"Command4"_s);
    // Goes by keyboard alone, which also fixes the tab order: Backtab from the button must land in
    // the zone box. The box selects its text through the event queue, so the events have to run
    // before typing; otherwise the new code would be added to the old one instead of replacing it.
    // A failed ASSERT leaves only this lambda, not the whole test.
    auto aceptarZona = [&](const QString& codigo) {
        aceptar->setFocus();
        QTest::keyClick(aceptar, Qt::Key_Backtab);
        ASSERT_EQ(QApplication::focusWidget(), zona());
        QApplication::processEvents(); // the box selects what it holds
        if (!codigo.isEmpty()) {
            QTest::keyClicks(zona(), codigo);
        } else {
            QTest::keyClick(zona(), Qt::Key_Delete);
        }
        QTest::keyClick(zona(), Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), aceptar);
        QTest::keyClick(aceptar, Qt::Key_Return);
    };
    aceptarZona({});
    EXPECT_EQ(w.lista()->rowCount(), 3);
    aceptarZona(u"9Z"_s);
    EXPECT_EQ(w.lista()->columnCount(), 13);
    EXPECT_EQ(w.lista()->rowCount(), 3);

    // Group 3B: both clubs, down to this club's prize count (30 % of 10).
    aceptarZona(u"3B"_s);
    ASSERT_EQ(w.lista()->columnCount(), 14);
    EXPECT_EQ(w.lista()->headerItem()->text(8), u"Club"_s);
    EXPECT_EQ(w.lista()->headerItem()->text(9), u"Hora"_s);
    EXPECT_EQ(ultimaColumna(), u"Puntos"_s);
    // The cut comes after merging the clubs by speed: 1405, 1400 and 1395 stay, and 26-101 at 1390
    // is out although the club's own list shows it.
    EXPECT_EQ(columna(3), (QStringList{u"26-200"_s, u"26-100"_s, u"26-201"_s}));
    EXPECT_EQ(columna(8), (QStringList{u"DOS"_s, u"UNO"_s, u"DOS"_s}));
    EXPECT_EQ(columna(9), (QStringList{u"09:59:00"_s, u"10:00:00"_s, u"09:59:00"_s}));
    EXPECT_EQ(columna(6), (QStringList{u"3B"_s, u"3B"_s, u"3B"_s}));
    EXPECT_EQ(QApplication::focusWidget(), w.lista());

    // Either option lists the club again; the space bar on the chosen one too.
    auto* coef = findControl<QRadioButton>(&w, u"Option2"_s);
    coef->setFocus();
    QTest::keyClick(coef, Qt::Key_Space);
    EXPECT_EQ(w.lista()->columnCount(), 13);
    EXPECT_EQ(w.lista()->headerItem()->text(0), u"OG"_s);
    EXPECT_EQ(columna(3), (QStringList{u"26-100"_s, u"26-101"_s, u"26-102"_s}));
    aceptarZona(u"3B"_s);
    // The zone listing follows the option chosen for the club list, now Coef.
    EXPECT_EQ(ultimaColumna(), u"Coef"_s);
    EXPECT_EQ(w.lista()->columnCount(), 14);
    // The option is already checked, so the key changes no state and emits only a click. The
    // window must react to the click and not to a toggle, or the zone listing would stay.
    coef->setFocus();
    QTest::keyClick(coef, Qt::Key_Space);
    EXPECT_EQ(w.lista()->headerItem()->text(0), u"OG"_s);

    // Saves a picture for looking at, only when the variable names a folder; nothing is asserted
    // here.
    if (const QString png = qEnvironmentVariable("TIRSEL_PNG"); !png.isEmpty()) {
        zona()->setText(u"3B"_s);
        boton(u"Command4"_s)->click();
        w.resize(1024, 768);
        w.grab().save(png + u"/lisclaclub-zona.png"_s);
    }
}

TEST_F(VentanaZona, PrintsTheListItHoldsByTheConfiguredFamily) {
    prepararInforme(programFolder(), datos());
    state().RutaPrograma = programFolder();
    state().CodRegion = u"Zir"_s;
    state().services.clock = &clock();
    // Stands in for the printer and is installed before the window opens. The templates and the
    // report database have to be in place before the first print.
    Grabador g;
    state().services.reports = &g;
    auto& w = abrir();
    w.Timer1_Timer();
    boton(u"Command2"_s)->click();
    ASSERT_EQ(g.docs.size(), 1u);
    EXPECT_EQ(clasifg(u"club"_s), (QStringList{u"0001"_s, u"0001"_s, u"0001"_s}));
    EXPECT_EQ(clasifg(u"anilla"_s), (QStringList{u"26-100"_s, u"26-101"_s, u"26-102"_s}));
    EXPECT_EQ(clasifg(u"nclub"_s).value(0), u"CLUB UNO"_s);
    EXPECT_EQ(clasifg(u"pcoef"_s).value(0), u"P"_s);
    EXPECT_EQ(clasifg(u"nasofe"_s).value(0), u"N"_s);
    // After printing, the selection rests on the last row of the list.
    EXPECT_EQ(w.lista()->selectedRow(), w.lista()->row(2));
    const QStringList pagina = g.docs.front().pages.front().textRows();
    EXPECT_TRUE(pagina.contains(u"CLUB UNO"_s)) << pagina.join(u'\n').toStdString();

    // The zone listing, with the rings masked, on the federation's Kor form.
    configurar(u"2014"_s, u"TipesC"_s, true);
    zona()->setText(u"3B"_s);
    boton(u"Command4"_s)->click();
    findControl<QCheckBox>(&w, u"Asterisco"_s)->setChecked(true);
    boton(u"Command2"_s)->click();
    ASSERT_EQ(g.docs.size(), 2u);
    EXPECT_EQ(clasifg(u"club"_s), (QStringList{u"DOS"_s, u"UNO"_s, u"DOS"_s}));
    EXPECT_EQ(clasifg(u"anilla"_s), (QStringList{u"26-***"_s, u"26-***"_s, u"26-***"_s}));
    EXPECT_EQ(clasifg(u"puntos"_s).value(0), u"3B"_s);
    EXPECT_EQ(clasifg(u"nclub"_s).value(0), u"Zona de Influencia 3B"_s);
    const QStringList zona = g.docs.back().pages.front().textRows();
    EXPECT_TRUE(zona.contains(u"Zona de Influencia 3B"_s)) << zona.join(u'\n').toStdString();

    // Any other family: the rows are staged, nothing is printed, and it says so.
    configurar(u"2014"_s, QString(), true);
    // Choosing the option also drops the zone listing, so the rows staged next are the club's
    // again and pcoef becomes C. The document count stays at 2 because an empty family has no
    // template.
    findControl<QRadioButton>(&w, u"Option2"_s)->click();
    dialogs()
        .expectMessage(
            u"No se imprime: elija el Listado (General, TipesC o DeroruC) en la Configuración"_s)
        .title(u"Aviso"_s);
    boton(u"Command2"_s)->click();
    EXPECT_EQ(g.docs.size(), 2u);
    EXPECT_EQ(clasifg(u"club"_s), (QStringList{u"0001"_s, u"0001"_s, u"0001"_s}));
    EXPECT_EQ(clasifg(u"pcoef"_s).value(0), u"C"_s);

    // A missing template, then one that cannot be read.
    configurar(u"2014"_s, u"DeroruC"_s, true);
    const QString kor = programFolder() + u"/reportes/ReportesKor/clasifgenT.rpt"_s;
    // The file is first removed and later written back with broken content, since an absent
    // template and an unreadable one lead to different messages.
    QFile::remove(kor);
    dialogs().expectMessage(u"Actualice los Reportes "_s).title(u"Aviso"_s);
    boton(u"Command2"_s)->click();
    QFile roto(kor);
    ASSERT_TRUE(roto.open(QIODevice::WriteOnly));
    roto.write("{ no es una plantilla");
    // Closing flushes the text to disk before the window tries to read it as a template.
    roto.close();
    // The message ends in a reason that is not fixed, so it cannot be scripted word for word. The
    // hook is silenced for this one click, then restored, and only the start of the text is
    // compared.
    dialogs().setFailureHook([](const QString&) {});
    boton(u"Command2"_s)->click();
    dialogs().setFailureHook(testenv::failTest);
    EXPECT_TRUE(
        dialogs().shownTexts().last().startsWith(u"No se ha podido imprimir la clasificación: "_s))
        << dialogs().shownTexts().last().toStdString();
    EXPECT_EQ(g.docs.size(), 2u);
    // The rows were staged before the template failed, so they are still in the table.
    EXPECT_EQ(clasifg(u"anilla"_s).size(), 3);
}

} // namespace

namespace {

// At its opening size on a 1024x768 screen both lists keep every column in
// view; the zone box takes what the group column holds.
TEST_F(VentanaZona, BothListsFitTheWindowAndTheZoneBoxItsColumn) {
    auto& w = abrir();
    EXPECT_EQ(zona()->maxLength(), db::TextWidths(pal(), u"socios"_s)(u"grupon"_s));
    w.Timer1_Timer();
    // A scroll bar whose maximum is 0 has nothing to scroll, so all columns fit. Pending events
    // run first because the layout, and with it the scroll range, may not be settled until then.
    auto cabe = [&] {
        QApplication::processEvents();
        return w.lista()->horizontalScrollBar()->maximum() == 0;
    };
    EXPECT_TRUE(cabe());
    zona()->setText(u"3B"_s);
    boton(u"Command4"_s)->click();
    EXPECT_EQ(w.lista()->columnCount(), 14);
    EXPECT_TRUE(cabe());
    if (const QString png = qEnvironmentVariable("TIRSEL_PNG"); !png.isEmpty()) {
        w.grab().save(png + u"/lisclaclub-zona-abierta.png"_s);
    }
}

} // namespace
