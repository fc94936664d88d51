#pragma once

// The Mega tab's reading and store.
// Each entry works on the clock reading window: its tab's controls, its
// fields and its choosers. They do nothing yet; each is filled where its
// reading or store is built.

namespace relojes {

class LReloja1;

// "Leer Reloj": the clock, the expected reading file or a chosen file into ListView4.
void LeerRelojMega(LReloja1& w);
// "Grabar Palomas": ListView4 into the race.
void GrabarLlegadasMega(LReloja1& w);

} // namespace relojes
