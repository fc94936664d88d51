#include "clocks/mega/LecturaMega.h"

#include "clocks/window/LReloja1.h"

namespace relojes {

void LeerRelojMega(LReloja1& /*w*/) {}

void GrabarLlegadasMega(LReloja1& /*w*/) {}

} // namespace relojes
