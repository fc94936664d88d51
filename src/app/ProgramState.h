#pragma once

#include <QString>
#include <memory>

namespace vb {
class Clock;
}
namespace ui {
class Dialogs;
class WindowOpener;
} // namespace ui
namespace sys {
class ProcessLauncher;
}

class InstallSettings;

// The machine's services as the program reaches them. The application fills
// them with production implementations; tests with scripted ones.
struct Services {
    vb::Clock* clock = nullptr;
    ui::Dialogs* dialogs = nullptr;
    ui::WindowOpener* windows = nullptr;
    sys::ProcessLauncher* processes = nullptr;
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

private:
    std::unique_ptr<InstallSettings> settings_;
};
