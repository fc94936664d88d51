#include "app/dbadmin/ConfigUpgrade.h"

#include "core/Temporada.h"

#include "app/dbadmin/SchemaPass.h"
#include "app/dbadmin/SchemaProbes.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/fs/Files.h"
#include "platform/vb/Clock.h"

#include <QDir>
#include <QVariant>
#include <utility>

using namespace Qt::StringLiterals;

namespace dbadmin {

namespace {

using Values = QList<std::pair<QString, QVariant>>;

// Writes the values into the first row of the configuration in confano order
// (a new row when `addWhenEmpty` and the table has none). Columns the table
// lacks are left for the upgrade of a later start. The recordset reads only
// the columns written, all of which exist when it opens.
void writeFirstRow(ProgramState& state, db::Database& d, const Values& values, bool addWhenEmpty) {
    try {
        const db::TableDef def = d.tableDef(u"config"_s);
        QStringList names;
        for (const auto& [name, value] : values) {
            if (def.hasField(name)) {
                names << name;
            }
        }
        if (names.isEmpty()) {
            return;
        }
        db::Recordset rs = d.openRecordset(u"select "_s + names.join(u", "_s) +
                                           u" from config order by confano"_s);
        if (rs.eof()) {
            if (!addWhenEmpty) {
                return;
            }
            rs.addNew();
        } else {
            rs.moveFirst();
            rs.edit();
        }
        for (const auto& [name, value] : values) {
            if (names.contains(name)) {
                rs.setValue(name, value);
            }
        }
        rs.update();
    } catch (const db::Error& e) {
        reportOnce(state, d.path() + u'|' + e.description(),
                   u"No se ha podido actualizar la base de datos Config.mdb: "_s +
                       core::textoErrorBase(e),
                   ui::Icon::Exclamation, u"Aviso"_s);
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
    // A template never replaces a configuration: one with rows is the user's
    // (community, system name, password) and stays; the template is spent.
    // An empty one only gets the first row the template would have brought.
    if (configExists(state)) {
        bool empty = false;
        try {
            db::Database d =
                db::Database::open(datosPath(state, u"Config.mdb"_s), db::Database::Mode::ReadOnly);
            empty = d.hasTable(u"config"_s) && d.openRecordset(u"config"_s).eof();
        } catch (const db::Error&) {
            return false; // reported by the passes that read it
        }
        if (!empty) {
            files.removeFile(plantilla);
            return false;
        }
    } else if (!placeTemplate(state, found.first(), state.RutaDatos + u"Config.mdb"_s,
                              {u"config"_s})) {
        // The template waits for the next start.
        return false;
    }
    try {
        db::Database d = db::Database::open(datosPath(state, u"Config.mdb"_s));
        const QString year = QString::number(state.services.clock->today().year());
        writeFirstRow(state, d,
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
                      true);
    } catch (const db::Error& e) {
        reportOnce(state, u"Config.mdb|"_s + e.description(),
                   u"No se ha podido actualizar la base de datos Config.mdb: "_s +
                       core::textoErrorBase(e),
                   ui::Icon::Exclamation, u"Aviso"_s);
    }
    files.removeFile(plantilla);
    return true;
}

void ActualizarConfig(ProgramState& state) {
    if (!configExists(state)) {
        return;
    }
    SchemaPass pass(state, configFile(state));
    if (!pass.isOpen() || pass.unchangedSinceLastRun(u"config"_s)) {
        return;
    }
    db::Database& d = pass.database();
    pass.addWhenMissing(u"config"_s, u"rutacorreo"_s,
                        u"ALTER TABLE config ADD COLUMN rutacorreo text(50) "_s);
    // Each column is looked for on its own at every start, so an upgrade cut
    // short after its first column is finished by the next start.
    if (added(pass, u"tipedos"_s, u"ALTER TABLE config ADD COLUMN tipedos text(1) "_s)) {
        writeFirstRow(state, d, {{u"tipedos"_s, u"S"_s}}, false);
    }
    if (added(pass, u"tipecom"_s, u"ALTER TABLE config ADD COLUMN tipecom text(1) "_s)) {
        writeFirstRow(state, d, {{u"tipecom"_s, u"N"_s}}, false);
    }
    if (added(pass, u"rutat"_s, u"ALTER TABLE config ADD COLUMN rutat text(50) "_s)) {
        writeFirstRow(state, d, {{u"rutat"_s, u"C:\\"_s}}, false);
    }
    if (added(pass, u"letral"_s, u"ALTER TABLE config ADD COLUMN letral text(1) "_s)) {
        writeFirstRow(state, d, {{u"letral"_s, u"N"_s}}, false);
    }
    if (added(pass, u"zczs"_s, u"ALTER TABLE config ADD COLUMN zczs text(1) "_s)) {
        writeFirstRow(state, d, {{u"zczs"_s, u"N"_s}}, false);
    }
    if (added(pass, u"eexcel"_s, u"ALTER TABLE config ADD COLUMN eexcel text(1) "_s)) {
        // crcs may come only later, from CompletarConfig, which sets it then.
        writeFirstRow(state, d, {{u"crcs"_s, u"N"_s}, {u"eexcel"_s, u"S"_s}}, false);
    }
    if (added(pass, u"rutapal"_s, u"ALTER TABLE config ADD COLUMN rutapal text(50) "_s)) {
        writeFirstRow(state, d, {{u"rutapal"_s, QDir::toNativeSeparators(state.RutaDatos)}}, false);
    }
}

void CompletarConfig(ProgramState& state) {
    if (!configExists(state)) {
        return;
    }
    SchemaPass pass(state, configFile(state));
    if (!pass.isOpen() || pass.unchangedSinceLastRun(u"completar-config"_s)) {
        return;
    }
    db::Database& d = pass.database();
    pass.addWhenMissing(u"config"_s, u"Nombre"_s,
                        u"ALTER TABLE config ADD COLUMN Nombre text(1) "_s);
    pass.addWhenMissing(u"config"_s, u"codfed"_s,
                        u"ALTER TABLE config add COLUMN codfed text(4) "_s);
    if (added(pass, u"crcs"_s, u"ALTER TABLE config add COLUMN crcs text(1) "_s)) {
        writeFirstRow(state, d, {{u"crcs"_s, u"N"_s}}, false);
    }
}

} // namespace dbadmin
