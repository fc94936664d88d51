#include "app/config/Configuracion.h"
#include "core/ProgramState.h"
#include "tests/app/config/ConfigFixture.h"
#include "tests/support/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

class ConfiguracionVentana : public config_test::ConfigTest {
protected:
    QWidget* abrir() {
        ventana_ = std::make_unique<config::Configuracion>(state());
        windows().track(ventana_.get());
        mostrar(ventana_.get());
        return ventana_.get();
    }
    void TearDown() override { ventana_.reset(); }

    QLineEdit* caja(const QString& nombre) {
        return findControl<QLineEdit>(ventana_.get(), nombre);
    }
    QComboBox* combo(const QString& nombre) {
        return findControl<QComboBox>(ventana_.get(), nombre);
    }
    QPushButton* boton(const QString& nombre) {
        return findControl<QPushButton>(ventana_.get(), nombre);
    }
    QRadioButton* opcion(const QString& nombre) {
        return findControl<QRadioButton>(ventana_.get(), nombre);
    }
    void modificar() { pulsar(boton(u"confModificar"_s)); }
    void aceptar() { pulsar(boton(u"ConfAceptar"_s)); }
    // Types a working season and leaves the box with Enter.
    void ano(const QString& texto) {
        enfocar(caja(u"Text3"_s));
        entrada(texto);
    }

    std::unique_ptr<config::Configuracion> ventana_;
};

TEST_F(ConfiguracionVentana, OpensInViewModeShowingTheRow) {
    ponerConfig(u"confsalto"_s, u"29"_s);
    ponerConfig(u"federacion"_s, u"FED. KORDIANA"_s);
    ponerConfig(u"confutm"_s, false);
    ponerConfig(u"tipedos"_s, u""_s);
    QWidget* w = abrir();
    testenv::expectUniqueControlNames(w);
    EXPECT_EQ(w->objectName(), u"Configuración"_s);
    EXPECT_EQ(w->windowTitle(), u"Configuración de la Aplicación "_s);
    EXPECT_EQ(status().text(), u"Configuración del Programa"_s);
    EXPECT_FALSE(state().Modificar.toBool());
    EXPECT_TRUE(boton(u"confModificar"_s)->isEnabled());
    EXPECT_FALSE(boton(u"ConfAceptar"_s)->isEnabled());
    EXPECT_EQ(caja(u"Text1"_s)->text(), u"CLUB"_s);
    EXPECT_EQ(caja(u"Text3"_s)->text(), u"2026"_s);
    EXPECT_EQ(caja(u"Text4"_s)->text(), u"29"_s);
    EXPECT_EQ(caja(u"Text8"_s)->text(), u"FED. KORDIANA"_s);
    EXPECT_EQ(combo(u"Combo3"_s)->currentText(), u"Kordia"_s);
    EXPECT_EQ(combo(u"Combo2"_s)->currentText(), u"Peninsular"_s);
    EXPECT_EQ(combo(u"Combo3"_s)->count(), 8);
    EXPECT_TRUE(opcion(u"Option12"_s)->isChecked());
    // An empty Tipes choice reads as TipesDos, with its path frame hidden.
    EXPECT_TRUE(opcion(u"Option10"_s)->isChecked());
    EXPECT_FALSE(findControl<QGroupBox>(w, u"FrameStamm"_s)->isVisible());
    EXPECT_EQ(findControl<QLabel>(w, u"Label19"_s)->text(), u"Programa para usarlo los  Club"_s);
    // The mail folder belongs to a federation of Kordia.
    EXPECT_FALSE(findControl<QGroupBox>(w, u"FrameCorreo"_s)->isVisible());
}

TEST_F(ConfiguracionVentana, MailFolderIsOfferedToAFederationOfKordiaOnly) {
    const struct {
        core::Instalacion tipo;
        QString comunidad;
        bool visible;
    } casos[] = {
        {core::Instalacion::Federacion, u"Kordia"_s, true},
        {core::Instalacion::Federacion, u"Vesperia"_s, false},
        {core::Instalacion::Club, u"Kordia"_s, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(core::nombreInstalacion(c.tipo).toStdString() + " " +
                     c.comunidad.toStdString());
        state().TipoInstalacion = c.tipo;
        ponerConfig(u"comunidad"_s, c.comunidad);
        QWidget* w = abrir();
        EXPECT_EQ(findControl<QGroupBox>(w, u"FrameCorreo"_s)->isVisible(), c.visible);
        // With the frame or without, the window fits a 1024x768 screen.
        EXPECT_LE(w->width(), 1024);
        EXPECT_LE(w->height(), 768);
        modificar();
        caja(u"Text11"_s)->setText(u"  /correo/ "_s);
        aceptar();
        EXPECT_EQ(leerConfig(u"rutacorreo"_s), u"/correo/"_s);
    }
}

TEST_F(ConfiguracionVentana, WorkingSeasonIsCheckedWhenTheBoxIsLeft) {
    crearTemporada(u"Pal25.mdb"_s);
    abrir();
    modificar();
    const struct {
        QString tecleado, mensaje;
    } casos[] = {
        {u"2028"_s, u"Año Incorrecto"_s}, // past next year
        {u"2027"_s, u"La Base de Datos Pal27 no existe "_s},
        {u"2024x"_s, u"La Base de Datos Pal24 no existe "_s},
        {u""_s, u"La Base de Datos Pal no existe "_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado.toStdString());
        dialogs().expectMessage(c.mensaje).title(u"Aviso"_s).icon(ui::Icon::Information);
        ano(c.tecleado);
        EXPECT_EQ(dialogs().pending(), 0);
        // The box gets back what it held on entry, and keeps the focus.
        EXPECT_EQ(caja(u"Text3"_s)->text(), u"2026"_s);
        EXPECT_EQ(foco(), caja(u"Text3"_s));
    }
    // A season whose database exists passes and is stored.
    ano(u"2025"_s);
    EXPECT_NE(foco(), caja(u"Text3"_s));
    aceptar();
    EXPECT_EQ(leerConfig(u"confano"_s), u"2025"_s);
}

TEST_F(ConfiguracionVentana, F1InEditModeOpensTheSeasonPickerWhichFillsTheBox) {
    for (const QString& f : {u"Pal19.mdb"_s, u"Pal24.mdb"_s, u"Pal23.mdb"_s}) {
        crearTemporada(f);
    }
    abrir();
    // In view mode F1 opens nothing (an unexpected window would fail the test).
    enfocar(caja(u"Text3"_s));
    tecla(Qt::Key_F1);

    modificar();
    enfocar(caja(u"Text3"_s));
    QStringList entradas;
    QString elegida;
    windows().expectWindow(u"Ayuaño"_s, [&](QWidget* picker) {
        auto* lista = findControl<QListWidget>(picker, u"List1"_s);
        for (int i = 0; i < lista->count(); ++i) {
            entradas << lista->item(i)->text();
        }
        elegida = lista->currentItem() ? lista->currentItem()->text() : QString();
        lista->setCurrentRow(1);
        QTest::keyClick(lista, Qt::Key_Return);
        EXPECT_FALSE(picker->isVisible());
    });
    tecla(Qt::Key_F1);
    EXPECT_EQ(entradas, (QStringList{u"2019"_s, u"2023"_s, u"2024"_s, u"2026"_s}));
    EXPECT_EQ(elegida, u"2026"_s); // the latest season is preselected
    EXPECT_EQ(caja(u"Text3"_s)->text(), u"2023"_s);
}

TEST_F(ConfiguracionVentana, RegionRuleSetsTheTypeShownAndStored) {
    abrir();
    const struct {
        QString comunidad, elegido, guardado;
    } casos[] = {
        {u"Brevanda"_s, u"Peninsular"_s, u"Insular"_s},
        {u"Dalmira Alta"_s, u"Insular"_s, u"Peninsular"_s},
        {u"Vesperia"_s, u"Insular"_s, u"Insular"_s},
        {u" Tierra Nueva "_s, u"Insular"_s, u"Insular"_s}, // a typed region is accepted
        {u""_s, u"Insular"_s, u""_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.comunidad.toStdString());
        modificar();
        combo(u"Combo3"_s)->setEditText(c.comunidad);
        combo(u"Combo2"_s)->setEditText(c.elegido);
        aceptar();
        EXPECT_EQ(leerConfig(u"comunidad"_s), c.comunidad.trimmed());
        EXPECT_EQ(leerConfig(u"tcampto"_s), c.guardado);
        EXPECT_EQ(combo(u"Combo2"_s)->currentText(), c.guardado);
    }
}

TEST_F(ConfiguracionVentana, ZoneTypedIsTheZoneStored) {
    ponerConfig(u"confsalto"_s, u""_s);
    abrir();
    modificar();
    caja(u"Text4"_s)->setText(u"29"_s);
    aceptar();
    EXPECT_EQ(leerConfig(u"confsalto"_s), u"29"_s);
    modificar();
    caja(u"Text4"_s)->clear();
    aceptar();
    EXPECT_EQ(leerConfig(u"confsalto"_s), u"30"_s);
}

TEST_F(ConfiguracionVentana, ModificarDiscardsTypingAndSalirStoresNothing) {
    ponerConfig(u"crcs"_s, u"N"_s);
    QWidget* w = abrir();
    // Boxes take typing in view mode too; leaving them puts the text in upper case.
    enfocar(caja(u"Text1"_s));
    entrada(u"club nuevo"_s);
    EXPECT_EQ(caja(u"Text1"_s)->text(), u"CLUB NUEVO"_s);
    enfocar(caja(u"Text2"_s));
    entrada(u""_s);
    EXPECT_EQ(caja(u"Text2"_s)->text(), u"ESP"_s);
    findControl<QCheckBox>(w, u"Check7"_s)->setChecked(true);
    findControl<QCheckBox>(w, u"logo"_s)->setChecked(true);

    modificar();
    EXPECT_TRUE(state().Modificar.toBool());
    EXPECT_EQ(foco(), caja(u"Text1"_s));
    EXPECT_EQ(caja(u"Text1"_s)->text(), u"CLUB"_s);
    // Every switch shows its stored value again, the Yes/No ones included.
    EXPECT_FALSE(findControl<QCheckBox>(w, u"Check7"_s)->isChecked());
    EXPECT_FALSE(findControl<QCheckBox>(w, u"logo"_s)->isChecked());

    caja(u"Text1"_s)->setText(u"OTRO"_s);
    pulsar(boton(u"confSalir"_s));
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(state().Modificar.toBool());
    EXPECT_EQ(leerConfig(u"confnosist"_s), u"CLUB"_s);
}

TEST_F(ConfiguracionVentana, LeavingAfterModificarWithTypingAsks) {
    QWidget* w = abrir();
    modificar();
    enfocar(caja(u"Text1"_s));
    teclear(u"OTRO"_s);
    const auto pregunta = [this](ui::Answer a) {
        dialogs()
            .expectMessage(u"¿Desea salir sin guardar los cambios?"_s, a)
            .buttons(ui::Buttons::YesNo);
    };
    pregunta(ui::Answer::No);
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(state().Modificar.toBool());
    pregunta(ui::Answer::No);
    pulsar(boton(u"confSalir"_s));
    EXPECT_TRUE(w->isVisible());
    pregunta(ui::Answer::Yes);
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(leerConfig(u"confnosist"_s), u"CLUB"_s);

    // Stored typing, or none, closes at once.
    w = abrir();
    modificar();
    enfocar(caja(u"Text1"_s));
    teclear(u"OTRO"_s);
    aceptar();
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(leerConfig(u"confnosist"_s), u"OTRO"_s);
}

TEST_F(ConfiguracionVentana, BoxesTakeWhatTheirColumnsHold) {
    abrir();
    modificar();
    enfocar(caja(u"Text1"_s));
    teclear(QString(60, u'n'));
    // The listing layouts are offered; another name can still be typed.
    QStringList listados;
    for (int i = 0; i < combo(u"Combo1"_s)->count(); ++i) {
        listados << combo(u"Combo1"_s)->itemText(i);
    }
    EXPECT_EQ(listados, (QStringList{u"General"_s, u"TipesC"_s, u"DeroruC"_s}));
    enfocar(combo(u"Combo1"_s));
    teclear(QString(20, u'l'));
    aceptar(); // no message: every text fits its column
    EXPECT_EQ(leerConfig(u"confnosist"_s), QString(50, u'N'));
    EXPECT_EQ(leerConfig(u"confpapel"_s), QString(10, u'l'));
}

TEST_F(ConfiguracionVentana, FederationCodeLooksUpItsName) {
    state().dbFederaciones.execute(
        u"insert into federaciones (ccodigo, cnombre) values ('7', 'F. Vesperiana'), "
        u"('12', 'F. Ustravesa')"_s);
    abrir();
    modificar();
    enfocar(caja(u"Text9"_s));
    entrada(u"12 "_s);
    EXPECT_EQ(caja(u"Text8"_s)->text(), u"F. Ustravesa"_s);
    enfocar(caja(u"Text9"_s));
    entrada(u"99"_s); // unknown: the name stays
    EXPECT_EQ(caja(u"Text8"_s)->text(), u"F. Ustravesa"_s);
    aceptar();
    EXPECT_EQ(leerConfig(u"codfed"_s), u"99"_s);
    EXPECT_EQ(leerConfig(u"federacion"_s), u"F. USTRAVESA"_s);
}

TEST_F(ConfiguracionVentana, TipesComNeedsAStammDatabase) {
    ponerConfig(u"rutat"_s, u"/viejo/Stamm.mdb"_s);
    ponerConfig(u"tipedos"_s, u"S"_s);
    QWidget* w = abrir();
    // The path frame comes and goes in room kept for it: the window keeps its size.
    const QSize tamano = w->size();
    modificar();
    opcion(u"Option11"_s)->click();
    asentar();
    EXPECT_TRUE(findControl<QGroupBox>(w, u"FrameStamm"_s)->isVisible());
    EXPECT_EQ(w->size(), tamano);
    EXPECT_EQ(caja(u"Text10"_s)->text(), u"/viejo/Stamm.mdb"_s);
    EXPECT_FALSE(boton(u"Command2"_s)->isEnabled());

    dialogs().expectOpenFile(u"Abrir"_s, u"/tipes/STAMM.MDB"_s);
    dialogs().expectMessage(u"La BD no es correcta"_s).title(u"Aviso"_s);
    pulsar(boton(u"Command1"_s));
    EXPECT_TRUE(caja(u"Text10"_s)->text().isEmpty());
    EXPECT_EQ(dialogs().records().at(0).filter, u"Todos los archivos (*.*)|*.*"_s);

    dialogs().expectOpenFile(u"Abrir"_s, u"/tipes/Stamm.mdb"_s);
    pulsar(boton(u"Command1"_s));
    EXPECT_EQ(caja(u"Text10"_s)->text(), u"/tipes/Stamm.mdb"_s);
    EXPECT_EQ(state().NombreFichero, u"Stamm.mdb"_s);
    EXPECT_TRUE(boton(u"Command2"_s)->isEnabled());
    // The frame's "Aceptar" stores the path at once.
    pulsar(boton(u"Command2"_s));
    EXPECT_EQ(leerConfig(u"rutat"_s), u"/tipes/Stamm.mdb"_s);
    aceptar();
    EXPECT_EQ(leerConfig(u"tipecom"_s), u"S"_s);
    EXPECT_EQ(leerConfig(u"tipedos"_s), u"N"_s);

    // Back to TipesDos: a single blank is the path, whatever the box showed.
    modificar();
    opcion(u"Option10"_s)->click();
    asentar();
    EXPECT_FALSE(findControl<QGroupBox>(w, u"FrameStamm"_s)->isVisible());
    EXPECT_EQ(w->size(), tamano);
    aceptar();
    EXPECT_EQ(leerConfig(u"rutat"_s), u" "_s);
    EXPECT_EQ(leerConfig(u"tipedos"_s), u"S"_s);
    EXPECT_EQ(leerConfig(u"tipecom"_s), u"N"_s);
}

} // namespace
