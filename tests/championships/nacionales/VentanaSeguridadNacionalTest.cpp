/*
 * Checks the national safety championship in its two windows: Cnseguridad14, which computes from a
 * timer after it is shown, and Cnseguridad, which computes while it is being built. Computing
 * fills the table nseguridad1, and MostrarClasificacion ranks and lists whatever that table holds,
 * so tests can edit it between listings to force ties. Changes to races or results must be made
 * before a window opens, since that is when they are read. The print actions stage their rows in a
 * shared table that the next listing empties.
 */
#include "championships/nacionales/VentanaSeguridadNacional.h"
#include "platform/db/Reader.h"
#include "tests/support/Controls.h"
#include "tests/support/VentanaCampeonato.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;
using campeonato_test::campo;
using campeonato_test::Grabadora;
using testenv::findControl;

namespace {

class VentanaSeguridadNacionalTest : public campeonato_test::VentanaNacionalTest {
protected:
    void SetUp() override {
        prepararVentana();
        // The second zone has a three-character code, while the rows carry only its first
        // character; the zone filter has to match 2XY with 2.
        zonas(u"('1', 'Zona Norte'), ('2XY', 'Zona Sur')"_s, 3);
        marcas(u"S"_s, u"S"_s);
        state().AnoTrabajo = u"26"_s;
        temporada(u"2016"_s);
    }
    // Shows the window and waits until its timer has computed. QTRY_VERIFY returns without a value
    // when it fails, which does not compile in a function that returns a pointer, so it is wrapped
    // in a lambda.
    std::unique_ptr<Cnseguridad14> abrir14() {
        auto w = std::make_unique<Cnseguridad14>(state());
        w->show();
        EXPECT_FALSE(w->calculado()); // the timer computes once the window is up
        [&] { QTRY_VERIFY(w->calculado()); }();
        return w;
    }
    void plantillas(const QString& carpeta) {
        copiarPlantillas(carpeta, {u"cnseguridad.rpt"_s, u"cnseguridadr.rpt"_s});
    }
    // Setting the index from code does not emit activated, which Qt reserves for choices made by
    // the user, so the signal is sent by hand. Index 0 is every zone, and the zones follow in
    // order.
    void elegirZona(VentanaCampeonato& w, int i) {
        auto* combo = findControl<QComboBox>(&w, u"Combo1"_s);
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }
};

TEST_F(VentanaSeguridadNacionalTest,
       FromTwentyFourteenRanksByRacesThenPrizedThenSpeedThenCoefficient) {
    // 1001 and 1002 fly both races with 2 and 3 prized pigeons; 1003 one
    // race. 1004 and 1005 have no national licence: no row, no number.
    auto w = abrir14();
    EXPECT_EQ(findControl<QLabel>(w.get(), u"Label1"_s)->text(), u"Nacional de Seguridad"_s);
    EXPECT_FALSE(findControl<QProgressBar>(w.get(), u"ProgressBar1"_s)->isVisible());
    const QList<QStringList> filas = w->lista()->rowTexts();
    ASSERT_EQ(filas.size(), 3);
    // 3 prized pigeons out of 20 sent make the 15,00 per cent. The 2 in the ninth column is the
    // number of races flown.
    EXPECT_EQ(filas[0], (QStringList{u"1"_s, u"1002"_s, u"N1002"_s, u"Benito Dos"_s, u"SUR"_s,
                                     u"15,00"_s, u"3"_s, u"0,5083"_s, u"2"_s, u"20"_s, u"NO"_s,
                                     u" "_s, u"2840,40"_s, u"2"_s}));
    // 1002 and 1001 tie on two races, so 3 prized pigeons go before 2; 1003 comes last with a
    // single race.
    EXPECT_EQ(columna(*w, 1), (QStringList{u"1002"_s, u"1001"_s, u"1003"_s}));
    // The tandem's partner has no national licence: nothing shown.
    EXPECT_EQ(filas[2][3], u"PAREJA TRES"_s);
    EXPECT_EQ(filas[2][11], u""_s);

    // Equal on races and prized, speed points decide; then the coefficient,
    // then the order of the rows.
    state().campeonato.dbCampna.execute(
        u"update nseguridad1 set vuelo = 2, clasif = 3, puntostv = 100, coefs = 0.5"_s);
    state().campeonato.dbCampna.execute(
        u"update nseguridad1 set puntostv = 200 where licencia = '1003'"_s);
    // Lists again from the edited table; the figures are not computed anew, or the forced ties
    // would be lost.
    w->MostrarClasificacion();
    EXPECT_EQ(columna(*w, 1), (QStringList{u"1003"_s, u"1001"_s, u"1002"_s}));
    EXPECT_EQ(columna(*w, 0), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    // The lower coefficient wins: with 0.4 against 0.5, 1002 passes 1001, which had been ahead
    // only by row order.
    state().campeonato.dbCampna.execute(
        u"update nseguridad1 set coefs = 0.4 where licencia = '1002'"_s);
    w->MostrarClasificacion();
    EXPECT_EQ(columna(*w, 1), (QStringList{u"1003"_s, u"1002"_s, u"1001"_s}));

    // A zone code of several characters filters by its first; numbers again from 1.
    elegirZona(*w, 2);
    EXPECT_EQ(w->zonaMostrada(), u"Zona 2XY Zona Sur"_s);
    EXPECT_EQ(columna(*w, 1), (QStringList{u"1003"_s, u"1002"_s}));
    EXPECT_EQ(columna(*w, 0), (QStringList{u"1"_s, u"2"_s}));
}

TEST_F(VentanaSeguridadNacionalTest, KeysInTheListsOpenAndCloseTheMembersRaces) {
    auto w = abrir14();
    ui::ListView* l = w->lista();
    l->setFocus();
    l->selectRow(l->row(0));
    auto* marco = findControl<QGroupBox>(w.get(), u"Frame2"_s);
    // The same key must both open and close the races, whether it is Return, a letter or a digit.
    // The text beside each key serves to name it when a check fails.
    const struct {
        Qt::Key tecla;
        const char* texto;
    } teclas[] = {{Qt::Key_Return, ""}, {Qt::Key_B, "b"}, {Qt::Key_5, "5"}};
    for (const auto& t : teclas) {
        SCOPED_TRACE(t.texto);
        QTest::keyClick(l, t.tecla);
        ASSERT_TRUE(marco->isVisible());
        EXPECT_EQ(marco->title(), u"Licencia N\u00ba : 1002   N1002"_s);
        QTest::keyClick(w->detalle(), t.tecla);
        EXPECT_FALSE(marco->isVisible());
    }
    // The loop leaves the frame closed, so one more key is needed to fill the detail list again.
    QTest::keyClick(l, Qt::Key_X);
    const QList<QStringList> d = w->detalle()->rowTexts();
    ASSERT_EQ(d.size(), 3);
    // By race, the most speed points first; "Clas" is the pigeon's place.
    EXPECT_EQ(d[0], (QStringList{u"N01"_s, u"Nacional Uno"_s, u"02/05/26"_s, u"F"_s, u"4"_s,
                                 u"0,2083"_s, u"960,00"_s}));
    // Both rows of the first race belong to 1002: the pigeon in place 4 has more speed points and
    // goes before the one in place 5.
    EXPECT_EQ(d[1][4], u"5"_s);
    EXPECT_EQ(d[2][0], u"N02"_s);
    // The state is left with the race code of the last detail row.
    EXPECT_EQ(state().CodigoActual, u"N02"_s);

    // Enter on the zone filter stays there.
    auto* combo = findControl<QComboBox>(w.get(), u"Combo1"_s);
    combo->setFocus();
    ASSERT_EQ(w->focusWidget(), combo);
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), combo);
}

TEST_F(VentanaSeguridadNacionalTest, ThePrintsStageTheListedRowsMaskedAsTicked) {
    // Qlic and QAni "S" tick both; "s" would leave them clear.
    plantillas(u"Nacionales14"_s);
    // Both changes come before the window opens, because it reads races and results when it
    // computes. Day 5 and month 3 differ, so the 05/03/15 expected below also proves their order.
    state().dbPal.execute(u"update concurso set cofecha = #2015-03-05# where cocodigo = 'N01'"_s);
    state().dbPal.execute(u"update coldeta set anilla = '26-40' where anilla = '26-000'"_s);
    auto w = abrir14();
    const QList<FilaInforme> campeonato = w->filasCampeonato();
    ASSERT_EQ(campeonato.size(), 3);
    EXPECT_EQ(campo(campeonato[0], u"lsocio"_s), u"*******"_s);
    EXPECT_EQ(campo(campeonato[0], u"lsociot"_s), u" "_s); // no partner: kept
    EXPECT_EQ(campo(campeonato[2], u"lsociot"_s), u"*******"_s);
    EXPECT_EQ(campo(campeonato[0], u"titulo"_s), u"Nacional de Seguridad"_s);
    EXPECT_EQ(campo(campeonato[0], u"tzona"_s), u"Zona - Todas"_s);
    EXPECT_EQ(campo(campeonato[0], u"puntos"_s), 3);
    EXPECT_EQ(campo(campeonato[0], u"ciento"_s), 15.0);
    EXPECT_EQ(campo(campeonato[0], u"vuelo"_s), 2);
    EXPECT_EQ(campo(campeonato[0], u"enviada"_s), 20);
    EXPECT_EQ(campo(campeonato[0], u"puntosti"_s), 2840.4);

    const QList<FilaInforme> revision = w->filasRevision();
    // One row per prized pigeon, in the order of the list: three of 1002, two of 1001 and one of
    // 1003.
    ASSERT_EQ(revision.size(), 6);
    // The three rows of 1002 repeat the member's columns, each its race's.
    for (int i = 0; i < 3; ++i) {
        for (const QString& c : {u"orden"_s, u"socio"_s, u"puntost"_s, u"coeft"_s, u"ciento"_s,
                                 u"vuelo"_s, u"enviada"_s, u"puntosti"_s, u"puntos"_s}) {
            EXPECT_EQ(campo(revision[i], c), campo(revision[0], c)) << c.toStdString();
        }
    }
    // puntost is the member's total and puntos counts the row itself, so the three rows of 1 add
    // up to the 3.
    EXPECT_EQ(campo(revision[0], u"puntost"_s), 3);
    EXPECT_EQ(campo(revision[0], u"puntos"_s), 1);
    EXPECT_EQ(campo(revision[0], u"club"_s), u"0002"_s);
    EXPECT_EQ(campo(revision[0], u"zona"_s), u"2"_s);
    EXPECT_EQ(campo(revision[0], u"fecconc"_s), u"05/03/15"_s);
    EXPECT_EQ(campo(revision[0], u"Coef"_s), u"0,2083"_s);
    EXPECT_EQ(campo(revision[0], u"puntosi"_s), 960.0);
    EXPECT_EQ(campo(revision[0], u"porcentaje"_s), 30);
    EXPECT_EQ(campo(revision[2], u"codigo"_s), u"N02"_s);
    // Rings: 26-76 stays, 26-40 stays, ten characters keep seven.
    EXPECT_EQ(campo(revision[0], u"anilla"_s), u"26-76"_s);
    EXPECT_EQ(campo(revision[1], u"anilla"_s), u"26-40"_s);
    EXPECT_EQ(campo(revision[2], u"anilla"_s), u"26-0000***"_s);
    EXPECT_EQ(campo(revision[5], u"orden"_s), 3);

    // The race's prizes at its own percentage, halves to even.
    const struct { int palomas, premios; } casos[] = {{25, 8}, {15, 4}, {1, 0}};
    for (const auto& c : casos) {
        state().dbPal.execute(u"update concurso set copalomas = ? where cocodigo = 'N01'"_s,
                              {c.palomas});
        // Each case needs a new window, since an open one keeps the figures computed when it
        // appeared.
        auto w2 = abrir14();
        EXPECT_EQ(campo(w2->filasRevision()[0], u"30cien"_s), c.premios) << c.palomas;
    }

    // Unticked, the licences print as they are without listing again; a
    // listing empties what the last print staged.
    findControl<QCheckBox>(w.get(), u"Check2"_s)->setChecked(false);
    findControl<QPushButton>(w.get(), u"Command3"_s)->click();
    EXPECT_EQ(staged(u"lsocio"_s), (QStringList{u"1002"_s, u"1001"_s, u"1003"_s}));
    findControl<QPushButton>(w.get(), u"Command11"_s)->click();
    EXPECT_EQ(staged(u"codigo"_s).size(), 6);
    // One document for each of the two prints; the second is the revision.
    ASSERT_EQ(grabadora.docs.size(), 2u);
    EXPECT_GE(grabadora.docs[1].pages.value(0).rowContaining(u"PAREJA TRES"_s), 0);
    // After the prints the last of the three rows is the selected one.
    EXPECT_EQ(w->lista()->indexOfTopLevelItem(w->lista()->selectedRow()), 2);
    w->MostrarClasificacion();
    EXPECT_TRUE(staged(u"codigo"_s).isEmpty());
}

TEST_F(VentanaSeguridadNacionalTest,
       BeforeTwentyFourteenTheOpeningComputesAndRanksByPrizedPigeons) {
    temporada(u"2012"_s);
    plantillas(u"Nacionales"_s);
    state().campeonato.RutaInformesNacionales = report::Folder::Nacionales;
    state().dbPal.execute(u"update concurso set copalomas = 2000 where cocodigo = 'N01'"_s);
    auto w = std::make_unique<Cnseguridad>(state());
    // No timer here: the figures are ready when the constructor returns, before the window is
    // shown.
    EXPECT_TRUE(w->calculado());
    const QList<QStringList> filas = w->lista()->rowTexts();
    ASSERT_EQ(filas.size(), 3);
    // Two columns fewer than the fourteen of the later window.
    EXPECT_EQ(filas[0].size(), 12);
    EXPECT_EQ(columna(*w, 1), (QStringList{u"1002"_s, u"1001"_s, u"1003"_s}));
    EXPECT_FALSE(findControl<QCheckBox>(w.get(), u"Check2"_s)->isVisible());
    // The national licence staged, never masked; a fixed 30 per cent.
    EXPECT_EQ(campo(w->filasCampeonato()[0], u"lsocio"_s), u"N1002"_s);
    const QList<FilaInforme> revision = w->filasRevision();
    EXPECT_EQ(campo(revision[0], u"lsocio"_s), u"N1002"_s);
    // 30 per cent of the 2000 pigeons set above.
    EXPECT_EQ(campo(revision[0], u"30cien"_s), 600);
    EXPECT_EQ(campo(revision[0], u"palc"_s), 2000);
    // The ring that the later window cuts to 26-0000*** is staged whole here.
    EXPECT_EQ(campo(revision[2], u"anilla"_s), u"26-0000076"_s);
    // These rows have no such field, and campo answers with this text instead of a value.
    EXPECT_EQ(campo(revision[0], u"puntosi"_s), u"(sin campo)"_s);
    w->show();
    w->lista()->selectRow(w->lista()->row(0));
    w->abrirDetalle();
    // Six columns, against seven in the later window.
    EXPECT_EQ(w->detalle()->rowTexts().value(0).size(), 6);
    findControl<QPushButton>(w.get(), u"Command11"_s)->click();
    EXPECT_EQ(staged(u"codigo"_s).size(), 6);

    // A zone without rows turns the buttons off; every zone turns them on.
    state().campeonato.dbCampna.execute(u"update nseguridad1 set zona = '9'"_s);
    elegirZona(*w, 1);
    EXPECT_EQ(w->lista()->rowCount(), 0);
    EXPECT_FALSE(findControl<QPushButton>(w.get(), u"Command11"_s)->isEnabled());
    elegirZona(*w, 0);
    EXPECT_TRUE(findControl<QPushButton>(w.get(), u"Command11"_s)->isEnabled());
}

} // namespace
