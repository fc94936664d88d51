#include "venue/common/CicloLlegadasOnline.h"

namespace colombodromo {

ResultadoCiclo CicloLlegadasOnline(ProgramState& /*s*/, const PaseEnVivo& /*pase*/) {
    // Nothing is published yet: a pass lists no arrival.
    return {};
}

} // namespace colombodromo
