/*
 * Holds the window's rules as pure lookups: nothing here touches a widget or keeps state, so the
 * caller applies each result. A key press takes two steps, atajoDeTecla to name the shortcut and
 * atajoPosible to check it against the current Situacion. The button and legend tables are plain
 * values to be applied whole.
 */
#include "races/entry/EstadoDatosConcur.h"

using namespace Qt::StringLiterals;

namespace entrada {

// The set names only what is on; a button missing from it counts as off, so a new state needs its
// full list here.
Disponibles disponibles(Estado estado) {
    switch (estado) {
    case Estado::EligiendoConcurso:
    case Estado::EligiendoSocio:
        return {{u"col10"_s, u"col13"_s}, false};
    case Estado::Viendo:
        return {{u"col1"_s, u"col3"_s, u"col5"_s, u"col7"_s, u"col9"_s, u"col10"_s, u"col13"_s,
                 u"col15"_s},
                true};
    case Estado::Anadiendo:
        return {{u"col10"_s}, false};
    case Estado::Modificando:
        // The clock reading button keeps the state it had while browsing.
        return {{u"col10"_s, u"col15"_s}, false};
    case Estado::LeyendoReloj:
        return {{u"col10"_s, u"col13"_s, u"col15"_s}, false};
    }
    return {};
}

Atajo atajoDeTecla(int key, Qt::KeyboardModifiers modifiers) {
    // The whole modifier set is compared, not just the Ctrl bit.
    if (modifiers != Qt::ControlModifier) {
        return Atajo::Ninguno; // Shift, Alt or the keypad as well
    }
    switch (key) {
    case Qt::Key_1:
        return Atajo::Anadir;
    case Qt::Key_2:
        return Atajo::Anular;
    case Qt::Key_3:
        return Atajo::Modificar;
    case Qt::Key_4:
        return Atajo::Buscar;
    case Qt::Key_5:
        return Atajo::Socio;
    case Qt::Key_7:
        return Atajo::Salir;
    case Qt::Key_8:
        return Atajo::LeerReloj;
    // Ctrl+6 lands here too, as that digit has no case.
    default:
        return Atajo::Ninguno;
    }
}

bool atajoPosible(Atajo atajo, const Situacion& s) {
    switch (atajo) {
    case Atajo::Anadir:
    case Atajo::LeerReloj:
        return s.socioCompleto;
    // These three look at the selected line alone and do not ask for socioCompleto.
    case Atajo::Anular:
    case Atajo::Modificar:
    case Atajo::Buscar:
        return s.lineaSeleccionada;
    case Atajo::Socio:
        return s.concursoElegido;
    case Atajo::Salir:
        return true;
    case Atajo::Ninguno:
        return false;
    }
    return false;
}

QList<EtiquetaLeyenda> leyenda() {
    return {{"Label18_0", u"1 Añadir Pal."_s},   {"Label18_2", u"2 Anular Pal"_s},
            {"Label18_1", u"3 Modificar Pal"_s}, {"Label18_3", u"4 Buscar Pal"_s},
            {"Label18_4", u"5 Socio"_s},         {"Label37", u"Ir a Concurso"_s},
            {"Label31", u"7 Actualizar "_s},     {"Label18_6", u"7 Salir"_s},
            {"Label32", u"8 Leer Reloj"_s}};
}

} // namespace entrada
