/*
 * Fills a folder with the databases made from the catalogues, and checks which files are made,
 * which are left alone and what remains after a failure. A test puts its own files in place where
 * it needs existing ones, runs the staging, then compares the reported paths with the expected
 * list. Order counts in that comparison: the templates come first, then the databases under Datos.
 * The catalogues are those of the source tree, except in the failure test, which damages a copy.
 */
#include "app/schema/ShippedDatabases.h"
#include "app/schema/Catalogue.h"

#include "platform/db/Database.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Listed in the order in which staging makes them, because whole lists are compared. A new
// database has to be entered at its place in that order, not just anywhere.
const QStringList kShared = {
    u"Datos/Config.mdb"_s,    u"Datos/Reloj.mdb"_s,        u"Datos/Puertos.mdb"_s,
    u"Datos/comuzona.mdb"_s,  u"Datos/Federaciones.mdb"_s, u"Datos/Informe.mdb"_s,
    u"Datos/Campna.mdb"_s,    u"Datos/Campre.mdb"_s,       u"Datos/LicFed.mdb"_s,
    u"Datos/Etiquetas.mdb"_s, u"Datos/CDerOru.mdb"_s,      u"Datos/Cmega.mdb"_s};
// Kept apart from kShared because these two are made only where there is no Datos/Config.mdb yet.
const QStringList kTemplates = {u"Palxxx.mdb"_s, u"Configxxx.mdb"_s};

class ShippedDatabasesTest : public ::testing::Test {
protected:
    QString path(const QString& relative) const { return dir_.filePath(relative); }
    QString catalogues() const { return schema::catalogueFolder(testenv::sourceDir()); }

    // QFile does not create folders, and Datos does not exist before the first staging, so the
    // parent is made first. A failed ASSERT here returns from this helper, not from the test that
    // called it.
    void writeFile(const QString& relative, const QByteArray& bytes) {
        QDir(dir_.path()).mkpath(QFileInfo(path(relative)).path());
        QFile f(path(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // A file that cannot be opened reads as empty, so a comparison with the expected text fails in
    // the ordinary way.
    QByteArray readFile(const QString& relative) const {
        QFile f(path(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Staging reports full paths, so the relative names are joined to the folder before the lists
    // are compared as text.
    QStringList absolute(const QStringList& relatives) const {
        QStringList out;
        for (const QString& r : relatives) {
            out << path(r);
        }
        return out;
    }

    QTemporaryDir dir_;
};

TEST_F(ShippedDatabasesTest, NewFolderGetsEveryDatabaseAndBothTemplatesAtTheCatalogueSchema) {
    QStringList created;
    QString error;
    ASSERT_TRUE(schema::stageShippedDatabases(dir_.path(), catalogues(), created, error))
        << error.toStdString();
    EXPECT_EQ(created, absolute(kTemplates + kShared));

    struct Expected {
        QString file;
        QString catalogue;
    };
    // One catalogue can serve several files: Config is behind both the template and
    // Datos/Config.mdb, and Colombodromo is behind both CDerOru.mdb and Cmega.mdb.
    const Expected expected[] = {
        {u"Palxxx.mdb"_s, u"Pal"_s},
        {u"Configxxx.mdb"_s, u"Config"_s},
        {u"Datos/Config.mdb"_s, u"Config"_s},
        {u"Datos/Informe.mdb"_s, u"Informe"_s},
        {u"Datos/Campre.mdb"_s, u"Campre"_s},
        {u"Datos/Reloj.mdb"_s, u"Reloj"_s},
        {u"Datos/LicFed.mdb"_s, u"LicFed"_s},
        {u"Datos/Etiquetas.mdb"_s, u"Etiquetas"_s},
        {u"Datos/CDerOru.mdb"_s, u"Colombodromo"_s},
        {u"Datos/Cmega.mdb"_s, u"Colombodromo"_s},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.file.toStdString());
        schema::Catalogue cat;
        ASSERT_TRUE(
            schema::loadCatalogue(catalogues() + u'/' + e.catalogue + u".json"_s, cat, error));
        db::Database db = db::Database::open(path(e.file), db::Database::Mode::ReadOnly);
        // With equal counts and each catalogue table found, there is no room for an extra table in
        // the file.
        EXPECT_EQ(db.tableNames().size(), cat.tables.size());
        for (const schema::Table& t : cat.tables) {
            EXPECT_TRUE(db.hasTable(t.name)) << t.name.toStdString();
        }
    }
    // Both folders are searched, since the templates go into the top one and the other databases
    // into Datos.
    EXPECT_TRUE(QDir(dir_.path()).entryList({u"*.partial"_s}, QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(path(u"Datos"_s)).entryList({u"*.partial"_s}, QDir::Files).isEmpty());

    // Staging again finds everything there and creates nothing.
    created.clear();
    ASSERT_TRUE(schema::stageShippedDatabases(dir_.path(), catalogues(), created, error));
    EXPECT_TRUE(created.isEmpty());
}

TEST_F(ShippedDatabasesTest, ExistingFilesAreNeverTouched) {
    // Not even opened: a file that is no database stays byte for byte.
    writeFile(u"Datos/Reloj.mdb"_s, "the user's clocks");
    writeFile(u"Palxxx.mdb"_s, "a template of the user's own");

    QStringList created;
    QString error;
    ASSERT_TRUE(schema::stageShippedDatabases(dir_.path(), catalogues(), created, error))
        << error.toStdString();
    EXPECT_EQ(readFile(u"Datos/Reloj.mdb"_s), "the user's clocks");
    EXPECT_EQ(readFile(u"Palxxx.mdb"_s), "a template of the user's own");
    EXPECT_FALSE(created.contains(path(u"Datos/Reloj.mdb"_s)));
    EXPECT_FALSE(created.contains(path(u"Palxxx.mdb"_s)));
    // A template that exists does not hold back the other one: Palxxx.mdb is kept while
    // Configxxx.mdb is still made, as Datos had no Config.mdb when staging began.
    EXPECT_TRUE(created.contains(path(u"Configxxx.mdb"_s)));
    EXPECT_TRUE(created.contains(path(u"Datos/Informe.mdb"_s)));
}

TEST_F(ShippedDatabasesTest, TemplatesOnlyIntoAFolderWithoutAConfiguration) {
    // An installation that has run once: its configuration would be reset by
    // a new Configxxx.mdb at the next start.
    writeFile(u"Datos/Config.mdb"_s, "configured");

    QStringList created;
    QString error;
    ASSERT_TRUE(schema::stageShippedDatabases(dir_.path(), catalogues(), created, error))
        << error.toStdString();
    EXPECT_FALSE(QFile::exists(path(u"Palxxx.mdb"_s)));
    EXPECT_FALSE(QFile::exists(path(u"Configxxx.mdb"_s)));
    EXPECT_EQ(readFile(u"Datos/Config.mdb"_s), "configured");
    // The twelve shared files less the one already there leave eleven. Comparing the full list
    // also shows that neither template was reported as made.
    QStringList others = kShared;
    others.removeOne(u"Datos/Config.mdb"_s);
    EXPECT_EQ(created, absolute(others));
}

TEST_F(ShippedDatabasesTest, FailureLeavesNoHalfMadeDatabaseAndARetryFinishes) {
    // A copy of the catalogue whose report staging database has a table name
    // the engine refuses: the failure comes after the new file was begun.
    QTemporaryDir catalogue;
    for (const QString& name : QDir(catalogues()).entryList({u"*.json"_s}, QDir::Files)) {
        ASSERT_TRUE(QFile::copy(catalogues() + u'/' + name, catalogue.filePath(name)));
    }
    QFile informe(catalogue.filePath(u"Informe.json"_s));
    ASSERT_TRUE(informe.open(QIODevice::ReadOnly));
    const QByteArray good = informe.readAll();
    informe.close();
    QByteArray bad = good;
    // The JSON stays well formed, so the fault is met only in the SQL: in [fac]tura] the first
    // bracket closes the name too early.
    bad.replace("\"name\": \"factura\"", "\"name\": \"fac]tura\"");
    // A replacement that finds nothing changes nothing. This stops the test if the spelling or
    // spacing in Informe.json no longer matches, instead of letting it run on a good catalogue.
    ASSERT_NE(bad, good);
    ASSERT_TRUE(informe.open(QIODevice::WriteOnly | QIODevice::Truncate));
    informe.write(bad);
    // Closing writes the changed text out, so that the staging reads it and not the earlier
    // content.
    informe.close();

    QStringList created;
    QString error;
    EXPECT_FALSE(schema::stageShippedDatabases(dir_.path(), catalogue.path(), created, error));
    EXPECT_TRUE(error.contains(u"Informe"_s)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path(u"Datos/Informe.mdb"_s)));
    EXPECT_TRUE(QDir(path(u"Datos"_s)).entryList({u"*.partial"_s}, QDir::Files).isEmpty());
    // What was made before the failure is whole and stays.
    EXPECT_TRUE(created.contains(path(u"Datos/Config.mdb"_s)));
    EXPECT_TRUE(db::Database::open(path(u"Datos/Config.mdb"_s)).hasTable(u"config"_s));

    ASSERT_TRUE(informe.open(QIODevice::WriteOnly | QIODevice::Truncate));
    informe.write(good);
    informe.close();
    created.clear();
    ASSERT_TRUE(schema::stageShippedDatabases(dir_.path(), catalogue.path(), created, error))
        << error.toStdString();
    // Staging stopped at Informe, so the retry makes that file and the six after it. The other
    // seven of the fourteen, two templates and five shared databases, date from the first run and
    // are not reported again.
    EXPECT_EQ(created,
              absolute({u"Datos/Informe.mdb"_s, u"Datos/Campna.mdb"_s, u"Datos/Campre.mdb"_s,
                        u"Datos/LicFed.mdb"_s, u"Datos/Etiquetas.mdb"_s, u"Datos/CDerOru.mdb"_s,
                        u"Datos/Cmega.mdb"_s}));
}

} // namespace
