#pragma once

#include <QHash>
#include <QString>
#include <optional>

class ProgramState;

namespace socios {

// The list window's detail panel: a click (or the list getting the focus)
// shows the selected member, the down and up arrows the member they are about
// to reach. The two differ only in small points (the coordinate frame's
// caption, the zone labels without a club row, the joining date).
enum class Refresco { Click, Abajo, Arriba };

struct Panel {
    QHash<QString, QString> textos; // label name -> caption, only the labels set
    QHash<QString, bool> visibles;  // Label23, Label26 and Label51 when decided
    std::optional<QString> frame9;  // the coordinate frame's caption (click only)
};

// Sets ClaveSeleccionada, reopens rsSocioDetalle (and rsSocioTanden for a
// partner) and gives what the panel shows for that member. A step whose data
// cannot be read is left out, so its label keeps its caption.
Panel detalleSocio(ProgramState& s, const QString& licencia, Refresco r);

} // namespace socios
