#include "app/config/FilaPuertos.h"

#include "core/ProgramState.h"
#include "tests/app/config/ConfigFixture.h"

using namespace Qt::StringLiterals;

namespace {

using FilaPuertosTest = config_test::ConfigTest;

TEST_F(FilaPuertosTest, EmptyTableGetsPortOne) {
    db::Recordset rs = config::abrirPuertos(state().dbPuertos);
    EXPECT_EQ(config::puertoGuardado(rs), 1);
    EXPECT_EQ(state().dbPuertos.openRecordset(u"puertos"_s).recordCount(), 1);

    config::guardarPuerto(rs, 4);
    rs = config::abrirPuertos(state().dbPuertos);
    EXPECT_EQ(config::puertoGuardado(rs), 4);
    EXPECT_EQ(rs.recordCount(), 1);
}

TEST(FilaPuertos, ComboTextNamesThePortFromItsFourthCharacter) {
    const struct {
        QString texto;
        std::optional<int> puerto;
    } casos[] = {
        {u"COM3"_s, 3},
        {u"COM 3"_s, 3},
        {u"COM16"_s, 16},
        {u""_s, 1},
        {u"com 12"_s, 12},
        {u"COM"_s, std::nullopt},
        {u"COM17"_s, std::nullopt},
        {u"COM0"_s, std::nullopt},
        {u"COMx"_s, std::nullopt},
        {u"COM 3a"_s, std::nullopt},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(config::puertoDeTexto(c.texto), c.puerto) << c.texto.toStdString();
    }
    EXPECT_EQ(config::textoPuerto(3), u"COM3"_s);
    EXPECT_EQ(config::entradaPuerto(3), u"COM 3"_s);
}

} // namespace
