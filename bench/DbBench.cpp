// The database layer against plain SQLite on a season's sizes: opening a
// season and its first recordset, 200,000 pigeons added through
// AddNew/Update, a dynaset ordered by ring walked from end to end, 1,000
// finds by ring, 30,000 rows of one race updated, and one race's rows
// walked into a staging table. Before the rounds the rows each side wrote
// (and the walk's texts) are compared, and the number of rows the finds
// found; the opening reads a few rows and makes nothing to compare.

#include "bench/Made.h"
#include "bench/harness/Harness.h"
#include "platform/db/Database.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <random>
#include <sqlite3.h>
#include <vector>

using namespace Qt::StringLiterals;
using benchkit::bindText;
using benchkit::Plain;

namespace {

// Sets the database layer beside hand-written SQLite doing the same work, one function to a pass.
// Each function prepares its connections and data and returns closures for the two sides; what has
// to last from round to round (connections, a recordset, counts) lives in shared pointers the
// closures capture. Four passes share the two files that files() fills once with equal rows;
// adding pigeons makes new files before its sides, and the opening uses the installation's season.
// The passes are registered by the initialiser of a constant, before main hands over to the
// harness.
constexpr int kPigeons = 200000;
constexpr int kRaceRows = 30000;
constexpr int kFinds = 1000;

// The types are in the layer's own spelling (yesno, datetime), so createSchema runs these through
// the layer for the plain side's file as well.
const char* kPalomaDdl = "CREATE TABLE paloma (panilla text(15), psocio text(10), pclub text(4), "
                         "pcolor text(20), psexo text(1), pano short, pfecha datetime)";
const char* kColdetaDdl = "CREATE TABLE coldeta (codigo text(8), anilla text(15), socio text(10), "
                          "ord long, velocidad double, puesto long, premio yesno)";
const char* kStagingDdl = "CREATE TABLE informe (codigo text(8), anilla text(15), socio text(10), "
                          "puesto long)";

QString ring(int i) {
    // Rings in an order unlike their insertion order.
    const int n = int((qint64(i) * 7919) % kPigeons);
    // 7919 shares no factor with 200,000, so the 200,000 values of i give 200,000 different values
    // of n and no ring comes twice. Ring 0 is 20-1000000, ring 1 has n = 7919 and is 22-1007919,
    // and ring 26 wraps round to n = 5894 and is 20-1005894.
    return u"%1-%2"_s.arg(20 + n % 7, 2, 10, QChar(u'0')).arg(1000000 + n);
}

// Made at the first call and shared by the whole program. QTemporaryDir deletes the folder with
// its files when the static object is destroyed at the program's end.
QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

// Gives the path with no file left on it. A connection still open on the old file has to be closed
// before the call, as addNew does.
QString fresh(const QString& name) {
    const QString path = folder().path() + u'/' + name;
    QFile::remove(path);
    return path;
}

// The same schema as the layer writes, so both sides do the same checks.
db::Database createSchema(const QString& path) {
    db::Database d = db::Database::create(path);
    d.execute(QString::fromUtf8(kPalomaDdl));
    d.execute(QString::fromUtf8(kColdetaDdl));
    d.execute(QString::fromUtf8(kStagingDdl));
    return d;
}

// Has to write the same values in the same order as layerFill, since addNew compares the two row
// by row, rowid included. Forty pigeons go to a member and 4,000 to a club, which makes members
// 100000 to 104999 and clubs 1000 to 1049.
void plainFill(Plain& p) {
    p.exec("BEGIN");
    sqlite3_stmt* s = p.prepare("INSERT INTO paloma (panilla, psocio, pclub, pcolor, psexo, pano, "
                                "pfecha) VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (int i = 0; i < kPigeons; ++i) {
        bindText(s, 1, ring(i));
        bindText(s, 2, QString::number(100000 + i / 40));
        bindText(s, 3, QString::number(1000 + i / 4000));
        bindText(s, 4, u"Azul"_s);
        bindText(s, 5, i % 2 ? u"M"_s : u"H"_s);
        sqlite3_bind_int(s, 6, 20 + i % 7);
        sqlite3_bind_double(s, 7, 46000.0 + i % 365);
        benchkit::step(s);
        // The statement has to be reset before its parameters can be bound again for the next
        // pigeon.
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    p.exec("COMMIT");
}

// The whole fill is one transaction, as in plainFill; a commit for each pigeon on one side alone
// would be timed instead of the layer's own work.
void layerFill(db::Database& d) {
    d.begin();
    db::Recordset rs = d.openRecordset(u"paloma"_s);
    for (int i = 0; i < kPigeons; ++i) {
        rs.addNew();
        rs.setValue(u"panilla"_s, ring(i));
        rs.setValue(u"psocio"_s, QString::number(100000 + i / 40));
        rs.setValue(u"pclub"_s, QString::number(1000 + i / 4000));
        rs.setValue(u"pcolor"_s, u"Azul"_s);
        rs.setValue(u"psexo"_s, i % 2 ? u"M"_s : u"H"_s);
        rs.setValue(u"pano"_s, 20 + i % 7);
        rs.setValue(u"pfecha"_s, 46000.0 + i % 365);
        rs.update();
    }
    d.commit();
}

void plainRace(Plain& p) {
    p.exec("BEGIN");
    sqlite3_stmt* s =
        p.prepare("INSERT INTO coldeta (codigo, anilla, socio, ord) VALUES (?, ?, ?, ?)");
    // Races C1, C2 and C3 hold the same 30,000 rings. walkAndStage reads C1 and updateRace edits
    // C2, so neither disturbs the other's rows, and both have to pick their race out of three.
    // velocidad, puesto and premio stay NULL here.
    for (int race = 1; race <= 3; ++race) {
        for (int i = 0; i < kRaceRows; ++i) {
            bindText(s, 1, u"C%1"_s.arg(race));
            bindText(s, 2, ring(i));
            bindText(s, 3, QString::number(100000 + i / 40));
            sqlite3_bind_int(s, 4, i);
            benchkit::step(s);
            sqlite3_reset(s);
        }
    }
    sqlite3_finalize(s);
    p.exec("COMMIT");
}

// Two files with the same rows, one for each side, made once per program.
struct Files {
    QString layer = folder().path() + u"/layer.mdb"_s;
    QString plain = folder().path() + u"/plain.mdb"_s;
    Files() {
        // Both files are filled by the same plain code, the layer's file too, so the sides start
        // from equal rows with equal rowids. The Database that createSchema returns is not kept;
        // it is gone before Plain opens the file.
        for (const QString& path : {layer, plain}) {
            QFile::remove(path);
            createSchema(path);
            Plain p(path);
            plainFill(p);
            plainRace(p);
        }
    }
};

const Files& files() {
    // Built at the first call, which the passes make while they are being set up and not inside a
    // timed closure, so the filling is not part of a side's time.
    static const Files f;
    return f;
}

// --- passes ---------------------------------------------------------------------

benchkit::Pair openFirstRecordset() {
    const QString path = benchkit::installation().seasonFile;
    return {{},
            [path] {
                // The connection is opened inside the closure, so each round pays for opening the
                // season again.
                db::Database d = db::Database::open(path);
                db::Recordset rs = d.openRecordset(u"select * from paloma order by panilla"_s);
                benchmark::DoNotOptimize(rs.text(u"panilla"_s));
            },
            [path] {
                Plain p(path);
                // The floor goes about it as a keyed recordset would: all the row keys in ring
                // order first, then the one row of the first key. On an empty table 0 is bound
                // instead, as front() may not be called on an empty vector.
                const std::vector<qint64> keys =
                    p.keys("SELECT rowid FROM paloma ORDER BY panilla");
                sqlite3_stmt* s = p.prepare("SELECT * FROM paloma WHERE rowid = ?");
                sqlite3_bind_int64(s, 1, keys.empty() ? 0 : keys.front());
                benchkit::step(s);
                benchmark::DoNotOptimize(benchkit::columnText(s, 0));
                sqlite3_finalize(s);
            }};
}

// The pigeons a side added, every column with its stored type, in the order
// they were added.
QStringList pigeonsIn(const QString& file) {
    return made::rows(file, "SELECT rowid, * FROM paloma ORDER BY rowid");
}

benchkit::Pair addNew() {
    auto layer = std::make_shared<db::Database>();
    // The outer pointer is the fixed place the closures share and the inner one is the connection
    // in it, so each round can put in a new connection that the timed closure then sees.
    auto plain = std::make_shared<std::unique_ptr<Plain>>();
    const QString layerFile = folder().path() + u"/add-layer.mdb"_s;
    const QString plainFile = folder().path() + u"/add-plain.mdb"_s;
    return {[layer, plain, layerFile, plainFile] {
                // Both connections are closed before fresh deletes their files. Each side then
                // begins with an empty table, so the time to add pigeons does not grow from round
                // to round.
                layer->close();
                plain->reset();
                *layer = createSchema(fresh(QFileInfo(layerFile).fileName()));
                // The connection this makes is dropped at the end of the statement, and Plain then
                // opens the finished file by itself.
                createSchema(fresh(QFileInfo(plainFile).fileName()));
                *plain = std::make_unique<Plain>(plainFile);
            },
            [layer] { layerFill(*layer); },
            [plain] { plainFill(**plain); },
            0,
            [layerFile] { return pigeonsIn(layerFile); },
            [plainFile] { return pigeonsIn(plainFile); }};
}

// The walk makes nothing but what it read: each side keeps the characters
// of the two texts it read of every row, and the two counts are compared.
benchkit::Pair walkByRing() {
    auto layer = std::make_shared<db::Database>(db::Database::open(files().layer));
    auto plain = std::make_shared<Plain>(files().plain);
    auto read = std::make_shared<std::pair<qint64, qint64>>();
    const auto count = [](qint64 n) { return QStringList{QString::number(n)}; };
    // No set-back: the walk changes nothing in the files.
    return {{},
            [layer, read] {
                db::Recordset rs = layer->openRecordset(u"select * from paloma order by panilla"_s);
                qint64 n = 0;
                while (!rs.eof()) {
                    // A ring has 10 characters and a member 6, so a full walk comes to 16 x
                    // 200,000 = 3,200,000. A row left out or a text cut short on one side makes
                    // the counts differ.
                    n += rs.text(u"panilla"_s).size() + rs.text(u"psocio"_s).size();
                    rs.moveNext();
                }
                read->first = n;
            },
            [plain, read] {
                sqlite3_stmt* s = plain->prepare("SELECT * FROM paloma ORDER BY panilla");
                qint64 n = 0;
                while (benchkit::step(s) == SQLITE_ROW) {
                    n += benchkit::columnText(s, 0).size() + benchkit::columnText(s, 1).size();
                }
                sqlite3_finalize(s);
                read->second = n;
            },
            0,
            [read, count] { return count(read->first); },
            [read, count] { return count(read->second); }};
}

benchkit::Pair findByRing() {
    auto layer = std::make_shared<db::Database>(db::Database::open(files().layer));
    // Opened once and kept for all the rounds, so the finds are timed without the cost of the
    // ordered query. layer is captured beside it and stays open as long as the recordset is in
    // use.
    auto rs = std::make_shared<db::Recordset>(
        layer->openRecordset(u"select * from paloma order by panilla"_s));
    // The first find makes the layer's lookup index, as the floor's is made
    // before its timing.
    rs->findFirst(u"panilla = ?"_s, {ring(0)});
    auto plain = std::make_shared<Plain>(files().plain);
    plain->exec("CREATE INDEX IF NOT EXISTS plain_panilla ON paloma (panilla)");
    std::vector<QString> wanted;
    // A fixed seed gives the same rings in every run. They are drawn from the 200,000 rings that
    // exist, so each one should be found and both counts come to 1,000; a ring may be drawn twice
    // and is then counted twice.
    std::mt19937 random(7);
    for (int i = 0; i < kFinds; ++i) {
        wanted.push_back(ring(int(random() % kPigeons)));
    }
    // The rows each side found, compared before the rounds.
    auto found = std::make_shared<std::pair<qint64, qint64>>();
    const auto count = [](qint64 n) { return QStringList{u"found "_s + QString::number(n)}; };
    return {{},
            [layer, rs, wanted, found] {
                qint64 n = 0;
                for (const QString& r : wanted) {
                    if (rs->findFirst(u"panilla = ?"_s, {r})) {
                        ++n;
                        benchmark::DoNotOptimize(rs->text(u"psocio"_s));
                    }
                }
                found->first = n;
            },
            [plain, wanted, found] {
                // Two statements, because the find gives a row's key and the row is then read by
                // that key. The index answers the first, so no find has to go through the table.
                sqlite3_stmt* find = plain->prepare("SELECT rowid FROM paloma WHERE panilla = ?");
                sqlite3_stmt* read = plain->prepare("SELECT * FROM paloma WHERE rowid = ?");
                qint64 n = 0;
                for (const QString& r : wanted) {
                    bindText(find, 1, r);
                    if (benchkit::step(find) == SQLITE_ROW) {
                        sqlite3_bind_int64(read, 1, sqlite3_column_int64(find, 0));
                        if (benchkit::step(read) == SQLITE_ROW) {
                            ++n;
                            benchmark::DoNotOptimize(benchkit::columnText(read, 1));
                        }
                        sqlite3_reset(read);
                    }
                    // Reset whether the ring was found or not, as the next ring cannot be bound
                    // before that. read needs its reset only after it has been stepped.
                    sqlite3_reset(find);
                }
                sqlite3_finalize(find);
                sqlite3_finalize(read);
                found->second = n;
            },
            0,
            [found, count] { return count(found->first); },
            [found, count] { return count(found->second); }};
}

// The edited race's three columns as a side left them, by key.
QStringList editedIn(const QString& file) {
    return made::rows(file, "SELECT rowid, velocidad, puesto, premio FROM coldeta "
                            "WHERE codigo = 'C2' ORDER BY rowid");
}

// Each side's file has its race's three edited columns set back before each
// side, by a connection of neither side: a side that edited rows its own last
// round had left with the same values would write no page.
benchkit::Pair updateRace() {
    auto layer = std::make_shared<db::Database>(db::Database::open(files().layer));
    auto plain = std::make_shared<Plain>(files().plain);
    // A vector of unique_ptr cannot be copied; behind a shared_ptr the closure that captures it
    // can be.
    auto antes = std::make_shared<std::vector<std::unique_ptr<benchkit::SetBack>>>();
    for (const QString& file : {files().layer, files().plain}) {
        antes->push_back(std::make_unique<benchkit::SetBack>(file));
        antes->back()->keep("coldeta", "velocidad, puesto, premio", "codigo", u"C2"_s);
    }
    return {[antes] {
                // Both files are set back whichever side is to run, so the two have the same
                // starting point each time.
                for (const auto& a : *antes) {
                    (*a)();
                }
            },
            [layer] {
                layer->begin();
                db::Recordset rs =
                    layer->openRecordset(u"select * from coldeta where codigo = ?"_s, {u"C2"_s});
                int place = 0;
                while (!rs.eof()) {
                    rs.edit();
                    // The velocity uses place before it is raised, the two columns after it use
                    // the raised value. The first row gets 1200, place 1 and a prize; row 1,000
                    // gets 1200 + 999 % 100 = 1299, place 1000 and no prize. The plain side has to
                    // keep this order of steps to give equal rows.
                    rs.setValue(u"velocidad"_s, 1200.0 + place % 100);
                    rs.setValue(u"puesto"_s, ++place);
                    rs.setValue(u"premio"_s, place < 1000);
                    rs.update();
                    rs.moveNext();
                }
                layer->commit();
            },
            [plain] {
                plain->exec("BEGIN");
                // The walk goes on while its own rows are updated. The update leaves codigo and
                // the rowid alone, so no row leaves the walk or comes up a second time. Neither
                // side asks for an order, so equal places depend on both walking the race in the
                // same one.
                sqlite3_stmt* sel = plain->prepare("SELECT rowid, * FROM coldeta WHERE codigo = "
                                                   "'C2'");
                sqlite3_stmt* upd = plain->prepare(
                    "UPDATE coldeta SET velocidad = ?, puesto = ?, premio = ? WHERE rowid = ?");
                int place = 0;
                while (benchkit::step(sel) == SQLITE_ROW) {
                    sqlite3_bind_double(upd, 1, 1200.0 + place % 100);
                    sqlite3_bind_int(upd, 2, ++place);
                    // True is written as -1 and not as 1: the stored values are compared, so this
                    // has to be what the layer stores for a yesno column.
                    sqlite3_bind_int(upd, 3, place < 1000 ? -1 : 0);
                    sqlite3_bind_int64(upd, 4, sqlite3_column_int64(sel, 0));
                    benchkit::step(upd);
                    sqlite3_reset(upd);
                }
                sqlite3_finalize(sel);
                sqlite3_finalize(upd);
                plain->exec("COMMIT");
            },
            0,
            [] { return editedIn(files().layer); },
            [] { return editedIn(files().plain); }};
}

// The staging table as a side left it, in the order its rows were written.
QStringList stagedIn(const QString& file) {
    return made::rows(file, "SELECT rowid, * FROM informe ORDER BY rowid");
}

// A pass that walks one race's rows and writes each into a staging table,
// as the listings and championship passes do.
benchkit::Pair walkAndStage() {
    auto layer = std::make_shared<db::Database>(db::Database::open(files().layer));
    auto plain = std::make_shared<Plain>(files().plain);
    return {{},
            [layer] {
                layer->begin();
                // Each side empties the table itself, inside its transaction, so the pass needs no
                // set-back. SQLite then numbers the new rows from 1 again, and the rowids of the
                // two sides can be compared after any number of rounds.
                layer->execute(u"delete from informe"_s);
                db::Recordset out = layer->openRecordset(u"informe"_s);
                db::Recordset rs = layer->openRecordset(
                    u"select * from coldeta where codigo = ? order by anilla"_s, {u"C1"_s});
                int place = 0;
                while (!rs.eof()) {
                    out.addNew();
                    out.setValue(u"codigo"_s, rs[u"codigo"_s]);
                    out.setValue(u"anilla"_s, rs[u"anilla"_s]);
                    out.setValue(u"socio"_s, rs[u"socio"_s]);
                    out.setValue(u"puesto"_s, ++place);
                    out.update();
                    rs.moveNext();
                }
                layer->commit();
            },
            [plain] {
                plain->exec("BEGIN");
                plain->exec("DELETE FROM informe");
                // Both sides have to walk in the same ring order, since puesto is counted along
                // it. JET is not one of SQLite's built-in collations, so it must be registered on
                // this connection before the statement is prepared.
                sqlite3_stmt* sel = plain->prepare(
                    "SELECT * FROM coldeta WHERE codigo = 'C1' ORDER BY anilla COLLATE JET");
                sqlite3_stmt* ins = plain->prepare(
                    "INSERT INTO informe (codigo, anilla, socio, puesto) VALUES (?, ?, ?, ?)");
                int place = 0;
                while (benchkit::step(sel) == SQLITE_ROW) {
                    // The first three columns of coldeta are codigo, anilla and socio, the order
                    // of the insert's first three parameters. Columns count from 0 and parameters
                    // from 1, hence c and c + 1.
                    for (int c = 0; c < 3; ++c) {
                        // The text belongs to sel and lasts until its next step; SQLITE_TRANSIENT
                        // makes SQLite take its own copy. It goes across as the bytes SQLite
                        // holds, without becoming a QString on the way.
                        sqlite3_bind_text(
                            ins, c + 1, reinterpret_cast<const char*>(sqlite3_column_text(sel, c)),
                            sqlite3_column_bytes(sel, c), SQLITE_TRANSIENT);
                    }
                    sqlite3_bind_int(ins, 4, ++place);
                    benchkit::step(ins);
                    sqlite3_reset(ins);
                }
                sqlite3_finalize(sel);
                sqlite3_finalize(ins);
                plain->exec("COMMIT");
            },
            0,
            [] { return stagedIn(files().layer); },
            [] { return stagedIn(files().plain); }};
}

const benchkit::Goal kLayerGoal = benchkit::kNearFloor;
// The initialiser does the registering; nothing reads the value, hence maybe_unused. The calls are
// joined by &&, so each has to return true for the next to be made, and they register in the order
// written.
[[maybe_unused]] const bool registered =
    benchkit::addPass("db: open the season and its first recordset", kLayerGoal, openFirstRecordset,
                      9) &&
    benchkit::addPass("db: AddNew 200,000 pigeons", kLayerGoal, addNew) &&
    benchkit::addPass("db: dynaset of 200,000 pigeons walked by ring", kLayerGoal, walkByRing) &&
    benchkit::addPass("db: 1,000 finds by ring", kLayerGoal, findByRing) &&
    benchkit::addPass("db: 30,000 race rows edited", kLayerGoal, updateRace) &&
    benchkit::addPass("db: 30,000 race rows walked into a staging table", kLayerGoal, walkAndStage);

} // namespace

int main(int argc, char** argv) {
    return benchkit::runMain(argc, argv);
}
