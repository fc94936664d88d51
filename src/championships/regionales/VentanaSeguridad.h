#pragma once

#include "championships/comun/ImpresionNacional.h"
#include "championships/comun/VentanaCampeonato.h"
#include "championships/regionales/Seguridad.h"
#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

namespace campeonatos {

// The regularity standings on the standings frame: computed into
// crseguridad and crseguridad1 of Campre.mdb, listed with the member's
// races as its detail, printed from the rows listed.
class VentanaSeguridad : public VentanaCampeonato {
    Q_OBJECT
public:
    // Computes and lists; a refusal or a failure is shown once and lists
    // nothing. True when it computed.
    bool calcular(const AjustesSeguridad& a);

protected:
    VentanaSeguridad(ProgramState& state, FormaCampeonato forma, FormaSeguridad calculo,
                     QWidget* parent);

    QList<QStringList> filasDetalle(const FilaClasificacion& fila) override;
    bool hayCampre();
    // Campre.mdb opened when the menu has not: false, said once, when the
    // file is not there or cannot be opened.
    bool abrirCampreQueFalta();

    const FormaSeguridad calculo;
};

// The regional regularity championship ("Camptos Regionales"): computed by
// the 10 ms timer once shown; Brezalia computes the race category its
// options choose instead.
class CRseguridad : public VentanaSeguridad {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::CRseguridad;
    explicit CRseguridad(ProgramState& state, QWidget* parent = nullptr);

    // The season's settings and the state as the computation takes them.
    AjustesSeguridad ajustes() const;
    // "Aceptar" of the options: the chosen category, listed and staged.
    void aceptar();
    // The rows "&Imprimir" stages, in list order.
    QList<FilaInforme> filasInforme();
    // The rows the category listing stages.
    QList<FilaInforme> filasCategoria();
    void rpt();

protected:
    QStringList columnasFila(const db::Reader& fila, const Titular& t) override;
    QString textoDetalle(const QStringList& columnas) const override;
    void showEvent(QShowEvent* e) override;

private:
    using Mostrar = std::function<QString(const QString&)>;
    // The rows a print stages, in list order (`d`: the first column after
    // "Orden"), each licence as `licencia` shows it; a blank partner stays blank.
    QList<FilaInforme> filasImpresion(int d, const Mostrar& licencia);
    void elegir(QRadioButton* opcion);

    bool kor_ = false;
    bool brezalia_ = false;
    bool velocidad_ = false; // TipoPuntuacion "V"
    bool arrancado_ = false;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Imprimir = nullptr;
};

// The long-distance regularity championship before 2009: computed while it
// opens, standings by designated pigeons, staged at once.
class CRsegFGF : public VentanaSeguridad {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::CRsegFGF;
    explicit CRsegFGF(ProgramState& state, QWidget* parent = nullptr);

    QList<FilaInforme> filasInforme();
    void rpt();

protected:
    QStringList columnasFila(const db::Reader& fila, const Titular& t) override;

private:
    QPushButton* Imprimir = nullptr;
};

} // namespace campeonatos
