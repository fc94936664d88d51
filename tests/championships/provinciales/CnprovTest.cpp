/*
 * Drives the provincial champions' window the way a user does, by typing years, running entries
 * and clicking the print button, and checks both what it lists and what it writes to the work
 * database dbCampna. The fixture fills the season first; a test then opens the window with abrir
 * and runs an entry by its position in the list. A run rewrites the entry's detail and totals
 * tables and lists one champion for each zone, and printing starts from those listed champions.
 * Messages have to be announced to the dialogs object before the action that shows them.
 */
#include "championships/provinciales/Cnprov.h"

#include "championships/provinciales/Provinciales.h"
#include "platform/db/Reader.h"
#include "platform/report/Presenter.h"
#include "platform/ui/ListView.h"
#include "tests/support/Campeonato.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

// Stores a copy of each document, previewed or printed alike, so a test need not know which of the
// two the code chose. The list only grows by itself: clear docs before a print whose documents are
// to be counted.
struct Grabadora : report::Presenter {
    void preview(const report::Document& d) override { docs.push_back(d); }
    void print(const report::Document& d) override { docs.push_back(d); }
    std::vector<report::Document> docs;
};

// The championship season (two clubs in zones 1 and 2, national races of
// classes F and V) with the configuration's season 2026.
class CnprovTest : public testenv::ProgramTest {
protected:
    // The dialogs object goes into the services here, before a window exists, so that messages
    // shown during a run reach the object holding the tests' expectations.
    void SetUp() override {
        campeonato_test::prepararCampeonato(state(), datos());
        campeonato_test::configurar(state(), datos(), campeonato_test::kOtras);
        state().services.dialogs = &dialogs();
    }
    // The window is shown because the tests send it keys and clicks and read its laid-out
    // geometry. It works on the fixture's state, so the returned pointer must be gone by the end
    // of the test body.
    std::unique_ptr<Cnprov> abrir() {
        auto w = std::make_unique<Cnprov>(state());
        w->show();
        return w;
    }
    // One string for each row, in list order, with the cells joined by a bar, so a comparison
    // covers the order of rows and of columns at once.
    static QStringList texto(const ui::ListView* l) {
        QStringList r;
        for (const QStringList& f : l->rowTexts()) {
            r << f.join(u'|');
        }
        return r;
    }
    // Left edge and width only, in the parent's coordinates; the vertical place is left to the
    // test of what is in view.
    static QList<int> lugar(const QWidget* w) {
        const QRect g = w->geometry();
        return {g.x(), g.width()};
    }
};

TEST_F(CnprovTest, OpensWithTheYearsTheListAndNothingToPrint) {
    // The clock has to be set before the window opens: the boxes take the clock's year and the two
    // before it, here 2027, 2026 and 2025, although the configured season is 2026.
    clock().set(QDateTime(QDate(2027, 1, 3), QTime(9, 0)));
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), u"Campeones ProvincialesNacional"_s);
    EXPECT_EQ(w->ano(0)->text(), u"2027"_s);
    EXPECT_EQ(w->ano(1)->text(), u"2026"_s);
    EXPECT_EQ(w->ano(2)->text(), u"2025"_s);
    // An assertion, since item(11) below is a null pointer in a shorter list.
    ASSERT_EQ(w->lista()->count(), 12);
    EXPECT_EQ(w->lista()->item(11)->text(), u"Campto Velocidad/MFondo"_s);
    EXPECT_EQ(w->campeones()->columnCount(), 6);
    EXPECT_TRUE(w->botonImprimir()->isEnabled());
    // "&Imprimir" with nothing listed does nothing; a run without a
    // selection neither.
    QTest::mouseClick(w->botonImprimir(), Qt::LeftButton);
    // A QListWidget reports row -1 when it has no current entry, so this is what a run without a
    // selection passes on.
    w->ejecutar(-1);
    EXPECT_EQ(w->nlist(), 0);
    EXPECT_TRUE(dialogs().shownTexts().isEmpty());
}

TEST_F(CnprovTest, EnterOnTheListComputesAndListsEachZonesChampion) {
    auto w = abrir();
    w->lista()->setCurrentRow(0);
    w->lista()->setFocus();
    QTest::keyClick(w->lista(), Qt::Key_Return);
    // nlist is 0 before a run as well, so it is the rows below that prove the key started the
    // calculation.
    EXPECT_EQ(w->nlist(), 0);
    // The Fondo race: 1001 and 1005 alike in zone 1, the first listed wins;
    // 1002 with two prizes in zone 2.
    EXPECT_EQ(texto(w->campeones()), (QStringList{u"1001|Ana Uno|NORTE|1|1|0,1000"_s,
                                                  u"1002|Benito Dos|SUR|2|2|0,4583"_s}));
    EXPECT_TRUE(w->botonImprimir()->isEnabled());
    // Every prized arrival of the class (1004's pigeon never arrived).
    db::Reader r = state().campeonato.dbCampna.read(u"select count(*) from nadultas"_s);
    ASSERT_TRUE(r.next());
    // Five detail rows stand behind two listed champions, because the table also keeps the results
    // of members who do not win their zone, such as 1005.
    EXPECT_EQ(r.number(0), 5);
}

TEST_F(CnprovTest, EachEntryPlacesItsListAndTheSpeedKeepsThePlace) {
    auto w = abrir();
    // A twip is 1/1440 of an inch, so 120 twips are 8 pixels at 96 dots per inch. Sending the
    // expected figures through the same conversion gives them the same rounding as the window's.
    const int x120 = ui::twipsToPixels(120), w9200 = ui::twipsToPixels(9200);
    w->ejecutar(3);
    EXPECT_EQ(w->campeones()->columnCount(), 9);
    EXPECT_EQ(lugar(w->campeones()), (QList<int>{x120, w9200}));
    // Has to follow entry 3 directly: the columns go back from nine to six while the list stays
    // where entry 3 put it. Entry 11 shares its tables with entry 0 but does not take that entry's
    // place, 720 and 7695.
    w->ejecutar(11);
    EXPECT_EQ(w->campeones()->columnCount(), 6);
    EXPECT_EQ(lugar(w->campeones()), (QList<int>{x120, w9200}));
    w->ejecutar(4);
    EXPECT_EQ(w->campeones()->columnCount(), 7);
    EXPECT_EQ(lugar(w->campeones()), (QList<int>{ui::twipsToPixels(320), ui::twipsToPixels(8700)}));
    // Run after entries with other places, so this shows that entry 0 sets its own and does not
    // just keep the opening one.
    w->ejecutar(0);
    EXPECT_EQ(lugar(w->campeones()), (QList<int>{ui::twipsToPixels(720), ui::twipsToPixels(7695)}));
}

// Every entry in view without scrolling, and each view's last figure inside
// the champions' list: the names give up what wide headings take.
TEST_F(CnprovTest, TheEntriesAndEveryChampionsColumnAreInView) {
    auto w = abrir();
    // Pending layout events must run first, or the scroll bars would still hold ranges from before
    // the layout. A maximum of 0 means there is nothing to scroll.
    QApplication::processEvents();
    EXPECT_EQ(w->lista()->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(w->lista()->horizontalScrollBar()->maximum(), 0);
    // One entry for each column count the window uses in these tests: six, nine and seven.
    for (int indice : {0, 3, 4}) {
        SCOPED_TRACE(indice);
        w->ejecutar(indice);
        QApplication::processEvents();
        ui::ListView* l = w->campeones();
        int ancho = 0;
        for (int c = 0; c < l->columnCount(); ++c) {
            ancho += l->columnWidth(c);
        }
        // The viewport leaves out the frame and any scroll bar, so this is the width in which
        // columns can really be seen.
        EXPECT_LE(ancho, l->viewport()->width());
        EXPECT_GE(l->geometry().top(), w->lista()->geometry().bottom());
    }
}

TEST_F(CnprovTest, AListingWithoutRowsEmptiesTheListAndPrintsNothing) {
    auto w = abrir();
    // Fills the list first; otherwise the zero rows checked below would be there without any
    // emptying.
    w->ejecutar(0);
    ASSERT_GT(w->campeones()->rowCount(), 0);
    // No Gran Fondo race in the season.
    dialogs().expectMessage(
        u"No hay nada que listar: ningún resultado de los concursos nacionales ha puntuado."_s);
    w->ejecutar(1);
    EXPECT_EQ(w->campeones()->rowCount(), 0);
    // An empty listing disables the button, unlike the freshly opened window, where it is enabled
    // although nothing is listed yet.
    EXPECT_FALSE(w->botonImprimir()->isEnabled());
}

TEST_F(CnprovTest, WithoutTheWorkDatabaseNothingIsComputed) {
    // Closed before it is removed, as Windows does not delete a file that is open, and both before
    // the window opens.
    state().campeonato.dbCampna.close();
    QFile::remove(datos() + u"Campna.mdb"_s);
    auto w = abrir();
    dialogs().expectMessage(u"La Base de Datos Campna.mdb,No Existe"_s);
    w->ejecutar(0);
    EXPECT_EQ(w->campeones()->rowCount(), 0);
}

TEST_F(CnprovTest, APrestigeYearThatCannotBeReadIsRefusedNamingItAndNothingEmptied) {
    auto w = abrir();
    db::Database& campna = state().campeonato.dbCampna;
    // A marker row in the totals table of entry 6. A run that emptied its tables before checking
    // the years would remove it.
    campna.execute(u"insert into nprest12 (licencia, zona, anilla, punto, coef) values "
                   u"('1001', '1', '26-1', 1, 1)"_s);
    // Three reasons to refuse: not four digits, the same year twice, and no database for the year.
    // The file name takes the last two digits, so 2019 asks for Pal19.mdb. The first box is good
    // each time, so the second one must be checked too.
    const struct {
        QString primero, segundo, aviso;
    } casos[] = {
        {u"2026"_s, u"20x5"_s, u"El a\u00f1o \"20x5\" no es un a\u00f1o de cuatro cifras"_s},
        {u"2026"_s, u"2026"_s, u"El a\u00f1o 2026 est\u00e1 escrito dos veces"_s},
        {u"2026"_s, u"2019"_s, u"La Base de Datos Pal19.mdb,No Existe"_s},
    };
    for (const auto& c : casos) {
        w->ano(0)->setText(c.primero);
        w->ano(1)->setText(c.segundo);
        dialogs().expectMessage(c.aviso);
        w->ejecutar(6);
    }
    db::Reader r = campna.read(u"select count(*) from nprest12"_s);
    ASSERT_TRUE(r.next());
    // Still the marker row alone after three refused runs.
    EXPECT_EQ(r.number(0), 1);
    EXPECT_EQ(w->nlist(), 0);
}

TEST_F(CnprovTest, EachPrestigeYearIsReadFromItsOwnSeasonsDatabase) {
    // One ring prized once in each season, with the season's own coefficient.
    const QList<QPair<int, double>> temporadas{{2024, 10.5}, {2023, 20.25}, {2022, 30}};
    // Each season's handle ends with its pass of the loop, so the window has to find and open the
    // files from the years typed into it.
    for (const auto& [ano, coef] : temporadas) {
        db::Database t = campeonato_test::crearTemporadaPrestigio(datos(), ano);
        campeonato_test::premioPrestigio(t, u"F1"_s, u"1001"_s, u"24-7"_s, 1000, u"1"_s, coef);
        // Prestige counts no young birds, so the ring is made an adult in each season.
        t.execute(u"update coldeta set adujov = 'A'"_s);
    }
    // The same ring is prized in each season, so the totals hold one row: 10.5 + 20.25 = 30.75
    // over two seasons, and 60.75 with the 30 of 2022. The count column is punto in one totals
    // table and puntos in the other, hence cuenta.
    const struct {
        int indice;
        QString detalle, totales, cuenta;
        QStringList anos, filas;
        QString total;
    } casos[] = {
        {6,
         u"naprest2"_s,
         u"nprest12"_s,
         u"punto"_s,
         {u"2024"_s, u"2023"_s},
         {u"2024|10.5"_s, u"2023|20.25"_s},
         u"24-7|2|30.75"_s},
        {7,
         u"naprest3"_s,
         u"nprest13"_s,
         u"puntos"_s,
         {u"2024"_s, u"2023"_s, u"2022"_s},
         {u"2024|10.5"_s, u"2023|20.25"_s, u"2022|30"_s},
         u"24-7|3|60.75"_s},
    };
    auto w = abrir();
    db::Database& campna = state().campeonato.dbCampna;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.indice);
        // Entry 6 fills two boxes only; the third keeps its opening year, and no row of it may
        // turn up in the detail.
        for (int i = 0; i < c.anos.size(); ++i) {
            w->ano(i)->setText(c.anos[i]);
        }
        w->ejecutar(c.indice);
        QStringList filas;
        db::Reader r =
            campna.read(u"select ano, coef from "_s + c.detalle + u" order by ano desc"_s);
        while (r.next()) {
            filas << r.text(0) + u'|' + QString::number(r.number(1));
        }
        EXPECT_EQ(filas, c.filas);
        db::Reader t = campna.read(u"select anilla, "_s + c.cuenta + u", coef from "_s + c.totales);
        ASSERT_TRUE(t.next());
        EXPECT_EQ(t.text(0) + u'|' + t.text(1) + u'|' + QString::number(t.number(2)), c.total);
        EXPECT_EQ(w->campeones()->rowCount(), 1);
    }
}

TEST_F(CnprovTest, PrintStagesTheChampionsRacesAndSelectsTheFirstAgain) {
    auto w = abrir();
    w->ejecutar(0);
    ASSERT_EQ(w->campeones()->rowCount(), 2);
    // Moves the selection to the second champion, so that finding the first one selected at the
    // end shows that printing moved it back.
    w->campeones()->selectRow(w->campeones()->row(1));
    // The template of the reportes folder itself is not shipped here; the
    // rows are staged all the same, the same each time.
    for (int vez = 0; vez < 2; ++vez) {
        // Announced anew in each pass, because each click shows the message again.
        dialogs().expectMessage(u"Actualice los Reportes "_s);
        QTest::mouseClick(w->botonImprimir(), Qt::LeftButton);
    }
    db::Reader r = state().campeonato.dbCampna.read(
        u"select lsocio, codigo, orden, titulo from camptonac order by orden, codigo"_s);
    QStringList filas;
    while (r.next()) {
        filas << r.text(0) + u'|' + r.text(1) + u'|' + r.text(2) + u'|' + r.text(3);
    }
    // orden is the champion's place in the list. 1002 has two prizes in N01 and so two equal rows;
    // three rows after two prints, not six, show that staging replaces the earlier ones.
    EXPECT_EQ(filas, (QStringList{u"1001|N01|1| Campto Nacional de Fondo"_s,
                                  u"1002|N01|2| Campto Nacional de Fondo"_s,
                                  u"1002|N01|2| Campto Nacional de Fondo"_s}));
    EXPECT_EQ(w->campeones()->selectedRow(), w->campeones()->row(0));
    EXPECT_FALSE(w->progreso()->isVisible());
}

TEST_F(CnprovTest, EveryEntryPrintsItsTemplateOfTheReportesFolder) {
    Grabadora grabadora;
    // The recorder is declared before the window, so it is destroyed after it and the window never
    // prints to a dead object.
    state().services.reports = &grabadora;
    QDir().mkpath(programFolder() + u"/reportes"_s);
    // QFile::copy does not overwrite, so if two entries name the same template, the second copy
    // simply does nothing.
    for (const EntradaProvincial& e : entradasProvinciales()) {
        const QString plantilla = impresionProvincial(e.campeonato).plantilla;
        QFile::copy(testenv::sourceDir() + u"/resources/reportes/"_s + plantilla,
                    programFolder() + u"/reportes/"_s + plantilla);
    }
    // One counted race of one listed champion in every entry's detail.
    const QList<QStringList> listado{{u"1001"_s, u"Ana Uno"_s, u"NORTE"_s, u"1"_s, u"26-1"_s,
                                      u"1"_s, u"1,0000"_s, u"1"_s, u"1"_s}};
    const DatosImpresion datos{u"2026"_s, u"Federacion"_s, {u"2026"_s, u"2025"_s, u"2024"_s}};
    db::Database& campna = state().campeonato.dbCampna;
    for (const EntradaProvincial& e : entradasProvinciales()) {
        SCOPED_TRACE(e.texto.toStdString());
        // Entries can share a detail table, as 0 and 11 do. Without the delete the second would
        // find two rows and stage more than the single one expected.
        campna.execute(u"delete from "_s + e.detalle);
        campna.execute(u"insert into "_s + e.detalle +
                       u" (licencia, anilla, codigo, puesto) values ('1001', '26-1', 'N01', 7)"_s);
        const ImpresionProvincial imp = impresionProvincial(e.campeonato);
        const QList<FilaInforme> filas =
            filasImpresionProvincial(state().dbPal, campna, e.campeonato, listado, datos);
        ASSERT_EQ(filas.size(), 1);
        grabadora.docs.clear();
        ASSERT_TRUE(
            imprimirNacional(state(), imp.plantilla, report::Folder::Root, filas, grabadora));
        ASSERT_EQ(grabadora.docs.size(), 1u);
        const report::Page& p = grabadora.docs[0].pages.value(0);
        // Trimmed because some titles are stored with a leading blank, such as the Fondo's.
        EXPECT_GE(p.rowContaining(imp.titulo.trimmed()), 0);
        EXPECT_GE(p.rowContaining(u"N01"_s), 0);
    }
    EXPECT_TRUE(dialogs().shownTexts().isEmpty());
    // The window's button prints through the same template.
    auto w = abrir();
    // In the loop the recorder was passed as an argument; the window has to reach it through the
    // services.
    w->ejecutar(0);
    grabadora.docs.clear();
    QTest::mouseClick(w->botonImprimir(), Qt::LeftButton);
    ASSERT_EQ(grabadora.docs.size(), 1u);
    EXPECT_GE(grabadora.docs[0].pages.value(0).rowContaining(u"Ana Uno"_s), 0);
}

} // namespace
