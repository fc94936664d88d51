#pragma once

#include "championships/comun/DatosTemporada.h"
#include "championships/comun/ImpresionNacional.h"
#include "championships/comun/VentanaCampeonato.h"
#include "core/NombresVentanas.h"

class QPushButton;

namespace campeonatos {

// The regional young-bird championship: computed by the 10 ms timer once the
// window is up (with the progress bar), listed by zone, by points or by speed
// points as the menus left the scoring mode, printed as standings
// ("&Imprimir") or as every counted race of every listed member ("Revision").
class Cajovenes : public VentanaCampeonato {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Cajovenes;
    explicit Cajovenes(ProgramState& state, QWidget* parent = nullptr);

    void calcular();
    bool calculado() const { return calculado_; }

    // The rows each print stages, in list order.
    QList<FilaInforme> filasCampeonato() const;
    QList<FilaInforme> filasRevision();
    void ImprimirCampeonato();
    void RevisionCampeonato();

protected:
    QStringList columnasFila(const db::Reader& fila, const Titular& t) override;
    QList<QStringList> filasDetalle(const FilaClasificacion&) override { return {}; }

private:
    void imprimir(const QString& plantilla, const QList<FilaInforme>& filas);

    QHash<QString, QString> clubSocio_; // the member's club code by listed licence
    bool calculado_ = false;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
};

} // namespace campeonatos
