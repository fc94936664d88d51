#pragma once

#include "championships/nacionales/Copa.h"
#include "championships/nacionales/VentanaNacional.h"
#include "core/NombresVentanas.h"

namespace campeonatos {

// The national cup of the season (the King's or the Prince of Asturias cup
// by the menu's button): computed when it opens, listed by zone on the
// standings frame without a detail, and printed as standings
// ("&Campeonato", cnrey.rpt) or as every counted pigeon of every listed
// licence ("Revision", cnreyr.rpt).
class VentanaCopa : public VentanaNacional {
    Q_OBJECT
public:
    // Computes and lists; a failure is shown once and lists nothing.
    void calcular();

    QList<FilaInforme> filasRevision() override;

protected:
    VentanaCopa(ProgramState& state, GeneracionCopa g, const QString& nombre, QWidget* parent);

    QStringList columnasFila(const db::Reader& fila, const Titular& t) override;
    QList<QStringList> filasDetalle(const FilaClasificacion&) override { return {}; }
    FilaInforme filaCampeonato(const FilaClasificacion& f, const CabeceraInforme& cab) override;

    const GeneracionCopa generacion;
};

// The seasons from 2014: computed by the 10 ms timer once the window is up,
// with the progress bar; ranked by speed points.
class Csmrey14 : public VentanaCopa {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Csmrey14;
    explicit Csmrey14(ProgramState& state, QWidget* parent = nullptr);
};

// The seasons before 2014: computed while it opens; ranked by points.
class Csmrey : public VentanaCopa {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Csmrey;
    explicit Csmrey(ProgramState& state, QWidget* parent = nullptr);
};

} // namespace campeonatos
