#pragma once

#include "championships/comun/ImpresionNacional.h"
#include "championships/comun/VentanaCampeonato.h"
#include "championships/nacionales/LargaDistancia.h"
#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

namespace campeonatos {

class PanelListado;

// The national long-distance championship of the seasons before 2009: its
// race list rebuilt from the season's national "Gran Fondo" races and the
// standings computed while it opens; the list is edited by hand in "&Vuelos"
// and counted again by "Actualizar". One row per counted result, ranked by
// coefficient, searched by ring, printed (cnlargad.rpt) and written as a
// fixed-column text listing.
class Cnlargad : public VentanaCampeonato {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Cnlargad;
    explicit Cnlargad(ProgramState& state, QWidget* parent = nullptr);

    // "Actualizar": the standings again over the race list as it stands
    // (the opening's run shows its progress on the bar).
    void calcular(bool conBarra = false);
    bool calculado() const { return calculado_; }
    // "&Vuelos": the race list rebuilt from the season and shown.
    void abrirVuelos();
    void ListarVuelos();
    // "Anular": the selected race out of the list, once confirmed.
    void anularVuelo();
    void ImprimirCampeonato();
    // "&Si" of the save panel: the listing into the folder typed.
    void GrabarDocumento();

    // The rows the print stages, in list order.
    QList<FilaInforme> filasInforme() const;
    ui::ListView* vuelos() const { return ListView2; }

protected:
    QList<FilaClasificacion> listar(const QString& zona) override;
    void listado(bool hay) override;
    QList<QStringList> filasDetalle(const FilaClasificacion&) override { return {}; }
    bool filtrar(QObject* o, QEvent* e) override;

private:
    void prepararVuelos();
    void buscarVuelo();
    void guardarVuelo();

    QList<FilaLargaDistancia> largas_;
    bool calculado_ = false;
    bool enNombre_ = false; // Text3 has had the focus since it last stored
    QPushButton* Command11 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command7 = nullptr;
    PanelListado* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    ui::ListView* ListView2 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command10 = nullptr;
    QPushButton* Command8 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
};

} // namespace campeonatos
