#include "app/dbadmin/ConfigUpgrade.h"

#include "core/Temporada.h"

#include "app/dbadmin/SchemaPass.h"
#include "app/dbadmin/SchemaProbes.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/FileCheck.h"
#include "platform/fs/Files.h"
#include "platform/vb/Clock.h"

#include <QDir>
#include <QVariant>
#include <utility>

using namespace Qt::StringLiterals;

namespace dbadmin {

namespace {

using Values = QList<std::pair<QString, QVariant>>;

// What writeFirstRow does with the first row of the configuration.
enum class FirstRow {
    EditOnly,     // sets the values in the first row; a table without rows stays so
    AddWhenEmpty, // adds the row to a table without rows; a stored row is left alone
    Reset,        // sets them in the first row, or adds the row to an empty table
};

// Writes the values into the first row of the configuration in confano order,
// as `what` says; true when a row was written. Columns the table lacks are
// left for the upgrade of a later start. The recordset reads only the columns
// written, all of which exist when it opens. Whether there is a row and the
// write are one step for every copy of the program: two copies starting at
// once on an empty table add one row between them.
bool writeFirstRow(ProgramState& state, db::Database& d, const Values& values, FirstRow what) {
    try {
        if (!d.hasTable(u"config"_s)) {
            return false; // the passes that read the table say so
        }
        const db::TableDef def = d.tableDef(u"config"_s);
        QStringList names;
        for (const auto& [name, value] : values) {
            if (def.hasField(name)) {
                names << name;
            }
        }
        if (names.isEmpty()) {
            return false;
        }
        db::WriteTransaction t(d);
        db::Recordset rs = d.openRecordset(u"select "_s + names.join(u", "_s) +
                                           u" from config order by confano"_s);
        if (rs.eof()) {
            if (what == FirstRow::EditOnly) {
                return false;
            }
            rs.addNew();
        } else {
            if (what == FirstRow::AddWhenEmpty) {
                return false;
            }
            rs.moveFirst();
            rs.edit();
        }
        for (const auto& [name, value] : values) {
            if (names.contains(name)) {
                rs.setValue(name, value);
            }
        }
        rs.update();
        t.commit();
        return true;
    } catch (const db::Error& e) {
        reportOnce(state, d.path() + u'|' + e.description(),
                   u"No se ha podido actualizar la base de datos Config.mdb: "_s +
                       core::textoErrorBase(e),
                   ui::Icon::Exclamation, u"Aviso"_s);
        return false;
    }
}

bool configExists(ProgramState& state) {
    return state.files().fileExists(state.RutaDatos + u"Config.mdb"_s);
}

// Adds the column when missing; true when it was added.
bool added(SchemaPass& pass, const QString& column, const QString& statement) {
    if (probeColumn(pass.state(), pass.path(), u"config"_s, column) != ColumnProbe::Missing) {
        return false;
    }
    return pass.execute(statement);
}

QString configFile(ProgramState& state) {
    const QStringList found = state.files().list(state.RutaDatos, u"Config.mdb"_s);
    return found.isEmpty() ? u"Config.mdb"_s : found.first();
}

} // namespace

bool AplicarPlantillaConfig(ProgramState& state) {
    fs::Files& files = state.files();
    const QStringList found = files.list(state.RutaPrograma, u"Configxxx.mdb"_s);
    if (found.isEmpty()) {
        return false;
    }
    const QString plantilla = state.RutaPrograma + u'/' + found.first();
    bool placed = false;
    if (!configExists(state)) {
        placed =
            placeTemplate(state, found.first(), state.RutaDatos + u"Config.mdb"_s, {u"config"_s});
        // Not placed and still missing: the template waits for the next start.
        // Placed meanwhile by another copy of the program starting at the
        // same time: it is a stored configuration now.
        if (!placed && !configExists(state)) {
            return false;
        }
    }
    // A template never replaces a configuration: one with rows is the user's
    // (community, system name, password) and stays; the template is spent.
    // An empty one only gets the first row the template would have brought.
    bool reset = false;
    try {
        db::Database d = db::Database::open(datosPath(state, u"Config.mdb"_s));
        const QString year = QString::number(state.services.clock->today().year());
        reset = writeFirstRow(state, d,
                              {{u"confano"_s, year},
                               {u"comunidad"_s, QString(u""_s)},
                               {u"tcampto"_s, QString(u""_s)},
                               {u"confnosist"_s, u"Club"_s},
                               {u"confutm"_s, true},
                               {u"confpapel"_s, u"General"_s},
                               {u"confsalto"_s, u"30"_s},
                               {u"confdesE"_s, u"D"_s},
                               {u"confdes1"_s, QString(u""_s)},
                               {u"confdes2"_s, QString(u""_s)},
                               {u"pais"_s, u"ESP"_s},
                               {u"tipedos"_s, u"S"_s},
                               {u"tipecom"_s, u"N"_s},
                               {u"rutat"_s, u"C:\\"_s}},
                              placed ? FirstRow::Reset : FirstRow::AddWhenEmpty);
    } catch (const db::Error& e) {
        if (!placed) {
            return false; // reported by the passes that read it
        }
        reportOnce(state, u"Config.mdb|"_s + e.description(),
                   u"No se ha podido actualizar la base de datos Config.mdb: "_s +
                       core::textoErrorBase(e),
                   ui::Icon::Exclamation, u"Aviso"_s);
    }
    files.removeFile(plantilla);
    return placed || reset;
}

void ActualizarConfig(ProgramState& state) {
    if (!configExists(state)) {
        return;
    }
    SchemaPass pass(state, configFile(state));
    if (pass.unchangedSinceLastRun(u"config"_s) || !pass.isOpen()) {
        return;
    }
    db::Database& d = pass.database();
    pass.addWhenMissing(u"config"_s, u"rutacorreo"_s,
                        u"ALTER TABLE config ADD COLUMN rutacorreo text(50) "_s);
    // Each column is looked for on its own at every start, so an upgrade cut
    // short after its first column is finished by the next start.
    if (added(pass, u"tipedos"_s, u"ALTER TABLE config ADD COLUMN tipedos text(1) "_s)) {
        writeFirstRow(state, d, {{u"tipedos"_s, u"S"_s}}, FirstRow::EditOnly);
    }
    if (added(pass, u"tipecom"_s, u"ALTER TABLE config ADD COLUMN tipecom text(1) "_s)) {
        writeFirstRow(state, d, {{u"tipecom"_s, u"N"_s}}, FirstRow::EditOnly);
    }
    if (added(pass, u"rutat"_s, u"ALTER TABLE config ADD COLUMN rutat text(50) "_s)) {
        writeFirstRow(state, d, {{u"rutat"_s, u"C:\\"_s}}, FirstRow::EditOnly);
    }
    if (added(pass, u"letral"_s, u"ALTER TABLE config ADD COLUMN letral text(1) "_s)) {
        writeFirstRow(state, d, {{u"letral"_s, u"N"_s}}, FirstRow::EditOnly);
    }
    if (added(pass, u"zczs"_s, u"ALTER TABLE config ADD COLUMN zczs text(1) "_s)) {
        writeFirstRow(state, d, {{u"zczs"_s, u"N"_s}}, FirstRow::EditOnly);
    }
    if (added(pass, u"eexcel"_s, u"ALTER TABLE config ADD COLUMN eexcel text(1) "_s)) {
        // crcs may come only later, from CompletarConfig, which sets it then.
        writeFirstRow(state, d, {{u"crcs"_s, u"N"_s}, {u"eexcel"_s, u"S"_s}}, FirstRow::EditOnly);
    }
    // The program's own data folder, however deep the program was installed:
    // a text column of fixed width would refuse a long folder and stop the start.
    if (added(pass, u"rutapal"_s, u"ALTER TABLE config ADD COLUMN rutapal memo "_s)) {
        writeFirstRow(state, d, {{u"rutapal"_s, QDir::toNativeSeparators(state.RutaDatos)}},
                      FirstRow::EditOnly);
    }
}

void CompletarConfig(ProgramState& state) {
    if (!configExists(state)) {
        return;
    }
    SchemaPass pass(state, configFile(state));
    if (pass.unchangedSinceLastRun(u"completar-config"_s) || !pass.isOpen()) {
        return;
    }
    db::Database& d = pass.database();
    pass.addWhenMissing(u"config"_s, u"Nombre"_s,
                        u"ALTER TABLE config ADD COLUMN Nombre text(1) "_s);
    pass.addWhenMissing(u"config"_s, u"codfed"_s,
                        u"ALTER TABLE config add COLUMN codfed text(4) "_s);
    if (added(pass, u"crcs"_s, u"ALTER TABLE config add COLUMN crcs text(1) "_s)) {
        writeFirstRow(state, d, {{u"crcs"_s, u"N"_s}}, FirstRow::EditOnly);
    }
}

} // namespace dbadmin
