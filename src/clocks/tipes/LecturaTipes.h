#pragma once

// The Tipes and TipesCom tabs' readings and stores.
// Each entry works on the clock reading window: its tab's controls, its
// fields and its choosers. They do nothing yet; each is filled where its
// reading or store is built.

namespace relojes {

class LReloja1;

// "&Leer Reloj": the Tipes member files into ListView1.
void LeerArchivoTipes(LReloja1& w);
// "&Grabar Palomas": ListView1 into the race.
void GrabarLlegadasTipes(LReloja1& w);
// The TipesCom tab's set-up, run each time the tab is chosen.
void PrepararLecturaTipesCom(LReloja1& w);
// "Leer Reloj": the TipesCom database into ListView6.
void LeerBaseTipesCom(LReloja1& w);
// "Grabar": ListView6 into the race.
void GrabarLlegadasTipesCom(LReloja1& w);

} // namespace relojes
