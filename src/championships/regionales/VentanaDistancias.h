#pragma once

#include "championships/comun/DatosTemporada.h"
#include "championships/comun/VentanaCampeonato.h"
#include "championships/regionales/ClasificacionRegional.h"
#include "championships/regionales/Distancias.h"
#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

#include <optional>

namespace campeonatos {

// The regional championships by distance class, age and category, and the
// one-loft venue's: the menu's button (BotonPulsado) chooses the
// championship. It computes 10 ms after it is shown, or, when the season
// drops the worst flight, when "Enpezar" is pressed with the count wanted;
// then lists by province with the search and the licence's races.
class CAvelmf : public VentanaCampeonato {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::CAvelmf;
    explicit CAvelmf(ProgramState& state, QWidget* parent = nullptr);

    // The opening's computation: the category refresh where the championship
    // asks for it, the rows and totals, and the listing.
    void calcular();
    bool calculado() const { return calculado_; }
    // "Enpezar": the rows and totals with the count box, and the listing.
    void empezar();
    // "Aceptar" of the options: the Brezalia rows and totals, and the listing.
    void aceptar();

    // "&Imprimir": the standings as listed, staged in camptos and printed.
    void ImprimirCampeonato();
    // "Revison": the revision rows, then each listed member's counted races
    // staged in camptos and printed.
    void RevisionCampeonato();
    // What the print and the revision stage, from the rows listed.
    QList<FilaInforme> filasImpresion();
    QList<FilaInforme> filasRevision();

    const QString boton; // BotonPulsado at the opening
    const ReglaRegion regla;

protected:
    // The Fondo - Gran Fondo window by distance class is this window with
    // `fondo` on: its own caption, title and table, always twelve columns,
    // computing at once, no category refresh and no Brezalia path.
    CAvelmf(ProgramState& state, bool fondo, QWidget* parent);

    void showEvent(QShowEvent* e) override;
    void abrirRegistro(Modo m) override;
    QList<FilaClasificacion> listar(const QString& zona) override;
    QString claseCarreras() const override { return claseRegional(); }
    void listado(bool hay) override;
    QList<QStringList> filasDetalle(const FilaClasificacion& fila) override;
    QString textoDetalle(const QStringList& columnas) const override;

private:
    bool colombodromo() const;
    // The standings have "OZona" second (Kordia, and the Fondo window).
    int desplazamiento() const;
    // The championship the window computes with the boxes as they stand.
    CampeonatoRegional campeonato() const;
    AjustesRegionales ajustes() const;
    EntradaRegional entrada() const;
    // The rows and totals, then the listing; false after a failure, shown
    // once, which lists nothing.
    bool computar(bool categorias);
    bool computarBrezalia();
    void elegirOpcion();

    const bool fondo_;
    bool arrancar_ = false;
    bool calculado_ = false;
    bool porDobleClic_ = false;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command4 = nullptr;
    QCheckBox* quitar = nullptr;
    QCheckBox* Unir = nullptr;
    QCheckBox* uvmf = nullptr;
    QGroupBox* Frame4 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command6 = nullptr;
};

// The Kordia federation's Fondo - Gran Fondo championship by distance class,
// opened by the 2014 menu's "Command12" from 2021.
class CAFondGF : public CAvelmf {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::CAFondGF;
    explicit CAFondGF(ProgramState& state, QWidget* parent = nullptr)
        : CAvelmf(state, true, parent) {}
};

} // namespace campeonatos
