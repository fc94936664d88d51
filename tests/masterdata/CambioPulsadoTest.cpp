#include "masterdata/members/Socio1.h"
#include "masterdata/pigeons/Palomas1.h"

#include "platform/ui/ListView.h"
#include "tests/masterdata/pigeons/Censo.h"
#include "tests/support/Controls.h"
#include "tests/support/Pulsar.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using testenv::findControl;
using testenv::Pulsacion;

namespace {

// A code change of a list window: its frame opened on the chosen row and the
// new code typed, the "Aceptar" that stores it and hides the frame with
// itself, and what the window shows once it has.
struct Cambio {
    const char* nombre;
    std::function<std::unique_ptr<QWidget>(ProgramState&)> abrir;
    std::function<void(listas::VentanaListaBase&)> listar; // once shown (none: it lists itself)
    int accion;       // the toolbar action that opens the frame
    QString caja;     // the new code's box
    QString nueva;    // typed in it
    QString boton;    // the frame's "Aceptar"
    QString marco;    // the frame
    QString pregunta; // asked before the change
    QString hecho;    // counts the rows changed (above none)
    QString cuenta;   // the label counting the list's rows
    QString contada;  // what it says after the change
};

const Cambio kCambios[] = {
    {.nombre = "AnillaDePaloma",
     .abrir = [](ProgramState& s) { return std::make_unique<pigeons::Palomas1>(s); },
     .listar = [](listas::VentanaListaBase& w) { static_cast<pigeons::Palomas1&>(w).listp(); },
     .accion = 9,
     .caja = u"Text2"_s,
     .nueva = u"26-8"_s,
     .boton = u"Command1"_s,
     .marco = u"Frame2"_s,
     .pregunta = u"\u00bfDeseas Cambiar la Anilla?"_s,
     .hecho = u"select count(*) from paloma where panilla = '26-8'"_s,
     .cuenta = u"Label19"_s,
     .contada = u"2 Palomas"_s},
    {.nombre = "LicenciaDeSocio",
     .abrir = [](ProgramState& s) { return std::make_unique<socios::Socio1>(s); },
     .listar = {},
     .accion = 7,
     .caja = u"Text4"_s,
     .nueva = u"15"_s,
     .boton = u"Command5"_s,
     .marco = u"Frame5"_s,
     .pregunta = u"\u00bfDeseas Cambiar la Licencia?"_s,
     .hecho = u"select count(*) from socios where slicencia = '15'"_s,
     .cuenta = u"Label59"_s,
     .contada = u"Total Socios 2"_s},
};

class CambioPulsado : public CensoTest,
                      public testing::WithParamInterface<std::tuple<int, Pulsacion>> {
protected:
    void SetUp() override {
        CensoTest::SetUp();
        state().TipoInstalacion = core::Instalacion::Federacion;
        state().SeparadorFecha = u"/"_s;
        club(u"1"_s, u"UNO"_s);
        socio(u"10"_s, u"ANA"_s, u"1"_s);
        socio(u"9"_s, u"LUIS"_s, u"1"_s);
        paloma(u"26-1"_s, u"10"_s, u"1"_s);
        paloma(u"26-2"_s, u"10"_s, u"1"_s);
    }
    void TearDown() override {
        CensoTest::TearDown();
        windows().closeAll();
    }
};

// However its "Aceptar" is pressed, a change that hides the button with its
// frame is stored and leaves the list refilled and counted, with the focus on
// it; no control entered on the way undoes the change.
TEST_P(CambioPulsado, EveryWayOfPressingTheChangeLeavesTheSameWindow) {
    const auto [indice, como] = GetParam();
    const Cambio& c = kCambios[indice];
    std::unique_ptr<QWidget> ventana = c.abrir(state());
    auto* w = qobject_cast<listas::VentanaListaBase*>(ventana.get());
    windows().track(w);
    w->show();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, testenv::kEsperaMaxima));
    if (c.listar)
        c.listar(*w);
    w->elegirFila(0);
    w->listaMostrada()->setFocus();
    w->accion(c.accion)->trigger();
    auto* caja = findControl<QLineEdit>(w, c.caja);
    ASSERT_TRUE(caja->hasFocus());
    QTest::keyClicks(caja, c.nueva);
    QTest::keyClick(caja, Qt::Key_Return); // checks the code, as before "Aceptar"
    auto* boton = findControl<QPushButton>(w, c.boton);
    dialogs().expectMessage(c.pregunta, ui::Answer::Yes);
    testenv::pulsar(boton, como);

    db::Reader r = state().dbPal.read(c.hecho);
    ASSERT_TRUE(r.next());
    EXPECT_GT(r.value(0).toInt(), 0) << "the change is stored";
    EXPECT_TRUE(findControl<QGroupBox>(w, c.marco)->isHidden());
    EXPECT_EQ(findControl<QLabel>(w, c.cuenta)->text(), c.contada);
    EXPECT_EQ(w->filasListadas(), 2);
    QWidget* foco = QApplication::focusWidget();
    ASSERT_TRUE(foco && foco->window() == w) << "the focus is lost";
    EXPECT_EQ(foco, w->listaMostrada()) << foco->objectName().toStdString();
}

std::string nombreCaso(const testing::TestParamInfo<CambioPulsado::ParamType>& i) {
    return testenv::nombreCaso(kCambios[std::get<0>(i.param)].nombre, std::get<1>(i.param));
}

INSTANTIATE_TEST_SUITE_P(Ventanas, CambioPulsado,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(kCambios))),
                                          testing::ValuesIn(testenv::kPulsaciones)),
                         nombreCaso);

} // namespace
