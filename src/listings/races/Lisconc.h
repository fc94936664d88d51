#pragma once

// The season's flight plan on screen: the races of one kind by province,
// listed only in a Kordia installation. It prints nothing.

#include "core/NombresVentanas.h"
#include "listings/races/PlanVuelo.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

class ProgramState;

namespace listados {

class Lisconc : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Lisconc;
    explicit Lisconc(ProgramState& state, QWidget* parent = nullptr);

    // "&Aceptar": the title of the kind chosen and its races.
    void Command1_Click();
    void ListarConcursos();

private:
    void construir();
    TipoPlan tipoElegido() const;

    ProgramState& s;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* Label2 = nullptr;
    ui::ListView* ListView1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;
};

} // namespace listados
