// A season file that is no season of this program (another program's
// database, a picture, a zip) or a damaged one: one message naming the file,
// and nothing read from it or written into it. A large season is checked in
// the background, its changes refused until the check has passed.

#include "app/SecuenciaCarga.h"
#include "core/BasesDeTrabajo.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/FileCheck.h"
#include "platform/fs/Files.h"
#include "platform/ui/StatusText.h"
#include "races/classification/ClasifgAutomatica.h"
#include "tests/app/startup/StartupFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <sqlite3.h>
#include <zip.h>

using namespace Qt::StringLiterals;
using startup_test::StartupTest;

namespace {

QByteArray bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Pages in the middle of the file overwritten, as a disk fault or a copy cut
// short leaves them: the header and the table list stay readable.
void danar(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const qint64 pages = f.size() / 4096;
    ASSERT_GT(pages, 20);
    f.seek(pages / 2 * 4096);
    f.write(QByteArray(3 * 4096, '\xa5'));
}

class BasesInservibles : public StartupTest {
protected:
    void cargar() { app::ejecutarSecuenciaCarga(state(), marco); }
    QString temporada() const { return datos() + u"Pal26.mdb"_s; }
    QString shown(const QString& path) {
        return QDir::toNativeSeparators(state().files().resolve(path));
    }
    QString ajeno(const QString& path) {
        return u"El archivo '%1' no es una base de datos de Tirsel."_s.arg(shown(path));
    }
    QString danada(const QString& path) {
        return u"La base de datos '%1' está dañada y no se puede usar. Sustitúyala por la de la "
               u"última copia hecha con \"Copia de Seguridad\"."_s.arg(shown(path));
    }
    // The season with enough members to span many pages.
    void instalarConSocios() {
        instalar(u"2026"_s, {u"26"_s});
        db::Database pal = db::Database::open(temporada());
        pal.begin();
        for (int i = 0; i < 3000; ++i) {
            pal.execute(u"INSERT INTO socios (slicencia, snombre, sclub) VALUES (?, ?, '0001')"_s,
                        {QString::number(10000 + i), u"Socio número %1 de la prueba"_s.arg(i)});
        }
        pal.commit();
    }
};

TEST_F(BasesInservibles, AFileThatIsNoSeasonIsSaidOnceNamingItAndLeftAsItIs) {
    struct Caso {
        const char* what;
        std::function<void(const QString&)> make;
    };
    const QString access = testenv::sharedTestData().isEmpty()
                               ? QString()
                               : testenv::sharedTestData() + u"/access/nwind.mdb"_s;
    const Caso casos[] = {
        {"a picture",
         [](const QString& p) {
             QImage picture(64, 48, QImage::Format_RGB32);
             picture.fill(Qt::darkGreen);
             ASSERT_TRUE(picture.save(p, "PNG"));
         }},
        {"a zip",
         [](const QString& p) {
             int error = 0;
             zip_t* z =
                 zip_open(QFile::encodeName(p).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
             ASSERT_NE(z, nullptr);
             static const char text[] = "socios de la temporada";
             zip_source_t* s = zip_source_buffer(z, text, sizeof text - 1, 0);
             zip_file_add(z, "socios.txt", s, ZIP_FL_OVERWRITE);
             ASSERT_EQ(zip_close(z), 0);
         }},
        {"another program's SQLite database",
         [](const QString& p) {
             sqlite3* other = nullptr;
             ASSERT_EQ(sqlite3_open(QFile::encodeName(p).constData(), &other), SQLITE_OK);
             sqlite3_exec(other,
                          "CREATE TABLE fotos (id INTEGER, nombre TEXT);"
                          "INSERT INTO fotos VALUES (1, 'playa.jpg')",
                          nullptr, nullptr, nullptr);
             sqlite3_close(other);
         }},
        {"an empty file", [](const QString& p) { QFile(p).open(QIODevice::WriteOnly); }},
        {"another program's Access database",
         [access](const QString& p) {
             if (access.isEmpty()) {
                 GTEST_SKIP() << "the shared test data (../shared/testdata) is not here";
             }
             ASSERT_TRUE(QFile::copy(access, p));
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.what);
        QDir(datos()).removeRecursively();
        QDir().mkpath(datos());
        state().probe.reported.clear();
        instalar(u"2026"_s, {});
        caso.make(temporada());
        if (::testing::Test::IsSkipped()) {
            return;
        }
        const QByteArray antes = bytes(temporada());
        dialogs().expectMessage(ajeno(temporada())).title(u"Aviso"_s).icon(ui::Icon::Critical);
        cargar();
        EXPECT_FALSE(state().dbPal.isOpen());
        EXPECT_FALSE(state().rsSocios.isOpen());
        cargar(); // the next activation says nothing more
        dialogs().verifyDrained();
        EXPECT_EQ(bytes(temporada()), antes);
    }
}

TEST_F(BasesInservibles, ADamagedSeasonIsSaidOnceAndNothingIsWrittenIntoIt) {
    instalarConSocios();
    danar(temporada());
    const QByteArray antes = bytes(temporada());
    dialogs().expectMessage(danada(temporada())).title(u"Aviso"_s).icon(ui::Icon::Critical);
    cargar();
    EXPECT_FALSE(state().dbPal.isOpen());
    EXPECT_FALSE(state().rsCamptos.isOpen());
    cargar();
    dialogs().verifyDrained();
    EXPECT_EQ(bytes(temporada()), antes);
}

// What a large season meets: it opens for reading at once, and is checked
// while the user reads.
TEST_F(BasesInservibles, ALargeSeasonIsCheckedInTheBackgroundAndTakesChangesOnlyOnceWhole) {
    instalarConSocios();
    core::comprobarEnSegundoPlanoDesde(state(), 0);
    cargar();
    ASSERT_TRUE(state().dbPal.isOpen());
    EXPECT_EQ(state().rsSocios.recordCount(), 3000);
    EXPECT_TRUE(status().text().startsWith(u"Comprobando la base de datos Pal26.mdb: "_s))
        << status().text().toStdString();
    // Meanwhile nothing is changed, through any handle on the file; the
    // opening's own writes (the championship parameters' row) wait too.
    EXPECT_EQ(state().rsCamptos.recordCount(), 0);
    // Reading goes on, joins too (which the layer reads through a temporary table).
    EXPECT_EQ(state()
                  .dbPal
                  .openRecordset(u"select s.slicencia, count(*) as n from socios s, socios t "
                                 u"where s.slicencia = t.slicencia group by s.slicencia"_s)
                  .recordCount(),
              3000);
    try {
        db::Database::open(temporada()).execute(u"DELETE FROM socios"_s);
        ADD_FAILURE() << "a change was made while the file was being checked";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), 3051);
        EXPECT_EQ(e.description(),
                  u"Se está comprobando que la base de datos '%1' está sana: no se puede "
                  u"modificar hasta que termine (la barra de estado dice cuánto falta)."_s.arg(
                      shown(temporada())));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !core::comprobacionEnCurso(state()); }, 30000));
    EXPECT_FALSE(status().text().startsWith(u"Comprobando"_s));
    state().rsCamptos.requery();
    EXPECT_EQ(state().rsCamptos.recordCount(), 1);
    state().dbPal.execute(u"DELETE FROM socios WHERE slicencia = '10000'"_s);
    // Checked once in the run: the next activation changes at once.
    cargar();
    state().dbPal.execute(u"DELETE FROM socios WHERE slicencia = '10001'"_s);
    state().rsSocios.requery();
    EXPECT_EQ(state().rsSocios.recordCount(), 2998);
}

TEST_F(BasesInservibles, ALargeDamagedSeasonFoundSoInTheBackgroundIsClosed) {
    instalarConSocios();
    danar(temporada());
    const QByteArray antes = bytes(temporada());
    core::comprobarEnSegundoPlanoDesde(state(), 0);
    // Said once, whether the opening's reading meets the damage before the
    // check does or the check finds it.
    dialogs().expectMessage(danada(temporada())).title(u"Aviso"_s).icon(ui::Icon::Critical);
    cargar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !core::comprobacionEnCurso(state()); }, 30000));
    EXPECT_FALSE(state().dbPal.isOpen());
    EXPECT_FALSE(state().rsSocios.isOpen());
    cargar();
    EXPECT_FALSE(state().dbPal.isOpen());
    dialogs().verifyDrained();
    EXPECT_EQ(bytes(temporada()), antes);
}

// A damaged page met in the middle of some work, in any database: the same
// one message, whatever the statement.
TEST_F(BasesInservibles, ADamagedPageMetAtWorkGivesTheSameMessage) {
    instalarConSocios();
    danar(temporada());
    db::Database pal = db::Database::open(temporada());
    try {
        db::Recordset rs = pal.openRecordset(u"select * from socios order by snombre"_s);
        for (; !rs.eof(); rs.moveNext()) {
            rs.value(u"snombre"_s);
        }
        ADD_FAILURE() << "the damaged pages were read";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), db::kDamaged);
        EXPECT_EQ(e.description(), danada(temporada()));
    }
}

TEST_F(BasesInservibles, ADamagedOrForeignReportFileIsNamedWhenAPrintNeedsIt) {
    instalar(u"2026"_s, {u"26"_s});
    const QString informe = datos() + u"Informe.mdb"_s;
    {
        db::Database d = db::Database::open(informe);
        d.begin();
        d.execute(u"CREATE TABLE relleno (texto text(200))"_s);
        for (int i = 0; i < 2000; ++i) {
            d.execute(u"INSERT INTO relleno (texto) VALUES (?)"_s, {QString(150, u'x')});
        }
        d.commit();
    }
    danar(informe);
    try {
        core::abrirInforme(state());
        ADD_FAILURE() << "a damaged Informe.mdb was opened";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.description(), danada(informe));
    }
    // The automatic classification stages its rows there: its message names
    // the file and carries the program's title.
    QFile::remove(informe);
    QFile(informe).open(QIODevice::WriteOnly);
    state().dbPal = db::Database::open(temporada());
    dialogs()
        .expectMessage(u"No se puede abrir la base de datos de los informes Informe.mdb: "_s +
                       ajeno(informe) +
                       u" Si la base de datos está dañada, sustitúyala por la de la última copia "
                       u"hecha con \"Copia de Seguridad\"."_s)
        .title(u"Aviso"_s);
    EXPECT_FALSE(clasificacion::GenerarClasifg(state(), QStringList{u"C1"_s}).ok());
    EXPECT_FALSE(state().dbInforme.isOpen());
}

} // namespace
