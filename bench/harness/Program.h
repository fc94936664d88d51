#pragma once

#include "core/ProgramState.h"
#include "platform/sys/RecordingProcessLauncher.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/ScriptedWindowOpener.h"
#include "platform/ui/StatusText.h"
#include "platform/vb/Clock.h"

#include <memory>

namespace benchkit {

// The program's state over a program folder, with the services a benchmark
// needs: the clock fixed in the generated season's year (10 May 2026), and
// dialogs and windows that answer nothing and print what was asked of them
// (a warning or an error shown refuses the pass: benchkit::refused).
class Program {
public:
    explicit Program(const QString& programFolder);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    ProgramState& state() { return *state_; }
    ui::ScriptedDialogs& dialogs() { return dialogs_; }

private:
    vb::FixedClock clock_;
    ui::ScriptedDialogs dialogs_;
    ui::ScriptedWindowOpener windows_;
    sys::RecordingProcessLauncher processes_;
    ui::StatusText status_;
    std::unique_ptr<ProgramState> state_;
};

} // namespace benchkit
