#include "app/CatalogoVentanas.h"

#include "app/Aplica.h"
#include "app/CACLAVE.h"
#include "core/VentanaPendiente.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace app {

CatalogoVentanas::CatalogoVentanas() {
    registrar<Aplica>();
    registrar<CACLAVE>();
}

void CatalogoVentanas::registrar(const QString& nombre, Fabrica fabrica) {
    fabricas_.insert(nombre, std::move(fabrica));
}

QStringList CatalogoVentanas::nombres() const {
    QStringList n = fabricas_.keys();
    n.sort();
    return n;
}

QWidget* CatalogoVentanas::crear(const QString& nombre, ProgramState& state,
                                 QWidget* parent) const {
    const auto it = fabricas_.constFind(nombre);
    if (it != fabricas_.constEnd() && it.value()) {
        if (QWidget* w = it.value()(state, parent)) {
            // A window of its own, never a piece of the main window.
            if (!w->isWindow()) {
                w->setWindowFlag(Qt::Window);
            }
            return w;
        }
    }
    return new core::VentanaPendiente(nombre, parent);
}

} // namespace app
