#pragma once

// The flight-plan window of a federation: the season's races listed with a
// tick each, by release date or by code for a zone, and the ticked races
// written as the flight plan for the clubs, fixed-column or CSV.

#include "core/NombresVentanas.h"
#include "exchange/export/PlanVuelo.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

class ProgramState;

namespace exportar {

class MCcclub : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::MCcclub;
    explicit MCcclub(ProgramState& state, QWidget* parent = nullptr);

    // The code-ordered fill of the zone box's races, ticked as
    // "Selecionar Todolos Concursos" says.
    void colistc();
    // Every race by release date, unticked, with the races' totals stored
    // first (in the open season).
    void colistn();
    // "Grabar Archivo": the fixed-column file, or the CSV one.
    void ExportarPlanVuelo();

private:
    void LlenarZonas();
    // The zone box's text: "Todo" until a zone is picked.
    QString zona() const;
    void ponerFilas(const QList<FilaPlan>& filas, bool marcadas);
    void reseleccionar();

    ProgramState& s;
    bool kordia_ = false;
    Relleno relleno_;

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr;
    ui::ListView* ListView1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
};

} // namespace exportar
