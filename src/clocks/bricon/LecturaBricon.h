#pragma once

// The Bricon tab's readings and store.
// Each entry works on the clock reading window: its tab's controls, its
// fields and its choosers; the rules are in this folder's logic.

#include "clocks/bricon/ProtocoloBricon.h"

namespace relojes {

class LReloja1;

// "Archivos": the clock file in w.dfichero (chosen by w.ArchivoAbrirB) into
// ListView5, in place of its rows; a file or date that cannot be read is
// said, naming the file, and the list is left as it was.
void LeerArchivoBinarioBricon(LReloja1& w);
// "Archivo Bricon Excel": the workbook in w.dfichero (chosen by
// w.ArchivoAbrirE) into ListView5, in the layout of "Ustrava" (cells M8,
// M18) or the general one (AL8, L7). The race date is kept in
// FechaConcursoReloj as "dd/mm/yyyy". A workbook whose licence is neither
// the member's nor his clock's is read only when the user says so.
void LeerExcelBricon(LReloja1& w, bool ustrava);
// "Reloj" (a Bricon that is no Speedy): the maker's reader RS485.exe run
// through "Bricon.bat" on the port of Combo2, and the newest ".clk" it wrote
// into the day's subfolder of "C:\Clockup" read as above.
void LeerRelojRS485(LReloja1& w);
// The ".Bri" file of the race and member ("Bricon\<race>\<licence>.Bri" of
// the program folder) into ListView5; no control of the window runs it.
void LeerArchivoBri(LReloja1& w);
// "Grabar": asks, stores the rows of the race numbers typed (Text22, Text24,
// Text25) into the race, and closes the window on either answer.
void GrabarLlegadasBricon(LReloja1& w);

// The serial reader's hand-over: the clock's name, version and licence in
// the "Datos Reloj" frame; then its rows, after those the list holds, with
// "Grabar" enabled once the list has any.
void MostrarDatosRelojBricon(LReloja1& w, const QString& nombre, const QString& version,
                             const QString& licencia);
void AnadirFilasBricon(LReloja1& w, const QList<FilaBricon>& filas);

} // namespace relojes
