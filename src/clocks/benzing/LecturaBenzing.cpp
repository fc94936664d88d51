#include "clocks/benzing/LecturaBenzing.h"

#include "clocks/window/LReloja1.h"

namespace relojes {

void ExtraerSocioReloj(LReloja1& /*w*/) {}

void LeerRelojBenzing(LReloja1& /*w*/) {}

void LeerArchivoBenzing(LReloja1& /*w*/) {}

void LeerArchivoBenzingLive(LReloja1& /*w*/) {}

void GrabarLlegadasBenzing(LReloja1& /*w*/) {}

} // namespace relojes
