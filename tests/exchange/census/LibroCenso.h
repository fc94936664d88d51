#pragma once

// The national census workbook of one loft with two pigeons, 81507 of 2024
// (a male) and 81508 of 24, its first holder's licence in K17 and a second
// holder's, when given, in K18.

#include "tests/exchange/otherimport/Libros.h"

namespace libros {

inline Celdas censo(const QString& k17, const QString& k18 = {}) {
    using namespace Qt::StringLiterals;
    Celdas c{{u"J16"_s, 2024.0},  {u"D17"_s, u"ANA"_s}, {u"K17"_s, k17},
             {u"F24"_s, 2.0},     {u"B26"_s, 1.0},      {u"C26"_s, u"Espa\u00f1a"_s},
             {u"D26"_s, 81507.0}, {u"E26"_s, 2024.0},   {u"F26"_s, u"M"_s},
             {u"B27"_s, 2.0},     {u"D27"_s, 81508.0},  {u"E27"_s, 24.0}};
    if (!k18.isEmpty())
        c += Celdas{{u"D18"_s, u"LUIS"_s}, {u"K18"_s, k18}};
    return c;
}

} // namespace libros
