#include "championships/nacionales/Adultas.h"
#include "championships/nacionales/AsPaloma.h"
#include "championships/nacionales/Copa.h"
#include "championships/nacionales/Jovenes.h"
#include "championships/nacionales/Prestigio.h"
#include "championships/nacionales/SeguridadNacional.h"
#include "championships/nacionales/Territorial.h"
#include "tests/support/Campeonato.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

// The zone setting as the configuration holds it (nullptr: no value).
class ZonaDelSocio : public testenv::ProgramTest,
                     public testing::WithParamInterface<const char16_t*> {
protected:
    void SetUp() override {
        campeonato_test::prepararCampeonato(state(), datos());
        campeonato_test::socioZonaPropia(pal(), zczs());
    }
    QVariant zczs() const {
        return GetParam() ? QVariant(QString::fromUtf16(GetParam())) : QVariant();
    }
    db::Database& pal() { return state().dbPal; }
    db::Database& campna() { return state().campeonato.dbCampna; }
    // The member's detail rows: race and speed points.
    QStringList puntos(const QString& tabla) {
        return campeonato_test::filas(campna(), u"select codigo, puntosv from "_s + tabla +
                                                    u" where trim(licencia) = '1006' order by "
                                                    u"codigo, rowid"_s);
    }
};

// Every national engine measures the member in the group the update pass
// stamped him in: his own zone's or his club's, as the setting says. Each of
// his results is the only one of its group, so it scores 1000.
TEST_P(ZonaDelSocio, EveryNationalEngineFindsTheGroupThePassStamped) {
    const QString mil = u"1000.0000"_s;

    ReglasNacional adultas =
        reglasAdultas(GeneracionAdultas::Desde2014, 2026, u"P"_s, u"Command1"_s);
    adultas.zczs = zczs();
    calcularNacional(pal(), campna(), adultas);
    EXPECT_EQ(puntos(u"nadultas"_s), QStringList{u"N01|"_s + mil}) << "adults";

    ReglasNacional jovenes = reglasJovenes(GeneracionJovenes::Desde2014, 2026, u"Command2"_s);
    jovenes.zczs = zczs();
    calcularNacional(pal(), campna(), jovenes);
    EXPECT_EQ(puntos(u"napichon"_s), QStringList{u"N02|"_s + mil}) << "young birds";

    ReglasNacional copa = reglasCopa(GeneracionCopa::Desde2014, 2026);
    copa.zczs = zczs();
    calcularNacional(pal(), campna(), copa);
    EXPECT_EQ(puntos(u"narey"_s), QStringList{u"N01|"_s + mil}) << "cup";

    ReglasNseguridad seguridad;
    seguridad.ano = 2026;
    seguridad.zczs = zczs();
    calcularNseguridad(pal(), campna(), seguridad);
    EXPECT_EQ(puntos(u"naseguridad"_s), (QStringList{u"N01|"_s + mil, u"N02|"_s + mil}))
        << "regularity";

    ReglasAsPaloma as;
    as.ano = 2026;
    as.zczs = zczs();
    calcularAsPaloma(pal(), campna(), as);
    EXPECT_EQ(puntos(u"aspalfon"_s), QStringList{u"N01|"_s + mil}) << "ace pigeon";

    pal().execute(u"insert into eterritorial (licencia, socio) values ('1006', 'Fausto')"_s);
    EquipoNacional equipo = leerEquipoNacional(pal(), GeneracionTerritorial::Desde2014);
    calcularEquipoTerritorial(pal(), GeneracionTerritorial::Desde2014, 2026, zczs(), equipo);
    EXPECT_EQ(equipo.puestos.value(0).punti, 1000.0) << "territorial";

    // Two seasons: the first measured against its stored keys, the second
    // against the keys its members would be stamped with.
    ReglasPrestigio prestigio =
        reglasPrestigio(GeneracionPrestigio::Desde2014, 2, 2026, u"Command8"_s);
    prestigio.zczs = zczs();
    hacerDetallePrestigio({{u"2026"_s, &pal()}, {u"2025"_s, &pal()}}, campna(), prestigio);
    EXPECT_EQ(puntos(u"naprest2"_s), (QStringList{u"N01|"_s + mil, u"N01|"_s + mil})) << "prestige";
}

INSTANTIATE_TEST_SUITE_P(Ajustes, ZonaDelSocio, testing::Values(nullptr, u"N", u"S", u"n"));

} // namespace
