#pragma once

#include "championships/comun/DatosTemporada.h"
#include "championships/comun/ImpresionNacional.h"
#include "championships/comun/VentanaCampeonato.h"
#include "championships/regionales/AsPaloma.h"
#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

#include <functional>
#include <optional>

namespace campeonatos {

// The regional ace-pigeon championship ("As Paloma"): single pigeons ranked
// by ring. The opening button (BotonPulsado), the opener (FormOrigen) and the
// region choose the championship; it computes from the 10 ms timer once up,
// or from "Aceptar" of the distance choice the championship asks for, lists
// by province with each ring's counted races, and prints the ranking (and,
// from the venue's reading window, the revisions).
class Craspalv : public VentanaCampeonato {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Craspalv;
    explicit Craspalv(ProgramState& state, QWidget* parent = nullptr);

    // The per-race pass, the totals and the list; a failure is shown once.
    void calcular();
    bool calculado() const { return calculado_; }
    QString textoTitulo() const;

    // The rows each print stages, in list order.
    QList<FilaInforme> filasCampeonato();
    QList<FilaInforme> filasRevision();
    QList<FilaInforme> filasDetalleAnilla();
    void ImprimirCampeonato();
    void RevisionCampeonato();
    void ImprimirDetalleAnilla();

protected:
    std::shared_ptr<const FilasLeidas> listarLeidas(const QString& zona) override;
    QString claseCarreras() const override { return claseRegional(); }
    QStringList columnasFila(const db::Reader&, const Titular&) override { return {}; }
    QList<QStringList> filasDetalle(const FilaClasificacion& fila) override;
    QString textoDetalle(const QStringList& columnas) const override;
    void abrirRegistro(Modo modo) override;
    bool filtrar(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    OpcionesAsPaloma opciones() const;
    AsPalomaRegional campeonato() const;
    bool velocidad() const; // the speed layout (TipoPuntuacion "V")
    int desplazamiento() const { return kor_ ? 1 : 0; }
    void aceptar(QRadioButton* a, QRadioButton* b, bool computa = true);
    // The staged row of a listed row, with the print's headings.
    std::function<FilaInforme(const FilaClasificacion&)> filaInforme();
    void imprimir(const QString& plantilla, const QList<FilaInforme>& filas);

    ReglaRegion regla_ = ReglaRegion::Otras;
    bool kor_ = false;
    bool calculado_ = false;
    bool arrancar_ = false; // the timer computes once the window is up
    bool arrancado_ = false;
    bool porDobleClic_ = false;
    QStringList detalle_; // wanill, wnomb, zpuntost, zcoeft of the detail shown
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QPushButton* Command5 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command8 = nullptr;
};

} // namespace campeonatos
