#pragma once

// The club export window: one club, or every club ("T"), of the season
// written into the club file for another installation.

#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

class ProgramState;

namespace exportar {

class Mclub : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Mclub;
    explicit Mclub(ProgramState& state, QWidget* parent = nullptr);

    // "&Aceptar" clicked, and Enter pressed on it.
    void Command1_Click();
    void Command1_Enter();

private:
    bool eventFilter(QObject* o, QEvent* e) override;
    void Text1_LostFocus();
    void Check1_Click();
    void Command2_Click();
    // The question, the file and the copy-count line; false when nothing was
    // written.
    bool ExportarClubes();

    ProgramState& s;
    QGroupBox* Frame1 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr;
    QCheckBox* Check1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label3 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
};

} // namespace exportar
