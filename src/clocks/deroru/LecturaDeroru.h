#pragma once

// The Deroru tab's readings and store.
// Each entry works on the clock reading window: its tab's controls, its
// fields and its choosers. They do nothing yet; each is filled where its
// reading or store is built.

namespace relojes {

class LReloja1;

// "Reloj": opens the port of Combo_Porto and starts the clock dialogue.
void AbrirPuertoDeroru(LReloja1& w);
// "Archivos": the Deroru reading files of the club-in-clock code into ListView3.
void LeerArchivoDeroru(LReloja1& w);
// "&Grabar Palomas": ListView3 into the race.
void GrabarLlegadasDeroru(LReloja1& w);

} // namespace relojes
