/*
 * Covers the way from a proposed workbook name to a file the user sees: the name is made safe, a
 * save dialog is shown, the extension is added, replacing an existing file is confirmed, and the
 * result is handed to the desktop. ScriptedDialogs plays the user, so each expected dialog or
 * message is queued with its answer before the call that shows it. The launcher only records what
 * it is asked to open.
 */
#include "platform/sheet/WorkbookFiles.h"
#include "platform/sys/RecordingProcessLauncher.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(WorkbookFiles, NamesAreMadeSafeAndWrittenAsXlsx) {
    // Each forbidden character becomes one underscore, so the six after Final stay six. Trailing
    // dots and spaces are dropped, and a name with nothing left becomes Libro. Windows device
    // names get an underscore before the extension; COM10 is not one, as the numbered devices end
    // at 9.
    const struct {
        const char16_t* given;
        const char16_t* safe;
    } cases[] = {
        {u"SAN0514", u"SAN0514"},
        {u"05/14:\"Final\"*?<>|", u"05_14__Final______"},
        {u"Peña Ñandú. ", u"Peña Ñandú"},
        {u"con", u"con_"},
        {u"LPT1.txt", u"LPT1_.txt"},
        {u"COM10", u"COM10"},
        {u"..", u"Libro"},
        {u"", u"Libro"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sheet::safeFileName(QString::fromUtf16(c.given)), QString::fromUtf16(c.safe));
    }
    // An .xls ending is replaced, an .xlsx ending in any case is kept as typed, and a name without
    // either gets one.
    EXPECT_EQ(sheet::workbookFileName(u"Clasificacion General.xls"_s),
              u"Clasificacion General.xlsx"_s);
    EXPECT_EQ(sheet::workbookFileName(u"SAN0514.XLSX"_s), u"SAN0514.XLSX"_s);
    EXPECT_EQ(sheet::workbookFileName(u"SAN0514"_s), u"SAN0514.xlsx"_s);
}

class ChooseWorkbookPath : public ::testing::Test {
protected:
    ChooseWorkbookPath() { dialogs.setFailureHook(testenv::failTest); }
    // Members are destroyed after this body, so dialogs is still alive here, and the tests on this
    // fixture need not check for leftover expectations themselves.
    ~ChooseWorkbookPath() override { dialogs.verifyDrained(); }
    // Creates an empty file and returns its full path; the file is closed when f goes out of
    // scope.
    QString existing(const QString& name) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return f.fileName();
    }
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
};

TEST_F(ChooseWorkbookPath, ProposesTheSafeNameAndAddsTheExtension) {
    dialogs.expectSaveFile(u"Guardar clasificación"_s, dir.filePath(u"carrera"_s));
    EXPECT_EQ(
        sheet::chooseWorkbookPath(dialogs, u"Guardar clasificación"_s, u"05/14.xls"_s, dir.path()),
        dir.filePath(u"carrera.xlsx"_s));
    const ui::DialogRecord& shown = dialogs.records().first();
    EXPECT_EQ(shown.initialFolder, dir.path());
    EXPECT_EQ(shown.filter, sheet::workbookFilter());

    // An empty path from the dialog comes back empty, without an extension added to it.
    dialogs.expectSaveFile(u"Guardar clasificación"_s, QString());
    EXPECT_EQ(sheet::chooseWorkbookPath(dialogs, u"Guardar clasificación"_s, u"x"_s), QString());
}

TEST_F(ChooseWorkbookPath, AsksBeforeReplacingAFileTheDialogDidNotConfirm) {
    const QString target = existing(u"SAN0514.xlsx"_s);
    // "No": the dialog comes again; the second choice is a new file.
    dialogs.expectSaveFile(u"Guardar"_s, dir.filePath(u"SAN0514"_s));
    // The dialog returned SAN0514, which does not exist; only with the extension added does it
    // become the existing SAN0514.xlsx. The dialog could not have asked about that file, so the
    // question comes afterwards.
    dialogs.expectMessage(sheet::replaceQuestion(target), ui::Answer::No)
        .buttons(ui::Buttons::YesNo);
    dialogs.expectSaveFile(u"Guardar"_s, dir.filePath(u"otra.xlsx"_s));
    EXPECT_EQ(sheet::chooseWorkbookPath(dialogs, u"Guardar"_s, u"SAN0514"_s, dir.path()),
              dir.filePath(u"otra.xlsx"_s));

    dialogs.expectSaveFile(u"Guardar"_s, dir.filePath(u"SAN0514"_s));
    dialogs.expectMessage(sheet::replaceQuestion(target), ui::Answer::Yes);
    EXPECT_EQ(sheet::chooseWorkbookPath(dialogs, u"Guardar"_s, u"SAN0514"_s, dir.path()), target);

    // The path the dialog returned is one it has already confirmed.
    dialogs.expectSaveFile(u"Guardar"_s, target);
    EXPECT_EQ(sheet::chooseWorkbookPath(dialogs, u"Guardar"_s, u"SAN0514"_s, dir.path()), target);
}

TEST(OpenForUser, HandsTheFileToTheDesktopOrSaysThereIsNoProgram) {
    // This test does not use the fixture above, so it sets the failure hook and calls
    // verifyDrained itself.
    ui::ScriptedDialogs dialogs(testenv::failTest);
    sys::RecordingProcessLauncher launcher;
    const QString path = u"/datos/SAN0514.xlsx"_s;

    launcher.installDocumentHandler();
    EXPECT_TRUE(sheet::openForUser(launcher, dialogs, path));

    launcher.installDocumentHandler(false);
    dialogs.expectMessage(sheet::noHandlerMessage(path)).title(u"Aviso"_s);
    EXPECT_FALSE(sheet::openForUser(launcher, dialogs, path));
    EXPECT_TRUE(sheet::noHandlerMessage(path).contains(QDir::toNativeSeparators(path)));

    // The attempt that found no program is recorded as well, hence two calls. ASSERT stops the
    // test before calls()[0] could be read from a shorter list.
    ASSERT_EQ(launcher.calls().size(), 2);
    EXPECT_TRUE(launcher.calls()[0].document);
    EXPECT_EQ(launcher.calls()[0].program, path);
    dialogs.verifyDrained();
}

} // namespace
