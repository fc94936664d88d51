/*
 * Checks the values that reports print: masked licences and rings, prize counts taken as a
 * percentage, and rings without the leading zeros of their number. Each test walks literal inputs
 * beside the exact text or number expected, with no database or window. The masking functions take
 * a flag that turns hiding on, and most cases run with it on and off, because the unmasked result
 * has its own rules about blanks.
 */
#include "championships/comun/ValoresInforme.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

TEST(ValoresInforme, HiddenLicencesAndRings) {
    EXPECT_EQ(mascaraLicencia(u"1001"_s, false), u"1001"_s);
    EXPECT_EQ(mascaraLicencia(u"1001"_s, true), u"*******"_s);
    // The partner's column: one blank (no partner) stays, anything else is hidden.
    EXPECT_EQ(mascaraLicenciaTandem(u" "_s, true), u" "_s);
    // Two blanks are hidden although one blank stays: the value is compared as it comes, not
    // trimmed first.
    EXPECT_EQ(mascaraLicenciaTandem(u"  "_s, true), u"*******"_s);
    EXPECT_EQ(mascaraLicenciaTandem(u"*"_s, true), u"*******"_s);
    EXPECT_EQ(mascaraLicenciaTandem(u"N1004"_s, false), u"N1004"_s);
    const struct {
        QString anilla, oculta;
    } anillas[] = {
        {u"26-1234567"_s, u"26-1234***"_s}, // ten characters: seven kept
        {u" 26-123 "_s, u"26-***"_s},       // six (trimmed): three kept
        {u"26-12"_s, u"26-12"_s},           // five: as it is
    };
    for (const auto& a : anillas) {
        EXPECT_EQ(mascaraAnilla(a.anilla, true), a.oculta) << a.anilla.toStdString();
        // With hiding off the ring is still trimmed, so " 26-123 " comes back as "26-123".
        EXPECT_EQ(mascaraAnilla(a.anilla, false), a.anilla.trimmed());
    }
}

TEST(ValoresInforme, PrizeCountRoundsHalvesToEvenOverWideNumbers) {
    // 35 x 30 / 100 is 10.5 and gives 10, while 45 x 30 / 100 is 13.5 and gives 14: a half goes to
    // the even neighbour. In the last case the product is 1,200,000 before the division, so a
    // 16-bit intermediate would overflow.
    const struct {
        double palc, pct;
        qint32 cien;
    } casos[] = {{35, 30, 10},  {45, 30, 14},    {25, 30, 8},
                 {100, 25, 25}, {2000, 30, 600}, {40000, 30, 12000}};
    for (const auto& c : casos) {
        EXPECT_EQ(treintaCien(c.palc, c.pct), c.cien) << c.palc << " x " << c.pct;
    }
}

TEST(ValoresInforme, RingsCountWithoutTheLeadingZerosOfTheirNumber) {
    const struct {
        QString anilla, forma;
    } casos[] = {{u"14-076"_s, u"14-76"_s},
                 {u"14-76"_s, u"14-76"_s},
                 {u"14-000"_s, u"14-0"_s},
                 {u"23-045"_s, u"23-45"_s},
                 {u" 14-076  "_s, u"14-76"_s},
                 {u"14-1076"_s, u"14-1076"_s},
                 {u"26-0001234"_s, u"26-1234"_s},
                 // Past ten characters: the number is its first seven after the dash.
                 {u"14-00012345"_s, u"14-1234"_s},
                 {u" 14-0001234567 "_s, u"14-1234"_s},
                 {u"14-12345678"_s, u"14-12345678"_s},
                 {u"14-0001X34567"_s, u"14-0001X34567"_s}};
    // " 14-0001234567 " is cut to 0001234 and then loses its zeros, giving "14-1234".
    // "14-12345678" has no leading zero and stays whole, as does the number with an X among its
    // first seven characters. "14-000" keeps one zero.
    for (const auto& c : casos) {
        EXPECT_EQ(anillaCampeonato(c.anilla), c.forma) << c.anilla.toStdString();
    }
}

} // namespace

namespace {

TEST(ValoresInforme, TheRegionalPrintsHideLicencesAndRingsEachTheirWay) {
    const struct {
        Mascara m;
        QString valor, oculto;
    } casos[] = {
        {Mascara::SegundaLicencia, u"N1004"_s, u"********"_s},
        {Mascara::SegundaLicencia, u" "_s, u" "_s}, // no partner
        {Mascara::SegundaLicencia, u"0"_s, u"0"_s},
        {Mascara::LicenciaRevision, u"10"_s, u"********"_s},
        {Mascara::SegundaLicenciaRevision, u"N1004"_s, u"******"_s},
        {Mascara::SegundaLicenciaRevision, u" "_s, u" "_s},
        {Mascara::CuatroUltimas, u"0123456789"_s, u"012345****"_s},
        {Mascara::CuatroUltimas, u" 1001 "_s, u"****"_s},
        {Mascara::CuatroUltimas, u" "_s, u" "_s},
        {Mascara::AnillaAno, u"21-345"_s, u"21-******"_s},
        {Mascara::NumeroAnilla, u"21-1234567"_s, u"21-1234***"_s},
        {Mascara::NumeroAnilla, u"07-86"_s, u"07-***"_s},
        {Mascara::NumeroAnilla, u"07-861"_s, u"07-***"_s},
        {Mascara::NumeroAnilla, u"07"_s, u"07"_s},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(mascara(c.m, c.valor, true), c.oculto)
            << int(c.m) << " " << c.valor.toStdString();
        // With hiding off the value comes back with its blanks, unlike mascaraAnilla: " 1001 "
        // stays " 1001 ".
        EXPECT_EQ(mascara(c.m, c.valor, false), c.valor);
    }
}

} // namespace
