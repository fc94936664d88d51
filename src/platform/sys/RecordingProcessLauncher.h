#pragma once

#include "platform/sys/ProcessLauncher.h"

#include <QHash>
#include <QList>
#include <functional>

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
        bool document = false; // a document handed to the desktop's handler
    };

    // Declares `program` installed; a waited run of it ends with `exitCode`.
    void install(const QString& program, int exitCode = 0);
    // Declares that the desktop has a program for the documents opened.
    void installDocumentHandler(bool installed = true) { documentHandler_ = installed; }
    const QList<Call>& calls() const { return calls_; }
    // What a waited run of an installed program does meanwhile (a reader
    // writing its files, say).
    std::function<void()> whileRunning;

    bool startDetached(const QString& program, const QStringList& arguments = {},
                       const QString& workingFolder = {}) override;
    std::optional<int> run(const QString& program, const QStringList& arguments = {},
                           const QString& workingFolder = {}) override;
    bool exists(const QString& program) const override { return installed_.contains(program); }
    bool openDocument(const QString& path) override;

private:
    QHash<QString, int> installed_;
    QList<Call> calls_;
    bool documentHandler_ = false;
};

} // namespace sys
