#pragma once

// The race copy window: a race of the season written again under another
// code and race kind, with its clubs' conditions and its pigeon rows.

#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

class ProgramState;

namespace utilities {

class Ccncs : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Ccncs;
    explicit Ccncs(ProgramState& state, QWidget* parent = nullptr);

    // "&Aceptar": the copy.
    void Command1_Click();

private:
    bool eventFilter(QObject* o, QEvent* e) override;
    void Text1_GotFocus();
    void Text1_LostFocus();
    void Text3_LostFocus();
    void Combo1_GotFocus();
    void Combo1_LostFocus();
    void rechazarDestino(const QString& mensaje);

    ProgramState& s;
    QString codi;         // the origin code as typed
    QString wcodi;        // the origin race's name
    QString wnaso;        // the copy's kind letter
    QString claseOrigen_; // the origin race's kind letter
    bool destinoAceptado_ = false;

    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *Text5 = nullptr, *Text6 = nullptr;
    QComboBox* Combo1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
};

} // namespace utilities
