#pragma once

// The loft registry import: one club's registry workbook listed, then each
// member's registry number and town stored (members the season lacks added).

#include "core/NombresVentanas.h"
#include "exchange/otherimport/Fichero.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

class ProgramState;

namespace otherimport {

class Iregexcel : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Iregexcel;
    explicit Iregexcel(ProgramState& state, QWidget* parent = nullptr);

    void ArchivoAbrir();
    void LeerRegistroExcel();
    void GrabarRegistro();
    void done(int r) override;

private:
    void Command4_Click();

    ProgramState& s;
    FicheroElegido fichero_;
    ui::ChangeWatch* tecleado_ = nullptr;

    QRadioButton *Option4 = nullptr, *Option5 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr;
    QLabel *Label1 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QListWidget* List1 = nullptr;
    ui::ListView* ListView1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;
};

} // namespace otherimport
