/*
 * Checks that the marks for decimals and dates come from the program's state, and that coma()
 * swaps a decimal mark in a text.
 */
#include "exchange/common/Regional.h"

#include "core/ProgramState.h"
#include "tests/support/TestEnv.h"

using namespace Qt::StringLiterals;

namespace {

class Regional : public testenv::ProgramTest {};

// regional() has to be called again after a setting changes. A cleared date separator falls back
// to "/".
TEST_F(Regional, TheFilesMarksAreTheProgramsSettings) {
    state().SeparadorDecimal = u"."_s;
    state().SeparadorFecha = u"-"_s;
    text::Regional r = intercambio::regional(state());
    EXPECT_EQ(r.decimal, u'.');
    EXPECT_EQ(r.date, u'-');
    state().SeparadorDecimal = u","_s;
    state().SeparadorFecha.clear();
    r = intercambio::regional(state());
    EXPECT_EQ(r.decimal, u',');
    EXPECT_EQ(r.date, u'/');
}

// A text already holding the target mark is left alone, so "1.234,5" keeps its thousands point;
// otherwise one mark turns: "1.2.3" gives "1,2.3".
TEST(Coma, OnlyTheFirstMarkOfATextWithoutTheOtherChanges) {
    const struct {
        const char16_t* texto;
        bool haciaComa;
        const char16_t* esperado;
    } casos[] = {
        {u"123.45", true, u"123,45"},
        {u"123,45", true, u"123,45"},
        {u"1.234,5", true, u"1.234,5"},
        {u"1.2.3", true, u"1,2.3"},
        {u"  12.5", true, u"  12,5"},
        {u"12", true, u"12"},
        {u"", true, u""},
        {u"12.", true, u"12,"},
        {u"123,45", false, u"123.45"},
        {u"123.45", false, u"123.45"},
        {u"1,2,3", false, u"1.2,3"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(intercambio::coma(QString::fromUtf16(c.texto), c.haciaComa),
                  QString::fromUtf16(c.esperado))
            << QString::fromUtf16(c.texto).toStdString();
}

} // namespace
