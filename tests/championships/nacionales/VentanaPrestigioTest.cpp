/*
 * Drives the prestige windows for two and three seasons, both the 2014-and-later ones and the
 * earlier ones, through their real controls. Each test writes the season record, fills one
 * database per year with prizes, and opens a window with the button that selects its title.
 * Calling aceptar then checks the typed years and collects the prizes, after which the tests read
 * the list, the rows staged for printing and the text document. The years a listing uses must have
 * their databases before aceptar, and each expected message is queued before the call that raises
 * it.
 */
#include "championships/nacionales/VentanaPrestigio.h"
#include "championships/comun/ListadoTexto.h"
#include "platform/db/Reader.h"
#include "platform/fs/Files.h"
#include "platform/report/Presenter.h"
#include "platform/text/TextFile.h"
#include "tests/support/VentanaCampeonato.h"

#include <QCheckBox>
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
using campeonato_test::campo;
using campeonato_test::Grabadora;

namespace {

// Holds the season databases next to the shared application state. They are fixture members, so
// they outlive the windows, which are locals of the test bodies.
class VentanaPrestigioTest : public campeonato_test::VentanaNacionalTest {
protected:
    void SetUp() override {
        // The extra column is the third one of config, which temporada fills with the folder for
        // the text listing; without it that three-value insert would not fit the table.
        prepararVentana(u"confmsdos text(50)"_s);
        zonas(u"('1', 'Zona Norte'), ('2', 'Zona Sur')"_s);
        // Both marks are S, so the ring checkbox starts ticked and long rings come out masked
        // until it is cleared.
        marcas(u"S"_s, u"S"_s);
        state().CodRegion = u"Zir"_s;
    }
    // Replaces the single config row and reopens the recordset afterwards, so that the windows
    // read the new season and not the one loaded before. The work year keeps two digits: 2021
    // gives 21.
    void temporada(const QString& ano, const QString& msdos = {}) {
        state().dbConfig.execute(u"delete from config"_s);
        state().dbConfig.execute(u"insert into config values (?, 'Federación de Prueba', ?)"_s,
                                 {ano, msdos});
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
        state().AnoTrabajo = ano.right(2);
    }
    // Creates the database of a season the first time it is asked for and returns the same one
    // afterwards. A bare call is therefore enough to make a season exist with no prizes in it.
    db::Database& pal(int ano) {
        auto it = pals_.find(ano);
        if (it == pals_.end()) {
            it = pals_.emplace(ano, campeonato_test::crearTemporadaPrestigio(datos(), ano)).first;
        }
        return it->second;
    }
    // Adds one prize to a season, creating its database if needed. Calling it twice with the same
    // ring and different race codes gives that ring two prizes in the same year.
    void premio(int ano, const QString& codigo, const QString& socio, const QString& anilla,
                double velocidad, const QString& grupon, double coef = 0.1) {
        campeonato_test::premioPrestigio(pal(ano), codigo, socio, anilla, velocidad, grupon, coef);
    }
    // The pressed button goes into the shared state before the window is built, because the same
    // class serves several championships: Command8 titles Cnpres142 as Fondo and Command31 as Gran
    // Fondo. The wait for activation matters to the focus checks, since a Qt widget has keyboard
    // focus only in the active window.
    template <class W> std::unique_ptr<W> abrir(const QString& boton) {
        state().BotonPulsado = boton;
        auto w = std::make_unique<W>(state());
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
    }
    // Finds a child by both type and object name; the result is null when either does not match.
    template <class T> static T* control(QWidget& w, const QString& nombre) {
        return w.findChild<T*>(nombre);
    }

    // Keyed by the full year. A std::map does not move its elements on insertion, so a reference
    // returned by pal stays valid when other seasons are added.
    std::map<int, db::Database> pals_;
};

TEST_F(VentanaPrestigioTest, TwoSeasonsFrom2014ProposeCollectAndList) {
    temporada(u"2021"_s);
    // 20-1 Ana: two prizes in 2021, one in 2020; 20-2 the tandem in both;
    // 20-3 Diego (no national licence) in both; 20-4 Carmen in 2021 only.
    premio(2021, u"F1"_s, u"1001"_s, u"20-1"_s, 1000, u"12"_s, 10.1234);
    premio(2021, u"F2"_s, u"1001"_s, u"20-1"_s, 1000, u"12"_s, 20.5);
    premio(2020, u"F1"_s, u"1001"_s, u"20-1"_s, 1000, u"12"_s, 1);
    premio(2021, u"F1"_s, u"1002"_s, u"20-2"_s, 500, u"12"_s, 2);
    premio(2020, u"F1"_s, u"1002"_s, u"20-2"_s, 500, u"12"_s, 2);
    premio(2021, u"F1"_s, u"1004"_s, u"20-3"_s, 900, u"28"_s, 2);
    premio(2020, u"F1"_s, u"1004"_s, u"20-3"_s, 900, u"28"_s, 2);
    premio(2021, u"F1"_s, u"1003"_s, u"20-4"_s, 900, u"28"_s, 2);
    pal(2020);
    auto w = abrir<Cnpres142>(u"Command8"_s);
    EXPECT_EQ(w->ano(0)->text(), u"2021"_s);
    EXPECT_EQ(w->ano(1)->text(), u"2020"_s);
    EXPECT_EQ(control<QLabel>(*w, u"Label1"_s)->text(),
              u"Prestigio Nac. de Fondo de 2 A\u00f1os"_s);
    EXPECT_FALSE(control<QCheckBox>(*w, u"Check2"_s)->isVisible());
    EXPECT_TRUE(control<QCheckBox>(*w, u"Check3"_s)->isChecked());
    // Nothing has been collected yet, so the actions that work on a listing start disabled.
    for (const QString& b : {u"Command1"_s, u"Command10"_s, u"Command3"_s, u"Command12"_s}) {
        EXPECT_FALSE(control<QPushButton>(*w, b)->isEnabled()) << b.toStdString();
    }
    // A staged print of another window is emptied by every listing.
    state().campeonato.dbCampna.execute(u"insert into camptonac (socio) values ('x')"_s);
    // The past season is read, never written, not even an index.
    const auto pasada = [this] {
        // Reads the whole database file as bytes, or returns an empty array if it cannot be
        // opened. That is why the first reading is asserted to be non-empty: two failed readings
        // would otherwise compare as equal.
        QFile f(pal(2020).path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray antes = pasada();
    ASSERT_FALSE(antes.isEmpty());

    ASSERT_TRUE(w->aceptar());
    EXPECT_TRUE(pasada() == antes);
    EXPECT_FALSE(control<QGroupBox>(*w, u"Frame4"_s)->isVisible());
    EXPECT_EQ(w->caption(), u"A\u00f1os : 2021-2020"_s);
    // Ana adds up over both seasons: 3 prizes, 10.1234 + 20.5 + 1 = 31.6234 and 3 x 1000 = 3000.
    // The tandem gives 2 prizes, 2 + 2 = 4 and 500 + 500 = 1000. Diego drops out for lack of a
    // licence and Carmen for having no prize in 2020.
    EXPECT_EQ(w->lista()->rowTexts(),
              (QList<QStringList>{{u"1"_s, u"ES"_s, u"20-1"_s, u"Ana Uno"_s, u"NORTE"_s, u"3"_s,
                                   u"31,6234"_s, u"3000,00"_s, u"1"_s},
                                  {u"2"_s, u"ES"_s, u"20-2"_s, u"Pareja Dos"_s, u"NORTE"_s, u"2"_s,
                                   u"4,0000"_s, u"1000,00"_s, u"1"_s}}));
    EXPECT_TRUE(control<QPushButton>(*w, u"Command3"_s)->isEnabled());
    db::Reader n = state().campeonato.dbCampna.read(u"select count(*) from camptonac"_s);
    ASSERT_TRUE(n.next());
    EXPECT_EQ(n.number(0), 0);

    // The championship rows hide the rings while ticked; the revision never.
    const QList<FilaInforme> c = w->filasCampeonato();
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(campo(c[0], u"anilla"_s), u"20-1"_s); // five characters stay whole
    EXPECT_EQ(campo(c[1], u"prestigio"_s), u"A\u00f1os : 2021-2020"_s);
    EXPECT_EQ(campo(c[0], u"puntosti"_s).toDouble(), 3000.0);
    // Changes the stored listing directly and shows it again without aceptar, which would collect
    // from the seasons and overwrite the edited ring. Ten characters are needed to see the mask:
    // the first seven stay and the last three become asterisks.
    state().campeonato.dbCampna.execute(u"update nprest12 set anilla = '20-0000001' "
                                        u"where anilla = '20-1'"_s);
    w->MostrarClasificacion();
    EXPECT_EQ(campo(w->filasCampeonato()[0], u"anilla"_s), u"20-0000***"_s);
    // The revision takes its rows from this other table, so the ring has to be lengthened here too
    // before checking that it comes out whole.
    state().campeonato.dbCampna.execute(u"update naprest2 set anilla = '20-0000001' "
                                        u"where anilla = '20-1'"_s);
    const QList<FilaInforme> r = w->filasRevision();
    // One row per prize, not per ring: three of 20-1 and two of 20-2.
    ASSERT_EQ(r.size(), 5);
    EXPECT_EQ(campo(r[0], u"anilla"_s), u"20-0000001"_s);
    EXPECT_EQ(campo(r[0], u"palc"_s), 42);
    // 30 per cent of the 42 pigeons is 12.6, which is staged as 13.
    EXPECT_EQ(campo(r[0], u"30cien"_s), 13);
    EXPECT_EQ(campo(r[0], u"a\u00f1op"_s).toInt(), 2021);
    EXPECT_EQ(campo(r[0], u"zona"_s), u"1"_s);

    // The revision's staging shows its progress, gone before the report.
    QProgressBar* barra = nullptr;
    // The bar is recognised by being a direct child of the window; bars nested deeper inside other
    // widgets are passed over.
    for (QProgressBar* b : w->findChildren<QProgressBar*>()) {
        if (b->parentWidget() == w.get()) {
            barra = b;
        }
    }
    ASSERT_NE(barra, nullptr);
    QList<int> pasos;
    QObject::connect(barra, &QProgressBar::valueChanged, [&](int v) {
        EXPECT_TRUE(barra->isVisible());
        // The maximum is one more than the five rows, so the bar moves from 1 to 5 and never shows
        // as full while rows are being staged.
        EXPECT_EQ(barra->maximum(), 6);
        pasos << v;
    });
    dialogs().expectMessage(u"Actualice los Reportes "_s);
    w->RevisionCampeonato();
    EXPECT_EQ(pasos, (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(barra->isVisible());
}

// Both seasons there and nothing to list: the window says why, once, and
// its actions stay off.
TEST_F(VentanaPrestigioTest, TwoSeasonsThatListNothingSayWhy) {
    temporada(u"2021"_s);
    // Both seasons need a database even without prizes; if one were absent, aceptar would refuse
    // the years instead of reporting an empty listing.
    pal(2020);
    pal(2021);
    auto w = abrir<Cnpres142>(u"Command8"_s);
    dialogs()
        .expectMessage(u"No hay nada que listar: ningún resultado de los años 2021 y 2020 ha "
                       u"puntuado."_s)
        .title(u"Aviso"_s)
        .icon(ui::Icon::Information);
    // True means that the years were accepted, not that something was listed: the list is still
    // empty here.
    ASSERT_TRUE(w->aceptar());
    EXPECT_EQ(w->lista()->rowCount(), 0);
    EXPECT_FALSE(control<QPushButton>(*w, u"Command3"_s)->isEnabled());

    // After 2019 a ring counts only with prizes in each season: here 2021's alone.
    premio(2021, u"F1"_s, u"1001"_s, u"20-1"_s, 1000, u"12"_s);
    dialogs().expectMessage(u"No hay nada que listar: ninguna anilla tiene premios en cada uno "
                            u"de los años 2021 y 2020."_s);
    ASSERT_TRUE(w->aceptar());
    EXPECT_EQ(w->lista()->rowCount(), 0);

    // With one in each, it lists and says nothing.
    premio(2020, u"F1"_s, u"1001"_s, u"20-1"_s, 1000, u"12"_s);
    // The window collects afresh on each call, so prizes added while it is open count without
    // reopening it.
    ASSERT_TRUE(w->aceptar());
    EXPECT_EQ(w->lista()->rowCount(), 1);
    EXPECT_TRUE(control<QPushButton>(*w, u"Command3"_s)->isEnabled());
}

TEST_F(VentanaPrestigioTest, SeasonsRefusedLeaveTheWindowAsItWas) {
    temporada(u"2021"_s);
    // Only 2021 gets a database, so that 2020 can play the absent season.
    pal(2021);
    auto w = abrir<Cnpres142>(u"Command31"_s);
    EXPECT_EQ(control<QLabel>(*w, u"Label1"_s)->text(),
              u"Prestigio Nac. de Gran Fondo de 2 A\u00f1os"_s);
    // The same year twice.
    w->ano(1)->setText(u"2021"_s);
    // The repeated year is refused although its database exists.
    dialogs().expectMessage(u"El a\u00f1o 2021 est\u00e1 escrito dos veces"_s);
    EXPECT_FALSE(w->aceptar());
    // A season without its database.
    w->ano(1)->setText(u"2020"_s);
    dialogs().expectMessage(u"FALTA El A\u00d1O ANTERIOR"_s).title(u"Aviso"_s);
    EXPECT_FALSE(w->aceptar());
    // With two seasons an absent database empties both boxes and returns the focus to the first,
    // while the frame with the years stays open for another try.
    EXPECT_TRUE(w->ano(0)->text().isEmpty());
    EXPECT_TRUE(w->ano(1)->text().isEmpty());
    EXPECT_TRUE(w->ano(0)->hasFocus());
    EXPECT_TRUE(control<QGroupBox>(*w, u"Frame4"_s)->isVisible());
    EXPECT_FALSE(control<QPushButton>(*w, u"Command1"_s)->isEnabled());
    EXPECT_FALSE(control<QPushButton>(*w, u"Command3"_s)->isEnabled());

    // Three seasons: the message of its own, the years kept, the focus in the second.
    w.reset();
    auto w3 = abrir<Cnpres143>(u"Command32"_s);
    EXPECT_EQ(w3->ano(2)->text(), u"2019"_s);
    EXPECT_EQ(control<QLabel>(*w3, u"Label1"_s)->text(),
              u"Prestigio Nac. de Gran Fondo de 3 A\u00f1os"_s);
    // Of the three proposed years only 2021 has a database. Unlike the two-season window, this one
    // keeps what was typed.
    dialogs().expectMessage(u"FALTA ALGUN A\u00d1O ANTERIOR"_s);
    EXPECT_FALSE(w3->aceptar());
    EXPECT_EQ(w3->ano(2)->text(), u"2019"_s);
    EXPECT_TRUE(w3->ano(1)->hasFocus());
    // The years enter the caption once they are accepted; after a refusal only the fixed part is
    // there.
    EXPECT_EQ(w3->caption(), u"A\u00f1os : "_s);
}

TEST_F(VentanaPrestigioTest, ThreeSeasonsBefore2014ProposeAsTheBoxesGetTheFocus) {
    temporada(u"2012"_s);
    // No season database is created in this test: the boxes work out their proposals from each
    // other, and aceptar is never called.
    auto w = abrir<Cnpres3>(u"Command9"_s);
    EXPECT_TRUE(control<QCheckBox>(*w, u"Check2"_s)->isVisible()); // "Ocultar Licencias"
    EXPECT_FALSE(control<QCheckBox>(*w, u"Check3"_s)->isVisible());
    EXPECT_TRUE(w->ano(1)->text().isEmpty());
    // Return moves to the next box, and a box that receives the focus proposes the year before the
    // one in the previous box: 2012 gives 2011, then 2010.
    w->ano(0)->setFocus();
    QTest::keyClick(w->ano(0), Qt::Key_Return);
    EXPECT_TRUE(w->ano(1)->hasFocus());
    EXPECT_EQ(w->ano(1)->text(), u"2011"_s);
    QTest::keyClick(w->ano(1), Qt::Key_Return);
    EXPECT_EQ(w->ano(2)->text(), u"2010"_s);
    w->ano(1)->setFocus();
    w->ano(1)->setText(u"2009"_s);
    // The proposal replaces what the box already held: with 2009 typed in the second, the third
    // goes from 2010 to 2008.
    w->ano(2)->setFocus();
    EXPECT_EQ(w->ano(2)->text(), u"2008"_s);
    // Going back to the second box also overwrites the typed 2009, because 2011 is worked out
    // again from the 2012 in the first.
    w->ano(1)->setFocus();
    EXPECT_EQ(w->ano(1)->text(), u"2011"_s);
}

TEST_F(VentanaPrestigioTest, ThreeSeasonPlacesKeepTheirGapsAndTheListingItsLayout) {
    temporada(u"2012"_s, u"listados"_s);
    // 12-1 Ana three prizes, 12-2 Carmen two, 12-3 Diego (no national
    // licence) two, 12-4 the tandem one.
    for (int ano : {2012, 2011, 2010}) {
        premio(ano, u"F1"_s, u"1001"_s, u"12-1"_s, 1000, u"12"_s, 0.5);
    }
    premio(2012, u"F1"_s, u"1003"_s, u"12-2"_s, 1000, u"28"_s, 0.1);
    premio(2011, u"F1"_s, u"1003"_s, u"12-2"_s, 1000, u"28"_s, 0.1);
    premio(2012, u"F2"_s, u"1004"_s, u"12-3"_s, 1000, u"28"_s, 0.2);
    premio(2011, u"F2"_s, u"1004"_s, u"12-3"_s, 1000, u"28"_s, 0.2);
    premio(2010, u"F2"_s, u"1002"_s, u"12-4"_s, 1000, u"12"_s, 12.25);
    auto w = abrir<Cnpres3>(u"Command9"_s);
    w->ano(1)->setText(u"2011"_s);
    w->ano(2)->setText(u"2010"_s);
    ASSERT_TRUE(w->aceptar());
    // Diego holds place 3 but is not listed, and the tandem keeps its 4 instead of moving up.
    EXPECT_EQ(columna(*w, 0), (QStringList{u"1"_s, u"2"_s, u"4"_s}));

    const QStringList l = w->lineasDocumento();
    // Eleven lines of heading, indexes 0 to 10, and one line for each of the three rings listed.
    ASSERT_EQ(l.size(), 14);
    const QString blancos(91, u' ');
    // The name is centred in 91 columns: its 20 characters leave 71, of which 36 go in front.
    // Nothing is added behind it.
    EXPECT_EQ(l[0], QString(36, u' ') + u"Federación de Prueba"_s);
    EXPECT_EQ(l[1], QString(91, u'-'));
    EXPECT_EQ(l[2], blancos);
    EXPECT_EQ(l[3], blancos);
    // Here 25 characters leave 66 columns, so 33 go in front.
    EXPECT_EQ(l[6], QString(33, u' ') + u"A\u00f1os : 2012 - 2011 - 2010"_s);
    EXPECT_EQ(l[7], blancos);
    EXPECT_EQ(l[8], blancos);
    EXPECT_EQ(l[9].size(), 92);
    // Orden 3-5, Pais 8-10, Anilla 11-20, Socio 23-52, Club 56-67, Clasif 79, Coef 87-92;
    // a coefficient wider than its column is written whole.
    EXPECT_EQ(l[11], u"  1    ES 12-1        Ana Uno                          NORTE       "
                     u"           3       1,5000"_s);
    // Both coefficients start in column 87. The six characters of 1,5000 end in 92, while the
    // seven of 12,2500 push the end of the line to 93 and lose no digit.
    EXPECT_EQ(l[13], u"  4    ES 12-4        Pareja Dos                       NORTE       "
                     u"           1       12,2500"_s);

    // The file lands inside the typed folder, made once the user says so;
    // the PDF offered beside it.
    dialogs()
        .expectMessage(u"La carpeta listados no existe. \u00bfDesea crearla?"_s, ui::Answer::Yes)
        .title(u"Pregunta"_s);
    dialogs().expectMessage(u"EL Archivo cnprest312.txt ha sido Grabado en listados ("_s +
                            QDir::toNativeSeparators(programFolder() + u"/listados"_s) + u")"_s);
    dialogs().expectMessage(u"Quiere sacar el PDF"_s, ui::Answer::Yes);
    windows().expectWindow(u"formConvertToPDF"_s, [](QWidget*) {});
    // The button only offers the folder taken from config in the text box; the file is written by
    // GrabarDocumento, which is what raises the three messages queued above.
    control<QPushButton>(*w, u"Command4"_s)->click();
    EXPECT_EQ(control<QLineEdit>(*w, u"Text1"_s)->text(), u"listados"_s);
    w->GrabarDocumento();
    EXPECT_TRUE(QFile::exists(state().files().resolve(u"listados/cnprest312.txt"_s)))
        << state().files().resolve(u"listados/cnprest312.txt"_s).toStdString();
    EXPECT_TRUE(state().textoPdf.FicheroPdf.endsWith(u"CnPrest312.pdf"_s));
}

TEST_F(VentanaPrestigioTest, TwoSeasonListingHeadAndAnEmptyFolder) {
    temporada(u"2012"_s);
    premio(2012, u"F1"_s, u"1001"_s, u"12-1"_s, 1000, u"12"_s);
    // The second season exists but is empty, which is enough for aceptar to go ahead.
    pal(2011);
    auto w = abrir<Cnpres2>(u"Command8"_s);
    ASSERT_TRUE(w->aceptar());
    const QStringList l = w->lineasDocumento();
    ASSERT_EQ(l.size(), 11);
    EXPECT_EQ(l[4], centrar(u"Prestigio Nac. de Fondo de 2 A\u00f1os 2012"_s));
    EXPECT_EQ(l[6], QString(91, u' '));
    // Index 2 is the third column, where the order number also starts in the three-season layout.
    EXPECT_EQ(l[8].mid(2, 3), u"Ord"_s);
    // With no folder the name is joined straight to the A: prefix, with no separator between them.
    EXPECT_EQ(rutaListado(QString(), u"cnprest212.txt"_s, u"CnPrest212.pdf"_s).pdf,
              u"A:CnPrest212.pdf"_s);
}

} // namespace
