#pragma once

#include "app/config/FilaConfiguracion.h"
#include "app/config/VentanaFilaUnica.h"
#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

namespace config {

// "Configuración de la Aplicación " (window Configuración): the installation's
// configuration row. Storing another working season here is how the user
// changes season; it takes effect when the main window activates again.
class Configuracion : public VentanaFilaUnica {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Configuracion;
    explicit Configuracion(ProgramState& state, QWidget* parent = nullptr);

    // Lets the user choose the TipesCom database ("Stamm.mdb").
    void ArchivoAbrir();

protected:
    void cargar() override;
    bool guardar() override;
    QWidget* focoEdicion() override;
    bool filtrar(QObject* watched, QEvent* event) override;

private:
    void construir();
    // Each box takes what its column of the configuration row holds.
    void limitarCajas();
    void alSalir(QWidget* caja);
    void comprobarAno();
    void buscarFederacion();
    void elegirTipesDos();
    void elegirTipesCom();
    void guardarRuta();
    void cancelarRuta();
    void abrirTemporadas();

    QString anoEntrada_; // the working season box as it was on entering it
    bool comprobando_ = false;

    QLabel *conf, *Opciones, *Label10, *Label19;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10,
        *Text11;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4;
    QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6, *Option7, *Option8,
        *Option9, *Option10, *Option11, *Option12;
    QCheckBox *logo, *Check1, *Check2, *Check3, *Check4, *Check5, *Check6, *Check7, *Check8,
        *Check9, *Check10;
    QGroupBox *FrameFederacion, *FrameTipes, *FrameStamm, *FrameCorreo;
    QPushButton *Command1, *Command2, *Command3;
};

} // namespace config
