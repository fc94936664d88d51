/*
 * Checks the conversion between UTF-16 text and Windows-1252 bytes in both directions. Encoding
 * replaces each character the code page lacks with one question mark and reports how many there
 * were, through an optional pointer or, when appending, as the return value. The tests go from
 * single bytes to long lines that mix ASCII runs with other characters.
 */
#include "platform/text/Cp1252.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
    QByteArray all;
    // The counter is an int because an unsigned char never reaches 256 and the loop would not end.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    // Starting at -1 shows that the encoder writes the count even when it is zero.
    qsizetype unmappable = -1;
    EXPECT_EQ(text::encodeCp1252(text::decodeCp1252(all), &unmappable), all);
    EXPECT_EQ(unmappable, 0);
}

TEST(Cp1252, TheUpperHalfMapsToItsCharacters) {
    // 0x81 has no character in the code page and is paired with the control character U+0081;
    // without that the round trip of every byte would lose it.
    const struct {
        unsigned char byte;
        char16_t ch;
    } cases[] = {
        {0x80, u'€'}, {0x82, u'‚'}, {0x85, u'…'},   {0x8A, u'Š'},   {0x8C, u'Œ'},
        {0x91, u'‘'}, {0x93, u'“'}, {0x96, u'–'},   {0x97, u'—'},   {0x99, u'™'},
        {0x9C, u'œ'}, {0x9F, u'Ÿ'}, {0x81, 0x0081}, {0xA0, 0x00A0}, {0xAA, u'ª'},
        {0xBA, u'º'}, {0xD1, u'Ñ'}, {0xF1, u'ñ'},   {0xE1, u'á'},   {0xFC, u'ü'},
    };
    for (const auto& c : cases) {
        const QByteArray byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(text::decodeCp1252(byte), QString(QChar(c.ch))) << int(c.byte);
        EXPECT_EQ(text::encodeCp1252(QString(QChar(c.ch))), byte) << int(c.byte);
    }
}

TEST(Cp1252, CharactersItCannotHoldBecomeQuestionMarksAndAreCounted) {
    qsizetype unmappable = 0;
    // Greek omega, a Polish l and an emoji outside the basic plane.
    const QByteArray out = text::encodeCp1252(u"Ω-Peña-ł-😀"_s, &unmappable);
    // The literal is split after \xF1 because the "a" that follows would be read as one more hex
    // digit. The emoji is two UTF-16 units but gives one "?" and counts once.
    EXPECT_EQ(out, QByteArray("?-Pe\xF1"
                              "a-?-?"));
    EXPECT_EQ(unmappable, 3);
}

// Plain ASCII goes through in runs; what breaks a run, and a pair of
// surrogates across the end of one, is still one character each.
TEST(Cp1252, LongLinesKeepEveryCharacterWhereverItFalls) {
    // The lengths lie around multiples of 16. With 15, the "ñ" is at index 15, the "€" at 16, and
    // the two halves of the emoji at 31 and 32.
    for (int at : {0, 1, 15, 16, 17, 31, 40}) {
        const QString line =
            QString(at, u'a') + u"ñ€"_s + QString(14, u'b') + u"😀z"_s + QString(33, u'c') + u"Ω"_s;
        QByteArray out("head:");
        // The emoji and the omega make the 2, and the bytes already in the buffer must stay in
        // front.
        EXPECT_EQ(text::appendCp1252(out, line), 2) << at;
        EXPECT_EQ(out, QByteArray("head:") + QByteArray(at, 'a') + "\xF1\x80" +
                           QByteArray(14, 'b') + "?z" + QByteArray(33, 'c') + "?")
            << at;
        EXPECT_EQ(text::encodeCp1252(line), out.mid(5)) << at;
    }
}

} // namespace
