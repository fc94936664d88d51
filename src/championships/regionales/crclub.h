#pragma once

#include "championships/comun/DatosTemporada.h"
#include "championships/regionales/EquiposClub.h"
#include "core/NombresVentanas.h"

#include <QDialog>
#include <optional>

class ProgramState;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace ui {
class ListView;
}

namespace campeonatos {

// The club team championship of the seasons before 2018: computed on
// "Hacer Campto" (nothing when the window opens), the teams listed by
// points, a team's three licences and its races ("&Ver", a header click, a
// click in the races), the standings print (crclub.rpt) and "Rellenar Club",
// the team table.
class crclub : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::crclub;
    explicit crclub(ProgramState& state, QWidget* parent = nullptr);

    // "Hacer Campto": computes and lists; a failure is shown once and leaves
    // the tables as they were.
    void HacerCampto();
    void verDetalle();
    void ImprimirCampeonato();
    void RellenarClub();

    ui::ListView* lista() const { return ListView1; }
    ui::ListView* detalle() const { return ListView2; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    const DatosTemporada& datos();
    void mostrarError(const QString& texto);

    ProgramState& s;
    std::optional<DatosTemporada> datos_;
    QList<ClubListado> listados_;
    QLabel* Label9 = nullptr;
    QPushButton* Command3 = nullptr;
    ui::ListView* ListView1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    ui::ListView* ListView2 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
};

} // namespace campeonatos
