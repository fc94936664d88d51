#pragma once

#include "championships/regionales/VentanaClub.h"
#include "core/NombresVentanas.h"

class QPushButton;

namespace campeonatos {

// The regional club championship: computed once the window is up (10 ms
// timer), the clubs listed by speed points, a club's counted members race by
// race ("&Ver", a header click, a click in the details), and the standings
// ("&Imprimir", crclub.rpt) and revision ("Revision", crclubr.rpt) prints.
class CRClub18 : public VentanaClubRegional {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::CRClub18;
    explicit CRClub18(ProgramState& state, QWidget* parent = nullptr);

    // Computes and lists; a failure is shown once and leaves the tables as
    // they were.
    void calcular();
    bool calculado() const { return calculado_; }
    void MostrarClasificacion();
    void verDetalle() override;
    void ImprimirCampeonato();
    void RevisionCampeonato();
    QList<ClubListado> clubesListados() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void habilitar();

    bool arrancado_ = false;
    bool calculado_ = false;
    QPushButton* Command4 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command7 = nullptr;
};

} // namespace campeonatos
