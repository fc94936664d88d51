#pragma once

#include "app/config/FilaCamptos.h"
#include "app/config/VentanaFilaUnica.h"
#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

namespace config {

// "Configuración de los Campeonatos": the season's championship settings row.
// The region code it goes by is the stored region's own code, kept in the
// window: the program-wide one changes only when the main window activates.
class ConfCamptos : public VentanaFilaUnica {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::ConfCamptos;
    explicit ConfCamptos(ProgramState& state, QWidget* parent = nullptr);

protected:
    void cargar() override;
    bool guardar() override;
    QWidget* focoEdicion() override;

private:
    void construir();
    void mostrar(const DatosCamptos& d);
    DatosCamptos leerControles() const;

    VistaCamptos vista_;
    QString codRegion_;

    QLabel* conf;
    QGroupBox* Marco;
    QGroupBox* Nacional;
    QGroupBox* Regional;
    QGroupBox* Seguridad;
    QGroupBox* Club;
    QGroupBox* Puntuacion;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text13;
    QLineEdit *Text7, *Text8, *Text9, *Text10, *Text11, *Text12, *Text17;
    QLineEdit *Text14, *Text15, *Text16;
    QLineEdit *VuelosP, *VuelosGF;
    QLabel* LabelEspecial;
    QCheckBox *Check1, *Check2, *Check3;
    QCheckBox *uvmf, *Unir, *quitar;
    QRadioButton *Option1, *Option2;
    QLabel* LabelComunidad;
    QLabel* LabelTipo;
};

} // namespace config
