/*
 * Exercises the windows that rank single pigeons by ring: Cnaspalf14, which computes from a timer
 * and orders by speed points, and Cnaspalf for seasons up to 2013, which computes while opening
 * and orders by the number of counted results. Each test chooses the season, opens the window
 * through the state's button and type, and follows the same rings through the list, the zone
 * filter, the detail, the report rows and the printed documents. Rings, distances and race classes
 * are altered before opening, since the computation starts there.
 */
#include "championships/nacionales/VentanaAsPaloma.h"
#include "platform/db/Reader.h"
#include "platform/report/Presenter.h"
#include "tests/support/Controls.h"
#include "tests/support/VentanaCampeonato.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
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

class VentanaAsPalomaTest : public campeonato_test::VentanaNacionalTest {
protected:
    void SetUp() override {
        prepararVentana();
        zonas(u"('1', 'Zona Norte'), "
              u"('2', 'Zona Sur'), ('3', 'Zona Este')"_s);
        marcas(u"N"_s, u"S"_s);
        state().AnoTrabajo = u"26"_s;
        // Totals of 522.5 and 523.5 km; the race of 26-000 at 523.5 too.
        state().dbPal.execute(
            u"update coldeta set distancia = 522500 where anilla = '26-0000077'"_s);
        // Half kilometres beside an even number show the rounding rule: 522.5 goes down to 522 and
        // 523.5 goes up to 524.
        state().dbPal.execute(u"update coldeta set distancia = 523500 where anilla = '26-000'"_s);
    }
    template <class W> std::unique_ptr<W> abrir(const QString& boton, const QString& tipo) {
        state().BotonPulsado = boton;
        state().campeonato.TipoCampeonato = tipo;
        auto w = std::make_unique<W>(state());
        w->setWindowTitle(u"Campeonatos Nacionales A\u00f1o : 20"_s + state().AnoTrabajo);
        w->show();
        return w;
    }
    std::unique_ptr<Cnaspalf14> abrir14(const QString& boton = u"Command6"_s,
                                        const QString& tipo = u"P"_s) {
        auto w = abrir<Cnaspalf14>(boton, tipo);
        EXPECT_FALSE(w->calculado());
        // The wait sits in a void lambda because QTRY_VERIFY returns without a value when it
        // fails, which this function's return type does not allow.
        [&] { QTRY_VERIFY(w->calculado()); }();
        return w;
    }
    // True only when all three buttons are enabled; false means that at least one of them is not.
    static bool activos(QWidget* w) {
        for (const char16_t* b : {u"Command1", u"Command3", u"Command11"}) {
            if (!findControl<QPushButton>(w, QString::fromUtf16(b))->isEnabled()) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(VentanaAsPalomaTest, FromTwentyFourteenTheTimerComputesAndListsRingsBySpeedPoints) {
    temporada(u"2016"_s);
    auto w = abrir14();
    EXPECT_EQ(findControl<QLabel>(w.get(), u"Label1"_s)->text(), u"Nacional.As Paloma de Fondo"_s);
    EXPECT_TRUE(findControl<QCheckBox>(w.get(), u"Check3"_s)->isChecked());
    EXPECT_TRUE(findControl<QCheckBox>(w.get(), u"Check2"_s)->isHidden());
    // Every ring is listed, a member's without a national licence too; equal
    // speed points rank by the smaller coefficient, then as stored; "Km"
    // rounds halves to even. Diego's prized pigeon never arrived: no ring.
    const QList<QStringList> filas = w->lista()->rowTexts();
    ASSERT_EQ(filas.size(), 5);
    // Rings are listed without the leading zeros of their number: the stored 26-0000077 appears as
    // 26-77, and 26-000 keeps one digit and appears as 26-0.
    EXPECT_EQ(filas[0], (QStringList{u"1"_s, u"26-77"_s, u""_s, u"PAREJA TRES"_s, u"SUR"_s, u"1"_s,
                                     u"0,0417"_s, u"522"_s, u"1000,00"_s, u"2"_s}));
    EXPECT_EQ(columna(*w, 1),
              (QStringList{u"26-77"_s, u"26-1001"_s, u"26-1005"_s, u"26-76"_s, u"26-0"_s}));
    EXPECT_EQ(columna(*w, 7), (QStringList{u"522"_s, u"498"_s, u"498"_s, u"512"_s, u"524"_s}));

    w->lista()->selectRow(w->lista()->row(0));
    w->abrirDetalle();
    EXPECT_EQ(findControl<QGroupBox>(w.get(), u"Frame2"_s)->title(),
              u"Anilla N\u00ba :  26-77   PAREJA TRES"_s);
    EXPECT_EQ(w->detalle()->rowTexts(),
              (QList<QStringList>{
                  {u"N01"_s, u"Nacional Uno"_s, u"02/05/26"_s, u"F"_s, u"1"_s, u"0,0417"_s}}));

    // A zone without rings empties the list; "- Todas" refills it.
    auto* combo = findControl<QComboBox>(w.get(), u"Combo1"_s);
    // The four entries are "- Todas" at index 0 followed by the three zones, so index 3 is Zona
    // Este, which has no rings, and index 1 is Zona Norte.
    ASSERT_EQ(combo->count(), 4);
    combo->setCurrentIndex(3);
    // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the user, so
    // the test emits it to make the window filter.
    emit combo->activated(3);
    EXPECT_EQ(w->lista()->rowCount(), 0);
    EXPECT_FALSE(activos(w.get()));
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    EXPECT_EQ(columna(*w, 1), (QStringList{u"26-1001"_s, u"26-1005"_s}));
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    EXPECT_EQ(w->lista()->rowCount(), 5);
    // The buttons follow the list: disabled while the chosen zone was empty, enabled again now
    // that rows are back.
    EXPECT_TRUE(activos(w.get()));
}

TEST_F(VentanaAsPalomaTest, ThePrintsStageTheListHidingRingsInTheChampionshipReportOnly) {
    temporada(u"2016"_s);
    const QString destino = programFolder() + u"/reportes/Comun/Nacionales14"_s;
    QDir().mkpath(destino);
    for (const QString& n : {u"cnaspalfo.rpt"_s, u"cnaspalfor.rpt"_s}) {
        // QFile::copy does not overwrite and returns false if the target exists or the source is
        // missing, so a template that could not be placed ends the test here and not later in the
        // print.
        ASSERT_TRUE(
            QFile::copy(testenv::sourceDir() + u"/resources/reportes/Comun/Nacionales14/"_s + n,
                        destino + u'/' + n));
    }
    state().campeonato.RutaInformesNacionales = report::Folder::Nacionales14;
    auto w = abrir14();

    const QList<FilaInforme> campeonato = w->filasCampeonato();
    ASSERT_EQ(campeonato.size(), 5);
    // The mask replaces the last three characters of the ring as listed, so 26-1001 becomes
    // 26-1***, while a five-character ring such as 26-76 stays whole.
    EXPECT_EQ(campo(campeonato[1], u"anilla"_s), u"26-1***"_s);
    EXPECT_EQ(campo(campeonato[3], u"anilla"_s), u"26-76"_s);
    EXPECT_EQ(campo(campeonato[0], u"clasif"_s), 1);
    EXPECT_EQ(campo(campeonato[0], u"coef"_s), 0.0417);
    EXPECT_EQ(campo(campeonato[0], u"km"_s), u"522"_s);
    EXPECT_EQ(campo(campeonato[0], u"puntosti"_s), 1000.0);
    EXPECT_EQ(campo(campeonato[0], u"titulo"_s), u"Nacional.As Paloma de Fondo"_s);
    EXPECT_EQ(campo(campeonato[0], u"tzona"_s), u"Zona - Todas"_s);
    EXPECT_EQ(campo(campeonato[0], u"lsocio"_s), u"(sin campo)"_s);

    const QList<FilaInforme> revision = w->filasRevision();
    ASSERT_EQ(revision.size(), 5);
    EXPECT_EQ(campo(revision[0], u"anilla"_s), u"26-77"_s);
    EXPECT_EQ(campo(revision[0], u"club"_s), u"SUR"_s);
    EXPECT_EQ(campo(revision[0], u"nclub"_s), u"SUR"_s);
    EXPECT_EQ(campo(revision[0], u"zona"_s), u"2"_s);
    EXPECT_EQ(campo(revision[0], u"coef"_s), u"0,0417"_s);
    EXPECT_EQ(campo(revision[0], u"30cien"_s), 10); // 35 pigeons at 30 %: 10.5 to even
    EXPECT_EQ(campo(revision[0], u"porcentaje"_s), 30);
    EXPECT_EQ(campo(revision[0], u"puntosi"_s), 1000.0);
    // The distance is already rounded to whole kilometres but is a number here, whereas km in the
    // championship rows is the text "522".
    EXPECT_EQ(campo(revision[0], u"distanciat"_s), 522.0);
    EXPECT_EQ(campo(revision[4], u"distanciat"_s), 524.0);
    EXPECT_EQ(campo(revision[4], u"orden"_s), 5);
    EXPECT_EQ(campo(revision[4], u"fecconc"_s), u"02/05/26"_s);

    // Printing twice leaves the second print's rows.
    findControl<QPushButton>(w.get(), u"Command3"_s)->click();
    EXPECT_EQ(staged(u"anilla"_s).size(), 5);
    findControl<QPushButton>(w.get(), u"Command11"_s)->click();
    // Five rings with one counted race each give five rows, all of N01; the rows staged by the
    // first print are gone.
    EXPECT_EQ(staged(u"codigo"_s), QStringList(5, u"N01"_s));
    ASSERT_EQ(grabadora.docs.size(), 2u);
    EXPECT_GE(grabadora.docs[1].pages.value(0).rowContaining(u"PAREJA TRES"_s), 0);
}

TEST_F(VentanaAsPalomaTest, UpToTwentyThirteenTheOpeningComputesAndRanksByCountedResults) {
    temporada(u"2012"_s);
    // Moving N02 to class F makes it count for this championship along with N01, which gives some
    // rings two counted races.
    state().dbPal.execute(u"update concurso set mcampto = 'F' where cocodigo = 'N02'"_s);
    auto w = abrir<Cnaspalf>(u"Command6"_s, u"P"_s);
    EXPECT_TRUE(w->calculado());
    EXPECT_TRUE(findControl<QCheckBox>(w.get(), u"Check3"_s)->isHidden());
    // Two counted races rank above one, whatever the coefficient.
    EXPECT_EQ(columna(*w, 1),
              (QStringList{u"26-1001"_s, u"26-76"_s, u"26-77"_s, u"26-1005"_s, u"26-0"_s}));
    EXPECT_EQ(w->lista()->rowTexts()[0].size(), 8);
    const QList<FilaInforme> campeonato = w->filasCampeonato();
    EXPECT_EQ(campo(campeonato[2], u"anilla"_s), u"26-77"_s);
    EXPECT_EQ(campo(campeonato[0], u"puntosti"_s), u"(sin campo)"_s);
    const QList<FilaInforme> revision = w->filasRevision();
    // Two rings with two counted races and three with one make seven rows. The rows of one ring
    // stay together, so the first two are both of 26-1001.
    ASSERT_EQ(revision.size(), 7);
    // A ring's columns repeat on each of its races.
    EXPECT_EQ(campo(revision[0], u"codigo"_s), u"N01"_s);
    EXPECT_EQ(campo(revision[1], u"codigo"_s), u"N02"_s);
    // The total of 2 is the ring's, not the row's, and stands on both of its rows.
    EXPECT_EQ(campo(revision[1], u"puntost"_s), 2);
    EXPECT_EQ(campo(revision[1], u"anilla"_s), u"26-1001"_s);
    EXPECT_EQ(campo(revision[1], u"puntosi"_s), u"(sin campo)"_s);

    // Up to 2009 the title stays whatever the button.
    temporada(u"2008"_s);
    dialogs().expectMessage(
        u"No hay nada que listar: ningún resultado de los concursos nacionales ha puntuado."_s);
    auto w2 = abrir<Cnaspalf>(u"Command7"_s, u"I"_s);
    EXPECT_EQ(findControl<QLabel>(w2.get(), u"Label1"_s)->text(), u"AS PALOMA DE FONDO"_s);
    // The notice expected above goes with an empty list, and the print buttons are then not all
    // enabled.
    EXPECT_EQ(w2->lista()->rowCount(), 0);
    EXPECT_FALSE(activos(w2.get()));
}

} // namespace
