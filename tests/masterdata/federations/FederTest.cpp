#include "masterdata/federations/Feder.h"
#include "common/lookups/NombresVentanas.h"
#include "platform/ui/ListView.h"
#include "tests/common/lookups/Temporada.h"
#include "tests/support/Controls.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

// The federation list as the record window reads it: its list and its add box.
struct ListaFalsa {
    QWidget w;
    ui::ListView* lista;
    QLineEdit* alta;
    ListaFalsa() {
        w.setObjectName(QString(ventanas::Feder1));
        auto* v = new QVBoxLayout(&w);
        lista = new ui::ListView(&w);
        lista->setObjectName(u"ListView1"_s);
        lista->setColumns({ui::ListColumn{u"codigo"_s}});
        alta = new QLineEdit(&w);
        alta->setObjectName(u"Text2"_s);
        v->addWidget(lista);
        v->addWidget(alta);
        w.show();
    }
};

class Federacion : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        pal().execute(u"insert into federaciones (ccodigo, cnombre, ccalle, ccodpostal, "
                      u"ctelefono, Nif, czona, anillas) values "
                      u"('3', 'fed sur', 'calle uno', '28a01', '91', null, 'Z', 500), "
                      u"('5', 'fed norte', null, null, null, 'x9', null, 0)"_s);
        state().rsFederaciones =
            pal().openRecordset(u"select * from federaciones order by val(ccodigo)"_s);
        for (const QString& c : {u"3"_s, u"5"_s}) {
            lista.lista->addRow(c, {c});
        }
        lista.lista->selectRow(lista.lista->row(0));
        windows().track(&lista.w);
    }
    void TearDown() override { dialogs().verifyDrained(); }
    db::Database& pal() { return state().dbPal; }
    void modo(bool modificar, bool alta, bool consulta) {
        state().Modificar = modificar;
        state().Alta = alta;
        state().Consulta = consulta;
    }
    QString campo(const QString& codigo, const QString& columna) {
        auto rs = pal().openRecordset(u"select * from federaciones where ccodigo = ?"_s, {codigo});
        if (rs.eof()) {
            return u"<sin fila>"_s;
        }
        const QVariant v = rs.value(columna);
        return v.isNull() ? u"<null>"_s : v.toString();
    }
    static QLineEdit* caja(QWidget& w, const QString& n) { return findControl<QLineEdit>(&w, n); }
    static void aceptar(QWidget& w) {
        caja(w, u"Text2"_s)->setFocus(); // the buttons show from the name box on
        findControl<QPushButton>(&w, u"Command1"_s)->click();
    }
    ListaFalsa lista;
};

TEST_F(Federacion, AddShowsTheNewCodeAndStoresTheRowInCapitals) {
    modo(false, true, false);
    lista.alta->setText(u"7"_s);
    federaciones::Feder w(state());
    w.show();
    QApplication::setActiveWindow(&w);
    EXPECT_EQ(w.windowTitle(), u"Mantenimiento de Federaciones Año :2026"_s);
    EXPECT_EQ(caja(w, u"Text1"_s)->text(), u"7"_s);
    EXPECT_EQ(caja(w, u"Text2"_s)->text(), QString());
    EXPECT_EQ(findControl<QComboBox>(&w, u"Combo1"_s)->currentText(), u"Peninsular"_s);
    caja(w, u"Text2"_s)->setText(u"fed este"_s);
    caja(w, u"Text5"_s)->setText(u"28b02"_s);
    caja(w, u"Text7"_s)->setText(u"a@b.es"_s);
    aceptar(w);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(campo(u"7"_s, u"cnombre"_s), u"FED ESTE"_s);
    EXPECT_EQ(campo(u"7"_s, u"ccodpostal"_s), u"28b02"_s);
    EXPECT_EQ(campo(u"7"_s, u"ccorreo"_s), u"A@B.ES"_s);
    EXPECT_EQ(campo(u"7"_s, u"Nif"_s), QString());
    EXPECT_EQ(campo(u"7"_s, u"czona"_s), u"<null>"_s);
    EXPECT_EQ(campo(u"7"_s, u"anillas"_s), u"<null>"_s);
    EXPECT_FALSE(state().Consulta.toBool());
}

TEST_F(Federacion, ModifyAndConsultShowTheSelectedRowInCapitalsWithTheCodeLocked) {
    struct Caso {
        bool consulta;
        Qt::FocusPolicy foco; // consult mode keeps the code box in the Tab order
    };
    for (const Caso c : {Caso{false, Qt::ClickFocus}, Caso{true, Qt::StrongFocus}}) {
        modo(true, false, c.consulta);
        lista.lista->selectRow(lista.lista->row(0));
        state().ClaveSeleccionada = u"5"_s; // stale: the list's selected row wins
        federaciones::Feder w(state());
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_EQ(state().ClaveSeleccionada.toString(), u"3"_s);
        EXPECT_EQ(state().IndiceLista.toInt(), 1);
        EXPECT_EQ(caja(w, u"Text1"_s)->text(), u"3"_s);
        EXPECT_EQ(caja(w, u"Text2"_s)->text(), u"FED SUR"_s);
        EXPECT_EQ(caja(w, u"Text3"_s)->text(), u"CALLE UNO"_s);
        EXPECT_EQ(caja(w, u"Text9"_s)->text(), QString()); // Null
        EXPECT_TRUE(caja(w, u"Text1"_s)->isReadOnly());
        EXPECT_EQ(caja(w, u"Text1"_s)->focusPolicy(), c.foco);
        caja(w, u"Text6"_s)->setText(u"912"_s);
        aceptar(w);
        EXPECT_EQ(campo(u"3"_s, u"cnombre"_s), u"FED SUR"_s);
        EXPECT_EQ(campo(u"3"_s, u"ctelefono"_s), u"912"_s);
        EXPECT_EQ(campo(u"3"_s, u"czona"_s), u"Z"_s);
        EXPECT_EQ(campo(u"3"_s, u"anillas"_s), u"500"_s);
        EXPECT_FALSE(state().Consulta.toBool());
    }
}

TEST_F(Federacion, EveryOtherWayOutStoresNothing) {
    const std::pair<const char*, std::function<void(QWidget&)>> salidas[] = {
        {"Cancelar", [](QWidget& w) { findControl<QPushButton>(&w, u"Command2"_s)->click(); }},
        {"Salir", [](QWidget& w) { findControl<QPushButton>(&w, u"Command3"_s)->click(); }},
        {"cb", [](QWidget& w) { findControl<QAction>(&w, u"cb"_s)->trigger(); }},
        {"Ctrl+S",
         [](QWidget& w) { QTest::keyClick(caja(w, u"Text2"_s), Qt::Key_S, Qt::ControlModifier); }},
        {"Esc", [](QWidget& w) { QTest::keyClick(caja(w, u"Text3"_s), Qt::Key_Escape); }},
    };
    for (const auto& [nombre, salir] : salidas) {
        modo(true, false, true);
        federaciones::Feder w(state());
        w.show();
        QApplication::setActiveWindow(&w);
        caja(w, u"Text2"_s)->setFocus();
        caja(w, u"Text2"_s)->setText(u"otro nombre"_s);
        salir(w);
        EXPECT_FALSE(w.isVisible()) << nombre;
        EXPECT_FALSE(state().Consulta.toBool()) << nombre;
        EXPECT_EQ(campo(u"3"_s, u"cnombre"_s), u"fed sur"_s) << nombre;
    }
}

TEST_F(Federacion, NameBoxShowsTheButtonsOnlyWithACode) {
    modo(false, true, false);
    lista.alta->setText({});
    federaciones::Feder w(state());
    w.show();
    QApplication::setActiveWindow(&w);
    caja(w, u"Text2"_s)->setFocus();
    EXPECT_FALSE(findControl<QPushButton>(&w, u"Command1"_s)->isVisible());
    EXPECT_TRUE(findControl<QPushButton>(&w, u"Command3"_s)->isVisible());
    testenv::expectUniqueControlNames(&w);
}

} // namespace
