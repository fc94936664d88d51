#pragma once

// The federation licence import: the club typed, its federative code, the
// rows of the federation's licence workbook with that code listed, and on
// "Grabar" the whole of the licence import table replaced by them.

#include "core/NombresVentanas.h"
#include "exchange/otherimport/Fichero.h"
#include "platform/db/Database.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

class ProgramState;

namespace otherimport {

class Idatosocio : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Idatosocio;
    // Opens Datos/LicFed.mdb; a db::Error naming it when it cannot.
    explicit Idatosocio(ProgramState& state, QWidget* parent = nullptr);

    void ArchivoAbrir();
    void LeerLicenciasExcel();
    void GrabarLicencias();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Text1_GotFocus();
    bool Text1_LostFocus();
    void Command4_Click();
    void List1_Click();

    ProgramState& s;
    db::Database dbLicFed;
    FicheroElegido fichero_;

    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text4 = nullptr;
    QListWidget* List1 = nullptr;
    ui::ListView* ListView1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;
};

} // namespace otherimport
