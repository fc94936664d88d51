#pragma once

// The entries of the listings hub's three lists: the text shown, the caption
// the hub shows beside the list when the entry is selected, and what a
// double-click and Enter do.

#include <QString>
#include <vector>

namespace listados {

enum class Accion {
    Nada,               // the entry does nothing
    Ventana,            // opens the window `ventana` modally
    Criterios,          // opens the race and club criteria panel, the race box emptied
    CriteriosSinVaciar, // the same, the race box kept
    SeleccionClub,      // the selection panel for a club code
    SeleccionSocio,     // the selection panel for a member licence
};

struct Entrada {
    QString texto;
    QString leyenda; // empty: the caption stays as it was
    Accion dobleClic = Accion::Nada;
    Accion intro = Accion::Nada;
    QString ventana;
};

// "&Generales".
std::vector<Entrada> entradasGenerales();
// "&Concursos": the venue's entry only where the venue's clocks are read.
std::vector<Entrada> entradasConcursos(bool relojDeroru);
// "&Otros": by installation kind.
std::vector<Entrada> entradasOtros(bool federacion);

} // namespace listados
