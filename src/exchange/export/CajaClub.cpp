/*
 * Prepares a club box: attaches the club lookup, then a focus handler that clears the last run's
 * traces on entry and runs alSalir on leaving. The widgets are captured as plain pointers, so they
 * must outlive the handler.
 */
#include "exchange/export/CajaClub.h"

#include "common/lookups/Protocolo.h"
#include "core/ProgramState.h"
#include "platform/ui/Guard.h"

#include <QLineEdit>
#include <QProgressBar>

namespace exportar {

void cajaClub(ProgramState& s, QLineEdit* caja, QLineEdit* nombre, QLineEdit* fin,
              QProgressBar* barra, std::function<void()> alSalir) {
    lookups::conectarAyuda(s, lookups::Ayuda::Club, caja);
    ui::onOwnFocus(
        caja, s.services.dialogs,
        [=] {
            barra->hide();
            fin->hide();
            nombre->clear();
        },
        std::move(alSalir));
}

} // namespace exportar
