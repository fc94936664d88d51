#include "common/coordinates/lamutm.h"

#include "tests/common/coordinates/SociosFixture.h"
#include "tests/common/coordinates/VentanaTest.h"

#include <QGroupBox>

using namespace Qt::StringLiterals;

namespace {

class LamutmTest : public VentanaTest<coords::lamutm> {
protected:
    void abrirSobreTemporada() {
        state().dbPal = temporada;
        ventana = std::make_unique<coords::lamutm>(state());
        ventana->show();
        QApplication::setActiveWindow(ventana.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
        asentar();
    }
    void verAviso(const QString& texto) {
        dialogs.expectMessage(texto).title(u"Aviso"_s).icon(ui::Icon::Information);
    }
    void escribirPunto(const QString& x, const QString& y) {
        ASSERT_EQ(foco(), caja("Text1"));
        entrada(x);
        entrada(y);
        entrada(u"W"_s);
    }
    QGroupBox* pregunta() { return ventana->findChild<QGroupBox*>(u"Frame3"_s); }

    db::Database temporada = crearTemporadaSocios(datos() + u"Pal26.mdb"_s);
};

TEST_F(LamutmTest, OpensReadyForTheAbscissa) {
    abrirSobreTemporada();
    EXPECT_EQ(ventana->windowTitle(), u"Conv. de Coordenadas Lambert a UTM Huso 30"_s);
    EXPECT_EQ(foco(), caja("Text1"));
    EXPECT_EQ(caja("Text1")->selectedText(), u"000000"_s);
    for (const char* n : {"Text2", "Text6", "Text3", "Text4", "Text5"}) {
        EXPECT_TRUE(caja(n)->text().isEmpty()) << n;
    }
    EXPECT_FALSE(boton("Command1")->isEnabled());
    EXPECT_FALSE(boton("Command3")->isEnabled());
    EXPECT_FALSE(pregunta()->isVisible());
}

TEST_F(LamutmTest, ReopensTheSharedMembersInLicenceOrder) {
    altaSocio(temporada, u"10"_s, 0.0, 0.0);
    altaSocio(temporada, u"9"_s, 0.0, 0.0);
    state().rsSocios = temporada.openRecordset(u"select * from socios order by slicencia"_s);
    ASSERT_EQ(state().rsSocios.text(u"slicencia"_s), u"10"_s);
    abrirSobreTemporada();
    ASSERT_TRUE(state().rsSocios.isOpen());
    EXPECT_EQ(state().rsSocios.text(u"slicencia"_s), u"9"_s);
}

TEST_F(LamutmTest, ConvertsATypedPointWhateverTheHemisphereBoxHolds) {
    abrirSobreTemporada();
    ASSERT_EQ(foco(), caja("Text1"));
    entrada(u"900000"_s);
    EXPECT_EQ(caja("Text2")->selectedText(), u"0000000"_s);
    entrada(u"800000"_s);
    EXPECT_EQ(caja("Text6")->text(), u"W"_s);
    entrada(u"q"_s);
    EXPECT_EQ(foco(), boton("Command1"));
    pulsar(boton("Command1"));
    EXPECT_EQ(caja("Text3")->text(), u"743123,16"_s);
    EXPECT_EQ(caja("Text4")->text(), u"4626162,90"_s);
    EXPECT_EQ(caja("Text5")->text(), u"30"_s);
    EXPECT_FALSE(boton("Command1")->isEnabled());
    EXPECT_TRUE(boton("Command3")->isEnabled());
    EXPECT_EQ(foco(), boton("Command2"));

    pulsar(boton("Command3"));
    EXPECT_EQ(foco(), caja("Text1"));
    EXPECT_TRUE(caja("Text3")->text().isEmpty());
}

TEST_F(LamutmTest, RefusesLeavingAnEmptyCoordinate) {
    abrirSobreTemporada();
    teclear(u""_s);
    verAviso(u"Abcisa Incorrecta "_s);
    pulsar(boton("Command2"));
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(foco(), caja("Text1"));

    entrada(u"600000"_s);
    teclear(u""_s);
    verAviso(u"Ordenada Incorrecta "_s);
    tecla(Qt::Key_Tab);
    EXPECT_EQ(foco(), caja("Text2"));
    // Esc closes from either coordinate box, even empty.
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(ventana->isVisible());
}

TEST_F(LamutmTest, RefusesAPointWhereTheConversionHasNoValue) {
    abrirSobreTemporada();
    escribirPunto(u"600000"_s, u"8202951"_s);
    verAviso(u"Coordenadas fuera de rango"_s);
    pulsar(boton("Command1"));
    EXPECT_TRUE(caja("Text3")->text().isEmpty());
}

TEST_F(LamutmTest, AskingForTheMemberPassCanBeDeclined) {
    altaSocio(temporada, u"1"_s, 600000.0, 600000.0, 1.0, 2.0, u"29"_s);
    abrirSobreTemporada();
    pulsar(boton("Command4"));
    EXPECT_TRUE(pregunta()->isVisible());
    EXPECT_EQ(foco(), boton("Command5"));
    EXPECT_FALSE(boton("Command4")->isEnabled());
    EXPECT_FALSE(boton("Command2")->isEnabled());

    dialogs.expectMessage(u"¿Deseas Comemenzar el Proceso?"_s, ui::Answer::No)
        .title(u"Aviso"_s)
        .buttons(ui::Buttons::YesNo)
        .icon(ui::Icon::None);
    pulsar(boton("Command5"));
    EXPECT_TRUE(pregunta()->isVisible());
    EXPECT_EQ(leerSocio(temporada, u"1"_s).sabcisa.toDouble(), 1.0);

    pulsar(boton("Command6"));
    EXPECT_FALSE(pregunta()->isVisible());
    EXPECT_TRUE(boton("Command4")->isEnabled());
    EXPECT_TRUE(boton("Command2")->isEnabled());

    // The single-point conversion behaves as before.
    QTest::mouseClick(caja("Text1"), Qt::LeftButton);
    asentar();
    escribirPunto(u"600000"_s, u"600000"_s);
    pulsar(boton("Command1"));
    EXPECT_FALSE(boton("Command1")->isEnabled());
    EXPECT_TRUE(boton("Command3")->isEnabled());
    EXPECT_EQ(foco(), boton("Command2"));
}

TEST_F(LamutmTest, TheMemberPassConvertsEveryMemberAndShowsTheLast) {
    altaSocio(temporada, u"9"_s, 600000.0, 600000.0);
    altaSocio(temporada, u"10"_s, 412345.7, 512345.6);
    altaSocio(temporada, u"2"_s, 0.0, 600000.0, 1.0, 2.0, u"29"_s);
    abrirSobreTemporada();
    pulsar(boton("Command4"));
    dialogs.expectMessage(u"¿Deseas Comemenzar el Proceso?"_s, ui::Answer::Yes);
    verAviso(u" Proceso Terminado"_s);
    pulsar(boton("Command5"));

    EXPECT_DOUBLE_EQ(leerSocio(temporada, u"9"_s).sabcisa.toDouble(), 441415.35);
    EXPECT_DOUBLE_EQ(leerSocio(temporada, u"10"_s).sordenada.toDouble(), 4341862.37);
    EXPECT_EQ(leerSocio(temporada, u"10"_s).shuso.toString(), u"30"_s);
    EXPECT_EQ(leerSocio(temporada, u"2"_s).sabcisa.toDouble(), 1.0);

    EXPECT_FALSE(pregunta()->isVisible());
    EXPECT_TRUE(boton("Command4")->isEnabled());
    EXPECT_TRUE(boton("Command2")->isEnabled());
    EXPECT_EQ(caja("Text3")->text(), u"252907,99"_s);
    EXPECT_EQ(caja("Text4")->text(), u"4341862,37"_s);
    EXPECT_EQ(caja("Text5")->text(), u"30"_s);
}

TEST_F(LamutmTest, TheMemberPassNamesAMemberItCannotConvertAndChangesNothing) {
    altaSocio(temporada, u"1"_s, 600000.0, 600000.0, 1.0, 2.0, u"29"_s);
    altaSocio(temporada, u"7"_s, 600000.0, 8202950.9);
    abrirSobreTemporada();
    pulsar(boton("Command4"));
    dialogs.expectMessage(u"¿Deseas Comemenzar el Proceso?"_s, ui::Answer::Yes);
    verAviso(u"Coordenadas fuera de rango: socio 7"_s);
    pulsar(boton("Command5"));
    EXPECT_EQ(leerSocio(temporada, u"1"_s).sabcisa.toDouble(), 1.0);
    EXPECT_FALSE(pregunta()->isVisible());
}

} // namespace
