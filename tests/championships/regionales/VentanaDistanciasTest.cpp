/*
 * Drives the championship windows CAvelmf and CAFondGF through their controls and checks the list,
 * the detail, the print and the revision. abrir puts the region and the pressed button into the
 * shared state and builds a window without showing it. Showing it starts the timer that computes,
 * except that CAvelmf waits for Command4 when the worst flight is to be dropped. CAFondGF is held
 * by the same pointer and answers to the same control names. The settings are in camptos of the
 * main database, while prints are staged in camptos of the Campre database.
 */
#include "championships/regionales/VentanaDistancias.h"

#include "core/ProgramState.h"
#include "platform/db/Reader.h"
#include "tests/support/Campeonato.h"
#include "tests/support/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;
using testenv::findControl;

namespace {

class VentanaDistancias : public testenv::ProgramTest {
protected:
    // The services are pointed to the test's own dialogs and windows before a window is built. The
    // closing quitar(false) does more than set a flag: it also opens rsCamptos, which the windows
    // need.
    void SetUp() override {
        campeonato_test::prepararRegional(state(), datos());
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().dbComuzona = db::Database::create(datos() + u"comuzona.mdb"_s);
        state().dbComuzona.execute(u"create table zona (codigo text(1), nombre text(30))"_s);
        state().dbComuzona.execute(
            u"insert into zona values ('1', 'Zona Norte'), ('2', 'Zona Sur'), ('3', 'Zona Este')"_s);
        // Sorting by codigo puts zone n at entry n of the filter, after entry 0 for the whole
        // list. Choosing entry 2 in a test relies on this.
        state().rsZona = state().dbComuzona.openRecordset(u"select * from zona order by codigo"_s);
        auto& k = state().campeonato;
        k.AmbitoCampeonato = u"REGIONAL"_s;
        k.TipoPuntuacion = u"V"_s;
        k.ClaseConcursoRegional = u"A"_s;
        quitar(false);
    }
    // The window is destroyed first, while the state and the services it uses still stand. After
    // that, a message or window that was expected and never came makes the test fail.
    void TearDown() override {
        w_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    // Sets the flag that drops the worst flight. The recordset is opened anew so that it holds the
    // change; a test that updates camptos by SQL has to do the same.
    void quitar(bool si) {
        state().dbPal.execute(u"update camptos set quitar = ?"_s, {si});
        state().rsCamptos = state().dbPal.openRecordset(u"select * from camptos"_s);
    }
    // The old window goes first, then the region and the button are set, and the new window is
    // built from them. The reference is valid until the next abrir or abrirFondo, which destroys
    // the window behind it.
    CAvelmf& abrir(const QString& boton, const QVariant& comunidad = campeonato_test::kKordia) {
        w_.reset();
        campeonato_test::configurar(state(), datos(), comunidad);
        state().BotonPulsado = boton;
        w_ = std::make_unique<CAvelmf>(state());
        return *w_;
    }
    // Shows the window and waits for the computation its timer starts.
    void mostrarYEsperar() {
        // This waits for a row, so it suits lists that get at least one. Tests whose list may stay
        // empty wait on calculado() instead.
        w_->show();
        QTRY_VERIFY(w_->lista()->rowCount() > 0);
    }
    template <class T = QWidget> T* c(const QString& n) { return findControl<T>(w_.get(), n); }
    // isVisibleTo tells whether the control would show together with its window, so it can be
    // asked before show(), when isVisible() would still be false.
    bool visto(const QString& n) { return c(n)->isVisibleTo(w_.get()); }
    QList<QStringList> filas() { return w_->lista()->rowTexts(); }

    // Owns the window under test, a CAvelmf or the CAFondGF of the fixture further down.
    std::unique_ptr<CAvelmf> w_;
};

// The windows are built but not shown, so what is checked here is set by the constructor and
// nothing has been computed.
TEST_F(VentanaDistancias, TheOpeningFollowsTheButtonAndTheRegion) {
    // Command40 and Command49 are the venue's lists and have no settings boxes. command11 is
    // written in lower case and comes with a null region, which gets the same caption as kOtras.
    const struct {
        const char16_t* boton;
        QVariant comunidad;
        const char16_t *caption, *titulo, *cuenta, *provincias;
        bool ajustes; // the settings boxes and the province filter shown
    } casos[] = {
        {u"Command12", campeonato_test::kKordia, u"Campeonato Regional de Kordia",
         u"CAMPEONATO REGIONAL DE FONDO", u"10", u"Todas las Provincias", true},
        {u"Command14", campeonato_test::kOtras, u"Campeonatos Regionales",
         u"CAMPEONATO REGIONAL DE GRAN FONDO", u"6", u"Todas las Provincias", true},
        {u"command11", QVariant(), u"Campeonatos Regionales",
         u"CAMPEONATO REGIONAL  DE VELOCIDAD - MEDIO FONDO", u"10", u"Todas las Provincias", true},
        {u"Command30", campeonato_test::kBrezalia, u"Campeonato Regional de Brezalia",
         u"CAMPEONATO REGIONAL DE VELOCIDAD.MEDIO FONDO", u"10", u"Todas las Provincias", true},
        {u"Command40", campeonato_test::kKordia, u"Campeonato Regional de Kordia",
         u"CAMPEONATO DE VELOCIDAD ", u"10", u"", false},
        {u"Command49", campeonato_test::kKordia, u"Campeonato Regional de Kordia",
         u"CAMPEONATO DE VELOCIDAD-MEDIO FONDO ", u"10", u"Todas las Provincias", false},
    };
    // With the flag on, a quitar box that follows the settings is checked and can be told from one
    // left as it was created.
    quitar(true);
    for (const auto& k : casos) {
        abrir(QString::fromUtf16(k.boton), k.comunidad);
        const std::string caso = QString::fromUtf16(k.boton).toStdString();
        EXPECT_EQ(w_->windowTitle(), QString::fromUtf16(k.caption)) << caso;
        EXPECT_EQ(c<QLabel>(u"Label1"_s)->text(), QString::fromUtf16(k.titulo)) << caso;
        EXPECT_EQ(c<QLineEdit>(u"Text1"_s)->text(), QString::fromUtf16(k.cuenta)) << caso;
        EXPECT_EQ(c<QLabel>(u"Label2"_s)->text(), QString::fromUtf16(k.provincias)) << caso;
        EXPECT_EQ(visto(u"Frame3"_s), k.ajustes) << caso;
        if (k.ajustes) {
            EXPECT_FALSE(c(u"Frame3"_s)->isEnabled()) << caso; // until rows are listed
        }
        for (const QString& b : {u"quitar"_s, u"Unir"_s, u"uvmf"_s}) {
            EXPECT_EQ(visto(b), k.ajustes) << caso << b.toStdString();
            // Disabled in each case, whether the box is shown or not, because no row is listed
            // yet.
            EXPECT_FALSE(c(b)->isEnabled());
        }
        // The boxes show the settings (quitar on, unir off, uvmf "S"); the
        // venue's keep their state at creation.
        EXPECT_TRUE(c<QCheckBox>(u"quitar"_s)->isChecked() == k.ajustes) << caso;
        // In the venue's windows the two boxes stand the other way round from the settings: quitar
        // off and Unir on.
        EXPECT_EQ(c<QCheckBox>(u"Unir"_s)->isChecked(), !k.ajustes) << caso;
        EXPECT_TRUE(c<QCheckBox>(u"uvmf"_s)->isChecked()) << caso;
        // Twelve columns with "OZona" in Kordia, eleven elsewhere.
        const bool kor = k.comunidad == campeonato_test::kKordia;
        EXPECT_EQ(w_->lista()->columnCount(), kor ? 12 : 11) << caso;
        EXPECT_EQ(w_->lista()->headerItem()->text(1), kor ? u"OZona"_s : u"Licencia"_s) << caso;
    }
}

TEST_F(VentanaDistancias, ComputesOnceShownAndListsWithTheDetailOfALicence) {
    auto& w = abrir(u"Command12"_s);
    EXPECT_FALSE(visto(u"Frame1"_s));
    EXPECT_EQ(w.lista()->rowCount(), 0); // not before the window shows
    mostrarYEsperar();
    // 1001's designated pigeon is its group's fastest; 1003's prized pigeon
    // never arrived; 1002's Null group finds no reference and has no row.
    ASSERT_EQ(filas().size(), 1);
    const QStringList f = filas().first();
    // f[4] is compared with itself, so the fifth cell is not part of this check. The first two
    // cells are the rank in the whole list and the rank within the zone.
    EXPECT_EQ(f.mid(0, 6), (QStringList{u"1"_s, u"1"_s, u"1001"_s, u"Ana Uno"_s, f[4], u"1"_s}));
    // The fastest of a group earns the full 1000.
    EXPECT_EQ(f[6], u"1000,00"_s);
    EXPECT_TRUE(visto(u"Frame3"_s));
    EXPECT_TRUE(c(u"Frame3"_s)->isEnabled());
    EXPECT_TRUE(c(u"Check1"_s)->isEnabled());
    EXPECT_TRUE(c(u"Command10"_s)->isEnabled());

    // The test selects no row beforehand; the detail opens for the one that is listed.
    c<QPushButton>(u"Command10"_s)->click();
    EXPECT_EQ(c<QGroupBox>(u"Frame2"_s)->title(), u"Licencia N\u00ba : 1001   Ana Uno"_s);
    ASSERT_EQ(w.detalle()->rowCount(), 1);
    EXPECT_EQ(w.detalle()->rowTexts().first(),
              (QStringList{u"A02"_s, u"Regional Fondo"_s, u"06/06/26"_s, u"Fondo"_s, u"1"_s,
                           u"1000,00"_s, u"0,0200"_s, u" "_s}));

    // A zone without rows lists nothing and hides the filter and the buttons.
    auto* combo = c<QComboBox>(u"Combo1"_s);
    // Changing the index by code sends no activated signal, so the filter would not run without
    // the next line.
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    EXPECT_EQ(c<QLabel>(u"Label2"_s)->text(), u"Provincia 2 Zona Sur"_s);
    EXPECT_EQ(w.lista()->rowCount(), 0);
    EXPECT_FALSE(visto(u"Frame3"_s));
    EXPECT_FALSE(c(u"Command10"_s)->isEnabled());
    EXPECT_FALSE(c(u"Check1"_s)->isEnabled());
}

TEST_F(VentanaDistancias, DroppingTheWorstFlightWaitsForEnpezar) {
    quitar(true);
    // This window is built while the flag is on, so it shows Frame1 and leaves its list empty
    // until its button is pressed.
    auto& w = abrir(u"Command30"_s, campeonato_test::kOtras);
    w.show();
    // The same window without the drop, shown after it, computes on its
    // timer: by then this one's timer would have come too.
    quitar(false);
    // sin takes the same state and the same button, but is built after the flag has gone off, so
    // it computes on its own.
    CAvelmf sin(state());
    sin.show();
    QTRY_VERIFY(sin.calculado());
    // Both windows share the state, so the flag goes back on before the first one computes.
    quitar(true);
    EXPECT_FALSE(w.calculado());
    EXPECT_TRUE(visto(u"Frame1"_s));
    EXPECT_EQ(w.lista()->rowCount(), 0);
    EXPECT_FALSE(c(u"Command1"_s)->isEnabled());
    EXPECT_FALSE(c(u"Command10"_s)->isEnabled());
    // Command4 computes within the click: the rows are there on the next line, with no wait for a
    // timer.
    c<QPushButton>(u"Command4"_s)->click();
    EXPECT_GT(w.lista()->rowCount(), 0);
    EXPECT_EQ(filas().first()[1], u"1001"_s);
    EXPECT_TRUE(c(u"Command10"_s)->isEnabled());
}

TEST_F(VentanaDistancias, BrezaliaComputesItsOwnPathAndItsOptionsRecompute) {
    // B02: Fondo of 200 pigeons, 25 % and coef 1.5; 1001 (key 1A) places 1
    // and 10, the second designated.
    db::Database& pal = state().dbPal;
    // B02 has 200 * 25 / 100 = 50 prize places. A result earns 50 less its place plus one, times
    // the race's coef of 1.5.
    pal.execute(u"insert into concurso (cocodigo, conombre, cofecha, conasofe, coadujov, mcampto, "
                u"copalomas, cociento, coef) values ('B02', 'Fondo B', #2026-05-09#, 'A', 'A', "
                u"'F', 200, 25, 1.5)"_s);
    // Place 1 earns 50 and place 10 earns 41, before the race's coef. Both pigeons are prized, and
    // desigc D marks the second.
    pal.execute(u"insert into coldeta (codigo, socio, comprobacion, velocidad, grupor, veinte, "
                u"nasofe, adujov, mcampto, desigc, provi, coeficiente, distancia) values "
                u"('B02', '1001', '10:00:00', 1200, '1A', 'S', 'A', 'A', 'F', '', 1, 0.5, 1), "
                u"('B02', '1001', '10:05:00', 1100, '1A', 'S', 'A', 'A', 'F', 'D', 10, 0.5, 1)"_s);
    auto& w = abrir(u"Command12"_s, campeonato_test::kBrezalia);
    EXPECT_TRUE(visto(u"Frame4"_s));
    EXPECT_EQ(c<QRadioButton>(u"Option1"_s)->text(), u"Todas las Palomas"_s);
    mostrarYEsperar();
    ASSERT_EQ(filas().size(), 1);
    // Both pigeons count: (50 + 41) * 1.5 = 136.5.
    EXPECT_EQ(filas()[0][5], u"136,50"_s);
    // The results carry a coeficiente of 0.5, but in Brezalia the list shows zero.
    EXPECT_EQ(filas()[0][9], u"0,0000"_s);

    // The option changes the title at once, while the rows keep the old sum until Command5
    // computes again. In between, the title and the list do not belong together.
    c<QRadioButton>(u"Option2"_s)->click();
    EXPECT_EQ(c<QLabel>(u"Label1"_s)->text(), u"CAMPEONATO REGIONAL FONDO GRAN FONDO (DESIG)"_s);
    EXPECT_EQ(filas()[0][5], u"136,50"_s); // nothing recomputed yet
    c<QPushButton>(u"Command5"_s)->click();
    // The designated pigeon alone: 41 * 1.5 = 61.5.
    EXPECT_EQ(filas()[0][5], u"61,50"_s);
    EXPECT_FALSE(w.isHidden());

    // Outside Brezalia the options are not offered.
    abrir(u"Command12"_s, campeonato_test::kKordia);
    EXPECT_FALSE(visto(u"Frame4"_s));
}

// The window of Command19 writes sexo in the results anew, so opening it changes the main
// database; the one of Command30 leaves the column as it is.
TEST_F(VentanaDistancias, TheCategoriesAreRefreshedOnlyForTheFemaleAndJuniorLists) {
    // If 1003 had no result this would give an empty text, which is neither H nor X, so the
    // comparison would fail.
    const auto sexo = [&] {
        db::Reader r = state().dbPal.read(u"select sexo from coldeta where socio = '1003'"_s);
        return r.next() ? r.text(0) : QString();
    };
    for (const QString& boton : {u"Command30"_s, u"Command19"_s}) {
        // X is put back on each pass, so that what is read afterwards is the work of the window
        // just opened.
        state().dbPal.execute(u"update coldeta set sexo = 'X' where socio = '1003'"_s);
        abrir(boton, campeonato_test::kOtras);
        w_->show();
        // The wait is for the computation and not for rows, as this test makes no demand on the
        // list.
        QTRY_VERIFY(w_->calculado());
        EXPECT_EQ(sexo(), boton == u"Command19"_s ? u"H"_s : u"X"_s) << boton.toStdString();
    }
}

// The Fondo - Gran Fondo window, and the print and revision of both windows.
class VentanaFondo : public VentanaDistancias {
protected:
    // The base SetUp comes first because it prepares the state. After that the reports service is
    // pointed to grabadora, which keeps the printed documents, and the templates are copied into
    // the program folder.
    void SetUp() override {
        VentanaDistancias::SetUp();
        state().services.reports = &grabadora;
        state().campeonato.RutaInformesRegionales = report::Folder::Regionales;
        const QString destino = programFolder() + u"/reportes/Comun/Regionales"_s;
        QDir().mkpath(destino);
        for (const QString& n :
             {u"crvmf.rpt"_s, u"crvmfOL.rpt"_s, u"crvelmfr.rpt"_s, u"crvelmfrOL.rpt"_s}) {
            QFile::copy(testenv::sourceDir() + u"/resources/reportes/Comun/Regionales/"_s + n,
                        destino + u'/' + n);
        }
    }
    // w_ has the base type, so the window is first held as a CAFondGF and returned as one. The
    // button is fixed to Command12, so this window varies by region alone.
    CAFondGF& abrirFondo(const QVariant& comunidad = campeonato_test::kKordia) {
        w_.reset();
        campeonato_test::configurar(state(), datos(), comunidad);
        state().BotonPulsado = u"Command12"_s;
        auto* f = new CAFondGF(state());
        w_.reset(f);
        return *f;
    }
    // Reads the staging table of the Campre database in the order its rows were written, not the
    // settings table of the same name in dbPal.
    QStringList staged(const QString& col) {
        QStringList r;
        db::Reader rd = state().campeonato.dbCampre.read(u"select "_s + col +
                                                         u" from camptos order by rowid"_s);
        while (rd.next()) {
            r << rd.text(0);
        }
        return r;
    }
    // Members of a derived fixture are destroyed before w_ in its base. This causes no trouble
    // because TearDown has already destroyed the window by then.
    campeonato_test::Grabadora grabadora;
};

TEST_F(VentanaFondo, OpensWithItsOwnFormAndComputesAtOnce) {
    quitar(true);
    state().dbPal.execute(u"update camptos set uvmf = 'N'"_s);
    // quitar(true) opened the recordset before uvmf was changed, so it is opened once more.
    state().rsCamptos = state().dbPal.openRecordset(u"select * from camptos"_s);
    auto& w = abrirFondo(campeonato_test::kOtras);
    // The caption names Kordia although the region is another one.
    EXPECT_EQ(w.windowTitle(), u"Campeonato Regional Kordia"_s);
    EXPECT_EQ(c<QLabel>(u"Label1"_s)->text(), u"CAMPEONATO REGIONAL DE FONDO-G.FONDO"_s);
    EXPECT_EQ(c<QLabel>(u"Label2"_s)->text(), u"Provincias Todas"_s);
    EXPECT_TRUE(visto(u"Frame1"_s));
    EXPECT_FALSE(visto(u"uvmf"_s));
    EXPECT_FALSE(visto(u"Frame4"_s));
    EXPECT_EQ(w.lista()->columnCount(), 12); // "OZona" in any region
    EXPECT_EQ(w.lista()->headerItem()->text(1), u"OZona"_s);
    EXPECT_EQ(w.objectName(), u"CAFondGF"_s);
    // Outside Kordia the rows stay empty; with quitar on it computes at once.
    dialogs().expectMessage(
        u"No hay nada que listar: ningún resultado de los concursos regionales ha puntuado."_s);
    // The flag is on, and CAvelmf would wait for Command4 here; this window needs no button. The
    // wait is for calculado() because no row will come.
    w.show();
    QTRY_VERIFY(w.calculado());
    EXPECT_EQ(w.lista()->rowCount(), 0);
}

TEST_F(VentanaFondo, ListsByDistanceClassWithTheDetailAndItsPoints) {
    auto& w = abrirFondo();
    mostrarYEsperar();
    ASSERT_EQ(filas().size(), 1); // 1003's prized pigeon never arrived
    // The fifth cell is again compared with itself. The others give both ranks, the licence, the
    // name, one pigeon and its 1000 points.
    EXPECT_EQ(filas()[0].mid(0, 7), (QStringList{u"1"_s, u"1"_s, u"1001"_s, u"Ana Uno"_s,
                                                 filas()[0][4], u"1"_s, u"1000,00"_s}));
    // "D&etalles" names the points; a double click does not.
    c<QPushButton>(u"Command10"_s)->click();
    EXPECT_EQ(c<QGroupBox>(u"Frame2"_s)->title(),
              u"Licencia N\u00ba : 1001   Ana Uno   Puntos : 1"_s);
    ASSERT_EQ(w.detalle()->rowCount(), 1);
    // A02 at 601000 m in a Fondo race: class 600.
    EXPECT_EQ(w.detalle()->rowTexts().first(),
              (QStringList{u"A02"_s, u"Regional Fondo"_s, u"06/06/26"_s, u"600"_s, u"1"_s,
                           u"1000,00"_s, u"0,0200"_s, u" "_s}));
    // The signal is sent by hand for row 0, and the title is written anew without the points.
    emit w.lista()->itemDoubleClicked(w.lista()->row(0), 0);
    EXPECT_EQ(c<QGroupBox>(u"Frame2"_s)->title(), u"Licencia N\u00ba : 1001   Ana Uno"_s);
}

TEST_F(VentanaFondo, ThePrintStagesTheListedRowsWithLicencesHidden) {
    // The tandem 1003's prized pigeon arrived after all.
    state().dbPal.execute(u"update coldeta set comprobacion = '12:59:00' where codigo = 'A02' "
                          u"and socio = '1003'"_s);
    // This is the general window, CAvelmf; the fixture is used for its recorded prints and its
    // templates.
    auto& w = abrir(u"Command12"_s);
    mostrarYEsperar();
    c<QCheckBox>(u"Check1"_s)->setChecked(true);
    c<QPushButton>(u"Command3"_s)->click();
    ASSERT_EQ(grabadora.docs.size(), 1u);
    EXPECT_EQ(staged(u"orden"_s), (QStringList{u"1"_s, u"2"_s}));
    // The masks have a fixed length, seven asterisks for the licence and eight for the partner, so
    // a licence of four digits does not show its length.
    EXPECT_EQ(staged(u"lsocio"_s), (QStringList{u"*******"_s, u"*******"_s}));
    // The tandem's partner hidden; no partner kept.
    EXPECT_EQ(staged(u"lsocio2"_s), (QStringList{filas()[0][9], u"********"_s}));
    // Points are staged as whole numbers where the list shows 1000,00. The second row, with 0
    // points, is staged all the same.
    EXPECT_EQ(staged(u"puntosv"_s), (QStringList{u"1000"_s, u"0"_s}));
    EXPECT_EQ(staged(u"nconc"_s).first(), u"Todas las Provincias"_s);
    EXPECT_EQ(staged(u"titulo"_s).first(), u"CAMPEONATO REGIONAL DE FONDO"_s);
    EXPECT_EQ(staged(u"tipo"_s).first(), u"V"_s);
    // After the print the selection stands on the last listed row, the second of two.
    EXPECT_EQ(w.lista()->selectedRow(), w.lista()->row(1));
}

TEST_F(VentanaFondo, TheRevisionListsEachMembersRacesNumberedAsWalked) {
    // The Fondo window with quitar on: the revision rows, every one of them,
    // with the championship's points; 1001 also flew A01 (class G).
    quitar(true);
    abrirFondo();
    mostrarYEsperar();
    c<QCheckBox>(u"Check1"_s)->setChecked(true);
    // Command6 prints the revision, which replaces the ranking in the staging with one row for
    // each race of a member.
    c<QPushButton>(u"Command6"_s)->click();
    ASSERT_EQ(grabadora.docs.size(), 1u);
    EXPECT_EQ(staged(u"codigo"_s), (QStringList{u"A01"_s, u"A02"_s}));
    // A01 scores nothing in this championship and is still listed with 0. A02 gives the one point
    // that puntost repeats on both rows.
    EXPECT_EQ(staged(u"puntos"_s), (QStringList{u"0"_s, u"1"_s}));
    EXPECT_EQ(staged(u"Coef"_s), (QStringList{u"0,0000"_s, u"0,0200"_s}));
    EXPECT_EQ(staged(u"lsocio"_s), (QStringList{u"********"_s, u"********"_s}));
    EXPECT_EQ(staged(u"nclub"_s), (QStringList{u"NORTE"_s, u"NORTE"_s}));
    // orden is the member's rank, the same on both rows, and not a line number.
    EXPECT_EQ(staged(u"orden"_s), (QStringList{u"1"_s, u"1"_s}));
    EXPECT_EQ(staged(u"puntost"_s), (QStringList{u"1"_s, u"1"_s}));

    // The general window, quitar off: races with points only, no marks; a
    // second revision leaves the same rows.
    quitar(false);
    abrir(u"Command12"_s);
    mostrarYEsperar();
    // The second click would leave A02 twice if the revision did not clear the staging first.
    for (int i = 0; i < 2; ++i) {
        c<QPushButton>(u"Command6"_s)->click();
        EXPECT_EQ(staged(u"codigo"_s), QStringList{u"A02"_s});
        // The window is a new one with Check1 off, so the licence is staged whole again.
        EXPECT_EQ(staged(u"lsocio"_s), QStringList{u"1001"_s});
        EXPECT_EQ(staged(u"quitado"_s), QStringList{QString()});
        EXPECT_EQ(staged(u"palc"_s), QStringList{u"200"_s});
    }
}

} // namespace
