#pragma once

#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"
#include <QDialog>

class ProgramState;

namespace app {

// "Cambio de la Clave": changes the start-up password. The stored password is
// never shown; when one is set it must be given before a new one is typed,
// and the new one is stored as its salted hash (empty text removes it).
class CACLAVE : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::CACLAVE;
    explicit CACLAVE(ProgramState& state, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // What eventFilter does, under the guard.
    bool filtrar(QObject* watched, QEvent* event);

private:
    void modificar();
    void aceptar();

    ProgramState& state_;
    QLineEdit* Text1;
    QPushButton* Modificar;
    QPushButton* Aceptar;
    QPushButton* Cancelar;
};

} // namespace app
