#include "common/lookups/Protocolo.h"

#include "common/lookups/AyudaClubSimple.h"
#include "common/lookups/Ayudas.h"
#include "common/lookups/DialogoBusqueda.h"
#include "core/NombresVentanas.h"
#include "core/ProgramState.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/WindowOpener.h"

#include <QWidget>

namespace lookups {

namespace {

// The target flag of the simple club lookup that names the caller's box.
void alzarBanderaClubSimple(ProgramState& s, const QString& ventana) {
    using namespace core::ventanas;
    if (ventana == RTipe) {
        s.AyudaClubRTipe = true;
    } else if (ventana == RBenci) {
        s.AyudaClubRBenci = true;
    } else if (ventana == Ipalbenc || ventana == IpalUnik || ventana == Ipaltipe) {
        s.AyudaClubIpaltipe = true;
    } else if (ventana == Socios) {
        s.AyudaClub = true;
    }
}

} // namespace

void abrirAyuda(ProgramState& s, Ayuda ayuda, QWidget* caja) {
    QWidget* ventana = caja->window();
    const QString nombre = ventana->objectName();
    s.FormOrigen = nombre;
    if (!s.services.windows) {
        return;
    }
    // The lookup finds its caller in the registry of open windows.
    s.services.windows->track(ventana);
    caja->setFocus();
    bool modal = true;
    QWidget* lookup = nullptr;
    switch (ayuda) {
    case Ayuda::Club:
        s.AyudaClub = true;
        // The venue arrivals keep working beside it.
        modal = nombre != core::ventanas::relojTC;
        lookup = new AyuClub1(s, modal ? ventana : nullptr);
        break;
    case Ayuda::ClubSimple:
        alzarBanderaClubSimple(s, nombre);
        modal = nombre != core::ventanas::Ipalbenc;
        lookup = new Ayuclub(s, modal ? ventana : nullptr);
        break;
    case Ayuda::Socio:
        s.AyudaSocio = true;
        lookup = new ASocio1(s, ventana);
        break;
    case Ayuda::Concurso:
        s.AyudaConcurso = true;
        lookup = new AConcurso1(s, ventana);
        break;
    }
    if (modal) {
        s.services.windows->showModal(lookup);
    } else {
        s.services.windows->showModeless(lookup);
    }
}

void conectarAyuda(ProgramState& s, Ayuda ayuda, QWidget* caja) {
    ui::FormBehaviour* fb = ui::FormBehaviour::install(caja->window());
    fb->setLookup(caja, [&s, ayuda, caja] { abrirAyuda(s, ayuda, caja); });
}

bool pedirBusqueda(ProgramState& s, TipoBusqueda tipo, QWidget* parent) {
    s.BusquedaAceptada = false;
    if (s.services.windows) {
        s.services.windows->showModal(new DialogoBusqueda(s, tipo, parent));
    }
    return s.BusquedaAceptada;
}

} // namespace lookups
