#include "app/dbadmin/SchemaProbes.h"
#include "core/Temporada.h"

#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/fs/Files.h"

using namespace Qt::StringLiterals;

namespace dbadmin {

namespace {

enum class Outcome { Found, Missing, NoDatabase, NoTable };

struct Lookup {
    Outcome outcome = Outcome::Missing;
    QString error;
};

Lookup lookColumn(ProgramState& state, const QString& path, const QString& table,
                  const QString& column) {
    Lookup out;
    db::Database d;
    try {
        // A pass holds the same file open: this shares its connection, so the
        // answer sees every statement the pass has run.
        d = db::Database::open(localPath(state, path), db::Database::Mode::ReadOnly);
    } catch (const db::Error& e) {
        out.outcome = Outcome::NoDatabase;
        out.error = core::textoErrorBase(e);
        return out;
    }
    try {
        const db::TableDef def = d.tableDef(table);
        out.outcome = def.hasField(column) ? Outcome::Found : Outcome::Missing;
    } catch (const db::Error& e) {
        out.outcome = Outcome::NoTable;
        out.error = e.description();
    }
    return out;
}

} // namespace

QString localPath(ProgramState& state, const QString& path) {
    return state.files().resolve(path);
}

bool placeTemplate(ProgramState& state, const QString& templateName, const QString& target,
                   const QStringList& tables) {
    const QString path = localPath(state, state.RutaPrograma + u'/' + templateName);
    QString why;
    try {
        db::Database t = db::Database::open(path, db::Database::Mode::ReadOnly);
        for (const QString& table : tables) {
            if (!t.hasTable(table)) {
                why = u"le falta la tabla "_s + table;
                break;
            }
        }
    } catch (const db::Error& e) {
        why = e.description();
    }
    if (!why.isEmpty()) {
        // Another copy of the program, starting too, may have put its copy in
        // place and spent the template while this one was reading it: that
        // is no damage.
        if (state.files().fileExists(target) ||
            !state.files().fileExists(state.RutaPrograma + u'/' + templateName)) {
            return false;
        }
        const QString text = u"La plantilla "_s + templateName +
                             u" está dañada y no se ha usado ("_s + why + u")."_s;
        reportOnce(state, text, text, ui::Icon::Exclamation, u"Aviso"_s);
        return false;
    }
    if (!state.files().copyToNew(state.RutaPrograma + u'/' + templateName, target)) {
        if (state.files().fileExists(target)) {
            return false; // another copy of the program, starting too, put it there first
        }
        const QString text = u"Copia de "_s + templateName + u" incorrecta"_s;
        reportOnce(state, text, text, ui::Icon::None);
        return false;
    }
    return true;
}

QString datosPath(ProgramState& state, const QString& name) {
    return localPath(state, state.RutaDatos + name);
}

bool Comprobar_Campo(ProgramState& state, const QString& Ruta_bd, const QString& La_Tabla,
                     const QString& El_campo) {
    const Lookup l = lookColumn(state, Ruta_bd, La_Tabla, El_campo);
    if (l.outcome == Outcome::NoDatabase || l.outcome == Outcome::NoTable) {
        state.services.dialogs->message(l.error, ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
        return false;
    }
    return l.outcome == Outcome::Found;
}

ColumnProbe probeColumn(ProgramState& state, const QString& path, const QString& table,
                        const QString& column) {
    const Lookup l = lookColumn(state, path, table, column);
    state.probe.existe = l.outcome == Outcome::Found;
    switch (l.outcome) {
    case Outcome::Found:
        return ColumnProbe::Found;
    case Outcome::Missing:
        return ColumnProbe::Missing;
    case Outcome::NoDatabase:
        reportOnce(state, path + u'|' + l.error, l.error, ui::Icon::Critical, u"Aviso"_s);
        break;
    case Outcome::NoTable:
        reportOnce(state, path + u'|' + table.toLower(), l.error, ui::Icon::Critical, u"Aviso"_s);
        break;
    }
    return ColumnProbe::Unreadable;
}

bool TableExiste(ProgramState& state, const QString& DatabaseName, const QString& TableName) {
    QString name = DatabaseName;
    if (!name.contains(u'.')) {
        name += u".mdb"_s;
    }
    try {
        const db::Database d =
            db::Database::open(datosPath(state, name), db::Database::Mode::ReadOnly);
        return d.hasTable(TableName);
    } catch (const db::Error&) {
        return false;
    }
}

QString Actu_campos(ProgramState& state, const QString& /*Ruta_bd*/, const QString& La_Tabla,
                    const QString& El_campo) {
    core::ProbeFields& p = state.probe;
    // Every caller passes ruta itself; the column is looked up there.
    p.dbCampos = db::Database::open(localPath(state, p.ruta), db::Database::Mode::ReadOnly);
    p.tdCampos = p.dbCampos.tableDef(La_Tabla);
    for (const db::Field& f : p.tdCampos.fields()) {
        if (f.name.toUpper() == El_campo.toUpper()) {
            p.clonc = f.size;
            p.cnombrec = f.name;
        }
    }
    return {};
}

void reportOnce(ProgramState& state, const QString& key, const QString& text, ui::Icon icon,
                const QString& title) {
    if (state.probe.reported.contains(key)) {
        return;
    }
    state.probe.reported.insert(key);
    state.services.dialogs->message(text, ui::Buttons::Ok, icon, title);
}

} // namespace dbadmin
