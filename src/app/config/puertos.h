#pragma once

#include "core/NombresVentanas.h"
#include "platform/serial/PortProbe.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>
#include <memory>

class ProgramState;

namespace config {

// "Puertos COM": the serial ports COM1 to COM16 found on the computer, and the
// installation's clock port stored in Puertos.mdb.
class puertos : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::puertos;
    // With the computer's ports as tirsel.ini maps them.
    explicit puertos(ProgramState& state, QWidget* parent = nullptr);
    // With another probe (tests).
    puertos(ProgramState& state, std::unique_ptr<serial::PortProbe> sonda,
            QWidget* parent = nullptr);

private:
    void aceptar();

    ProgramState& state_;
    std::unique_ptr<serial::PortProbe> sonda_;
    QLabel* Label1;
    QComboBox* Combo2;
    QPushButton* Command1;
    QPushButton* Command2;
};

} // namespace config
