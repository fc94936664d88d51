#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace sys {

// Outside programs the program starts (vendor readers, converters, viewers).
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;

    // Starts the program and returns at once; false when it could not start.
    virtual bool startDetached(const QString& program, const QStringList& arguments = {},
                               const QString& workingFolder = {}) = 0;
    // Starts the program and waits for it to end while the windows stay alive.
    // Returns its exit code; nullopt when it could not start or did not end normally.
    virtual std::optional<int> run(const QString& program, const QStringList& arguments = {},
                                   const QString& workingFolder = {}) = 0;
    // Whether the program is there to be started (a file path, or a name found
    // on the search path).
    virtual bool exists(const QString& program) const = 0;
    // Opens a document with the program the desktop associates with its kind
    // (a workbook with the spreadsheet program) and returns at once; false when
    // there is no such program or it could not start.
    virtual bool openDocument(const QString& path) = 0;
};

} // namespace sys
