/*
 * Checks how formaLicencia() rewrites a licence. One table takes a federation and a "Normal" club
 * through the three forms, the other shows "A75" coming back whole for another installation or
 * club type.
 */
#include "exchange/common/Licencias.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::Instalacion;
using intercambio::FormaLicencia;

namespace {

// A single leading letter goes, along with a hyphen after it: "AB75" leaves "B75", which is no
// number, so Numerica gives "0", as for an empty licence. Numerica also drops leading zeros
// ("A0075" to "75"), where SinPrefijo keeps them ("0075").
TEST(Licencias, AFederationTakesTheLetterOffANormalClubsLicences) {
    const struct {
        const char16_t* leida;
        const char16_t *numerica, *sinPrefijo;
    } casos[] = {
        {u"A75", u"75", u"75"},     {u"A-75", u"75", u"75"}, {u"075", u"75", u"075"},
        {u" A75 ", u"75", u"75"},   {u"AB75", u"0", u"B75"}, {u"", u"0", u""},
        {u"A0075", u"75", u"0075"},
    };
    for (const auto& c : casos) {
        const QString l = QString::fromUtf16(c.leida);
        const auto forma = [&](FormaLicencia f) {
            return intercambio::formaLicencia(l, f, Instalacion::Federacion, u"Normal"_s);
        };
        EXPECT_EQ(forma(FormaLicencia::Numerica), QString::fromUtf16(c.numerica))
            << QString::fromUtf16(c.leida).toStdString();
        EXPECT_EQ(forma(FormaLicencia::SinPrefijo), QString::fromUtf16(c.sinPrefijo))
            << QString::fromUtf16(c.leida).toStdString();
        EXPECT_EQ(forma(FormaLicencia::ComoLeida), l.trimmed());
    }
}

// The club type is compared letter for letter, so "normal" does not count as "Normal".
TEST(Licencias, ElsewhereTheLicenceStaysAsRead) {
    const struct {
        Instalacion instalacion;
        const char16_t* tipo;
    } casos[] = {
        {Instalacion::Federacion, u"Colombodromo"},
        {Instalacion::Federacion, u""}, // no club found
        {Instalacion::Federacion, u"normal"},
        {Instalacion::Club, u"Normal"},
    };
    for (const auto& c : casos)
        for (const FormaLicencia f : {FormaLicencia::Numerica, FormaLicencia::SinPrefijo})
            EXPECT_EQ(
                intercambio::formaLicencia(u"A75"_s, f, c.instalacion, QString::fromUtf16(c.tipo)),
                u"A75"_s)
                << QString::fromUtf16(c.tipo).toStdString();
}

} // namespace
