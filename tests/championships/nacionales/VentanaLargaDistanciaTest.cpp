/*
 * Checks Cnlargad, which takes the fastest result of each listed long-distance race and ranks
 * those results by coefficient, the smallest first. The opening builds the race list, computes the
 * standings, lists them and stages them in camptonac, where staged reads them back. The race list
 * can then be edited by hand, but the standings and the staging follow only when Command11
 * computes again, while Command8 builds the list anew and drops the edits. The other tests cover
 * the progress bar, the text document and a season in which nothing counts.
 */
#include "championships/nacionales/VentanaLargaDistancia.h"
#include "platform/db/Reader.h"
#include "tests/support/Controls.h"
#include "tests/support/VentanaCampeonato.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;
using testenv::findControl;

namespace {

class VentanaLargaDistanciaTest : public campeonato_test::VentanaNacionalTest {
protected:
    void SetUp() override {
        prepararVentana(u"confmsdos text(50)"_s);
        state().dbConfig.execute(u"insert into config values ('2008', 'FEDERACION12', ?)"_s,
                                 {kListados});
        // Opened again after the insert, so that the recordset the window reads holds the row just
        // added.
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
        state().AnoTrabajo = u"08"_s;
        state().campeonato.RutaInformesNacionales = report::Folder::Nacionales;
        db::Database& pal = state().dbPal;
        // Stored with trailing spaces on purpose: the race must be listed like N02, whose modality
        // has none.
        pal.execute(u"update concurso set comodalidad = 'Gran Fondo  ' where cocodigo = 'N01'"_s);
        pal.execute(u"update concurso set comodalidad = 'Gran Fondo' where cocodigo = 'N02'"_s);
        // Each national race's fastest flew far enough (N01's 1300 given its
        // arrival); N02's is the smaller coefficient.
        pal.execute(u"update coldeta set distancia = 700000.7, coeficiente = 0.3, "
                    u"comprobacion = '09:59:00' where codigo = 'N01' and velocidad = 1300"_s);
        pal.execute(u"update coldeta set distancia = 680000 where codigo = 'N02' and "
                    u"velocidad = 1400"_s);
        // What an earlier computation left.
        campna().execute(u"insert into largad (codigo) values ('OLD')"_s);
        campna().execute(u"insert into camptonac (anilla) values ('VIEJA')"_s);
    }
    db::Database& campna() { return state().campeonato.dbCampna; }
    std::unique_ptr<Cnlargad> abrir() {
        auto w = std::make_unique<Cnlargad>(state());
        w->show();
        // The tests that type and look at the focus need an active window, since Qt gives the
        // keyboard focus only within one.
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        EXPECT_TRUE(QTest::qWaitFor([&w] { return w->calculado(); }, 30000));
        return w;
    }
    // The argument goes into the select as it stands, so it can be an expression as well as a
    // column name. Ordering by rowid returns the rows as they were inserted, which lets the tests
    // compare them with the ranking.
    QStringList staged(const QString& columna) {
        QStringList r;
        db::Reader rd = campna().read(u"select "_s + columna + u" from camptonac order by rowid"_s);
        while (rd.next()) {
            r << rd.text(0);
        }
        return r;
    }
    static QStringList columna(const ui::ListView* l, int c) {
        QStringList r;
        for (const QStringList& f : l->rowTexts()) {
            // value gives an empty string when the row has no such column, so a short row shows up
            // as a failed comparison and not as an access out of range.
            r << f.value(c);
        }
        return r;
    }
    // The race code is the sixth column of the standings, and with one row per race it identifies
    // the row.
    static QStringList codigos(const Cnlargad& w) { return columna(w.lista(), 5); }
    // True only when all three output buttons are in the state asked for. A mixture is false for
    // either argument, so a false result does not mean that all are in the opposite state.
    bool salidas(QWidget* w, bool activas) {
        bool ok = true;
        for (const QString& b : {u"Command1"_s, u"Command3"_s, u"Command4"_s}) {
            ok = ok && findControl<QPushButton>(w, b)->isEnabled() == activas;
        }
        return ok;
    }
};

TEST_F(VentanaLargaDistanciaTest, TheOpeningRanksEachListedRacesFastestByCoefficientAndStagesIt) {
    auto w = abrir();
    EXPECT_EQ(findControl<QLabel>(w.get(), u"Label1"_s)->text(),
              u"CAMPEONATO  DE LARGA DISTANCIA"_s);
    const QList<QStringList> filas = w->lista()->rowTexts();
    ASSERT_EQ(filas.size(), 2);
    EXPECT_EQ(filas[0], (QStringList{u"1"_s, u"ESP 26-76"_s, u"Benito Dos"_s, u"680000"_s,
                                     u"0,0500"_s, u"N02"_s}));
    // The stored distance is 700000.7 and the list shows 700000: the fraction is cut off, where
    // rounding would give 700001.
    EXPECT_EQ(filas[1], (QStringList{u"2"_s, u"ESP 26-1234"_s, u"Diego Cuatro"_s, u"700000"_s,
                                     u"0,3000"_s, u"N01"_s}));
    EXPECT_TRUE(salidas(w.get(), true));
    // No zones, no masks, no detail: the race list's frame takes its names.
    EXPECT_FALSE(findControl<QGroupBox>(w.get(), u"Frame2"_s)->isVisible());
    for (const QPushButton* b : w->findChildren<QPushButton*>()) {
        EXPECT_FALSE(b->isVisible() && b->text() == u"D&etalles"_s);
    }

    // The list replaced the old races; the standings the old staged rows.
    db::Reader l = campna().read(u"select count(*) from largad where codigo = 'OLD'"_s);
    ASSERT_TRUE(l.next());
    EXPECT_EQ(l.number(0), 0);
    EXPECT_EQ(staged(u"anilla"_s), (QStringList{u"ESP 26-76"_s, u"ESP 26-1234"_s}));
    // Seven columns are read as one text. A null in any of them would make the whole concatenation
    // null, so the comparison also shows that each one was filled.
    EXPECT_EQ(staged(u"socio || '|' || distancia || '|' || Coef || '|' || codigo || '|' || "
                     u"titulo || '|' || a\u00f1o || '|' || club"_s)
                  .value(1),
              u"Diego Cuatro|700000|0,3000|N01|CAMPEONATO  DE LARGA DISTANCIA|2008|SUR"_s);
    // coalesce turns a null into an empty text, so the check holds whether the two columns were
    // left null or written empty.
    EXPECT_EQ(staged(u"coalesce(lsocio, '') || coalesce(puntos, '')"_s).value(0), u""_s);

    // The print reads the old seasons' national folder.
    const QString carpeta = programFolder() + u"/reportes/Comun/Nacionales"_s;
    QDir().mkpath(carpeta);
    ASSERT_TRUE(
        QFile::copy(testenv::sourceDir() + u"/resources/reportes/Comun/Nacionales/cnlargad.rpt"_s,
                    carpeta + u"/cnlargad.rpt"_s));
    for (int vez = 0; vez < 2; ++vez) {
        findControl<QPushButton>(w.get(), u"Command3"_s)->click();
    }
    ASSERT_EQ(grabadora.docs.size(), 2u);
    for (const auto& d : grabadora.docs) {
        EXPECT_GE(d.pages.value(0).rowContaining(u"Diego Cuatro"_s), 0);
    }
    // Two prints have run and there are still two rows, so printing does not add to what is
    // staged.
    EXPECT_EQ(staged(u"anilla"_s).size(), 2);
}

// The opening's totals pass shows its progress, row by row, and the bar is
// gone once the standings are listed; "Actualizar" computes without it.
TEST_F(VentanaLargaDistanciaTest, TheOpeningShowsItsProgressAndActualizarDoesNot) {
    // Built here and not through abrir, so that the listener is connected before show and misses
    // no step.
    auto w = std::make_unique<Cnlargad>(state());
    auto* barra = findControl<QProgressBar>(w.get(), u"ProgressBar1"_s);
    QList<int> pasos;
    QObject::connect(barra, &QProgressBar::valueChanged, [&](int v) {
        EXPECT_TRUE(barra->isVisible());
        EXPECT_GE(barra->maximum(), 2);
        pasos << v;
    });
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&w] { return w->calculado(); }, 30000));
    EXPECT_EQ(pasos, (QList<int>{1, 2}));
    EXPECT_FALSE(barra->isVisible());
    EXPECT_EQ(w->lista()->rowCount(), 2);

    // Emptied first, so that any step recorded from here on could come only from Command11.
    pasos.clear();
    findControl<QPushButton>(w.get(), u"Command11"_s)->click();
    EXPECT_TRUE(pasos.isEmpty());
    EXPECT_FALSE(barra->isVisible());
    EXPECT_EQ(w->lista()->rowCount(), 2);
}

TEST_F(VentanaLargaDistanciaTest, TheRaceListIsEditedByHandAndCountedAgainByActualizar) {
    auto w = abrir();
    auto* vuelos = w->vuelos();
    findControl<QPushButton>(w.get(), u"Command7"_s)->click();
    EXPECT_TRUE(findControl<QGroupBox>(w.get(), u"Frame2"_s)->isVisible());
    EXPECT_EQ(vuelos->rowTexts(),
              (QList<QStringList>{{u"N01"_s, u"Nacional Uno"_s, u"Gran Fondo  "_s},
                                  {u"N02"_s, u"Nacional Dos"_s, u"Gran Fondo"_s}}));

    // A code of no race is refused and emptied; one in lower case is looked
    // up, and Enter there stores it in capitals, a second time included.
    findControl<QPushButton>(w.get(), u"Command9"_s)->click();
    auto* text2 = findControl<QLineEdit>(w.get(), u"Text2"_s);
    auto* text3 = findControl<QLineEdit>(w.get(), u"Text3"_s);
    // The focus may arrive through the event loop after the click, and keys typed before then
    // would not test the box as a user meets it.
    QTRY_VERIFY(text2->hasFocus());
    dialogs().expectMessage(u"Concurso Inexistente"_s).title(u"Aviso"_s);
    QTest::keyClicks(text2, u"x99"_s);
    QTest::keyClick(text2, Qt::Key_Return);
    EXPECT_TRUE(text2->text().isEmpty());
    EXPECT_TRUE(text2->hasFocus());
    QTest::keyClicks(text2, u"n01"_s);
    QTest::keyClick(text2, Qt::Key_Return);
    EXPECT_EQ(text3->text(), u"NACIONAL UNO"_s);
    QTest::keyClick(text3, Qt::Key_Return);
    EXPECT_FALSE(findControl<QGroupBox>(w.get(), u"Frame3"_s)->isVisible());
    EXPECT_EQ(columna(vuelos, 0), (QStringList{u"N01"_s, u"N01"_s, u"N02"_s}));
    // The added row keeps the name in capitals, as Text3 showed it, and has no modality. It stands
    // next to the N01 already there, ahead of N02.
    EXPECT_EQ(vuelos->rowTexts()[1], (QStringList{u"N01"_s, u"NACIONAL UNO"_s, u""_s}));
    // Listed twice, counted once.
    findControl<QPushButton>(w.get(), u"Command11"_s)->click();
    EXPECT_EQ(codigos(*w), (QStringList{u"N02"_s, u"N01"_s}));

    // "Anular" asks; No keeps the race, Yes takes one row of its code out.
    vuelos->selectRow(vuelos->row(2));
    dialogs().expectMessage(u"\u00bfDeseas Borrar el concurso?"_s, ui::Answer::No);
    findControl<QPushButton>(w.get(), u"Command10"_s)->click();
    EXPECT_EQ(vuelos->rowCount(), 3);
    dialogs()
        .expectMessage(u"\u00bfDeseas Borrar el concurso?"_s, ui::Answer::Yes)
        .title(u"Aviso"_s);
    findControl<QPushButton>(w.get(), u"Command10"_s)->click();
    EXPECT_EQ(columna(vuelos, 0), (QStringList{u"N01"_s, u"N01"_s}));
    // Not counted until "Actualizar"; then gone from the list and the staging.
    EXPECT_EQ(codigos(*w), (QStringList{u"N02"_s, u"N01"_s}));
    findControl<QPushButton>(w.get(), u"Command11"_s)->click();
    EXPECT_EQ(codigos(*w), QStringList{u"N01"_s});
    EXPECT_EQ(staged(u"codigo"_s), QStringList{u"N01"_s});

    // "&Vuelos" rebuilds the list: the removed race is back, the added one gone.
    findControl<QPushButton>(w.get(), u"Command8"_s)->click();
    // Command8 also closes the race list, so it has to be opened again to look at it.
    EXPECT_FALSE(findControl<QGroupBox>(w.get(), u"Frame2"_s)->isVisible());
    findControl<QPushButton>(w.get(), u"Command7"_s)->click();
    EXPECT_EQ(columna(vuelos, 0), (QStringList{u"N01"_s, u"N02"_s}));
    // Rebuilding the list does not bring N02 back into the standings by itself; they are computed
    // again here.
    findControl<QPushButton>(w.get(), u"Command11"_s)->click();
    EXPECT_EQ(codigos(*w), (QStringList{u"N02"_s, u"N01"_s}));
}

TEST_F(VentanaLargaDistanciaTest, TheDocumentGoesIntoTheFolderTypedWithItsHeadAndRows) {
    auto w = abrir();
    findControl<QPushButton>(w.get(), u"Command4"_s)->click();
    auto* frame1 = findControl<QGroupBox>(w.get(), u"Frame1"_s);
    auto* text1 = findControl<QLineEdit>(w.get(), u"Text1"_s);
    EXPECT_TRUE(frame1->isVisible());
    EXPECT_EQ(frame1->title(), u"\u00bf Deseas Grabarlo en ?"_s);
    // The configured folder is not in the box at once, so the comparison waits for it.
    QTRY_COMPARE(text1->text(), kListados);

    // The three dialogs come one after another during the click on Command5, so all the answers
    // are lined up before it: create the folder, accept the notice, refuse the PDF.
    dialogs().expectMessage(u"La carpeta C:\\listados no existe. \u00bfDesea crearla?"_s,
                            ui::Answer::Yes);
    dialogs()
        .expectMessage(u"EL Archivo cnlargad.txt ha sido Grabado en "_s + enListados())
        .title(u"Aviso"_s);
    dialogs().expectMessage(u"Quiere sacar el PDF"_s, ui::Answer::No);
    // The second row is selected so that the check after the writing can tell that the selection
    // went back to the first.
    w->lista()->selectRow(w->lista()->row(1));
    findControl<QPushButton>(w.get(), u"Command5"_s)->click();
    EXPECT_FALSE(frame1->isVisible());
    EXPECT_EQ(w->lista()->indexOfTopLevelItem(w->lista()->selectedRow()), 0);
    EXPECT_TRUE(state().textoPdf.FicheroTextoPdf.isEmpty());
    EXPECT_FALSE(QFile::exists(listados() + u"/cnlargad.pdf"_s));

    QFile f(listados() + u"/cnlargad.txt"_s);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Splitting at the line feed leaves the carriage return on each line and adds an empty piece
    // after the last line end: 10 + 2 + 1 = 13.
    const QList<QByteArray> lineas = f.readAll().split('\n');
    ASSERT_EQ(lineas.size(), 13); // ten of head, two rows, nothing after the last end
    EXPECT_EQ(lineas[0], QByteArray(40, ' ') + "FEDERACION12\r");
    EXPECT_EQ(lineas[4], QByteArray(28, ' ') + "CAMPEONATO  DE LARGA DISTANCIA 2008\r");
    EXPECT_EQ(lineas[11], "  2    ESP 26-1234      Diego Cuatro                     "
                          "  700000       0,3000\r");

    // "&No" closes the panel and writes nothing.
    f.close();
    // The file written above is removed first; otherwise finding none after "&No" would prove
    // nothing.
    QFile::remove(f.fileName());
    findControl<QPushButton>(w.get(), u"Command4"_s)->click();
    findControl<QPushButton>(w.get(), u"Command6"_s)->click();
    EXPECT_FALSE(frame1->isVisible());
    EXPECT_FALSE(QFile::exists(f.fileName()));
}

TEST_F(VentanaLargaDistanciaTest, NothingCountedEmptiesTheListAndTheStagingAndSaysWhy) {
    // Exactly 665000 is not enough: the distance must be greater than that, so no race has a
    // result left to count.
    state().dbPal.execute(u"update coldeta set distancia = 665000"_s);
    dialogs().expectMessage(
        u"No hay nada que listar: ningún resultado de los concursos nacionales ha puntuado."_s);
    auto w = abrir();
    EXPECT_EQ(w->lista()->rowCount(), 0);
    EXPECT_TRUE(salidas(w.get(), false));
    // The row that SetUp planted in the staging is gone too, so nothing from an earlier
    // computation can be taken for this one.
    EXPECT_TRUE(staged(u"anilla"_s).isEmpty());
    // The race list is still there to be changed and counted again.
    EXPECT_TRUE(findControl<QPushButton>(w.get(), u"Command7"_s)->isEnabled());
    EXPECT_TRUE(findControl<QPushButton>(w.get(), u"Command11"_s)->isEnabled());
    // Half a unit over the limit is enough. The comparison uses the stored fraction: cut to
    // 665000, as the list shows distances, the result would still be refused.
    state().dbPal.execute(
        u"update coldeta set distancia = 665000.5 where codigo = 'N02' and velocidad = 1400"_s);
    findControl<QPushButton>(w.get(), u"Command11"_s)->click();
    // N01 stays out because its distances are still at the limit.
    EXPECT_EQ(codigos(*w), QStringList{u"N02"_s});
    EXPECT_TRUE(salidas(w.get(), true));
}

} // namespace
