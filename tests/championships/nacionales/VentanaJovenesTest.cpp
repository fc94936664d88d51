/*
 * Checks the young birds' standings in Cnjovenes14, opened for season 2016, and Cnjovenes, opened
 * for 2012. Both read the tables when they open, so a test changes the data first and opens a new
 * window for each case. Cnjovenes14 computes from a timer after show has returned, and its tests
 * wait for calculado; Cnjovenes is finished when show returns. Listing and printing write to the
 * same staged rows, so what staged returns depends on which of them ran last.
 */
#include "championships/nacionales/VentanaJovenes.h"
#include "platform/db/Reader.h"
#include "tests/support/Controls.h"
#include "tests/support/VentanaCampeonato.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;
using campeonato_test::campo;
using testenv::findControl;

namespace {

class VentanaJovenesTest : public campeonato_test::VentanaNacionalTest {
protected:
    void SetUp() override {
        prepararVentana();
        zonas(u"('1', 'Zona Norte'), ('2', 'Zona Sur')"_s);
        marcas(u"s"_s, u"S"_s);
        state().AnoTrabajo = u"26"_s;
        // N01's results are young birds, marked; 1001's are not.
        state().dbPal.execute(u"update coldeta set adujov = 'J', desip = 'P' where codigo = "
                              u"'N01' and socio <> '1001'"_s);
        // One ring gets three digits after the dash and the other two, one on each side of the
        // mask's rule: 14-987 becomes 14-*** and 14-98 stays whole.
        state().dbPal.execute(u"update coldeta set anilla = '14-987' where provi = 4"_s);
        state().dbPal.execute(u"update coldeta set anilla = '14-98' where provi = 5"_s);
        // The fifth of June: the staging gives it back day first, as 05/06/16.
        state().dbPal.execute(u"update concurso set cofecha = #2016-06-05# where cocodigo = "
                              u"'N01'"_s);
    }
    // Unlike abrir14 this does not wait for the computation, so a caller can still see whether
    // show alone completed it.
    template <class W> std::unique_ptr<W> abrir(const QString& boton) {
        state().BotonPulsado = boton;
        auto w = std::make_unique<W>(state());
        w->setWindowTitle(u"Campeonatos Nacionales A\u00f1o : 20"_s + state().AnoTrabajo);
        w->show();
        return w;
    }
    // The default button opens the young birds; Command27 opens the birds of the year in the same
    // window class.
    std::unique_ptr<Cnjovenes14> abrir14(const QString& boton = u"Command2"_s) {
        auto w = abrir<Cnjovenes14>(boton);
        EXPECT_FALSE(w->calculado()); // the timer computes once the window is up
        // The lambda gives QTRY_VERIFY a void function to return from when the wait times out.
        [&] { QTRY_VERIFY(w->calculado()); }();
        return w;
    }
    // Collects one field of every row as text, in row order, so that a whole column is compared at
    // once.
    static QStringList campos(const QList<FilaInforme>& filas, const QString& nombre) {
        QStringList r;
        for (const FilaInforme& f : filas) {
            r << campo(f, nombre).toString();
        }
        return r;
    }
    void plantillas(const QString& carpeta) {
        copiarPlantillas(carpeta, {u"cnjovenes.rpt"_s, u"cnjovenesr.rpt"_s});
    }
};

TEST_F(VentanaJovenesTest, FromTwentyFourteenTheTimerComputesListsAndStagesEveryResult) {
    temporada(u"2016"_s);
    auto w = abrir14();
    EXPECT_EQ(findControl<QLabel>(w.get(), u"Label1"_s)->text(), u"C Nacional Palomas Jovenes"_s);
    // "s" is not "S": licences shown; rings hidden.
    EXPECT_FALSE(findControl<QCheckBox>(w.get(), u"Check1"_s)->isChecked());
    EXPECT_TRUE(findControl<QCheckBox>(w.get(), u"Check2"_s)->isChecked());
    EXPECT_EQ(findControl<QCheckBox>(w.get(), u"Check2"_s)->text(), u"Ocultar Anilla"_s);
    EXPECT_EQ(w->findChild<QPushButton*>(u"Command10"_s), nullptr);
    // 1004 and 1005 have no national licence; 1001 nothing marked.
    const QList<QStringList> filas = w->lista()->rowTexts();
    ASSERT_EQ(filas.size(), 2);
    EXPECT_EQ(filas[0], (QStringList{u"1"_s, u"1002"_s, u"N1002"_s, u"Benito Dos"_s, u"SUR"_s,
                                     u"2"_s, u"1840,40"_s, u"NO"_s, u" "_s, u"0,4583"_s, u"2"_s}));
    EXPECT_EQ(filas[1][3], u"PAREJA TRES"_s);

    // The listing staged a row per counted result of the listed members.
    EXPECT_EQ(staged(u"lsocio"_s), (QStringList{u"N1002"_s, u"N1002"_s, u"N1003"_s}));
    // The member's total is repeated on each of his results: 1002 has 2 points and two rows, so 2
    // stands twice. Adding this column up would count him double.
    EXPECT_EQ(staged(u"puntost"_s), (QStringList{u"2"_s, u"2"_s, u"1"_s}));
    // The listing stages 0 as the total coefficient; the real one, 0.4583 for 1002, is in the rows
    // of filasRevision.
    EXPECT_EQ(staged(u"coeft"_s), (QStringList{u"0"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(staged(u"fecconc"_s).value(0), u"05/06/16"_s);

    // The revision: rings masked, the race's prizes at its own percentage.
    const QList<FilaInforme> revision = w->filasRevision();
    ASSERT_EQ(revision.size(), 3);
    EXPECT_EQ(campos(revision, u"anilla"_s),
              (QStringList{u"14-***"_s, u"14-98"_s, u"26-0000***"_s}));
    EXPECT_EQ(campo(revision[0], u"club"_s), u"0002"_s);
    EXPECT_EQ(campo(revision[0], u"coeft"_s), 0.4583);
    EXPECT_EQ(campo(revision[0], u"puntosi"_s), 960.0);
    EXPECT_EQ(campo(revision[2], u"orden"_s), 2);
    // 75 pigeons at 30 per cent give 22.5 and 85 give 25.5. Halves go to the even number, so 22
    // and 26 prizes; plain rounding up would fail the first case and cutting off the second.
    const struct { int palomas, ciento, premios; } casos[] = {{75, 30, 22}, {85, 30, 26}};
    for (const auto& c : casos) {
        state().dbPal.execute(u"update concurso set copalomas = ?, cociento = ? "
                              u"where cocodigo = 'N01'"_s,
                              {c.palomas, c.ciento});
        // A new window for each case, because the changed race is read at the opening.
        auto w2 = abrir14();
        EXPECT_EQ(campo(w2->filasRevision()[0], u"30cien"_s), c.premios) << c.palomas;
    }

    // Printing twice leaves the second print's rows.
    plantillas(u"Nacionales14"_s);
    // Has to name the folder the templates were just copied into, as the prints look for them
    // there.
    state().campeonato.RutaInformesNacionales = report::Folder::Nacionales14;
    findControl<QPushButton>(w.get(), u"Command9"_s)->click();
    findControl<QPushButton>(w.get(), u"Command3"_s)->click();
    // One row per member, under 1002 and not N1002, in place of the three rows per result that the
    // listing had staged.
    EXPECT_EQ(staged(u"lsocio"_s), (QStringList{u"1002"_s, u"1003"_s}));
    ASSERT_EQ(grabadora.docs.size(), 2u);

    // The birds of the year read age "P" only: none here.
    dialogs().expectMessage(
        u"No hay nada que listar: ningún resultado de los concursos nacionales ha puntuado."_s);
    // The message is announced before the window opens because the computation itself raises it.
    auto w3 = abrir14(u"Command27"_s);
    EXPECT_EQ(findControl<QLabel>(w3.get(), u"Label1"_s)->text(),
              u"C Nacional Palomas del A\u00f1o"_s);
    EXPECT_EQ(w3->lista()->rowCount(), 0);
    EXPECT_FALSE(findControl<QPushButton>(w3.get(), u"Command3"_s)->isEnabled());
    // An empty computation also clears the staging: the two rows of the last print are gone.
    EXPECT_TRUE(staged(u"lsocio"_s).isEmpty());
}

// The window is drawn, with its bar, before the computation reads a row;
// the bar then goes with the rows computed and again with the rows staged
// for the prints, and is gone when the standings are listed.
TEST_F(VentanaJovenesTest, TheWindowShowsAtOnceAndItsBarGoesWithTheWorkToTheEnd) {
    temporada(u"2016"_s);
    state().BotonPulsado = u"Command2"_s;
    // Built here and not through abrir14, so that the paint counter and the bar's listener are in
    // place before show starts the work.
    Cnjovenes14 w(state());
    // Counts the window's paint events. The filter returns false so that each event still reaches
    // the window; returning true would swallow the painting it is meant to observe.
    struct : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            n += e->type() == QEvent::Paint;
            return false;
        }
    } pintadas;
    w.installEventFilter(&pintadas);
    auto* barra = findControl<QProgressBar>(&w, u"ProgressBar1"_s);
    struct Paso {
        int valor, maximo, pintadas;
        bool visible;
    };
    QList<Paso> pasos;
    // The bar's state is copied at each signal, since the bar is hidden again by the time the wait
    // below ends.
    QObject::connect(barra, &QProgressBar::valueChanged, [&](int v) {
        pasos.append({v, barra->maximum(), pintadas.n, barra->isVisible()});
    });
    w.show();
    QTRY_VERIFY(w.calculado());
    ASSERT_FALSE(pasos.isEmpty());
    EXPECT_GT(pasos.first().pintadas, 0) << "drawn before the first row";
    for (const Paso& p : pasos) {
        EXPECT_TRUE(p.visible) << p.valor << " of " << p.maximo;
    }
    // Two runs of the bar: the rows computed, then the rows staged (three).
    EXPECT_EQ(pasos.last().valor, 3);
    // The maximum is one more than the three rows staged, so the last step stops short of a full
    // bar.
    EXPECT_EQ(pasos.last().maximo, 4);
    // A second step with value 1 means that the bar started over. The very first step is left out
    // by its address, so the predicate must take its argument by reference.
    const auto staging = std::find_if(pasos.begin(), pasos.end(), [&](const Paso& p) {
        return p.valor == 1 && &p != &pasos.first();
    });
    EXPECT_NE(staging, pasos.end()) << "the staging moves the bar again";
    EXPECT_FALSE(barra->isVisible());
}

TEST_F(VentanaJovenesTest, UpToTwentyThirteenTheOpeningComputesAndListsByPoints) {
    temporada(u"2012"_s);
    auto w = abrir<Cnjovenes>(u""_s);
    // No event loop has run since show, so the computation took place within the opening itself.
    EXPECT_TRUE(w->calculado());
    EXPECT_EQ(w->findChild<QCheckBox*>(u"Check1"_s), nullptr);
    const QList<QStringList> filas = w->lista()->rowTexts();
    ASSERT_EQ(filas.size(), 2);
    EXPECT_EQ(filas[0], (QStringList{u"1"_s, u"1002"_s, u"N1002"_s, u"Benito Dos"_s, u"SUR"_s,
                                     u"2"_s, u"0,4583"_s, u"NO"_s, u" "_s}));
    // The revision counts 30 per cent of each race's pigeons; rings whole.
    const struct { int palomas, premios; } casos[] = {{25, 8}, {35, 10}, {45, 14}};
    for (const auto& c : casos) {
        state().dbPal.execute(u"update concurso set copalomas = ? where cocodigo = 'N01'"_s,
                              {c.palomas});
        auto w2 = abrir<Cnjovenes>(u""_s);
        const QList<FilaInforme> revision = w2->filasRevision();
        ASSERT_EQ(revision.size(), 3);
        EXPECT_EQ(campo(revision[0], u"30cien"_s), c.premios) << c.palomas;
        EXPECT_EQ(campo(revision[0], u"anilla"_s), u"14-987"_s);
        EXPECT_EQ(campo(revision[0], u"puntosi"_s), u"(sin campo)"_s);
    }
    // The standings stage the national licence.
    EXPECT_EQ(campo(w->filasCampeonato()[0], u"lsocio"_s), u"N1002"_s);
    EXPECT_EQ(campo(w->filasCampeonato()[0], u"Coef"_s), 0.4583);
}

} // namespace
