#pragma once

// The loft-register export window: the members of a club or of every club
// with their loft registration, coordinates and zone, written as the loft
// registry file or workbook; opened for "Exportar Tanden y Z.Infl." it lists
// a club's tandem pairs or zone groups instead. Opened from the utilities hub
// with its choice in OpcionElegida, which sets the mode.

#include "core/NombresVentanas.h"
#include "exchange/export/CensoListas.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

class ProgramState;

namespace exportar {

class McenD : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::McenD;
    explicit McenD(ProgramState& state, QWidget* parent = nullptr);

    bool tandenZona() const { return tandenZona_; }
    ui::ListView* lista() const { return ListView1; }

    void Option3_Click();
    void Option4_Click();
    void Text1_LostFocus();
    void Command1_Click(); // "&Aceptar"
    void Command3_Click(); // "Exportar"
    void Command2_Click(); // "&Salir"
    void ExportarRegistro();
    void ExportarRegistroExcel();

private:
    enum class Forma { Registro, Tanden, Zona };
    void construir();
    void ponerForma(Forma f);
    // The fill's rows replace the list's; none leave it as it was.
    void llenar(std::vector<FilaCenso> (*filas)(db::Database&, const QString&));
    void listt();
    void listr();
    void listrt();
    void listZ();

    ProgramState& s;
    bool tandenZona_ = false;

    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr;
    QLabel* Label1 = nullptr;
    QRadioButton *Option3 = nullptr, *Option4 = nullptr;
    QCheckBox* Check1 = nullptr;
    QComboBox* Combo1 = nullptr;
    ui::ListView* ListView1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;
};

} // namespace exportar
