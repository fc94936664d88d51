/*
 * Drives the real race data window by keyboard until its list has the focus, then opens the clock
 * reading window from it in two ways and checks what each way of closing does to the buttons. The
 * fixture creates the databases with one race, one club and one member, and its window maker
 * builds a real clock window when that name is asked for. Each opening is queued before the key or
 * command that causes it, because the queued lambda acts as the user inside the opened window.
 */
#include "app/schema/Catalogue.h"
#include "clocks/window/LReloja1.h"
#include "platform/ui/ListView.h"
#include "platform/vb/Dates.h"
#include "races/entry/DatosConcur.h"
#include "tests/races/flight/CarreraFixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The race data window with the regional race R1 and member 100, whose
// Ctrl+8 and "Leer Reloj" open the clock reading window itself.
class DesdeDatosConcur : public CarreraTest {
protected:
    void SetUp() override {
        CarreraTest::SetUp();
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.clock = &clock();
        // Both databases get their tables from the catalogue of the same name, so each pair
        // carries the handle to fill and the one name that gives both Reloj.json and Reloj.mdb.
        for (const auto& [base, nombre] : {std::pair{&state().dbReloj, u"Reloj"_s},
                                           std::pair{&state().dbPuertos, u"Puertos"_s}}) {
            schema::Catalogue cat;
            QString error;
            ASSERT_TRUE(schema::loadCatalogue(schema::catalogueFolder(testenv::sourceDir()) +
                                                  u"/"_s + nombre + u".json"_s,
                                              cat, error));
            *base = db::Database::create(datos() + nombre + u".mdb"_s);
            ASSERT_TRUE(schema::createTables(*base, cat, error));
        }
        state().dbConfig = db::Database::create(datos() + u"Config.mdb"_s);
        state().dbConfig.execute(
            u"create table config (confano text(4), comunidad text(30), confutm yesno, "
            u"confsalto text(2), zczs text(1), pais text(3), confdesE text(1), "
            u"confdes1 text(1), confdes2 text(1), tcampto text(1))"_s);
        state().dbConfig.execute(
            u"insert into config values ('2026', 'Ustrava', true, '30', 'N', 'ESP', 'E', 'X', "
            u"'Y', 'N')"_s);
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
        insertar(u"concurso"_s, {{u"cocodigo"_s, u"R1"_s},
                                 {u"conombre"_s, u"TALAVERA"_s},
                                 {u"cofecha"_s, vb::toSerial(QDate(2026, 5, 11))},
                                 {u"coenceste"_s, u"10/05/2026"_s},
                                 {u"cosuelta"_s, u"07:30"_s},
                                 {u"coamanecer"_s, u"06:30"_s},
                                 {u"coatardecer"_s, u"21:00"_s},
                                 {u"codias"_s, 2},
                                 {u"coordenada"_s, 4000000},
                                 {u"coabcisa"_s, 500000},
                                 {u"cohuso"_s, u"30"_s},
                                 {u"conasofe"_s, u"A"_s},
                                 {u"coadujov"_s, u"A"_s},
                                 {u"mcampto"_s, u"V"_s},
                                 {u"coconcens"_s, u"No"_s}});
        insertar(u"club"_s,
                 {{u"ccodigo"_s, u"0001"_s}, {u"ntipo"_s, u"Normal"_s}, {u"czona"_s, u"3"_s}});
        insertar(u"Palclub"_s, {{u"pcccodigo"_s, u"R1"_s},
                                {u"pcclub"_s, u"0001"_s},
                                {u"pctice"_s, u"10:00"_s},
                                {u"pcrema"_s, u"48:00"_s}});
        // Both licence fields hold 100, so the clock licence expected in the test is 00100
        // whichever of them is read. The coordinates lie 3000 and 4000 from those of the race in
        // the same zone 30, a straight line of 5000.
        insertar(u"socios"_s, {{u"slicencia"_s, u"100"_s},
                               {u"snombre"_s, u"GARCIA LOPEZ, ANTONIO"_s},
                               {u"sclub"_s, u"0001"_s},
                               {u"slicenreloj"_s, u"100"_s},
                               {u"sordenada"_s, 3997000},
                               {u"sabcisa"_s, 496000},
                               {u"shuso"_s, u"30"_s},
                               {u"reloj"_s, u"Mega"_s}});
        // Any other window name gets a null pointer. The parent is passed on because the clock
        // window takes its data source from it, which the test checks through datos().
        windows().setMaker([this](const QString& n, QWidget* p) -> QWidget* {
            return n == relojes::LReloja1::Nombre ? new relojes::LReloja1(state(), p) : nullptr;
        });
    }
    // The window is destroyed first, so that whatever it does on the way out still comes before
    // the two checks for unused expectations.
    void TearDown() override {
        ventana_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
        windows().closeAll();
    }
    QWidget* foco() { return QApplication::focusWidget(); }
    void enter() { QTest::keyClick(foco(), Qt::Key_Return); }

    std::unique_ptr<entrada::DatosConcur> ventana_;
};

TEST_F(DesdeDatosConcur, CtrlEightAndTheButtonOpenTheWindowAndSalirGivesTheButtonsBack) {
    ventana_ = std::make_unique<entrada::DatosConcur>(state());
    windows().track(ventana_.get());
    ventana_->show();
    QApplication::setActiveWindow(ventana_.get());
    ventana_->activateWindow();
    ventana_->findChild<QLineEdit*>(u"Text1"_s)->setFocus();
    QTest::keyClicks(foco(), u"r1"_s);
    enter();
    QTest::keyClicks(foco(), u"100"_s);
    // At most eight presses: if the list never takes the focus the loop ends and the assertion
    // after it fails, where an unbounded loop would hang the run.
    for (int i = 0; i < 8 && foco() != ventana_->lista(); ++i) {
        enter();
    }
    ASSERT_EQ(foco(), ventana_->lista());

    // Ctrl+8: the window reads the race data window's boxes; Salir relists
    // and gives the buttons back.
    bool abierta = false;
    // An ASSERT inside the lambda leaves only the lambda, so abierta is what tells the test body
    // that the window opened and had the right type.
    windows().expectWindow(u"LReloja1"_s, [&](QWidget* w) {
        auto* r = qobject_cast<relojes::LReloja1*>(w);
        ASSERT_NE(r, nullptr);
        abierta = true;
        EXPECT_EQ(r->datos(), static_cast<entrada::EnlaceReloj*>(ventana_.get()));
        EXPECT_FALSE(ventana_->boton(u"col1"_s)->isEnabled());
        r->elegirPestana(relojes::Pestana::Mega);
        EXPECT_EQ(r->wlicreloj, u"00100"_s);
        r->Command3->click();
    });
    // The clock window opens, runs the lambda and closes within this key click, so the checks that
    // follow see the state after Salir.
    QTest::keyClick(ventana_->lista(), Qt::Key_8, Qt::ControlModifier);
    EXPECT_TRUE(abierta);
    EXPECT_TRUE(ventana_->boton(u"col1"_s)->isEnabled());
    EXPECT_TRUE(ventana_->boton(u"col15"_s)->isEnabled());

    // The toolbar button; closed without Salir, the buttons stay as they were.
    windows().expectWindow(u"LReloja1"_s, [&](QWidget* w) { w->close(); });
    // Here the window is closed by close() and not by Command3, which skips the step that enables
    // the buttons, so col1 is left disabled.
    ventana_->ejecutar(u"col15"_s);
    EXPECT_FALSE(ventana_->boton(u"col1"_s)->isEnabled());
    ventana_->close();
}

} // namespace
