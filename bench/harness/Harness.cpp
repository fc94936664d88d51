#include "bench/harness/Harness.h"

#include "bench/Made.h"

#include "platform/db/Collation.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <utility>
#ifndef _WIN32
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace benchkit {

namespace {

QTemporaryDir& scratch() {
    static QTemporaryDir dir;
    return dir;
}

int collate(void*, int na, const void* a, int nb, const void* b) {
    return db::collation::compareUtf8(static_cast<const char*>(a), na, static_cast<const char*>(b),
                                      nb);
}

// A pass ended by a refusal or an error: what() is the reason.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The first reason given since the pass began, or empty.
QString& refusal() {
    static QString reason;
    return reason;
}

// Ends the pass when one of its sides gave a reason to refuse it.
void endIfRefused() {
    if (!refusal().isEmpty()) {
        throw Refusal(std::exchange(refusal(), QString()).toStdString());
    }
}

[[noreturn]] void refuse(const QString& reason) {
    refusal().clear();
    throw Refusal(reason.toStdString());
}

// Runs `work`; the reason it ended in a refusal or an error, or empty.
std::string failure(const std::function<void()>& work) {
    refusal().clear();
    try {
        work();
        endIfRefused();
    } catch (const db::Error& e) {
        return e.description().toStdString();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

double median(std::vector<double> v) {
    if (v.empty()) {
        return 0;
    }
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Installation make() {
    Installation in;
    const QString fromEnv = qEnvironmentVariable("TIRSEL_BENCH_SEASON");
    in.programFolder = fromEnv.isEmpty() ? scratch().path() + u"/season"_s : fromEnv;
    seasongen::Options options;
    const QString preset = qEnvironmentVariable("TIRSEL_BENCH_PRESET", u"federation"_s);
    if (!seasongen::presetSizes(preset, options.sizes)) {
        std::fprintf(stderr, "unknown preset %s\n", qPrintable(preset));
        std::exit(2);
    }
    const QString yy = QString::number(options.year % 100).rightJustified(2, u'0');
    in.seasonFile = in.programFolder + u"/Datos/Pal"_s + yy + u".mdb"_s;
    if (QFileInfo::exists(in.seasonFile)) {
        return in;
    }
    std::fprintf(stderr, "generating the %s season in %s\n", qPrintable(preset),
                 qPrintable(in.programFolder));
    QString error;
    if (!seasongen::generateInstallation(in.programFolder, sourceDir() + u"/resources/schema"_s,
                                         options, in.summary, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        std::exit(1);
    }
    return in;
}

} // namespace

QString sourceDir() {
    const QString fromEnv = qEnvironmentVariable("TIRSEL_SOURCE_DIR");
    return fromEnv.isEmpty() ? QStringLiteral(TIRSEL_SOURCE_DIR) : fromEnv;
}

const Installation& installation() {
    static const Installation in = make();
    return in;
}

QString copyInstallation(const QString& name) {
    const QString target = scratch().path() + u'/' + name;
    QDir(target).removeRecursively();
    QDir().mkpath(target + u"/Datos"_s);
    QDir(target).mkpath(u"reportes"_s);
    const QDir source(installation().programFolder + u"/Datos"_s);
    for (const QString& file : source.entryList(QDir::Files)) {
        QFile::copy(source.filePath(file), target + u"/Datos/"_s + file);
    }
    return target;
}

QString seasonIn(const QString& folder) {
    return folder + u"/Datos/"_s + QFileInfo(installation().seasonFile).fileName();
}

qint64 seasonRows(const char* table) {
    static QHash<QByteArray, qint64> counted;
    const auto it = counted.constFind(table);
    if (it != counted.cend()) {
        return *it;
    }
    sqlite3* db = nullptr;
    qint64 n = 0;
    if (sqlite3_open_v2(installation().seasonFile.toUtf8().constData(), &db, SQLITE_OPEN_READONLY,
                        nullptr) == SQLITE_OK) {
        // The count walks the table's smallest index, which may be of texts.
        sqlite3_create_collation(db, "JET", SQLITE_UTF8, nullptr, collate);
        sqlite3_stmt* s = nullptr;
        const QByteArray sql = "SELECT count(*) FROM " + QByteArray(table);
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW) {
            n = sqlite3_column_int64(s, 0);
        }
        sqlite3_finalize(s);
    }
    sqlite3_close_v2(db);
    counted.insert(table, n);
    return n;
}

QString largestRace(db::Database& pal) {
    const QString race = installation().summary.largestRaceCode;
    if (!race.isEmpty()) {
        return race;
    }
    db::Recordset rs = pal.openRecordset(
        u"select codigo, count(*) as n from coldeta group by codigo order by count(*) desc, "
        u"codigo"_s);
    return rs.text(u"codigo"_s);
}

Plain::Plain(const QString& path) {
    if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        std::exit(1);
    }
    sqlite3_create_collation(db_, "JET", SQLITE_UTF8, nullptr, collate);
    exec("PRAGMA journal_mode = DELETE");
    exec("PRAGMA synchronous = NORMAL");
    exec("PRAGMA cache_size = -32768");
    exec("PRAGMA mmap_size = 0");
}

Plain::~Plain() {
    sqlite3_close_v2(db_);
}

void Plain::exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const QString reason =
            QString::fromUtf8(sql) + u": "_s + QString::fromUtf8(error ? error : "?");
        sqlite3_free(error);
        refuse(reason);
    }
}

sqlite3_stmt* Plain::prepare(const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db_));
        std::exit(1);
    }
    return s;
}

std::vector<qint64> Plain::keys(const char* sql) {
    std::vector<qint64> out;
    sqlite3_stmt* s = prepare(sql);
    while (step(s) == SQLITE_ROW) {
        out.push_back(sqlite3_column_int64(s, 0));
    }
    sqlite3_finalize(s);
    return out;
}

SetBack::SetBack(const QString& file) : plain_(file) {}

namespace {
void bindAll(sqlite3_stmt* s, const QStringList& values) {
    for (qsizetype i = 0; i < values.size(); ++i) {
        bindText(s, int(i + 1), values[i]);
    }
}

std::string whereOf(const std::string& where) {
    return where.empty() ? std::string() : " WHERE " + where;
}
} // namespace

std::string SetBack::copyOf(const std::string& table, const std::string& columns,
                            const std::string& where, const QStringList& values) {
    const std::string copy = "set_back_" + std::to_string(copies_++);
    plain_.exec(("CREATE TEMP TABLE " + copy + " AS SELECT rowid AS set_back_id, " + columns +
                 " FROM " + table + " WHERE 0")
                    .c_str());
    sqlite3_stmt* fill = plain_.prepare(
        ("INSERT INTO " + copy + " SELECT rowid, " + columns + " FROM " + table + whereOf(where))
            .c_str());
    bindAll(fill, values);
    step(fill);
    sqlite3_finalize(fill);
    plain_.exec(("CREATE UNIQUE INDEX temp." + copy + "_id ON " + copy + " (set_back_id)").c_str());
    return copy;
}

void SetBack::keep(const std::string& table, const std::string& columns, const std::string& column,
                   const QString& value) {
    if (column.empty()) {
        keepWhere(table, columns, {});
    } else {
        keepWhere(table, columns, column + " = ?", {value});
    }
}

void SetBack::keepWhere(const std::string& table, const std::string& columns,
                        const std::string& where, const QStringList& values) {
    const std::string copy = copyOf(table, columns, where, values);
    // Only the rows a side changed are written: a value that differs, by its
    // bytes or by its type, whatever the column's collation.
    std::string set, changed;
    for (const QString& c : QString::fromStdString(columns).split(u',')) {
        const std::string column = c.trimmed().toStdString();
        const std::string mine = table + "." + column, kept = "a." + column;
        set += (set.empty() ? "" : ", ") + column + " = " + kept;
        changed += (changed.empty() ? "" : " OR ") + mine + " IS NOT " + kept +
                   " COLLATE BINARY OR typeof(" + mine + ") <> typeof(" + kept + ")";
    }
    steps_.push_back({"UPDATE " + table + " SET " + set + " FROM " + copy + " AS a WHERE " + table +
                          ".rowid = a.set_back_id AND (" + changed + ")",
                      {}});
}

void SetBack::keepRows(const std::string& table, const std::string& where,
                       const QStringList& values) {
    std::string columns;
    sqlite3_stmt* info = plain_.prepare(("PRAGMA table_info(" + table + ")").c_str());
    while (step(info) == SQLITE_ROW) {
        columns += (columns.empty() ? "\"" : ", \"") +
                   std::string(reinterpret_cast<const char*>(sqlite3_column_text(info, 1))) + '"';
    }
    sqlite3_finalize(info);
    const std::string copy = copyOf(table, columns, where, values);
    steps_.push_back({"DELETE FROM " + table + whereOf(where), values});
    steps_.push_back(
        {"INSERT INTO " + table + " (rowid, " + columns + ") SELECT * FROM " + copy, {}});
}

void SetBack::dropAdded(const std::string& table) {
    const std::vector<qint64> last =
        plain_.keys(("SELECT ifnull(max(rowid), 0) FROM " + table).c_str());
    // Of a table kept empty every row goes, as SQLite empties a table whole.
    steps_.push_back(
        {"DELETE FROM " + table +
             (last.at(0) == 0 ? std::string() : " WHERE rowid > " + std::to_string(last.at(0))),
         {}});
}

Plain& SetBack::plain() {
    return plain_;
}

void SetBack::operator()() {
    plain_.exec("BEGIN");
    for (const Step& s : steps_) {
        sqlite3_stmt* st = plain_.prepare(s.sql.c_str());
        bindAll(st, s.values);
        step(st);
        sqlite3_finalize(st);
    }
    plain_.exec("COMMIT");
}

int step(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) {
        return rc;
    }
    sqlite3* db = sqlite3_db_handle(stmt);
    refuse(QString::asprintf("floor statement refused (%s): %s: %s", sqlite3_errstr(rc),
                             sqlite3_errmsg(db), sqlite3_sql(stmt)));
}

QString firstDifference(const QStringList& program, const QStringList& floor) {
    // Lines are counted as made: a block of inBlocks counts its lines.
    const auto lines = [](const QStringList& l) {
        qsizetype first = 0, last = 0;
        return !l.isEmpty() && made::blockRange(l.back(), first, last) ? last : l.size();
    };
    // The line `k` of `l` as a refusal shows it.
    const auto shown = [](const QStringList& l, qsizetype k) {
        return k < l.size() ? u"\""_s + made::blockHead(l[k]).left(200) + u'"' : u"past its end"_s;
    };
    const auto differs = [&](qsizetype at, const QString& f, const QString& p) {
        return u"what the floor made differs at line %1 of %2: the floor's %3, the "
               "program's %4"_s.arg(at)
                   .arg(std::max(lines(program), lines(floor)))
                   .arg(f, p);
    };
    const qsizetype n = std::max(program.size(), floor.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (i < floor.size() && i < program.size() && program[i] == floor[i]) {
            continue;
        }
        // Two blocks of the same lines: the first line that differs in them.
        qsizetype pFirst = 0, pLast = 0, fFirst = 0, fLast = 0;
        if (i < floor.size() && i < program.size() && made::blockRange(program[i], pFirst, pLast) &&
            made::blockRange(floor[i], fFirst, fLast) && pFirst == fFirst) {
            const QStringList pl = made::unpackBlock(program[i]);
            const QStringList fl = made::unpackBlock(floor[i]);
            for (qsizetype k = 0; k < std::max(pl.size(), fl.size()); ++k) {
                if (k >= pl.size() || k >= fl.size() || pl[k] != fl[k]) {
                    return differs(pFirst + k, shown(fl, k), shown(pl, k));
                }
            }
        }
        return differs(i + 1, shown(floor, i), shown(program, i));
    }
    return {};
}

double rounded(double v, int decimals, bool halfEven) {
    // The fifteen figures as "d.dddddddddddddde±x", without a text in between:
    // a floor rounds a figure of each of a season's rows.
    char e[32];
    const char* end =
        std::to_chars(e, e + sizeof e, std::abs(v), std::chars_format::scientific, 14).ptr;
    char figures[15];
    figures[0] = e[0];
    std::memcpy(figures + 1, e + 2, 14);
    int exponent = 0;
    std::from_chars(e + 18, end, exponent);
    if (e[17] == '-') {
        exponent = -exponent;
    }
    const int kept = exponent + 1 + decimals;
    if (kept >= 15) {
        return v;
    }
    qint64 n = 0;
    for (int i = 0; i < kept; ++i) {
        n = n * 10 + (figures[i] - '0');
    }
    if (kept >= 0 && figures[kept] >= '5') {
        bool half = figures[kept] == '5';
        for (int i = kept + 1; i < 15 && half; ++i) {
            half = figures[i] == '0';
        }
        if (!(halfEven && half && n % 2 == 0)) {
            ++n;
        }
    }
    char text[40];
    char* p = std::to_chars(text, text + 20, n).ptr;
    *p++ = 'e';
    p = std::to_chars(p, text + sizeof text, -decimals).ptr;
    double r = 0;
    std::from_chars(text, p, r);
    return v < 0 && r > 0 ? -r : r; // a value that rounds to zero has no sign
}

namespace {
// The number a text starts with, blanks aside (digits, one point).
double leadingNumber(const QString& text) {
    QString n;
    bool point = false;
    for (const QChar c : text) {
        if (c == u' ') {
            continue;
        }
        if (c.isDigit() || (c == u'.' && !point)) {
            point = point || c == u'.';
            n += c;
        } else {
            break;
        }
    }
    return n.toDouble();
}
} // namespace

double checkMinutes(const QString& time) {
    return leadingNumber(time.mid(0, 2)) * 60 + leadingNumber(time.mid(3, 2)) +
           leadingNumber(time.mid(6, 5)) / 60;
}

void refused(const QString& reason) {
    if (refusal().isEmpty()) {
        refusal() = reason.isEmpty() ? u"refused"_s : reason;
    }
}

void bindText(sqlite3_stmt* stmt, int index, const QString& value) {
    // With its terminating zero, as the layer binds it: a size check's
    // length() then reads the text in place.
    const QByteArray u = value.toUtf8();
    const bool sinCero = qstrlen(u.constData()) == size_t(u.size());
    sqlite3_bind_text(stmt, index, u.constData(), sinCero ? -1 : int(u.size()), SQLITE_TRANSIENT);
}

QString columnText(sqlite3_stmt* stmt, int column) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                             sqlite3_column_bytes(stmt, column));
}

QString shownText(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(stmt, column));
    case SQLITE_FLOAT: {
        const double d = sqlite3_column_double(stmt, column);
        if (d == std::trunc(d) && std::abs(d) < 1e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 15).replace(u'.', u',');
    }
    default:
        return columnText(stmt, column);
    }
}

namespace {
// Untimed before each side: what the preparation copied (a season of
// hundreds of megabytes) and what other processes wrote is put on the disc
// first, so neither side pays for the other's or the copy's writing.
void settleDisc() {
#ifndef _WIN32
    ::sync();
#endif
}
} // namespace

// TIRSEL_BENCH_ROUNDS overrides every pass's rounds: one round under a
// profiler is enough to count where the time goes.
namespace {
int roundsWanted(int rounds) {
    const int wanted = qEnvironmentVariableIntValue("TIRSEL_BENCH_ROUNDS");
    return wanted > 0 ? wanted : rounds;
}

// The passes added while the program runs for a memory row: only counted,
// and the one asked for measured.
int& passesCounted() {
    static int n = 0;
    return n;
}

// TIRSEL_BENCH_TRACE prints each round's two sides to stderr.
bool traced() {
    static const bool on = qEnvironmentVariableIsSet("TIRSEL_BENCH_TRACE");
    return on;
}

// Sides quicker than this in the first round have that round left out.
constexpr double kWarmRoundS = 1.0;

// The ratio the goal holds is the median of the rounds' own: a round's two
// sides run one right after the other, so a machine that slows down for a
// while (the processes beside, the host's other work) slows both. Of the
// three figures tried over the same federation runs (this one, the medians'
// ratio and the quickest rounds' ratio) it swung least from run to run; the
// medians' ratio is reported beside it.
double pairedRatio(const std::vector<double>& layer, const std::vector<double>& floor) {
    std::vector<double> ratios;
    for (size_t i = 0; i < layer.size() && i < floor.size(); ++i) {
        if (floor[i] > 0) {
            ratios.push_back(layer[i] / floor[i]);
        }
    }
    return median(ratios);
}

bool memoryRun() {
    return qEnvironmentVariableIsSet("TIRSEL_BENCH_MEMORY");
}
} // namespace

bool addPass(const std::string& name, Goal goal, std::function<Pair()> makePair, int rounds) {
    if (memoryRun()) {
        if (++passesCounted() != qEnvironmentVariableIntValue("TIRSEL_BENCH_MEMORY")) {
            return true;
        }
        return addMeasure(name + ": peak memory", "MB", kPeakMemoryMb, [makePair] {
            const Pair pair = makePair();
            if (pair.prepare) {
                pair.prepare();
            }
            endIfRefused();
            resetPeakMemory();
            pair.layer();
            endIfRefused();
            return peakMemoryMb();
        });
    }
    // TIRSEL_BENCH_PASS=<n> times only the n-th pass, so bench/run can give
    // each pass a process of its own and run several at a time.
    const int only = qEnvironmentVariableIntValue("TIRSEL_BENCH_PASS");
    if (++passesCounted() != only && only > 0) {
        return true;
    }
    benchmark::RegisterBenchmark(
        name.c_str(),
        [name, goal, makePair](benchmark::State& state) {
            std::vector<double> layer;
            std::vector<double> floor;
            qint64 rows = 0;
            bool checked = false;
            const std::string failed = failure([&] {
                const Pair pair = makePair();
                rows = pair.rows;
                endIfRefused();
                bool floorFirst = false;
                auto run = [&](const std::function<void()>& side, std::vector<double>& into) {
                    if (pair.prepare) {
                        pair.prepare();
                    }
                    endIfRefused();
                    settleDisc();
                    into.push_back(seconds(side));
                    endIfRefused();
                };
                const auto trace = [&](const char* round) {
                    if (traced()) {
                        std::fprintf(stderr, "%s: %.1f / %.1f ms = %.2fx\n", round,
                                     layer.back() * 1000, floor.back() * 1000,
                                     layer.back() / floor.back());
                    }
                };
                // A first round of both sides warms the caches and the
                // allocator; for a quick pass it is left out, since its
                // sides then take up to twice what they take afterwards. A
                // pass of a second or more is past that in its first round,
                // which counts as the first of its rounds.
                run(pair.layer, layer);
                // Held only until it is compared, so that no round runs
                // beside a copy of what a big pass made.
                QStringList programMade = pair.layerMade ? pair.layerMade() : QStringList();
                endIfRefused();
                if (pair.clearMade) {
                    pair.clearMade();
                    endIfRefused();
                }
                run(pair.floor, floor);
                if (pair.layerMade || pair.floorMade) {
                    if (!pair.layerMade || !pair.floorMade) {
                        refuse(u"only one side says what it made"_s);
                    }
                    const QString diff =
                        firstDifference(std::exchange(programMade, {}), pair.floorMade());
                    endIfRefused();
                    if (!diff.isEmpty()) {
                        refuse(diff);
                    }
                    checked = true;
                }
                // A round whose floor ran beside what the program made, and
                // after it was read back, is no round: a compared pass's
                // first round is always a warm-up.
                bool kept =
                    !checked && (layer.back() >= kWarmRoundS || floor.back() >= kWarmRoundS);
                trace(kept ? "round 1" : "warm-up, left out");
                if (kept) {
                    floorFirst = true;
                } else {
                    layer.clear();
                    floor.clear();
                }
                for (auto _ : state) {
                    if (kept) { // that round is this one
                        kept = false;
                        state.SetIterationTime(layer.back());
                        continue;
                    }
                    if (floorFirst) {
                        run(pair.floor, floor);
                        run(pair.layer, layer);
                    } else {
                        run(pair.layer, layer);
                        run(pair.floor, floor);
                    }
                    floorFirst = !floorFirst;
                    state.SetIterationTime(layer.back());
                    trace(("round " + std::to_string(layer.size())).c_str());
                }
            });
            if (!failed.empty()) {
                std::fprintf(stderr, "%s: %s\n", name.c_str(), failed.c_str());
                state.SkipWithError(failed.c_str());
                return;
            }
            const double l = median(layer);
            const double f = median(floor);
            state.counters["layer_s"] = l;
            state.counters["floor_s"] = f;
            state.counters["ratio_medians"] = f > 0 ? l / f : 0;
            state.counters["ratio"] = pairedRatio(layer, floor);
            state.counters["goal_ratio"] = goal.ratio;
            state.counters["goal_s"] = goal.seconds;
            if (rows > 0) {
                state.counters["rows"] = double(rows);
            }
            if (checked) {
                state.counters["checked"] = 1;
            }
        })
        ->UseManualTime()
        ->Iterations(roundsWanted(rounds))
        ->Unit(benchmark::kMillisecond);
    return true;
}

bool addMeasure(const std::string& name, const std::string& unit, double goal,
                std::function<double()> measure) {
    benchmark::RegisterBenchmark(name.c_str(), [name, unit, goal,
                                                measure](benchmark::State& state) {
        double value = 0;
        const std::string failed = failure([&] {
            for (auto _ : state) {
                value = measure();
            }
        });
        if (!failed.empty()) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), failed.c_str());
            state.SkipWithError(failed.c_str());
            return;
        }
        state.counters["value"] = value;
        state.counters["goal_value"] = goal;
        state.SetLabel(unit);
    })->Iterations(1);
    return true;
}

double peakMemoryMb() {
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
        }
    }
    return 0;
}

void resetPeakMemory() {
    // Writing 5 to clear_refs sets VmHWM back to the resident size.
    QFile refs(u"/proc/self/clear_refs"_s);
    if (refs.open(QIODevice::WriteOnly)) {
        refs.write("5");
    }
}

int runMain(int argc, char** argv) {
    if (qEnvironmentVariable("TIRSEL_BENCH_MEMORY") == u"count") {
        std::printf("%d\n", passesCounted());
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "Europe/Madrid");
#ifndef _WIN32
    tzset();
#endif
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchkit
