#include "app/dbadmin/ChampionshipUpgrade.h"

#include "app/dbadmin/SchemaPass.h"
#include "app/dbadmin/WorkDatabaseRules.h"
#include "core/ProgramState.h"
#include "platform/fs/Files.h"

using namespace Qt::StringLiterals;

namespace dbadmin {

namespace {

void upgrade(ProgramState& state, const QString& name, std::span<const WorkRule> rules) {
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
}

} // namespace

void ActualizarCampna(ProgramState& state) {
    upgrade(state, u"Campna.mdb"_s, kCampnaRules);
}

void ActualizarCampre(ProgramState& state) {
    upgrade(state, u"Campre.mdb"_s, kCampreRules);
}

} // namespace dbadmin
