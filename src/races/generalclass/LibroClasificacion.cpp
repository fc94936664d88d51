/*
 * Lays the classification shown in the window out as workbook sheets, in two forms: a sheet with a
 * fixed header block and table, and a sheet that breaks ring, hour and order into parts. Both read
 * the list rows by position, and columna settles the difference between the two list layouts. For
 * the second form the caller first gets the flight times from tiemposVuelo and passes them in; its
 * keys have to match the ones escribirLibroNuevo builds from each ring. The writing functions add
 * one sheet to the workbook they are given and leave saving it to the caller.
 */
#include "races/generalclass/LibroClasificacion.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/sheet/WorkbookFiles.h"
#include "platform/sheet/WorkbookWriter.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"
#include "races/generalclass/ReglasListado.h"

using namespace Qt::StringLiterals;

namespace clasifgeneral {

namespace {

using sheet::Align;
using sheet::Style;

QString t(const QString& s) {
    return vb::Trim(s);
}

// A list column by layout: national/regional position, other kinds position.
QString columna(const QStringList& f, bool a, int posA, int posB) {
    // The other kinds have two marks where the national and regional list has one column, so from
    // the member's name on posB is posA + 1: the member is at 7 or 8, the score at 13 or 14.
    // Positions 0 to 5 are the same in both and are read directly. A position past the end gives
    // an empty string.
    return f.value(a ? posA : posB);
}

} // namespace

QString nombreHojaClasificacion(const QString& codigo) {
    return u"Clasificacion General "_s + t(codigo) + u".xlsx"_s;
}

QString nombreLibroNuevo(const QString& codigo) {
    return sheet::safeFileName(t(codigo)) + u".xlsx"_s;
}

// Rows 1 to 3 hold the titles, 6 to 12 the race header, 14 the captions and 15 onwards the table.
// Captions and values are written in separate passes, so moving a header line means changing its
// row in both.
void escribirHojaClasificacion(sheet::WorkbookWriter& libro, const ValoresLibro& v) {
    sheet::SheetWriter& h = libro.addSheet(u"Hoja1"_s);
    // The fixed part: widths, title, captions of the header and the table.
    // Column I is wide enough for the release point's coordinates above the table.
    const double anchos[] = {7, 32, 7, 24, 11, 13, 7, 11, 11, 4, 11, 9, 9};
    for (int c = 0; c < 13; ++c) {
        h.setColumnWidth(c + 1, anchos[c]);
    }
    // The 13 columns are wider than a page: printed at their own size they
    // take three pages across, and the titles, centred over all of them, fall
    // on the second. Across the paper and scaled to one page wide, the sheet
    // prints as it is handed out.
    h.setPageSetup(sheet::PageSetup{.landscape = true, .pagesWide = 1});
    for (int r = 1; r <= 3; ++r) {
        h.merge({{r, 1}, {r, 13}});
        h.setStyle({{r, 1}, {r, 13}},
                   Style{.bold = true, .fontSize = r == 1 ? 14.0 : 12.0, .align = Align::Center});
    }
    h.setText({5, 1}, u"DATOS DEL CONCURSO"_s);
    h.setStyle({{5, 1}, {5, 13}}, Style{.bold = true, .border = sheet::Border::None});
    const std::pair<int, const char16_t*> izquierda[] = {{6, u"Fecha :"},
                                                         {7, u"Modalidad :"},
                                                         {8, u"Palomar mas Cercano :"},
                                                         {9, u"Club Participantes :"},
                                                         {10, u"Palomas Encestadas :"},
                                                         {11, u"Socios Participantes :"},
                                                         {12, u"Clase :"}};
    for (const auto& [fila, texto] : izquierda) {
        h.setText({fila, 2}, QString::fromUtf16(texto));
        h.setStyle({{fila, 2}, {fila, 3}}, Style{.align = Align::Right});
    }
    // Row 9 is left out on this side, so "Abscisa" and "Huso" are at 10 and 11, the rows where
    // Text9 and Text10 are written below.
    const std::pair<int, const char16_t*> derecha[] = {{6, u"Codigo :"},
                                                       {7, u"H. Suelta :"},
                                                       {8, u"Ordenada :"},
                                                       {10, u"Abscisa :"},
                                                       {11, u"Huso :"}};
    for (const auto& [fila, texto] : derecha) {
        h.setText({fila, 8}, QString::fromUtf16(texto));
        h.setStyle({{fila, 8}, {fila, 8}}, Style{.align = Align::Right});
    }
    h.setStyle({{6, 4}, {12, 6}}, Style{.bold = true, .align = Align::Left});
    h.setStyle({{6, 9}, {11, 9}}, Style{.bold = true, .align = Align::Left});
    const char16_t* cabecera[] = {u"Puesto",  u"Socio", u"Zona",  u"Club", u"Distancia",
                                  u"Anilla",  u"O/T",   u"Hora",  u"Dia",  u"N",
                                  u"Mts/Min", u"Coef",  u"Puntos"};
    for (int c = 0; c < 13; ++c) {
        h.setText({14, c + 1}, QString::fromUtf16(cabecera[c]));
    }
    h.setStyle({{14, 1}, {14, 13}},
               Style{.bold = true, .align = Align::Center, .border = sheet::Border::Thin});

    // The values: the header cells, then the table.
    h.setText({1, 1}, t(v.Label1));
    h.setText({2, 1}, t(v.Label2));
    h.setText({3, 1}, t(v.Label15));
    // A real date goes in as a date, so "05/03/2024" shows as 05/03/24. An empty text or an
    // impossible day such as "31/02/2024" is not valid and is written as it stands. The month is
    // MM in Qt's pattern and mm in the sheet's number format.
    const QDate fecha = QDate::fromString(t(v.Text1), u"dd/MM/yyyy"_s);
    if (fecha.isValid()) {
        h.setStyle({{6, 4}, {6, 4}}, Style{.numberFormat = u"dd/mm/yy"_s});
        h.setDate({6, 4}, fecha);
    } else {
        h.setText({6, 4}, t(v.Text1));
    }
    h.setText({7, 4}, t(v.Text2));
    h.enterAsShown({8, 4}, t(v.Text3));
    h.enterAsShown({9, 4}, t(v.Text4));
    h.enterAsShown({10, 4}, t(v.Text5));
    // The percentage has its caption in column 5 and its value in column 6, beside the pigeon
    // count on the same row.
    h.setText({10, 5}, t(v.Label13) + u" % ="_s);
    h.enterAsShown({10, 6}, t(v.Text11));
    h.enterAsShown({11, 4}, t(v.Text13));
    h.setText({12, 4}, t(v.Label16));
    h.setText({12, 5}, t(v.Label18));
    h.setText({6, 9}, t(v.Text6));
    h.setText({7, 9}, t(v.Text7));
    h.enterAsShown({8, 9}, t(v.Text8));
    h.enterAsShown({10, 9}, t(v.Text9));
    h.setText({11, 9}, t(v.Text10));

    const bool a = v.nacionalRegional;
    // fila is the next free row: after three pigeons, in rows 15 to 17, it is 18.
    int fila = 15;
    for (const QStringList& f : v.filas) {
        h.setNumber({fila, 1}, vb::Val(f.value(0)));
        h.setText({fila, 2}, t(columna(f, a, 7, 8)));
        h.setText({fila, 3}, t(f.value(5)));
        h.setText({fila, 4}, t(columna(f, a, 8, 9)));
        h.enterAsShown({fila, 5}, t(columna(f, a, 11, 12)));
        h.setText({fila, 6}, t(f.value(3)));
        h.setText({fila, 7}, t(f.value(4)));
        h.setText({fila, 8}, t(columna(f, a, 9, 10)));
        h.enterAsShown({fila, 9}, t(columna(f, a, 10, 11)));
        // Position 6 is the designation in the national and regional list only. In the other
        // layout it holds a mark, so the cell is left empty.
        h.setText({fila, 10}, a ? t(f.value(6)) : QString());
        h.enterAsShown({fila, 11}, t(columna(f, a, 12, 13)));
        // The table has Coef before Puntos while the list has them the other way round, hence 14
        // before 13.
        h.enterAsShown({fila, 12}, t(columna(f, a, 14, 15)));
        h.enterAsShown({fila, 13}, t(columna(f, a, 13, 14)));
        ++fila;
    }
    // An empty list gets neither border nor end mark; without this test the range would run from
    // row 15 back to row 14. With rows, the mark goes on the first row below the border.
    if (!v.filas.empty()) {
        h.setStyle({{15, 1}, {fila - 1, 13}}, Style{.border = sheet::Border::Thin});
        h.setText({fila, 1}, u"*"_s);
        h.setDate({fila, 2}, v.hoy);
    }
}

// The local t is the table of times and hides the trimming function t in this body. No arrival
// condition is added to the query, so the table can hold rings that the list does not show.
QHash<QString, QVariant> tiemposVuelo(db::Database& pal, const QString& codigo) {
    QHash<QString, QVariant> t;
    const CondicionCarrera cc = condicionCarrera(pal, codigo);
    db::Recordset rs = pal.openRecordset(u"select anilla, tireal from coldeta where "_s + cc.sql +
                                             u" order by velocidad desc"_s,
                                         cc.params);
    for (; !rs.eof(); rs.moveNext()) {
        // The lookup compares rings as the database does: letter case aside.
        const QString k = rs.text(u"anilla"_s).toCaseFolded();
        // Rows come fastest first, so for a ring stored twice the time of its fastest row is kept;
        // a plain insert would leave the slowest.
        if (!t.contains(k)) {
            t.insert(k, rs.value(u"tireal"_s));
        }
    }
    return t;
}

// An empty list leaves a sheet with its header and captions and no call to progreso. The table
// starts at row 15, as on the other sheet, but has 19 columns.
void escribirLibroNuevo(sheet::WorkbookWriter& libro, const ValoresLibro& v,
                        const QHash<QString, QVariant>& tiempos,
                        const std::function<void(int)>& progreso) {
    sheet::SheetWriter& h = libro.addSheet(sheet::safeSheetName(v.Text6));
    const std::pair<int, double> anchos[] = {
        {1, 5},  {2, 35}, {3, 10}, {4, 3},  {5, 3},   {6, 3},  {7, 3},  {8, 3},  {9, 4},  {10, 5},
        {11, 8}, {12, 4}, {13, 8}, {14, 8}, {15, 10}, {16, 6}, {17, 3}, {18, 7}, {20, 20}};
    for (const auto& [c, w] : anchos) {
        h.setColumnWidth(c, w);
    }
    h.setStyle({{1, 1}, {1, 1}}, Style{.fontSize = 10.0});
    h.setStyle({{1, 1}, {3, 8}}, Style{.bold = true});
    const QString titulos[] = {v.Label1, v.Label2, v.Label15};
    for (int r = 1; r <= 3; ++r) {
        h.merge({{r, 1}, {r, 10}});
        h.setStyle({{r, 1}, {r, 10}}, Style{.align = Align::Center});
        h.setText({r, 1}, titulos[r - 1]);
    }
    const QString f = v.Text1;
    // Mid counts from 1, so "05/03/2024" is cut at 1, 4 and 7 and joined as "05-03-2024". The date
    // is not checked, and an empty one gives "--".
    const QString fecha = vb::Mid(f, 1, 2) + u'-' + vb::Mid(f, 4, 2) + u'-' + vb::Mid(f, 7, 4);
    // The order of these pairs fixes their rows, 6 to 11. The loop below picks out the code, the
    // date and the release hour by row number, so a pair added or moved here changes which values
    // go in as text.
    const std::pair<QString, QString> izquierda[] = {{u"Codigo"_s, v.Text6},
                                                     {u"Fecha"_s, fecha},
                                                     {u"Nº Socios"_s, v.Text13},
                                                     {u"Nº Palomas"_s, v.Text5},
                                                     {v.Label13 + u"%"_s, t(v.Text11)},
                                                     {u"Hora Suelta"_s, v.Text7}};
    int fila = 6;
    for (const auto& [rotulo, valor] : izquierda) {
        h.setText({fila, 2}, rotulo);
        if (fila == 7 || fila == 6 || fila == 11) {
            h.setText({fila, 3}, valor);
        } else {
            h.enterAsShown({fila, 3}, t(valor));
        }
        ++fila;
    }
    h.setStyle({{6, 2}, {11, 3}}, Style{.align = Align::Left});
    const std::pair<const char16_t*, QString> derecha[] = {
        {u"Ordenada", v.Text8}, {u"Abscisa", v.Text9}, {u"Huso", v.Text10}};
    fila = 6;
    for (const auto& [rotulo, valor] : derecha) {
        h.setText({fila, 10}, QString::fromUtf16(rotulo));
        // Row 8 is the third pair, "Huso", which goes in as text.
        if (fila == 8) {
            h.setText({fila, 11}, valor);
        } else {
            h.enterAsShown({fila, 11}, t(valor));
        }
        ++fila;
    }
    const char16_t* cabecera[] = {u"Nº",    u"Propietario", u"anilla",  u"Año",    u"Dia",
                                  u"Hora",  u"Min",         u"Seg",     u"Nº",     u"De",
                                  u"Vuelo", u"ZInf",        u"Minutos", u"Metros", u"Veloc",
                                  u"Coef",  u"Desig",       u"Puntos",  u"Club"};
    h.setStyle({{14, 1}, {14, 8}}, Style{.bold = true, .align = Align::Left});
    for (int c = 0; c < 19; ++c) {
        h.setText({14, c + 1}, QString::fromUtf16(cabecera[c]));
    }

    const bool a = v.nacionalRegional;
    fila = 15;
    int n = 0;
    for (const QStringList& r : v.filas) {
        const QString anilla = r.value(3);
        // The ring is taken as two characters of year, a separator and the number: "24-123456"
        // gives ano "24" and, from the fourth character on, numero "123456".
        const QString numero = t(vb::Mid(anilla, 4));
        const QString ano = vb::Left(anilla, 2);
        const QString hora = t(columna(r, a, 9, 10));
        const QString ot = r.value(4);
        // The order is split at the first slash: "3/12" puts "3" in column 9 and "12" in column
        // 10. Without a slash the whole text stays in column 9.
        const qsizetype barra = ot.indexOf(u'/');
        // The key is put together again as year, dash and number and case-folded like the keys of
        // tiemposVuelo, so both places have to change together. A ring that is not found leaves
        // its time cells with an empty text.
        const auto vuelo = tiempos.constFind(QString(ano + u'-' + numero).toCaseFolded());
        const QString textoVuelo =
            vuelo == tiempos.cend() ? QString() : vb::Format(*vuelo, u"0.00"_s);
        h.setNumber({fila, 1}, vb::Val(r.value(0)));
        h.setText({fila, 2}, columna(r, a, 7, 8));
        h.enterAsShown({fila, 3}, numero);
        h.enterAsShown({fila, 4}, ano);
        h.enterAsShown({fila, 5}, t(columna(r, a, 10, 11)));
        // "08:15:30" is cut at 1, 4 and 7 into "08", "15" and "30"; what follows the eighth
        // character is dropped.
        h.enterAsShown({fila, 6}, t(vb::Mid(hora, 1, 2)));
        h.enterAsShown({fila, 7}, t(vb::Mid(hora, 4, 2)));
        h.enterAsShown({fila, 8}, t(vb::Mid(hora, 7, 2)));
        h.enterAsShown({fila, 9}, barra < 0 ? ot : ot.left(barra));
        h.enterAsShown({fila, 10}, barra < 0 ? QString() : ot.mid(barra + 1));
        h.enterAsShown({fila, 11}, textoVuelo);
        h.setText({fila, 12}, r.value(5));
        // The flight time stands twice, here under "Minutos" and in column 11 under "Vuelo".
        h.enterAsShown({fila, 13}, textoVuelo);
        h.enterAsShown({fila, 14}, t(columna(r, a, 11, 12)));
        const QString velocidad = t(columna(r, a, 12, 13));
        // The number parsed in the condition is dropped and only ok counts. A speed that parses is
        // rounded as well as formatted, so 1234.5678 is stored as 1234.568 and later sums use the
        // value shown. Other text is kept unchanged.
        if (bool ok = false; vb::parseSpanishNumber(velocidad, &ok), ok) {
            h.setStyle({{fila, 15}, {fila, 15}}, Style{.numberFormat = u"0.000"_s});
            // The speed to three decimals, as "0.000" writes it.
            h.setNumber({fila, 15},
                        vb::CDbl(vb::Format(vb::parseSpanishNumber(velocidad), u"0.000"_s)));
        } else {
            h.setText({fila, 15}, velocidad);
        }
        h.enterAsShown({fila, 16}, t(columna(r, a, 14, 15)));
        // As on the other sheet, position 6 is a designation in the national and regional list
        // alone.
        h.setText({fila, 17}, a ? r.value(6) : QString());
        h.enterAsShown({fila, 18}, t(columna(r, a, 13, 14)));
        h.setText({fila, 19}, columna(r, a, 8, 9));
        ++fila;
        // progreso is empty by default, and calling an empty std::function throws. The count
        // starts at 1 and is given once the row is complete.
        if (progreso) {
            progreso(++n);
        }
    }
}

} // namespace clasifgeneral
