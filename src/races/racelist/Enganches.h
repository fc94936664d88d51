#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class ProgramState;

namespace concursos {

// Entry points of the race classification that the race list starts and
// that are not built yet. Each does nothing until the classification sets it
// at start-up.
struct EnganchesClasificacion {
    // Writes the classification rows of the races `codigos` into clasifg.
    std::function<void(ProgramState&, const QStringList& codigos)> GenerarClasifg;
};
EnganchesClasificacion& enganchesClasificacion();

} // namespace concursos
