/*
 * Drives the regional standings windows against a small season built on disk: results go into
 * coldeta, a window is constructed on the shared state(), and its list, details, prints and
 * written document are compared with sums worked out from those results. VentanasTempranas builds
 * the databases and holds the helpers; JovenesRegionales extends it with results for Cajovenes,
 * which computes only after the event loop has run. Configuration, results and expected dialogs
 * have to be in place before a window is opened or an action triggered. Prints are checked both as
 * field rows and as recorded pages.
 */
#include "championships/regionales/Cajovenes.h"
#include "championships/regionales/VentanaTemprana.h"
#include "platform/db/Reader.h"
#include "platform/report/Presenter.h"
#include "tests/support/Controls.h"
#include "tests/support/Informe.h"
#include "tests/support/VentanaCampeonato.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;
using campeonato_test::Grabadora;
using testenv::findControl;

namespace {

// Members 1001 (club 0001, zone 1), 1002 and 1003 (club 0002, zone 2; 1003
// a tandem without a tandem name, partner 1004567890), two zones, and the
// results each test gives.
class VentanasTempranas : public campeonato_test::VentanaCampeonatoTest {
protected:
    // The season is opened first because the steps after it write to the databases held in
    // state(). Both races get 7 in copalomas and 30 in cociento, from which the revision test
    // expects 30 % of 7. configuracion() comes last with the year and community that the window
    // titles show; a test may call it again to replace them.
    void SetUp() override {
        abrirTemporada(state(), datos());
        conectarServicios();
        campre() = campeonato_test::crearCampre(datos() + u"Campre.mdb"_s);
        pal().execute(u"insert into club (ccodigo, cnombre, cnombrea, czona) values "
                      u"('0001', 'Sociedad Colombofila Norte', 'NORTE', '1'), "
                      u"('0002', 'Sociedad Colombofila Sur', 'SUR', '2')"_s);
        pal().execute(
            u"insert into socios (slicencia, sclub, snombre, standen, snotanden, liccon2) "
            u"values ('1001', '0001', 'Ana', 'NO', '', ''), "
            u"('1002', '0002', 'Benito', 'NO', '', ''), "
            u"('1003', '0002', 'Carmen', 'SI', '', '1004567890')"_s);
        for (const char16_t* c : {u"A1", u"A2"}) {
            pal().execute(u"insert into concurso (cocodigo, conombre, cofecha, comodalidad, "
                          u"coadujov, copalomas, cociento) values (?, ?, #2008-06-07#, 'Fondo', "
                          u"'A', 7, 30)"_s,
                          {QString::fromUtf16(c), QString(u"Carrera "_s + QString::fromUtf16(c))});
        }
        zonas(u"('1', 'Norte'), ('2', 'Sur')"_s);
        configuracion(u"2008"_s, u"Kordia"_s);
    }
    db::Database& pal() { return state().dbPal; }
    db::Database& campre() { return state().campeonato.dbCampre; }

    // Rebuilds Config.mdb with a single row, so it can be called again within a test. The
    // recordset is dropped and the database closed before the file is removed, since both still
    // refer to the old file; a fresh recordset is opened at the end so that rsConfig sees the new
    // row.
    void configuracion(const QString& ano, const QString& comunidad) {
        state().rsConfig = db::Recordset();
        state().dbConfig.close();
        QFile::remove(datos() + u"Config.mdb"_s);
        state().dbConfig = db::Database::create(datos() + u"Config.mdb"_s);
        state().dbConfig.execute(u"create table config (confano text(4), confnosist text(50), "
                                 u"confmsdos text(50), comunidad text(50))"_s);
        state().dbConfig.execute(u"insert into config values (?, 'FEDERACION', '', ?)"_s,
                                 {ano, comunidad});
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
    }
    // Adds one coldeta row, the result of one bird. The club is '0001' in each row, even for 1002
    // and 1003 of club 0002, so a list that shows SUR has taken the club from the member and not
    // from the result. nasofe is 'A'; a test that needs another letter updates it afterwards.
    void resultado(const QString& codigo, const QString& socio, double coef,
                   const QString& adujov = u"A"_s, const QString& desip = u""_s,
                   double velocidad = 1000) {
        pal().execute(u"insert into coldeta (codigo, socio, club, desid, desip, coeficiente, "
                      u"velocidad, distancia, nasofe, adujov, veinte, grupor, comprobacion) values "
                      u"(?, ?, '0001', 'D', ?, ?, ?, 500000, 'A', ?, 'S', '1A', '10:00:00')"_s,
                      {codigo, socio, desip, coef, velocidad, adujov});
    }
    // Looks a field up by its exact name, the first match winning. A missing field gives the text
    // "(sin campo)" instead of an invalid value, so a comparison with an expected blank text
    // cannot pass by accident.
    static QVariant campo(const FilaInforme& f, const QString& nombre) {
        for (const auto& [k, v] : f) {
            if (k == nombre) {
                return v;
            }
        }
        return u"(sin campo)"_s;
    }
    // Delivers a key press straight to the widget, without needing keyboard focus. sendEvent
    // returns only after the event is handled, so the event can live on the stack and the caller
    // can check the effect on the next line.
    static void tecla(QWidget* w, int key, const QString& texto = {}) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, texto);
        QApplication::sendEvent(w, &e);
    }
};

TEST_F(VentanasTempranas, FondoListsByPointsThenCoefficientAndShowsAMembersRaces) {
    // 1001 and 1003 score 2 each, 1003 with the lower sum; 1002 scores 1.
    resultado(u"A1"_s, u"1001"_s, 0.5);
    resultado(u"A2"_s, u"1001"_s, 0.25);
    resultado(u"A1"_s, u"1003"_s, 0.125);
    resultado(u"A2"_s, u"1003"_s, 0.5);
    resultado(u"A1"_s, u"1002"_s, 0.1);
    CRfondo w(state());
    // isVisible() is true only when the window itself is shown as well; without this the checks on
    // the details would see false whether they were open or closed.
    w.show();
    EXPECT_EQ(w.windowTitle(), u"Campeonato Regional de Fondo"_s);
    EXPECT_EQ(findControl<QLabel>(&w, u"Label1"_s)->text(), u"CAMPEONATO REGIONAL DE FONDO 2008"_s);
    const QList<QStringList> filas = w.lista()->rowTexts();
    ASSERT_EQ(filas.size(), 3);
    // The tandem without a tandem name stands under the member's own.
    EXPECT_EQ(filas[0],
              (QStringList{u"1"_s, u"1003"_s, u"Carmen"_s, u"SUR"_s, u"2"_s, u"0,6250"_s}));
    // 1003 sums 0,125 + 0,5 = 0,625 and 1001 sums 0,5 + 0,25 = 0,75, so at 2 points each the lower
    // sum goes first. 1002 has the lowest sum of the three, 0,1, but its single point puts it
    // last.
    EXPECT_EQ(columna(w, 1), (QStringList{u"1003"_s, u"1001"_s, u"1002"_s}));

    // Enter moves on; a typed character opens the details; Escape closes them.
    auto* detalle = findControl<QGroupBox>(&w, u"Frame2"_s);
    w.lista()->setFocus();
    tecla(w.lista(), Qt::Key_Return);
    EXPECT_FALSE(detalle->isVisible());
    // Row 1 is the second line of the standings, 1001, as the title of the details confirms.
    w.lista()->selectRow(w.lista()->row(1));
    tecla(w.lista(), Qt::Key_A, u"a"_s);
    ASSERT_TRUE(detalle->isVisible());
    EXPECT_EQ(detalle->title(), u"Licencia N\u00ba : 1001   Ana"_s);
    // Both races were flown on the same day; A2 with 0,25 stands before A1 with 0,5, although A1
    // was stored first.
    EXPECT_EQ(
        w.detalle()->rowTexts(),
        (QList<QStringList>{
            {u"A2"_s, u"Carrera A2"_s, u"07/06/08"_s, u"Fondo"_s, u"1"_s, u"0,2500"_s, u""_s},
            {u"A1"_s, u"Carrera A1"_s, u"07/06/08"_s, u"Fondo"_s, u"1"_s, u"0,5000"_s, u""_s}}));
    tecla(w.detalle(), Qt::Key_Escape);
    EXPECT_FALSE(detalle->isVisible());
}

TEST_F(VentanasTempranas, BeforeTwoThousandFourTheClubShowsItsLongNameFromThe18thCharacter) {
    // Replaces the 2008 configuration from SetUp before the window is built, because the title and
    // the club column are checked straight after construction.
    configuracion(u"2003"_s, u"Kordia"_s);
    resultado(u"A1"_s, u"1001"_s, 0.5);
    CABSKOR w(state());
    // The community is stored as Kordia and comes out in capitals in the title.
    EXPECT_EQ(findControl<QLabel>(&w, u"Label1"_s)->text(),
              u"CAMPEONATO ABSOLUTO DE KORDIA 2003"_s);
    // "Sociedad Colombof" takes up the first 17 characters of the long name, so what is left from
    // the 18th on is "ila Norte". The short name NORTE would show if the year were 2008.
    EXPECT_EQ(columna(w, 3), QStringList{u"ila Norte"_s});
    // Enter in the standings opens the details here.
    w.show();
    w.lista()->selectRow(w.lista()->row(0));
    tecla(w.lista(), Qt::Key_Return);
    EXPECT_TRUE(findControl<QGroupBox>(&w, u"Frame2"_s)->isVisible());
    EXPECT_EQ(w.detalle()->columnCount(), 7);
}

TEST_F(VentanasTempranas, KordianoHasNoDetailsButtonAndWritesItsDocumentWithoutAPdf) {
    resultado(u"A1"_s, u"1002"_s, 12.3456);
    // resultado() stores 'A' in nasofe, so the row is changed to 'F' for this championship before
    // the window is built.
    pal().execute(u"update coldeta set nasofe = 'F'"_s);
    CRKordiano w(state());
    w.show();
    // findChild gives null when there is no such child, which is exactly what is checked here.
    EXPECT_EQ(w.findChild<QPushButton*>(u"Command10"_s), nullptr);
    w.lista()->selectRow(w.lista()->row(0));
    tecla(w.lista(), Qt::Key_Return);
    auto* detalle = findControl<QGroupBox>(&w, u"Frame2"_s);
    ASSERT_TRUE(detalle->isVisible());
    EXPECT_EQ(w.detalle()->columnCount(), 6);
    tecla(w.detalle(), Qt::Key_Escape); // no effect here
    EXPECT_TRUE(detalle->isVisible());

    findControl<QPushButton>(&w, u"Command6"_s)->click();
    auto* ruta = findControl<QLineEdit>(&w, u"Text1"_s);
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    // The focus event is sent by hand, so the field fills in its starting path without depending
    // on the window system to give it focus.
    QApplication::sendEvent(ruta, &entra);
    EXPECT_EQ(ruta->text(), u"A:"_s); // confmsdos empty
    // The folder does not exist yet, which brings up the question below. The path is typed with a
    // closing slash, while both messages name the folder without it.
    ruta->setText(datos() + u"listados/"_s);
    // Both dialogs come up inside click(), so they are announced beforehand and in their order of
    // appearance: the question, answered with Yes, and then the confirmation.
    dialogs().expectMessage(u"La carpeta "_s + datos() +
                                u"listados no existe. \u00bfDesea crearla?"_s,
                            ui::Answer::Yes);
    dialogs().expectMessage(u"EL Archivo Kordiano08.txt ha sido Grabado en "_s + datos() +
                            u"listados"_s);
    findControl<QPushButton>(&w, u"Command4"_s)->click();
    QFile f(datos() + u"listados/Kordiano08.txt"_s);
    // Opened without QIODevice::Text, so line ends are not translated and the \r\n below can be
    // matched as written.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(texto.contains(u"CAMPEONATO REGIONAL KORDIANO 2008  2008"_s));
    // 12.3456 is cut after the third decimal, not rounded: rounding would give 12,346. The line
    // end right after it shows that nothing follows the coefficient.
    EXPECT_TRUE(texto.contains(u"12,345\r\n"_s));
    EXPECT_FALSE(w.marcoRuta()->isVisible());
}

TEST_F(VentanasTempranas, AnEmptyRankingLeavesTheActionsOff) {
    // The message comes while the window is being built, so it has to be announced before the
    // constructor runs.
    dialogs().expectMessage(
        u"No hay nada que listar: la temporada no tiene concursos regionales."_s);
    CRfondo w(state());
    EXPECT_EQ(w.lista()->rowCount(), 0);
    for (const char16_t* b : {u"Command1", u"Command3", u"Command6", u"Command10"}) {
        EXPECT_FALSE(findControl<QPushButton>(&w, QString::fromUtf16(b))->isEnabled())
            << QString::fromUtf16(b).toStdString();
    }
}

// The shipped templates print each early championship's standings as listed.
TEST_F(VentanasTempranas, TheShippedTemplatesPrintTheStandings) {
    copiarPlantillas(programFolder(),
                     {u"Comun/Regionales/crfondo.rpt"_s, u"Comun/Regionales/crkordiano.rpt"_s,
                      u"Comun/Regionales/crabsoluto.rpt"_s});
    resultado(u"A1"_s, u"1001"_s, 0.5);
    // Runs between the two inserts on purpose: A1 becomes 'F' and A2, stored afterwards, keeps
    // 'A'. Each standing below still expects 1 point and 0,5000, so a championship that counted
    // both rows would show 2 and 1,0000 and fail.
    pal().execute(u"update coldeta set nasofe = 'F'"_s);
    resultado(u"A2"_s, u"1001"_s, 0.5);
    CRfondo fondo(state());
    fondo.rpt();
    CRKordiano kordiano(state());
    kordiano.rpt();
    CABSKOR absoluto(state());
    absoluto.rpt();
    ASSERT_EQ(grabadora.docs.size(), 3u);
    // The documents are recorded in the order of the rpt() calls above, so the index ties each
    // title to its window; calling them in another order would break the pairs.
    for (const auto& [i, titulo] :
         {std::pair{0, u"Campto Regional de Fondo"_s}, std::pair{1, u"Campto Regional Kordiano"_s},
          std::pair{2, u"Campeonato Regional Absoluto"_s}}) {
        const report::Page& p = grabadora.docs[i].pages.value(0);
        EXPECT_GE(p.rowContaining(titulo), 0) << i;
        EXPECT_GE(p.rowContaining(u"1 | 1001 | Ana | NORTE | 1 | 0,5000"_s), 0) << i;
        EXPECT_GE(p.rowContaining(u"1 socios clasificados"_s), 0) << i;
    }
    dialogs().verifyDrained();
}

TEST_F(VentanasTempranas, FondoPrintStagesTheListedRows) {
    resultado(u"A1"_s, u"1001"_s, 0.5);
    CRfondo w(state());
    const QList<FilaInforme> filas = w.filasCampeonato();
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(campo(filas[0], u"titulo"_s), u"Campto Regional de Fondo"_s);
    EXPECT_EQ(campo(filas[0], u"Coef"_s), u"0,5000"_s);
    EXPECT_EQ(campo(filas[0], u"fede"_s), u"FEDERACION"_s);
    // No template is copied in this test, unlike the one before, and rpt() answers with this
    // message. The row is expected in camptos all the same.
    dialogs().expectMessage(u"Actualice los Reportes "_s);
    w.rpt();
    db::Reader r = campre().read(u"select lsocio, socio, puntos from camptos"_s);
    ASSERT_TRUE(r.next());
    // Licence, name and points joined into one text: 1001, Ana and 1.
    EXPECT_EQ(r.text(0) + r.text(1) + r.text(2), u"1001Ana1"_s);
}

// Adds results with adujov 'J' to the base season and opens Cajovenes in a chosen scoring mode.
// Three members have results, but the one of 1002 lacks the 'P' in desip, so only 1001 and 1003
// are expected in the lists.
class JovenesRegionales : public VentanasTempranas {
protected:
    void SetUp() override {
        // The base has to run first: it creates the database that resultado() writes to.
        VentanasTempranas::SetUp();
        state().campeonato.ClaseConcursoRegional = u"A"_s;
        // 1001 (zone 1): two designated birds in A1; 1003 (zone 2): one in
        // each race, the same points with a lower coefficient sum.
        resultado(u"A1"_s, u"1001"_s, 0.5, u"J"_s, u"P"_s, 1000);
        // A second bird of the same member in the same race. It brings 1001 to 2 points, to a
        // coefficient sum of 0,5 + 0,5 = 1,0 and to 1000 + 900 = 1900 speed points.
        resultado(u"A1"_s, u"1001"_s, 0.5, u"J"_s, u"P"_s, 900);
        resultado(u"A1"_s, u"1003"_s, 0.25, u"J"_s, u"P"_s, 800);
        // With this row 1003 reaches 2 points, a sum of 0,25 + 0,25 = 0,5 and 800 + 1000 = 1800
        // speed points.
        resultado(u"A2"_s, u"1003"_s, 0.25, u"J"_s, u"P"_s, 1000);
        resultado(u"A2"_s, u"1002"_s, 0.25, u"J"_s, u""_s, 1000);
    }
    // Stores the scoring mode in the shared state before building the window, then waits until the
    // standings are computed. The caller owns the window returned, and a later call changes the
    // mode in the state that earlier windows share.
    std::unique_ptr<Cajovenes> abrir(const QString& tipo) {
        state().campeonato.TipoPuntuacion = tipo;
        auto w = std::make_unique<Cajovenes>(state());
        w->show();
        EXPECT_FALSE(w->calculado()); // the timer computes once the window is up
        // QTRY_VERIFY runs the event loop while it waits, which lets the timer fire. On failure
        // the macro does a plain return, which would not compile in a function that returns a
        // pointer, so it sits in a lambda without a result.
        [&] { QTRY_VERIFY(w->calculado()); }();
        return w;
    }
};

TEST_F(JovenesRegionales,
       PointsListEqualPointsByCoefficientAndTheZoneFilterTakesTheFirstCharacter) {
    auto w = abrir(u"P"_s);
    EXPECT_EQ(w->windowTitle(), u"Campeonatos Regionales"_s);
    EXPECT_EQ(w->lista()->headerItem()->text(4), u"Puntos"_s);
    // Both have 2 points, and the sum of 0,5 puts 1003 ahead of 1001 with 1,0. The last column is
    // the tandem partner's licence; 1001 has none and shows a single space.
    EXPECT_EQ(w->lista()->rowTexts(),
              (QList<QStringList>{{u"1"_s, u"1003"_s, u"Carmen"_s, u"SUR"_s, u"2"_s, u"0,5000"_s,
                                   u"2"_s, u"S"_s, u"1004567890"_s},
                                  {u"2"_s, u"1001"_s, u"Ana"_s, u"NORTE"_s, u"2"_s, u"1,0000"_s,
                                   u"1"_s, u"N"_s, u" "_s}}));
    EXPECT_FALSE(findControl<QProgressBar>(w.get(), u"ProgressBar1"_s)->isVisible());
    auto* combo = findControl<QComboBox>(w.get(), u"Combo1"_s);
    EXPECT_TRUE(combo->isEnabled());
    combo->setCurrentIndex(2);
    // setCurrentIndex() does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand to run the filter.
    emit combo->activated(2);
    EXPECT_EQ(columna(*w, 1), QStringList{u"1003"_s});
    EXPECT_EQ(columna(*w, 0), QStringList{u"1"_s});

    // Hidden licences on paper: the last four characters, a blank partner kept.
    findControl<QCheckBox>(w.get(), u"Check1"_s)->setChecked(true);
    // Index 0 brings back both members; with the zone still chosen, 1001 would be missing from the
    // printed rows.
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    const QList<FilaInforme> filas = w->filasCampeonato();
    ASSERT_EQ(filas.size(), 2);
    // 1004567890 keeps its first six characters. 1001 has just four, so below nothing but the
    // asterisks remains of it.
    EXPECT_EQ(campo(filas[0], u"lsocio2"_s), u"100456****"_s);
    EXPECT_EQ(campo(filas[1], u"lsocio2"_s), u" "_s);
    EXPECT_EQ(campo(filas[1], u"lsocio"_s), u"****"_s);
    EXPECT_EQ(columna(*w, 1), (QStringList{u"1003"_s, u"1001"_s})); // the list shows them whole
}

TEST_F(JovenesRegionales, SpeedPointsAndTheRevisionRowsInListOrder) {
    auto w = abrir(u"V"_s);
    EXPECT_EQ(w->lista()->headerItem()->text(4), u"PVeloc"_s);
    // The group 1A's fastest flew 1000 in each race.
    EXPECT_EQ(columna(*w, 4), (QStringList{u"1900,00"_s, u"1800,00"_s}));
    // The order is the reverse of the points mode: 1900 beats 1800, although 1001 has the higher
    // coefficient sum.
    EXPECT_EQ(columna(*w, 1), (QStringList{u"1001"_s, u"1003"_s}));
    const QList<FilaInforme> filas = w->filasRevision();
    // One row for each member and race, not for each bird: the two birds of 1001 in A1 share a
    // row, and 1003 has one for A1 and one for A2, so 1 + 2 = 3.
    ASSERT_EQ(filas.size(), 3);
    EXPECT_EQ(campo(filas[0], u"lsocio"_s), u"1001"_s);
    EXPECT_EQ(campo(filas[1], u"codigo"_s), u"A1"_s);
    EXPECT_EQ(campo(filas[2], u"codigo"_s), u"A2"_s);
    EXPECT_EQ(campo(filas[2], u"puntosc"_s), u"1000,00"_s);
    EXPECT_EQ(campo(filas[2], u"30cien"_s).toInt(), 2); // 30 % of 7
    // The member's own club; the result row itself holds 0001.
    EXPECT_EQ(campo(filas[2], u"club"_s), u"0002"_s);
    EXPECT_EQ(campo(filas[2], u"tipo"_s), u"V"_s);
    // Once the rows are built, the shared state holds the race of the last one.
    EXPECT_EQ(state().CodigoActual, u"A2"_s);

    // An unset mode shows the speed points under "Puntos".
    auto sinModo = abrir(u""_s);
    EXPECT_EQ(sinModo->lista()->headerItem()->text(4), u"Puntos"_s);
    EXPECT_EQ(columna(*sinModo, 4), (QStringList{u"0,00"_s, u"0,00"_s}));
}

// The shipped templates print the standings and, member by member, the
// counted races.
TEST_F(JovenesRegionales, TheShippedTemplatesPrintTheStandingsAndTheRevision) {
    copiarPlantillas(programFolder(),
                     {u"Comun/Regionales/crjovenes.rpt"_s, u"Comun/Regionales/crvelmfr.rpt"_s});
    auto w = abrir(u"V"_s);
    w->ImprimirCampeonato();
    // Printed second, so it is docs[1] below and the standings are docs[0].
    w->RevisionCampeonato();
    ASSERT_EQ(grabadora.docs.size(), 2u);
    const report::Page& clasificacion = grabadora.docs[0].pages.value(0);
    EXPECT_GE(clasificacion.rowContaining(u"Campto Regional de Palomas Jovenes"_s), 0);
    EXPECT_GE(clasificacion.rowContaining(
                  u"2 | 1003 | Carmen | SUR | 1800,00 | 0,5000 | S | 1004567890"_s),
              0);
    const report::Page& revision = grabadora.docs[1].pages.value(0);
    EXPECT_GE(revision.rowContaining(u"1. 1001   Ana   (0001 NORTE)"_s), 0);
    EXPECT_GE(revision.rowContaining(u"Puntos 1900,00  \u00b7  Coef. 1,0000"_s), 0);
    // The last two cells are the race's 7 and the 2 that remains of 30 % of it, 2,1.
    EXPECT_GE(revision.rowContaining(u"A2 | Carrera A2 | 07/06/08 | 7 | 2"_s), 0);
    dialogs().verifyDrained();
}

TEST_F(JovenesRegionales, OnlyTheWholeBrezaliaNameReadsTheFanciersDesignations) {
    // In capitals the name does not match, so the 'P' in desip is enough and 1001 and 1003 are
    // listed.
    configuracion(u"2008"_s, u"BREZALIA"_s);
    auto w = abrir(u"P"_s);
    EXPECT_EQ(w->lista()->rowCount(), 2); // no desigc "D" needed
    // With the name spelled exactly so, a result needs "D" in desigc. resultado() does not fill
    // that column, so the same five rows score nothing.
    configuracion(u"2008"_s, u"Brezalia"_s);
    // The message comes up while abrir() waits for the computing, so it is announced before that
    // call.
    dialogs().expectMessage(
        u"No hay nada que listar: ningún resultado de los concursos regionales ha puntuado."_s);
    auto b = abrir(u"P"_s);
    EXPECT_EQ(b->lista()->rowCount(), 0);
    EXPECT_FALSE(findControl<QPushButton>(b.get(), u"Command4"_s)->isEnabled());
}

} // namespace
