#pragma once

#include "core/ProgramState.h"
#include "platform/fs/WholeFile.h"
#include "platform/sys/RecordingProcessLauncher.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/ScriptedWindowOpener.h"
#include "platform/ui/StatusText.h"
#include "platform/vb/Clock.h"

#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace testenv {

// Process-wide set-up done once by the shared test main: the offscreen Qt
// platform, the Spanish locale and a fixed time zone.
void initProcess();
// After initProcess and before the application object: the offscreen
// platform gets one screen of `size` (the users' own is 1024x768).
void useScreen(QSize size);

// Reports a problem found by a scripted service as a failure of the running test.
void failTest(const QString& problem);

// The repository's shared test data folder (../shared/testdata), or empty.
QString sharedTestData();

// The source tree (for fixtures under tests/fixtures).
QString sourceDir();
QString fixture(const QString& relativePath);

// Lets every timer due within `ms` from now fire first, those a window starts
// as it shows to do its first work on screen among them: a timer fires after
// every timer started before it and due no later.
void dejarVencer(int ms);

// Another copy of the program working on the same database file meanwhile:
// runs `sql` through a connection of its own.
void otraCopia(const QString& archivo, const char* sql);

// A full disk for as long as the object lives: every file the program
// writes meanwhile fails as on a disk with `bytes` left ("no queda espacio
// en el disco").
class DiscoLleno {
public:
    explicit DiscoLleno(qint64 bytes = 0) { fs::setRoomLeft(bytes); }
    ~DiscoLleno() { fs::setRoomLeft(-1); }
    DiscoLleno(const DiscoLleno&) = delete;
    DiscoLleno& operator=(const DiscoLleno&) = delete;
};

// This test program started again, as another copy of the program running
// the tests `filtro` names at the same time, with `entorno` (names and
// values) added to its environment; both its channels read as one.
std::unique_ptr<QProcess>
otroPrograma(const QString& filtro, std::initializer_list<std::pair<const char*, QString>> entorno);

// Takes whatever room is left on the file system of `carpeta` with a file
// "relleno" there, to the last byte.
void llenarDisco(const QString& carpeta);

// Makes the file or folder `ruta` unchangeable, even by the superuser, or
// changeable again; false where the system cannot (not Linux, no right).
bool inmutable(const QString& ruta, bool si);

// A folder the program may only read, for as long as the object lives: its
// permissions for a user, the folder made unchangeable for the superuser
// (who passes by permissions). hecha() is false where neither can be done
// (the test then skips).
class CarpetaSoloLectura {
public:
    explicit CarpetaSoloLectura(QString carpeta);
    ~CarpetaSoloLectura();
    CarpetaSoloLectura(const CarpetaSoloLectura&) = delete;
    CarpetaSoloLectura& operator=(const CarpetaSoloLectura&) = delete;
    bool hecha() const { return hecha_; }

private:
    QString carpeta_;
    bool hecha_ = false;
    bool inmutable_ = false;
};

// Does `accion`, a write over the earlier file `archivo`, on a full disk: the
// earlier file (which must be there) stays byte for byte and no temporary of
// the write is left beside it. The dialogs the test queued must all come.
void enDiscoLleno(const ui::ScriptedDialogs& dialogos, const QString& archivo,
                  const std::function<void()>& accion);

// Base of every test that needs the program's environment: a fresh temporary
// program folder (with Datos/ and reportes/), the program clock fixed at
// 2026-05-10 10:00:00, and a ProgramState over them. Its dialogs and window
// opener are scripted: an unexpected dialog or window fails the test at once,
// and whatever was announced but never came fails it at the end.
class ProgramTest : public ::testing::Test {
protected:
    ProgramTest();
    ~ProgramTest() override;

    QString programFolder() const { return dir_.path(); }
    QString datos() const { return dir_.path() + QStringLiteral("/Datos/"); }
    ProgramState& state() { return *state_; }
    vb::FixedClock& clock() { return clock_; }
    ui::ScriptedDialogs& dialogs() { return dialogs_; }
    ui::ScriptedWindowOpener& windows() { return windows_; }
    sys::RecordingProcessLauncher& processes() { return processes_; }
    ui::StatusText& status() { return status_; }

private:
    QTemporaryDir dir_;
    vb::FixedClock clock_;
    ui::ScriptedDialogs dialogs_;
    ui::ScriptedWindowOpener windows_;
    sys::RecordingProcessLauncher processes_;
    ui::StatusText status_;
    std::unique_ptr<ProgramState> state_;
};

} // namespace testenv
