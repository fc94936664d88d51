#pragma once

#include <QStringView>
#include <span>

namespace dbadmin {

class SchemaPass;

// One column step of a pass, with its statement as the upgrade writes it.
// Widenings test the stored name letter for letter against `column`.
struct ColumnStep {
    enum Kind : char { Add, Widen, AddOrWiden };
    Kind kind;
    QStringView table;        // as the probe asks for it
    QStringView column;       // as the probe asks for it
    int oldWidth;             // Widen and AddOrWiden
    QStringView statement;    // the addition, or the widening
    QStringView addStatement; // AddOrWiden: the addition at the new width
};

void runSteps(SchemaPass& pass, std::span<const ColumnStep> steps);

// The season database's column steps of the calendar season's pass, in
// groups by table, and those of the pass over the season before.
namespace season {
extern const std::span<const ColumnStep> kClub;
extern const std::span<const ColumnStep> kCamptos;
extern const std::span<const ColumnStep> kSocios;
extern const std::span<const ColumnStep> kRaces; // cesta, concurso, Palclub, coldeta
extern const std::span<const ColumnStep> kPalomasYAnillas;
extern const std::span<const ColumnStep> kAnifed;
extern const std::span<const ColumnStep> kEquipos; // crclub, eterritorial
extern const std::span<const ColumnStep> kLicencia;
extern const std::span<const ColumnStep> kFederaciones;
extern const std::span<const ColumnStep> kAnterior;         // steps 1 to 20
extern const std::span<const ColumnStep> kAnteriorLicencia; // step 21
} // namespace season

} // namespace dbadmin
