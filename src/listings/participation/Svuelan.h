#pragma once

// The members who flew in a typed season's races, by category and club,
// written as "sovuelan", printed through Svuelan.rpt and copied into the
// electoral census workbook.

#include "core/NombresVentanas.h"
#include "listings/participation/VentanaTemporada.h"
#include "platform/ui/WidgetsFwd.h"

namespace listados {

class Svuelan : public VentanaTemporada {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Svuelan;
    explicit Svuelan(ProgramState& state, QWidget* parent = nullptr);

    Categoria categoria() const;
    void Imprimir();
    void ExportarExcel();

protected:
    void aceptar() override;
    void grabar() override;

private:
    std::vector<Fila> filas_;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr,
                 *Option5 = nullptr, *Option6 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLabel* Label4 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton *Command6 = nullptr, *Command7 = nullptr;
};

} // namespace listados
