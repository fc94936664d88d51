/*
 * Pins down the text rules of db::collation: how two texts compare, what LIKE matches, how typed
 * text becomes a pattern, and the order a sort gives. Each comparison case goes through compare,
 * compareUtf8 and key, which have to agree with one another. The cases are tables of inputs and
 * results, so a further rule is one more row.
 */
#include "platform/db/Collation.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace collation = db::collation;

namespace {

struct CompareCase {
    const char16_t* a;
    const char16_t* b;
    // Just the sign is compared, so the functions are free to return other magnitudes.
    int expected; // sign
};

TEST(Collation, ComparesWithoutCaseOrTrailingBlanksButWithAccents) {
    // Base letters decide first and accents break the tie: Álamo comes after alamo but before
    // alba, and Àa before Áb. The ñ is a letter of its own, after nz and before oso. Trailing
    // blanks do not count, while a leading one does. The last pair holds a character that takes
    // two UTF-16 units and four UTF-8 bytes.
    const CompareCase cases[] = {
        {u"GARCIA", u"garcia", 0}, {u"García", u"GARCÍA", 0},
        {u"ÁÉÍÓÚ", u"áéíóú", 0},   {u"García", u"GARCIA", 1},
        {u"acción", u"accion", 1}, {u"Müller", u"MULLER", 1},
        {u"Álamo", u"alamo", 1},   {u"Álamo", u"alba", -1},
        {u"Àa", u"Áb", -1},        {u"Æsir", u"æSIR", 0},
        {u"ABC   ", u"abc", 0},    {u"", u"   ", 0},
        {u"año", u"AÑO", 0},       {u"año", u"ano", 1},
        {u"niño", u"nino", 1},     {u"ñu", u"oso", -1},
        {u"ñu", u"nz", 1},         {u" abc", u"abc", -1},
        {u"a", u"B", -1},          {u"Z", u"a", 1},
        {u"10", u"9", -1},         {u"-", u"0", -1},
        {u"9", u"a", -1},          {u"26-123", u"26-1234", -1},
        {u"abc", u"abcd", -1},     {u"r-\U0001D11E", u"R-\U0001D11E  ", 0},
    };
    for (const CompareCase& c : cases) {
        const int got = collation::compare(QStringView(c.a), QStringView(c.b));
        // Reduces a result to -1, 0 or 1: for 7 it is 1 - 0, for -7 it is 0 - 1.
        EXPECT_EQ((got > 0) - (got < 0), c.expected)
            << QStringView(c.a).toString().toStdString() << " vs "
            << QStringView(c.b).toString().toStdString();
        const QByteArray ua = QStringView(c.a).toString().toUtf8();
        const QByteArray ub = QStringView(c.b).toString().toUtf8();
        // Lengths are in bytes, not characters: año is 3 characters but 4 bytes.
        const int raw =
            collation::compareUtf8(ua.constData(), int(ua.size()), ub.constData(), int(ub.size()));
        EXPECT_EQ((raw > 0) - (raw < 0), c.expected) << "utf-8 " << ua.constData();
        // Texts that compare equal, and only they, hash alike.
        EXPECT_EQ(collation::key(QStringView(c.a)) == collation::key(QStringView(c.b)),
                  c.expected == 0)
            << "key " << ua.constData() << " vs " << ub.constData();
    }
}

struct LikeCase {
    const char16_t* value;
    const char16_t* pattern;
    bool matches;
};

TEST(Collation, LikeUsesTheEngineWildcards) {
    // The pattern must cover the whole value, so ab does not match a, though trailing blanks in
    // the value are let go. A range takes accented letters by their place, so á is in [a-c], while
    // a listed [áé] does not take a plain a. Brackets make a star literal, and % and _ are
    // ordinary characters.
    const LikeCase cases[] = {
        {u"GARCIA PEREZ", u"garc*", true},
        {u"García", u"GARCÍA", true},
        {u"García", u"GARCIA", false},
        {u"García", u"garc?a", true},
        {u"á", u"[a-c]", true},
        {u"á", u"[áé]", true},
        {u"a", u"[áé]", false},
        {u"GARCIA", u"*CIA", true},
        {u"GARCIA", u"*RC*", true},
        {u"GARCIA", u"G?RCIA", true},
        {u"GARCIA", u"G?CIA", false},
        {u"A1", u"A#", true},
        {u"AB", u"A#", false},
        {u"B", u"[a-c]", true},
        {u"D", u"[a-c]", false},
        {u"D", u"[!a-c]", true},
        {u"b", u"[!a-c]", false},
        {u"a*b", u"a[*]b", true},
        {u"axb", u"a[*]b", false},
        {u"50%", u"50%", true},
        {u"5_0", u"5_0", true},
        {u"abc  ", u"abc", true},
        {u"", u"*", true},
        {u"Muñoz", u"MUÑ*", true},
        {u"Munoz", u"MUÑ*", false},
        {u"x", u"", false},
        {u"ab", u"a", false},
    };
    for (const LikeCase& c : cases) {
        EXPECT_EQ(collation::like(QStringView(c.value), QStringView(c.pattern)), c.matches)
            << QStringView(c.value).toString().toStdString() << " LIKE "
            << QStringView(c.pattern).toString().toStdString();
    }
}

TEST(Collation, TypedTextsMatchLiterally) {
    // Each text carries characters that mean something in a pattern, so the helpers have to
    // neutralise them; [x even opens a set that it never closes.
    for (const char16_t* typed : {u"a*b", u"[x", u"50#?", u"!]-"}) {
        const QString text = QStringView(typed).toString();
        EXPECT_TRUE(collation::like(QString(text + u"tail"_s), collation::likeStartsWith(text)))
            << text.toStdString();
        EXPECT_TRUE(collation::like(text, collation::likeLiteral(text))) << text.toStdString();
    }
    // The other half of the proof: taken as wildcards, a?b would match aXb and 50# would match
    // 501.
    EXPECT_FALSE(collation::like(u"aXb"_s, collation::likeLiteral(u"a?b")));
    EXPECT_FALSE(collation::like(u"501"_s, collation::likeLiteral(u"50#")));
    EXPECT_FALSE(collation::like(u"xa"_s, collation::likeStartsWith(u"a")));
    EXPECT_TRUE(collation::like(u"ÁLAMO"_s, collation::likeStartsWith(u"ála")));
}

TEST(Collation, SortsInSpanishOrder) {
    QStringList words = {u"oso"_s, u"Ñandú"_s, u"nube"_s,  u"Álamo"_s, u"zorro"_s, u"alba"_s,
                         u"10"_s,  u"2"_s,     u"abeto"_s, u"Nadal"_s, u"alamo"_s};
    // alamo and Álamo do not compare equal, so their order is settled even though std::sort may
    // reorder equal elements. Digits go character by character, which puts 10 before 2.
    std::sort(words.begin(), words.end(),
              [](const QString& a, const QString& b) { return collation::compare(a, b) < 0; });
    const QStringList expected = {u"10"_s,    u"2"_s,    u"abeto"_s, u"alamo"_s,
                                  u"Álamo"_s, u"alba"_s, u"Nadal"_s, u"nube"_s,
                                  u"Ñandú"_s, u"oso"_s,  u"zorro"_s};
    EXPECT_EQ(words, expected);
}

} // namespace
