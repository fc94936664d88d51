#include "common/coordinates/GeoLamb.h"

#include "tests/common/coordinates/VentanaTest.h"

using namespace Qt::StringLiterals;

namespace {

class GeoLambTest : public VentanaTest<coords::GeoLamb> {
protected:
    // Longitude and latitude typed box by box, then the hemisphere letter.
    void escribirPunto(const QStringList& textos, const QString& hemisferio) {
        EXPECT_EQ(foco(), caja("Text1"));
        for (const QString& t : textos) {
            entrada(t);
        }
        entrada(hemisferio);
    }
    void verAviso(const QString& texto) {
        dialogs.expectMessage(texto).title(u"Aviso"_s).icon(ui::Icon::Information);
    }
};

TEST_F(GeoLambTest, OpensReadyForTheLongitudeDegrees) {
    abrir();
    EXPECT_EQ(ventana->windowTitle(), u"Conv. de Coordenadas Geograficas a Lambert"_s);
    EXPECT_EQ(foco(), caja("Text1"));
    EXPECT_EQ(caja("Text1")->text(), u"00"_s);
    EXPECT_EQ(caja("Text1")->selectedText(), u"00"_s);
    for (const char* n :
         {"Text2", "Text7", "Text8", "Text9", "Text10", "Text6", "Text3", "Text4"}) {
        EXPECT_TRUE(caja(n)->text().isEmpty()) << n;
    }
    EXPECT_FALSE(boton("Command1")->isEnabled());
    EXPECT_FALSE(boton("Command3")->isEnabled());
}

TEST_F(GeoLambTest, ConvertsATypedPointAndOffersAnother) {
    abrir();
    // Each box shows its entry text when reached.
    escribirPunto({u"3"_s, u"41"_s, u"10,7"_s, u"40"_s, u"0"_s, u"0"_s}, u"w"_s);
    EXPECT_EQ(caja("Text6")->text(), u"W"_s);
    EXPECT_EQ(foco(), boton("Command1"));
    pulsar(boton("Command1"));
    EXPECT_EQ(caja("Text3")->text(), u"600000"_s);
    EXPECT_EQ(caja("Text4")->text(), u"599855"_s);
    EXPECT_FALSE(boton("Command1")->isEnabled());
    EXPECT_TRUE(boton("Command3")->isEnabled());

    pulsar(boton("Command3"));
    EXPECT_EQ(foco(), caja("Text1"));
    EXPECT_EQ(caja("Text1")->text(), u"00"_s);
    EXPECT_TRUE(caja("Text3")->text().isEmpty());
    EXPECT_FALSE(boton("Command3")->isEnabled());
}

TEST_F(GeoLambTest, EnterOnTheFocusedButtonPressesIt) {
    abrir();
    escribirPunto({u"3"_s, u"41"_s, u"10,7"_s, u"40"_s, u"0"_s, u"0"_s}, u"W"_s);
    ASSERT_EQ(foco(), boton("Command1"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(caja("Text3")->text(), u"600000"_s);
}

TEST_F(GeoLambTest, BoxesShowTheirEntryTextSelected) {
    abrir();
    const struct {
        const char* caja;
        QString entrada;
    } casos[] = {{"Text2", u"00"_s}, {"Text7", u"00,0"_s},  {"Text8", u"00"_s},
                 {"Text9", u"00"_s}, {"Text10", u"00,0"_s}, {"Text6", u"W"_s}};
    for (const auto& c : casos) {
        tecla(Qt::Key_Tab);
        ASSERT_EQ(foco(), caja(c.caja));
        EXPECT_EQ(caja(c.caja)->text(), c.entrada) << c.caja;
        EXPECT_EQ(caja(c.caja)->selectedText(), c.entrada) << c.caja;
    }
}

TEST_F(GeoLambTest, RefusesMinutesAndSecondsOutsideZeroTo59) {
    const struct {
        const char* caja;
        int tabs; // from Text1
        QString texto;
        QString mensaje; // empty: accepted
    } casos[] = {
        {"Text2", 1, u"60"_s, u"Minutos Incorrecto "_s},
        {"Text9", 4, u"-1"_s, u"Minutos Incorrecto "_s},
        {"Text7", 2, u"59.6"_s, u"Segundos Incorrecto "_s},
        {"Text7", 2, u"59.5"_s, u"Segundos Incorrecto "_s}, // rounds to 60
        {"Text7", 2, u"58.5"_s, {}},                        // rounds to 58
        {"Text7", 2, u"59,9"_s, {}},                        // leading number 59
        {"Text7", 2, u""_s, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        abrir();
        for (int i = 0; i < c.tabs; ++i) {
            tecla(Qt::Key_Tab);
        }
        ASSERT_EQ(foco(), caja(c.caja));
        if (!c.mensaje.isEmpty()) {
            verAviso(c.mensaje);
        }
        entrada(c.texto);
        if (c.mensaje.isEmpty()) {
            EXPECT_NE(foco(), caja(c.caja));
        } else {
            EXPECT_EQ(foco(), caja(c.caja));
            EXPECT_EQ(caja(c.caja)->text(), c.texto);
        }
        dialogs.verifyDrained();
    }
}

TEST_F(GeoLambTest, TakesSecondsInTheSpanishFormAndLatitudeSecondsUnchecked) {
    // 59,9 seconds of longitude pass the check and count as 59.9; 75 seconds of
    // latitude are taken as they are (1 minute 15 seconds).
    abrir();
    escribirPunto({u"3"_s, u"40"_s, u"59,9"_s, u"40"_s, u"23"_s, u"75"_s}, u"W"_s);
    pulsar(boton("Command1"));
    const QString x = caja("Text3")->text();
    const QString y = caja("Text4")->text();

    pulsar(boton("Command3"));
    escribirPunto({u"3"_s, u"40"_s, u"59,9"_s, u"40"_s, u"24"_s, u"15"_s}, u"W"_s);
    pulsar(boton("Command1"));
    EXPECT_EQ(caja("Text3")->text(), x);
    EXPECT_EQ(caja("Text4")->text(), y);
    EXPECT_FALSE(x.isEmpty());
}

TEST_F(GeoLambTest, SecondsTakeAPointOrACommaAndRefuseWhatCannotBeRead) {
    abrir();
    escribirPunto({u"3"_s, u"40"_s, u"30,5"_s, u"40"_s, u"23"_s, u"15,5"_s}, u"W"_s);
    pulsar(boton("Command1"));
    const QString x = caja("Text3")->text();
    const QString y = caja("Text4")->text();
    pulsar(boton("Command3"));
    escribirPunto({u"3"_s, u"40"_s, u"30.5"_s, u"40"_s, u"23"_s, u"15.5"_s}, u"W"_s);
    pulsar(boton("Command1"));
    EXPECT_EQ(caja("Text3")->text(), x);
    EXPECT_EQ(caja("Text4")->text(), y);

    // Unreadable seconds are refused in their own box.
    const struct {
        const char* caja;
        int tabs;
        QString mensaje;
    } casos[] = {
        {"Text7", 2, u"Segundos de Longitud Incorrectos (ejemplo: 30,5)"_s},
        {"Text10", 5, u"Segundos de Latitud Incorrectos (ejemplo: 30,5)"_s},
    };
    for (const auto& c : casos) {
        abrir();
        for (int i = 0; i < c.tabs; ++i) {
            tecla(Qt::Key_Tab);
        }
        ASSERT_EQ(foco(), caja(c.caja));
        verAviso(c.mensaje);
        entrada(u"3O"_s);
        EXPECT_EQ(foco(), caja(c.caja));
        dialogs.verifyDrained();
    }
}

TEST_F(GeoLambTest, ASecondsBoxSkippedWithTheMouseKeepsItsEarlierValue) {
    abrir();
    escribirPunto({u"3"_s, u"41"_s, u"0"_s, u"40"_s, u"24"_s, u"30"_s}, u"W"_s);
    pulsar(boton("Command1"));
    const QString x = caja("Text3")->text();
    const QString y = caja("Text4")->text();

    pulsar(boton("Command3"));
    for (const QString& t : {u"3"_s, u"41"_s, u"0"_s, u"40"_s}) {
        entrada(t);
    }
    teclear(u"24"_s);
    QTest::mouseClick(caja("Text6"), Qt::LeftButton);
    asentar();
    ASSERT_EQ(foco(), caja("Text6"));
    entrada(u"W"_s);
    pulsar(boton("Command1"));
    EXPECT_TRUE(caja("Text10")->text().isEmpty());
    EXPECT_EQ(caja("Text3")->text(), x);
    EXPECT_EQ(caja("Text4")->text(), y);
}

TEST_F(GeoLambTest, AcceptsOnlyWOrEAsHemisphere) {
    abrir();
    for (int i = 0; i < 6; ++i) {
        tecla(Qt::Key_Tab);
    }
    ASSERT_EQ(foco(), caja("Text6"));
    verAviso(u"Orientacion erronea  W/E"_s);
    entrada(u""_s);
    EXPECT_EQ(foco(), caja("Text6"));
    EXPECT_FALSE(boton("Command1")->isEnabled());

    verAviso(u"Orientacion erronea  W/E"_s);
    entrada(u"x"_s);
    EXPECT_EQ(caja("Text6")->text(), u"X"_s);
    EXPECT_EQ(foco(), caja("Text6"));

    entrada(u"e"_s);
    EXPECT_EQ(caja("Text6")->text(), u"E"_s);
    EXPECT_TRUE(boton("Command1")->isEnabled());
    EXPECT_EQ(foco(), boton("Command1"));
}

TEST_F(GeoLambTest, LeavingAnEmptyLongitudeDegreesBoxIsRefused) {
    abrir();
    teclear(u""_s);
    verAviso(u"Abcisa Incorrecta "_s);
    pulsar(boton("Command2"));
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(foco(), caja("Text1"));
    EXPECT_TRUE(caja("Text1")->text().isEmpty());

    // Esc in the box closes the window at once, empty or not.
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(ventana->isVisible());
}

TEST_F(GeoLambTest, EscClosesOnlyFromTheDegreesBoxes) {
    abrir();
    tecla(Qt::Key_Tab);
    ASSERT_EQ(foco(), caja("Text2"));
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(ventana->isVisible());
    tecla(Qt::Key_Tab);
    tecla(Qt::Key_Tab);
    ASSERT_EQ(foco(), caja("Text8"));
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(ventana->isVisible());
}

TEST_F(GeoLambTest, RefusesALatitudeWithoutValueInsteadOfShowingGarbage) {
    abrir();
    escribirPunto({u"3"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"4,7"_s}, u"W"_s);
    verAviso(u"Coordenadas fuera de rango"_s);
    pulsar(boton("Command1"));
    EXPECT_TRUE(caja("Text3")->text().isEmpty());
    EXPECT_TRUE(caja("Text4")->text().isEmpty());
}

} // namespace
