#include "app/config/ConfCamptos.h"
#include "core/ProgramState.h"
#include "tests/app/config/ConfigFixture.h"
#include "tests/support/Controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

class ConfCamptosTest : public config_test::ConfigTest {
protected:
    QWidget* abrir() {
        ventana_ = std::make_unique<config::ConfCamptos>(state());
        mostrar(ventana_.get());
        return ventana_.get();
    }
    void TearDown() override { ventana_.reset(); }
    // The row the start-up writes into an empty table.
    void filaInicial() {
        state().dbPal.execute(
            u"insert into camptos (nv, nm, nf, ngf, np, npa, nr, rv, rm, rf, rgf, rp, rpa, rpe, "
            u"quitar, unir, uvmf, c13, c14) values ('5','5','5','3','5','5','3','10','10','10',"
            u"'10','10','10','3', False, False, 'S', 'N', 'S')"_s);
    }
    QLineEdit* caja(const QString& n) { return findControl<QLineEdit>(ventana_.get(), n); }
    template <class T> T* control(const QString& n) { return findControl<T>(ventana_.get(), n); }
    QStringList textos(const QStringList& nombres) {
        QStringList out;
        for (const QString& n : nombres) {
            out << caja(n)->text();
        }
        return out;
    }
    void modificar() { pulsar(control<QPushButton>(u"confModificar"_s)); }
    void aceptar() { pulsar(control<QPushButton>(u"ConfAceptar"_s)); }

    const QStringList nacionales{u"Text1"_s, u"Text2"_s,  u"Text3"_s, u"Text4"_s,
                                 u"Text5"_s, u"Text13"_s, u"Text6"_s};
    const QStringList regionales{u"Text7"_s,  u"Text8"_s,  u"Text9"_s,
                                 u"Text10"_s, u"Text11"_s, u"Text12"_s};
    std::unique_ptr<config::ConfCamptos> ventana_;
};

TEST_F(ConfCamptosTest, ViewFollowsInstallationAndStoredRegion) {
    filaInicial();
    const struct {
        core::Instalacion tipo;
        QString comunidad, tcampto;
        bool nacional;
        QString titulo, tituloNacional;
        bool social, seguridad;
    } casos[] = {
        {core::Instalacion::Club, u"Kordia"_s, u"Peninsular"_s, false, u"Campeonatos Regionales"_s,
         u"Nac.Peninsular"_s, true, true},
        {core::Instalacion::Club, u"Otras"_s, u"Insular"_s, false, u"Campeonatos Regionales"_s,
         u"Nac.Insular"_s, true, false},
        // Mapped to "Zir" by the main window, but its own letters are kept here.
        {core::Instalacion::Club, u"Brevanda"_s, u"Insular"_s, true, u"Campeonatos Nac. y Reg."_s,
         u"Nac.Insular"_s, true, false},
        {core::Instalacion::Federacion, u"Kordia"_s, u"Peninsular"_s, true,
         u"Campeonatos Nac. y Reg."_s, u"Nac.Peninsular"_s, false, true},
        {core::Instalacion::Federacion, u"Ustrava"_s, u""_s, true, u"Campeonatos Nac. y Reg."_s,
         u"Nac.Insular"_s, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(core::nombreInstalacion(c.tipo).toStdString() + " " +
                     c.comunidad.toStdString());
        state().TipoInstalacion = c.tipo;
        state().CodRegion = u"Ves"_s;
        ponerConfig(u"comunidad"_s, c.comunidad);
        ponerConfig(u"tcampto"_s, c.tcampto);
        QWidget* w = abrir();
        // The program-wide region code changes only when the main window activates.
        EXPECT_EQ(state().CodRegion, u"Ves"_s);
        EXPECT_EQ(state().campeonato.TipoCampeonato, c.tcampto.left(1));
        EXPECT_EQ(control<QLabel>(u"conf"_s)->text(), c.titulo);
        EXPECT_EQ(control<QGroupBox>(u"Nacional"_s)->title(), c.tituloNacional);
        EXPECT_EQ(control<QLabel>(u"LabelComunidad"_s)->text(), u"Comunidad de "_s + c.comunidad);
        EXPECT_EQ(control<QLabel>(u"LabelTipo"_s)->text(), u"Tipo de Campeonato : "_s + c.tcampto);
        EXPECT_EQ(control<QCheckBox>(u"Check3"_s)->isVisible(), c.social);
        EXPECT_EQ(control<QGroupBox>(u"Seguridad"_s)->isVisible(), c.seguridad);
        EXPECT_EQ(caja(u"Text17"_s)->isVisible(), c.seguridad);
        // Locked until "&Modificar".
        EXPECT_FALSE(caja(u"Text7"_s)->isEnabled());
        modificar();
        EXPECT_TRUE(caja(u"Text7"_s)->isEnabled());
        EXPECT_EQ(caja(u"Text1"_s)->isEnabled(), c.nacional);
        EXPECT_TRUE(control<QCheckBox>(u"Check1"_s)->isEnabled());
        EXPECT_EQ(foco(), caja(c.nacional ? u"Text1"_s : u"Text7"_s));
        EXPECT_EQ(status().text(), u"Configuración del Programa"_s);
        testenv::expectUniqueControlNames(w);
    }
}

TEST_F(ConfCamptosTest, BoxesTakeWhatTheirColumnsHold) {
    filaInicial();
    abrir();
    modificar();
    for (const QString& n : {u"Text12"_s, u"Text16"_s, u"Text7"_s}) {
        enfocar(caja(n));
        teclear(u"1234"_s);
        EXPECT_EQ(caja(n)->text(), u"12"_s) << n.toStdString();
    }
}

TEST_F(ConfCamptosTest, StartUpRowIsShownAsItsDefaults) {
    filaInicial();
    state().TipoInstalacion = core::Instalacion::Federacion;
    QWidget* w = abrir();
    EXPECT_EQ(w->objectName(), u"ConfCamptos"_s);
    EXPECT_EQ(w->windowTitle(), u"Configuración de los Campeonatos"_s);
    EXPECT_EQ(textos(nacionales),
              (QStringList{u"5"_s, u"5"_s, u"5"_s, u"3"_s, u"5"_s, u"5"_s, u"3"_s}));
    EXPECT_EQ(textos(regionales), QStringList(6, u"10"_s));
    EXPECT_EQ(caja(u"Text16"_s)->text(), u"0"_s);
    EXPECT_TRUE(control<QCheckBox>(u"uvmf"_s)->isChecked());
    EXPECT_FALSE(control<QCheckBox>(u"Unir"_s)->isChecked());
    EXPECT_TRUE(control<QRadioButton>(u"Option2"_s)->isChecked());
}

TEST_F(ConfCamptosTest, EmptyTableOpensWithInitialValuesAndAceptarAddsTheRow) {
    ponerConfig(u"comunidad"_s, u"Vesperia"_s);
    abrir();
    EXPECT_EQ(textos(nacionales), QStringList(7, QString()));
    EXPECT_EQ(caja(u"Text16"_s)->text(), u"3"_s);
    EXPECT_TRUE(control<QRadioButton>(u"Option2"_s)->isChecked());
    modificar();
    entrada(u"4"_s); // Text1
    control<QRadioButton>(u"Option1"_s)->setChecked(true);
    aceptar();
    EXPECT_FALSE(state().Modificar.toBool());
    EXPECT_EQ(filasPal(u"camptos"_s), 1);
    EXPECT_EQ(leerPal(u"camptos"_s, u"nv"_s), u"4"_s);
    EXPECT_EQ(leerPal(u"camptos"_s, u"c13"_s), u"S"_s);
    EXPECT_EQ(leerPal(u"camptos"_s, u"c14"_s), u"N"_s);
    EXPECT_EQ(leerPal(u"camptos"_s, u"csp"_s), u"3"_s);
    // Stored, the window is back in view mode with its frame still open.
    EXPECT_TRUE(control<QPushButton>(u"confModificar"_s)->isEnabled());
    EXPECT_FALSE(control<QPushButton>(u"ConfAceptar"_s)->isEnabled());
    EXPECT_EQ(foco(), control<QPushButton>(u"confModificar"_s));
    EXPECT_TRUE(caja(u"Text7"_s)->isEnabled());
}

TEST_F(ConfCamptosTest, EmptiedBoxesBecomeZeroOrStayEmptyAsEachBoxDoes) {
    filaInicial();
    ponerConfig(u"comunidad"_s, u"Vesperia"_s);
    abrir();
    modificar();
    EXPECT_EQ(foco(), caja(u"Text1"_s));
    entrada(u""_s);
    EXPECT_EQ(caja(u"Text1"_s)->text(), u"0"_s);
    enfocar(caja(u"Text7"_s));
    entrada(u""_s);
    EXPECT_EQ(caja(u"Text7"_s)->text(), u""_s);
    aceptar();
    EXPECT_EQ(leerPal(u"camptos"_s, u"nv"_s), u"0"_s);
    EXPECT_EQ(leerPal(u"camptos"_s, u"rv"_s), u""_s);
}

TEST_F(ConfCamptosTest, EachBoxSelectsItsTextOnFocusOrNotAsItDoes) {
    filaInicial();
    state().dbPal.execute(u"update camptos set csega = '4', nvuelos = '12', csp = '3'"_s);
    abrir(); // club of Kordia: every box shown
    modificar();
    const struct {
        const char* caja;
        bool seleccionada;
    } casos[] = {{"Text7", true},  {"Text8", false},  {"Text9", true},  {"Text17", false},
                 {"Text14", true}, {"Text15", false}, {"Text16", false}};
    for (const auto& c : casos) {
        QLineEdit* box = caja(QString::fromLatin1(c.caja));
        enfocar(box);
        EXPECT_EQ(box->hasSelectedText(), c.seleccionada) << c.caja;
    }
}

TEST_F(ConfCamptosTest, KorCountsAreKeptInKorAndZeroElsewhere) {
    filaInicial();
    state().dbPal.execute(u"update camptos set csega = ' 4', nvuelos = '12', Regsoc = '1'"_s);
    abrir(); // club of Kordia
    EXPECT_EQ(caja(u"Text14"_s)->text(), u"4"_s);
    EXPECT_EQ(caja(u"Text15"_s)->text(), u"12"_s);
    EXPECT_EQ(caja(u"Text17"_s)->text(), u"3"_s);
    EXPECT_TRUE(control<QCheckBox>(u"Check3"_s)->isChecked());
    modificar();
    caja(u"Text17"_s)->setText(u"2"_s);
    aceptar();
    EXPECT_EQ(leerPal(u"camptos"_s, u"rpe"_s), u"2"_s);
    EXPECT_EQ(leerPal(u"camptos"_s, u"csega"_s), u"4"_s);
    EXPECT_EQ(leerPal(u"camptos"_s, u"Regsoc"_s), u"1"_s);

    state().TipoInstalacion = core::Instalacion::Federacion;
    ponerConfig(u"comunidad"_s, u"Dalmira Alta"_s);
    abrir();
    modificar();
    aceptar();
    for (const char* col : {"rpe", "csega", "nvuelos", "Regsoc"}) {
        EXPECT_EQ(leerPal(u"camptos"_s, QString::fromLatin1(col)), u"0"_s) << col;
    }
}

} // namespace
