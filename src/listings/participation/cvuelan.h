#pragma once

// The races of one kind of a typed season and, for the race the user stands
// on, the pigeons and members each club sent; written as "PalomasClub" and
// printed straight to the printer.

#include "core/NombresVentanas.h"
#include "listings/participation/VentanaTemporada.h"

class QRadioButton;

namespace listados {

class cvuelan : public VentanaTemporada {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::cvuelan;
    explicit cvuelan(ProgramState& state, QWidget* parent = nullptr);

    Clase clase() const;
    ui::ListView* clubes() const { return ListView2; }
    void ListarConcursos();
    void ListarClubes();
    void ImprimirPalomasClub();

protected:
    void aceptar() override;
    void grabar() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::vector<Fila> concursos_; // the races of the last "Aceptar"
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr;
};

} // namespace listados
