#pragma once

// The Tipes and TipesCom tabs' readings and stores: each entry gathers the
// tab's boxes and the race data window's, runs the reading or the store of
// this folder's logic and shows what it gives. Unlike the other makes' the
// window stays open after a store: the count shows and the button goes off.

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
