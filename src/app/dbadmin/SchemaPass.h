#pragma once

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/TableDef.h"

#include <QList>
#include <QString>

class ProgramState;

namespace dbadmin {

// Keeps what the file system said of each file a start-up pass left current
// between runs of the program, in `file` (the per-user cache), so a start on
// files no one has touched since does not even open them. Without it they
// are kept for the run only.
void keepPassStampsIn(ProgramState& state, const QString& file);
// Reads them once in a run (a file that no longer exists, or what another
// build of the program wrote, is left out) and writes them back when this
// run's passes changed them. A failure to write costs only the next start's
// time, so it is not reported.
void loadPassStamps(ProgramState& state);
void savePassStamps(ProgramState& state);

// How a widening tells the column it expects from another of the same name.
enum class NameTest { Exact, IgnoreCase };

// A text field of a table that a pass creates.
db::Field textField(const QString& name, int size);
db::Field doubleField(const QString& name);
db::Field longField(const QString& name);

// One pass over one database: the pass's own handle, on which its statements
// run, and the generic steps every upgrade is made of. Each step asks the file
// first, so a file that is already current gets no statement. A statement the
// engine refuses is reported once per run, in words, and the pass goes on.
class SchemaPass {
public:
    // `fileName` is the name as the Datos folder lists it; sets ruta and Bdatos.
    SchemaPass(ProgramState& state, const QString& fileName);
    ~SchemaPass();
    SchemaPass(const SchemaPass&) = delete;
    SchemaPass& operator=(const SchemaPass&) = delete;

    // For the passes the start-up repeats at every activation: true when the
    // file is still as the pass named `pass` left it at its last run in this
    // program (the same file, the same schema), so there is nothing to look
    // for. Otherwise the pass goes on, and when it ends with no statement
    // refused, what it left is kept for the next run.
    bool unchangedSinceLastRun(const QString& pass);

    // The file is opened at the first step that needs it.
    bool isOpen();
    const QString& fileName() const { return fileName_; }
    const QString& path() const { return path_; }
    ProgramState& state() const { return state_; }
    db::Database& database();

    // Adds the column with `statement` when the table lacks it.
    void addWhenMissing(const QString& table, const QString& column, const QString& statement);
    // Runs `statement` when the column is stored at exactly `oldWidth` under
    // `expectedName` (letter for letter, or letter case aside).
    void widenWhenAtOldWidth(const QString& table, const QString& column,
                             const QString& expectedName, int oldWidth, const QString& statement,
                             NameTest test);
    // The column widened when at `oldWidth` (exact name test), added when missing.
    void addOrWiden(const QString& table, const QString& column, int oldWidth,
                    const QString& widenStatement, const QString& addStatement);
    // Creates the table with these fields, in order, when the file lacks it.
    void createWhenMissing(const QString& table, const QList<db::Field>& fields);
    // Sets btabla and answers whether the file has the table.
    bool tableGuard(const QString& table);

    // Runs one statement on the pass's handle; false when the engine refused it.
    bool execute(const QString& statement);

private:
    void open();
    void refused(const QString& what);
    // The file is no database of this program, or a damaged one: said once
    // in the run (as the season's opening says it), and the pass skips it.
    void unusable(const db::Error& e);

    ProgramState& state_;
    QString fileName_;
    QString path_;
    db::Database db_;
    QString stampKey_; // set by unchangedSinceLastRun()
    bool refused_ = false;
    bool opened_ = false;
};

} // namespace dbadmin
