/*
 * Lets the user pick a zone for another window. The constructor loads the zones through the base
 * class, and a double-click or Enter leads to elegir, which looks up the box to fill from
 * FormOrigen, writes the code there and closes. FormOrigen must therefore name the calling window
 * at the moment of the pick.
 */
#include "masterdata/zones/AZona.h"

#include "common/lookups/Llamadores.h"
#include "core/NombresVentanas.h"
#include "core/ProgramState.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/WindowOpener.h"

#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace zonas {

// reabrir must come before llenar, which reads the recordset it opens. The four editing buttons
// are turned off because this window has no entry line.
AZona::AZona(ProgramState& state, QWidget* parent) : VentanaZonas(state, QString(Nombre), parent) {
    setWindowTitle(u"Ayuda Zona"_s);
    s.ModoEdicion = false;
    s.CodigoActual = s.ClaveSeleccionada.toString();
    reabrir();
    habilitar({1, 2, 3, 4}, false);
    llenar();
    connect(lista(), &QTreeWidget::itemDoubleClicked, this, [this] { elegir(); });
}

// Buttons other than 5 and 6 do nothing here, whatever their enabled state; the base class's
// buscar turns 1 to 4 on again in an open season.
void AZona::accion(int n, bool) {
    if (n == 5) {
        buscar();
    } else if (n == 6) {
        salir();
    }
}

void AZona::elegir() {
    QTreeWidgetItem* fila = lista()->selectedRow();
    if (!hayZonas() || !fila || !s.services.windows) {
        return;
    }
    const auto destino = lookups::destinoZona(s.FormOrigen);
    if (!destino) {
        return; // a caller the lookup does not serve: it stays open
    }
    const QString codigo = ui::ListView::key(fila);
    // The lookup closes only if the code was delivered. When setText reports failure the window
    // stays open and the pick can be repeated.
    if (s.services.windows->setText(destino->ventana, destino->caja,
                                    destino->recortar ? codigo.trimmed() : codigo)) {
        accept();
    }
}

bool AZona::eventFilter(QObject* o, QEvent* e) {
    // Keys, clicks and boxes left are the user's actions: under the guard.
    return ui::guardEvent(s.services.dialogs, e, [&] { return filtrar(o, e); });
}

// The base constructor installs this window as the list's event filter. Enter is consumed after
// the pick, so neither the list nor the dialog acts on the same key again.
bool AZona::filtrar(QObject* o, QEvent* e) {
    if (o == lista() && e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            elegir();
            return true;
        }
    }
    return VentanaZonas::eventFilter(o, e);
}

} // namespace zonas
