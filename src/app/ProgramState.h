#pragma once

#include <QString>
#include <memory>

namespace vb {
class Clock;
}
namespace ui {
class Dialogs;
class WindowOpener;
class StatusText;
} // namespace ui
namespace sys {
class ProcessLauncher;
}
namespace fs {
class Files;
}

class InstallSettings;

// The machine's services as the program reaches them. The application fills
// them with production implementations; tests with scripted ones.
struct Services {
    vb::Clock* clock = nullptr;
    ui::Dialogs* dialogs = nullptr;
    ui::WindowOpener* windows = nullptr;
    sys::ProcessLauncher* processes = nullptr;
    ui::StatusText* status = nullptr; // the main window's message panel
};

// The program-wide state: one object, owned by the application (or by a test),
// that every window reads and writes. Slot names are the program's own.
class ProgramState {
public:
    ProgramState(QString programFolder, Services services);
    ~ProgramState();
    ProgramState(const ProgramState&) = delete;
    ProgramState& operator=(const ProgramState&) = delete;

    Services services;

    // Paths
    QString RutaPrograma; // program folder, no trailing separator
    QString RutaDatos;    // program folder + "/Datos/"

    InstallSettings& settings() { return *settings_; }
    // Files by the paths the program writes: "\" separators, any letter case,
    // drive letters mapped by the installation settings.
    fs::Files& files() { return *files_; }

private:
    std::unique_ptr<InstallSettings> settings_;
    std::unique_ptr<fs::Files> files_;
};
