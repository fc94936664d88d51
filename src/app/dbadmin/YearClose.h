#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class ProgramState;

namespace dbadmin {

// The year close: the next season's database made as a copy of the working
// season's, emptied of what belongs to one season only, and stored as the
// working season of the configuration. Every question is asked before any
// file changes; the emptying and the configuration's new season are one
// piece of work: when any of it fails, the new file is deleted and confano
// is kept, so the close can simply be tried again.
// The new seasons (file names) whose year close was cut short after the
// season was made: running the close again finishes it. Marks of closes cut
// short before are cleared.
QStringList unfinishedYearCloses(ProgramState& state);

class YearClose {
public:
    enum class Outcome { Cancelled, AlreadyThere, Failed, Done };

    // What the window shows as the close goes on.
    struct Steps {
        std::function<void()> started; // the user said Yes to starting
        std::function<void()> copying; // the new season is being made
        // Before the closing message of a close that was tried: done or failed.
        std::function<void(bool done)> ending;
    };

    // `workingYear` is the working season as a four-digit year (2024);
    // `openBackup` shows the backup window and returns when it closes.
    YearClose(ProgramState& state, int workingYear, std::function<void()> openBackup = {},
              Steps steps = {});

    // The next season's two digits: "24" gives "25", "99" gives "00" (2100).
    static QString nextSeasonDigits(int workingYear);

    // After a close that is done, the season slot and its recordsets of
    // clubs, members, races, teams, basketed pigeons, ring ranges, pigeons,
    // baskets and club teams stand on the new season's database; the working
    // season itself changes at the main window's next activation.
    Outcome run();

private:
    // Makes the season `target` from the working season `working` (two digits).
    Outcome make(const QString& target, const QString& working);
    bool emptyNewSeason(const QString& path, bool deleteMembers, QString& error);
    bool storeWorkingSeason(const QString& confano, QString& error);
    void openNewSeason(const QString& path);

    ProgramState& state_;
    int workingYear_;
    std::function<void()> openBackup_;
    Steps steps_;
};

} // namespace dbadmin
