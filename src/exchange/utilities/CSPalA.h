#pragma once

// The window that gives a member's pigeons of one club, census and race rows
// both, to another member and club. No window of the program opens it.

#include "core/NombresVentanas.h"

#include <QDialog>

class ProgramState;
class QLineEdit;
class QPushButton;

namespace utilities {

class CSPalA : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::CSPalA;
    explicit CSPalA(ProgramState& state, QWidget* parent = nullptr);

    // "&Aceptar": the move.
    void Command1_Click();

private:
    bool eventFilter(QObject* o, QEvent* e) override;

    ProgramState& s;
    QLineEdit *Text1 = nullptr, *Text3 = nullptr, *Text5 = nullptr, *Text6 = nullptr,
              *Text7 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
};

} // namespace utilities
