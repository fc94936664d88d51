#pragma once

// The Topigeon tab's readings and store: the web service's race list and
// pigeon lists, the vendor's workbooks, and the store of the list.

#include <QString>

namespace relojes {

class LReloja1;

// The service's races of the year box into the race choice (Combo1).
void ListaCarrerasTopigeon(LReloja1& w);
// "M Peticion al Servidor" with "Api": the basketing list or the arrivals of
// the race typed, by the tab's mode, into ListView7.
void PeticionTopigeon(LReloja1& w);
// "M Peticion al Servidor" with "Xls": the vendor's workbook (w.ArchivoAbrirX) into ListView7.
void LeerExcelTopigeon(LReloja1& w);
// A whole file as text into the year box Text29 (shown), walked through its
// index; the empty text for a file that is not there, and for one refused
// (said, naming it: no text, or longer than any clock writes). Nothing runs it.
QString ReadTextFile(LReloja1& w, const QString& sFilePath);
// The JSON file chooser: dfichero and TituloFichero name the chosen file;
// false, both unchanged, when cancelled. Nothing runs it.
bool ArchivoAbrirJ(LReloja1& w);
// "Grabar Palomas": ListView7 into the race.
void GrabarLlegadasTopigeon(LReloja1& w);

} // namespace relojes
