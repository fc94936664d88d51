/*
 * Checks how a basketing workbook becomes list rows, without any window. Most tests build a real
 * workbook from a list of cells with libro(), read it with leerLibroBricon in one of two layouts
 * and compare the rows as plain text. The layouts differ in their cells, in what ends the reading
 * and in how they treat blanks and dates without a time. libroDelSocio is tested apart, on texts
 * alone.
 */
#include "clocks/bricon/LibroBricon.h"

#include "platform/sheet/SheetError.h"
#include "platform/sheet/Workbook.h"
#include "platform/sheet/WorkbookWriter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace relojes;

namespace {

using Celdas = QList<std::pair<QString, QVariant>>;

// A workbook of one worksheet holding these cells (a QDateTime as a date
// cell, anything else as text).
sheet::Workbook libro(const Celdas& celdas, const QString& hoja = u"BasketinglistEN"_s) {
    // Shared by all calls, so the folder lasts until the program ends and each workbook gets its
    // own name, libro1.xlsx, libro2.xlsx and so on.
    static QTemporaryDir dir;
    static int n = 0;
    sheet::WorkbookWriter w;
    sheet::SheetWriter& s = w.addSheet(hoja);
    for (const auto& [celda, valor] : celdas) {
        if (valor.typeId() == QMetaType::QDateTime) {
            s.setDateTime(sheet::cellAt(celda), valor.toDateTime());
        } else {
            s.setText(sheet::cellAt(celda), valor.toString());
        }
    }
    const QString ruta = dir.filePath(u"libro%1.xlsx"_s.arg(++n));
    w.save(ruta);
    return sheet::Workbook::open(ruta);
}

QList<QStringList> columnas(const QList<FilaBricon>& filas) {
    QList<QStringList> r;
    for (const FilaBricon& f : filas) {
        r << f.columnas();
    }
    return r;
}

// Race date 15/05/21.
TEST(LibroBricon, TheGeneralLayoutListsUpToTheFirstRowWithoutOrderNumber) {
    const sheet::Workbook b = libro({
        {u"L7"_s, u" GARCIA "_s},
        {u"AL8"_s, u"076"_s},
        {u"E34"_s, u"1"_s},
        {u"H34"_s, u"CHIP1"_s},
        {u"N34"_s, u"ES-21-047"_s},
        {u"U34"_s, u"3"_s},
        {u"AG34"_s, u"16/05/2021 10:15:30"_s},
        {u"E35"_s, u" 2"_s},
        {u"N35"_s, u"es-21-520B"_s},
        {u"U35"_s, u"3"_s},
        {u"AG35"_s, QDateTime(QDate(2021, 5, 15), QTime(8, 0, 5))},
        {u"E36"_s, u"3"_s},
        {u"N36"_s, u"ES-21-X20"_s},
        {u"AG36"_s, u"14/05/2021 18:00:00"_s},
        {u"E37"_s, u"4"_s},
        {u"N37"_s, u"ES"_s},
        {u"E38"_s, u"5"_s},
        {u"N38"_s, u"ES-21-9"_s},
        {u"AG38"_s, u"16/05/2021"_s},
        {u"N39"_s, u"ES-21-1"_s},
        {u"E40"_s, u"7"_s},
    });
    const LibroBricon l = leerLibroBricon(b, false, u"15/05/21"_s);
    EXPECT_FALSE(l.problema);
    EXPECT_EQ(l.nombre, u"Socio GARCIA"_s);
    EXPECT_EQ(l.licencia, u"Licencia 76"_s);
    EXPECT_FALSE(l.sinVersion);
    EXPECT_EQ(l.fechaConcurso, u"15/05/2021"_s);
    // The ring number keeps its leading digits only: 520B gives 520 and X20 gives none. 15/05 is
    // day 1 and 16/05 day 2; a date before the race gives neither time nor day, and 16/05 without
    // a time gives the day alone. Row 39 has no order number and ends the reading, so row 40 is
    // not reached.
    const QList<QStringList> esperado{
        {u"1"_s, u"ES"_s, u"21-047 "_s, u"CHIP1 "_s, u"10:15:30"_s, u"2"_s, u"3"_s, {}},
        {u" 2"_s, u"ES"_s, u"21-520 "_s, u" "_s, u"08:00:05"_s, u"1"_s, u"3"_s, {}},
        {u"3"_s, u"ES"_s, u"21- "_s, u" "_s, {}, {}, {}, {}},
        {u"4"_s, u"ES"_s, u"- "_s, u" "_s, {}, {}, {}, {}},
        {u"5"_s, u"ES"_s, u"21-9 "_s, u" "_s, {}, u"2"_s, {}, {}},
    };
    EXPECT_EQ(columnas(l.filas), esperado);
}

TEST(LibroBricon, TheUstravaLayoutEndsAtARowWithoutRaceOrRing) {
    const Celdas cabecera{{u"M8"_s, u" PEREZ "_s}, {u"M18"_s, u" 0555 "_s}};
    const Celdas fila28{{u"H28"_s, u" 1 "_s},
                        {u"I28"_s, u"C1"_s},
                        {u"O28"_s, u"ES-21-047"_s},
                        {u"V28"_s, u"3 "_s},
                        {u"AI28"_s, u"16/05/2021 10:15:30"_s}};
    const Celdas fila29{{u"H29"_s, u"2"_s},
                        {u"O29"_s, u"ES-21-48"_s},
                        {u"V29"_s, u"3"_s},
                        {u"AI29"_s, u"16/05/2021"_s}};
    // Row 31 has order, ring and race, so its absence from the result shows that row 30 ends the
    // reading and is not just skipped.
    const Celdas detras{{u"H31"_s, u"4"_s}, {u"O31"_s, u"ES-21-50"_s}, {u"V31"_s, u"3"_s}};
    const QStringList primera{u"1"_s,        u"ES"_s, u"21-047 "_s, u"C1 "_s,
                              u"10:15:30"_s, u"2"_s,  u"3 "_s,      {}};
    // Unlike in the general layout, a date without a time gives no day either.
    const QStringList segunda{u"2"_s, u"ES"_s, u"21-48 "_s, u" "_s, {}, {}, u"3"_s, {}};
    const struct {
        const char* nombre;
        Celdas fila30;
    } casos[] = {
        {"no race", {{u"H30"_s, u"3"_s}, {u"O30"_s, u"ES-21-49"_s}}},
        {"race without ring", {{u"H30"_s, u"3"_s}, {u"V30"_s, u"3"_s}}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        const LibroBricon l = leerLibroBricon(libro(cabecera + fila28 + fila29 + k.fila30 + detras),
                                              true, u"15/05/21"_s);
        EXPECT_EQ(l.nombre, u"Socio :PEREZ"_s);
        EXPECT_EQ(l.licencia, u"Licencia 0555"_s);
        EXPECT_TRUE(l.sinVersion);
        EXPECT_EQ(columnas(l.filas), (QList<QStringList>{primera, segunda}));
    }
}

TEST(LibroBricon, AnUnreadableDateOrAMissingSheetStopsTheReading) {
    const LibroBricon l = leerLibroBricon(
        libro({{u"E34"_s, u"1"_s}, {u"E35"_s, u"2"_s}, {u"AG35"_s, u"32/05/2021 10:00:00"_s}}),
        false, u"15/05/21"_s);
    EXPECT_EQ(l.problema.tipo, ProblemaBricon::Tipo::Registro);
    // This is the row number in the sheet, not a count of pigeons. Row 34 has no date to fail on,
    // but the bad one in row 35 empties the whole result.
    EXPECT_EQ(l.problema.registro, 35);
    EXPECT_EQ(l.fechaIlegible, u"32/05/2021 10:00:00"_s);
    EXPECT_TRUE(l.filas.isEmpty());

    // A missing worksheet is thrown as an exception and not returned in problema, so callers have
    // two kinds of failure to handle.
    EXPECT_THROW(leerLibroBricon(libro({}, u"Hoja1"_s), false, u"15/05/21"_s), sheet::SheetError);
}

TEST(LibroBricon, TheWorkbookIsTheMembersByItsLicenceAsANumber) {
    // 076 equals 76 and 0555 equals 555, and a match with either box is enough. Zero and texts
    // that are no number match nothing: 0 does not fit two empty boxes, nor abc a box holding 0.
    const struct {
        QString libro, text3, text20;
        bool delSocio;
    } casos[] = {
        {u"076"_s, u"100"_s, u"76"_s, true},  {u"0555"_s, u"555"_s, u""_s, true},
        {u"555"_s, u"100"_s, u"76"_s, false}, {u"0"_s, u""_s, u""_s, false},
        {u"abc"_s, u"0"_s, u"x"_s, false},
    };
    for (const auto& k : casos) {
        EXPECT_EQ(libroDelSocio(k.libro, k.text3, k.text20), k.delSocio) << k.libro.toStdString();
    }
}

} // namespace
