#pragma once

// Small Topigeon workbooks written by the tests: each sheet named as its
// file's title up to the first ".", cells as the vendor's layout places them.

#include "platform/sheet/WorkbookWriter.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <map>
#include <utility>

namespace pruebas_topigeon {

// Row and column to value; a QDateTime becomes a date-time cell, a number a
// number cell, anything else text.
using Celdas = std::map<std::pair<int, int>, QVariant>;

inline void escribirLibro(const QString& ruta, const QString& hoja, const Celdas& celdas) {
    sheet::WorkbookWriter libro;
    sheet::SheetWriter& h = libro.addSheet(hoja);
    for (const auto& [celda, valor] : celdas) {
        const sheet::Cell c{celda.first, celda.second};
        if (valor.typeId() == QMetaType::QDateTime) {
            h.setDateTime(c, valor.toDateTime());
        } else if (valor.typeId() == QMetaType::Int) {
            h.setNumber(c, valor.toInt());
        } else {
            h.setText(c, valor.toString());
        }
    }
    libro.save(ruta);
}

// Race R12's basketing: row 6 (member 123, column C empty), 7 (member 999),
// 8 (member 123), 9 with column C empty ends it before 10 (member 123).
inline Celdas encesteR12() {
    using namespace Qt::StringLiterals;
    return {{{4, 2}, u"R12"_s},
            {{6, 1}, 1},
            {{6, 2}, u"123"_s},
            {{6, 4}, u"E6"_s},
            {{6, 6}, u"MACHO"_s},
            {{7, 1}, 2},
            {{7, 2}, u"999"_s},
            {{7, 3}, u"ESP 21-7"_s},
            {{8, 1}, 3},
            {{8, 2}, u"123"_s},
            {{8, 3}, u"ESP 21-0123456"_s},
            {{8, 4}, u"E8"_s},
            {{9, 1}, 4},
            {{9, 2}, u"123"_s},
            {{10, 1}, 5},
            {{10, 2}, u"123"_s},
            {{10, 3}, u"ESP 21-9"_s}};
}

// A final workbook: rows 8 (member 123), 9 (member 999), 10 (member 123);
// row 11 has no licence, so row 12 (member 123) is not read.
inline Celdas finalAB() {
    using namespace Qt::StringLiterals;
    return {{{8, 2}, u"123"_s},
            {{8, 3}, u"ESP 21-0123456"_s},
            {{8, 4}, u"14/10/2021 10:15:30"_s},
            {{8, 7}, u"AZUL"_s},
            {{8, 8}, u"CHIP8"_s},
            {{9, 2}, u"999"_s},
            {{9, 3}, u"ESP 21-7"_s},
            {{10, 2}, u"123"_s},
            {{10, 3}, u"ESP 21-88"_s},
            {{10, 4}, QDateTime(QDate(2021, 10, 15), QTime(8, 1, 2))},
            {{10, 8}, u"CHIP10"_s},
            {{12, 2}, u"123"_s},
            {{12, 3}, u"ESP 21-99"_s}};
}

} // namespace pruebas_topigeon
