#pragma once

#include "championships/comun/DatosTemporada.h"
#include "championships/comun/ImpresionNacional.h"
#include "championships/comun/VentanaCampeonato.h"
#include "championships/nacionales/Adultas.h"
#include "core/NombresVentanas.h"

#include <QHash>
#include <optional>

class QPushButton;

namespace campeonatos {

// The national adults championship of the season: computed when it opens
// (by the generation of the window), listed by zone on the standings frame,
// and printed as standings ("&Campeonato", adultas.rpt) or as every counted
// race of every listed licence ("&Revision", adultasr.rpt).
class VentanaAdultas : public VentanaCampeonato {
    Q_OBJECT
public:
    // Computes and lists; a failure is shown once and lists nothing.
    void calcular();
    bool calculado() const { return calculado_; }

    // The rows each print stages, in list order.
    QList<FilaInforme> filasCampeonato();
    QList<FilaInforme> filasRevision();
    void ImprimirCampeonato();
    void RevisionCampeonato();

protected:
    VentanaAdultas(ProgramState& state, GeneracionAdultas g, const QString& nombre,
                   QWidget* parent);

    QStringList columnasFila(const db::Reader& fila, const Titular& t) override;
    QList<QStringList> filasDetalle(const FilaClasificacion& fila) override;

    const GeneracionAdultas generacion;

private:
    bool desde2014() const { return generacion == GeneracionAdultas::Desde2014; }

    QHash<QString, QString> clubSocio_; // club code of each listed licence
    bool calculado_ = false;
    QPushButton* Command3 = nullptr;
    QPushButton* Command11 = nullptr;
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
