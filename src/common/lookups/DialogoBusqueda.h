#pragma once

#include "common/lookups/Busqueda.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

class ProgramState;

namespace lookups {

// The search dialogs BuscaA (ring), BuscarL (licence) and BuscaC (club code):
// one box that opens with its mask; Aceptar hands the value back in
// TextoBuscado and BusquedaAceptada, Cancelar leaves both as they were.
// Callers show it through pedirBusqueda() (Protocolo.h).
class DialogoBusqueda : public QDialog {
    Q_OBJECT
public:
    DialogoBusqueda(ProgramState& state, TipoBusqueda tipo, QWidget* parent = nullptr);

    TipoBusqueda tipo() const { return tipo_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // What eventFilter does, under the guard.
    bool filtrar(QObject* o, QEvent* e);
    void keyPressEvent(QKeyEvent* e) override;

private:
    void aceptar();
    void ayudaSocio();

    ProgramState& s;
    TipoBusqueda tipo_;
    FormaBusqueda forma_;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};

} // namespace lookups
