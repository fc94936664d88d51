/*
 * Checks how the championship work files and other seasons are opened, and how the regional
 * settings are worked out and stored. The opening tests put files in the data folder, then look at
 * the returned value and at the handle kept in the program state. The regional tests first give
 * contextoRegional plain values, then go through the state: leerContextoRegional gathers the
 * result and aplicarContextoRegional writes it back. A field left without a value on the way out
 * means that the state keeps what it had.
 */
#include "championships/comun/Contexto.h"
#include "platform/db/Error.h"
#include "tests/support/Campeonato.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

class Contexto : public testenv::ProgramTest {};

TEST_F(Contexto, WorkDatabasesAreFoundInAnyLetterCaseAndAMissingOneLeavesItsSlotClosed) {
    campeonato_test::crearCampna(datos() + u"CAMPNA.MDB"_s);
    EXPECT_TRUE(abrirCampna(state()));
    EXPECT_TRUE(state().campeonato.dbCampna.isOpen());
    EXPECT_TRUE(state().campeonato.dbCampna.hasTable(u"camptonac"_s));
    // No campre file was made, and that is an ordinary outcome told by false. A file that exists
    // but cannot be read as a database throws instead, as the next test shows.
    EXPECT_FALSE(abrirCampre(state()));
    EXPECT_FALSE(state().campeonato.dbCampre.isOpen());
}

TEST_F(Contexto, AFileThatIsNoDatabaseOfTheProgramIsRefusedNamingIt) {
    QFile f(datos() + u"Campna.mdb"_s);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no es una base de datos");
    f.close();
    EXPECT_THROW(abrirCampna(state()), db::Error);
    EXPECT_FALSE(state().campeonato.dbCampna.isOpen());
}

TEST_F(Contexto, OtherSeasonsOpenOnTheirOwnHandleAndTheWorkingOneStays) {
    campeonato_test::prepararCampeonato(state(), datos());
    campeonato_test::copiarComoTemporada(datos(), 2025);
    // The path is noted before the other season is opened, so the later comparison shows that the
    // working handle was not pointed at Pal25.mdb.
    const QString pal = state().dbPal.path();
    db::Database otra = abrirTemporada(state(), 2025);
    ASSERT_TRUE(otra.isOpen());
    EXPECT_TRUE(otra.path().endsWith(u"Pal25.mdb"_s));
    EXPECT_TRUE(otra.exists(u"select * from coldeta where codigo = ?"_s, {u"N01"_s}));
    EXPECT_EQ(state().dbPal.path(), pal);
    // No copy was made for 2024, so the caller gets a closed handle and no exception; isOpen() has
    // to be asked before the first query.
    EXPECT_FALSE(abrirTemporada(state(), 2024).isOpen());
}

} // namespace

namespace {

TEST(ContextoRegional, TheRegionalValuesComeFromTheConfigurationTheInstallationAndTheSettings) {
    using core::Instalacion;
    const QVariant nulo;
    const std::optional<QString> sin;
    // The scope depends on two inputs: a federation gives REGIONAL even with regsoc "1", while a
    // club gives SOCIAL for 1 and REGIONAL for "0" or null. With regsoc absent (nullopt) the scope
    // has no value. Likewise crcs "X" gives no class, but a null crcs gives "A". The rule needs
    // the whole name: "Brezalia del Sur" falls under Otras.
    const struct {
        QVariant comunidad, crcs;
        Instalacion instalacion;
        std::optional<QVariant> regsoc;
        std::optional<QString> clase, ambito;
        QString codRegion;
        ReglaRegion regla;
    } casos[] = {
        {u"Kordia"_s, u"N"_s, Instalacion::Federacion, QVariant(u"1"_s), u"A"_s, u"REGIONAL"_s,
         u"Kor"_s, ReglaRegion::Kor},
        {u"Kordia"_s, nulo, Instalacion::Club, QVariant(u"1"_s), u"A"_s, u"SOCIAL"_s, u"Kor"_s,
         ReglaRegion::Kor},
        {u"Korvia"_s, u"S"_s, Instalacion::Club, QVariant(u"0"_s), u"S"_s, u"REGIONAL"_s, u"Kor"_s,
         ReglaRegion::Kor},
        {u"Brezalia"_s, u"S"_s, Instalacion::Club, QVariant(1), u"S"_s, u"SOCIAL"_s, u"Zir"_s,
         ReglaRegion::Brezalia},
        {u"Brezalia del Sur"_s, u"N"_s, Instalacion::Club, nulo, u"A"_s, u"REGIONAL"_s, u"Zir"_s,
         ReglaRegion::Otras},
        {u"Dalmira Alta"_s, u"N"_s, Instalacion::Club, std::nullopt, u"A"_s, sin, u"Dal"_s,
         ReglaRegion::Otras},
        {u"Otras"_s, u"X"_s, Instalacion::Club, QVariant(u"1"_s), sin, u"SOCIAL"_s, u"Zir"_s,
         ReglaRegion::Otras},
        {nulo, u"S"_s, Instalacion::Federacion, QVariant(u"1"_s), u"S"_s, u"REGIONAL"_s, u"Zir"_s,
         ReglaRegion::Otras},
    };
    for (const auto& c : casos) {
        const ContextoRegional r = contextoRegional(c.comunidad, c.crcs, c.instalacion, c.regsoc);
        const std::string que =
            c.comunidad.toString().toStdString() + " / " + c.crcs.toString().toStdString();
        EXPECT_EQ(r.claseConcursoRegional, c.clase) << que;
        EXPECT_EQ(r.ambitoCampeonato, c.ambito) << que;
        EXPECT_EQ(r.codRegion, c.codRegion) << que;
        EXPECT_EQ(r.regla, c.regla) << que;
        EXPECT_EQ(r.carpeta, report::Folder::Regionales);
    }
}

TEST_F(Contexto, TheRegionalContextIsReadFromTheStateAndKeepsWhatItDoesNotSet) {
    campeonato_test::prepararRegional(state(), datos(), campeonato_test::kKordia);
    campeonato_test::configurar(state(), datos(), campeonato_test::kKordia, u"S"_s);
    state().TipoInstalacion = core::Instalacion::Club;
    // Starts from a different folder so that the change to Regionales can be seen.
    state().campeonato.RutaInformesRegionales = report::Folder::Root;
    aplicarContextoRegional(state(), leerContextoRegional(state()));
    EXPECT_EQ(state().campeonato.ClaseConcursoRegional, u"S"_s);
    EXPECT_EQ(state().campeonato.AmbitoCampeonato, u"SOCIAL"_s); // the season's Regsoc is "1"
    EXPECT_EQ(state().CodRegion, u"Kor"_s);
    EXPECT_EQ(state().campeonato.RutaInformesRegionales, report::Folder::Regionales);
    EXPECT_EQ(state().campeonato.TipoPuntuacion, QString());

    // An unknown crcs and a season without settings keep the values before.
    campeonato_test::configurar(state(), datos(), campeonato_test::kBrezalia, u"X"_s);
    state().dbPal.execute(u"delete from camptos"_s);
    // A federation would give REGIONAL if the settings row were there. SOCIAL surviving below
    // shows that the missing row decides before the installation type does.
    state().TipoInstalacion = core::Instalacion::Federacion;
    const ContextoRegional c = leerContextoRegional(state());
    EXPECT_EQ(c.regla, ReglaRegion::Brezalia);
    aplicarContextoRegional(state(), c);
    EXPECT_EQ(state().campeonato.ClaseConcursoRegional, u"S"_s);
    EXPECT_EQ(state().campeonato.AmbitoCampeonato, u"SOCIAL"_s);
    EXPECT_EQ(state().CodRegion, u"Zir"_s);
}

} // namespace
