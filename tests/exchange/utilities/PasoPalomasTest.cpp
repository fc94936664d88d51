/*
 * Checks the handing over of pigeons from one member to another in two windows. csocvuelo takes
 * its mode from the BotonPulsado set before it opens: Command21 changes the flown rows in coldeta,
 * Command23 the census rows in paloma. CSPalA changes both tables, but just for one member within
 * one club. The tests compare whole tables as ordered lines of text, so rows that must stay put
 * are checked together with those that move.
 */
#include "exchange/utilities/PasoPalomas.h"
#include "exchange/utilities/CSPalA.h"
#include "exchange/utilities/csocvuelo.h"
#include "tests/exchange/utilities/Utilidades.h"
#include "tests/support/ArchivoOcupado.h"

#include <QProgressBar>

using namespace Qt::StringLiterals;

namespace {

// Member A1 of club 0001 with rows in races R1 and R2 and two census
// pigeons, one of them under club 0009; member B2 "luis" of club "c002";
// member C3 with nothing.
class PasoPalomas : public utilidades_test::Utilidades {
protected:
    void SetUp() override {
        Utilidades::SetUp();
        // The small letters in "luis" and "c002" make the capitals visible: the window shows LUIS
        // and C002, and C002 is also what reaches the moved rows.
        pal().execute(u"insert into socios (slicencia, snombre, sclub) values "
                      u"('A1', 'ana', '0001'), ('B2', 'luis', 'c002'), ('C3', 'CARLOS', '0003')"_s);
        // Ring 26-3 belongs to C9, who takes part in no transfer, so the table comparisons always
        // include a row that must not change.
        pal().execute(u"insert into coldeta (codigo, anilla, socio, club, velocidad) values "
                      u"('R1', '26-1', 'A1', '0001', 1200), ('R2', '26-1', 'A1', '0001', 1100), "
                      u"('R2', '26-2', 'A1', '0009', 1000), ('R1', '26-3', 'C9', '0001', 900)"_s);
        pal().execute(u"insert into paloma (panilla, psocio, pclub) values "
                      u"('26-1', 'A1', '0001'), ('26-2', 'A1', '0009'), ('26-3', 'C9', '0001')"_s);
    }
    // The rows of each table as "ring socio club".
    QStringList filas(const QString& tabla) {
        // For coldeta the race code and the ring are joined without a space, so race R1 and ring
        // 26-1 of member A1 read "R126-1 A1 0001". The fixed order by key lets the lists be
        // compared directly.
        const bool censo = tabla == u"paloma"_s;
        QStringList r;
        for (db::Reader rs = pal().read(
                 censo ? u"select panilla, psocio, pclub from paloma order by panilla"_s
                       : u"select codigo || anilla, socio, club from coldeta order by codigo, "
                         u"anilla"_s);
             rs.next();) {
            r.append(rs.text(0) + u' ' + rs.text(1) + u' ' + rs.text(2));
        }
        return r;
    }
    void abrirCon(const QString& boton) {
        // Set before the window is built, because the title and the table to change depend on it.
        state().BotonPulsado = boton;
        abrir<utilities::csocvuelo>();
    }
};

TEST_F(PasoPalomas, LasVoladasPasanEnTodosLosConcursosYElCensoSoloEnPaloma) {
    abrirCon(u"Command21"_s);
    EXPECT_EQ(ventana_->windowTitle(), u"Cambiar Palomas Voladas de Socios"_s);
    EXPECT_FALSE(c<QPushButton>(u"Command1"_s)->isEnabled());
    EXPECT_FALSE(c(u"Text5"_s)->isVisible());
    teclear(u"Text1"_s, u"a1"_s);
    // In this mode the box says whether the member has flown pigeons; in the Command23 mode below
    // the same box shows the member's name.
    EXPECT_EQ(c(u"Text2"_s)->text(), u"SOCIO CON PALOMAS VOLADAS"_s);
    teclear(u"Text3"_s, u"b2"_s);
    EXPECT_EQ(c(u"Text4"_s)->text(), u"LUIS"_s);
    EXPECT_EQ(c(u"Text6"_s)->text(), u"C002"_s);
    EXPECT_TRUE(c<QPushButton>(u"Command1"_s)->isEnabled());
    pulsar(u"Command1"_s);
    EXPECT_EQ(c(u"Text5"_s)->text(), u"Proceso Terminado"_s);
    EXPECT_TRUE(c(u"Text5"_s)->isVisible());
    // One step for each row moved: A1 has one row in R1 and two in R2.
    EXPECT_EQ(c<QProgressBar>(u"ProgressBar1"_s)->value(), 3);
    EXPECT_FALSE(c<QPushButton>(u"Command1"_s)->isEnabled());
    // Every race, the rows of another club too; results untouched.
    EXPECT_EQ(filas(u"coldeta"_s), (QStringList{u"R126-1 B2 C002"_s, u"R126-3 C9 0001"_s,
                                                u"R226-1 B2 C002"_s, u"R226-2 B2 C002"_s}));
    EXPECT_EQ(cuenta(u"select velocidad from coldeta where codigo = 'R2' and anilla = '26-1'"_s),
              1100);
    EXPECT_EQ(filas(u"paloma"_s),
              (QStringList{u"26-1 A1 0001"_s, u"26-2 A1 0009"_s, u"26-3 C9 0001"_s}));
    // The first window is destroyed before the second opens with another mode on the same data.
    ventana_.reset();

    abrirCon(u"Command23"_s);
    EXPECT_EQ(ventana_->windowTitle(), u"Pasar las Palomas a otro Socios"_s);
    teclear(u"Text1"_s, u"a1"_s);
    EXPECT_EQ(c(u"Text2"_s)->text(), u"ANA"_s);
    teclear(u"Text3"_s, u"C3"_s);
    pulsar(u"Command1"_s);
    // No club is typed here, so the 0003 in the moved rows comes from C3's own member record.
    EXPECT_EQ(filas(u"paloma"_s),
              (QStringList{u"26-1 C3 0003"_s, u"26-2 C3 0003"_s, u"26-3 C9 0001"_s}));
    EXPECT_EQ(filas(u"coldeta"_s).size(), 4);
    EXPECT_EQ(cuenta(u"select count(*) from coldeta where socio = 'C3'"_s), 0);
}

// A source without rows is not an error: the process ends normally, the bar stays hidden and
// nothing changes. An empty source or an unknown destination, in contrast, stops the press with a
// message.
TEST_F(PasoPalomas, UnOrigenSinFilasNoCambiaNadaYLosBoxesMalosSeRechazan) {
    const QStringList vuelos = filas(u"coldeta"_s);
    const QStringList censo = filas(u"paloma"_s);
    abrirCon(u"Command21"_s);
    teclear(u"Text1"_s, u"C3"_s);
    EXPECT_EQ(c(u"Text2"_s)->text(), u"No existe el Socios"_s);
    teclear(u"Text3"_s, u"B2"_s);
    pulsar(u"Command1"_s);
    EXPECT_EQ(c(u"Text5"_s)->text(), u"Proceso Terminado"_s);
    EXPECT_FALSE(c<QProgressBar>(u"ProgressBar1"_s)->isVisible());
    EXPECT_EQ(filas(u"coldeta"_s), vuelos);

    // Checked again on "Aceptar": an empty source, a destination no member has.
    teclear(u"Text3"_s, u"B2"_s);
    teclear(u"Text1"_s, u""_s);
    dialogs().expectMessage(u"Falta la Licencia del Socio Actual"_s);
    pulsar(u"Command1"_s);
    teclear(u"Text1"_s, u"A1"_s);
    teclear(u"Text3"_s, u"ZZ"_s);
    EXPECT_EQ(c(u"Text4"_s)->text(), u"No Existe Socios"_s);
    // An unknown destination does not disable the button; the refusal comes when it is pressed.
    EXPECT_TRUE(c<QPushButton>(u"Command1"_s)->isEnabled());
    dialogs().expectMessage(u"No Existe Socios"_s);
    pulsar(u"Command1"_s);
    EXPECT_EQ(filas(u"coldeta"_s), vuelos);
    EXPECT_EQ(filas(u"paloma"_s), censo);
}

TEST_F(PasoPalomas, UnaTemporadaOcupadaSeDiceUnaVezYNoCambiaNada) {
    const QStringList vuelos = filas(u"coldeta"_s);
    abrirCon(u"Command21"_s);
    teclear(u"Text1"_s, u"A1"_s);
    teclear(u"Text3"_s, u"B2"_s);
    testenv::rechazoPorOcupado(dialogs(), datos() + u"Pal26.mdb"_s,
                               [this] { pulsar(u"Command1"_s); });
    EXPECT_EQ(filas(u"coldeta"_s), vuelos);
    // No result is shown and the button stays enabled, so the same transfer can be tried again.
    EXPECT_FALSE(c(u"Text5"_s)->isVisible());
    EXPECT_TRUE(c<QPushButton>(u"Command1"_s)->isEnabled());
    ventana_.reset();

    abrir<utilities::CSPalA>();
    // With its boxes empty CSPalA stops at a message, so the four are filled in to let the press
    // get as far as the season file.
    for (const auto& [caja, texto] :
         {std::pair{u"Text1"_s, u"A1"_s}, std::pair{u"Text6"_s, u"0001"_s},
          std::pair{u"Text3"_s, u"B2"_s}, std::pair{u"Text7"_s, u"0002"_s}}) {
        teclear(caja, texto);
    }
    testenv::rechazoPorOcupado(dialogs(), datos() + u"Pal26.mdb"_s,
                               [this] { pulsar(u"Command1"_s); });
    EXPECT_EQ(filas(u"coldeta"_s), vuelos);
    EXPECT_TRUE(c<QPushButton>(u"Command1"_s)->isEnabled());
}

TEST_F(PasoPalomas, ElOrigenComoDestinoSoloCambiaElClub) {
    abrirCon(u"Command21"_s);
    teclear(u"Text1"_s, u"A1"_s);
    teclear(u"Text3"_s, u"A1"_s);
    // Typed after the member, because entering the member fills this box with the club from the
    // record. The 0005 then replaces the old club in the three A1 rows, including the one under
    // 0009.
    teclear(u"Text6"_s, u"0005"_s);
    pulsar(u"Command1"_s);
    EXPECT_EQ(filas(u"coldeta"_s), (QStringList{u"R126-1 A1 0005"_s, u"R126-3 C9 0001"_s,
                                                u"R226-1 A1 0005"_s, u"R226-2 A1 0005"_s}));
}

TEST_F(PasoPalomas, LaAyudaDeSociosSoloEnLaTemporadaAbierta) {
    // Help depends on AnoTrabajo being equal to AnoActual. The first F1 is pressed with the two
    // different and no window expected, the second after making them equal.
    state().AnoTrabajo = u"25"_s;
    abrirCon(u"Command21"_s);
    c(u"Text3"_s)->setFocus();
    QTest::keyClick(c(u"Text3"_s), Qt::Key_F1); // nothing opens
    ventana_.reset();
    state().AnoTrabajo = state().AnoActual;
    abrirCon(u"Command21"_s);
    windows().expectWindow(u"ASocio1"_s);
    c(u"Text3"_s)->setFocus();
    QTest::keyClick(c(u"Text3"_s), Qt::Key_F1);
    EXPECT_EQ(state().FormOrigen, u"csocvuelo"_s);
    EXPECT_TRUE(state().AyudaSocio);
}

// The origin is a member and club pair, so A1's ring 26-2 under 0009 stays in both tables, whereas
// csocvuelo moves a member's rows whatever their club.
TEST_F(PasoPalomas, CSPalAPasaElSocioDeUnClubYDejaLosDeOtrosClubes) {
    abrir<utilities::CSPalA>();
    EXPECT_EQ(ventana_->windowTitle(), u"Paso de un Concurso a Otro Social"_s);
    dialogs().expectMessage(u"Rellenar el Socio y el Club de Origen y los Nuevos"_s);
    pulsar(u"Command1"_s);
    teclear(u"Text1"_s, u"A1"_s);
    teclear(u"Text6"_s, u"0001"_s);
    teclear(u"Text3"_s, u"B2"_s);
    EXPECT_EQ(status().text(), u"Escribir el Codigo del Concurso a Cambiar en A"_s);
    // The moved rows take the club typed here, 0002, and not the c002 of B2's record.
    teclear(u"Text7"_s, u"0002"_s);
    pulsar(u"Command1"_s);
    EXPECT_EQ(c(u"Text5"_s)->text(), u"Proceso Termimado"_s);
    EXPECT_FALSE(c<QPushButton>(u"Command1"_s)->isEnabled());
    EXPECT_EQ(filas(u"coldeta"_s), (QStringList{u"R126-1 B2 0002"_s, u"R126-3 C9 0001"_s,
                                                u"R226-1 B2 0002"_s, u"R226-2 A1 0009"_s}));
    EXPECT_EQ(filas(u"paloma"_s),
              (QStringList{u"26-1 B2 0002"_s, u"26-2 A1 0009"_s, u"26-3 C9 0001"_s}));
}

} // namespace
