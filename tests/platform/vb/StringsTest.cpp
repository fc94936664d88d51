/*
 * Checks the text functions of the vb namespace: cutting, searching, replacing, trimming, changing
 * case and padding. Positions count from one and 0 means not found, unlike QString's own indexes,
 * so many cases sit on the first position, the last one and the one just past the end. A length or
 * position that runs beyond the text is cut short, while a negative length or a position of 0
 * raises an error, which errorOf catches for comparison.
 */
#include "platform/vb/Strings.h"
#include "platform/vb/Error.h"

#include "tests/platform/vb/ErrorOf.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using vbtest::errorOf;

TEST(TextFunctions, MidLeftRightCountFromOneAndStopAtTheEnd) {
    const QString s = u"24-0071234"_s;
    EXPECT_EQ(vb::Mid(s, 1, 2), u"24"_s);
    EXPECT_EQ(vb::Mid(s, 4), u"0071234"_s);
    // The text has 10 characters, so only two are left from position 9, and fewer than the
    // requested ten come back without an error. Position 11, just past the end, gives an empty
    // text.
    EXPECT_EQ(vb::Mid(s, 9, 10), u"34"_s);
    EXPECT_EQ(vb::Mid(s, 11), u""_s);
    EXPECT_EQ(vb::Mid(s, 50, 2), u""_s);
    EXPECT_EQ(vb::Mid(s, 3, 0), u""_s);
    EXPECT_EQ(vb::Left(s, 2), u"24"_s);
    EXPECT_EQ(vb::Left(s, 99), s);
    EXPECT_EQ(vb::Right(s, 4), u"1234"_s);
    EXPECT_EQ(vb::Right(s, 0), u""_s);
    EXPECT_EQ(vb::Right(u"ab"_s, 5), u"ab"_s);
    // Characters are counted, not bytes: this text takes 7 bytes in UTF-8.
    EXPECT_EQ(vb::Len(u"Ñandú"_s), 5);
}

TEST(TextFunctions, PositionsOutOfRangeAreInvalidCalls) {
    EXPECT_EQ(errorOf([] { vb::Mid(u"abc"_s, 0, 1); }), vb::Error::InvalidProcedureCall);
    EXPECT_EQ(errorOf([] { vb::Mid(u"abc"_s, 1, -2); }), vb::Error::InvalidProcedureCall);
    // Tested apart from -2 because QString::mid takes -1 to mean up to the end, a meaning that
    // must not come through here.
    EXPECT_EQ(errorOf([] { vb::Mid(u"abc"_s, 1, -1); }), vb::Error::InvalidProcedureCall);
    EXPECT_EQ(errorOf([] { vb::Left(u"abc"_s, -1); }), vb::Error::InvalidProcedureCall);
    EXPECT_EQ(errorOf([] { vb::Right(u"abc"_s, -1); }), vb::Error::InvalidProcedureCall);
    EXPECT_EQ(errorOf([] { vb::InStr(0, u"abc"_s, u"a"_s); }), vb::Error::InvalidProcedureCall);
    EXPECT_EQ(errorOf([] { vb::Space(-1); }), vb::Error::InvalidProcedureCall);
}

TEST(TextFunctions, InStrFindsOneBasedPositionsOrZero) {
    // The position returned counts from the beginning of the text, not from start: searching
    // "a-b-c" from 4 gives 4. An empty search text is found at start itself, a start past the end
    // gives 0, and case matters unless the caller says otherwise.
    const struct {
        qsizetype start;
        const char16_t* s;
        const char16_t* find;
        qsizetype expected;
    } cases[] = {
        {1, u"19-12345", u"-", 3}, {4, u"a-b-c", u"-", 4},    {5, u"a-b-c", u"-", 0},
        {1, u"abc", u"x", 0},      {1, u"", u"a", 0},         {2, u"abc", u"", 2},
        {9, u"abc", u"a", 0},      {1, u"abcabc", u"cab", 3}, {1, u"ABC", u"b", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::InStr(c.start, QString::fromUtf16(c.s), QString::fromUtf16(c.find)),
                  c.expected)
            << QString::fromUtf16(c.s).toStdString() << " " << c.start;
    EXPECT_EQ(vb::InStr(u"ÑANDÚ"_s, u"ñandú"_s, Qt::CaseInsensitive), 1);
    EXPECT_EQ(vb::InStr(u"x:y"_s, u":"_s), 2);
}

TEST(TextFunctions, InStrRevFindsTheLastPosition) {
    EXPECT_EQ(vb::InStrRev(u"C:\\Datos\\Pal26.mdb"_s, u"\\"_s), 9);
    // The start is the last position a match may reach, not the last where it may begin.
    EXPECT_EQ(vb::InStrRev(u"a-b-c"_s, u"-"_s, 3), 2);
    EXPECT_EQ(vb::InStrRev(u"a-b-c"_s, u"-"_s, 1), 0);
    // The match at 3 would extend to position 4, so the one at 1 is returned.
    EXPECT_EQ(vb::InStrRev(u"abab"_s, u"ab"_s, 3), 1);
    EXPECT_EQ(vb::InStrRev(u"abc"_s, u"x"_s), 0);
    // A start beyond the end of the text finds nothing, even though the letter is there.
    EXPECT_EQ(vb::InStrRev(u"abc"_s, u"c"_s, 9), 0);
}

TEST(TextFunctions, ReplaceChangesEveryOccurrenceOrTheFirstCount) {
    EXPECT_EQ(vb::Replace(u"300.50"_s, u"."_s, u","_s), u"300,50"_s);
    EXPECT_EQ(vb::Replace(u"a.b.c"_s, u"."_s, u""_s), u"abc"_s);
    EXPECT_EQ(vb::Replace(u"a.b.c"_s, u"."_s, u"-"_s, 1, 1), u"a-b.c"_s);
    // With a start, the result begins at that position and what lies before it is dropped: from 3,
    // "abcabc" leaves "cabc", which becomes "caXc".
    EXPECT_EQ(vb::Replace(u"abcabc"_s, u"b"_s, u"X"_s, 3), u"caXc"_s);
    // Matches are taken from the left and do not overlap, so the first two letters are replaced
    // and the third remains.
    EXPECT_EQ(vb::Replace(u"aaa"_s, u"aa"_s, u"b"_s), u"ba"_s);
    // An empty search text replaces nothing and leaves the text as it was.
    EXPECT_EQ(vb::Replace(u"abc"_s, u""_s, u"x"_s), u"abc"_s);
}

TEST(TextFunctions, TrimRemovesBlanksOnly) {
    EXPECT_EQ(vb::Trim(u"  a b  "_s), u"a b"_s);
    EXPECT_EQ(vb::LTrim(u"  a  "_s), u"a  "_s);
    EXPECT_EQ(vb::RTrim(u"  a  "_s), u"  a"_s);
    // Only the space character is removed; QString::trimmed would take the tabs as well.
    EXPECT_EQ(vb::Trim(u"\ta\t"_s), u"\ta\t"_s);
    EXPECT_EQ(vb::Trim(u"    "_s), u""_s);
    // The same over stored bytes.
    for (const char* t : {"  a b  ", "\ta\t", "    ", "", " peña ", "a"}) {
        // TrimBytes must agree with Trim without decoding first. That is possible in UTF-8 because
        // no byte of a multi-byte character equals a space, as the ñ in one of the cases shows.
        const QByteArray b(t);
        EXPECT_EQ(QString::fromUtf8(vb::TrimBytes(b)), vb::Trim(QString::fromUtf8(b))) << t;
    }
}

TEST(TextFunctions, CaseChangesCoverAccentsAndEnye) {
    EXPECT_EQ(vb::UCase(u"peña ávila güell"_s), u"PEÑA ÁVILA GÜELL"_s);
    EXPECT_EQ(vb::LCase(u"PEÑA ÁVILA"_s), u"peña ávila"_s);
}

TEST(TextFunctions, PaddingFunctionsFillAndCut) {
    EXPECT_EQ(vb::Space(3), u"   "_s);
    EXPECT_EQ(vb::String(4, u'-'), u"----"_s);
    EXPECT_EQ(vb::String(0, u'-'), u""_s);
    EXPECT_EQ(vb::LSet(u"ab"_s, 4), u"ab  "_s);
    EXPECT_EQ(vb::RSet(u"ab"_s, 4), u"  ab"_s);
    EXPECT_EQ(vb::LSet(u"abcdef"_s, 4), u"abcd"_s);
    // A text that is too long loses its end under RSet too: aligning to the right affects only the
    // padding, not which characters are kept.
    EXPECT_EQ(vb::RSet(u"abcdef"_s, 4), u"abcd"_s);
    // Part of a text, laid as the text itself would be; nothing at all is blanks.
    const QString anilla = u"26-0001234"_s;
    // The view asks for 8 characters but only 7 remain from index 3, so five blanks complete the
    // width of 12.
    EXPECT_EQ(vb::LSet(QStringView(anilla).mid(3, 8), 12), u"0001234     "_s);
    EXPECT_EQ(vb::LSet(QStringView(anilla).left(2), 1), u"2"_s);
    EXPECT_EQ(vb::LSet(QStringView(), 3), u"   "_s);
    EXPECT_EQ(vb::LSet(anilla, 10), anilla);
    EXPECT_EQ(vb::LSet(anilla, 0), QString());
    EXPECT_THROW(vb::LSet(QStringView(anilla), -1), vb::Error);
}

} // namespace
