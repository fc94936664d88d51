#pragma once

// The race export window: one race, or every race ("T"), of the season
// written for the federation, a club or another computer, as the race file
// of its season's column set or as the regional federation's CSV file, with
// the preview of the race's pigeons.

#include "core/NombresVentanas.h"
#include "exchange/export/VentanaExportacion.h"
#include "platform/ui/WidgetsFwd.h"

namespace exportar {

class MclasF : public VentanaExportacion {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::MclasF;
    explicit MclasF(ProgramState& state, QWidget* parent = nullptr);

    // "&Grabar".
    void Command1_Click();
    // "Aceptar" and "Filtrar Designada": the lists emptied, then the preview.
    void Command3_Click();
    void VerDatosConcurso();

    // "Si" after a preview that listed an arrival, "No" after one that
    // listed none, empty before.
    QString horac;
    // Race files whose pigeon section had rows since "&Grabar".
    int escritos = 0;

private:
    Valores valores() const;
    // The file of the season's column set, or the CSV, of the boxes' race.
    Exportacion generar(const Valores& v, Salida* salida);
    void alEntrar(QObject* caja) override;
    QWidget* alSalir(QObject* caja) override;
    void Text1_GotFocus();
    QWidget* Text1_LostFocus();
    QWidget* Combo2_LostFocus();
    void mostrarVista();

    Vista vista_;
    bool hayVista_ = false;

    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text5 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr,
              *Check5 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    ui::ListView *ListView1 = nullptr, *ListView2 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;
};

} // namespace exportar
