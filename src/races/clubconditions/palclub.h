#pragma once

#include "core/NombresVentanas.h"
#include "platform/db/Recordset.h"
#include "races/clubconditions/VentanaClubes.h"

namespace condicionesclub {

// The conditions of each club taking part in one race (the race list's
// selected race, in ClaveSeleccionada): members, pigeons, time in the basket
// and clock running time. Edits only in the calendar season; closing stores
// the race's totals and refills the race list.
class palclub : public VentanaClubes {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::palclub;
    explicit palclub(ProgramState& state, QWidget* parent = nullptr);

protected:
    bool deTemporada() const override;
    bool filtrar(QObject* o, QEvent* e) override;
    void alCerrar() override;

private:
    void ListarPalclub();
    void EditarPalclub();
    void anular();
    bool grabar();
    QWidget* alSalir(QObject* o);

    QString anterior_;   // the club of the row being modified
    db::Recordset fila_; // that row as it was read into the boxes
    bool comprobando_ = false;
    QLineEdit *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr, *Text6 = nullptr;
};

} // namespace condicionesclub
