/*
 * Answers launch requests without starting a process: each request is first added to calls_, even
 * one that fails, and then answered from installed_ or documentHandler_. A program has to be
 * installed before it is requested.
 */
#include "platform/sys/RecordingProcessLauncher.h"

namespace sys {

void RecordingProcessLauncher::install(const QString& program, int exitCode) {
    installed_.insert(program, exitCode);
}

bool RecordingProcessLauncher::startDetached(const QString& program, const QStringList& arguments,
                                             const QString& workingFolder) {
    calls_.append(Call{program, arguments, workingFolder, false});
    return exists(program);
}

std::optional<int> RecordingProcessLauncher::run(const QString& program,
                                                 const QStringList& arguments,
                                                 const QString& workingFolder) {
    calls_.append(Call{program, arguments, workingFolder, true});
    const auto it = installed_.constFind(program);
    if (it == installed_.constEnd()) {
        return std::nullopt;
    }
    // The hook runs after the call is recorded. It must not call install(), because `it` points
    // into installed_ and is read afterwards.
    if (whileRunning) {
        whileRunning();
    }
    return it.value();
}

bool RecordingProcessLauncher::openDocument(const QString& path) {
    Call call;
    call.program = path;
    call.document = true;
    calls_.append(call);
    return documentHandler_;
}

} // namespace sys
