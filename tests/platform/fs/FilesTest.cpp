#include "platform/fs/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void write(const QString& relative, const QByteArray& data) {
        const QString path = dir.path() + u'/' + relative;
        QDir().mkpath(path.section(u'/', 0, -2));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    QByteArray read(const QString& relative) {
        QFile f(dir.path() + u'/' + relative);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }

    QTemporaryDir dir;
    fs::Files files{fs::PathResolver(dir.path())};
};

TEST_F(FilesTest, CopyReplacesTheTarget) {
    write(u"Datos/Pal26.mdb"_s, "season 2026");
    write(u"Copia/Pal26.mdb"_s, "old copy, longer than the new one");
    QString error;
    EXPECT_TRUE(files.copyFile(u"datos\\pal26.mdb"_s, u"COPIA\\Pal26.mdb"_s, &error))
        << error.toStdString();
    EXPECT_EQ(read(u"Copia/Pal26.mdb"_s), "season 2026");
    EXPECT_EQ(QDir(dir.path() + u"/Copia"_s).entryList(QDir::Files),
              QStringList{u"Pal26.mdb"_s}); // no leftovers beside it
    EXPECT_TRUE(files.copyFile(u"Datos\\Pal26.mdb"_s, u"Copia\\Pal27.mdb"_s));
    EXPECT_EQ(read(u"Copia/Pal27.mdb"_s), "season 2026");
}

TEST_F(FilesTest, AFailedCopyLeavesTheTargetAsItWas) {
    write(u"Datos/Pal26.mdb"_s, "season 2026");
    QString error;
    EXPECT_FALSE(files.copyFile(u"Datos\\Pal25.mdb"_s, u"Datos\\Pal26.mdb"_s, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(read(u"Datos/Pal26.mdb"_s), "season 2026");
    // Onto itself, under another spelling.
    EXPECT_FALSE(files.copyFile(u"Datos\\Pal26.mdb"_s, u"DATOS\\PAL26.MDB"_s, &error));
    EXPECT_EQ(read(u"Datos/Pal26.mdb"_s), "season 2026");
    // Into a folder that does not exist.
    EXPECT_FALSE(files.copyFile(u"Datos\\Pal26.mdb"_s, u"NoHay\\Pal26.mdb"_s));
}

TEST_F(FilesTest, ListsAFolderByPatternLetterCaseAsideInNameOrder) {
    for (const auto* name :
         {u"Pal26.MDB", u"pal25.mdb", u"Pal24.mdb", u"Config.mdb", u"Pal26.ldb", u"LEEME"}) {
        write(u"Datos/"_s + QString::fromUtf16(name), "x");
    }
    QDir().mkpath(dir.path() + u"/Datos/Pal99.mdb"_s); // a folder is not a file
    struct Case {
        QString pattern;
        QStringList names;
    };
    const Case cases[] = {
        {u"Pal*.mdb"_s, {u"Pal24.mdb"_s, u"pal25.mdb"_s, u"Pal26.MDB"_s}},
        {u"PAL2?.LDB"_s, {u"Pal26.ldb"_s}},
        {u"*.*"_s,
         {u"Config.mdb"_s, u"LEEME"_s, u"Pal24.mdb"_s, u"pal25.mdb"_s, u"Pal26.ldb"_s,
          u"Pal26.MDB"_s}},
        {u"Socios*.txt"_s, {}},
        // A plain name: itself in any letter case, never a folder or a longer name.
        {u"PAL26.mdb"_s, {u"Pal26.MDB"_s}},
        {u"Pal99.mdb"_s, {}},
        {u"Pal2.mdb"_s, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(files.list(u"datos"_s, c.pattern), c.names) << c.pattern.toStdString();
    }
    EXPECT_EQ(files.list(u"NoHay"_s, u"*.*"_s), QStringList());
}

TEST_F(FilesTest, FoldersAreCreatedFoundAndFilesRemoved) {
    EXPECT_FALSE(files.folderExists(u"Copias\\2026"_s));
    EXPECT_TRUE(files.createFolder(u"Copias\\2026"_s));
    EXPECT_TRUE(files.folderExists(u"COPIAS\\2026"_s));
    EXPECT_FALSE(files.fileExists(u"copias\\2026"_s));

    write(u"Copias/2026/Pal26.mdb"_s, "x");
    EXPECT_TRUE(files.fileExists(u"copias\\2026\\PAL26.mdb"_s));
    EXPECT_TRUE(files.removeFile(u"copias\\2026\\PAL26.mdb"_s));
    EXPECT_FALSE(files.fileExists(u"Copias\\2026\\Pal26.mdb"_s));
    EXPECT_FALSE(files.removeFile(u"Copias\\2026\\Pal26.mdb"_s));
    EXPECT_FALSE(files.removeFile(u"Copias\\2026"_s)); // not a folder
    EXPECT_TRUE(files.folderExists(u"Copias\\2026"_s));
}

TEST_F(FilesTest, AReadOnlyFileIsRemovedToo) {
    write(u"Mega/C01.txt"_s, "x");
    const QString p = dir.path() + u"/Mega/C01.txt"_s;
    ASSERT_TRUE(QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    EXPECT_TRUE(files.removeFile(u"MEGA\\c01.txt"_s));
    EXPECT_FALSE(QFile::exists(p));
}

} // namespace

// A race code or licence from outside never leaves the folder it is put in.
// The folders that stand for drive letters do not exist in a new program
// folder: the first file written on a drive makes its folder (only that
// one, and only inside the program folder), a copy too; a drive with no
// folder set is said. Where a file went
// is shown with the folder the letter stands for.
TEST_F(FilesTest, TheFirstFileWrittenOnADriveMakesItsFolder) {
    const fs::Files conUnidades{fs::PathResolver(dir.path(), [this](QChar l) {
        return l == u'B' ? QString() : dir.path() + u"/unidades/"_s + l;
    })};
    const QString a = dir.path() + u"/unidades/A"_s;
    QString error;
    EXPECT_EQ(conUnidades.forWriting(u"A:listado.txt"_s, &error), a + u"/listado.txt"_s);
    EXPECT_TRUE(QFileInfo(a).isDir());
    EXPECT_EQ(conUnidades.forWriting(u"C:\\sub\\listado.txt"_s),
              dir.path() + u"/unidades/C/sub/listado.txt"_s);
    EXPECT_TRUE(QFileInfo(dir.path() + u"/unidades/C"_s).isDir());
    EXPECT_FALSE(QFileInfo::exists(dir.path() + u"/unidades/C/sub"_s));
    EXPECT_TRUE(conUnidades.forWriting(u"B:listado.txt"_s, &error).isEmpty());
    EXPECT_EQ(error, u"La ruta B:listado.txt est\u00e1 en la unidad B:, que no tiene carpeta en "
                     u"esta instalaci\u00f3n"_s);
    // Nothing is made for a path of this machine's own form.
    EXPECT_EQ(conUnidades.forWriting(dir.path() + u"/otra/x.txt"_s), dir.path() + u"/otra/x.txt"_s);
    EXPECT_FALSE(QFileInfo::exists(dir.path() + u"/otra"_s));

    write(u"Datos/Pal26.mdb"_s, "season 2026");
    EXPECT_TRUE(conUnidades.copyFile(u"Datos\\Pal26.mdb"_s, u"E:Pal26.mdb"_s, &error))
        << error.toStdString();
    EXPECT_EQ(read(u"unidades/E/Pal26.mdb"_s), "season 2026");

    // A drive whose folder lies outside the program folder is a disk that
    // is not there: never made.
    QTemporaryDir fuera;
    const fs::Files disco{fs::PathResolver(
        dir.path(), [&fuera](QChar) -> QString { return fuera.path() + u"/memoria"_s; })};
    EXPECT_EQ(disco.forWriting(u"A:listado.txt"_s), fuera.path() + u"/memoria/listado.txt"_s);
    EXPECT_FALSE(QFileInfo::exists(fuera.path() + u"/memoria"_s));

    EXPECT_EQ(conUnidades.shownFolder(u"A:"_s), u"A: ("_s + QDir::toNativeSeparators(a) + u")"_s);
    EXPECT_EQ(conUnidades.shownFolder(u"C:\\sub"_s),
              u"C:\\sub ("_s + QDir::toNativeSeparators(dir.path() + u"/unidades/C/sub"_s) +
                  u")"_s);
    EXPECT_EQ(conUnidades.shownFolder(dir.path()), dir.path());
}

TEST(NombreDentro, ATextFromOutsideStaysOneNameInsideItsFolder) {
    const struct {
        QString texto, nombre;
    } casos[] = {
        {u"R1"_s, u"R1"_s},
        {u"R/1"_s, u"R1"_s},
        {u"..\\..\\x"_s, u"....x"_s},
        {u".."_s, u"_"_s},
        {u"."_s, u"_"_s},
        {u"C:"_s, u"C"_s},
        {u"a. . "_s, u"a"_s},
        {u"\\/:"_s, u"_"_s},
        {u".hidden"_s, u".hidden"_s},
        {u"R1  123"_s, u"R1  123"_s},
        {u""_s, u""_s},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(fs::nombreDentro(c.texto), c.nombre) << c.texto.toStdString();
    }
}
