#pragma once

#include "platform/ui/WidgetsFwd.h"

#include <QDialog>
#include <QString>

class ProgramState;
class QGridLayout;
class QVBoxLayout;
namespace ui {
class ChangeWatch;
}

namespace config {

// The way of working of the one-row settings windows (configuration,
// championship settings, prices): the row is shown in view mode; "&Modificar"
// reloads it and enables "&Aceptar"; "&Aceptar" stores it and keeps the window
// open; "&Salir" closes without storing. The edit mode is the program's
// `Modificar`. A window may name a field frame that stays locked until the
// first "&Modificar".
class VentanaFilaUnica : public QDialog {
    Q_OBJECT
protected:
    VentanaFilaUnica(ProgramState& state, const QString& nombre, const QString& titulo,
                     const QString& textoEstado, QWidget* parent);

    // The column of buttons "&Modificar", "&Aceptar", "&Salir", for the
    // window's layout.
    QWidget* columnaBotones();
    // The frame of fields locked in view mode (none: nothing is locked).
    void setMarco(QWidget* marco) { marco_ = marco; }
    // The body of a window of one field frame: the title (crearTitulo) and
    // the frame `Marco`, locked in view mode (setMarco), in a column left of
    // the buttons.
    struct Cuerpo {
        QLabel* titulo;
        QGroupBox* marco;
        QGridLayout* rejilla; // the frame's layout
        QVBoxLayout* columna; // for what goes below the frame
    };
    Cuerpo construirCuerpo();
    // The window's title label `conf`, in large bold letters.
    QLabel* crearTitulo(const QString& texto = {});
    // A text box named `nombre`, its text aligned as the window's amounts are.
    static QLineEdit* crearCaja(QWidget* padre, const QString& nombre, Qt::Alignment alineacion);
    // The configuration as these windows read it: "select * from config".
    void reabrirConfig();
    // An empty entry of `caja` becomes "0" when the box is left.
    void ceroAlSalir(QLineEdit* caja);
    // Puts the window in view mode and loads the row; the window calls it
    // once its controls are built.
    void abrir();

    // Shows the stored row in the controls.
    virtual void cargar() = 0;
    // Stores the controls in the row; false when the window refused a value
    // (it has said why), and nothing was stored.
    virtual bool guardar() = 0;
    // The control that gets the focus on "&Modificar".
    virtual QWidget* focoEdicion() = 0;

    bool enEdicion() const;
    // A message with the window's usual look: information icon, title "Aviso".
    void aviso(const QString& texto);

    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // What eventFilter does, under the guard.
    // A window with more to do overrides it and ends with the base's.
    virtual bool filtrar(QObject* watched, QEvent* event);

    ProgramState& state_;
    QPushButton* confModificar;
    QPushButton* ConfAceptar;
    QPushButton* confSalir;

private:
    void modificar();
    void aceptar();

    QString textoEstado_;
    QWidget* marco_ = nullptr;
    ui::ChangeWatch* cambios_ = nullptr;
};

} // namespace config
