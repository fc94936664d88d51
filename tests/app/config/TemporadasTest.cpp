#include "app/config/Temporadas.h"

#include "tests/app/config/ConfigFixture.h"

using namespace Qt::StringLiterals;

namespace {

using TemporadasTest = config_test::ConfigTest;

TEST_F(TemporadasTest, WorkingSeasonMustNotPassNextYearAndItsDatabaseMustExist) {
    // Today is 2026-05-10; Pal26.mdb exists, Pal19 is added in lower case.
    crearTemporada(u"pal19.mdb"_s);
    const struct {
        QString texto, mensaje;
    } casos[] = {
        {u"2026"_s, u""_s},
        {u"2019"_s, u""_s},
        {u"2019x"_s, u""_s},
        {u"2028"_s, u"Año Incorrecto"_s},
        {u"9999"_s, u"Año Incorrecto"_s},
        {u"2027"_s, u"La Base de Datos Pal27 no existe "_s},
        {u"2020"_s, u"La Base de Datos Pal20 no existe "_s},
        {u""_s, u"La Base de Datos Pal no existe "_s},
        {u"abcd"_s, u"La Base de Datos Pal no existe "_s},
        {u"20 26"_s, u""_s}, // blanks inside the number are skipped
    };
    for (const auto& c : casos) {
        EXPECT_EQ(config::mensajeAnoTrabajo(state(), c.texto), c.mensaje) << c.texto.toStdString();
    }
}

TEST_F(TemporadasTest, SeasonEntriesComeFromTheSeasonFilesInAscendingOrder) {
    crearTemporada(u"Pal24.mdb"_s);
    crearTemporada(u"pal19.mdb"_s);
    crearTemporada(u"PAL23.MDB"_s);
    crearTemporada(u"Palxy.mdb"_s);
    crearTemporada(u"Pal23.txt"_s);
    EXPECT_EQ(config::entradasTemporadas(state()),
              (QStringList{u"2019"_s, u"2023"_s, u"2024"_s, u"2026"_s, u"20xy"_s}));
}

} // namespace
