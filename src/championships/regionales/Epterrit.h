#pragma once

#include "championships/regionales/MantenimientoEquipo.h"
#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

namespace campeonatos {

// The territorial team (eterritorial): the members' list, and below it the
// record frame in which only the licence is typed; leaving the box stores
// the member with his name and club short name. Adding, modifying, deleting
// and closing the frame need the calendar season; Ctrl and a digit act
// whatever the buttons show.
class Epterrit : public MantenimientoEquipo {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Epterrit;
    explicit Epterrit(ProgramState& state, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void cerrarFrame() override;
    void empezarModificacion(bool porTecla) override;
    void borrar() override;

private:
    void llenar(); // and the remembered position while modifying
    // The licence box left: tests, fills name and club, stores. False when
    // a test refused it.
    bool probarLicencia();
    void guardar();

    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    bool probando_ = false;
};

} // namespace campeonatos
