/*
 * Fills sheets from list rows and stored records, then reads the cells back to pin down where each
 * value lands and in which kind of cell. The list decides which rows are wanted and the database
 * supplies most of their values, so a test stores its records first and passes rows built by
 * miembro or cabeceraClub afterwards. Data starts in row 5, and rows that are left out leave no
 * gap. After the last one comes an end row, checked by esFin.
 */
#include "exchange/export/CensoLibros.h"

#include "platform/sheet/WorkbookWriter.h"
#include "tests/exchange/export/CensoFixture.h"

using namespace Qt::StringLiterals;
using exportar::FilaCenso;
using sheet::CellContent;

namespace {

class CensoLibros : public CensoTest {
protected:
    // The federation and club names carry outer blanks on purpose: the expected titles show them
    // trimmed.
    CensoLibros() : hoja(libro.addSheet(u"Hoja1"_s)) {
        datos.federacion = u" Federación Kordiana "_s;
        datos.confano = u"2026"_s;
        datos.codigo = u"0001"_s;
        datos.nombre = u"Los Arcos "_s;
        datos.hoy = QDate(2026, 5, 10);
        datos.hoyTexto = u"10/05/2026"_s;
    }
    QString texto(int fila, int columna) const { return hoja.cell({fila, columna}).text; }
    CellContent::Kind tipo(int fila, int columna) const { return hoja.cell({fila, columna}).kind; }
    // A member row of the census list: the licence as tag, the seniority
    // date in sub-item 13.
    static FilaCenso miembro(const QString& licencia, bool marcada = true,
                             const QString& alta = u"01/02/2003"_s) {
        FilaCenso f;
        f.clave = licencia;
        f.columnas = QStringList(14, QString());
        f.columnas[0] = licencia;
        f.columnas[13] = alta;
        f.marcada = marcada;
        return f;
    }
    // Columns 2 and 3 carry the club's federation code and its name, and the key is the fixed text
    // instead of a licence.
    static FilaCenso cabeceraClub(const QString& ccodfed, const QString& cnombre) {
        FilaCenso f;
        f.clave = u"Socios del Club"_s;
        f.columnas = {f.clave, u"Club"_s, ccodfed, cnombre};
        return f;
    }
    // Takes the row where the end is expected, so it also proves how many rows were written before
    // it. The date must be a real date cell: 1 January 2026 is day 46023 and 10 May comes 129 days
    // later, which gives 46152. The row below must be empty.
    void esFin(int fila) const {
        EXPECT_EQ(texto(fila, 1), u"*"_s);
        const CellContent fecha = hoja.cell({fila, 2});
        EXPECT_EQ(fecha.kind, CellContent::Kind::Date);
        EXPECT_EQ(fecha.number, 46152); // 10/05/2026
        EXPECT_EQ(tipo(fila + 1, 1), CellContent::Kind::Empty);
    }

    // Must stay declared before hoja: members are built in declaration order, and hoja refers to a
    // sheet that libro creates.
    sheet::WorkbookWriter libro;
    sheet::SheetWriter& hoja;
    exportar::DatosLibro datos;
};

// No row marked: the titles and the end row alone, in row 5.
TEST_F(CensoLibros, AListWithNoMarkedRowWritesTheTitleAndTheEndInRowFive) {
    socio(u"10"_s, u"0001"_s);
    paloma(u"26-1"_s, u"10"_s, u"0001"_s);
    FilaCenso p;
    p.clave = u"E"_s;
    p.columnas = {u"E"_s, u"26-1"_s};
    using Llenar = void (*)(db::Database&, sheet::SheetWriter&, const exportar::DatosLibro&,
                            const std::vector<FilaCenso>&, const exportar::AvanceLista&);
    const struct {
        Llenar llenar;
        FilaCenso fila;
        const char16_t* titulo;
    } casos[] = {
        {exportar::llenarLibroPalomas, p, u"Palomas de la : Federación Kordiana"},
        {exportar::llenarLibroSocios, miembro(u"10"_s, false), u"Socios del Club : Los Arcos"},
        {exportar::llenarLibroLicencias, miembro(u"10"_s, false),
         u"Socios de la : Federación Kordiana"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.titulo).toStdString());
        // A new workbook for each case, so cells written by the previous fill cannot satisfy the
        // checks.
        sheet::WorkbookWriter otro;
        sheet::SheetWriter& h = otro.addSheet(u"Hoja1"_s);
        FilaCenso f = c.fila;
        // Clears the mark for the three cases alike, since p was built without setting it.
        f.marcada = false;
        // Each tells its records, its table's and then the list's, from the
        // first to their total.
        QList<std::pair<qint64, qint64>> avance;
        // The same unmarked row goes in twice. One stored record plus two list rows give the total
        // of 3, so unmarked rows count as progress although they write nothing.
        c.llenar(pal(), h, datos, {f, f}, [&](qint64 hechos, qint64 total) {
            avance.append({hechos, total});
        });
        EXPECT_EQ(avance, (QList<std::pair<qint64, qint64>>{{1, 3}, {2, 3}, {3, 3}}));
        EXPECT_EQ(h.cell({1, 1}).text, QString::fromUtf16(c.titulo));
        EXPECT_EQ(h.cell({2, 1}).text, u"Año : 2026"_s);
        EXPECT_EQ(h.cell({5, 1}).text, u"*"_s);
        EXPECT_EQ(h.cell({5, 2}).kind, CellContent::Kind::Date);
        EXPECT_EQ(h.cell({6, 1}).kind, CellContent::Kind::Empty);
    }
}

TEST_F(CensoLibros, TheMemberWorkbookSkipsAMemberNotFoundAndTitlesByItsChoice) {
    socio(u"10"_s, u"0001"_s,
          {{u"apellidos"_s, u" Peña "_s},
           {u"apellidos2"_s, u"Ruiz"_s},
           {u"nombre"_s, u"Ana"_s},
           {u"sdni"_s, u"0123456"_s},
           {u"fnac"_s, u"5/3/1970"_s},
           {u"scategoria"_s, u"Senior"_s},
           {u"sexo"_s, u"Mujer"_s},
           {u"sordenada"_s, 4398761.255},
           {u"sabcisa"_s, 345678.5},
           {u"shuso"_s, u"30"_s},
           {u"spoblacion"_s, u"Soria"_s},
           {u"registro"_s, u"R-7"_s}});
    socio(u"12"_s, u"0001"_s, {{u"fnac"_s, u"__/__/____"_s}});
    // Licences are looked up without their outer blanks: "12 " finds member 12. Licence 11 is not
    // stored, with or without blanks.
    exportar::llenarLibroSocios(pal(), hoja, datos,
                                {miembro(u"10"_s), miembro(u" 11 "_s), miembro(u"12 "_s)});
    EXPECT_EQ(texto(1, 1), u"Socios del Club : Los Arcos"_s);
    EXPECT_EQ(hoja.cell({5, 1}).number, 10);
    EXPECT_EQ(texto(5, 2), u"Peña"_s);
    EXPECT_EQ(texto(5, 3), u"Ruiz"_s);
    EXPECT_EQ(texto(5, 4), u"Ana"_s);
    // A document number with its leading zero stays a text.
    EXPECT_EQ(texto(5, 5), u"0123456"_s);
    EXPECT_EQ(texto(5, 6), u"0001"_s);
    // The stored 5/3/1970 comes out padded to two digits, and as text, unlike the seniority date
    // in column 18.
    EXPECT_EQ(texto(5, 7), u"05/03/1970"_s);
    EXPECT_EQ(tipo(5, 7), CellContent::Kind::Text);
    EXPECT_EQ(texto(5, 8), u"Senior"_s);
    // Rounded to two decimals in the value itself, not just by the cell format: 4398761.255 is
    // stored as 4398761.26.
    EXPECT_DOUBLE_EQ(hoja.cell({5, 10}).number, 4398761.26);
    EXPECT_EQ(hoja.cell({5, 10}).style.numberFormat, u"0.00"_s);
    EXPECT_DOUBLE_EQ(hoja.cell({5, 11}).number, 345678.5);
    EXPECT_EQ(texto(5, 14), u"Soria"_s);
    EXPECT_EQ(texto(5, 15), QString());
    EXPECT_EQ(texto(5, 17), u"R-7"_s);
    // This date comes from sub-item 13 of the list row, not from the member's record, which was
    // stored without one.
    EXPECT_EQ(hoja.cell({5, 18}).kind, CellContent::Kind::Date);
    // The second is no member: the third takes row 6, its unfilled birth
    // date an empty cell.
    EXPECT_EQ(hoja.cell({6, 1}).number, 12);
    EXPECT_EQ(tipo(6, 7), CellContent::Kind::Empty);
    esFin(7);

    // Only a capital "T" titles the list with the federation; "t" is taken as a club code. With
    // provincia set, nombre follows "Socios de la" whatever the code.
    const struct {
        QString codigo;
        bool provincia;
        QString nombre;
        QString titulo;
    } titulos[] = {
        {u"T"_s, false, u"Todos los Socios"_s, u"Socios de la : Federación Kordiana"_s},
        {u"t"_s, false, u"X"_s, u"Socios del Club : X"_s},
        {u"N"_s, true, u"Provincia de Norte"_s, u"Socios de la : Provincia de Norte"_s},
    };
    for (const auto& t : titulos) {
        datos.codigo = t.codigo;
        datos.provincia = t.provincia;
        datos.nombre = t.nombre;
        // Fills the same sheet again, so row 1 must be overwritten for the next title to match.
        exportar::llenarLibroSocios(pal(), hoja, datos, {miembro(u"10"_s)});
        EXPECT_EQ(texto(1, 1), t.titulo);
    }
}

// Each club's header row, marked or not, then its marked members; the birth
// date in two-digit years, a blank for none, column 6 emptied.
TEST_F(CensoLibros, TheLicenceWorkbookWritesEachClubsHeaderBeforeItsMembers) {
    socio(u"1"_s, u"0001"_s,
          {{u"snombre"_s, u"Peña Ruiz, Ana"_s},
           {u"sdni"_s, u"123"_s},
           {u"fnac"_s, u"05/03/1970"_s},
           {u"sprovincia"_s, u"Soria"_s}});
    socio(u"2"_s, u"0001"_s, {{u"fnac"_s, u"__/__/____"_s}});
    socio(u"5"_s, u"0002"_s);
    // Texts put in row 6 before the fill show what it touches there: column 6 is cleared, while
    // column 4 keeps what it had.
    hoja.setText({6, 6}, u"de la plantilla"_s);
    hoja.setText({6, 4}, u"se queda"_s);
    FilaCenso cab2 = cabeceraClub(u"07"_s, u"El Pinar"_s);
    cab2.marcada = false;
    // Expected rows: header 01 in 5, members 1 and 2 in 6 and 7, member 3 skipped for lack of a
    // mark, the unmarked header 07 in 8, member 5 in 9 and the end in 10.
    exportar::llenarLibroLicencias(pal(), hoja, datos,
                                   {cabeceraClub(u"01"_s, u"Los Arcos"_s), miembro(u"1"_s),
                                    miembro(u"2"_s), miembro(u"3"_s, false), cab2,
                                    miembro(u"5"_s, true, u"__/__/____"_s)});
    EXPECT_EQ(texto(1, 1), u"Socios de la : Federación Kordiana"_s);
    EXPECT_EQ(texto(5, 1), u"Club :"_s);
    EXPECT_EQ(texto(5, 2), u"01"_s);
    EXPECT_EQ(texto(5, 5), u"Los Arcos"_s);
    EXPECT_EQ(hoja.cell({6, 1}).number, 1);
    EXPECT_EQ(texto(6, 2), u"Peña Ruiz, Ana"_s);
    EXPECT_EQ(hoja.cell({6, 3}).number, 123);
    EXPECT_EQ(texto(6, 4), u"se queda"_s);
    EXPECT_EQ(tipo(6, 6), CellContent::Kind::Empty);
    EXPECT_EQ(texto(6, 7), u"05/03/70"_s);
    EXPECT_EQ(texto(6, 13), u"Soria"_s);
    EXPECT_EQ(hoja.cell({6, 14}).kind, CellContent::Kind::Date);
    // An unfilled birth date gives one blank as text here, where the member workbook leaves the
    // cell empty.
    EXPECT_EQ(texto(7, 7), u" "_s);
    EXPECT_EQ(texto(8, 1), u"Club :"_s);
    EXPECT_EQ(texto(8, 2), u"07"_s);
    EXPECT_EQ(texto(8, 5), u"El Pinar"_s);
    EXPECT_EQ(hoja.cell({9, 1}).number, 5);
    // A seniority value that is no date is written as the text it holds.
    EXPECT_EQ(texto(9, 14), u"__/__/____"_s);
    esFin(10);
}

// A ring stored in two clubs is written with the lowest club's values,
// whichever was stored first.
TEST_F(CensoLibros, ThePigeonWorkbookFindsEachMarkedRingAndKeepsGoingWithoutAColour) {
    // Club 0001 is stored between 0003 and 0004, so neither the first nor the last record read
    // gives the right answer by chance.
    paloma(u"26-1"_s, u"12"_s, u"0003"_s, {{u"psexo"_s, u"M"_s}, {u"pcolor"_s, u"Rojo"_s}});
    paloma(u"26-1"_s, u"10"_s, u"0001"_s, {{u"psexo"_s, u"H"_s}, {u"pcolor"_s, u"Azul"_s}});
    paloma(u"25-2"_s, u"11"_s, u"0002"_s, {{u"psexo"_s, u"1"_s}});
    paloma(u"26-1"_s, u"13"_s, u"0004"_s, {{u"psexo"_s, u"M"_s}, {u"pcolor"_s, u"Pinto"_s}});
    auto fila = [](const QString& pais, const QString& anilla, bool marcada) {
        FilaCenso f;
        f.clave = pais;
        f.columnas = {pais, anilla};
        f.marcada = marcada;
        return f;
    };
    // Two of the four rows are written: 26-9 is not stored and the last row is unmarked. The blank
    // after "26-1 " must not stop the match.
    exportar::llenarLibroPalomas(pal(), hoja, datos,
                                 {fila(u"E"_s, u"26-1 "_s, true), fila(u"E"_s, u"26-9"_s, true),
                                  fila(u"P"_s, u"25-2"_s, true), fila(u"E"_s, u"26-1"_s, false)});
    EXPECT_EQ(texto(5, 1), u"E"_s);
    EXPECT_EQ(texto(5, 2), u"26-1"_s);
    EXPECT_EQ(hoja.cell({5, 3}).number, 10);
    // The club keeps its leading zeros as text, while the owner's licence beside it becomes the
    // number 10.
    EXPECT_EQ(texto(5, 4), u"0001"_s);
    EXPECT_EQ(texto(5, 5), u"H"_s);
    EXPECT_EQ(texto(5, 6), u"Azul"_s);
    // The country is the list row's "P"; the pigeon itself was stored with the fixture's default
    // "E".
    EXPECT_EQ(texto(6, 1), u"P"_s);
    // The sex is written as stored, without translating it: "1" becomes a number and "H" stays a
    // letter.
    EXPECT_EQ(hoja.cell({6, 5}).number, 1);
    EXPECT_EQ(tipo(6, 6), CellContent::Kind::Empty);
    esFin(7);
}

} // namespace
