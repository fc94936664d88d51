#include "app/dbadmin/ChampionshipUpgrade.h"

#include "app/dbadmin/SchemaPass.h"
#include "app/dbadmin/WorkDatabaseRules.h"
#include "core/ProgramState.h"
#include "platform/fs/Files.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace dbadmin {

namespace {

// The ace-pigeon per-race (or, with `totales`, totals) layout.
QList<db::Field> asPalomaFields(bool totales) {
    QList<db::Field> f = {textField(u"pais"_s, 3), textField(u"anilla"_s, 15),
                          textField(u"licencia"_s, 10), textField(u"club"_s, 4)};
    if (totales) {
        f << longField(u"puntos"_s) << doubleField(u"coef"_s) << doubleField(u"puntosv"_s)
          << textField(u"zona"_s, 2) << longField(u"orden"_s) << longField(u"ozona"_s);
    } else {
        f << textField(u"codigo"_s, 8) << textField(u"modalidad"_s, 12) << doubleField(u"coef"_s)
          << doubleField(u"puntosv"_s) << longField(u"puesto"_s) << textField(u"quitado"_s, 5);
    }
    return f;
}

void upgrade(ProgramState& state, const QString& name, std::span<const WorkRule> rules,
             const std::function<void(SchemaPass&)>& despues = {}) {
    const QStringList found = state.files().list(state.RutaDatos, name);
    if (found.isEmpty()) {
        return;
    }
    SchemaPass pass(state, found.first());
    if (pass.unchangedSinceLastRun(name)) {
        return;
    }
    QStringView guarded;
    bool present = false;
    for (const WorkRule& r : rules) {
        if (r.table != guarded) {
            guarded = r.table;
            present = pass.tableGuard(r.table.toString());
        }
        if (!present) {
            continue;
        }
        const QString table = r.table.toString();
        const QString column = r.column.toString();
        if (r.oldWidth > 0) {
            pass.widenWhenAtOldWidth(
                table, column, column, r.oldWidth,
                u"ALTER TABLE %1 alter COLUMN %2 text(%3) "_s.arg(table, column).arg(r.newWidth),
                NameTest::IgnoreCase);
        } else {
            pass.addWhenMissing(
                table, column,
                u"ALTER TABLE %1 ADD COLUMN %2 %3 "_s.arg(table, column, r.type.toString()));
        }
    }
    if (despues) {
        despues(pass);
    }
}

} // namespace

void ActualizarCampna(ProgramState& state) {
    upgrade(state, u"Campna.mdb"_s, kCampnaRules);
}

void ActualizarCampre(ProgramState& state) {
    // The Kordia absolute and venue ace-pigeon championships' own pair.
    upgrade(state, u"Campre.mdb"_s, kCampreRules, [](SchemaPass& pass) {
        pass.createWhenMissing(u"craspalotros"_s, asPalomaFields(false));
        pass.createWhenMissing(u"craspalotros1"_s, asPalomaFields(true));
    });
}

} // namespace dbadmin
