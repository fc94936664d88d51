#pragma once

#include "common/listas/VentanaRegistro.h"
#include "core/NombresVentanas.h"

class QComboBox;
class QLineEdit;

namespace federaciones {

// The federation record window: one row of federaciones to add, modify or
// consult. The code box is never edited here: a new code is chosen and
// tested in the list's add frame, and a code change has a frame of its own
// there. "Aceptar" stores the row; every other way out stores nothing.
class Feder : public listas::VentanaRegistro {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Feder;

    explicit Feder(ProgramState& state, QWidget* parent = nullptr);

protected:
    void cargar() override;
    void guardar() override;
    bool filtrar(QObject* o, QEvent* e) override;

private:
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text7 = nullptr;
    QLineEdit* Text8 = nullptr;
    QLineEdit* Text9 = nullptr;
    QComboBox* Combo1 = nullptr;
};

} // namespace federaciones
