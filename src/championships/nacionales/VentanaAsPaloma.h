#pragma once

#include "championships/nacionales/AsPaloma.h"
#include "championships/nacionales/VentanaNacional.h"
#include "core/NombresVentanas.h"

namespace campeonatos {

// The national ace-pigeon championship of the season: computed when it
// opens (by the generation of the window), one row per ring listed by zone
// on the standings frame, a ring's counted races in the detail, printed as
// standings ("&Campeonato", cnaspalfo.rpt) or as every counted race of
// every listed ring ("Revision", cnaspalfor.rpt).
class VentanaAsPaloma : public VentanaNacional {
    Q_OBJECT
public:
    // Computes and lists; a failure is shown once and lists nothing.
    void calcular();

    QList<FilaInforme> filasRevision() override;

protected:
    VentanaAsPaloma(ProgramState& state, GeneracionAsPaloma g, const QString& nombre,
                    QWidget* parent);

    QStringList columnasFila(const db::Reader& fila, const Titular& t) override;
    QList<QStringList> filasDetalle(const FilaClasificacion& fila) override;
    FilaInforme filaCampeonato(const FilaClasificacion& f, const CabeceraInforme& cab) override;
    QString textoDetalle(const QStringList& columnas) const override;

    const GeneracionAsPaloma generacion;
};

// The seasons from 2014: computed by the 10 ms timer once the window is up,
// with the progress bar; ranked by speed points.
class Cnaspalf14 : public VentanaAsPaloma {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Cnaspalf14;
    explicit Cnaspalf14(ProgramState& state, QWidget* parent = nullptr);
};

// The seasons up to 2013: computed while it opens; ranked by counted results.
class Cnaspalf : public VentanaAsPaloma {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Cnaspalf;
    explicit Cnaspalf(ProgramState& state, QWidget* parent = nullptr);
};

} // namespace campeonatos
