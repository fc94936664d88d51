#pragma once

// What every benchmark program shares: the generated installation it reads,
// plain SQLite for the floors, and passes registered as a pair (the layer's
// work and the floor's, timed one after the other in the same run).

#include "bench/season/SeasonGenerator.h"

#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h> // DoNotOptimize for the passes
#include <functional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {
class Database;
}

namespace benchkit {

struct Installation {
    QString programFolder;
    QString seasonFile;
    seasongen::Summary summary;
};

// The installation the benchmarks read: the folder named by
// TIRSEL_BENCH_SEASON (generated there when it holds no season), or one
// generated on first use into a temporary folder; TIRSEL_BENCH_PRESET
// chooses the preset (federation by default).
const Installation& installation();

// A fresh copy of the installation's Datos folder in a program folder of its
// own, for passes that change rows; returns the program folder.
QString copyInstallation(const QString& name);
// The season database inside a program folder made by copyInstallation.
QString seasonIn(const QString& folder);

// The source tree (the schema catalogue is read from it).
QString sourceDir();

// The code of the season's race with the most rows: the summary's when the
// season was generated in this run, else counted in `pal` (a season kept
// from an earlier run has no summary).
QString largestRace(db::Database& pal);

// A database opened with plain SQLite as the layer opens its files: the
// engine's collation and the same journal, durability and cache settings.
class Plain {
public:
    explicit Plain(const QString& path);
    ~Plain();
    Plain(const Plain&) = delete;
    Plain& operator=(const Plain&) = delete;

    void exec(const char* sql);
    sqlite3_stmt* prepare(const char* sql); // finalize() it
    sqlite3* handle() const { return db_; }

    // Steps `sql`, collecting the integer of column 0 of each row (the keys a
    // dynaset fixes when it opens).
    std::vector<qint64> keys(const char* sql);

private:
    sqlite3* db_ = nullptr;
};
// A season's rows set back, untimed, before each side of a pass that writes
// them, to what they held when they were kept: SQLite leaves a page alone
// when a row's new bytes are its old ones, so a side that followed itself
// would write next to nothing and one that followed the other would rewrite
// the rows, and a round's ratio would say which side had gone first. The
// copy lives in temporary tables of a connection of its own, which also
// writes every set-back, so neither side finds its pages cached from it.
// The steps run in the order they were kept.
class SetBack {
public:
    explicit SetBack(const QString& file);
    // Keeps `columns` of the rows of `table` whose `column` is `value`, or of
    // every row when `column` is empty.
    void keep(const std::string& table, const std::string& columns, const std::string& column = {},
              const QString& value = {});
    // Keeps `columns` of the rows of `table` that `where` picks, its `?`s
    // bound to `values` in turn.
    void keepWhere(const std::string& table, const std::string& columns, const std::string& where,
                   const QStringList& values = {});
    // Keeps the whole rows of `table` that `where` picks (every row when it
    // is empty), under their rowids: the set-back deletes what `where` then
    // picks and puts the kept rows back, for a pass that deletes or
    // replaces rows.
    void keepRows(const std::string& table, const std::string& where = {},
                  const QStringList& values = {});
    // The rows of `table` added from now on (a rowid past the last one now),
    // deleted by each set-back, for a pass that adds rows.
    void dropAdded(const std::string& table);
    // Sets everything kept back, in one transaction.
    void operator()();
    // The set-back's own connection, for what a pass puts back otherwise
    // (a stamp forgotten, a value written again).
    Plain& plain();

private:
    struct Step {
        std::string sql;
        QStringList values;
    };
    std::string copyOf(const std::string& table, const std::string& columns,
                       const std::string& where, const QStringList& values);
    Plain plain_;
    std::vector<Step> steps_;
    int copies_ = 0;
};

// A pass that refuses its work, or ends in an error, is no figure: `refused`
// keeps the first reason given (the program's own message), and the side
// that gave it ends the pass, which is reported as failed with that reason
// and never timed. The layer's calls give theirs when the program answers
// with an error; the program's dialogs with a warning or an error icon give
// theirs (benchkit::Program). An exception out of either side ends the pass
// the same way.
void refused(const QString& reason);

// Steps a floor's statement: SQLITE_ROW or SQLITE_DONE; any other result
// (a value its column refuses, a constraint) ends the pass as refused with
// the error and the statement's SQL, so a refused write never makes a floor
// cheaper than the work it stands for.
int step(sqlite3_stmt* stmt);
void bindText(sqlite3_stmt* stmt, int index, const QString& value);
QString columnText(sqlite3_stmt* stmt, int column);
// A column's text as the program's files and lists show it: a text as
// stored, a whole number in its digits, a fraction with the regional decimal
// comma (fifteen figures); none for NULL.
QString shownText(sqlite3_stmt* stmt, int column);

// A pass and its floor. `prepare` runs untimed before each side (fresh
// files, rows put back); `layer` is the program's own work, `floor` the same
// reads and writes with plain SQLite.
struct Pair {
    std::function<void()> prepare;
    std::function<void()> layer;
    std::function<void()> floor;
    // The rows a heavy pass's work grows with (the season's race rows, its
    // pigeons), reported beside its times (counter rows) so that bench/run
    // can set its growth from one season to another beside theirs. Zero for
    // a pass that has no such row.
    qint64 rows = 0;
    // What each side made (the lines of its file, its rows dumped one a
    // line, its workbook's cells, its listing's rows), read untimed after
    // that side's first run. A pass that writes gives both: the harness
    // compares them before the rounds and refuses the pass at the first
    // line that differs, so that a floor never times less than the output
    // the program makes. A pass that makes nothing to compare gives neither.
    std::function<QStringList()> layerMade = {};
    std::function<QStringList()> floorMade = {};
    // For a pass whose two sides write the same tables: empties them, untimed,
    // once what the program made is read and before the floor's first run,
    // so that what the floor made is read from its own writing only (a floor
    // that leaves a table unwritten is compared on an empty one).
    std::function<void()> clearMade = {};
};

// The rows of a table of the installation's season, counted once.
qint64 seasonRows(const char* table);

// Goals: the layer's time within `ratio` times its floor's, and/or under
// `seconds`. Zero means no such goal.
struct Goal {
    double ratio = 0;
    double seconds = 0;
};

// What a pass is held to: within one and a half times its floor. A window
// that must also answer at once keeps a time beside it; only the growth rows
// measure something else.
inline constexpr double kFloorRatio = 1.5;
inline constexpr Goal kNearFloor{kFloorRatio, 0};
constexpr Goal nearFloorAnd(double seconds) {
    return {kFloorRatio, seconds};
}

// What a pass may hold at its peak, in megabytes.
inline constexpr double kPeakMemoryMb = 300;

// `v` rounded to `decimals` on its first fifteen figures, a half away from
// zero (with `halfEven`, a half to the even figure): as the program rounds
// a figure it writes, for a floor that writes the same figure.
double rounded(double v, int decimals, bool halfEven = false);

// A check time ("hh:mm:ss", seconds maybe with a fraction) in minutes, as
// the program reads it to order the rows of equal speed: the hours of its
// first two characters, the minutes of the next two after the colon and the
// seconds of the five from the seventh, each the number its text starts
// with (blanks aside), nothing when none.
double checkMinutes(const QString& time);

// The first line where what the floor made differs from what the program
// made, as a refusal's reason ("the floor's line 3 is \"…\", the program's
// \"…\""), or empty when both made the same lines.
QString firstDifference(const QStringList& program, const QStringList& floor);

// Registers a pass. `make` runs once, untimed, and builds the input; then
// each of `rounds` rounds times both sides, alternating which goes first, and
// the sides' medians, their ratio and the median of the rounds' own ratios
// are reported (counters layer_s, floor_s, ratio_medians, ratio and the
// goals). Where the pair gives what each side made, the first round's two
// outputs are compared before any time counts (counter checked = 1; that
// round is then always left out), and a difference refuses the pass. The goal holds `ratio`, the
// median of the rounds' own ratios; a pass refused in any round or in `make` is reported as failed
// (the JSON's error_message) with no figures.
//
// With TIRSEL_BENCH_MEMORY=<n> in the environment the program times nothing:
// its n-th pass (from 1, in the order they were added) is built and its
// layer run once, and the peak resident memory of the process while the
// layer runs is reported as the pass's memory row ("<pass>: peak memory",
// goal kPeakMemoryMb). TIRSEL_BENCH_MEMORY=count prints how many passes the
// program has and ends. With TIRSEL_BENCH_PASS=<n> only the n-th pass is
// timed.
bool addPass(const std::string& name, Goal goal, std::function<Pair()> make, int rounds = 7);

// A figure that is not a time (peak memory): `measure` runs once after the
// passes of its program; reported with its unit and goal (counters value,
// goal_value).
bool addMeasure(const std::string& name, const std::string& unit, double goal,
                std::function<double()> measure);

// The process's peak resident memory in megabytes.
double peakMemoryMb();
// Starts counting the peak again from the memory resident now.
void resetPeakMemory();

// The benchmark program's main: initialises Qt and Google Benchmark, runs
// every registered pass.
int runMain(int argc, char** argv);

} // namespace benchkit
