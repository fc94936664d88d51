#include "app/config/FilaCamptos.h"

#include "core/ProgramState.h"
#include "tests/app/config/ConfigFixture.h"

using namespace Qt::StringLiterals;

namespace {

class FilaCamptosTest : public config_test::ConfigTest {
protected:
    db::Recordset abrir() {
        return state().dbPal.openRecordset(u"select * from camptos order by csega"_s);
    }
    // The row the start-up writes into an empty table.
    void filaInicial() {
        state().dbPal.execute(
            u"insert into camptos (nv, nm, nf, ngf, np, npa, nr, rv, rm, rf, rgf, rp, rpa, rpe, "
            u"quitar, unir, uvmf, c13, c14) values ('5','5','5','3','5','5','3','10','10','10',"
            u"'10','10','10','3', False, False, 'S', 'N', 'S')"_s);
    }
};

TEST_F(FilaCamptosTest, ViewFollowsInstallationAndRegionCode) {
    const struct {
        core::Instalacion tipo;
        QString codigo, tcampto;
        bool nacional;
        QString titulo, tituloNacional;
        bool social, seguridad;
    } casos[] = {
        {core::Instalacion::Federacion, u"Kor"_s, u"Peninsular"_s, true,
         u"Campeonatos Nac. y Reg."_s, u"Nac.Peninsular"_s, false, true},
        {core::Instalacion::Federacion, u"Dal"_s, u"Insular"_s, true, u"Campeonatos Nac. y Reg."_s,
         u"Nac.Insular"_s, false, false},
        {core::Instalacion::Club, u"Kor"_s, u"Peninsular"_s, false, u"Campeonatos Regionales"_s,
         u"Nac.Peninsular"_s, true, true},
        {core::Instalacion::Club, u"Zir"_s, u""_s, false, u"Campeonatos Regionales"_s,
         u"Nac.Insular"_s, true, false},
        {core::Instalacion::Club, u"Bre"_s, u"Insular"_s, true, u"Campeonatos Nac. y Reg."_s,
         u"Nac.Insular"_s, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(core::nombreInstalacion(c.tipo).toStdString() + " " + c.codigo.toStdString());
        const config::VistaCamptos v = config::vistaCamptos(c.tipo, c.codigo, c.tcampto);
        EXPECT_EQ(v.nacionalEditable, c.nacional);
        EXPECT_EQ(v.titulo, c.titulo);
        EXPECT_EQ(v.tituloNacional, c.tituloNacional);
        EXPECT_EQ(v.socialVisible, c.social);
        EXPECT_EQ(v.seguridad, c.seguridad);
    }
}

TEST_F(FilaCamptosTest, StartUpRowReadsAsItsDefaults) {
    filaInicial();
    const auto vista = config::vistaCamptos(core::Instalacion::Club, u"Dal"_s, u"Peninsular"_s);
    config::DatosCamptos d;
    ASSERT_TRUE(config::leerCamptos(abrir(), vista, d));
    EXPECT_EQ((QStringList{d.nv, d.nm, d.nf, d.ngf, d.np, d.npa, d.nr}),
              (QStringList{u"5"_s, u"5"_s, u"5"_s, u"3"_s, u"5"_s, u"5"_s, u"3"_s}));
    EXPECT_EQ((QStringList{d.rv, d.rm, d.rf, d.rgf, d.rp, d.rpa}), QStringList(6, u"10"_s));
    EXPECT_EQ(d.csp, u"0"_s);
    EXPECT_EQ(d.csega, u"0"_s);
    EXPECT_EQ(d.nvuelos, u"0"_s);
    EXPECT_TRUE(d.uvmf);
    EXPECT_FALSE(d.unir);
    EXPECT_FALSE(d.puntos);
}

TEST_F(FilaCamptosTest, EmptyTableLeavesTheInitialValuesAndStoringAddsTheRow) {
    const auto vista =
        config::vistaCamptos(core::Instalacion::Federacion, u"Kor"_s, u"Peninsular"_s);
    config::DatosCamptos d = config::camptosIniciales();
    db::Recordset rs = abrir();
    EXPECT_FALSE(config::leerCamptos(rs, vista, d));
    EXPECT_EQ(d.csp, u"3"_s);
    EXPECT_FALSE(d.puntos);
    d.rv = u"7"_s;
    config::guardarCamptos(rs, vista, d);
    EXPECT_EQ(filasPal(u"camptos"_s), 1);
    EXPECT_EQ(leerPal(u"camptos"_s, u"rv"_s), u"7"_s);
    EXPECT_EQ(leerPal(u"camptos"_s, u"c14"_s), u"S"_s);
}

TEST_F(FilaCamptosTest, OutsideKorTheRegularityAndSpecialCountsAreStoredAsZero) {
    filaInicial();
    state().dbPal.execute(u"update camptos set csega = '4', nvuelos = '12', rpe = '3'"_s);
    const auto dal = config::vistaCamptos(core::Instalacion::Club, u"Dal"_s, u"Peninsular"_s);
    db::Recordset rs = abrir();
    config::DatosCamptos d;
    ASSERT_TRUE(config::leerCamptos(rs, dal, d));
    d.csega = u"9"_s; // not what the window would hold, and still not stored
    config::guardarCamptos(rs, dal, d);
    EXPECT_EQ(leerPal(u"camptos"_s, u"csega"_s), u"0"_s);
    EXPECT_EQ(leerPal(u"camptos"_s, u"nvuelos"_s), u"0"_s);
    EXPECT_EQ(leerPal(u"camptos"_s, u"rpe"_s), u"0"_s);

    const auto kor = config::vistaCamptos(core::Instalacion::Club, u"Kor"_s, u"Peninsular"_s);
    state().dbPal.execute(u"update camptos set csega = ' 4', nvuelos = '12', rpe = '3'"_s);
    rs = abrir();
    ASSERT_TRUE(config::leerCamptos(rs, kor, d));
    EXPECT_EQ(d.csega, u"4"_s);
    EXPECT_EQ(d.nvuelos, u"12"_s);
    EXPECT_EQ(d.rpe, u"3"_s);
    d.rpe = u"2"_s;
    config::guardarCamptos(rs, kor, d);
    EXPECT_EQ(leerPal(u"camptos"_s, u"rpe"_s), u"2"_s);
    EXPECT_EQ(leerPal(u"camptos"_s, u"csega"_s), u"4"_s);
}

TEST_F(FilaCamptosTest, ScoringAndSwitchesReadBackAsStored) {
    filaInicial();
    const auto club = config::vistaCamptos(core::Instalacion::Club, u"Dal"_s, u"Peninsular"_s);
    db::Recordset rs = abrir();
    config::DatosCamptos d;
    ASSERT_TRUE(config::leerCamptos(rs, club, d));
    d.puntos = true;
    d.quitar = true;
    d.uvmf = false;
    d.regsoc = true;
    d.qlic = true;
    d.rv = u""_s; // an emptied regional count is stored empty
    config::guardarCamptos(rs, club, d);
    EXPECT_EQ(leerPal(u"camptos"_s, u"c13"_s), u"S"_s);
    EXPECT_EQ(leerPal(u"camptos"_s, u"c14"_s), u"N"_s);
    EXPECT_EQ(leerPal(u"camptos"_s, u"Regsoc"_s), u"1"_s);
    EXPECT_EQ(leerPal(u"camptos"_s, u"uvmf"_s), u"N"_s);
    EXPECT_EQ(leerPal(u"camptos"_s, u"Qani"_s), u"N"_s);
    EXPECT_EQ(leerPal(u"camptos"_s, u"rv"_s), u""_s);

    // Stored again untouched, the scoring stays as it was.
    rs = abrir();
    config::DatosCamptos r;
    ASSERT_TRUE(config::leerCamptos(rs, club, r));
    EXPECT_TRUE(r.puntos);
    EXPECT_TRUE(r.quitar);
    EXPECT_TRUE(r.regsoc);
    config::guardarCamptos(rs, club, r);
    EXPECT_EQ(leerPal(u"camptos"_s, u"c13"_s), u"S"_s);
    EXPECT_EQ(leerPal(u"camptos"_s, u"c14"_s), u"N"_s);
}

TEST_F(FilaCamptosTest, AFederationStoresTheSocialSwitchAsZero) {
    filaInicial();
    state().dbPal.execute(u"update camptos set Regsoc = '1'"_s);
    const auto fed = config::vistaCamptos(core::Instalacion::Federacion, u"Dal"_s, u"Peninsular"_s);
    db::Recordset rs = abrir();
    config::DatosCamptos d;
    ASSERT_TRUE(config::leerCamptos(rs, fed, d));
    EXPECT_FALSE(d.regsoc);
    d.regsoc = true;
    config::guardarCamptos(rs, fed, d);
    EXPECT_EQ(leerPal(u"camptos"_s, u"Regsoc"_s), u"0"_s);
}

} // namespace
