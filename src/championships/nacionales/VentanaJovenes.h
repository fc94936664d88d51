#pragma once

#include "championships/nacionales/Jovenes.h"
#include "championships/nacionales/VentanaNacional.h"
#include "core/NombresVentanas.h"

#include <QHash>

namespace campeonatos {

// The national young-bird championship of the season (the birds of the
// year from 2014 when the menu's button says so): computed when it opens,
// listed by zone on the standings frame with every counted result staged
// for the prints, and printed as standings ("&Campeonato", cnjovenes.rpt)
// or as every counted result of every listed member ("Revision",
// cnjovenesr.rpt).
class VentanaJovenes : public VentanaNacional {
    Q_OBJECT
public:
    // Computes and lists; a failure is shown once and lists nothing.
    void RecalcularCampeonato();

    QList<FilaInforme> filasRevision() override;
    // The rows the listing stages, in list order.
    QList<FilaInforme> filasListado();

protected:
    VentanaJovenes(ProgramState& state, GeneracionJovenes g, const QString& nombre,
                   QWidget* parent);

    QStringList columnasFila(const db::Reader& fila, const Titular& t) override;
    QList<QStringList> filasDetalle(const FilaClasificacion&) override { return {}; }
    FilaInforme filaCampeonato(const FilaClasificacion& f, const CabeceraInforme& cab) override;
    void listado(bool hay) override;

    const GeneracionJovenes generacion;

private:
    // The rows of the members' counted results, for the revision or the listing.
    QList<FilaInforme> filasResultados(bool revision);
};

// The seasons from 2014: computed by the 10 ms timer once the window is up,
// with the progress bar; ranked by speed points.
class Cnjovenes14 : public VentanaJovenes {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Cnjovenes14;
    explicit Cnjovenes14(ProgramState& state, QWidget* parent = nullptr);
};

// The seasons up to 2013: computed while it opens; ranked by points.
class Cnjovenes : public VentanaJovenes {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Cnjovenes;
    explicit Cnjovenes(ProgramState& state, QWidget* parent = nullptr);
};

} // namespace campeonatos
