#include "clocks/deroru/LecturaDeroru.h"

#include "clocks/window/LReloja1.h"

namespace relojes {

void AbrirPuertoDeroru(LReloja1& /*w*/) {}

void LeerArchivoDeroru(LReloja1& /*w*/) {}

void GrabarLlegadasDeroru(LReloja1& /*w*/) {}

} // namespace relojes
