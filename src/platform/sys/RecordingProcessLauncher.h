#pragma once

#include "platform/sys/ProcessLauncher.h"

#include <QHash>
#include <QList>

namespace sys {

// The launcher for tests: starts nothing, records every request, and answers
// from the programs the test declared installed.
class RecordingProcessLauncher final : public ProcessLauncher {
public:
    struct Call {
        QString program;
        QStringList arguments;
        QString workingFolder;
        bool waited = false;
    };

    // Declares `program` installed; a waited run of it ends with `exitCode`.
    void install(const QString& program, int exitCode = 0);
    const QList<Call>& calls() const { return calls_; }

    bool startDetached(const QString& program, const QStringList& arguments = {},
                       const QString& workingFolder = {}) override;
    std::optional<int> run(const QString& program, const QStringList& arguments = {},
                           const QString& workingFolder = {}) override;
    bool exists(const QString& program) const override { return installed_.contains(program); }

private:
    QHash<QString, int> installed_;
    QList<Call> calls_;
};

} // namespace sys
