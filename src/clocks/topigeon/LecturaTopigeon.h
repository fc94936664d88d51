#pragma once

// The Topigeon tab's reading and store.
// Each entry works on the clock reading window: its tab's controls, its
// fields and its choosers. They do nothing yet; each is filled where its
// reading or store is built.

namespace relojes {

class LReloja1;

// "M Peticion al Servidor": the vendor's workbook (w.ArchivoAbrirX) into ListView7.
void LeerExcelTopigeon(LReloja1& w);
// "Grabar Palomas": ListView7 into the race.
void GrabarLlegadasTopigeon(LReloja1& w);

} // namespace relojes
