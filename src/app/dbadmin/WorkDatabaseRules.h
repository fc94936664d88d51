#pragma once

#include <QStringView>
#include <span>

namespace dbadmin {

// One rule of the championship work databases' upgrades: a text column
// widened from exactly `oldWidth` to `newWidth` characters (name letter case
// aside), or a column added when missing with the engine type `type`.
struct WorkRule {
    QStringView table;
    QStringView column;
    int oldWidth; // 0 for an addition
    int newWidth;
    QStringView type; // additions: "text(2)", "double", "long"
};

// Campna.mdb and Campre.mdb, tables in the order the upgrades walk them.
extern const std::span<const WorkRule> kCampnaRules;
extern const std::span<const WorkRule> kCampreRules;

} // namespace dbadmin
