#pragma once

#include "championships/nacionales/SeguridadNacional.h"
#include "championships/nacionales/VentanaNacional.h"
#include "core/NombresVentanas.h"

namespace campeonatos {

// The national regularity championship of the season: computed when it
// opens (by the generation of the window), ranked by races flown and prized
// pigeons, listed by zone on the standings frame, and printed as standings
// ("&Campeonato", cnseguridad.rpt) or as every prized pigeon of every listed
// licence ("Revision", cnseguridadr.rpt). A character typed in the
// standings opens the member's races; one typed in them closes them.
class VentanaSeguridadNacional : public VentanaNacional {
    Q_OBJECT
public:
    // Computes and lists; a failure is shown once and lists nothing.
    void calcular();

    QList<FilaInforme> filasRevision() override;

protected:
    VentanaSeguridadNacional(ProgramState& state, GeneracionSeguridad g, const QString& nombre,
                             QWidget* parent);

    QStringList columnasFila(const db::Reader& fila, const Titular& t) override;
    QList<QStringList> filasDetalle(const FilaClasificacion& fila) override;
    FilaInforme filaCampeonato(const FilaClasificacion& f, const CabeceraInforme& cab) override;
    void listado(bool hay) override;
    bool filtrar(QObject* o, QEvent* e) override;

    const GeneracionSeguridad generacion;
};

// The seasons from 2014: computed by the 10 ms timer once the window is up,
// with the progress bar; speed points rank after the prized pigeons.
class Cnseguridad14 : public VentanaSeguridadNacional {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Cnseguridad14;
    explicit Cnseguridad14(ProgramState& state, QWidget* parent = nullptr);
};

// The seasons before 2014: computed while it opens; prized pigeons and
// coefficients only.
class Cnseguridad : public VentanaSeguridadNacional {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Cnseguridad;
    explicit Cnseguridad(ProgramState& state, QWidget* parent = nullptr);
};

} // namespace campeonatos
