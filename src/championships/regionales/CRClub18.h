#pragma once

#include "championships/comun/DatosTemporada.h"
#include "championships/regionales/ClubRegional.h"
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

// The regional club championship: computed once the window is up (10 ms
// timer), the clubs listed by speed points, a club's counted members race by
// race ("&Ver", a header click, a click in the details), and the standings
// ("&Imprimir", crclub.rpt) and revision ("Revision", crclubr.rpt) prints.
class CRClub18 : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::CRClub18;
    explicit CRClub18(ProgramState& state, QWidget* parent = nullptr);

    // Computes and lists; a failure is shown once and leaves the tables as
    // they were.
    void calcular();
    bool calculado() const { return calculado_; }
    void MostrarClasificacion();
    void verDetalle();
    void ImprimirCampeonato();
    void RevisionCampeonato();

    ui::ListView* lista() const { return ListView1; }
    ui::ListView* detalle() const { return ListView2; }
    QList<ClubListado> clubesListados() const;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    const DatosTemporada& datos();
    void habilitar();
    void mostrarError(const QString& texto);

    ProgramState& s;
    std::optional<DatosTemporada> datos_;
    bool arrancado_ = false;
    bool calculado_ = false;
    QLabel* Label9 = nullptr;
    ui::ListView* ListView1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    ui::ListView* ListView2 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
};

} // namespace campeonatos
