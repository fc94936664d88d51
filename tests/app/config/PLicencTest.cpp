#include "app/config/PLicenc.h"
#include "core/ProgramState.h"
#include "tests/app/config/ConfigFixture.h"
#include "tests/support/Controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

class PLicencTest : public config_test::ConfigTest {
protected:
    QWidget* abrir() {
        ventana_ = std::make_unique<config::PLicenc>(state());
        mostrar(ventana_.get());
        return ventana_.get();
    }
    void TearDown() override { ventana_.reset(); }
    QLineEdit* caja(const QString& n) { return findControl<QLineEdit>(ventana_.get(), n); }
    QPushButton* boton(const QString& n) { return findControl<QPushButton>(ventana_.get(), n); }
    void modificar() { pulsar(boton(u"confModificar"_s)); }
    void aceptar() { pulsar(boton(u"ConfAceptar"_s)); }

    std::unique_ptr<config::PLicenc> ventana_;
};

TEST_F(PLicencTest, NationalPricesFollowInstallationAndRegionCode) {
    const struct {
        core::Instalacion tipo;
        QString codRegion;
        bool nacional;
        QString titulo;
    } casos[] = {
        {core::Instalacion::Club, u"Kor"_s, false, u"Licencias Regionales"_s},
        {core::Instalacion::Club, u"Zir"_s, false, u"Licencias Regionales"_s},
        {core::Instalacion::Club, u"Ust"_s, true, u"Licencias Nac y Reg"_s},
        {core::Instalacion::Federacion, u"Kor"_s, true, u"Licencias Nac y Reg"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(core::nombreInstalacion(c.tipo).toStdString() + " " +
                     c.codRegion.toStdString());
        state().TipoInstalacion = c.tipo;
        state().CodRegion = c.codRegion;
        QWidget* w = abrir();
        testenv::expectUniqueControlNames(w);
        EXPECT_EQ(w->objectName(), u"PLicenc"_s);
        EXPECT_EQ(w->windowTitle(), u"Configuración de las Licencias"_s);
        EXPECT_EQ(status().text(), u"Precio de Licencias"_s);
        EXPECT_EQ(findControl<QLabel>(w, u"conf"_s)->text(), c.titulo);
        EXPECT_FALSE(caja(u"Text4"_s)->isEnabled()); // locked until "&Modificar"
        modificar();
        EXPECT_EQ(foco(), caja(u"Text7"_s));
        for (const char* n : {"Text1", "Text2", "Text3", "Text6"}) {
            EXPECT_EQ(caja(QString::fromLatin1(n))->isEnabled(), c.nacional) << n;
        }
        for (const char* n : {"Text4", "Text5", "Text7", "Text8", "Text9", "Text10"}) {
            EXPECT_TRUE(caja(QString::fromLatin1(n))->isEnabled()) << n;
        }
    }
}

TEST_F(PLicencTest, EmptyTableOpensEmptyAndPricesReadBackWithTheirDecimals) {
    state().TipoInstalacion = core::Instalacion::Federacion;
    abrir();
    for (int i = 1; i <= 10; ++i) {
        EXPECT_TRUE(caja(u"Text"_s + QString::number(i))->text().isEmpty()) << i;
    }
    modificar();
    entrada(u"30,35"_s); // Text7
    caja(u"Text1"_s)->setText(u"45,5"_s);
    caja(u"Text4"_s)->setText(u"8,75"_s);
    caja(u"Text10"_s)->setText(u"1"_s);
    aceptar();
    EXPECT_EQ(filasPal(u"licencia"_s), 1);
    EXPECT_EQ(leerPal(u"licencia"_s, u"lrega"_s).toDouble(), 30.35);
    EXPECT_EQ(leerPal(u"licencia"_s, u"panilla"_s), u"1,00"_s);
    EXPECT_EQ(foco(), boton(u"confModificar"_s));

    abrir();
    EXPECT_EQ(caja(u"Text7"_s)->text(), u"30,35"_s);
    EXPECT_EQ(caja(u"Text1"_s)->text(), u"45,5"_s);
    EXPECT_EQ(caja(u"Text4"_s)->text(), u"8,75"_s);
    EXPECT_EQ(caja(u"Text10"_s)->text(), u"1,00"_s);
}

TEST_F(PLicencTest, EmptiedBoxesAndAmountsThatAreNoNumber) {
    state().TipoInstalacion = core::Instalacion::Federacion;
    abrir();
    modificar();
    enfocar(caja(u"Text1"_s));
    entrada(u""_s);
    EXPECT_EQ(caja(u"Text1"_s)->text(), u"0"_s);
    enfocar(caja(u"Text7"_s));
    entrada(u""_s);
    EXPECT_EQ(caja(u"Text7"_s)->text(), u""_s);

    // A price that is no amount would be lost: it is refused and nothing stored.
    // The refusal names the box and shows the form of an amount.
    caja(u"Text8"_s)->setText(u"3.5"_s);
    dialogs()
        .expectMessage(
            u"Importe Incorrecto en \"Lic Regionales - Lic Juvenil\": escriba el importe como 3,5"_s)
        .title(u"Aviso"_s);
    aceptar();
    EXPECT_EQ(filasPal(u"licencia"_s), 0);
    EXPECT_TRUE(boton(u"ConfAceptar"_s)->isEnabled());
    EXPECT_EQ(foco(), caja(u"Text8"_s));
    caja(u"Text8"_s)->setText(u"12"_s);
    aceptar();
    EXPECT_EQ(filasPal(u"licencia"_s), 1);
    EXPECT_EQ(leerPal(u"licencia"_s, u"lnaca"_s).toDouble(), 0.0);
    EXPECT_TRUE(leerPal(u"licencia"_s, u"lrega"_s).isNull());
}

} // namespace
