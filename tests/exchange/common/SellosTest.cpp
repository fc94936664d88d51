/*
 * Checks the six-character version stamp, both how it is made and how a stamp read from a field is
 * compared with a version.
 */
#include "exchange/common/Sellos.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Short versions are padded with blanks, long ones cut.
TEST(Sellos, TheStampIsTheVersionInSixCharacters) {
    EXPECT_EQ(intercambio::selloVersion(u"1.0.0"_s), u"1.0.0 "_s);
    EXPECT_EQ(intercambio::selloVersion(u"1.10.12"_s), u"1.10.1"_s);
    EXPECT_EQ(intercambio::selloVersion(u""_s), u"      "_s);
}

// The version is cut to six before comparing: "1.10.1" matches "1.10.12". A blank stamp does not
// match "1.0.0".
TEST(Sellos, StampsMatchBlanksAndLetterCaseAside) {
    const struct {
        const char16_t *campo, *version;
        bool coinciden;
    } casos[] = {
        {u"1.0.0 ", u"1.0.0", true},  {u"1.0.0", u"1.0.0", true},   {u" 1.0.0", u"1.0.0", true},
        {u"1.0.0A", u"1.0.0a", true}, {u"1.0.01", u"1.0.0", false}, {u"1.10.1", u"1.10.12", true},
        {u"1.0.1 ", u"1.0.0", false}, {u"      ", u"1.0.0", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(intercambio::sellosCoinciden(QString::fromUtf16(c.campo),
                                               QString::fromUtf16(c.version)),
                  c.coinciden)
            << QString::fromUtf16(c.campo).toStdString();
}

} // namespace
