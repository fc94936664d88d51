#pragma once

// The members of a club who flew two or more pigeons in a typed season's
// social races and, for the member the user stands on, his rings with their
// social entries; written as "Palomasvoladas" and printed straight to the
// printer.

#include "core/NombresVentanas.h"
#include "listings/participation/VentanaTemporada.h"
#include "platform/ui/WidgetsFwd.h"

namespace listados {

class Lpvuelan : public VentanaTemporada {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Lpvuelan;
    explicit Lpvuelan(ProgramState& state, QWidget* parent = nullptr);

    ui::ListView* palomas() const { return ListView2; }
    void ListarPalomasSocio();
    void ImprimirPalomasVoladas();

protected:
    void aceptar() override;
    void grabar() override;

private:
    QLineEdit* Text4 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    QLabel* Label5 = nullptr;
};

} // namespace listados
