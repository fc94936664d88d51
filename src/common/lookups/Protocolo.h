#pragma once

#include "common/lookups/Busqueda.h"

class ProgramState;
class QWidget;

// How a window asks for a key through a lookup, and for a value through a
// search dialog.
//
// Lookups: the window's objectName is its name (a constant of
// core/NombresVentanas.h), and it is open through the window opener (so the
// lookup can find it). conectarAyuda() makes F1 in a code box open the
// lookup; abrirAyuda() does the same at once. Either stores the window's name
// in FormOrigen, raises the box's flag and shows the lookup; the pick lands in
// the box that the lookup's table of callers names for that window (for
// windows with several code boxes, the box from which F1 was pressed), and the
// lookup lowers its flags when it closes, whatever way it closes.
//
// Search dialogs: pedirBusqueda() resets BusquedaAceptada, shows the dialog
// modally and returns BusquedaAceptada; the value is in TextoBuscado.
namespace lookups {

enum class Ayuda {
    Club,       // AyuClub1: flag AyudaClub
    ClubSimple, // Ayuclub: the caller's own target flag
    Socio,      // ASocio1: flag AyudaSocio
    Concurso,   // AConcurso1: flag AyudaConcurso
};

void abrirAyuda(ProgramState& s, Ayuda ayuda, QWidget* caja);
void conectarAyuda(ProgramState& s, Ayuda ayuda, QWidget* caja);

bool pedirBusqueda(ProgramState& s, TipoBusqueda tipo, QWidget* parent);

} // namespace lookups
