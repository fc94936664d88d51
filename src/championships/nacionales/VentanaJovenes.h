#pragma once

#include "championships/comun/ImpresionNacional.h"
#include "championships/comun/VentanaCampeonato.h"
#include "championships/nacionales/Jovenes.h"
#include "core/NombresVentanas.h"

#include <QHash>

class QPushButton;

namespace campeonatos {

// The national young-bird championship of the season (the birds of the
// year from 2014 when the menu's button says so): computed when it opens,
// listed by zone on the standings frame with every counted result staged
// for the prints, and printed as standings ("&Campeonato", cnjovenes.rpt)
// or as every counted result of every listed member ("Revision",
// cnjovenesr.rpt).
class VentanaJovenes : public VentanaCampeonato {
    Q_OBJECT
public:
    // Computes and lists; a failure is shown once and lists nothing.
    void RecalcularCampeonato();
    bool calculado() const { return calculado_; }

    // The rows each print stages, in list order, and those the listing does.
    QList<FilaInforme> filasCampeonato();
    QList<FilaInforme> filasRevision();
    QList<FilaInforme> filasListado();
    void ImprimirCampeonato();
    void RevisionCampeonato();

protected:
    VentanaJovenes(ProgramState& state, GeneracionJovenes g, const QString& nombre,
                   QWidget* parent);

    QStringList columnasFila(const db::Reader& fila, const Titular& t) override;
    QList<QStringList> filasDetalle(const FilaClasificacion&) override { return {}; }
    void listado(bool hay) override;

    const GeneracionJovenes generacion;

private:
    bool desde2014() const { return generacion == GeneracionJovenes::Desde2014; }
    // The member's counted results, by licence in race-code order.
    QHash<QString, QList<QVariantList>> resultados();
    QList<FilaInforme> filasPorResultado(bool revision);

    QHash<QString, QString> clubSocio_; // club code of each listed licence
    bool calculado_ = false;
    QPushButton* Command3 = nullptr;
    QPushButton* Command9 = nullptr;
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
