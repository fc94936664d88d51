#include "bench/harness/Program.h"

#include "bench/harness/Harness.h"

#include <cstdio>

namespace benchkit {

Program::Program(const QString& programFolder)
    : clock_(QDateTime(QDate(2026, 5, 10), QTime(10, 0, 0))), windows_([](const QString& problem) {
          std::fprintf(stderr, "benchmark program: %s\n", qPrintable(problem));
      }) {
    // A warning or an error the program shows is its refusal of the work:
    // the pass is failed with its text, not timed.
    dialogs_.setFailureHook([this](const QString& problem) {
        std::fprintf(stderr, "benchmark program: %s\n", qPrintable(problem));
        const ui::Icon icon =
            dialogs_.records().isEmpty() ? ui::Icon::None : dialogs_.records().back().icon;
        if (icon == ui::Icon::Critical || icon == ui::Icon::Exclamation) {
            refused(dialogs_.records().back().text);
        }
    });
    Services services;
    services.clock = &clock_;
    services.dialogs = &dialogs_;
    services.windows = &windows_;
    services.processes = &processes_;
    services.status = &status_;
    state_ = std::make_unique<ProgramState>(programFolder, services);
}

Program::~Program() = default;

} // namespace benchkit
