#include "common/lookups/Llamadores.h"
#include "core/NombresVentanas.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Caso {
    QString origen;
    QString activa;
    QString ventana;
    QString caja;
};

void comprobar(std::optional<lookups::Destino> (*f)(const QString&, const QString&),
               const Caso& c) {
    const auto d = f(c.origen, c.activa);
    ASSERT_TRUE(d.has_value()) << c.origen.toStdString();
    EXPECT_EQ(d->ventana, c.ventana);
    EXPECT_EQ(d->caja, c.caja) << c.origen.toStdString();
}

TEST(LookupCallers, ClubPickGoesToTheCallersBox) {
    const Caso casos[] = {
        {u"Socios"_s, {}, u"Socios"_s, u"Text2"_s},
        {u"Listado"_s, u"Text5"_s, u"Listado"_s, u"Text5"_s},
        {u"Listado"_s, u"Text3"_s, u"Listado"_s, u"Text3"_s},
        {u"Listado"_s, u"List1"_s, u"Listado"_s, u"Text3"_s},
        {u"Palomas1"_s, {}, u"Palomas1"_s, u"Text13"_s},
        // openers the original table left out
        {u"pcesta"_s, {}, u"pcesta"_s, u"Text1"_s},
        {u"crclubb"_s, u"Text4"_s, u"crclubb"_s, u"Text4"_s},
    };
    for (const Caso& c : casos) {
        comprobar(&lookups::destinoClub, c);
    }
    EXPECT_FALSE(lookups::destinoClub(u"socios"_s, {}).has_value()); // letter case counts
    // The venue arrivals window keeps its opener's club.
    EXPECT_FALSE(lookups::destinoClub(u"relojTC"_s, u"Text2"_s).has_value());
}

TEST(LookupCallers, MemberPickGoesToTheCallersBox) {
    const Caso casos[] = {
        {QString(core::ventanas::palomas), {}, u"palomas"_s, u"Text2"_s},
        {u"DatosConcur"_s, {}, u"DatosConcur"_s, u"Text3"_s},
        {u"BuscarL"_s, {}, u"BuscarL"_s, u"Text1"_s},
        {u"Listado"_s, {}, u"Listado"_s, u"Text5"_s},
        {u"Epterrit"_s, {}, u"Epterrit"_s, u"Text1"_s},
        {u"crclubb"_s, u"Text4"_s, u"crclubb"_s, u"Text4"_s}, // the licence box of the F1
    };
    for (const Caso& c : casos) {
        comprobar(&lookups::destinoSocio, c);
    }
    EXPECT_FALSE(lookups::destinoSocio(u"Club"_s, {}).has_value());
}

TEST(LookupCallers, RaceCodeIsTrimmedUnlessTheCallerKeepsItWhole) {
    EXPECT_TRUE(lookups::destinoConcurso(u"MclasF"_s, {})->recortar);
    EXPECT_FALSE(lookups::destinoConcurso(u"RColUni"_s, {})->recortar);
    EXPECT_FALSE(lookups::destinoConcurso(u"Ccncs"_s, {})->recortar);
    EXPECT_EQ(lookups::destinoConcurso(u"QuitaPR"_s, u"Text3"_s)->caja, u"Text3"_s);
    EXPECT_EQ(lookups::destinoConcurso(u"Idatose"_s, {})->caja, u"Text2"_s);
}

class SimpleClubLookupTargets : public testenv::ProgramTest {};

TEST_F(SimpleClubLookupTargets, ServesOnlyTheCallerWhoseFlagIsRaised) {
    ProgramState& s = state();
    s.FormOrigen = u"RTipe"_s;
    EXPECT_FALSE(lookups::destinoClubSimple(s).has_value()); // flag down
    s.AyudaClubRTipe = true;
    s.AyudaClub = true; // a stale flag of another window
    const auto d = lookups::destinoClubSimple(s);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->ventana, u"RTipe"_s);
    EXPECT_EQ(d->caja, u"Text1"_s);
    lookups::bajarBanderasClubSimple(s);
    EXPECT_FALSE(s.AyudaClub || s.AyudaClubRTipe || s.AyudaClubRBenci || s.AyudaClubIpaltipe);
}

} // namespace
