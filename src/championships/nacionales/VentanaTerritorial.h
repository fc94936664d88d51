#pragma once

#include "championships/nacionales/Territorial.h"
#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>
#include <array>

class ProgramState;

namespace campeonatos {

// The national territorial team championship: the installation's team of up
// to five members in five rows of boxes (licence, national licence, name,
// count, from 2014 points, coefficient) with the team's totals, computed
// when the window opens; "Imprimir" prints the summary (cnterri.rpt),
// "Revision" every designated prize of each member (cnterrir.rpt), "Equipo"
// opens the team's window.
class VentanaTerritorial : public QDialog {
    Q_OBJECT
public:
    // Computes the team and shows its figures; a failure is shown once.
    void calcular();
    bool calculado() const { return calculado_; }
    const EquipoNacional& equipo() const { return equipo_; }

    QList<FilaInforme> filasResumen() const;
    QList<FilaInforme> filasRevision();
    void ImprimirCampeonato();
    void RevisionCampeonato();

protected:
    VentanaTerritorial(ProgramState& state, GeneracionTerritorial g, const QString& nombre,
                       QWidget* parent);

    ProgramState& s;
    const GeneracionTerritorial generacion;

private:
    bool desde2014() const { return generacion == GeneracionTerritorial::Desde2014; }
    void cargar();
    void mostrar();
    void imprimir(const QString& plantilla, const QList<FilaInforme>& filas);
    void error(const QString& descripcion);

    EquipoNacional equipo_;
    bool calculado_ = false;
    std::array<QLineEdit*, kPuestosTerritorial> Text1{}, Text5{}, Text2{}, Text3{}, Text6{},
        Text4{};
    QLineEdit* Text11 = nullptr;
    QLineEdit* Text7 = nullptr;
    QLineEdit* Text22 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command1 = nullptr;
};

// The seasons from 2014: computed once the window is up, member by member
// with the progress frame, when the season has race results.
class CNTerri14 : public VentanaTerritorial {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::CNTerri14;
    explicit CNTerri14(ProgramState& state, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool arrancado_ = false;
};

// The seasons before 2014: computed while it opens.
class CNTerri : public VentanaTerritorial {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::CNTerri;
    explicit CNTerri(ProgramState& state, QWidget* parent = nullptr);
};

} // namespace campeonatos
