/*
 * Checks the national cup standings in two windows: Csmrey14, opened for season 2016, and Csmrey,
 * opened for 2012 and 2010. The fixture prepares the tables, the zones and the mask settings; each
 * test then sets the season, changes what data it needs and opens the window last, because the
 * opening is what computes the standings. The visible list is compared first, then the rows that
 * filasCampeonato and filasRevision return for the same computation.
 */
#include "championships/nacionales/VentanaCopa.h"
#include "platform/db/Reader.h"
#include "tests/support/Controls.h"
#include "tests/support/VentanaCampeonato.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;
using campeonato_test::campo;
using campeonato_test::Grabadora;
using testenv::findControl;

namespace {

class VentanaCopaTest : public campeonato_test::VentanaNacionalTest {
protected:
    void SetUp() override {
        prepararVentana();
        zonas(u"('1', 'Zona Norte'), ('2', 'Zona Sur')"_s);
        // The first mark hides licences and the second rings. Only a capital S ticks a box, so
        // Csmrey14 masks both in its rows.
        marcas(u"S"_s, u"S"_s);
        state().AnoTrabajo = u"26"_s;
    }
    template <class W> std::unique_ptr<W> abrir(const QString& boton) {
        // Stored before the window is built, since the window picks its title by the button
        // pressed.
        state().BotonPulsado = boton;
        auto w = std::make_unique<W>(state());
        w->show();
        // QTRY_VERIFY leaves the enclosing function with a bare return on a timeout, which a
        // function returning a pointer cannot contain; hence the lambda.
        [&] { QTRY_VERIFY(w->calculado()); }();
        return w;
    }
    static QString titulo(QWidget* w) { return findControl<QLabel>(w, u"Label1"_s)->text(); }
};

TEST_F(VentanaCopaTest, FromTwentyFourteenTheCupIsRankedBySpeedPointsUnderTheButtonsTitle) {
    temporada(u"2016"_s);
    auto w = abrir<Csmrey14>(u"Command5"_s);
    EXPECT_EQ(titulo(w.get()), u"Nacional Copa de S.M.El Rey"_s);
    // Every licence of the totals, with a national licence or not; equal
    // speed points go by the lower coefficient. 1004's pigeon never arrived.
    const QList<QStringList> filas = w->lista()->rowTexts();
    ASSERT_EQ(filas.size(), 4);
    EXPECT_EQ(filas[0], (QStringList{u"1"_s, u"1002"_s, u"N1002"_s, u"Benito Dos"_s, u"SUR"_s,
                                     u"3"_s, u"2840,40"_s, u"NO"_s, u" "_s, u"0,5083"_s, u"2"_s}));
    EXPECT_EQ(columna(*w, 1), (QStringList{u"1002"_s, u"1001"_s, u"1003"_s, u"1005"_s}));
    EXPECT_EQ(columna(*w, 3)[2], u"PAREJA TRES"_s);
    EXPECT_EQ(w->findChild<QPushButton*>(u"Command10"_s), nullptr); // no detail
    EXPECT_TRUE(findControl<QPushButton>(w.get(), u"Command9"_s)->isEnabled());

    // One zone: its rows numbered again from 1.
    auto* zonas = findControl<QComboBox>(w.get(), u"Combo1"_s);
    zonas->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which QComboBox keeps for a choice made by the
    // user, so the signal is sent by hand.
    emit zonas->activated(2);
    EXPECT_EQ(columna(*w, 1), (QStringList{u"1002"_s, u"1003"_s}));
    EXPECT_EQ(columna(*w, 0), (QStringList{u"1"_s, u"2"_s}));

    // Licences and rings hidden as the settings tick them.
    const QList<FilaInforme> c = w->filasCampeonato();
    // The standings rows follow the zone chosen above: two, like the list.
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(campo(c[0], u"lsocio"_s), u"*******"_s);
    EXPECT_EQ(campo(c[0], u"puntosti"_s), 2840.4);
    EXPECT_EQ(campo(c[0], u"coef"_s), 0.5083);
    EXPECT_EQ(campo(c[0], u"puntos"_s), u"(sin campo)"_s);
    EXPECT_EQ(campo(c[0], u"tzona"_s), u"Zona 2 Zona Sur"_s);
    EXPECT_EQ(campo(c[0], u"titulo"_s), u"Nacional Copa de S.M.El Rey"_s);
    const QList<FilaInforme> r = w->filasRevision();
    ASSERT_EQ(r.size(), 4);
    // A mask covers the last three digits of the ring; 76 has only two, so this ring stays whole.
    EXPECT_EQ(campo(r[0], u"anilla"_s), u"26-76"_s);
    EXPECT_EQ(campo(r[1], u"anilla"_s), u"26-***"_s);
    EXPECT_EQ(campo(r[2], u"anilla"_s), u"26-0000***"_s);
    EXPECT_EQ(campo(r[0], u"puntosi"_s), 960.0);
    EXPECT_EQ(campo(r[0], u"club"_s), u"0002"_s);
    EXPECT_EQ(campo(r[0], u"coeft"_s), 0.5083);
    EXPECT_EQ(campo(r[0], u"30cien"_s), 10); // 35 pigeons at 30 %: 10.5, halves to even
    EXPECT_EQ(campo(r[0], u"porcentaje"_s), 30);

    // The other button names the Prince's cup.
    auto w2 = abrir<Csmrey14>(u"Command33"_s);
    EXPECT_EQ(titulo(w2.get()), u"Nacional Copa de S.A.R.Principoe de Asturia"_s);
}

TEST_F(VentanaCopaTest, BeforeTwentyFourteenTheOpeningComputesAndRanksByPoints) {
    temporada(u"2012"_s);
    state().dbPal.execute(u"update coldeta set desir = 'R'"_s);
    // 2,000 pigeons times 30 is 60,000, past the 32,767 of a signed 16-bit number, so a narrow
    // product on the way to the prizes would show in the revision.
    state().dbPal.execute(u"update concurso set copalomas = 2000 where cocodigo = 'N01'"_s);
    auto w = abrir<Csmrey>(u"Command5"_s);
    EXPECT_EQ(titulo(w.get()), u"Nacional Copa de S.M.El Rey"_s);
    EXPECT_FALSE(findControl<QCheckBox>(w.get(), u"Check2"_s)->isVisible());
    const QList<QStringList> filas = w->lista()->rowTexts();
    ASSERT_EQ(filas.size(), 4);
    EXPECT_EQ(filas[0].size(), 9);
    EXPECT_EQ(filas[0].mid(1, 2), (QStringList{u"1002"_s, u"N1002"_s}));
    // 1002 has 2 points here against 3 in the 2016 test, and 1003 takes the second place that 1001
    // has there: the two windows rank by different rules.
    EXPECT_EQ(filas[0][5], u"2"_s);
    EXPECT_EQ(columna(*w, 1).mid(1, 1), (QStringList{u"1003"_s}));
    const QList<FilaInforme> r = w->filasRevision();
    ASSERT_EQ(r.size(), 5);
    // 30 % of 2,000 pigeons, not cut to 16 bits; the ring as stored.
    EXPECT_EQ(campo(r[0], u"30cien"_s), 600);
    EXPECT_EQ(campo(r[0], u"palc"_s), 2000);
    EXPECT_EQ(campo(r[0], u"lsocio"_s), u"N1002"_s);
    EXPECT_EQ(campo(r[0], u"zona"_s), u"2"_s);
    EXPECT_EQ(campo(r[0], u"puntosi"_s), u"(sin campo)"_s);
    EXPECT_EQ(campo(w->filasCampeonato()[0], u"puntos"_s), 2);

    // Up to 2010 the designed title whatever the button.
    temporada(u"2010"_s);
    // The same button gave the King's cup title for 2012; only the season differs, and it must be
    // set before the window opens.
    auto w2 = abrir<Csmrey>(u"Command5"_s);
    EXPECT_EQ(titulo(w2.get()), u"Nacional  S. M. REY"_s);
}

} // namespace
