/*
 * Drives the club championship window from seeded arrivals to its printed output. The fixture puts
 * recording or scripted services into the program state, sembrar() lays the arrivals, and abrir()
 * shows a window and waits until its timer has computed. The tests then compare the list, the
 * detail panel, the rows staged in camptos and crclub, and the documents that reached the
 * presenter. Settings, recordsets and expected messages have to be in place before abrir(),
 * because the computation runs inside it.
 */
#include "championships/regionales/CRClub18.h"

#include "core/ProgramState.h"
#include "platform/db/Reader.h"
#include "platform/report/Presenter.h"
#include "platform/ui/ListView.h"
#include "tests/support/Campeonato.h"
#include "tests/support/Controls.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;
using testenv::findControl;

namespace {

// Keeps a copy of each document instead of showing or printing it. Previews and prints share one
// vector, so a test can check the order of the reports but not which of the two calls delivered
// them.
struct Grabadora : report::Presenter {
    void preview(const report::Document& d) override { docs.push_back(d); }
    void print(const report::Document& d) override { docs.push_back(d); }
    std::vector<report::Document> docs;
};

// Club 0001 (Norte) flies C01 with three members and C02 with one; club
// 0002 (Sur) reaches the same speed points with one member in each race.
class CRClub18Test : public testenv::ProgramTest {
protected:
    // The databases come first, since each later step writes to them or opens a recordset on them.
    void SetUp() override {
        campeonato_test::prepararRegional(state(), datos());
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.reports = &grabadora;
        state().campeonato.ClaseConcursoRegional = u"A"_s;
        state().campeonato.RutaInformesRegionales = report::Folder::Regionales;
        // Updated before rsConfig is opened, so that the recordset carries the federation name
        // expected in the fede column of the staged rows.
        state().dbConfig.execute(u"update config set confnosist = 'Federaci\u00f3n de Prueba'"_s);
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
        state().rsCamptos = state().dbPal.openRecordset(u"select * from camptos"_s);
        // The season comes with arrivals of its own; they would change the groups' best speeds and
        // the totals expected below.
        pal().execute(u"delete from coldeta"_s);
        // Licences 2001 to 2003 go to club 0001 and only 2004 to club 0002.
        for (int i = 1; i <= 4; ++i) {
            pal().execute(u"insert into socios (slicencia, sclub, snombre, grupor) "
                          u"values (?, ?, 'Socio', 'A')"_s,
                          {QString(u"200"_s + QString::number(i)), i == 4 ? u"0002"_s : u"0001"_s});
        }
        // Both races have conasofe 'A', the class set in ClaseConcursoRegional above. Changing it
        // to 'N' is how a later test gets a season without regional races.
        pal().execute(u"insert into concurso (cocodigo, conombre, cofecha, conasofe, coadujov, "
                      u"mcampto, nsector) values ('C01', 'Carrera Uno', #2026-07-04#, 'A', 'A', "
                      u"'V', '1'), ('C02', 'Carrera Dos', #2026-07-11#, 'A', 'A', 'V', '1')"_s);
    }
    db::Database& pal() { return state().dbPal; }
    db::Database& campre() { return state().campeonato.dbCampre; }

    // Stores an arrival that is able to score: designated, with a time, and with a coefficient of
    // 0.5. A club's total coefficient is therefore half its counted pigeons, such as 4 x 0.5 =
    // 2,0000 for club 0001.
    void llegada(const QString& codigo, const QString& socio, const QString& club, double velocidad,
                 const QString& grupor) {
        pal().execute(u"insert into coldeta (codigo, socio, club, velocidad, grupor, desid, "
                      u"coeficiente, nasofe, comprobacion, distancia) "
                      u"values (?, ?, ?, ?, ?, 'D', 0.5, 'A', '10:00:00', 300000)"_s,
                      {codigo, socio, club, velocidad, grupor});
    }
    // The totals are 1750 + 1000 = 2750 for club 0001 and 1000 + 750 = 1750 for club 0002.
    void sembrar() {
        // C01: 0001 scores 1000 + 500 + 250; 0002's 2004 (key 2A) 1000.
        llegada(u"C01"_s, u"2001"_s, u"0001"_s, 1000, u"1A"_s);
        // Speed points are the speed over the best of the same race and key, times 1000: here 500
        // / 1000 gives 500.
        llegada(u"C01"_s, u"2002"_s, u"0001"_s, 500, u"1A"_s);
        llegada(u"C01"_s, u"2003"_s, u"0001"_s, 250, u"1A"_s);
        // The same speed under another key: 2004 is alone in 2A, so he is his own reference and
        // gets the full 1000.
        llegada(u"C01"_s, u"2004"_s, u"0002"_s, 1000, u"2A"_s);
        // C02: 0001's 2001 alone 1000; 0002's 2004 750 of 1000 (1003, left out).
        llegada(u"C02"_s, u"2001"_s, u"0001"_s, 1000, u"1A"_s);
        // Scores nothing for the club but sets the best speed of 2A. Without this row 2004 would
        // be the fastest and get 1000 instead of 750.
        llegada(u"C02"_s, u"1003"_s, u"0002"_s, 1000, u"2A"_s);
        llegada(u"C02"_s, u"2004"_s, u"0002"_s, 750, u"2A"_s);
    }
    // Returns a window that has finished computing. Messages raised by the computation appear
    // during this call, so a test has to expect them beforehand.
    std::unique_ptr<CRClub18> abrir() {
        auto w = std::make_unique<CRClub18>(state());
        w->show();
        EXPECT_FALSE(w->calculado()); // the timer computes once the window is up
        // QTRY_VERIFY leaves the enclosing function with a plain return when it fails, which does
        // not compile in a function that returns a pointer; the lambda gives it a void one. It
        // also runs the event loop, which lets the timer fire.
        [&] { QTRY_VERIFY(w->calculado()); }();
        return w;
    }
    // Gives each row as its cells' text joined by bars. A cell without a value leaves nothing
    // between two bars, so blank columns can be compared too.
    QStringList tabla(const QString& sql) {
        QStringList r;
        db::Reader rd = campre().read(sql);
        while (rd.next()) {
            QStringList f;
            for (int i = 0; i < rd.fieldCount(); ++i) {
                f << rd.text(i);
            }
            r << f.join(u'|');
        }
        return r;
    }
    // The program state holds a pointer to this member, so each test starts with no recorded
    // documents.
    Grabadora grabadora;
};

TEST_F(CRClub18Test, TheTimerComputesAndListsTheClubsBySpeedPoints) {
    sembrar();
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), u"A\u00f1o : 2026"_s);
    EXPECT_EQ(findControl<QLabel>(w.get(), u"Label9"_s)->text(),
              u"Campeonato Regional por Club A\u00f1o : 2026"_s);
    EXPECT_FALSE(findControl<QProgressBar>(w.get(), u"ProgressBar1"_s)->isVisible());
    // Cells are place, club, name, points, speed points, coefficient and races. Club 0001 has 4
    // points, one for each counted pigeon: three in C01 and one in C02.
    EXPECT_EQ(w->lista()->rowTexts(),
              (QList<QStringList>{{u"1"_s, u"0001"_s, u"Sociedad Colombofila Norte"_s, u"4"_s,
                                   u"2750,00"_s, u"2,0000"_s, u"2"_s},
                                  {u"2"_s, u"0002"_s, u"Sociedad Colombofila Sur"_s, u"2"_s,
                                   u"1750,00"_s, u"1,0000"_s, u"2"_s}}));
    for (const char16_t* b : {u"Command4", u"Command2", u"Command7"}) {
        EXPECT_TRUE(findControl<QPushButton>(w.get(), QString::fromUtf16(b))->isEnabled());
    }
    // The standings staged as listed.
    EXPECT_EQ(tabla(u"select club, nclub, puntos, puntosv, Coef, titulo, a\u00f1o, fede "
                    u"from camptos order by rowid"_s),
              (QStringList{u"0001|Sociedad Colombofila Norte|4|2750,00|2,0000|Campto Regional "
                           u"por Club|2026|Federaci\u00f3n de Prueba"_s,
                           u"0002|Sociedad Colombofila Sur|2|1750,00|1,0000|Campto Regional "
                           u"por Club|2026|Federaci\u00f3n de Prueba"_s}));

    // Details by a header click: the race with one member after the one
    // with three leaves the columns of members 2 and 3 empty.
    w->lista()->selectRow(w->lista()->row(0));
    // Emits the header's signal directly in place of a mouse click. The row is selected first
    // because the panel shows the selected club.
    w->lista()->header()->sectionClicked(2);
    auto* panel = findControl<QGroupBox>(w.get(), u"Frame1"_s);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->title(), u"Club N\u00ba : 0001   Sociedad Colombofila Norte"_s);
    // A detail row has 14 cells: the race's code and name, then points, speed points, coefficient
    // and licence for each of three members.
    const QList<QStringList> d = w->detalle()->rowTexts();
    ASSERT_EQ(d.size(), 2);
    EXPECT_EQ(d[0], (QStringList{u"C01"_s, u"Carrera Uno"_s, u"1"_s, u"1000,00"_s, u"0,5000"_s,
                                 u"2001"_s, u"1"_s, u"500,00"_s, u"0,5000"_s, u"2002"_s, u"1"_s,
                                 u"250,00"_s, u"0,5000"_s, u"2003"_s}));
    EXPECT_EQ(d[1],
              (QStringList{u"C02"_s, u"Carrera Dos"_s, u"1"_s, u"1000,00"_s, u"0,5000"_s, u"2001"_s,
                           u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s}));
    QTest::mouseClick(findControl<QPushButton>(w.get(), u"Command5"_s), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());

    // Enter moves on from the list, it opens nothing.
    w->lista()->setFocus();
    QTest::keyClick(w->lista(), Qt::Key_Return);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(CRClub18Test, ASeasonWithoutRowsListsNothingSaysWhyAndLeavesOnlySalir) {
    // The races are there but no arrival is, so the reason given is that nothing scored, not one
    // of the causes in the next test.
    dialogs()
        .expectMessage(u"No hay nada que listar: ningún resultado de los concursos regionales ha "
                       u"puntuado."_s)
        .title(u"Aviso"_s)
        .icon(ui::Icon::Information);
    auto w = abrir();
    EXPECT_EQ(w->lista()->rowCount(), 0);
    for (const char16_t* b : {u"Command4", u"Command2", u"Command7"}) {
        EXPECT_FALSE(findControl<QPushButton>(w.get(), QString::fromUtf16(b))->isEnabled());
    }
    EXPECT_TRUE(findControl<QPushButton>(w.get(), u"Command1"_s)->isEnabled());
    // With no row to select, a header click must leave the panel closed.
    w->lista()->header()->sectionClicked(0);
    EXPECT_FALSE(findControl<QGroupBox>(w.get(), u"Frame1"_s)->isVisible());
}

// An empty standings says why once: the season's arrivals are there, but the
// settings count no member per club, or the races are of another class.
TEST_F(CRClub18Test, AnEmptyStandingsNamesItsCause) {
    sembrar();
    const struct {
        const char* caso;
        const char16_t* sql;
        QString aviso;
    } casos[] = {
        {"no member counted per club", u"update camptos set csp = null",
         u"No hay nada que listar: no se ha indicado el Nº de Socios que Puntua del Campto "
         u"de Club."_s},
        {"zero members", u"update camptos set csp = '0'",
         u"No hay nada que listar: no se ha indicado el Nº de Socios que Puntua del Campto "
         u"de Club."_s},
        {"no regional race", u"update concurso set conasofe = 'N'",
         u"No hay nada que listar: la temporada no tiene concursos regionales."_s},
    };
    // Each case first restores what the others change. Otherwise the '0' of the second case would
    // still be there in the third, and its message would be about the number of members.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        pal().execute(u"update camptos set csp = '3'"_s);
        pal().execute(u"update concurso set conasofe = 'A'"_s);
        pal().execute(u"update coldeta set nasofe = 'A'"_s);
        pal().execute(QString::fromUtf16(c.sql));
        // The pass stamps each arrival with its race's kind.
        pal().execute(u"update coldeta set nasofe = (select conasofe from concurso "
                      u"where cocodigo = coldeta.codigo)"_s);
        // Opened again after the update, so that the program's recordset shows this case's csp and
        // not the earlier one.
        state().rsCamptos = state().dbPal.openRecordset(u"select * from camptos"_s);
        dialogs().expectMessage(c.aviso);
        auto w = abrir();
        EXPECT_EQ(w->lista()->rowCount(), 0);
        EXPECT_FALSE(findControl<QPushButton>(w.get(), u"Command2"_s)->isEnabled());
    }
    // Counted again, the clubs are listed and nothing is said.
    pal().execute(u"update camptos set csp = '3'"_s);
    pal().execute(u"update concurso set conasofe = 'A'"_s);
    pal().execute(u"update coldeta set nasofe = 'A'"_s);
    state().rsCamptos = state().dbPal.openRecordset(u"select * from camptos"_s);
    EXPECT_EQ(abrir()->lista()->rowCount(), 2);
}

TEST_F(CRClub18Test, PrintsAndRevisionsStageTheSameRowsEveryTime) {
    sembrar();
    auto w = abrir();
    // No template in the folder: each print says so once and keeps its rows.
    for (int i = 0; i < 4; ++i) {
        // Two prints and two revisions follow, hence four messages.
        dialogs().expectMessage(u"Actualice los Reportes "_s);
    }
    w->ImprimirCampeonato();
    // Every column is compared after a second print, so rows added to the first ones, or values
    // that change from run to run, would show.
    const QStringList camptos = tabla(u"select * from camptos order by rowid"_s);
    w->ImprimirCampeonato();
    EXPECT_EQ(tabla(u"select * from camptos order by rowid"_s), camptos);
    ASSERT_EQ(camptos.size(), 2);

    w->RevisionCampeonato();
    const QString revision =
        u"select club, nclub, orden, puntot, puntovt, coeft, vuelo, codigo, ncodigo, licencia1, "
        u"licencia2, licencia3, punto1, punto2, punto3, puntov1, puntov2, puntov3, coef1, "
        u"coef2, coef3, a\u00f1o, fede from crclub order by rowid"_s;
    const QStringList filas = tabla(revision);
    w->RevisionCampeonato();
    EXPECT_EQ(tabla(revision), filas);
    ASSERT_EQ(filas.size(), 4);
    // The 4, 2750 and 2 after the place are the club's totals, repeated on each of its race rows.
    // Only 2001 counted in C02, so the second and third licence, points, speed points and
    // coefficient stay blank.
    EXPECT_EQ(filas[1], u"0001|Sociedad Colombofila Norte|1|4|2750|2|2|C02|Carrera Dos|2001|||1|||"
                        u"1000|||0,5|||2026|Federaci\u00f3n de Prueba"_s);
    // Two races for each of two clubs make four rows, so index 2 is the first row of club 0002.
    EXPECT_EQ(filas[2].section(u'|', 0, 3), u"0002|Sociedad Colombofila Sur|2|2"_s);
    // The revision leaves the last club selected.
    EXPECT_EQ(w->lista()->selectedRow(), w->lista()->row(1));
    dialogs().verifyDrained();
}

// The shipped templates print the standings as listed and the revision club
// by club, a race with one counted member leaving the others' columns blank.
TEST_F(CRClub18Test, TheShippedTemplatesPrintTheStandingsAndTheRevision) {
    const QString destino = programFolder() + u"/reportes/Comun/Regionales"_s;
    // QFile::copy does not create folders and refuses to overwrite, so the path has to exist and
    // the templates must not be there yet.
    QDir().mkpath(destino);
    for (const QString& n : {u"crclub.rpt"_s, u"crclubr.rpt"_s}) {
        ASSERT_TRUE(
            QFile::copy(testenv::sourceDir() + u"/resources/reportes/Comun/Regionales/"_s + n,
                        destino + u'/' + n));
    }
    sembrar();
    auto w = abrir();
    w->ImprimirCampeonato();
    w->RevisionCampeonato();
    // Checked before indexing. The documents are in calling order: the standings first, then the
    // revision.
    ASSERT_EQ(grabadora.docs.size(), 2u);
    const report::Page& clasificacion = grabadora.docs[0].pages.value(0);
    EXPECT_GE(clasificacion.rowContaining(u"Campto Regional por Club"_s), 0);
    EXPECT_GE(clasificacion.rowContaining(
                  u"1 | 0001 | Sociedad Colombofila Norte | 4 | 2750,00 | 2,0000"_s),
              0);
    EXPECT_GE(clasificacion.rowContaining(u"2 clubes clasificados"_s), 0);
    const report::Page& revision = grabadora.docs[1].pages.value(0);
    EXPECT_GE(revision.rowContaining(u"1. 0001   Sociedad Colombofila Norte"_s), 0);
    const qsizetype dos =
        revision.rowContaining(u"C02 | Carrera Dos | 2001 | 1 | 1000,00 | 0,5000"_s);
    ASSERT_GE(dos, 0);
    // 2002 counted in C01 only; his licence here would mean that cells of the previous race were
    // carried over.
    EXPECT_FALSE(revision.textRows().at(dos).contains(u"2002"_s));
    dialogs().verifyDrained();
}

// A failing run leaves the shared tables as an earlier run left them: the
// window lists none of those rows and stages nothing over the print's.
TEST_F(CRClub18Test, AFailedRunListsNothingOfWhatTheTablesHeld) {
    sembrar();
    ASSERT_EQ(abrir()->lista()->rowCount(), 2);
    const QStringList staged = tabla(u"select club from camptos order by rowid"_s);
    // The path is taken while the database is still open, to reopen the same file once the trigger
    // is in it.
    const QString archivo = campre().path();
    campre().close();
    // Makes each insert into crvelor abort with this text, so the run fails while writing its
    // scores and the window shows the text as its message.
    testenv::otraCopia(archivo, "create trigger bloqueo before insert on crvelo "
                                "begin select raise(abort, 'tabla bloqueada'); end");
    state().campeonato.dbCampre = db::Database::open(archivo);
    dialogs().expectMessage(u"tabla bloqueada"_s).title(u"Aviso"_s);
    auto w = abrir();
    EXPECT_EQ(w->lista()->rowCount(), 0);
    EXPECT_FALSE(findControl<QPushButton>(w.get(), u"Command4"_s)->isEnabled());
    EXPECT_EQ(tabla(u"select club from camptos order by rowid"_s), staged);
    // These are the first run's two club totals: the failed run neither emptied nor replaced them.
    EXPECT_EQ(tabla(u"select count(*) from crvelo"_s), QStringList{u"2"_s});
}

} // namespace
