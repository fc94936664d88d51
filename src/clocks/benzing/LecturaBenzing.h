#pragma once

// The Benzing tab's readings and store.
// Each entry works on the clock reading window: its tab's controls, its
// fields and its choosers.

namespace relojes {

class LReloja1;

// The clock holder's licence and name out of w.registroBenzing.
void ExtraerSocioReloj(LReloja1& w);
// The clock's race evaluation through the library into ListView2.
void LeerRelojBenzing(LReloja1& w);
// "Archivo Benz": a Benzing program file (w.ArchivoAbrir) into ListView2.
void LeerArchivoBenzing(LReloja1& w);
// "Arc Live": a Benzing Live export (w.ArchivoAbrirL) into ListView2; the
// race box Text2 and the labels Label37, Label80, Label82 as the file says.
void LeerArchivoBenzingLive(LReloja1& w);
// "Grabar Palomas": ListView2 into the race.
void GrabarLlegadasBenzing(LReloja1& w);

} // namespace relojes
