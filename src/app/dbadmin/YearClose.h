#pragma once

#include <QString>
#include <functional>

class ProgramState;

namespace dbadmin {

// The year close: the next season's database made as a copy of the working
// season's, emptied of what belongs to one season only, and stored as the
// working season of the configuration. Every question is asked before any
// file changes; the emptying and the configuration's new season are one
// piece of work: when any of it fails, the new file is deleted and confano
// is kept, so the close can simply be tried again.
class YearClose {
public:
    enum class Outcome { Cancelled, AlreadyThere, Failed, Done };

    // `workingYear` is the working season as a four-digit year (2024);
    // `openBackup` shows the backup window and returns when it closes.
    YearClose(ProgramState& state, int workingYear, std::function<void()> openBackup = {});

    // The next season's two digits: "24" gives "25", "99" gives "00" (2100).
    static QString nextSeasonDigits(int workingYear);

    Outcome run();

private:
    bool emptyNewSeason(const QString& path, bool deleteMembers, QString& error);
    bool storeWorkingSeason(const QString& confano, QString& error);

    ProgramState& state_;
    int workingYear_;
    std::function<void()> openBackup_;
};

} // namespace dbadmin
