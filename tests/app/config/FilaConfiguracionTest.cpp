#include "app/config/FilaConfiguracion.h"

#include "core/ProgramState.h"
#include "tests/app/config/ConfigFixture.h"

using namespace Qt::StringLiterals;

namespace {

class FilaConfiguracionTest : public config_test::ConfigTest {
protected:
    config::DatosConfiguracion leer() { return config::leerConfiguracion(state().rsConfig); }
    void guardar(config::DatosConfiguracion& d) {
        config::guardarConfiguracion(state().rsConfig, d);
    }
};

TEST_F(FilaConfiguracionTest, ColumnsWithoutValueReadAsEmptyAndOptionsAsTheirRules) {
    // The fixture's row holds only the season, owner, region and type.
    const config::DatosConfiguracion d = leer();
    EXPECT_EQ(d.confano, u"2026"_s);
    EXPECT_EQ(d.comunidad, u"Kordia"_s);
    EXPECT_TRUE(d.codfed.isEmpty());
    EXPECT_TRUE(d.confpapel.isEmpty());
    EXPECT_TRUE(d.confsalto.isEmpty());
    EXPECT_FALSE(d.confutm);
    EXPECT_FALSE(d.confcoclu);
    EXPECT_FALSE(d.zczs);
    // No value in Nombre or tipedos is neither "S" nor an empty text.
    EXPECT_FALSE(d.apellidosPrimero);
    EXPECT_FALSE(d.tipesDos);
}

TEST_F(FilaConfiguracionTest, EmptyTextInNombreAndTipedosChoosesSurnameFirstAndTipesDos) {
    ponerConfig(u"Nombre"_s, u""_s);
    ponerConfig(u"tipedos"_s, u""_s);
    ponerConfig(u"rutat"_s, u"C:\\Stamm.mdb"_s);
    const config::DatosConfiguracion d = leer();
    EXPECT_TRUE(d.apellidosPrimero);
    EXPECT_TRUE(d.tipesDos);
    EXPECT_TRUE(d.rutat.isEmpty()); // the path shows with TipesCom only
}

TEST_F(FilaConfiguracionTest, TextsAreTrimmedOrUpperCasedAsStored) {
    config::DatosConfiguracion d = leer();
    d.comunidad = u" Vesperia "_s;
    d.tcampto = u"Insular "_s;
    d.confpapel = u" TipesC "_s;
    d.codfed = u" 12 "_s;
    d.rutacorreo = u" /correo/ "_s;
    d.federacion = u"federación norte"_s;
    d.confdesE = u"X"_s;
    guardar(d);
    EXPECT_EQ(leerConfig(u"comunidad"_s), u"Vesperia"_s);
    EXPECT_EQ(leerConfig(u"tcampto"_s), u"Insular"_s);
    EXPECT_EQ(leerConfig(u"confpapel"_s), u"TipesC"_s);
    EXPECT_EQ(leerConfig(u"codfed"_s), u"12"_s);
    EXPECT_EQ(leerConfig(u"rutacorreo"_s), u"/correo/"_s);
    EXPECT_EQ(leerConfig(u"federacion"_s), u"FEDERACIÓN NORTE"_s);
    EXPECT_EQ(leerConfig(u"confdesE"_s), u"D"_s);
    EXPECT_EQ(d.tcampto, u"Insular"_s);
}

TEST_F(FilaConfiguracionTest, RegionRuleDecidesTheStoredType) {
    const struct {
        QString comunidad, elegido, guardado;
    } casos[] = {
        {u"Brevanda"_s, u"Peninsular"_s, u"Insular"_s},
        {u"Kordia"_s, u"Insular"_s, u"Peninsular"_s},
        {u"Dalmira Alta"_s, u"Insular"_s, u"Peninsular"_s},
        {u"Vesperia"_s, u"Insular"_s, u"Insular"_s},
        {u""_s, u"Insular"_s, u""_s},
    };
    for (const auto& c : casos) {
        config::DatosConfiguracion d = leer();
        d.comunidad = c.comunidad;
        d.tcampto = c.elegido;
        guardar(d);
        EXPECT_EQ(leerConfig(u"tcampto"_s), c.guardado) << c.comunidad.toStdString();
        EXPECT_EQ(d.tcampto, c.guardado);
    }
}

TEST_F(FilaConfiguracionTest, ZoneStoredIsWhatTheBoxHoldsAndAnEmptyBoxStores30) {
    const struct {
        QVariant guardado;
        QString caja, resultado;
    } casos[] = {
        {u""_s, u"29"_s, u"29"_s}, // a zone typed over an empty one is kept
        {u"30"_s, u"29"_s, u"29"_s},
        {u"30"_s, u""_s, u"30"_s}, // an emptied box stores the usual zone
        {QVariant(), u""_s, u"30"_s},
    };
    for (const auto& c : casos) {
        ponerConfig(u"confsalto"_s, c.guardado);
        config::DatosConfiguracion d = leer();
        d.confsalto = c.caja;
        guardar(d);
        EXPECT_EQ(leerConfig(u"confsalto"_s), c.resultado) << c.caja.toStdString();
    }
}

TEST_F(FilaConfiguracionTest, TipesChoiceStoresExactlyOneProgramAndItsPath) {
    config::DatosConfiguracion d = leer();
    d.tipesDos = true;
    d.rutat = u"/datos/Stamm.mdb"_s;
    guardar(d);
    EXPECT_EQ(leerConfig(u"tipedos"_s), u"S"_s);
    EXPECT_EQ(leerConfig(u"tipecom"_s), u"N"_s);
    EXPECT_EQ(leerConfig(u"rutat"_s), u" "_s);

    d.tipesDos = false;
    d.rutat = u"  /datos/Stamm.mdb "_s;
    guardar(d);
    EXPECT_EQ(leerConfig(u"tipedos"_s), u"N"_s);
    EXPECT_EQ(leerConfig(u"tipecom"_s), u"S"_s);
    EXPECT_EQ(leerConfig(u"rutat"_s), u"/datos/Stamm.mdb"_s);
    EXPECT_EQ(leer().rutat, u"/datos/Stamm.mdb"_s);

    // The frame's own store keeps the path as typed.
    config::guardarRutaStamm(state().rsConfig, u" /otra/stamm.mdb"_s);
    EXPECT_EQ(leerConfig(u"rutat"_s), u" /otra/stamm.mdb"_s);
}

TEST_F(FilaConfiguracionTest, SwitchesAndOptionsReadBackAsStored) {
    config::DatosConfiguracion d = leer();
    d.confutm = true;
    d.confclubfed = true;
    d.conflanbert = true;
    d.confcoma = true;
    d.crcs = true;
    d.zczs = true;
    d.letral = false;
    d.confcoclu = true;
    d.confnosoc = true;
    d.confcocon = true;
    d.apellidosPrimero = true;
    guardar(d);
    EXPECT_EQ(leerConfig(u"confutm"_s), true);
    EXPECT_EQ(leerConfig(u"crcs"_s), u"S"_s);
    EXPECT_EQ(leerConfig(u"letral"_s), u"N"_s);
    EXPECT_EQ(leerConfig(u"eexcel"_s), u"N"_s);
    EXPECT_EQ(leerConfig(u"Nombre"_s), u"S"_s);
    EXPECT_EQ(leerConfig(u"confnoclu"_s), false);

    reabrirConfig();
    const config::DatosConfiguracion r = leer();
    EXPECT_TRUE(r.confutm);
    EXPECT_TRUE(r.confclubfed);
    EXPECT_TRUE(r.conflanbert);
    EXPECT_TRUE(r.confcoma);
    EXPECT_FALSE(r.conftipo);
    EXPECT_TRUE(r.crcs);
    EXPECT_TRUE(r.zczs);
    EXPECT_TRUE(r.confcoclu);
    EXPECT_FALSE(r.confnoclu);
    EXPECT_FALSE(r.confcosoc);
    EXPECT_TRUE(r.confnosoc);
    EXPECT_TRUE(r.apellidosPrimero);
}

TEST_F(FilaConfiguracionTest, ARefusedSaveLeavesTheRowAsItWas) {
    config::DatosConfiguracion d = leer();
    d.confnosist = u"OTRO NOMBRE"_s;
    d.confano = u"20266"_s; // wider than the column
    EXPECT_THROW(guardar(d), std::exception);
    EXPECT_EQ(leerConfig(u"confnosist"_s), u"CLUB"_s);
    EXPECT_EQ(leerConfig(u"confano"_s), u"2026"_s);
    // The recordset is usable again.
    d.confano = u"2026"_s;
    guardar(d);
    EXPECT_EQ(leerConfig(u"confnosist"_s), u"OTRO NOMBRE"_s);
}

TEST_F(FilaConfiguracionTest, AConfigurationWithoutRowGetsOne) {
    state().dbConfig.execute(u"delete from config"_s);
    reabrirConfig();
    config::DatosConfiguracion d = leer();
    EXPECT_TRUE(d.confano.isEmpty());
    d.confano = u"2026"_s;
    d.comunidad = u"Otras"_s;
    d.tcampto = u"Insular"_s;
    guardar(d);
    EXPECT_EQ(leerConfig(u"comunidad"_s), u"Otras"_s);
    EXPECT_EQ(leer().tcampto, u"Insular"_s); // the recordset stands on the new row
}

} // namespace
