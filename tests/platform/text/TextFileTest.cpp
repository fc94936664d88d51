#include "platform/text/TextFile.h"

#include "tests/support/TestEnv.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

TEST(TextLines, LineEndsAreCrlfLfOrALoneCrAndTheLastMayHaveNone) {
    const struct {
        const char16_t* content;
        QStringList lines;
    } cases[] = {
        {u"a\r\nb\r\n", {u"a"_s, u"b"_s}},
        {u"a\r\nb", {u"a"_s, u"b"_s}},
        {u"a\nb\n", {u"a"_s, u"b"_s}},
        {u"a\r\n\r\nb", {u"a"_s, u""_s, u"b"_s}},
        {u"a  \r\n", {u"a  "_s}},
        {u"\r\n", {u""_s}},
        {u"", {}},
        {u"a\rb\r", {u"a"_s, u"b"_s}},
        {u"a\r\rb", {u"a"_s, u""_s, u"b"_s}},
        {u"a\rb\r\nc\nd", {u"a"_s, u"b"_s, u"c"_s, u"d"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::splitLines(QString::fromUtf16(c.content)), c.lines)
            << QString::fromUtf16(c.content).toStdString();
}

TEST(TextFile, ReadsACp1252FileWithEnyeAndEuro) {
    const QStringList lines = text::readLines(testenv::fixture(u"text/lineas.txt"_s));
    EXPECT_EQ(lines, (QStringList{u"Año"_s, u"Peña Ñandú 5 €"_s, u"Señal"_s, u"última"_s}));
}

TEST(TextFile, AMissingFileIsReportedWithItsPath) {
    try {
        text::readLines(u"/no/such/folder/file.txt"_s);
        FAIL() << "no error";
    } catch (const text::FileError& e) {
        EXPECT_EQ(e.path(), u"/no/such/folder/file.txt"_s);
    }
}

TEST(TextFile, WritesCp1252WithCrlfAfterEveryLineAndReportsWhatItCouldNotHold) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.txt"_s);
    const auto report = text::writeLines(path, {u"Año €"_s, u""_s, u"Ωmega"_s, u"ok"_s, u"łódź"_s});
    EXPECT_EQ(bytesOf(path), QByteArray("A\xF1o \x80\r\n\r\n?mega\r\nok\r\n?\xF3"
                                        "d?\r\n"));
    EXPECT_EQ(report.unmappable, 3);
    EXPECT_EQ(report.unmappableLines, (QList<qsizetype>{3, 5}));
}

TEST(TextFile, AWriterThatIsNotClosedLeavesTheOldFileAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.txt"_s);
    text::writeLines(path, {u"old"_s});
    {
        text::TextFileWriter writer(path);
        writer.writeLine(u"new"_s);
        // an export that fails here never calls close()
    }
    EXPECT_EQ(bytesOf(path), QByteArray("old\r\n"));
    text::TextFileWriter writer(path);
    writer.writeLine(u"new"_s);
    writer.close();
    EXPECT_EQ(bytesOf(path), QByteArray("new\r\n"));
}

TEST(TextFile, AFileThatCannotBeCreatedIsReported) {
    EXPECT_THROW(text::TextFileWriter(u"/no/such/folder/out.txt"_s), text::FileError);
}

} // namespace
