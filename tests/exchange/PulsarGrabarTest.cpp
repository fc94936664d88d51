/*
 * Checks that a window's store button does the same work however it is pressed. The fixture opens
 * a season and adds member 4711; a preparation function then builds one window, feeds it a file or
 * typed boxes and hands it back with the store still to run. The test presses the button and
 * compares boxes, list rows, a database count and the focus with that window's entry in kVentanas.
 * Preparations and test share the fixture's program state and database, so rows and settings a
 * window reads are put there before it is built.
 */
#include "exchange/census/Idatosex.h"
#include "exchange/census/Idatosexc.h"
#include "exchange/timeshift/AnadirT.h"
#include "exchange/utilities/csocvuelo.h"

#include "platform/db/Database.h"
#include "platform/text/TextFile.h"
#include "platform/ui/ListView.h"
#include "tests/exchange/census/ImpresoCenso.h"
#include "tests/exchange/census/LibroCenso.h"
#include "tests/support/Controls.h"
#include "tests/support/Pulsar.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;
using testenv::findControl;
using testenv::Pulsacion;

namespace {

// What a window's preparation needs of the test.
struct Entorno {
    ProgramState& state;
    ui::ScriptedDialogs& dialogs;
    // File names are appended to this path with no separator between, so it has to end in one.
    QString datos;
};

// A window with closing words, brought to the point where its store button
// is offered, and what it shows once the store has run.
struct VentanaGrabar {
    const char* nombre;
    // Gives the window to the caller, who owns it. The Entorno passed in is a temporary that ends
    // with the call, so a preparation must not keep a reference to it.
    std::function<std::unique_ptr<QWidget>(const Entorno&)> preparar;
    QString boton;
    QList<std::pair<QString, QString>> cajas; // boxes and what they show after the store
    int filas;                                // rows left in ListView1 (-1: no list)
    // The query must yield a number in its first column, since the test reads that as the count.
    QString grabadas;                         // counts the rows stored (above none)
    QString enfocado;                         // the control left with the focus (empty: any)
};

template <class T = QLineEdit> T* c(QWidget* w, const QString& nombre) {
    return findControl<T>(w, nombre);
}

// ASSERT_TRUE needs a function returning void, which is why this wait stands apart from the
// preparations, which return a window. When it fails it leaves this function alone and the
// preparation carries on. The window has to be active before controls are given the focus and
// typed into.
void mostrar(QWidget* w) {
    w->show();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, testenv::kEsperaMaxima));
}

// The census printout of two pigeons, the second line empty, read for a
// member found by his licence.
std::unique_ptr<QWidget> impreso(const Entorno& t) {
    auto w = std::make_unique<census::Idatosex>(t.state);
    mostrar(w.get());
    QLineEdit* licencia = c(w.get(), u"Text2"_s);
    licencia->setFocus();
    QTest::keyClicks(licencia, u"4711"_s);
    QTest::keyClick(licencia, Qt::Key_Return);
    const QString ruta = t.datos + u"censo3.prn"_s;
    impreso::escribir(ruta, {{u"ESP"_s, u"517"_s, u"21"_s, u"M"_s, u"A"_s},
                             {u"ESP"_s, u"518"_s, u"21"_s, u"M"_s, u"B"_s}});
    QStringList lineas = text::readText(ruta).lines;
    lineas[17].clear();
    text::writeLines(ruta, lineas);
    // The answer is queued before the click, because click() runs the button's handler before it
    // returns.
    t.dialogs.expectOpenFile(u"Abrir"_s, ruta);
    c<QPushButton>(w.get(), u"Command1"_s)->click();
    QCoreApplication::processEvents();
    return w;
}

// The census workbook of two pigeons read and its licence kind chosen.
std::unique_ptr<QWidget> libro(const Entorno& t) {
    auto w = std::make_unique<census::Idatosexc>(t.state);
    mostrar(w.get());
    const QString ruta = t.datos + u"censo.xlsx"_s;
    // The workbook is made for 4711, the member SetUp stores and the one kPalomas counts by.
    libros::escribirLibro(ruta, libros::censo(u"4711"_s), u"CENSO"_s);
    t.dialogs.expectOpenFile(u"Abrir"_s, ruta);
    c<QPushButton>(w.get(), u"Command4"_s)->click();
    auto* ficheros = c<QListWidget>(w.get(), u"List1"_s);
    ficheros->setFocus();
    QTest::keyClick(ficheros, Qt::Key_Return);
    c<QPushButton>(w.get(), u"Command1"_s)->click();
    auto* licConc = c<QRadioButton>(w.get(), u"Option1"_s);
    licConc->setFocus();
    licConc->click();
    QCoreApplication::processEvents();
    return w;
}

// Race C1 of two days, one arrival of club 0001 listed an hour later.
std::unique_ptr<QWidget> horas(const Entorno& t) {
    t.state.dbPal.execute(u"insert into concurso (cocodigo, conombre, cosuelta, coamanecer, "
                          u"coatardecer, codias) values ('C1', 'VUELTA', '07:00', '07:30', "
                          u"'21:00', 2)"_s);
    t.state.dbPal.execute(u"insert into palclub (pcccodigo, pcclub, pctice, pcrema) values "
                          u"('C1', '0001', '10:00', '48:00')"_s);
    t.state.dbPal.execute(u"insert into club (ccodigo, cnombre) values ('0001', 'CLUB UNO')"_s);
    // The arrival is 10:15:30 and Text7 is given 010000, one hour, so the stored row must read
    // 11:15:30, the time the AnadirT entry counts. Changing either value means changing that
    // query.
    t.state.dbPal.execute(
        u"insert into coldeta (codigo, club, socio, anilla, comprobacion, dia, distancia, "
        u"nreloj, desviacion1, desviacion2) values ('C1', '0001', '4711', '24-1', '10:15:30', "
        u"'1', 210000, '1', 0, 0)"_s);
    t.state.SeparadorDecimal = u","_s;
    auto w = std::make_unique<timeshift::AnadirT>(t.state);
    mostrar(w.get());
    // The first element is spelled std::pair to give the list its type; the bare braces after it
    // cannot supply one.
    for (const auto& [caja, texto] :
         {std::pair{u"Text5"_s, u"C1"_s}, {u"Text3"_s, u"0001"_s}, {u"Text7"_s, u"010000"_s}}) {
        QLineEdit* e = c(w.get(), caja);
        e->setFocus();
        QTest::keyClicks(e, texto);
        QTest::keyClick(e, Qt::Key_Return);
    }
    c<QPushButton>(w.get(), u"Command1"_s)->click();
    QCoreApplication::processEvents();
    return w;
}

// The census pigeon of member 4711 passed to member B2.
std::unique_ptr<QWidget> paso(const Entorno& t) {
    t.state.dbPal.execute(u"insert into socios (slicencia, snombre, sclub) values "
                          u"('B2', 'LUIS', '0002')"_s);
    t.state.dbPal.execute(u"insert into paloma (panilla, psocio, pclub) values "
                          u"('26-1', '4711', '0012')"_s);
    // Set before the window is built, since the constructor is handed this state.
    t.state.BotonPulsado = u"Command23"_s;
    auto w = std::make_unique<utilities::csocvuelo>(t.state);
    mostrar(w.get());
    for (const auto& [caja, texto] : {std::pair{u"Text1"_s, u"4711"_s}, {u"Text3"_s, u"B2"_s}}) {
        QLineEdit* e = c(w.get(), caja);
        e->setFocus();
        QTest::keyClicks(e, texto);
        QTest::keyClick(e, Qt::Key_Return);
    }
    return w;
}

const QString kPalomas = u"select count(*) from paloma where psocio = '4711'"_s;

// The test parameter is an index into this array and the suite's range follows its size, so a new
// entry is run with every way of pressing without further change.
const VentanaGrabar kVentanas[] = {
    {.nombre = "Idatosex",
     .preparar = impreso,
     .boton = u"Command3"_s,
     .cajas =
         {{u"Text1"_s,
           u"Proceso Terminado; sin anilla, no se ha grabado la l\u00ednea 18 de censo3.prn"_s},
          {u"Text4"_s, u"2"_s}},
     .filas = 2,
     .grabadas = kPalomas,
     .enfocado = u"ListView1"_s},
    {.nombre = "Idatosexc",
     .preparar = libro,
     .boton = u"Command3"_s,
     .cajas = {{u"Text1"_s, u"Censo Grabado; 2 Palomas"_s}},
     .filas = 2,
     .grabadas = kPalomas,
     .enfocado = {}},
    {.nombre = "AnadirT",
     .preparar = horas,
     .boton = u"Command3"_s,
     .cajas = {{u"Text8"_s, u"Proceso Terminado"_s}},
     .filas = 1,
     .grabadas = u"select count(*) from coldeta where comprobacion = '11:15:30'"_s,
     .enfocado = {}},
    {.nombre = "csocvuelo",
     .preparar = paso,
     .boton = u"Command1"_s,
     .cajas = {{u"Text5"_s, u"Proceso Terminado"_s}, {u"Text4"_s, u"LUIS"_s}},
     .filas = -1,
     .grabadas = u"select count(*) from paloma where psocio = 'B2'"_s,
     .enfocado = {}},
};

class PulsarGrabar : public testenv::ProgramTest,
                     public testing::WithParamInterface<std::tuple<int, Pulsacion>> {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        state().SeparadorFecha = u"/"_s;
        state().dbPal.execute(u"insert into socios (slicencia, snombre, sclub, licreg, licnac) "
                              u"values ('4711', 'ANA', '0012', 'R-1', 'N-1')"_s);
    }
    // Runs even when the body ends early at an ASSERT or the skip, so the scripted dialogs are
    // checked then as well.
    void TearDown() override { dialogs().verifyDrained(); }
};

// However the store button is pressed, the window ends the same: the store
// done, its closing words and the list shown, the focus where the store puts
// it and not lost.
TEST_P(PulsarGrabar, EveryWayOfPressingTheStoreLeavesTheSameWindow) {
    const auto [indice, como] = GetParam();
    const VentanaGrabar& v = kVentanas[indice];
    std::unique_ptr<QWidget> w = v.preparar({state(), dialogs(), datos()});
    ASSERT_TRUE(w);
    QPushButton* boton = c<QPushButton>(w.get(), v.boton);
    // A text such as "&Grabar" yields Alt+G, one without an ampersand yields an empty sequence.
    // The text is read from the live button, so the skip can come only after the preparation.
    if (como == Pulsacion::Atajo && QKeySequence::mnemonic(boton->text()).isEmpty())
        GTEST_SKIP() << "the button has no shortcut";
    testenv::pulsar(boton, como);

    for (const auto& [caja, texto] : v.cajas) {
        EXPECT_EQ(c(w.get(), caja)->text(), texto) << caja.toStdString();
        EXPECT_TRUE(c(w.get(), caja)->isVisible()) << caja.toStdString();
    }
    if (v.filas >= 0) {
        EXPECT_EQ(c<ui::ListView>(w.get(), u"ListView1"_s)->rowCount(), v.filas);
    }
    // A count returns a row even when it is zero, so next() proves just that the query ran; the
    // comparison below proves the store.
    db::Reader r = state().dbPal.read(v.grabadas);
    ASSERT_TRUE(r.next());
    EXPECT_GT(r.value(0).toInt(), 0) << "the store is done";
    // With the variable set to a folder, the window is saved there, for example as
    // Idatosex-grabado.png. The name leaves out the way of pressing, so a later case of the same
    // window overwrites the picture.
    if (const QString png = qEnvironmentVariable("TIRSEL_PNG"); !png.isEmpty())
        w->grab().save(png + u"/%1-grabado.png"_s.arg(QLatin1String(v.nombre)));
    QWidget* foco = QApplication::focusWidget();
    // focusWidget() is null when no control has the focus. This must be an ASSERT, because the
    // lines after it dereference foco.
    ASSERT_TRUE(foco && foco->window() == w.get()) << "the focus is lost";
    EXPECT_TRUE(foco->isVisible() && foco->isEnabled()) << foco->objectName().toStdString();
    if (!v.enfocado.isEmpty()) {
        EXPECT_EQ(foco->objectName(), v.enfocado);
    }
}

// Test names must be unique within a suite, so the window's name is combined with the way of
// pressing.
std::string nombreCaso(const testing::TestParamInfo<PulsarGrabar::ParamType>& i) {
    return testenv::nombreCaso(kVentanas[std::get<0>(i.param)].nombre, std::get<1>(i.param));
}

// Range leaves out its end, so four windows give indices 0 to 3, each paired with every value of
// kPulsaciones.
INSTANTIATE_TEST_SUITE_P(Ventanas, PulsarGrabar,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(kVentanas))),
                                          testing::ValuesIn(testenv::kPulsaciones)),
                         nombreCaso);

} // namespace
