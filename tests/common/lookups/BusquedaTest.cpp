#include "common/lookups/Busqueda.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using lookups::TipoBusqueda;

namespace {

TEST(RingSearchBox, PutsADashInThirdPlaceWhenLeft) {
    const std::pair<QString, QString> casos[] = {
        {u"05/774"_s, u"05-774"_s},          {u"05774"_s, u"05-774"_s},
        {u"05-774"_s, u"05-774"_s},          {u"05/0774"_s, u"05-0774"_s},
        {u"00-0000000"_s, u"00-0000000"_s},  {u""_s, u"-"_s},
        {u"0512345678"_s, u"05-12345678"_s},
    };
    for (const auto& [tecleado, esperado] : casos) {
        EXPECT_EQ(lookups::normalizarAnillaBusqueda(tecleado), esperado) << tecleado.toStdString();
    }
}

struct CasoAceptar {
    TipoBusqueda tipo;
    QString caja;
    QString texto;
    bool aceptada;
};

TEST(SearchDialogAccept, HandsBackTheTrimmedTextUnlessItIsTheMask) {
    const CasoAceptar casos[] = {
        {TipoBusqueda::Anilla, u"00-0000000"_s, u"00-0000000"_s, false},
        {TipoBusqueda::Anilla, u"05-0774"_s, u"05-774"_s, true}, // zeros go: the ring is found
        {TipoBusqueda::Anilla, u"-"_s, u"-"_s, true},
        {TipoBusqueda::Licencia, u"0000000000"_s, u"0000000000"_s, false},
        {TipoBusqueda::Licencia, u"  1234 "_s, u"1234"_s, true},
        {TipoBusqueda::Club, u"0000"_s, u"0000"_s, false},
        {TipoBusqueda::Club, u"123456"_s, u"123456"_s, true}, // no limit, nothing cut
        {TipoBusqueda::Club, u"   "_s, u""_s, false},
        {TipoBusqueda::Club, u" 0000 "_s, u"0000"_s, false},
    };
    for (const CasoAceptar& c : casos) {
        const auto r = lookups::aceptarBusqueda(c.tipo, c.caja);
        EXPECT_EQ(r.textoBuscado, c.texto) << c.caja.toStdString();
        EXPECT_EQ(r.aceptada, c.aceptada) << c.caja.toStdString();
    }
}

TEST(SearchDialogForms, HaveTheirCaptionsAndMasks) {
    EXPECT_EQ(lookups::formaBusqueda(TipoBusqueda::Anilla).titulo, u"Buscar Anilla"_s);
    EXPECT_EQ(lookups::formaBusqueda(TipoBusqueda::Anilla).limite, 10);
    EXPECT_EQ(lookups::formaBusqueda(TipoBusqueda::Licencia).mascara, u"0000000000"_s);
    EXPECT_EQ(lookups::formaBusqueda(TipoBusqueda::Club).titulo, u"Buscar Club"_s);
}

} // namespace
