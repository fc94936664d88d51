#pragma once

// The race file rewrite window: a race file chosen on opening, shown, and
// written again under another race code and kind.

#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

class ProgramState;

namespace utilities {

class CcConA : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::CcConA;
    explicit CcConA(ProgramState& state, QWidget* parent = nullptr);

    // The file chooser; the list then names the file chosen (none when cancelled).
    void ArchivoAbrir();
    // A double-click on the list: the race of the chosen file.
    void List1_DblClick();
    // "&Aceptar": the rewrite.
    void Command1_Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool eventFilter(QObject* o, QEvent* e) override;

    ProgramState& s;
    QString ruta_; // the file this window chose
    bool abierto_ = false;

    QListWidget* List1 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
};

} // namespace utilities
