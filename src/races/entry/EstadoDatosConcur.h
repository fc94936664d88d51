#pragma once

// The race data window's own state and the rules of what it offers when:
// which toolbar buttons and legend labels are on in each state, and which
// key press is a shortcut.

#include <QSet>
#include <QString>
#include <Qt>

namespace entrada {

// "Encestar": pigeons are basketed; "Comprobar": their arrivals are entered.
enum class Modo { Encestar, Comprobar };

// Where the user stands in the window.
enum class Estado {
    EligiendoConcurso, // opening, or "Ir a Otro Concurso"
    EligiendoSocio,    // a race chosen, or "Ir a otro Socio"
    Viendo,            // the member is complete: the list and its actions
    Anadiendo,         // the entry line adds pigeons
    Modificando,       // the entry line rewrites a listed pigeon
    LeyendoReloj,      // the clock reading window is open over this one
};

struct EstadoDatosConcur {
    bool wmodif = false;                     // the entry line modifies a listed pigeon
    bool wencont = false;                    // the ring just typed is already in the race
    QString lectura;                         // reading mark of the row being entered
    int p = 0;                               // 1-based line loaded for modification
    QString mcampto;                         // the race's championship class
    QString cocenso;                         // the race's census flag
    QString ani1;                            // ring of the pigeon being modified, as loaded
    QString ani;                             // ring of the last store
    QString apertura = QStringLiteral("No"); // mode of the last store
    QString wordcon, wabccon;                // release point for the member's distance
    QString wordsoc, wabcsoc;                // the loft for the member's distance
    // The member frame holds a chosen member: leaving it recomputes and
    // stores his rows and opens the pigeon frame; without one it does neither.
    bool socioElegido = false;
    int sector = 0; // sector whose groups the member frame shows
    Modo modo = Modo::Comprobar;
    Estado estado = Estado::EligiendoConcurso;
    // The original row of a modification: race, member and ring as loaded.
    QString codigoCargado, socioCargado, anillaCargada;
};

// Toolbar keys "col1".."col15" that are on in a state, and whether the legend
// labels are ungreyed. "col10" is always on; "col11" never.
struct Disponibles {
    QSet<QString> botones;
    bool leyenda = false;
};
Disponibles disponibles(Estado estado);

// The window's shortcuts.
enum class Atajo { Ninguno, Anadir, Anular, Modificar, Buscar, Socio, Salir, LeerReloj };

// A key press as a shortcut: a digit 1-5, 7 or 8 of the main row with Ctrl
// alone (Shift or Alt as well, or the keypad: none).
Atajo atajoDeTecla(int key, Qt::KeyboardModifiers modifiers);

// What a shortcut needs that may be missing; a shortcut without it does nothing.
struct Situacion {
    bool concursoElegido = false; // the member frame is enabled
    bool socioCompleto = false;   // the pigeon frame is enabled
    bool lineaSeleccionada = false;
};
bool atajoPosible(Atajo atajo, const Situacion& s);

// The texts of the legend, top to bottom, as (object name, caption).
struct EtiquetaLeyenda {
    const char* nombre;
    QString texto;
};
QList<EtiquetaLeyenda> leyenda();

} // namespace entrada
