/*
 * Checks with a table of cases how a licence number and the venue's letter are joined.
 */
#include "venue/common/LicenciaColombodromo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Blanks are dropped only when the number is all digits: " 45 " with "T" gives "T45", but " 12A "
// comes back with its blanks.
TEST(LicenciaColombodromo, TheLetterGoesBeforeANumberOnly) {
    const struct {
        QString letra, numero, licencia;
    } casos[] = {
        {u"T"_s, u"123"_s, u"T123"_s},  {u"T"_s, u" 45 "_s, u"T45"_s},
        {u" T "_s, u"7"_s, u"T7"_s},    {u"T"_s, u"T123"_s, u"T123"_s},
        {u"T"_s, u"12A"_s, u"12A"_s},   {u"T"_s, u" 12A "_s, u" 12A "_s},
        {u"T"_s, u"1 2"_s, u"1 2"_s},   {u"T"_s, u""_s, u""_s},
        {u"T"_s, u"  "_s, u"  "_s},     {u""_s, u"123"_s, u"123"_s},
        {u" "_s, u" 123 "_s, u"123"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.letra.toStdString() + "|" + c.numero.toStdString());
        EXPECT_EQ(colombodromo::licenciaColombodromo(c.letra, c.numero), c.licencia);
    }
}

} // namespace
