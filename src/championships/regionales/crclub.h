#pragma once

#include "championships/regionales/EquiposClub.h"
#include "championships/regionales/VentanaClub.h"
#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

namespace campeonatos {

// The club team championship of the seasons before 2018: computed on
// "Hacer Campto" (nothing when the window opens), the teams listed by
// points, a team's three licences and its races ("&Ver", a header click, a
// click in the races), the standings print (crclub.rpt) and "Rellenar Club",
// the team table.
class crclub : public VentanaClubRegional {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::crclub;
    explicit crclub(ProgramState& state, QWidget* parent = nullptr);

    // "Hacer Campto": computes and lists; a failure is shown once and leaves
    // the tables as they were.
    void HacerCampto();
    void verDetalle() override;
    void ImprimirCampeonato();
    void RellenarClub();

private:
    QList<ClubListado> listados_;
    QPushButton* Command3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command6 = nullptr;
};

} // namespace campeonatos
