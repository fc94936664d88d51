/*
 * Checks the two club team windows: crclubb, which maintains the teams and their up to three
 * licences in the table crclub, and crclub, which computes and shows their standings. Teams are
 * seeded by equipo() or typed through teclear(), which follows the focus from box to box. Command3
 * in crclub fills work tables in dbCampre from the members, races and teams in dbPal, and the
 * list, the details and the print button all depend on that run. Expected messages and windows are
 * queued before the action that causes them, and TearDown() checks that none is left over.
 */
#include "championships/regionales/crclub.h"
#include "championships/regionales/crclubb.h"

#include "core/NombresVentanas.h"
#include "core/ProgramState.h"
#include "platform/db/Reader.h"
#include "platform/report/Presenter.h"
#include "platform/ui/ListView.h"
#include "tests/support/Campeonato.h"
#include "tests/support/Controls.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;
using testenv::findControl;

namespace {

// The season's members 1001 (club 0001), 1002 and 1003 (0002; 1003 races
// in a tandem with 2003T) and the club team table empty.
class EquiposClubTest : public testenv::ProgramTest {
protected:
    // The state is prepared first and the services are set before a window is built on it, so that
    // dialogs, child windows and status text go to the fixture's doubles.
    void SetUp() override {
        campeonato_test::prepararRegional(state(), datos());
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.status = &status();
        // The races and arrivals of the standings test carry the same 'A' in conasofe and nasofe;
        // keep them in step.
        state().campeonato.ClaseConcursoRegional = u"A"_s;
        // With a pair set, the window shows 2003T for this member while the table keeps 1003.
        pal().execute(u"update socios set slitanden = '2003T' where slicencia = '1003'"_s);
    }
    void TearDown() override {
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    db::Database& pal() { return state().dbPal; }
    db::Database& campre() { return state().campeonato.dbCampre; }
    // The "0" defaults stand for a licence not given, the same value the window stores for a box
    // left empty, so seeded and typed teams look alike in tabla().
    void equipo(const QString& club, const QString& l1, const QString& l2 = u"0"_s,
                const QString& l3 = u"0"_s) {
        pal().execute(
            u"insert into crclub (club, licencia1, licencia2, licencia3) values (?, ?, ?, ?)"_s,
            {club, l1, l2, l3});
    }
    // Rows come in the order they were stored, while the list sorts by club number; an index here
    // is not an index in the list.
    QStringList tabla() {
        QStringList r;
        db::Reader rd = pal().read(
            u"select club, licencia1, licencia2, licencia3 from crclub order by rowid"_s);
        while (rd.next()) {
            r << QStringList{rd.text(0), rd.text(1), rd.text(2), rd.text(3)}.join(u'|');
        }
        return r;
    }
    // Serves both crclubb and crclub. Activation is awaited because teclear() relies on the
    // application's focus widget, which is null while no window is active.
    template <class W> std::unique_ptr<W> abrir() {
        auto w = std::make_unique<W>(state());
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
    }
    static QStringList habilitados(crclubb& w) {
        QStringList r;
        for (int n = 1; n <= 6; ++n) {
            if (w.boton(n)->isEnabled()) {
                r << w.boton(n)->objectName();
            }
        }
        return r;
    }
    static QLineEdit* caja(QWidget& w, const QString& n) { return findControl<QLineEdit>(&w, n); }
    // Compared as a whole, double blanks included: a member's line is the licence, two blanks and
    // the name.
    static QString linea(QWidget& w, const QString& n) {
        return findControl<QLabel>(&w, n)->text();
    }
    static bool marco(QWidget& w) { return findControl<QWidget>(&w, u"Frame2"_s)->isVisible(); }
    static void ctrl(crclubb& w, int n) {
        QTest::keyClick(w.lista(), static_cast<Qt::Key>(Qt::Key_0 + n), Qt::ControlModifier);
    }
    // Types into the focused box and presses Enter, box after box.
    static void teclear(const QStringList& textos) {
        for (const QString& t : textos) {
            // The focus is looked up anew for each text, since Enter moves it to another box. An
            // empty text types nothing and just passes on, so a filled box keeps its content. A
            // failed ASSERT leaves this helper only; the calling test goes on.
            QWidget* foco = QApplication::focusWidget();
            ASSERT_NE(foco, nullptr);
            QTest::keyClicks(foco, t);
            QTest::keyClick(foco, Qt::Key_Return);
        }
    }
    void buscaC(const QString& texto) {
        // One queued handler answers one search, so a test calls this again before the next one.
        windows().expectWindow(QString(core::ventanas::BuscaC), [texto](QWidget* d) {
            findControl<QLineEdit>(d, u"Text1"_s)->setText(texto);
            findControl<QPushButton>(d, u"Command1"_s)->click();
        });
    }
};

TEST_F(EquiposClubTest, TeamsAreAddedOneAfterAnotherFromTheKeyboard) {
    auto w = abrir<crclubb>();
    EXPECT_EQ(w->windowTitle(), u"Equipo del Club"_s);
    EXPECT_EQ(status().text(), u"Mantenimiento de Club Para los Campeonatos Regionales"_s);
    EXPECT_EQ(habilitados(*w), (QStringList{u"b2"_s, u"b6"_s}));
    ctrl(*w, 2);
    EXPECT_TRUE(marco(*w));
    // Four characters for a club code, ten for a licence.
    EXPECT_EQ(caja(*w, u"Text1"_s)->maxLength(), 4);
    EXPECT_EQ(caja(*w, u"Text3"_s)->maxLength(), 10);
    // The second and third licence left empty are stored as "0".
    teclear({u"0002"_s, u"1002"_s, u""_s, u""_s});
    EXPECT_EQ(tabla(), QStringList{u"0002|1002|0|0"_s});
    // A stored team leaves the frame open, emptied and with the focus back on the club, so the
    // next team can be typed without touching the mouse.
    EXPECT_TRUE(marco(*w));
    EXPECT_TRUE(caja(*w, u"Text1"_s)->hasFocus());
    EXPECT_EQ(caja(*w, u"Text3"_s)->text(), u""_s);
    EXPECT_TRUE(w->boton(1)->isEnabled());
    // A club code without club is stored all the same, after its notice;
    // the tandem member shows his pair's licence and name.
    teclear({u"0001"_s, u"1001"_s, u"1003"_s});
    // The pair's licence is for display only: the row checked below holds 1003, not 2003T.
    EXPECT_EQ(linea(*w, u"Label8"_s), u"2003T  PAREJA TRES"_s);
    teclear({u"7777"_s});
    // 7777 is stored as typed although Label9 shows nothing but a blank for it.
    EXPECT_EQ(linea(*w, u"Label9"_s), u" "_s);
    EXPECT_EQ(tabla().value(1), u"0001|1001|1003|7777"_s);
    dialogs().expectMessage(u"No Existe el Club"_s).title(u"Aviso"_s);
    // 0099 has no club. After the notice the focus stays on the club box, and the count of two
    // further down shows that no row came of it.
    QTest::keyClicks(caja(*w, u"Text1"_s), u"0099"_s);
    QTest::keyClick(caja(*w, u"Text1"_s), Qt::Key_Return);
    EXPECT_TRUE(caja(*w, u"Text1"_s)->hasFocus());
    EXPECT_EQ(caja(*w, u"Text1"_s)->text(), u""_s); // adding: the entry is emptied
    // An empty frame passed through stores nothing; "1 Aceptar" closes it.
    teclear({u""_s, u""_s, u""_s, u""_s});
    EXPECT_EQ(tabla().size(), 2);
    // Four Enters went through the empty frame without storing and without closing it; closing
    // takes Ctrl+1.
    ctrl(*w, 1);
    EXPECT_FALSE(marco(*w));
    // Listed by the club's number, its name beside it.
    EXPECT_EQ(
        w->lista()->rowTexts().value(0),
        (QStringList{u"0001"_s, u"Sociedad Colombofila Norte"_s, u"1001"_s, u"1003"_s, u"7777"_s}));
    // With teams in the list all six buttons are on, b1 included, although the frame is closed; on
    // opening with an empty table only b2 and b6 were.
    EXPECT_EQ(habilitados(*w), (QStringList{u"b1"_s, u"b2"_s, u"b3"_s, u"b4"_s, u"b5"_s, u"b6"_s}));
    w->close();
    w.reset();
    EXPECT_EQ(status().text(), u"Mantenimiento de Concursos"_s);
}

TEST_F(EquiposClubTest, AClubOrMemberTwiceIsRefusedAndDeletingAsks) {
    equipo(u"0001"_s, u"1001"_s);
    equipo(u"0002"_s, u"1002"_s, u"1003"_s);
    auto w = abrir<crclubb>();
    // Adding an existing club: the notice, the entry emptied, the focus back.
    dialogs().expectMessage(u"Club Existente "_s).title(u"Aviso"_s);
    // Enter on the club box alone triggers the check, before any licence has been typed.
    ctrl(*w, 2);
    teclear({u"0001"_s});
    EXPECT_TRUE(caja(*w, u"Text1"_s)->hasFocus());
    EXPECT_EQ(caja(*w, u"Text1"_s)->text(), u""_s);
    // One member twice in a team, on Enter and again when "1 Aceptar"
    // closes the frame.
    dialogs().expectMessage(u"Socio Existente "_s);
    dialogs().expectMessage(u"Socio Existente "_s);
    // The club is left empty, 1004 goes into the first and third licence and the second is passed
    // over. The comparison therefore has to cover boxes that are not neighbours and must not take
    // the empty one for a repeat.
    teclear({u""_s, u"1004"_s, u""_s, u"1004"_s});
    // The focus stays on the third licence, the box that repeats the first.
    EXPECT_TRUE(caja(*w, u"Text5"_s)->hasFocus());
    ctrl(*w, 1);
    EXPECT_FALSE(marco(*w));
    // Closing the frame repeats the notice but drops the entry: the two seeded teams are all there
    // is.
    EXPECT_EQ(tabla().size(), 2);

    // Modifying into another team's club is refused too; its own is kept.
    w->lista()->selectRow(w->lista()->row(1));
    w->boton(4)->trigger();
    EXPECT_EQ(caja(*w, u"Text1"_s)->text(), u"0002"_s);
    EXPECT_EQ(caja(*w, u"Text4"_s)->text(), u"1003"_s);
    dialogs().expectMessage(u"Club Existente "_s);
    caja(*w, u"Text1"_s)->setText(u"0001"_s);
    // 0001 belongs to the other row, so the change stops at the club box and the stored team stays
    // as it was.
    QTest::keyClick(caja(*w, u"Text1"_s), Qt::Key_Return);
    EXPECT_TRUE(caja(*w, u"Text1"_s)->hasFocus());
    EXPECT_EQ(tabla().value(1), u"0002|1002|1003|0"_s);
    // The row's own code is accepted again. The empty texts then step over the club, 1002 and
    // 1003, and only the third licence changes, from 0 to 1004.
    caja(*w, u"Text1"_s)->setText(u"0002"_s);
    teclear({u""_s, u""_s, u""_s, u"1004"_s});
    EXPECT_EQ(tabla().value(1), u"0002|1002|1003|1004"_s);
    EXPECT_FALSE(marco(*w));
    // Modifying closes the frame after the store, unlike adding, and the list comes back with the
    // same team selected.
    EXPECT_EQ(w->lista()->selectedRow(), w->lista()->row(1));
    EXPECT_EQ(linea(*w, u"Label7"_s), u"1002  Benito Dos"_s);
    // Down on the last item keeps its lines.
    QTest::keyClick(w->lista(), Qt::Key_Down);
    // Label7 to Label9 describe the selected team's three licences; a key that cannot move the
    // selection must not blank them.
    EXPECT_EQ(linea(*w, u"Label9"_s), u"1004  Diego Cuatro"_s);

    dialogs().expectMessage(u"Deseas Borrar el Club "_s, ui::Answer::No).title(u"Aviso"_s);
    // Answering No leaves both teams; the same key is then answered with Yes and takes the
    // selected 0002.
    ctrl(*w, 3);
    EXPECT_EQ(tabla().size(), 2);
    dialogs().expectMessage(u"Deseas Borrar el Club "_s, ui::Answer::Yes);
    ctrl(*w, 3);
    EXPECT_EQ(tabla(), QStringList{u"0001|1001|0|0"_s});
    EXPECT_EQ(w->lista()->rowCount(), 1);
}

TEST_F(EquiposClubTest, APastSeasonOnlyBrowsesAndSearches) {
    // Stored as 10 and then 9, but listed by number, so index 1 is 10. Neither insertion order nor
    // text order would put it there.
    equipo(u"10"_s, u"1001"_s);
    equipo(u"9"_s, u"1002"_s);
    state().AnoActual = u"27"_s;
    auto w = abrir<crclubb>();
    EXPECT_EQ(habilitados(*w), (QStringList{u"b5"_s, u"b6"_s}));
    w->lista()->selectRow(w->lista()->row(1));
    for (int n = 1; n <= 4; ++n) {
        // The Ctrl keys have to respect the season just as the disabled buttons do; a selected row
        // gives modifying and deleting something to act on.
        ctrl(*w, n); // no frame, no question
        EXPECT_FALSE(marco(*w));
    }
    EXPECT_EQ(tabla().size(), 2);
    dialogs().expectMessage(u"Club no Encontrada"_s);
    buscaC(u"5555"_s);
    ctrl(*w, 5);
    // The search without a match keeps the selection on 10, and the one for 9 moves it, also when
    // started from the button.
    EXPECT_EQ(w->lista()->selectedRow()->text(0), u"10"_s);
    buscaC(u"9"_s);
    w->boton(5)->trigger();
    EXPECT_EQ(w->lista()->selectedRow()->text(0), u"9"_s);
    EXPECT_EQ(habilitados(*w), (QStringList{u"b5"_s, u"b6"_s}));
}

TEST_F(EquiposClubTest, AStoreThatFailsIsShownAndTheWindowGoesOn) {
    auto w = abrir<crclubb>();
    // The table reads but has no room for the third licence.
    pal().execute(u"drop table crclub"_s);
    // Without the column licencia3 the check for an existing club can still read the table, so the
    // failure comes at the store itself.
    pal().execute(u"create table crclub (club text(4), licencia1 text(10), "
                  u"licencia2 text(10))"_s);
    QStringList problemas;
    dialogs().setFailureHook([&](const QString& p) { problemas << p; });
    ctrl(*w, 2);
    teclear({u"0002"_s, u"1001"_s, u""_s, u""_s});
    EXPECT_EQ(dialogs().shownTexts().size(), 1);
    EXPECT_TRUE(marco(*w));
    // The failure leaves the frame open with the window usable, and Ctrl+1 must still be able to
    // close it.
    ctrl(*w, 1);
    EXPECT_FALSE(marco(*w));
    EXPECT_TRUE(w->boton(6)->isEnabled());
}

TEST_F(EquiposClubTest, HacerCamptoListsTheTeamsAndTheirRaces) {
    // Clears the results already there, so that the standings come only from the three arrivals
    // below.
    pal().execute(u"delete from coldeta"_s);
    pal().execute(u"insert into concurso (cocodigo, conombre, cofecha, conasofe, coadujov, "
                  u"mcampto, nsector) values ('C01', 'Carrera Uno', #2017-07-04#, 'A', 'A', "
                  u"'V', '1'), ('C02', 'Carrera Dos', #2017-07-11#, 'A', 'A', 'V', '1')"_s);
    // Each arrival has the coefficient 0.5 and the group 1A; only race, member and speed vary. The
    // coefficient total of a team is thus half its number of arrivals.
    const auto llegada = [&](const QString& codigo, const QString& socio, double velocidad) {
        pal().execute(u"insert into coldeta (codigo, socio, club, velocidad, grupor, desid, "
                      u"coeficiente, nasofe, comprobacion, distancia) "
                      u"values (?, ?, '0001', ?, '1A', 'D', 0.5, 'A', '10:00:00', 300000)"_s,
                      {codigo, socio, velocidad});
    };
    // Puts 1005 in group A, to go with the 1A its arrivals are stored under.
    pal().execute(u"update socios set grupor = 'A' where slicencia = '1005'"_s);
    llegada(u"C01"_s, u"1001"_s, 1000);
    llegada(u"C01"_s, u"1005"_s, 500);
    llegada(u"C02"_s, u"1005"_s, 1000);
    // Club 0001 collects 1000 + 500 + 1000 = 2500,00 from three arrivals, with 3 x 0.5 = 1,5000.
    // Club 0002 has no arrivals and is still listed, with zeros.
    equipo(u"0001"_s, u"1001"_s, u"1005"_s);
    equipo(u"0002"_s, u"1002"_s);
    auto w = abrir<crclub>();
    EXPECT_EQ(w->windowTitle(), u"A\u00f1o : 2026"_s);
    auto* imprimir = findControl<QPushButton>(w.get(), u"Command2"_s);
    EXPECT_FALSE(imprimir->isEnabled());
    // Nothing is computed on opening, and the details need a standing.
    w->lista()->header()->sectionClicked(0);
    // Neither the click on the header nor Command4 may open the panel before a run, and the work
    // table crclub1 must still be empty.
    findControl<QPushButton>(w.get(), u"Command4"_s)->click();
    auto* panel = findControl<QGroupBox>(w.get(), u"Frame1"_s);
    EXPECT_FALSE(panel->isVisible());
    db::Reader vacia = campre().read(u"select count(*) from crclub1"_s);
    ASSERT_TRUE(vacia.next());
    EXPECT_EQ(vacia.value(0).toInt(), 0);

    findControl<QPushButton>(w.get(), u"Command3"_s)->click();
    const QList<QStringList> lista = w->lista()->rowTexts();
    EXPECT_EQ(lista, (QList<QStringList>{{u"1"_s, u"0001"_s, u"Sociedad Colombofila Norte"_s,
                                          u"3"_s, u"2500,00"_s, u"1,5000"_s},
                                         {u"2"_s, u"0002"_s, u"Sociedad Colombofila Sur"_s, u"0"_s,
                                          u"0,00"_s, u"0,0000"_s}}));
    EXPECT_TRUE(imprimir->isEnabled());
    // The staging rows are the listed ones; a second run lists the same.
    db::Reader r = campre().read(u"select club, puntosv, titulo from camptos order by rowid"_s);
    // Only the first staging row is read, the leading club; its speed total is held as already
    // formatted text with a decimal comma.
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(0) + r.text(1) + r.text(2), u"00012500,00Campto Regional por Club"_s);
    // The work tables have to be refilled rather than added to, or the second run would list teams
    // twice or double their points.
    findControl<QPushButton>(w.get(), u"Command3"_s)->click();
    EXPECT_EQ(w->lista()->rowTexts(), lista);

    // Details, three ways alike: the licences as stored and the races.
    const QList<QStringList> carreras = {
        {u"C01"_s, u"Carrera Uno"_s, u"1"_s, u"1000,00"_s, u"0,5000"_s, u""_s, u"1"_s, u"500,00"_s,
         u"0,5000"_s, u""_s, u"0"_s, u"0,00"_s, u"0,0000"_s, u""_s},
        {u"C02"_s, u"Carrera Dos"_s, u"0"_s, u"0,00"_s, u"0,0000"_s, u""_s, u"1"_s, u"1000,00"_s,
         u"0,5000"_s, u""_s, u"0"_s, u"0,00"_s, u"0,0000"_s, u""_s}};
    // Each race row has fourteen cells: code, name, then four for each of the three licences:
    // arrivals, speed, coefficient and one that is empty here. In C01, 1001 brings 1000,00 and
    // 1005 brings 500,00; the missing third licence gives zeros.
    w->lista()->selectRow(w->lista()->row(0));
    for (int via = 0; via < 3; ++via) {
        SCOPED_TRACE(via);
        // Emptied before each way in, or rows left by the previous one would pass for a fresh
        // fill.
        w->detalle()->clearRows();
        if (via == 0) {
            findControl<QPushButton>(w.get(), u"Command4"_s)->click();
        } else if (via == 1) {
            w->lista()->header()->sectionClicked(3);
        } else {
            // An item view receives its mouse events on the viewport, so the click is sent there.
            // This way needs the panel already open, which the two before it ensure.
            QTest::mouseClick(w->detalle()->viewport(), Qt::LeftButton);
        }
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->title(), u"Club N\u00ba : 0001   Sociedad Colombofila Norte"_s);
        // Three labels joined: 1001, 1005 and the 0 of the licence not given.
        EXPECT_EQ(linea(*w, u"Label1"_s) + linea(*w, u"Label3"_s) + linea(*w, u"Label4"_s),
                  u"100110050"_s);
        EXPECT_EQ(w->detalle()->rowTexts(), carreras);
    }
    findControl<QPushButton>(w.get(), u"Command5"_s)->click();
    EXPECT_FALSE(panel->isVisible());
    // A team without races empties the list.
    w->lista()->selectRow(w->lista()->row(1));
    // Called directly for 0002, which has no races: the rows of the team shown before must go, and
    // its second licence reads 0.
    w->verDetalle();
    EXPECT_EQ(w->detalle()->rowCount(), 0);
    EXPECT_EQ(linea(*w, u"Label3"_s), u"0"_s);

    // No handler is needed: it is enough that Command6 opens the window, which TearDown()
    // confirms.
    windows().expectWindow(QString(core::ventanas::crclubb));
    findControl<QPushButton>(w.get(), u"Command6"_s)->click();
}

// A failing run leaves the shared work tables as an earlier run left them:
// the earlier standings leave the list, and there is nothing to see or print
// until a run computes again.
TEST_F(EquiposClubTest, AFailedRunListsNothingAndPrintsNothing) {
    equipo(u"0002"_s, u"1002"_s);
    auto w = abrir<crclub>();
    auto* calcular = findControl<QPushButton>(w.get(), u"Command3"_s);
    auto* ver = findControl<QPushButton>(w.get(), u"Command4"_s);
    auto* imprimir = findControl<QPushButton>(w.get(), u"Command2"_s);
    // A good run first, so that there are standings and an enabled print button for the failing
    // run to take away.
    calcular->click();
    ASSERT_EQ(w->lista()->rowCount(), 1);
    ASSERT_TRUE(imprimir->isEnabled());

    // The path is taken before closing, since the same file is opened again below.
    const QString archivo = campre().path();
    campre().close();
    // The trigger is added through a separate connection while the state's own is closed. It
    // rejects each insert into crclub1, so the next run breaks off while writing its results.
    testenv::otraCopia(archivo, "create trigger bloqueo before insert on crclub1 "
                                "begin select raise(abort, 'tabla bloqueada'); end");
    // Reopened in the state the window was built on, so the next click works with the database
    // that now holds the trigger.
    state().campeonato.dbCampre = db::Database::open(archivo);
    dialogs().expectMessage(u"tabla bloqueada"_s).title(u"Aviso"_s);
    calcular->click();
    // The earlier standings must not stay on screen as if they were the new result; with the list
    // empty, viewing and printing are off as well.
    EXPECT_EQ(w->lista()->rowCount(), 0);
    EXPECT_FALSE(ver->isEnabled());
    EXPECT_FALSE(imprimir->isEnabled());
}

} // namespace
