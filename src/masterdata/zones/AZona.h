#pragma once

#include "core/NombresVentanas.h"
#include "masterdata/zones/VentanaZonas.h"

namespace zonas {

// The zone lookup: the zone list of the zones window without its entry. A
// pick (double-click or Enter on a row) writes the zone's code into the box
// that the lookup's table of callers names for the window in FormOrigen, and
// closes; for any other caller it does nothing and stays open. Only "Buscar"
// and "Salir" act.
class AZona : public VentanaZonas {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::AZona;

    explicit AZona(ProgramState& state, QWidget* parent = nullptr);

protected:
    void accion(int n, bool porTecla) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // What eventFilter does, under the guard.
    bool filtrar(QObject* o, QEvent* e);

private:
    void elegir();
};

} // namespace zonas
