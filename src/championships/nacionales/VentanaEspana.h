#pragma once

#include "championships/comun/DatosTemporada.h"
#include "championships/comun/ImpresionNacional.h"
#include "championships/comun/VentanaCampeonato.h"
#include "core/NombresVentanas.h"

#include <optional>

class QPushButton;

namespace campeonatos {

class PanelListado;

// The Championship of Spain of the seasons before 2009: computed while it
// opens, every competition licence ranked by points and then by the smaller
// coefficient sum, printed from the shared reportes folder (cnespaña.rpt)
// and written as a fixed-column text listing into the folder typed in the
// save panel.
class CEspana : public VentanaCampeonato {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::CEspana;
    explicit CEspana(ProgramState& state, QWidget* parent = nullptr);

    // The rows the print stages, in list order.
    QList<FilaInforme> filasInforme() const;
    void ImprimirCampeonato();
    // "&Si" of the save panel: the listing into the folder typed.
    void GrabarDocumento();
    void abrirGuardar();
    void cerrarGuardar();

protected:
    QStringList columnasFila(const db::Reader& fila, const Titular& t) override;
    QList<QStringList> filasDetalle(const FilaClasificacion& fila) override;
    bool filtrar(QObject* o, QEvent* e) override;

private:
    void calcular();

    QPushButton* Command6 = nullptr;
    QPushButton* Command3 = nullptr;
    PanelListado* Frame1 = nullptr;
};

} // namespace campeonatos
