#include "core/ReglasConfiguracion.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ReglasConfiguracion, RegionGivesItsCodeAndTheCodeWhoseRulesApply) {
    const struct {
        QString comunidad, codigo, region;
    } casos[] = {
        {u"Kordia"_s, u"Kor"_s, u"Kor"_s},
        {u"Vesperia"_s, u"Ves"_s, u"Ves"_s},
        {u"Brezalia"_s, u"Bre"_s, u"Zir"_s},
        {u"Dalmira Alta"_s, u"Dal"_s, u"Dal"_s},
        {u"Nolmara"_s, u"Nol"_s, u"Zir"_s},
        {u"Brevanda"_s, u"Bre"_s, u"Zir"_s},
        {u"Ustrava"_s, u"Ust"_s, u"Ust"_s},
        {u"Otras"_s, u"Zir"_s, u"Zir"_s},
        {u" "_s, u" "_s, u"Zir"_s},
        {u""_s, u""_s, u"Zir"_s},
        {u"Kordiana Sur"_s, u"Kor"_s, u"Kor"_s},
        {u"kordia"_s, u"kor"_s, u"Zir"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.comunidad.toStdString());
        EXPECT_EQ(core::codigoComunidad(c.comunidad), c.codigo);
        EXPECT_EQ(core::codigoRegion(c.comunidad), c.region);
    }
}

TEST(ReglasConfiguracion, RegionDecidesTheChampionshipTypeStored) {
    const struct {
        QString comunidad, elegido, guardado;
    } casos[] = {
        {u"Brevanda"_s, u"Peninsular"_s, u"Insular"_s},
        {u"Kordia"_s, u"Insular"_s, u"Peninsular"_s},
        {u"Dalmira Alta"_s, u"Insular"_s, u"Peninsular"_s},
        {u"Dalmira Alta"_s, u""_s, u"Peninsular"_s},
        {u"Vesperia"_s, u"Insular"_s, u"Insular"_s},
        {u"Otras"_s, u" Peninsular "_s, u"Peninsular"_s},
        {u"Nueva Region"_s, u"Insular"_s, u"Insular"_s}, // typed by hand: as chosen
        {u""_s, u"Insular"_s, u""_s},
        {u"  "_s, u"Peninsular"_s, u""_s},
        {u" Kordia "_s, u"Insular"_s, u"Peninsular"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.comunidad.toStdString() + " / " + c.elegido.toStdString());
        EXPECT_EQ(core::tipoCampeonatoDeRegion(c.comunidad, c.elegido), c.guardado);
    }
}

TEST(ReglasConfiguracion, NationalSettingsAreLockedOnlyForClubsOfKorAndZir) {
    const struct {
        core::Instalacion tipo;
        QString codRegion;
        bool editable;
    } casos[] = {
        {core::Instalacion::Federacion, u"Kor"_s, true},
        {core::Instalacion::Federacion, u"Zir"_s, true},
        {core::Instalacion::Club, u"Kor"_s, false},
        {core::Instalacion::Club, u"Zir"_s, false},
        {core::Instalacion::Club, u"Dal"_s, true},
        {core::Instalacion::Club, u"Ves"_s, true},
        {core::Instalacion::Club, u"Bre"_s, true},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(core::nacionalEditable(c.tipo, c.codRegion), c.editable)
            << core::nombreInstalacion(c.tipo).toStdString() << " " << c.codRegion.toStdString();
    }
}

TEST(ReglasConfiguracion, OffersTheRegionsAndTypesInTheirOrder) {
    EXPECT_EQ(core::regiones(),
              (QStringList{u"Kordia"_s, u"Vesperia"_s, u"Brezalia"_s, u"Dalmira Alta"_s,
                           u"Nolmara"_s, u"Brevanda"_s, u"Ustrava"_s, u"Otras"_s}));
    EXPECT_EQ(core::tiposCampeonato(), (QStringList{u"Peninsular"_s, u"Insular"_s}));
}
