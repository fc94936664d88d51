#pragma once

#include "common/listas/VentanaRegistro.h"
#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

namespace ui {
class MaskedEdit;
}

namespace pigeons {

// The pigeon record window: one pigeon of the census to consult, add or
// modify. It stays open after a save, locked, so "&Otras Opciones" can open
// the parents and birth date for a further save of the same pigeon. Rings are
// brought to normal form as their boxes are left (calendar season only); the
// licence fills the owner, the tandem partner and the club. Nothing is stored
// outside the calendar season, nor in consult mode.
class palomas : public listas::VentanaRegistro {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::palomas;

    explicit palomas(ProgramState& state, QWidget* parent = nullptr);

protected:
    void cargar() override;
    QString validar() override;
    void guardar() override;
    void bloquear() override;
    // After a store the window stays: locked, with "&Otras Opciones" and "&Salir".
    void accept() override;
    void done(int r) override;
    bool filtrar(QObject* o, QEvent* e) override;

private:
    bool temporadaActual() const;
    void normalizar(QLineEdit* caja);
    void comprobarLicencia();
    void cancelar_();
    void otrasOpciones();
    void estadoEdicion(bool editando);

    QString anterior_; // the stored pigeon's ring; empty until a new one is stored
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text5 = nullptr,
              *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr, *Text9 = nullptr,
              *Text10 = nullptr, *Text4_0 = nullptr, *Text4_1 = nullptr;
    ui::MaskedEdit* nacim = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    QGroupBox *Frame2 = nullptr, *Frame3 = nullptr;
    QPushButton *aceptar_ = nullptr, *cancelar = nullptr, *Command1 = nullptr, *opciones = nullptr;
};

} // namespace pigeons
