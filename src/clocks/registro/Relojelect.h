#pragma once

#include "core/NombresVentanas.h"

#include <QDialog>

class ProgramState;
class QPushButton;

namespace registro {

// The clock registry menu: one button per registry window, each shown
// modally; the main window opens the menu without waiting and stays usable
// beside it. "&Salir" comes first in the tab order.
class Relojelect : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Relojelect;

    explicit Relojelect(ProgramState& state, QWidget* parent = nullptr);

private:
    void abrir(QLatin1String ventana);

    ProgramState& s;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;
};

} // namespace registro
