#pragma once

// The MS-DOS program's data: the kinds of its dBASE tables found on the
// diskette in drive A:, and the kind chosen (double-click or Enter) imported
// into the working season, adding the rows the season lacks.

#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

class ProgramState;

namespace msdos {

class IDatosPal : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::IDatosPal;
    explicit IDatosPal(ProgramState& state, QWidget* parent = nullptr);

    void List1_DblClick();

private:
    void listar();

    ProgramState& s;
    QListWidget* List1 = nullptr;
    QLabel* Label6 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLineEdit *Text1 = nullptr, *Text3 = nullptr, *Text5 = nullptr;
    QPushButton* Command1 = nullptr;
};

} // namespace msdos
