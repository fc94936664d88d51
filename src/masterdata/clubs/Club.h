#pragma once

#include "common/listas/VentanaRegistro.h"
#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

#include <QHash>

namespace clubs {

struct DatosClub;

// The club record window: one club or one-loft venue of the season, to
// consult, modify or add. "Aceptar" stores the row; the toolbar button
// closes without storing but refills the list.
class Club : public listas::VentanaRegistro {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Club;

    explicit Club(ProgramState& state, QWidget* parent = nullptr);

    // The box of that name ("Text4", "Text1(1)", ...).
    QLineEdit* caja(const QString& nombre) const { return cajas_.value(nombre); }

protected:
    void cargar() override;
    void guardar() override;
    void bloquear() override;
    bool filtrar(QObject* o, QEvent* e) override;

private:
    void construir();
    void mostrar(const DatosClub& c);
    DatosClub leerCajas() const;
    void nombreZona(bool alAbrir);
    void nombreFederacion();
    void ayudaZona();
    int temporada() const;

    QHash<QString, QLineEdit*> cajas_;
    QComboBox* Combo1 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLabel* Label23 = nullptr;
    QLabel* Label26 = nullptr;
};

} // namespace clubs
