#include "clocks/topigeon/LecturaTopigeon.h"

#include "clocks/window/LReloja1.h"

namespace relojes {

void LeerExcelTopigeon(LReloja1& /*w*/) {}

void GrabarLlegadasTopigeon(LReloja1& /*w*/) {}

} // namespace relojes
