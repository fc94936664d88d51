#include "clocks/tipes/LecturaTipes.h"

#include "clocks/window/LReloja1.h"

namespace relojes {

void LeerArchivoTipes(LReloja1& /*w*/) {}

void GrabarLlegadasTipes(LReloja1& /*w*/) {}

void PrepararLecturaTipesCom(LReloja1& /*w*/) {}

void LeerBaseTipesCom(LReloja1& /*w*/) {}

void GrabarLlegadasTipesCom(LReloja1& /*w*/) {}

} // namespace relojes
