#pragma once

#include "platform/ui/Dialogs.h"

#include <QString>

class ProgramState;

// The three questions every schema pass asks a database, and the fields of
// state.probe they leave their answers in. Paths may be written as the
// program writes them ("\" separators, any letter case).
namespace dbadmin {

// True when the database at Ruta_bd opens, has the table and the table has the
// column (names without regard to case). When the database or the table cannot
// be opened, shows the engine's message (critical icon, no title) and answers False.
bool Comprobar_Campo(ProgramState& state, const QString& Ruta_bd, const QString& La_Tabla,
                     const QString& El_campo);

// True when the database DatabaseName of the Datos folder ("Reloj" meaning
// "Reloj.mdb") opens and has the table. Silent.
bool TableExiste(ProgramState& state, const QString& DatabaseName, const QString& TableName);

// Leaves in cnombrec and clonc the stored name and size of the table's column
// named El_campo (any case); keeps the previous values when none matches.
// Opens the database into dbCampos and the table into tdCampos. Raises
// db::Error when the database or the table cannot be opened.
QString Actu_campos(ProgramState& state, const QString& Ruta_bd, const QString& La_Tabla,
                    const QString& El_campo);

// What the passes need to know of a column probe: a table that cannot be read
// is told apart from a missing column, so no statement is sent at it.
enum class ColumnProbe { Found, Missing, Unreadable };

// Comprobar_Campo for the start-up passes: sets existe, and reports an
// unreadable database or table once per run of the program.
ColumnProbe probeColumn(ProgramState& state, const QString& path, const QString& table,
                        const QString& column);

// Shows `text` unless the same key was reported before in this run.
void reportOnce(ProgramState& state, const QString& key, const QString& text, ui::Icon icon,
                const QString& title = {});

// A one-shot template (Configxxx.mdb, Palxxx.mdb) put in place as `target`,
// which must not exist: nothing is ever copied over a database. The template
// must open and hold `tables`, or it is refused with a message naming it.
// False, reported once, when it was not put in place; false without a word
// when another copy of the program put it there first.
bool placeTemplate(ProgramState& state, const QString& templateName, const QString& target,
                   const QStringList& tables);

// The Datos folder's file `name` as a path on this machine, whatever its letter case.
QString datosPath(ProgramState& state, const QString& name);
// A path as the program writes it, as a path on this machine.
QString localPath(ProgramState& state, const QString& path);

} // namespace dbadmin
