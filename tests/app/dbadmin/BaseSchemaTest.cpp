#include "app/dbadmin/BaseSchema.h"
#include "app/dbadmin/ConfigUpgrade.h"
#include "app/dbadmin/ReportAndClockUpgrade.h"
#include "app/dbadmin/SeasonUpgrade.h"
#include "platform/db/Database.h"
#include "tests/app/dbadmin/UpgradeTestBase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace dbadmin;
using namespace dbadmin_test;

namespace {

class BaseSchema : public UpgradeTest {};

// The first layout of the season database, then the calendar pass over it:
// what it has is brought up, a column of another type or letter case is left
// as it is, and each table it lacks is said once.
TEST_F(BaseSchema, FirstSeasonLayoutThroughTheCalendarPass) {
    CrearBasesDatos(state());
    const QString ruta = dato(u"Pal26.mdb"_s);
    EXPECT_EQ(columnNames(ruta, u"Socios"_s).size(), 34);
    EXPECT_TRUE(hasTable(ruta, u"Palomas"_s));

    // Tables of the season that the first layout did not have.
    for (const char* tabla :
         {"camptos", "cesta", "paloma", "aniclub", "anisoci", "crclub", "eterritorial"}) {
        dialogs()
            .expectMessage(u"Elemento no encontrado en esta colección: la tabla '%1' no está en "
                           u"'Pal26.mdb'."_s.arg(QLatin1StringView(tabla)))
            .icon(ui::Icon::Critical)
            .title(u"Aviso"_s);
    }
    ActualizarTemporadaActual(state(), u"26"_s);

    const struct {
        const char16_t* table;
        const char16_t* column;
        const char16_t* storedName;
        db::FieldType type;
        int size; // text only
    } cases[] = {
        {u"club", u"huso", u"huso", db::FieldType::Long, 0},
        {u"club", u"ntipo", u"ntipo", db::FieldType::Text, 12},
        {u"club", u"nreloj", u"nreloj", db::FieldType::Text, 10},
        {u"club", u"ccodigo", u"Ccodigo", db::FieldType::Text, 4},
        {u"club", u"nclubtop", u"nclubtop", db::FieldType::Text, 19},
        {u"socios", u"slicencia", u"slicencia", db::FieldType::Text, 10},
        {u"socios", u"slitanden", u"slitanden", db::FieldType::Text, 10},
        {u"socios", u"slicenreloj", u"slicenreloj", db::FieldType::Text, 10},
        {u"socios", u"callep", u"callep", db::FieldType::Text, 50},
        {u"concurso", u"cocodigo", u"Cocodigo", db::FieldType::Text, 4},
        {u"concurso", u"coef", u"coef", db::FieldType::Double, 0},
        {u"palclub", u"pcccodigo", u"pcccodigo", db::FieldType::Text, 4},
        {u"coldeta", u"anilla", u"anilla", db::FieldType::Text, 15},
        {u"coldeta", u"socio", u"socio", db::FieldType::Text, 10},
        {u"coldeta", u"comprobacion", u"comprobacion", db::FieldType::Text, 11},
        {u"coldeta", u"ord", u"Ord", db::FieldType::Text, 4},
    };
    for (const auto& c : cases) {
        const Stored s = stored(ruta, QString::fromUtf16(c.table), QString::fromUtf16(c.column));
        const std::string what = QString::fromUtf16(c.column).toStdString();
        EXPECT_EQ(s.name, QString::fromUtf16(c.storedName)) << what;
        EXPECT_EQ(s.type, static_cast<int>(c.type)) << what;
        if (c.type == db::FieldType::Text) {
            EXPECT_EQ(s.size, c.size) << what;
        }
    }
    EXPECT_FALSE(hasTable(ruta, u"paloma"_s));
    EXPECT_TRUE(hasTable(ruta, u"licencia"_s));

    takeStatements();
    ActualizarTemporadaActual(state(), u"26"_s); // the next activation: silent
    EXPECT_EQ(takeStatements(), QStringList());
}

// The first configuration and clock registry layouts get, through the
// start-up's steps, the catalogue's columns those steps make.
TEST_F(BaseSchema, FirstConfigurationAndClockLayoutsGetTheColumnsOfTheStartup) {
    CrearBasesDatos(state());
    CrearTablasReloj(state());
    ActualizarConfig(state());
    CompletarConfig(state());
    const struct {
        const char16_t* database;
        const char16_t* table;
        QStringList columns; // empty: every column of the catalogue's table
    } cases[] = {
        {u"Config",
         u"config",
         {u"rutacorreo"_s, u"tipedos"_s, u"tipecom"_s, u"rutat"_s, u"letral"_s, u"zczs"_s,
          u"eexcel"_s, u"rutapal"_s, u"Nombre"_s, u"codfed"_s, u"crcs"_s}},
        {u"Reloj", u"reltipe", {}},
        {u"Reloj", u"rderoru", {}},
        {u"Reloj", u"rtipec", {}},
    };
    for (const auto& c : cases) {
        const QString database = QString::fromUtf16(c.database);
        const QString table = QString::fromUtf16(c.table);
        const schema::Catalogue cat = shipped(database);
        const schema::Table* want = cat.table(table);
        ASSERT_NE(want, nullptr);
        QStringList columns = c.columns;
        if (columns.isEmpty()) {
            for (const schema::Column& col : want->columns) {
                columns << col.name;
            }
            EXPECT_EQ(columnNames(dato(database + u".mdb"_s), table).size(), columns.size());
        }
        for (const QString& column : columns) {
            const schema::Column* col = want->column(column);
            ASSERT_NE(col, nullptr);
            EXPECT_EQ(stored(dato(database + u".mdb"_s), table, column).size, col->size)
                << QString(table + u'.' + column).toStdString();
        }
    }
}

TEST_F(BaseSchema, LeavesADatabaseAlreadyThereAsItIs) {
    build(dato(u"pal26.mdb"_s), QStringList{u"CREATE TABLE socios (slicencia text(10))"_s});
    build(dato(u"Config.mdb"_s), shipped(u"Config"_s));
    CrearBasesDatos(state());
    EXPECT_FALSE(hasTable(dato(u"pal26.mdb"_s), u"Club"_s));
    EXPECT_EQ(stored(dato(u"Config.mdb"_s), u"config"_s, u"confclave"_s).size, 128);
    EXPECT_TRUE(hasTable(dato(u"Reloj.mdb"_s), u"Reltipe"_s));
}

} // namespace
