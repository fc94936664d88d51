#include "app/dbadmin/SeasonRenewal.h"

#include "app/dbadmin/CopiaBase.h"
#include "app/dbadmin/SchemaProbes.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/fs/Files.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Numbers.h"

using namespace Qt::StringLiterals;

namespace dbadmin {

namespace {

QVariant defaultFor(db::FieldType type) {
    switch (type) {
    case db::FieldType::Text:
    case db::FieldType::Memo:
        return QString(u""_s);
    case db::FieldType::Boolean:
        return false;
    default:
        return 0;
    }
}

QString bracketed(const QString& name) {
    return u'[' + name + u']';
}

// Copies the rows of `table` from `source` into `target` as the target
// defines the table; the caller holds the transaction.
void copyTable(db::Database& source, db::Database& target, const QString& table,
               const SeasonRenewal::Progress& rowsCopied,
               const SeasonRenewal::Progress& tableStarts) {
    const db::TableDef from = source.tableDef(table);
    const db::TableDef to = target.tableDef(table);
    db::Recordset rs = source.openRecordset(u"SELECT * FROM "_s + bracketed(from.name()));
    if (rs.eof()) {
        return;
    }
    if (tableStarts) {
        tableStarts(table, rs.recordCount());
    }
    QStringList names;
    QStringList marks;
    for (const db::Field& f : to.fields()) {
        names << bracketed(f.name);
        marks << u"?"_s;
    }
    const QString insert = u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(
        bracketed(to.name()), names.join(u", "_s), marks.join(u", "_s));
    qint64 n = 0;
    while (!rs.eof()) {
        db::Params values;
        for (const db::Field& f : to.fields()) {
            values << (from.hasField(f.name) ? rs.value(f.name) : defaultFor(f.type));
        }
        target.execute(insert, values);
        ++n;
        if (rowsCopied) {
            rowsCopied(table, n);
        }
        rs.moveNext();
    }
}

} // namespace

QStringList SeasonRenewal::seasonDatabases(const QString& anoTrabajo) const {
    QStringList out;
    for (const QString& name :
         state_.files().list(state_.RutaDatos, u"Pal"_s + anoTrabajo + u".mdb"_s)) {
        if (name.mid(3, 3).toUpper() != u"XXX"_s) {
            out << name;
        }
    }
    return out;
}

bool SeasonRenewal::RenovarBaseDatos(const QStringList& databases, const Progress& rowsCopied,
                                     const Progress& tableStarts) {
    for (const QString& name : databases) {
        if (!renew(name, rowsCopied, tableStarts)) {
            return false;
        }
    }
    return true;
}

bool SeasonRenewal::renew(const QString& name, const Progress& rowsCopied,
                          const Progress& tableStarts) {
    fs::Files& files = state_.files();
    ui::Dialogs& dialogs = *state_.services.dialogs;
    const QString tabla = state_.RutaPrograma + u"\\Tabla\\"_s;
    const QString saved = tabla + name;
    const QString season = state_.RutaDatos + name;
    const QString plantilla = state_.RutaProgramaBarra.isEmpty()
                                  ? state_.RutaPrograma + u"\\BDV\\Palxxx.mdb"_s
                                  : state_.RutaProgramaBarra + u"BDV\\Palxxx.mdb"_s;
    auto refused = [&dialogs] {
        dialogs.message(u"Copia  de Relojes incorrecta"_s);
        return false;
    };
    files.createFolder(tabla);
    if (!copiarBase(files, season, saved) || !files.fileExists(plantilla)) {
        return refused(); // the season stays where it is, as it is
    }
    try {
        db::Database source =
            db::Database::open(localPath(state_, saved), db::Database::Mode::ReadOnly);
        db::Database model =
            db::Database::open(localPath(state_, plantilla), db::Database::Mode::ReadOnly);
        // The season's own file, shared with the handles the program holds on it.
        db::Database target = db::Database::open(localPath(state_, season));
        db::Transaction t(target);
        for (const QString& table : target.tableNames()) {
            target.execute(u"DROP TABLE "_s + bracketed(table));
        }
        for (const db::TableDef& def : model.tableDefs()) {
            target.appendTableDef(def);
        }
        for (const QString& table : source.tableNames()) {
            if (!target.hasTable(table)) {
                // Not in the template: back as the season had it.
                target.appendTableDef(source.tableDef(table));
            }
            copyTable(source, target, table, rowsCopied, tableStarts);
        }
        t.commit();
    } catch (const db::Error& e) {
        dialogs.message(e.description(), ui::Buttons::Ok, ui::Icon::Critical);
        return false;
    }
    return true;
}

QString SeasonRenewal::BuscarCamptos(const QString& path) {
    try {
        return db::Database::open(path, db::Database::Mode::ReadOnly).hasTable(u"CAMPTOS"_s)
                   ? u"Si"_s
                   : u"No"_s;
    } catch (const db::Error&) {
        return u"No"_s;
    }
}

QString SeasonRenewal::dividir(const QString& dividend, const QString& divisor) {
    bool ok1 = false;
    bool ok2 = false;
    const double a = vb::parseSpanishNumber(dividend, &ok1);
    const double b = vb::parseSpanishNumber(divisor, &ok2);
    if (!ok1 || !ok2 || b == 0) {
        return {};
    }
    return vb::CStr(vb::Round(a / b, 8));
}

} // namespace dbadmin
