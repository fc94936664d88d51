/*
 * Checks the import of licences and clocks in Idatorcn1, which takes either a text listing or a
 * workbook from the path in state().FicheroImportar. The path must be set before abrir(), since
 * the window looks at the file on opening. For a listing, Command1 shows the rows and Command3
 * writes clock and number into existing members; for a workbook, LeerSociosExcel() reads the rows
 * and Command3 edits or adds members. Rows that can't be stored are named in one message, while a
 * value too long for its column stops the whole store. The parsing functions are also tested
 * directly, without a window.
 */
#include "clocks/licencias/Idatorcn1.h"

#include "clocks/licencias/LicenciasSocios.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/sheet/WorkbookWriter.h"
#include "platform/text/Cp1252.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "tests/support/Temporada.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using relojes::FilaLicencia;
using relojes::Idatorcn1;

namespace {

// A line with each text at its column (from 1), blanks between.
QString linea(std::initializer_list<std::pair<int, QString>> partes) {
    // Padding to the column before the text puts it in place: "Reloj" has 5 characters, is filled
    // to 7, and the next text starts at column 8. The parts must come in rising column order
    // without overlapping, because padding never shortens a line and a late text would land too
    // far right.
    QString l;
    for (const auto& [columna, texto] : partes) {
        l = l.leftJustified(columna - 1, u' ') + texto;
    }
    return l;
}

const QString kTitulo = u"LISTADO DE RELOJES CN1"_s;
// The word "Club" has to stand at column 51 and the name starts at 57.
const QString kClub =
    linea({{1, u"Federacion"_s}, {51, u"Club"_s}, {57, u"C.D. PALOMAR DEL SUR"_s}});
QString lineaLicencia(const QString& licencia) {
    // The four blanks put the mark "licencia" at column 5; the licence itself starts at 28.
    return linea({{1, u"    licencia"_s}, {28, licencia}});
}
QString lineaReloj(const QString& reloj, const QString& numero) {
    // The clock's kind starts at column 8 and its number at 24, so a kind longer than 16
    // characters would push the number out of place.
    return linea({{1, u"Reloj"_s}, {8, reloj}, {24, numero}});
}

// A test writes its input with listado() or libro(), which also store the path in the state, then
// opens the window and reads the members back with leido().
class Idatorcn1Test : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        // The federation code has a blank after the 7. The workbooks below give "7" and " 7", so
        // the club is found only if blanks around the code don't matter.
        pal().execute(
            u"insert into club (ccodigo, cnombre, ccodfed) values ('0001', 'UNO', '7 ')"_s);
    }
    void TearDown() override {
        w_.reset();
        dialogs().verifyDrained();
    }
    db::Database& pal() { return state().dbPal; }
    void socio(const QString& licencia, const QString& licreg = {}, const QString& licnac = {}) {
        // The name ANTES and the club 0009 differ from what the imports write, so a test can tell
        // a member that was edited from one left alone.
        pal().execute(u"insert into socios (slicencia, snombre, sclub, licreg, licnac) "
                      "values (?, 'ANTES', '0009', ?, ?)"_s,
                      {licencia, licreg, licnac});
    }
    // A member's stored fields, empty when he is not there.
    QStringList leido(const QString& licencia,
                      const QString& campos = u"licreg, licnac, sclub, snombre"_s) {
        // The field names go straight into the select, so callers pass plain column names; the
        // licence is bound as a parameter.
        db::Reader r =
            pal().read(u"select "_s + campos + u" from socios where slicencia = ?"_s, {licencia});
        QStringList t;
        if (r.next()) {
            // The columns are counted by the commas, so "reloj, snreloj" gives 2. An expression
            // with a comma of its own would ask for a column that isn't there.
            for (int i = 0; i < campos.count(u',') + 1; ++i) {
                // A null is written as a word so that it can't be confused with an empty text,
                // which some members are expected to have after a store.
                t << (r.value(i).isNull() ? u"<null>"_s : r.text(i));
            }
        }
        return t;
    }
    void listado(const QStringList& lineas, const QByteArray& fin = "\r\n") {
        const QString ruta = programFolder() + u"/listado.cn1"_s;
        QFile f(ruta);
        // A failed ASSERT leaves just this helper, not the test that called it, and the state then
        // keeps its former path.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString& l : lineas) {
            // The ending is written after the last line too. With no lines the file is created
            // with no bytes at all.
            f.write(text::encodeCp1252(l) + fin);
        }
        state().FicheroImportar = ruta;
    }
    // Sheet "Hoja1" (or `hoja`) with a member per row from row 6: columns C,
    // D, F and H.
    void libro(const QList<QStringList>& filas, const QString& hoja = u"Hoja1"_s) {
        sheet::WorkbookWriter w;
        sheet::SheetWriter& s = w.addSheet(hoja);
        s.setText({1, 1}, u"Socios con licencia"_s);
        int r = 6;
        for (const QStringList& f : filas) {
            // The texts of a row go by position: number, mark, federation code and name. A row can
            // hold at most four, one for each column here.
            const int columnas[] = {3, 4, 6, 8};
            for (int i = 0; i < f.size(); ++i) {
                // An empty text leaves its cell unwritten, and an empty list leaves the whole row
                // blank; the row number still advances, so a gap can be placed between members.
                if (!f[i].isEmpty()) {
                    s.setText({r, columnas[i]}, f[i]);
                }
            }
            ++r;
        }
        const QString ruta = programFolder() + u"/socios.xlsx"_s;
        w.save(ruta);
        state().FicheroImportar = ruta;
    }
    Idatorcn1& abrir() {
        w_ = std::make_unique<Idatorcn1>(state());
        // Opening already reads the file's club or reports a file it can't use, so messages about
        // the file have to be expected before this call.
        w_->show();
        QApplication::setActiveWindow(w_.get());
        return *w_;
    }
    QList<QStringList> lista() const { return w_->ListView1->rowTexts(); }

    std::unique_ptr<Idatorcn1> w_;
};

TEST_F(Idatorcn1Test, AListingGivesARowForEveryLineFromItsFirstLicence) {
    // The title and club lines come before any licence and give no row. The licence line gives one
    // with no clock yet, and the clock line a second one with all three texts.
    listado({kTitulo, kClub, lineaLicencia(u"00123"_s), lineaReloj(u"bri"_s, u"ab12"_s)});
    Idatorcn1& w = abrir();
    EXPECT_EQ(w.windowTitle(), u"Importar Reloj y numero del cn1"_s);
    EXPECT_EQ(w.Text2->text(), u"C.D. PALOMAR DEL SUR"_s);
    EXPECT_TRUE(w.Command3->isEnabled());
    EXPECT_EQ(w.ListView1->rowCount(), 0);
    w.Command1->click();
    EXPECT_EQ(lista(),
              (QList<QStringList>{{u"00123"_s, u""_s, u""_s}, {u"00123"_s, u"bri"_s, u"ab12"_s}}));
    // Each press lists the file again.
    w.Command1->click();
    // Still 2 and not 4: the list is emptied before it is filled again.
    EXPECT_EQ(w.ListView1->rowCount(), 2);
}

TEST_F(Idatorcn1Test, OnlyExactTextsAtTheirColumnsCount) {
    // In the first case the short line ends before column 28 and empties the licence, so it and
    // the clock line give no row; the clock is remembered all the same and shows on 00456. In the
    // second, the three lines in capitals are ordinary lines, and each repeats 00123. In the
    // third, the "Clu" line has 53 characters and does not disturb the club found before, and a
    // "Club" at column 1 does not count. In the fourth, the missing clock number is simply empty.
    const struct {
        const char* caso;
        QStringList lineas;
        QString club;
        QList<QStringList> filas;
    } casos[] = {
        {"a licencia line too short for its licence empties it",
         {kTitulo, lineaLicencia(u"00123"_s), u"    licencia  corta"_s,
          lineaReloj(u"bri"_s, u"1"_s), lineaLicencia(u"00456"_s)},
         {},
         {{u"00123"_s, u""_s, u""_s}, {u"00456"_s, u"bri"_s, u"1"_s}}},
        {"another letter case is no mark",
         {kTitulo, lineaLicencia(u"00123"_s), linea({{1, u"RELOJ"_s}, {8, u"bri"_s}}),
          linea({{1, u"    LICENCIA"_s}, {28, u"00999"_s}}),
          linea({{51, u"CLUB"_s}, {57, u"OTRO"_s}})},
         {},
         {{u"00123"_s, u""_s, u""_s},
          {u"00123"_s, u""_s, u""_s},
          {u"00123"_s, u""_s, u""_s},
          {u"00123"_s, u""_s, u""_s}}},
        {"a line under 54 is no club line; the last club line wins",
         {kTitulo, kClub, linea({{51, u"Clu"_s}}), linea({{51, u"Club"_s}, {57, u"SEGUNDO"_s}}),
          u"Club"_s},
         u"SEGUNDO"_s,
         {}},
        {"a value past the line's end is what the line holds",
         {kTitulo, linea({{5, u"licencia"_s}, {28, u"12"_s}}),
          linea({{1, u"Reloj"_s}, {8, u"ab"_s}})},
         {},
         {{u"12"_s, u""_s, u""_s}, {u"12"_s, u"ab"_s, u""_s}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The raw name can have blanks around it, so it is trimmed here. Cases without a club
        // expect an empty text, which equals a null QString.
        EXPECT_EQ(relojes::clubListadoCN1(c.lineas).trimmed(), c.club);
        QList<QStringList> filas;
        for (const FilaLicencia& f : relojes::leerListadoCN1(c.lineas)) {
            filas << QStringList{f.texto, f.posicion(1), f.posicion(2)};
        }
        EXPECT_EQ(filas, c.filas);
    }
}

TEST_F(Idatorcn1Test, AListingOfLoneCarriageReturnsReadsAsLines) {
    // A reader that broke lines at line feeds alone would see one single line and find neither
    // club nor licence.
    listado({kTitulo, kClub, lineaLicencia(u"00123"_s), lineaReloj(u"bri"_s, u"ab12"_s)}, "\r");
    Idatorcn1& w = abrir();
    EXPECT_EQ(w.Text2->text(), u"C.D. PALOMAR DEL SUR"_s);
    w.Command1->click();
    EXPECT_EQ(w.ListView1->rowCount(), 2);
}

TEST_F(Idatorcn1Test, AFileNotChosenEmptyOrUnreadableIsNamedAndNothingRuns) {
    {
        dialogs().expectMessage(u"No se ha elegido el archivo a importar"_s);
        Idatorcn1& w = abrir();
        EXPECT_FALSE(w.Command1->isEnabled());
        EXPECT_FALSE(w.Command3->isEnabled());
        // Closes this window before the next file is prepared; the reference w is dead from here
        // on, which is why it lives in a block of its own.
        w_.reset();
    }
    listado({});
    const QString vacio = state().FicheroImportar;
    dialogs().expectMessage(u"El archivo está vacío: "_s + vacio);
    EXPECT_FALSE(abrir().Command1->isEnabled());
    w_.reset();

    // The folder doesn't exist either, so opening fails, which is a different message from that of
    // an empty file.
    state().FicheroImportar = programFolder() + u"/no/existe.cn1"_s;
    dialogs().expectMessage(u"No se puede abrir el archivo: "_s + state().FicheroImportar);
    Idatorcn1& w = abrir();
    EXPECT_FALSE(w.Command1->isEnabled());
    EXPECT_FALSE(w.Command3->isEnabled());
}

TEST_F(Idatorcn1Test, ListedClocksGoIntoTheirMembersInCapitals) {
    socio(u"00123"_s);
    // Without the title there are five rows: 00123 alone, with bri and with tip, then 00999 alone
    // and with meg. The unknown licence has rows 4 and 5 but is reported once, at its first row.
    listado({kTitulo, lineaLicencia(u"00123"_s), lineaReloj(u"bri"_s, u"ab12"_s),
             lineaReloj(u"tip"_s, u"cd34"_s), lineaLicencia(u"00999"_s),
             lineaReloj(u"meg"_s, u"1"_s)});
    Idatorcn1& w = abrir();
    w.Command1->click();
    dialogs().expectMessage(u"No se ha grabado:\nFila 4: ningún socio tiene la licencia 00999"_s);
    w.Command3->click();
    // The licence's last clock stays.
    EXPECT_EQ(leido(u"00123"_s, u"reloj, snreloj"_s), (QStringList{u"TIP"_s, u"CD34"_s}));
    // The button goes off although one licence was passed over, and the list stays so the user can
    // look up the row named.
    EXPECT_FALSE(w.Command3->isEnabled());
    EXPECT_EQ(w.ListView1->rowCount(), 5);
}

TEST_F(Idatorcn1Test, AMemberWhoseBlockHasNoClockKeepsHisOwn) {
    socio(u"00123"_s);
    socio(u"00456"_s);
    socio(u"00789"_s);
    // Gives all three members a clock of their own, so a clock wrongly carried from another block
    // would show up as a change.
    pal().execute(u"update socios set reloj = 'PROPIO', snreloj = '77'"_s);
    // 00456's block has no clock line: its rows carry 00123's clock, which
    // must not reach him; 00789's clock line comes after a line of its own.
    listado({kTitulo, lineaLicencia(u"00123"_s), lineaReloj(u"bri"_s, u"ab12"_s),
             lineaLicencia(u"00456"_s), u"    otra linea"_s, lineaLicencia(u"00789"_s),
             u"    otra linea"_s, lineaReloj(u"tip"_s, u"cd34"_s)});
    Idatorcn1& w = abrir();
    w.Command1->click();
    // Every line after the title gives a row. 00456 has rows 3 and 4, both carrying bri, and is
    // reported once. 00789 has bri on rows 5 and 6 and gets tip on row 7, the one that counts.
    EXPECT_EQ(w.ListView1->rowCount(), 7);
    dialogs().expectMessage(u"No se ha grabado:\nFila 3: la licencia 00456 no tiene reloj en el "
                            "listado; el socio se deja como estaba"_s);
    w.Command3->click();
    EXPECT_EQ(leido(u"00123"_s, u"reloj, snreloj"_s), (QStringList{u"BRI"_s, u"AB12"_s}));
    EXPECT_EQ(leido(u"00456"_s, u"reloj, snreloj"_s), (QStringList{u"PROPIO"_s, u"77"_s}));
    EXPECT_EQ(leido(u"00789"_s, u"reloj, snreloj"_s), (QStringList{u"TIP"_s, u"CD34"_s}));
}

TEST_F(Idatorcn1Test, TheWorkbookListsItsRowsWithTheMarksLicence) {
    socio(u"T123"_s);
    socio(u"456"_s);
    QList<QStringList> filas;
    filas << QStringList{u" 123 "_s, u"t"_s, u"7"_s, u"UNO"_s}
          << QStringList{u"123"_s, u"x"_s, u"7"_s, u"DOS"_s}
          << QStringList{u"123"_s, u"T9"_s, u"7"_s, u"TRES"_s}
          << QStringList{u"456"_s, u"456"_s, u"7"_s, u"CUATRO"_s};
    // Adds members until there are 35, in sheet rows 6 to 40. The blank row that follows is sheet
    // row 41, and the complete member after it must not be read.
    while (filas.size() < 35) {
        filas << QStringList{QString::number(1000 + filas.size()), u"R1"_s, u"7"_s, u"X"_s};
    }
    filas << QStringList{} << QStringList{u"2000"_s, u"2000"_s, u"7"_s, u"NO SE LEE"_s};
    libro(filas);
    Idatorcn1& w = abrir();
    w.LeerSociosExcel();
    ASSERT_EQ(w.filas().size(), 35);
    // The first text is the row's own number counted from 1, not a licence.
    EXPECT_EQ(w.filas()[34].texto, u"35"_s);
    // The cell is kept with its blanks, although the licence made from it drops them.
    EXPECT_EQ(w.filas()[0].posicion(1), u" 123 "_s);
    EXPECT_EQ(w.filas()[0].posicion(2), u"t"_s);
    EXPECT_EQ(w.filas()[0].posicion(5), u"UNO"_s);
    QStringList sn;
    for (int i = 0; i < 4; ++i) {
        // Position 10 says whether the marked licence is already a member: T123 and 456 were
        // stored above, while "x" with 123 gives R123, which was not.
        sn << w.filas()[i].posicion(10);
    }
    EXPECT_EQ(sn, (QStringList{u"S"_s, u"N"_s, u"S"_s, u"S"_s}));

    // A mark starting with T puts T before the number column, whatever follows it: "T9" with 123
    // gives T123. A lone X gives R and the number. Other values are the licence as they stand, so
    // "R77" with 12 stays R77. Small letters count as capitals, and blanks around the number are
    // dropped.
    const struct {
        QString valor, numero, licencia;
    } marcas[] = {{u"t"_s, u" 123 "_s, u"T123"_s}, {u"x"_s, u"123"_s, u"R123"_s},
                  {u"T9"_s, u"123"_s, u"T123"_s},  {u"X"_s, u"5"_s, u"R5"_s},
                  {u"456"_s, u"123"_s, u"456"_s},  {u"R77"_s, u"12"_s, u"R77"_s}};
    for (const auto& m : marcas) {
        EXPECT_EQ(relojes::licenciaMarcada(m.valor, m.numero), m.licencia) << m.valor.toStdString();
    }
}

TEST_F(Idatorcn1Test, AWorkbookWithoutItsSheetIsNamed) {
    libro({{u"1"_s, u"1"_s}}, u"Otra"_s);
    Idatorcn1& w = abrir();
    // Expected after the opening, because the missing sheet is noticed when the rows are read and
    // not when the window appears.
    dialogs().expectMessage(u"El libro no tiene la hoja Hoja1: "_s + state().FicheroImportar);
    w.LeerSociosExcel();
    EXPECT_FALSE(w.Command1->isEnabled());
    EXPECT_FALSE(w.Command3->isEnabled());
}

TEST_F(Idatorcn1Test, TheStoreEditsOrAddsEachMemberAndNamesWhatItPassesOver) {
    // Both members start with values in licreg and licnac, so the test sees them replaced. A T
    // licence gets the number in both fields; an R licence gets it in licreg alone, and the X that
    // R55 had in licnac is emptied.
    socio(u"T123"_s, u"1"_s, u"9"_s);
    socio(u"R55"_s, u"55"_s, u"X"_s);
    // T123 and R55 exist and are edited; T124 and R77 are added. The last row is passed over
    // because no club has the federation code 99, and the four others are stored regardless.
    libro({{u"123"_s, u"t"_s, u" 7"_s, u"GARCIA"_s},
           {u"124"_s, u"T"_s, u"7"_s, u"PEREZ"_s},
           {u"77"_s, u"R77"_s, u"7"_s, u"LOPEZ"_s},
           {u"56"_s, u"R55"_s, u"7"_s, u"RUIZ"_s},
           {u"900"_s, u"900"_s, u"99"_s, u"SIN CLUB"_s}});
    Idatorcn1& w = abrir();
    w.LeerSociosExcel();
    dialogs().expectMessage(
        u"No se ha grabado:\nFila 5 (licencia 900): ningún club tiene el código de federación \"99\""_s);
    w.Command3->click();
    EXPECT_EQ(leido(u"T123"_s), (QStringList{u"123"_s, u"123"_s, u"0001"_s, u"GARCIA"_s}));
    EXPECT_EQ(leido(u"T124"_s), (QStringList{u"124"_s, u"124"_s, u"0001"_s, u"PEREZ"_s}));
    EXPECT_EQ(leido(u"R77"_s), (QStringList{u"77"_s, u""_s, u"0001"_s, u"LOPEZ"_s}));
    EXPECT_EQ(leido(u"R55"_s), (QStringList{u"56"_s, u""_s, u"0001"_s, u"RUIZ"_s}));
    EXPECT_TRUE(leido(u"900"_s).isEmpty());
    EXPECT_FALSE(w.Command3->isEnabled());
    EXPECT_EQ(w.ListView1->selectedRow(), w.ListView1->row(4));
}

TEST_F(Idatorcn1Test, AValueItsColumnCannotTakeStoresNothing) {
    socio(u"T123"_s, u"1"_s, u"9"_s);
    // The first row is valid and comes first, yet it must not be stored either: the name of 51
    // characters in the second is over the limit of 50 and the store is all or nothing.
    libro(
        {{u"123"_s, u"t"_s, u"7"_s, u"GARCIA"_s}, {u"124"_s, u"124"_s, u"7"_s, QString(51, u'N')}});
    Idatorcn1& w = abrir();
    w.LeerSociosExcel();
    dialogs().expectMessage(u"La fila 2 no cabe: \""_s + QString(51, u'N') +
                            u"\" tiene 51 caracteres y el campo snombre admite 50. "
                            "No se ha grabado nada."_s);
    w.Command3->click();
    EXPECT_EQ(leido(u"T123"_s), (QStringList{u"1"_s, u"9"_s, u"0009"_s, u"ANTES"_s}));
    EXPECT_TRUE(leido(u"124"_s).isEmpty());
    // The button stays on here, unlike after a store with rows passed over, since nothing has been
    // written yet.
    EXPECT_TRUE(w.Command3->isEnabled());
}

TEST_F(Idatorcn1Test, SalirLeavesItsWordInTheStatusBar) {
    listado({kTitulo, kClub});
    Idatorcn1& w = abrir();
    // The text is read from the shared status bar, so it outlives the window that left it there.
    w.Command2->click();
    EXPECT_EQ(status().text(), u"Eliga la Opción de Importar"_s);
    EXPECT_FALSE(w.isVisible());
}

} // namespace
