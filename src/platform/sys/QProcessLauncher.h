/*
 * Starts real programs through Qt: run holds its caller in a local event loop until the program
 * ends, while startDetached and openDocument report success as a bool.
 */
#pragma once

#include "platform/sys/ProcessLauncher.h"

namespace sys {

class QProcessLauncher final : public ProcessLauncher {
public:
    bool startDetached(const QString& program, const QStringList& arguments = {},
                       const QString& workingFolder = {}) override;
    std::optional<int> run(const QString& program, const QStringList& arguments = {},
                           const QString& workingFolder = {}) override;
    bool exists(const QString& program) const override;
    bool openDocument(const QString& path) override;
};

} // namespace sys
