#pragma once

#include "core/NombresVentanas.h"
#include <QDialog>

class ProgramState;

namespace app {

// The about box: what the program is, which version runs and whom to ask.
class Aplica : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Aplica;
    explicit Aplica(ProgramState& state, QWidget* parent = nullptr);
};

} // namespace app
