#include "app/dbadmin/SeasonRenewal.h"

#include "app/ProgramState.h"
#include "app/dbadmin/SchemaProbes.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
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

// Copies the rows of `table` from `source` into `target` as the target
// defines the table, in one transaction.
void copyTable(db::Database& source, db::Database& target, const QString& table,
               const std::function<void(const QString&, qint64)>& rowsCopied) {
    const db::TableDef from = source.tableDef(table);
    const db::TableDef to = target.tableDef(table);
    QStringList names;
    QStringList marks;
    for (const db::Field& f : to.fields()) {
        names << u'[' + f.name + u']';
        marks << u"?"_s;
    }
    const QString insert = u"INSERT INTO [%1] (%2) VALUES (%3)"_s.arg(
        to.name(), names.join(u", "_s), marks.join(u", "_s));
    db::Recordset rs = source.openRecordset(u"SELECT * FROM ["_s + from.name() + u']');
    target.begin();
    try {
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
        target.commit();
    } catch (...) {
        target.rollback();
        throw;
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

bool SeasonRenewal::RenovarBaseDatos(
    const QStringList& databases,
    const std::function<void(const QString& table, qint64 rows)>& rowsCopied) {
    for (const QString& name : databases) {
        if (!renew(name, rowsCopied)) {
            return false;
        }
    }
    return true;
}

bool SeasonRenewal::renew(const QString& name,
                          const std::function<void(const QString&, qint64)>& rowsCopied) {
    fs::Files& files = state_.files();
    ui::Dialogs& dialogs = *state_.services.dialogs;
    const QString tabla = state_.RutaPrograma + u"/Tabla/"_s;
    const QString saved = tabla + name;
    const QString season = state_.RutaDatos + name;
    auto refused = [&dialogs] {
        dialogs.message(u"Copia  de Relojes incorrecta"_s);
        return false;
    };
    files.createFolder(tabla);
    if (!files.copyFile(season, saved)) {
        return refused(); // the season stays where it is
    }
    const QString plantilla = state_.RutaPrograma + u"/BDV/Palxxx.mdb"_s;
    if (!files.fileExists(plantilla)) {
        return refused();
    }
    files.removeFile(season);
    if (!files.copyFile(plantilla, season)) {
        files.copyFile(saved, season); // the season back as it was
        return refused();
    }
    try {
        db::Database source =
            db::Database::open(localPath(state_, saved), db::Database::Mode::ReadOnly);
        db::Database target = db::Database::open(localPath(state_, season));
        // The season's own tables: each one the template also has comes back.
        for (const QString& table : source.tableNames()) {
            if (target.hasTable(table)) {
                copyTable(source, target, table, rowsCopied);
            }
        }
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
