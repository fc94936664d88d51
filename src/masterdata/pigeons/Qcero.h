#pragma once

#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

class ProgramState;

namespace pigeons {

// The leading-zero removal of the utilities: every ring of the census and of
// the race rows without the leading zeros of its number, and numeric owner
// licences as plain numbers, in any season.
class Qcero : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Qcero;

    explicit Qcero(ProgramState& state, QWidget* parent = nullptr);

private:
    void comenzar();
    void estado(const QString& texto);

    ProgramState& s;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
};

} // namespace pigeons
