#include "clocks/bricon/LecturaBricon.h"

#include "clocks/window/LReloja1.h"

namespace relojes {

void LeerArchivoBinarioBricon(LReloja1& /*w*/) {}

void LeerExcelBricon(LReloja1& /*w*/, bool /*ustrava*/) {}

void LeerRelojRS485(LReloja1& /*w*/) {}

void GrabarLlegadasBricon(LReloja1& /*w*/) {}

} // namespace relojes
