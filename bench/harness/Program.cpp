#include "bench/harness/Program.h"

#include <cstdio>

namespace benchkit {

namespace {

void report(const QString& problem) {
    std::fprintf(stderr, "benchmark program: %s\n", qPrintable(problem));
}

} // namespace

Program::Program(const QString& programFolder)
    : clock_(QDateTime(QDate(2026, 5, 10), QTime(10, 0, 0))), dialogs_(report), windows_(report) {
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
