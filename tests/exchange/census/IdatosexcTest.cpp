/*
 * Drives the census workbook window through its own controls, then the export of the same census
 * to a Ferlan database. The base fixture opens a season with two members; abrir shows the window,
 * leer writes a workbook and reads it in, and a licence option then looks up its holder before the
 * census can be stored. The Ferlan fixture adds a registry row and a small SQLite database, where
 * a review with Command6 has to come before the store with Command9. Dialogs are scripted, so an
 * expected message is queued before the press that raises it. Results are checked in the controls
 * and by reading the tables back.
 */
#include "exchange/census/Idatosexc.h"

#include "exchange/census/Ferlan.h"

#include "platform/db/Database.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "tests/clocks/registro/Reloj.h"
#include "tests/exchange/census/LibroCenso.h"
#include "tests/support/Controls.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

// Both members belong to club 0012, so a test can tell them apart by their licences and clocks
// alone. Tests call abrir before leer, pulsar or opcion, because these look for their controls
// inside w_.
class VentanaIdatosexc : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        state().SeparadorFecha = u"/"_s;
        state().dbPal.execute(
            u"insert into socios (slicencia, snombre, sclub, licreg, licnac, reloj) values "
            "('4711', 'ANA', '0012', 'R-1', 'N-1', 'Unikon'), ('4712', 'LUIS', '0012', 'R-2', "
            "'N-2', 'tipes')"_s);
    }
    // The window is destroyed first, so a dialog raised while it closes is still counted.
    // verifyDrained then fails the test if a queued dialog was never shown.
    void TearDown() override {
        w_.reset();
        dialogs().verifyDrained();
    }
    void abrir() {
        w_ = std::make_unique<census::Idatosexc>(state());
        w_->show();
        QApplication::setActiveWindow(w_.get());
        QCoreApplication::processEvents();
    }
    // The default type is QLineEdit, so a plain c(u"Text1"_s) reads a text box; other controls
    // need their type named.
    template <class T = QLineEdit> T* c(const QString& nombre) {
        return findControl<T>(w_.get(), nombre);
    }
    void pulsar(const QString& nombre) {
        c<QPushButton>(nombre)->click();
        QCoreApplication::processEvents();
    }
    void opcion(const QString& nombre) {
        c<QRadioButton>(nombre)->click();
        QCoreApplication::processEvents();
    }
    // The workbook chosen and read from the keyboard.
    void leer(const libros::Celdas& celdas) {
        // The file must exist before the dialog answers with its path. Each call writes the same
        // censo.xlsx again, so a test can read several censuses one after another in one window.
        libros::escribirLibro(datos() + u"censo.xlsx"_s, celdas, u"CENSO"_s);
        dialogs().expectOpenFile(u"Abrir"_s, datos() + u"censo.xlsx"_s);
        pulsar(u"Command4"_s);
        QListWidget* l = c<QListWidget>(u"List1"_s);
        l->setFocus();
        QTest::keyClick(l, Qt::Key_Return);
        QCoreApplication::processEvents();
        // Command1 is expected to appear once the file is picked in List1. A failed ASSERT leaves
        // leer but not the test that called it, so later failures may only be consequences of this
        // one.
        ASSERT_TRUE(c<QPushButton>(u"Command1"_s)->isVisible());
        pulsar(u"Command1"_s);
    }
    ui::ListView* lista() { return c<ui::ListView>(u"ListView1"_s); }
    std::unique_ptr<census::Idatosexc> w_;
};

using libros::censo;

TEST_F(VentanaIdatosexc, OpensReadsFindsTheHolderAndStores) {
    abrir();
    EXPECT_EQ(w_->windowTitle(), u"Importar Censo desde Excel"_s);
    EXPECT_EQ(status().text(), u"Importa Censo desde Hoja de Calculo de la Federación    "_s);
    EXPECT_TRUE(c<QRadioButton>(u"Option6"_s)->isChecked());
    EXPECT_TRUE(c<QRadioButton>(u"Option4"_s)->isChecked());
    EXPECT_FALSE(c<QGroupBox>(u"Frame2"_s)->isEnabled());
    EXPECT_FALSE(c<QPushButton>(u"Command3"_s)->isEnabled());
    EXPECT_FALSE(c<QPushButton>(u"Command5"_s)->isVisible());
    EXPECT_TRUE(testenv::controlNameProblems(w_.get()).isEmpty());

    // Before any reading an order option only changes the option.
    opcion(u"Option5"_s);
    opcion(u"Option4"_s);

    // The licence is written with a blank on each side, and Text5 must show it trimmed as 4711.
    leer(censo(u" 4711 "_s));
    EXPECT_EQ(c(u"Text1"_s)->text(), u"Proceso Terminado"_s);
    EXPECT_EQ(c(u"Text5"_s)->text(), u"4711"_s);
    ASSERT_EQ(lista()->rowCount(), 2);
    EXPECT_TRUE(c<QGroupBox>(u"Frame2"_s)->isEnabled());

    // No licence kind yet: the store asks for it.
    c<QPushButton>(u"Command3"_s)->setEnabled(true);
    dialogs().expectMessage(u"Selecione el Tipo de Licencia que tiene la Hoja de Calculo"_s);
    pulsar(u"Command3"_s);

    opcion(u"Option1"_s);
    EXPECT_EQ(c(u"Text14"_s)->text(), u"4711"_s);
    EXPECT_TRUE(c<QPushButton>(u"Command3"_s)->isEnabled());
    EXPECT_TRUE(c<QPushButton>(u"Command5"_s)->isVisible()); // a "U" clock

    // The other order re-reads the workbook and empties the holders' boxes.
    opcion(u"Option5"_s);
    EXPECT_TRUE(c(u"Text14"_s)->text().isEmpty());
    // The order changes but the first line is still ring 81507. The cell text carries padding,
    // hence the trim.
    EXPECT_EQ(lista()->row(0)->text(2).trimmed(), u"81507"_s);
    opcion(u"Option4"_s);

    // Changing the order emptied Text14, so the holder has to be looked up again before storing.
    opcion(u"Option1"_s);
    pulsar(u"Command3"_s);
    EXPECT_EQ(c(u"Text1"_s)->text(), u"Censo Grabado; 2 Palomas"_s);
    EXPECT_FALSE(c<QPushButton>(u"Command3"_s)->isEnabled());
    // The closing words claim two pigeons; the table is counted to prove that they were really
    // written for member 4711.
    db::Reader r = state().dbPal.read(u"select count(*) from paloma where psocio = '4711'"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.value(0).toInt(), 2);

    // "Buscar" empties the census and disables the store.
    dialogs().expectOpenFile(u"Abrir"_s, QString());
    pulsar(u"Command4"_s);
    EXPECT_EQ(lista()->rowCount(), 0);
    EXPECT_FALSE(c<QPushButton>(u"Command3"_s)->isEnabled());

    pulsar(u"Command2"_s);
    EXPECT_EQ(status().text(), u"Eliga la Opción de Importar"_s);
}

// The holder lookup over the licence kinds.
TEST_F(VentanaIdatosexc, HoldersAreFoundByTheLicenceKind) {
    // k17 and k18 are the licences written in those cells, mensaje is the warning expected (empty
    // for none), text14 and text15 are the holders found, and grabar tells whether the store ends
    // enabled.
    struct Caso {
        const char* nombre;
        QString opcion, k17, k18, mensaje, text14, text15;
        bool grabar;
    };
    const QString conc = u"No existen Socio Grabado con esta Licencia de Concurso"_s;
    const QString nac =
        u"No existen Socio con las licencias de Concursos asociadas a esta Licencia Nacional"_s;
    // One holder found is enough to store: N-1 leads to 4711 while N-9 leads nowhere, so the
    // warning appears and Command3 is still enabled. With T or 999 no holder is found and it stays
    // disabled.
    const QList<Caso> casos{
        {"competition, blanks around", u"Option1"_s, u" 4711 "_s, {}, {}, u"4711"_s, {}, true},
        {"regional, two holders", u"Option2"_s, u"R-1"_s, u"R-2"_s, {}, u"4711"_s, u"4712"_s, true},
        {"national second missing", u"Option3"_s, u"N-1"_s, u"N-9"_s, nac, u"4711"_s, {}, true},
        {"national T",
         u"Option3"_s,
         u"T"_s,
         {},
         u"Ponga la Licencia de Concurso en las licencias , Por Favor"_s,
         {},
         {},
         false},
        {"not a member", u"Option1"_s, u"999"_s, {}, conc, {}, {}, false},
    };
    // One window serves all the cases, so leftovers show up too: the regional case fills Text15
    // with 4712, and the next one expects it empty again.
    abrir();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        leer(censo(k.k17, k.k18));
        if (!k.mensaje.isEmpty())
            dialogs().expectMessage(k.mensaje);
        opcion(k.opcion);
        EXPECT_EQ(c(u"Text14"_s)->text(), k.text14);
        EXPECT_EQ(c(u"Text15"_s)->text(), k.text15);
        EXPECT_EQ(c<QPushButton>(u"Command3"_s)->isEnabled(), k.grabar);
        // Checking inside the loop ties a message that never appeared to the case named by
        // SCOPED_TRACE, instead of to the end of the test.
        dialogs().verifyDrained();
    }
    // An empty list leaves the store disabled.
    leer(censo(u"4711"_s));
    // The holder is still found with no lines in the list, which shows that Command3 needs both a
    // holder and at least one pigeon line.
    lista()->clearRows();
    opcion(u"Option1"_s);
    EXPECT_EQ(c(u"Text14"_s)->text(), u"4711"_s);
    EXPECT_FALSE(c<QPushButton>(u"Command3"_s)->isEnabled());
}

// A line without its ring number is named in the closing words by its row,
// as the printout's window names its line; a blank row is no line left out.
TEST_F(VentanaIdatosexc, ALineWithoutRingIsNamedByItsRow) {
    libros::Celdas celdas;
    // Row 27 is taken out whole and put back without its D cell, the ring number. Row 28 is not
    // written at all and row 29 carries ring 81508.
    for (const auto& celda : censo(u"4711"_s)) {
        if (!celda.first.endsWith(u"27"_s))
            celdas << celda;
    }
    celdas += libros::Celdas{{u"B27"_s, 2.0}, {u"C27"_s, u"Espa\u00f1a"_s}, {u"E27"_s, 2024.0},
                             {u"B29"_s, 3.0}, {u"D29"_s, 81508.0},          {u"E29"_s, 24.0}};
    abrir();
    leer(celdas);
    // The list keeps rows 26 to 29, the blank 28 included. Of these four, 26 and 29 are stored, 27
    // is named in the closing words and 28 is passed over in silence.
    ASSERT_EQ(lista()->rowCount(), 4);
    opcion(u"Option1"_s);
    pulsar(u"Command3"_s);
    EXPECT_EQ(c(u"Text1"_s)->text(),
              u"Censo Grabado; 2 Palomas; sin anilla, no se ha grabado la l\u00ednea 27 de "
              u"censo.xlsx"_s);
}

// Another member's ring is named in one question; No keeps it theirs.
TEST_F(VentanaIdatosexc, AnotherMembersRingIsAskedAboutAndKeptOnNo) {
    // The key must match the one the store builds: year 24 and number 81508 give 24-81508, with no
    // zeros in front, unlike the seven digits of a Ferlan key.
    state().dbPal.execute(u"insert into paloma (panilla, psocio) values ('24-81508', '4712')"_s);
    abrir();
    leer(censo(u"4711"_s));
    opcion(u"Option1"_s);
    dialogs().expectMessage(
        u"Estas anillas son de otro socio: 24-81508. ¿Desea pasarlas a este socio?"_s,
        ui::Answer::No);
    pulsar(u"Command3"_s);
    // No skips just the disputed ring: 81507 is still stored, so the count is 1 and not 0.
    EXPECT_EQ(c(u"Text1"_s)->text(), u"Censo Grabado; 1 Palomas"_s);
    db::Reader r = state().dbPal.read(u"select psocio from paloma where panilla = '24-81508'"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(0), u"4712"_s);
}

} // namespace

namespace {

// The keys of the Ferlan program from census lines as the list holds them.
TEST(ClaveFerlan, CountryNumberAndYearMakeTheKey) {
    // A census line goes in as row, country, year, number and sex, with the last field left empty.
    struct Caso {
        census::FilaCenso fila;
        QString anilla, sexo, ano;
    };
    // The country is cut to three letters, the number filled with zeros to seven digits and a
    // two-digit year completed: ESPA, 12 and 2023 give ESP-0000012-2023, and year 24 gives the
    // same key as 2024. The sex keeps its first letter.
    const Caso casos[] = {
        {{1, u"ESP"_s, u"2024"_s, u"81507"_s, u"MACHO"_s, {}},
         u"ESP-0081507-2024"_s,
         u"M"_s,
         u"2024"_s},
        {{2, u"ESP"_s, u"24"_s, u"81507"_s, u"MACHO"_s, {}},
         u"ESP-0081507-2024"_s,
         u"M"_s,
         u"2024"_s},
        {{3, u"ESPA"_s, u"2023"_s, u"12"_s, u"HEMBRA"_s, {}},
         u"ESP-0000012-2023"_s,
         u"H"_s,
         u"2023"_s},
    };
    for (const Caso& k : casos) {
        const census::ClaveFerlan c = census::claveFerlan(k.fila);
        EXPECT_EQ(c.anilla, k.anilla);
        EXPECT_EQ(c.sexo, k.sexo);
        EXPECT_EQ(c.ano, k.ano);
    }
    // A line without a number must leave numero empty, since zero filling would otherwise make a
    // plausible ring out of nothing.
    EXPECT_TRUE(census::claveFerlan({4, u"ESP"_s, u"24"_s, {}, u"M"_s, {}}).numero.isEmpty());
}

// The census import window over a Ferlan database of our own (an SQLite
// file with its two tables) registered for club 0012, whose member 4711
// has the Deroru clock code 007 there.
class VentanaFerlan : public VentanaIdatosexc {
protected:
    void SetUp() override {
        // The base set-up comes first because it opens the season and inserts member 4711, whom
        // the update below gives his clock code.
        VentanaIdatosexc::SetUp();
        abrirReloj(state(), datos());
        state().dbPal.execute(u"update socios set slicenreloj = '007' where slicencia = '4711'"_s);
        state().dbReloj.execute(u"insert into rderoru (club, rutau) values ('0012', ?)"_s,
                                {ruta()});
        db::Database b = db::Database::create(ruta());
        b.execute(u"create table Palomas (anilla text(20), socio text(3), club text(4), "
                  u"sexo text(1), color integer, chipElectronico text(10), [a\u00f1o] text(4))"_s);
        // The club here is C12 while our own club is 0012. Stored pigeons are expected with C12,
        // so the value has to come from this table and not from the census window.
        b.execute(u"create table [Maestro de Socios] (codigo text(3), club text(4), "
                  u"Nombre text(30), Apellidos text(30))"_s);
        b.execute(u"insert into [Maestro de Socios] values ('007', 'C12', 'ANA', 'RUIZ'), "
                  u"('008', 'C12', 'LUIS', 'PEREZ')"_s);
    }
    QString ruta() const { return datos() + u"Palomas.mdb"_s; }
    void ferlan(const QString& sql) { db::Database::open(ruta()).execute(sql); }
    // One text per pigeon, its fields in the table's column order and joined by bars; a null field
    // comes out empty, as in ESP-1-2020|008|||||. Sorting by ring keeps the comparisons
    // independent of the order of insertion.
    QStringList palomasFerlan() {
        QStringList r;
        db::Database b = db::Database::open(ruta());
        db::Reader p = b.read(u"select * from Palomas order by anilla"_s);
        while (p.next()) {
            QStringList v;
            for (int i = 0; i < p.fieldCount(); ++i)
                v << p.text(i);
            r << v.join(u'|');
        }
        return r;
    }
    // The census read, its holder found and the Ferlan frame shown.
    void preparar() {
        // Rows that a test wants in the Ferlan database from the start are inserted before this
        // call. As in leer, a failed ASSERT ends only this helper.
        abrir();
        leer(censo(u"4711"_s));
        opcion(u"Option1"_s);
        ASSERT_TRUE(c<QPushButton>(u"Command5"_s)->isVisible());
        pulsar(u"Command5"_s);
        ASSERT_TRUE(c<QGroupBox>(u"Frame4"_s)->isVisible());
    }
    ui::ListView* revision() { return c<ui::ListView>(u"ListView2"_s); }
    QStringList lineas() {
        QStringList r;
        for (const QStringList& t : revision()->rowTexts())
            r << t.join(u'|');
        return r;
    }
    // The store gives this same refusal in three situations: no review yet, a review that left no
    // verdict, and a review that marked lines.
    const QString corrige =
        u"Este socio Tiene palomas que ya estan Grabadas a nombre de otro Socio ,Corrijelas"_s;
};

TEST_F(VentanaFerlan, AnEmptyDatabaseWithAnotherCodeMarksEveryLineAndRefuses) {
    preparar();
    EXPECT_EQ(c(u"Text16"_s)->text(), u"0012"_s);
    EXPECT_EQ(c(u"Text17"_s)->text(), u"007"_s);
    // The limits equal the widths of the club and socio columns, text(4) and text(3).
    EXPECT_EQ(c(u"Text16"_s)->maxLength(), 4);
    EXPECT_EQ(c(u"Text17"_s)->maxLength(), 3);
    // The typed code 008 exists in Ferlan but is not the member's own 007. The lines go on naming
    // 007 ANA RUIZ and are marked with a star.
    c(u"Text17"_s)->setText(u"008"_s);
    pulsar(u"Command6"_s);
    ASSERT_TRUE(c<QGroupBox>(u"Frame5"_s)->isVisible());
    EXPECT_EQ(lineas(), (QStringList{u"1 |ESP |0081507 |2024 |007 |ANA RUIZ |* "_s,
                                     u"2 | |0081508 |2024 |007 |ANA RUIZ |* "_s}));
    // prep carries the verdict from the review to the store: SI makes Command9 refuse, NO lets it
    // go on.
    EXPECT_EQ(w_->prep, u"SI"_s);
    dialogs().expectMessage(corrige).title(u"Aviso"_s);
    pulsar(u"Command9"_s);
    EXPECT_FALSE(c<QGroupBox>(u"Frame5"_s)->isVisible());
    EXPECT_TRUE(palomasFerlan().isEmpty());
}

TEST_F(VentanaFerlan, TheStoreRefusesBeforeAnyReviewAndAfterAReviewOfAnUnknownMember) {
    preparar();
    dialogs().expectMessage(corrige);
    c<QPushButton>(u"Command9"_s)->click(); // Frame5 is hidden: the click stands for it
    // A second review lists one set; one for a code Ferlan lacks leaves no verdict.
    pulsar(u"Command6"_s);
    // The second review must replace the lines of the first, so two are expected and not four.
    pulsar(u"Command6"_s);
    EXPECT_EQ(revision()->rowCount(), 2);
    EXPECT_EQ(revision()->row(0)->text(6), u" "_s);
    c(u"Text17"_s)->setText(u"009"_s);
    dialogs().expectMessage(u"No existe este socio darlo primero de Alta"_s);
    pulsar(u"Command6"_s);
    EXPECT_EQ(revision()->rowCount(), 0);
    // The earlier review had passed. If its verdict outlived the failed one, this press would
    // store the census under a code that Ferlan does not know.
    dialogs().expectMessage(corrige);
    pulsar(u"Command9"_s);
    EXPECT_TRUE(palomasFerlan().isEmpty());
}

TEST_F(VentanaFerlan, AMembersPigeonsAreDeletedOnYesAndTheCensusAdded) {
    for (int i = 0; i < 12; ++i)
        ferlan(u"insert into Palomas (anilla, socio) values ('ESP-%1-2020', '007')"_s.arg(i));
    // Ring ESP-1-2020 now stands under both 007 and 008. The question must count 12 and not 13,
    // and the deletion must go by member, or the pigeon of 008 would vanish too.
    ferlan(u"insert into Palomas (anilla, socio) values ('ESP-1-2020', '008')"_s);
    preparar();
    pulsar(u"Command6"_s);
    EXPECT_EQ(w_->prep, u"NO"_s);
    dialogs()
        .expectMessage(u"¿Existen 12 Palomas Desea Borrar Todas las Palomas del Socio?"_s,
                       ui::Answer::Yes)
        .title(u"Atención"_s);
    pulsar(u"Command9"_s);
    EXPECT_EQ(c(u"Text1"_s)->text(), u"Censo Grabado; 2 Palomas"_s);
    // The second census line has no country and no sex: its key starts with the dash, which sorts
    // it first, and its sex is stored as H.
    EXPECT_EQ(palomasFerlan(),
              (QStringList{u"-0081508-2024|007|C12|H|1| |2024"_s,
                           u"ESP-0081507-2024|007|C12|M|1| |2024"_s, u"ESP-1-2020|008|||||"_s}));
}

TEST_F(VentanaFerlan, NoWithACensusRingOfTheSameMemberStoresNothing) {
    // One of the member's two pigeons is also in the census, so keeping the old ones leaves its
    // ring already taken.
    ferlan(u"insert into Palomas (anilla, socio) values ('ESP-0081507-2024', '007'), "
           u"('ESP-9-2020', '007')"_s);
    preparar();
    pulsar(u"Command6"_s);
    EXPECT_EQ(revision()->row(0)->text(4), u"007 "_s);
    dialogs().expectMessage(u"¿Existen 2 Palomas Desea Borrar Todas las Palomas del Socio?"_s,
                            ui::Answer::No);
    dialogs().expectMessage(u"Esta Paloma esta Grabada en el socio 007"_s);
    pulsar(u"Command9"_s);
    // The clash on the first ring stops the whole store: the second census line, whose ring is
    // free, is not added either.
    EXPECT_EQ(palomasFerlan().size(), 2);
    EXPECT_NE(c(u"Text1"_s)->text(), u"Censo Grabado; 1 Palomas"_s);
}

TEST_F(VentanaFerlan, AnotherMembersRingIsMarkedAndRefused) {
    // Small letters and a trailing blank must not hide the clash: this ring has to match
    // ESP-0081507-2024.
    ferlan(u"insert into Palomas (anilla, socio) values ('esp-0081507-2024 ', '008')"_s);
    preparar();
    pulsar(u"Command6"_s);
    EXPECT_EQ(lineas().value(0), u"1 |ESP |0081507 |2024 |008 |LUIS PEREZ |Re* "_s);
    dialogs().expectMessage(corrige);
    pulsar(u"Command9"_s);
    EXPECT_EQ(palomasFerlan().size(), 1);
}

// Our stand-in of the Ferlan database writes the deletion and the rows
// whole, or nothing when a ring is kept there already.
TEST_F(VentanaFerlan, TheWriterTakesTheMembersPigeonsWholeOrNotAtAll) {
    ferlan(u"insert into Palomas (anilla, socio) values ('ESP-1-2020', '007'), "
           u"('ESP-2-2020', '008')"_s);
    auto base = vendor::abrirBaseFerlan(ruta(), u"wumzed"_s);
    ASSERT_TRUE(base->escribible());
    // The result is the member who already holds one of the rings, or no value when the rows were
    // written. Here esp-2-2020 collides with the ring of 008 whatever its case.
    const std::optional<QString> ocupada =
        base->grabar(u"007"_s, true,
                     {{u"ESP-3-2020"_s, u"007"_s, u"C12"_s, u"M"_s, u"2020"_s},
                      {u"esp-2-2020"_s, u"007"_s, u"C12"_s, u"H"_s, u"2020"_s}});
    EXPECT_EQ(ocupada, u"008"_s);
    // ESP-1-2020 is still there although its deletion was asked for, so the refusal also undid the
    // deletion.
    EXPECT_EQ(palomasFerlan(), (QStringList{u"ESP-1-2020|007|||||"_s, u"ESP-2-2020|008|||||"_s}));
    // An empty optional means success. The rows carry five values; the writer itself fills the
    // colour with 1 and the chip with a blank.
    EXPECT_FALSE(
        base->grabar(u"007"_s, true, {{u"ESP-3-2020"_s, u"007"_s, u"C12"_s, u"M"_s, u"2020"_s}}));
    EXPECT_EQ(palomasFerlan(),
              (QStringList{u"ESP-2-2020|008|||||"_s, u"ESP-3-2020|007|C12|M|1| |2020"_s}));
}

// No registry row, no Deroru clock, an Access file: each said, nothing written.
TEST_F(VentanaFerlan, WhatStopsTheExportIsSaid) {
    const QString sinRuta = u"Debes de grabar la ruta dela Base de Datos del Programa de Ferlan "
                            u"(Palomas) en Mantenimiento-Relojes-Deroru"_s;
    // The row now belongs to club 0099, so the look-up for 0012 finds no path. The frame and the
    // review each have to say so.
    state().dbReloj.execute(u"update rderoru set club = '0099'"_s);
    abrir();
    leer(censo(u"4711"_s));
    opcion(u"Option1"_s);
    dialogs().expectMessage(sinRuta);
    pulsar(u"Command5"_s);
    dialogs().expectMessage(sinRuta);
    pulsar(u"Command6"_s);
    EXPECT_EQ(revision()->rowCount(), 0);

    // The clock is changed behind the open window, so it must be read again at the press. The
    // registry row is still missing too, and the clock's message alone is expected: that check
    // comes first.
    state().dbPal.execute(u"update socios set reloj = 'tipes' where slicencia = '4711'"_s);
    dialogs().expectMessage(u" El socio no posee un reloj Deroru y no se  puede grabar en el "
                            u"Programa de Ferlan,Revise la Ficha del Socio"_s);
    c<QPushButton>(u"Command5"_s)->click();
    state().dbPal.execute(u"update socios set reloj = 'Unikon' where slicencia = '4711'"_s);
    state().dbReloj.execute(u"update rderoru set club = '0012'"_s);
    pulsar(u"Command5"_s);
    pulsar(u"Command6"_s);
    // Without a passed review Command9 would refuse for that reason and never reach the file that
    // is swapped in below.
    ASSERT_EQ(w_->prep, u"NO"_s);

    const QString compartidos = testenv::sharedTestData();
    if (compartidos.isEmpty())
        GTEST_SKIP() << "shared test data folder (../shared/testdata) is absent";
    // QFile::copy does not overwrite, so the old file has to go first. The swap after the review
    // makes the store meet a file that it can only read.
    ASSERT_TRUE(QFile::remove(ruta()));
    ASSERT_TRUE(QFile::copy(compartidos + u"/access/nwind.mdb"_s, ruta()));
    // The lambda closes the file before the store runs; its bytes are kept to prove that the
    // refused store changed nothing.
    const QByteArray antes = [&] {
        QFile f(ruta());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    dialogs().expectMessage(u"La base de datos "_s + ruta() +
                            u" de Ferlan solo se puede leer desde este programa"_s);
    pulsar(u"Command9"_s);
    QFile f(ruta());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
}

} // namespace
