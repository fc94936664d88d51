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
    const QString pal = state().dbPal.path();
    db::Database otra = abrirTemporada(state(), 2025);
    ASSERT_TRUE(otra.isOpen());
    EXPECT_TRUE(otra.path().endsWith(u"Pal25.mdb"_s));
    EXPECT_TRUE(otra.exists(u"select * from coldeta where codigo = ?"_s, {u"N01"_s}));
    EXPECT_EQ(state().dbPal.path(), pal);
    EXPECT_FALSE(abrirTemporada(state(), 2024).isOpen());
}

} // namespace
