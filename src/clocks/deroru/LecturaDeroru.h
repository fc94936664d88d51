#pragma once

// The Deroru tab's readings and store.
// Each entry works on the clock reading window: its tab's controls, its
// fields and its choosers.

#include <QByteArray>

namespace relojes {

class LReloja1;

// "Reloj": opens the port of Combo_Porto and starts the clock dialogue.
void AbrirPuertoDeroru(LReloja1& w);
// Opens the port of Combo_Porto unless it is open; a port open until now
// under another number is closed first. Sets the status label.
void ConfigurarPuerto(LReloja1& w);
// The clock's whole reply into ListView3.
void ProcesarTramasDeroru(LReloja1& w, const QByteArray& respuesta);
// "Archivos": the Deroru reading files of the club-in-clock code into ListView3.
void LeerArchivoDeroru(LReloja1& w);
// "&Grabar Palomas": ListView3 into the race.
void GrabarLlegadasDeroru(LReloja1& w);

} // namespace relojes
