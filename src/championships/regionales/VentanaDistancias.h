#pragma once

#include "championships/comun/DatosTemporada.h"
#include "championships/comun/VentanaCampeonato.h"
#include "championships/regionales/ClasificacionRegional.h"
#include "championships/regionales/Distancias.h"
#include "core/NombresVentanas.h"

#include <optional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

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

    const QString boton; // BotonPulsado at the opening
    const ReglaRegion regla;

protected:
    void showEvent(QShowEvent* e) override;
    QList<FilaClasificacion> listar(const QString& zona) override;
    void listado(bool hay) override;
    QList<QStringList> filasDetalle(const FilaClasificacion& fila) override;
    QString textoDetalle(const QStringList& columnas) const override;

private:
    bool colombodromo() const;
    AjustesRegionales ajustes() const;
    EntradaRegional entrada() const;
    // The rows and totals; false after a failure, shown once.
    bool computar(bool categorias);
    bool computarBrezalia();
    void elegirOpcion();

    bool arrancar_ = false;
    bool calculado_ = false;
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
};

} // namespace campeonatos
