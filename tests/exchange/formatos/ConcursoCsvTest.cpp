#include "exchange/formatos/ConcursoCsv.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ConcursoCsv, LinesAreFilledTo252WithTheSeparatorsInPlace) {
    const text::RecordWriter w(formatos::concursoCsv(),
                               formatos::opcionesConcursoCsv({u',', u'/'}));
    const QString titulos = w.captionLine();
    EXPECT_EQ(titulos.size(), 163);
    EXPECT_TRUE(titulos.startsWith(u"Anilla------;CoConc;LicSocio--;Club;Pais;Comprobacio;Dia;"
                                   u"Rosor--;Velocidad;Distanc;Cta;A\u00f1o-;NombreSocio"_s));
    EXPECT_TRUE(titulos.endsWith(u"-;NombreClub-----;Nun-"_s));

    text::Record r(formatos::concursoCsv());
    r.set(u"anilla"_s, u"24-00123456"_s);
    r.set(u"cocodigo"_s, u"24001"_s);
    r.set(u"socio"_s, u"A75"_s);
    r.set(u"club"_s, u"0101"_s);
    r.set(u"ano"_s, u"2025"_s);
    r.set(u"snombre"_s, u"PEÑA; LOS AMIGOS"_s);
    for (const int n : {1, 10, 123}) {
        r.set(u"linea"_s, n);
        const QString l = w.line(r);
        EXPECT_EQ(l.size(), 252);
        for (const int c : {11, 18, 29, 34, 38, 50, 53, 69, 79, 87, 91, 96, 137, 168})
            EXPECT_EQ(l[c - 1], u';') << c;
        EXPECT_EQ(l.left(11), u"24-0012345;"_s);
        EXPECT_EQ(l.mid(69, 22), u"0        ;0      ;0  ;"_s);
        EXPECT_EQ(l.mid(96, 16), u"PEÑA, LOS AMIGOS"_s);
        EXPECT_EQ(l.mid(168).trimmed(), QString::number(n));
    }
    EXPECT_EQ(QString::fromUtf16(formatos::kFinConcursoCsv), u"*****"_s);
}

} // namespace
