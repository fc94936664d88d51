/*
 * Covers a listing that counts, for each member of a race, the prized pigeons and those carrying
 * each of three marks, and sets them against the pigeons sent. The fixture adds settings with the
 * three marks, a second race and hand-made pigeon rows to the race its base provides. A test types
 * a race code and Enter, which fills the boxes and the list; Command1 then searches by licence,
 * and Command2 copies the rows to the staging table desig and previews the report. Failures are
 * covered too: a template that is absent, a staging table that cannot be filled and a season file
 * held by another user.
 */
#include "listings/designation/Lisdesig.h"

#include "common/lookups/Ayudas.h"
#include "platform/db/FileErrors.h"
#include "platform/report/Presenter.h"
#include "platform/ui/ListView.h"
#include "tests/races/flight/CarreraFixture.h"
#include "tests/support/ArchivoOcupado.h"
#include "tests/support/Controls.h"
#include "tests/support/Informe.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using designacion::Lisdesig;
using testenv::findControl;

namespace {

// Keeps each previewed document so that a test can read its pages. A document sent straight to
// print leaves no trace here.
class Impresos final : public report::Presenter {
public:
    void preview(const report::Document& d) override { vistos.append(d); }
    void print(const report::Document&) override {}
    QList<report::Document> vistos;
};

// Race C1 ("Vuelta", national, adults) with the marks "D", "" and "Y":
// member 1 sent 7 and has 3 prized pigeons, member 2 sent none, member 3 is
// stored with a trailing blank, member 9 is no member.
class Designacion : public CarreraTest {
protected:
    void SetUp() override {
        // The base comes first, since the race updated below and the season behind pal() are its
        // work.
        CarreraTest::SetUp();
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.reports = &impresos_;
        state().CodRegion = u"Zir"_s;
        state().dbConfig = db::Database::create(datos() + u"Config.mdb"_s);
        state().dbConfig.execute(u"create table config (confnosist text(50), confdesE text(1), "
                                 u"confdes1 text(1), confdes2 text(1))"_s);
        // confdesE is compared with desid, confdes1 with macom and confdes2 with Norva, on prized
        // rows only. Member 1 has D on two such rows, an empty macom on one and Y on two, hence 2,
        // 1 and 2 in the list.
        state().dbConfig.execute(
            u"insert into config values ('Federación Ustrava', 'D', '', 'Y')"_s);
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
        // There is no where clause, so this names every race present. C2 is inserted afterwards
        // and stays without a name, which a test relies on.
        pal().execute(u"update concurso set conombre = 'Vuelta', cofecha = ?"_s,
                      {QDate(2026, 5, 3)});
        // F and P appear in the boxes as FEDERATIVO and PAL AÑO.
        insertar(u"concurso"_s,
                 {{u"cocodigo"_s, u"C2"_s}, {u"conasofe"_s, u"F"_s}, {u"coadujov"_s, u"P"_s}});
        pal().execute(u"insert into socios (slicencia, snombre) values ('1', 'Ana Ruiz'), "
                      u"('2', 'Luis Gil'), ('3', 'Eva Sanz')"_s);
        // desid, macom, Norva: a null mark counts nowhere, letter case counts.
        const struct {
            const char16_t* socio;
            const char16_t* veinte;
            // These are variants because a null mark and an empty one must stay apart: the empty
            // one matches an empty setting, the null one matches nothing.
            QVariant desid, macom, norva;
            int palenv;
        } filas[] = {
            {u"1", u"S", u"D"_s, u"X"_s, u"Y"_s, 7},
            {u"1", u"S", u"D"_s, u""_s, u"y"_s, 7},
            {u"1", u"S", u" "_s, QVariant(), u"Y"_s, 7},
            {u"1", u"N", u"D"_s, u""_s, u"Y"_s, 7},
            {u"2", u"S", u"d"_s, u""_s, QVariant(), 0},
            {u"3 ", u"S", u"D"_s, u"X"_s, u"Y"_s, 4},
            {u"9", u"S", QVariant(), QVariant(), QVariant(), 2},
        };
        int n = 0;
        for (const auto& f : filas) {
            // Rings run from 26-1 to 26-7. Member 1 has four of these rows but a prized count of
            // 3, because the fourth carries N in veinte.
            fila({{u"anilla"_s, u"26-%1"_s.arg(++n)},
                  {u"socio"_s, QString::fromUtf16(f.socio)},
                  {u"veinte"_s, QString::fromUtf16(f.veinte)},
                  {u"desid"_s, f.desid},
                  {u"macom"_s, f.macom},
                  {u"Norva"_s, f.norva},
                  {u"palenv"_s, f.palenv},
                  {u"comprobacion"_s, u"10:00:00"_s}});
        }
        // A prize mark left on a pigeon whose arrival was taken back counts nowhere.
        fila({{u"anilla"_s, u"26-99"_s},
              {u"socio"_s, u"1"_s},
              {u"veinte"_s, u"S"_s},
              {u"desid"_s, u"D"_s},
              {u"palenv"_s, 7},
              {u"comprobacion"_s, u"00:00:00"_s}});
    }
    void TearDown() override {
        w_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    // A second call replaces the window, so pointers to its boxes must be fetched again.
    Lisdesig& abrir() {
        w_ = std::make_unique<Lisdesig>(state());
        w_->show();
        QApplication::setActiveWindow(w_.get());
        return *w_;
    }
    QLineEdit* caja(const QString& n) { return findControl<QLineEdit>(w_.get(), n); }
    QPushButton* boton(const QString& n) { return findControl<QPushButton>(w_.get(), n); }
    // Types a race code and leaves the box with Enter.
    void elegir(const QString& codigo) {
        caja(u"Text1"_s)->setFocus();
        caja(u"Text1"_s)->setText(codigo);
        QTest::keyClick(caja(u"Text1"_s), Qt::Key_Return);
    }
    // Joins the nine cells of each row with bars; an empty percentage shows as a row that ends in
    // a bar.
    QStringList filas() const {
        QStringList r;
        for (int i = 0; i < w_->lista()->rowCount(); ++i) {
            QStringList c;
            for (int k = 0; k < 9; ++k) {
                c << w_->lista()->row(i)->text(k);
            }
            r << c.join(u'|');
        }
        return r;
    }
    // Only the tests that need a working print call this. It puts the staging database and the
    // report template where the program looks for them.
    void conInforme() {
        crearInforme(datos() + u"Informe.mdb"_s);
        copiarPlantillas(programFolder(), {u"Comun/Listadodesig.rpt"_s});
    }
    // Reads the staging table through state().dbInforme, after a press of Command2 in each test
    // that uses it. Nulls come back as "<null>" so that they differ from empty text.
    QStringList desig(const QString& columna) {
        QStringList r;
        for (auto rs = state().dbInforme.openRecordset(u"select * from desig order by orden"_s);
             !rs.eof(); rs.moveNext()) {
            r << (rs.value(columna).isNull() ? u"<null>"_s : rs.value(columna).toString());
        }
        return r;
    }
    Impresos impresos_;
    std::unique_ptr<Lisdesig> w_;
};

TEST_F(Designacion, ListsEachMembersMarksPrizedSentAndPercentage) {
    auto& w = abrir();
    EXPECT_EQ(w.windowTitle(), u"Listado pro Designación"_s);
    EXPECT_FALSE(boton(u"Command1"_s)->isEnabled());
    EXPECT_FALSE(boton(u"Command2"_s)->isEnabled());
    EXPECT_EQ(w.focusWidget(), caja(u"Text1"_s));

    // The code is found whatever its letter case, and the box then shows it as C1. The percentage
    // is prized over sent: 3 of 7 gives 42,86, and member 2, with none sent, gets an empty cell
    // instead of a division by zero.
    elegir(u"c1"_s);
    EXPECT_EQ(caja(u"Text1"_s)->text(), u"C1"_s);
    EXPECT_NE(w.focusWidget(), caja(u"Text1"_s)); // Enter moved on
    EXPECT_EQ(caja(u"Text2"_s)->text(), u"VUELTA"_s);
    EXPECT_EQ(caja(u"Text3"_s)->text(), u"03/05/2026"_s);
    EXPECT_EQ(caja(u"Text4"_s)->text(), u"NACIONAL"_s);
    EXPECT_EQ(caja(u"Text5"_s)->text(), u"ADULTAS"_s);
    // Orden, Licencia, Nombre, Nacional, Social 1 (the empty mark), Social 2, Clas, Penv, %.
    EXPECT_EQ(filas(), (QStringList{u"1|1|Ana Ruiz|2|1|2|3|7|42,86"_s, u"2|2|Luis Gil|0|1|0|1|0|"_s,
                                    u"3|3|Eva Sanz|1|0|1|1|4|25,00"_s, u"4|9||0|0|0|1|2|50,00"_s}));
    // The row key is the running number, not the licence: the fourth row has key 4 and licence 9.
    EXPECT_EQ(ui::ListView::key(w.lista()->row(3)), u"4"_s);
    EXPECT_TRUE(boton(u"Command1"_s)->isEnabled());
    EXPECT_TRUE(boton(u"Command2"_s)->isEnabled());

    // A trailing blank is no part of the code: the same race and list.
    elegir(u"C1 "_s);
    EXPECT_EQ(caja(u"Text1"_s)->text(), u"C1"_s);
    EXPECT_EQ(caja(u"Text2"_s)->text(), u"VUELTA"_s);
    EXPECT_EQ(w.lista()->rowCount(), 4);

    // A race without prized pigeons: its boxes, an empty list, nothing to search or print.
    elegir(u"C2"_s);
    EXPECT_EQ(caja(u"Text2"_s)->text(), QString());
    EXPECT_EQ(caja(u"Text4"_s)->text(), u"FEDERATIVO"_s);
    EXPECT_EQ(caja(u"Text5"_s)->text(), u"PAL AÑO"_s);
    EXPECT_EQ(w.lista()->rowCount(), 0);
    EXPECT_FALSE(boton(u"Command1"_s)->isEnabled());
    EXPECT_FALSE(boton(u"Command2"_s)->isEnabled());

    // No race with that code: empty boxes.
    elegir(u"NADA"_s);
    // Text4 separates the two empty lists: C2 fills it although no pigeon is prized, an unknown
    // code does not.
    EXPECT_EQ(caja(u"Text4"_s)->text(), QString());
    EXPECT_EQ(w.lista()->rowCount(), 0);
}

TEST_F(Designacion, MarksFollowTheSettingsExactly) {
    // An empty first mark counts the empty marks; a national mark without a
    // value counts nothing; letter case counts.
    state().dbConfig.execute(u"update config set confdesE = null, confdes2 = 'y'"_s);
    // The recordset is opened again so that the window works with the changed marks.
    state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
    abrir();
    elegir(u"C1"_s);
    // Against 2, 1 and 2 with the usual marks, the null national mark gives 0 and 'y' matches a
    // single row. Prized, sent and percentage do not depend on the marks.
    EXPECT_EQ(filas().at(0), u"1|1|Ana Ruiz|0|1|1|3|7|42,86"_s);
}

TEST_F(Designacion, RaceBoxKeysAndLookup) {
    abrir();
    auto* t1 = caja(u"Text1"_s);
    // The callback plays the user inside the help window: it selects the row of C2 by key and
    // accepts it with Enter. It has to be registered before F1 is pressed.
    windows().expectWindow(u"AConcurso1"_s, [](QWidget* d) {
        auto* ayuda = static_cast<lookups::AConcurso1*>(d);
        auto* lista = ayuda->lista();
        lista->selectRow(lista->rowByKey(u"C2"_s));
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Return);
    });
    t1->setFocus();
    QTest::keyClick(t1, Qt::Key_F1);
    EXPECT_EQ(state().FormOrigen, u"Lisdesig"_s);
    EXPECT_EQ(t1->text(), u"C2"_s);

    // A season without races: every key says so and F1 opens nothing.
    pal().execute(u"delete from concurso"_s);
    abrir();
    t1 = caja(u"Text1"_s);
    t1->setFocus();
    dialogs().expectMessage(u"No Hay Concursos "_s).title(u"Aviso"_s).icon(ui::Icon::Information);
    QTest::keyClick(t1, Qt::Key_F1);
    dialogs().expectMessage(u"No Hay Concursos "_s);
    QTest::keyClick(t1, Qt::Key_A);
    // The message does not swallow the key: the letter still reaches the box.
    EXPECT_EQ(t1->text(), u"a"_s);
}

TEST_F(Designacion, LicenceSearch) {
    auto& w = abrir();
    elegir(u"C1"_s);
    // Command1 of the listing opens the search window; the Text1 and Command1 inside the callback
    // belong to that window, not to the listing.
    auto buscar = [&](const QString& licencia) {
        windows().expectWindow(u"BuscarL"_s, [licencia](QWidget* d) {
            findControl<QLineEdit>(d, u"Text1"_s)->setText(licencia);
            findControl<QPushButton>(d, u"Command1"_s)->click();
        });
        boton(u"Command1"_s)->click();
    };
    // The licence column only: member 1's prized count also reads "3".
    buscar(u"3"_s);
    // Index 2 is the third row, member 3, whose licence is stored with a trailing blank and is
    // still found.
    EXPECT_EQ(w.lista()->indexOfTopLevelItem(w.lista()->selectedRow()), 2);
    EXPECT_EQ(w.focusWidget(), w.lista());
    dialogs().expectMessage(u"No se ha encontrado"_s).icon(ui::Icon::Information);
    buscar(u"77"_s);
    // A search that finds nothing leaves the earlier selection alone.
    EXPECT_EQ(w.lista()->indexOfTopLevelItem(w.lista()->selectedRow()), 2);
}

TEST_F(Designacion, EachPrintRefillsTheStagingTableAndPrintsTheListing) {
    conInforme();
    auto& w = abrir();
    elegir(u"C1"_s);
    boton(u"Command2"_s)->click();
    boton(u"Command2"_s)->click();
    ASSERT_EQ(impresos_.vistos.size(), 2);
    // Four rows after two prints, not eight: the second print started from an emptied table.
    EXPECT_EQ(desig(u"orden"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    EXPECT_EQ(desig(u"licen"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"9"_s}));
    EXPECT_EQ(desig(u"socio"_s), (QStringList{u"Ana Ruiz"_s, u"Luis Gil"_s, u"Eva Sanz"_s, {}}));
    // The column holds numbers, so the values read 42.86 and 25 here, where the list shows 42,86
    // and 25,00. With no pigeons sent the value is null, not 0.
    EXPECT_EQ(desig(u"ciento"_s), (QStringList{u"42.86"_s, u"<null>"_s, u"25"_s, u"50"_s}));
    EXPECT_EQ(desig(u"penv"_s), (QStringList{u"7"_s, u"0"_s, u"4"_s, u"2"_s}));
    EXPECT_EQ(desig(u"ncodigo"_s), QStringList(4, u"VUELTA"_s));
    EXPECT_EQ(desig(u"categ"_s), QStringList(4, u"NACIONAL"_s));
    EXPECT_EQ(desig(u"fede"_s), QStringList(4, u"Federación Ustrava"_s));
    EXPECT_EQ(desig(u"codigoc"_s), QStringList(4, QString()));
    EXPECT_EQ(w.lista()->selectedRow(), w.lista()->row(3));

    const report::Document& d = impresos_.vistos[1];
    EXPECT_EQ(d.templateName, u"Listadodesig.rpt"_s);
    EXPECT_EQ(d.windowTitle, u"Informe generado: - Listadodesig"_s);
    const QStringList p = d.pages[0].textRows();
    EXPECT_EQ(p.at(1), u"CLASIFICACIÓN POR DESIGNACIÓN"_s);
    EXPECT_GE(d.pages[0].rowContaining(u"1 | 1 | Ana Ruiz | 2 | 1 | 2 | 3 | 7 | 42,86"_s), 0);
    EXPECT_GE(d.pages[0].rowContaining(u"2 | 2 | Luis Gil | 0 | 1 | 0 | 1 | 0"_s), 0);
    // The totals add up the four rows: prized 3+1+1+1 = 6 and sent 7+0+4+2 = 13. Member 1's 7
    // counts once, though it stands on each of his pigeons.
    EXPECT_GE(d.pages[0].rowContaining(u"Totales (4 socios) | 3 | 2 | 3 | 6 | 13"_s), 0);
}

TEST_F(Designacion, AMissingTemplateAsksForTheReportsToBeUpdated) {
    conInforme();
    QFile::remove(programFolder() + u"/reportes/Comun/Listadodesig.rpt"_s);
    abrir();
    elegir(u"C1"_s);
    dialogs().expectMessage(u"Actualice los Reportes "_s).title(u"Aviso"_s);
    boton(u"Command2"_s)->click();
    EXPECT_TRUE(impresos_.vistos.isEmpty());
    // The staging table is filled all the same; only the preview is withheld.
    EXPECT_EQ(desig(u"licen"_s).size(), 4);
}

TEST_F(Designacion, AFailedFillLeavesTheStagingTableAsItWas) {
    // A table without one of the columns written: nothing is emptied.
    db::Database informe = db::Database::create(datos() + u"Informe.mdb"_s);
    // The column absent here is codigoc, which a normal print fills.
    informe.execute(u"create table desig (fede text(50), licen text(10), socio text(50), "
                    u"orden long, nac text(10), soci1 text(10), soci2 text(10), "
                    u"clasif text(10), penv text(10), ciento double, ncodigo text(50), "
                    u"fecha text(10), categ text(15), adujov text(15))"_s);
    // This row must survive, which shows that emptying and refilling the table take effect
    // together or not at all.
    informe.execute(u"insert into desig (licen, orden) values ('77', 1)"_s);
    abrir();
    elegir(u"C1"_s);
    // Only the start of the message is known beforehand, so it cannot be registered as expected.
    // The hook that fails a test on such a dialog is off for this one click, and the recorded
    // message is checked afterwards.
    dialogs().setFailureHook([](const QString&) {});
    boton(u"Command2"_s)->click();
    dialogs().setFailureHook(testenv::failTest);
    ASSERT_EQ(dialogs().records().size(), 1);
    EXPECT_TRUE(dialogs().records()[0].text.startsWith(
        u"No se ha podido preparar el listado para imprimir: "_s));
    EXPECT_EQ(dialogs().records()[0].icon, ui::Icon::Critical);
    EXPECT_TRUE(impresos_.vistos.isEmpty());
    EXPECT_EQ(desig(u"licen"_s), QStringList{u"77"_s});
}

// A race left while another copy of the program holds the season: one
// message naming the file, no race shown rather than half of one, and the
// same race lists once the file is free.
TEST_F(Designacion, ABusySeasonIsSaidOnceAndShowsNoHalfRace) {
    const QString temporada = datos() + u"Pal26.mdb"_s;
    abrir();
    {
        // The file is held until the end of this block, so the first attempt meets a busy season
        // and the one after the block a free one.
        testenv::ArchivoOcupado otra(temporada, true);
        dialogs()
            .expectMessage(db::lockedText(temporada, {}, false))
            .title(u"Aviso"_s)
            .icon(ui::Icon::Critical);
        elegir(u"c1"_s);
        EXPECT_TRUE(w_->isVisible());
        // The code stays in its box, while the name, the list and the print button show that no
        // race is loaded.
        EXPECT_EQ(caja(u"Text1"_s)->text(), u"C1"_s);
        EXPECT_EQ(caja(u"Text2"_s)->text(), QString());
        EXPECT_EQ(w_->lista()->rowCount(), 0);
        EXPECT_FALSE(boton(u"Command2"_s)->isEnabled());
    }
    // The same window recovers by entering the code again, without being reopened.
    elegir(u"c1"_s);
    EXPECT_EQ(caja(u"Text2"_s)->text(), u"VUELTA"_s);
    EXPECT_EQ(w_->lista()->rowCount(), 4);
}

} // namespace
