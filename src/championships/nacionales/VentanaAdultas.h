#pragma once

#include "championships/nacionales/Adultas.h"
#include "championships/nacionales/VentanaNacional.h"
#include "core/NombresVentanas.h"

namespace campeonatos {

// The national adults championship of the season: computed when it opens
// (by the generation of the window), listed by zone on the standings frame,
// and printed as standings ("&Campeonato", adultas.rpt) or as every counted
// race of every listed licence ("&Revision", adultasr.rpt).
class VentanaAdultas : public VentanaNacional {
    Q_OBJECT
public:
    // Computes and lists; a failure is shown once and lists nothing.
    void calcular();

    QList<FilaInforme> filasRevision() override;

protected:
    VentanaAdultas(ProgramState& state, GeneracionAdultas g, const QString& nombre,
                   QWidget* parent);

    QStringList columnasFila(const db::Reader& fila, const Titular& t) override;
    QList<QStringList> filasDetalle(const FilaClasificacion& fila) override;
    FilaInforme filaCampeonato(const FilaClasificacion& f, const CabeceraInforme& cab) override;

    const GeneracionAdultas generacion;
};

// The seasons from 2014: computed by the 10 ms timer once the window is up,
// with the progress bar; ranked by speed points.
class CADULTAS14 : public VentanaAdultas {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::CADULTAS14;
    explicit CADULTAS14(ProgramState& state, QWidget* parent = nullptr);
};

// The seasons before 2014: computed while it opens; ranked by points. Its
// "Poner Km en Documentos" tick is there unticked and changes nothing.
class CADULTAS : public VentanaAdultas {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::CADULTAS;
    explicit CADULTAS(ProgramState& state, QWidget* parent = nullptr);

private:
    QCheckBox* Check1 = nullptr;
};

} // namespace campeonatos
