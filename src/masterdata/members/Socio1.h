#pragma once

#include "common/listas/VentanaListaBase.h"
#include "core/NombresVentanas.h"
#include "masterdata/members/DetalleSocio.h"
#include "masterdata/members/ListaSocio.h"
#include "platform/ui/WidgetsFwd.h"

#include <QHash>

class ProgramState;

namespace socios {

// The member list: the season's members by licence or name, for every club or
// one, with the detail panel of the selected member, the ten numbered actions
// (consult, add, delete, modify, search, pigeons, licence change, rings, exit,
// delete to the end), the search by licence, name or national licence, the
// licence change and the bulk update. Data work lives in the members' logic
// files.
class Socio1 : public listas::VentanaListaBase {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Socio1;

    explicit Socio1(ProgramState& state, QWidget* parent = nullptr);

    // The fills in licence and name order; rellenar() runs the one the order
    // option asks.
    void clistc() override;
    void clistn() override;
    bool ordenPorCodigo() const override;

    QLabel* etiqueta(const QString& nombre) const { return etiquetas_.value(nombre); }

    void abrirRegistro(Modo modo) override;

protected:
    bool hayRegistros() const override;
    void estadoApertura() override;
    QVariant& indiceLista() override;
    void mostrarDetalle(const QString& clave) override;
    QString nombreBuscado(const QString& texto) override;
    QTreeWidgetItem* buscarFila(const QString& texto) override;
    QString ordenBuscado() const override;
    QString mascaraBusqueda() const override;
    QWidget* marcoOrden() const override;
    bool existeCodigo(const QString& codigo) override;
    void cambiarCodigo(const QString&, const QString&) override {}
    void borrar() override { BorrarSocio(); }
    QWidget* crearRegistro() override;
    void ejecutar(int numero) override;
    bool filtrar(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void construirPropios();
    void construirPanel();
    void cargar();
    void listarClubes();
    void llenar(Relleno r);
    void mostrarPanel(const QString& licencia, Refresco r);
    QString claveSeleccionada() const;
    void seleccionar(int pos);
    ConsultaLista consultaActual(Relleno r) const;

    void palomas();
    void anillas();
    void BorrarSocio();
    void BorrarSocios();
    void empezarCambio();
    bool comprobarCambio();
    // "Esta licencia existe , cambiela": the new licence box empty, its
    // "&Aceptar" off until another licence passes.
    void rechazarLicencia();
    void aceptarCambio();
    void cerrarCambio();
    void actualizar();

    QLabel* Label59 = nullptr;
    qint64 total_ = 0; // the members the list holds, as "Total Socios" says
    void ponerTotal(qint64 total);
    QGroupBox* Frame7 = nullptr;
    QGroupBox* Frame9 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QPushButton* Command7 = nullptr;
    QGroupBox* Frame12 = nullptr;
    QComboBox* Combo1 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QGroupBox* Frame6 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QHash<QString, QLabel*> etiquetas_;
    bool avisando_ = false; // a message of a box's check is open
    bool abajo_ = false;    // the last arrow in the list was Down
};

} // namespace socios
