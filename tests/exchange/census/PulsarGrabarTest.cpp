#include "exchange/census/Idatosex.h"
#include "exchange/census/Idatosexc.h"

#include "platform/db/Database.h"
#include "platform/text/TextFile.h"
#include "platform/ui/ListView.h"
#include "tests/exchange/census/ImpresoCenso.h"
#include "tests/exchange/otherimport/Libros.h"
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
    QString datos;
};

// A window with closing words, brought to the point where its store button
// is offered, and what it shows once the store has run.
struct VentanaGrabar {
    const char* nombre;
    std::function<std::unique_ptr<QWidget>(const Entorno&)> preparar;
    QString boton;
    QString cierre;   // the closing words of its status box Text1
    int filas;        // rows left in ListView1
    QString cuenta;   // what Text4 shows (empty: not checked)
    QString enfocado; // the control left with the focus (empty: any usable control)
};

template <class T = QLineEdit> T* c(QWidget* w, const QString& nombre) {
    return findControl<T>(w, nombre);
}

void mostrar(QWidget* w) {
    w->show();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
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
    libros::escribirLibro(ruta,
                          {{u"J16"_s, 2024.0},
                           {u"D17"_s, u"ANA"_s},
                           {u"K17"_s, u"4711"_s},
                           {u"F24"_s, 2.0},
                           {u"B26"_s, 1.0},
                           {u"C26"_s, u"Espa\u00f1a"_s},
                           {u"D26"_s, 81507.0},
                           {u"E26"_s, 2024.0},
                           {u"F26"_s, u"M"_s},
                           {u"B27"_s, 2.0},
                           {u"D27"_s, 81508.0},
                           {u"E27"_s, 24.0}},
                          u"CENSO"_s);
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

const VentanaGrabar kVentanas[] = {
    {.nombre = "Idatosex",
     .preparar = impreso,
     .boton = u"Command3"_s,
     .cierre = u"Proceso Terminado; sin anilla, no se ha grabado la l\u00ednea 18 de censo3.prn"_s,
     .filas = 2,
     .cuenta = u"2"_s,
     .enfocado = u"ListView1"_s},
    {.nombre = "Idatosexc",
     .preparar = libro,
     .boton = u"Command3"_s,
     .cierre = u"Censo Grabado; 2 Palomas"_s,
     .filas = 2,
     .cuenta = {},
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
    void TearDown() override { dialogs().verifyDrained(); }
};

// However the store button is pressed, the window ends the same: the store
// done, its closing words and the list shown, the focus where the store puts
// it and not lost.
TEST_P(PulsarGrabar, EveryWayOfPressingTheStoreLeavesTheSameWindow) {
    const auto [indice, como] = GetParam();
    const VentanaGrabar& v = kVentanas[indice];
    SCOPED_TRACE(std::string(v.nombre) + " pressed by " + testenv::nombrePulsacion(como));
    std::unique_ptr<QWidget> w = v.preparar({state(), dialogs(), datos()});
    ASSERT_TRUE(w);
    testenv::pulsar(c<QPushButton>(w.get(), v.boton), como);

    EXPECT_EQ(c(w.get(), u"Text1"_s)->text(), v.cierre);
    EXPECT_TRUE(c(w.get(), u"Text1"_s)->isVisible());
    EXPECT_EQ(c<ui::ListView>(w.get(), u"ListView1"_s)->rowCount(), v.filas);
    if (!v.cuenta.isEmpty()) {
        EXPECT_EQ(c(w.get(), u"Text4"_s)->text(), v.cuenta);
    }
    db::Reader r = state().dbPal.read(u"select count(*) from paloma where psocio = '4711'"_s);
    ASSERT_TRUE(r.next());
    EXPECT_GT(r.value(0).toInt(), 0) << "the pigeons are stored";
    QWidget* foco = QApplication::focusWidget();
    ASSERT_TRUE(foco && foco->window() == w.get()) << "the focus is lost";
    EXPECT_TRUE(foco->isVisible() && foco->isEnabled()) << foco->objectName().toStdString();
    if (!v.enfocado.isEmpty()) {
        EXPECT_EQ(foco->objectName(), v.enfocado);
    }
}

std::string nombreCaso(const testing::TestParamInfo<PulsarGrabar::ParamType>& i) {
    static const char* const formas[] = {"Raton", "TabEspacio", "Atajo"};
    return std::string(kVentanas[std::get<0>(i.param)].nombre) + "_" +
           formas[static_cast<int>(std::get<1>(i.param))];
}

INSTANTIATE_TEST_SUITE_P(Ventanas, PulsarGrabar,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(kVentanas))),
                                          testing::ValuesIn(testenv::kPulsaciones)),
                         nombreCaso);

} // namespace
