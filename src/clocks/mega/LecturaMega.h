#pragma once

// The Mega tab's reading and store, on the clock reading window's controls,
// fields and chooser; the rules are in ArchivoMega, RelojMega and GrabarMega.

namespace relojes {

class LReloja1;

// "Leer Reloj": the clock, the expected reading file or a chosen file into ListView4.
void LeerRelojMega(LReloja1& w);
// "Grabar Palomas": ListView4 into the race.
void GrabarLlegadasMega(LReloja1& w);

} // namespace relojes
