#include "platform/text/TextosFila.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using text::TextosFila;

QStringList muchas(int n) {
    QStringList r;
    for (int i = 0; i < n; ++i)
        r << QString::number(i);
    return r;
}

// Every row gives back its texts, whatever their characters and lengths:
// lengths and counts of one, two and three bytes, letters of two, three and
// four bytes in UTF-8.
TEST(TextosFila, EveryTextComesBackAsItWasLaid) {
    const QStringList filas[] = {
        {},
        {QString()},
        {u"E"_s, u"24-517"_s, u""_s, u"HNOS RUIZ"_s, u" "_s},
        {u"Peña"_s, u"ÑANDÚ"_s, u"5 €"_s, u"𝄞 clave"_s, u"😀"_s},
        {QString(200, u'a'), u"b"_s, QString(20000, u'ñ')},
        muchas(130),
    };
    for (const QStringList& textos : filas) {
        const TextosFila f(textos);
        EXPECT_EQ(f.size(), textos.size()) << textos.join(u'|').left(40).toStdString();
        EXPECT_EQ(f.isEmpty(), textos.isEmpty());
        for (qsizetype i = 0; i < textos.size(); ++i)
            EXPECT_EQ(f.value(i), textos[i]) << i;
        EXPECT_EQ(f.toList(), textos);
        EXPECT_TRUE(f == textos);
        EXPECT_EQ(f.value(textos.size()), QString());
        EXPECT_EQ(f.value(-1), QString());
    }
    const QString aislado(QChar(0xD800));
    EXPECT_EQ(TextosFila({aislado, u"x"_s}).toList(),
              (QStringList{QString(QChar::ReplacementCharacter), u"x"_s}));
    EXPECT_TRUE(TextosFila::de({u"Peña", QStringView(), u"😀"}) ==
                TextosFila({u"Peña"_s, QString(), u"😀"_s}));
}

TEST(TextosFila, APartIsCutAsAListCutsIt) {
    const QStringList textos{u"a"_s, u"b"_s, u"c"_s, u"d"_s};
    const TextosFila f(textos);
    const struct {
        qsizetype desde, n;
    } cortes[] = {{0, -1}, {1, 2}, {2, 5}, {4, 1}, {7, -1}, {-2, 3}};
    for (const auto& c : cortes)
        EXPECT_EQ(f.mid(c.desde, c.n), textos.mid(c.desde, c.n)) << c.desde << ' ' << c.n;
    EXPECT_EQ(f.first(), u"a"_s);
    EXPECT_EQ(f.last(), u"d"_s);
}

// A column written or added leaves the others as they were; a column past
// the end is no column to write.
TEST(TextosFila, WritingAColumnKeepsTheOthers) {
    TextosFila f{u"uno"_s, u"dos"_s, u"tres"_s};
    f[1] = u"DOS ñ"_s;
    f[3] = u"cuatro"_s;
    f << u"😀"_s << QString();
    EXPECT_EQ(f.toList(), (QStringList{u"uno"_s, u"DOS ñ"_s, u"tres"_s, u"😀"_s, QString()}));
    EXPECT_TRUE(f[0] == u"uno"_s);
    const QString segunda = f[1];
    EXPECT_EQ(segunda, u"DOS ñ"_s);
}

} // namespace
