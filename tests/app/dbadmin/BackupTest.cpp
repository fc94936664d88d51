#include "app/dbadmin/Backup.h"
#include "app/dbadmin/TableCreator.h"
#include "core/InstallSettings.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/TableDef.h"
#include "tests/app/dbadmin/UpgradeTestBase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;
using namespace dbadmin;
using namespace dbadmin_test;

namespace {

void touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

class BackupTest : public UpgradeTest {
protected:
    void SetUp() override {
        for (const QString& path : databases()) {
            build(path, QStringList{u"CREATE TABLE t (x text(1))"_s});
        }
        touch(programFolder() + u"/Tirsel.exe"_s);
        touch(programFolder() + u"/Otro.exe"_s);
    }
    QStringList databases() const {
        return {dato(u"Pal26.mdb"_s), dato(u"Config.mdb"_s), dato(u"Reloj.mdb"_s),
                programFolder() + u"/Chip.mdb"_s};
    }
    const QDate day{2026, 12, 15};
};

TEST_F(BackupTest, ProgramDriveCopiesGoUnderCopiaByDay) {
    Backup backup(state(), u'C', u"26"_s);
    for (int run = 0; run < 2; ++run) { // the same day: the same folder, files replaced
        const Backup::Result r = backup.run(day);
        EXPECT_TRUE(r.failed.isEmpty());
        dialogs().expectMessage(u"Copia  Correcta"_s).title(QString());
        backup.report(r);
    }
    const QString folder = programFolder() + u"/Copia/15122026/"_s;
    for (const char16_t* f : {u"Datos/Pal26.mdb", u"Datos/Config.mdb", u"Datos/Reloj.mdb",
                              u"Chip.mdb", u"Tirsel.exe"}) {
        EXPECT_TRUE(QFile::exists(folder + QString::fromUtf16(f)))
            << QString::fromUtf16(f).toStdString();
    }
    EXPECT_FALSE(QFile::exists(folder + u"Otro.exe"_s)); // only the program's own executable
}

// The season the program holds open is copied as committed, even while a
// transaction is under way on it.
TEST_F(BackupTest, AnOpenSeasonIsCopiedAsCommitted) {
    QFile::remove(dato(u"Pal26.mdb"_s));
    db::Database pal = db::Database::create(dato(u"Pal26.mdb"_s));
    pal.execute(u"CREATE TABLE club (ccodigo text(4))"_s);
    pal.execute(u"INSERT INTO club (ccodigo) VALUES ('0001')"_s);
    pal.begin();
    pal.execute(u"INSERT INTO club (ccodigo) VALUES ('0002')"_s);
    Backup backup(state(), u'C', u"26"_s);
    const Backup::Result r = backup.run(day);
    pal.rollback();
    EXPECT_TRUE(r.failed.isEmpty());
    db::Database copy = db::Database::open(programFolder() + u"/Copia/15122026/Datos/Pal26.mdb"_s,
                                           db::Database::Mode::ReadOnly);
    EXPECT_EQ(copy.openRecordset(u"select * from club"_s).recordCount(), 1);
}

TEST_F(BackupTest, OtherDrivesGroupTheDaysByYear) {
    QTemporaryDir drive;
    state().settings().setText(Setting::UnidadE, drive.path());
    Backup backup(state(), u'E', u"26"_s);
    const Backup::Result r = backup.run(day);
    dialogs().expectMessage(u"Copia Correcta"_s).title(u"Aviso"_s).icon(ui::Icon::Information);
    backup.report(r);
    const QString folder = drive.path() + u"/CTirsel2026/15122026/"_s;
    EXPECT_TRUE(QFile::exists(folder + u"Datos/Pal26.mdb"_s));
    EXPECT_TRUE(QFile::exists(folder + u"Chip.mdb"_s));
    EXPECT_TRUE(QFile::exists(folder + u"Otro.exe"_s)); // every executable
}

// On a full disk each copy is said, named with the lack of room, and that
// day's earlier copy stays as it was.
TEST_F(BackupTest, OnAFullDiskEveryCopyIsNamedAndTheEarlierCopyStays) {
    QTemporaryDir drive;
    state().settings().setText(Setting::UnidadE, drive.path());
    Backup backup(state(), u'E', u"26"_s);
    ASSERT_TRUE(backup.run(day).failed.isEmpty());
    const QString espacio = u"no queda espacio en el disco"_s;
    const QStringList names{u"Config.mdb"_s, u"Pal26.mdb"_s, u"Reloj.mdb"_s,
                            u"Chip.mdb"_s,   u"Otro.exe"_s,  u"Tirsel.exe"_s};
    const QString kept = drive.path() + u"/CTirsel2026/15122026/Datos/Pal26.mdb"_s;
    testenv::enDiscoLleno(dialogs(), kept, [&] {
        for (const QString& name : names)
            dialogs().expectMessage(u"Copia de "_s + name + u" incorrecta: "_s + espacio);
        const Backup::Result r = backup.run(day);
        EXPECT_EQ(r.failed, names);
        QStringList named;
        for (const QString& name : names)
            named << name + u" ("_s + espacio + u')';
        dialogs().expectMessage(u"Copia incorrecta. No se han podido copiar: "_s +
                                named.join(u", "_s));
        backup.report(r);
    });
    EXPECT_FALSE(QFileInfo::exists(drive.path() + u"/CTirsel2026/15122026.parcial"_s));
}

// A drive whose folders cannot be made (a file in the way, a folder the
// user may only read, its earlier copy there) is said once with the
// system's reason, every file is named with it in the closing words, and an
// earlier copy of the day stays as it was.
TEST_F(BackupTest, DriveWhoseFoldersCannotBeMadeIsSaidOnceAndEveryFileNamed) {
    const QStringList names{u"Config.mdb"_s, u"Pal26.mdb"_s, u"Reloj.mdb"_s,
                            u"Chip.mdb"_s,   u"Otro.exe"_s,  u"Tirsel.exe"_s};
    QTemporaryDir lectura;
    const struct {
        const char* caso;
        Setting unidad;
        QChar letra;
        QString carpeta;
        QString why;
        bool soloLectura;
    } casos[] = {
        {"a file in the way", Setting::UnidadF, u'F', programFolder() + u"/Chip.mdb/F"_s,
         u"hay un archivo donde va una carpeta"_s, false},
        {"a folder the user may only read", Setting::UnidadG, u'G', lectura.path(),
         u"la carpeta es de solo lectura para este usuario"_s, true},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        state().settings().setText(k.unidad, k.carpeta);
        Backup backup(state(), k.letra, u"26"_s);
        const QString datosCopia = k.carpeta + u"/CTirsel2026/15122026/Datos"_s;
        QByteArray antes;
        std::optional<testenv::CarpetaSoloLectura> soloLectura;
        if (k.soloLectura) {
            ASSERT_TRUE(backup.run(day).failed.isEmpty());
            QFile copia(datosCopia + u"/Pal26.mdb"_s);
            ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
            antes = copia.readAll();
            soloLectura.emplace(k.carpeta + u"/CTirsel2026"_s);
            if (!soloLectura->hecha())
                GTEST_SKIP() << "no folder can be made read-only here";
        }
        dialogs().expectMessage(u"No se puede crear la carpeta "_s +
                                QDir::toNativeSeparators(datosCopia) + u": "_s + k.why);
        const Backup::Result r = backup.run(day);
        EXPECT_TRUE(r.copied.isEmpty());
        EXPECT_EQ(r.failed, names);
        QStringList nombrados;
        for (const QString& n : names)
            nombrados << n + u" ("_s + k.why + u')';
        dialogs()
            .expectMessage(u"Copia incorrecta. No se han podido copiar: "_s +
                           nombrados.join(u", "_s))
            .title(u"Aviso"_s);
        backup.report(r);
        soloLectura.reset();
        if (k.soloLectura) {
            QFile copia(datosCopia + u"/Pal26.mdb"_s);
            ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
            EXPECT_EQ(copia.readAll(), antes);
        }
    }
}

// A copy that fails (a damaged database, a file that cannot be read) is said
// at once with its own text and the others go on; the closing message then
// names it, and that day's earlier copy stays as it was, with no half folder.
TEST_F(BackupTest, EachFailedCopyIsSaidNamedAndKeepsTheEarlierCopy) {
    struct Case {
        QChar drive;
        QString source; // damaged for the case
        QString message;
        QString why;
    };
    QTemporaryDir drive;
    state().settings().setText(Setting::UnidadG, drive.path());
    const QString damaged = u"la copia no es una base de datos entera"_s;
    const QList<Case> cases = {
        {u'C', dato(u"Reloj.mdb"_s), u"Copia de Reloj.mdb incorrecta"_s, damaged},
        {u'C', programFolder() + u"/Tirsel.exe"_s, u"Copia  de Tirsel.exe Incorrecta"_s,
         u"No existe el archivo "_s + programFolder() + u"/Tirsel.exe"_s},
        {u'C', programFolder() + u"/Chip.mdb"_s, u"Copia incorrecta"_s, damaged},
        {u'G', dato(u"Pal26.mdb"_s), u"Copia de Pal26.mdb incorrecta"_s, damaged},
    };
    for (const Case& k : cases) {
        const QString folder = k.drive == u'C' ? programFolder() + u"/Copia/15122026"_s
                                               : drive.path() + u"/CTirsel2026/15122026"_s;
        Backup earlier(state(), k.drive, u"26"_s);
        ASSERT_TRUE(earlier.run(day).failed.isEmpty());
        const QString name = QFileInfo(k.source).fileName();
        const QString kept =
            folder + (k.source.contains(u"/Datos/"_s) ? u"/Datos/"_s : u"/"_s) + name;
        ASSERT_TRUE(QFile::exists(kept));
        // A database damaged past its header; an executable that cannot be read.
        QFile::remove(k.source);
        if (name.endsWith(u".exe"_s)) {
            ASSERT_TRUE(QDir().mkpath(k.source));
        } else {
            touch(k.source);
        }
        Backup backup(state(), k.drive, u"26"_s);
        // The Part's words, then why.
        dialogs().expectMessage(k.message + u": "_s + k.why).title(QString());
        const Backup::Result r = backup.run(day);
        EXPECT_EQ(r.failed, QStringList{name});
        dialogs()
            .expectMessage(u"Copia incorrecta. No se han podido copiar: "_s + name + u" ("_s +
                           k.why + u')')
            .icon(ui::Icon::Exclamation);
        backup.report(r);
        EXPECT_TRUE(db::Database::checkFile(kept).isEmpty() || name.endsWith(u".exe"_s));
        EXPECT_FALSE(QFileInfo::exists(folder + u".parcial"_s));
        // Mended for the next case.
        QDir(k.source).removeRecursively();
        QFile::remove(k.source);
        if (name.endsWith(u".exe"_s)) {
            touch(k.source);
        } else {
            build(k.source, QStringList{u"CREATE TABLE t (x text(1))"_s});
        }
    }
}

TEST_F(BackupTest, NoDisketteEveryCopyIsSaidAndTheCopyIsNotCalledRight) {
    // A disk elsewhere that is not in: its folder is not the program's to make.
    state().settings().setText(Setting::UnidadA, programFolder() + u"-SinDisco"_s);
    Backup backup(state(), u'A', u"26"_s);
    dialogs().expectMessage(u"Copia de pal26.mdb incorrecta: la carpeta no existe"_s);
    dialogs().expectMessage(u"Copia  de Configuracion incorrecta: la carpeta no existe"_s);
    dialogs().expectMessage(u"Copia  de Relojes incorrecta: la carpeta no existe"_s);
    const Backup::Result r = backup.run(day);
    dialogs().expectMessage(u"Copia incorrecta. No se han podido copiar: pal26.mdb (la carpeta no "
                            u"existe), config.mdb (la carpeta no existe), Reloj.mdb (la carpeta "
                            u"no existe)"_s);
    backup.report(r);
}

class TableCreatorTest : public UpgradeTest {};

TEST_F(TableCreatorTest, CreatesTheNamedRingRangeOrBasketTableOnly) {
    build(dato(u"Pal26.mdb"_s), QStringList{u"CREATE TABLE club (ccodigo text(4))"_s});
    state().probe.btabla = u"Cesta"_s; // letter case counts: nothing
    CrearTabla(state(), u"Pal26.mdb"_s);
    EXPECT_FALSE(hasTable(dato(u"Pal26.mdb"_s), u"cesta"_s));
    state().probe.btabla = u"cesta"_s;
    CrearTabla(state(), u"Pal26.mdb"_s);
    EXPECT_EQ(
        columnNames(dato(u"Pal26.mdb"_s), u"cesta"_s),
        (QStringList{u"codigo"_s, u"club"_s, u"ncesta"_s, u"p1"_s, u"p2"_s, u"p3"_s, u"p4"_s}));
    EXPECT_EQ(stored(dato(u"Pal26.mdb"_s), u"cesta"_s, u"codigo"_s).size, 6);

    // Made again: the engine's refusal reaches the caller.
    EXPECT_THROW(CrearTabla(state(), u"Pal26.mdb"_s), db::Error);
    // The season's other tables are not made with the basket columns.
    state().probe.btabla = u"Socios"_s;
    CrearTabla(state(), u"Pal26.mdb"_s);
    EXPECT_FALSE(hasTable(dato(u"Pal26.mdb"_s), u"Socios"_s));
    state().probe.btabla = u"anisoci"_s;
    CrearTabla(state(), u"Pal26.mdb"_s);
    EXPECT_EQ(columnNames(dato(u"Pal26.mdb"_s), u"anisoci"_s),
              (QStringList{u"club"_s, u"cantidad"_s, u"adesde"_s, u"ahasta"_s, u"socio"_s,
                           u"licreg"_s, u"licnac"_s, u"licloc"_s}));
    EXPECT_EQ(stored(dato(u"Pal26.mdb"_s), u"anisoci"_s, u"cantidad"_s).type,
              static_cast<int>(db::FieldType::Long));
}

} // namespace
