/*
 * Chooses the presenter for a window's prints: the one in the services, or a WidgetPresenter owned
 * here and destroyed with this object.
 */
#include "common/impresion/PresentadorVentana.h"

#include "core/ProgramState.h"
#include "platform/report/WidgetPresenter.h"

namespace impresion {

PresentadorVentana::PresentadorVentana(ProgramState& s, QWidget* ventana)
    : presentador_(s.services.reports) {
    if (!presentador_) {
        propio_ = std::make_unique<report::WidgetPresenter>(*s.services.dialogs, ventana);
        presentador_ = propio_.get();
    }
}

// Defined here because unique_ptr needs the complete WidgetPresenter to delete it.
PresentadorVentana::~PresentadorVentana() = default;

} // namespace impresion
