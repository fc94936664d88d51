#include "app/dbadmin/TableCreator.h"

#include "app/dbadmin/SchemaPass.h"
#include "app/dbadmin/SchemaProbes.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"

using namespace Qt::StringLiterals;

namespace dbadmin {

namespace {

QList<db::Field> columnsFor(const QString& table) {
    if (table == u"aniclub"_s) {
        return {textField(u"club"_s, 4), longField(u"cantidad"_s), textField(u"adesde"_s, 10),
                textField(u"ahasta"_s, 10)};
    }
    if (table == u"anisoci"_s) {
        return {textField(u"club"_s, 4),    longField(u"cantidad"_s), textField(u"adesde"_s, 10),
                textField(u"ahasta"_s, 10), textField(u"socio"_s, 5), textField(u"licreg"_s, 5),
                textField(u"licnac"_s, 5),  textField(u"licloc"_s, 5)};
    }
    if (table == u"cesta"_s) {
        return {textField(u"codigo"_s, 6), textField(u"club"_s, 4), textField(u"ncesta"_s, 3),
                textField(u"p1"_s, 15),    textField(u"p2"_s, 15),  textField(u"p3"_s, 15),
                textField(u"p4"_s, 15)};
    }
    // The season's other tables are not made here: the basket columns under
    // their names would give the windows tables they cannot use.
    return {};
}

} // namespace

void CrearTabla(ProgramState& state, const QString& fileName) {
    db::Database d = db::Database::open(datosPath(state, fileName));
    const QList<db::Field> columns = columnsFor(state.probe.btabla);
    if (columns.isEmpty()) {
        return;
    }
    db::TableDef def = d.createTableDef(state.probe.btabla);
    for (const db::Field& f : columns) {
        def.append(f);
    }
    d.appendTableDef(def);
}

} // namespace dbadmin
