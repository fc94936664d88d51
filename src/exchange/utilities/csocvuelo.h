#pragma once

// The window that gives one member's pigeons to another member: the race
// rows of every race (opened by "Command21") or the census rows (any other
// button), with the other member's licence and club.

#include "core/NombresVentanas.h"
#include "exchange/utilities/PasoPalomas.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

class ProgramState;

namespace utilities {

class csocvuelo : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::csocvuelo;
    explicit csocvuelo(ProgramState& state, QWidget* parent = nullptr);

    // "Aceptar": the move.
    void Command1_Click();

private:
    bool eventFilter(QObject* o, QEvent* e) override;
    void Text1_LostFocus();
    void Text3_LostFocus();

    ProgramState& s;
    QString cont; // the button that opened the window
    Paso paso_ = Paso::Censo;

    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *Text5 = nullptr, *Text6 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
};

} // namespace utilities
