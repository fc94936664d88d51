#pragma once

#include "common/listas/VentanaRegistro.h"
#include "common/lookups/NombresVentanas.h"
#include "masterdata/members/DetalleSocio.h"
#include "masterdata/members/ListaSocio.h"

#include <QDialog>
#include <QHash>

class ProgramState;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
namespace ui {
class ListView;
}
namespace listas {
class BarraNumerada;
}

namespace socios {

// The member list: the season's members by licence or name, for every club or
// one, with the detail panel of the selected member, the ten numbered actions
// (consult, add, delete, modify, search, pigeons, licence change, rings, exit,
// delete to the end), the search, the new licence, the licence change and the
// bulk update. Data work lives in the members' logic files.
class Socio1 : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = ventanas::Socio1;

    explicit Socio1(ProgramState& state, QWidget* parent = nullptr);
    ~Socio1() override;

    // The fills in licence and name order, and the one the order option asks.
    void listc();
    void listn();
    void rellenar();

    ui::ListView* lista() const { return ListView1; }
    QAction* accion(int n) const; // 1 to 10
    QLabel* etiqueta(const QString& nombre) const { return etiquetas_.value(nombre); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void done(int r) override;

private:
    void construir();
    void construirPanel();
    void listarClubes();
    void botonesApertura();
    void DeshabilitarBotones();
    void HabilitarBotones();
    bool temporadaAbierta() const;
    bool hayMiembros() const;
    void ejecutar(int n, bool porTecla);
    void llenar(Relleno r);
    void MostrarDatosSocio(Refresco r = Refresco::Click);
    int posicion() const; // 1-based, 0 without a selection
    QString claveSeleccionada() const;
    void abrirSocios(listas::Modo modo, const QString& clave);
    void consultar();
    void empezarAlta(bool porTecla);
    bool comprobarAlta(bool enAceptar);
    void aceptarAlta();
    void cerrarAlta();
    void empezarBusqueda(bool conTitulo);
    void BuscarSocio();
    void cerrarBusqueda();
    void palomas();
    void anillas();
    void BorrarSocio();
    void BorrarSocios();
    void empezarCambio();
    bool comprobarCambio();
    void aceptarCambio();
    void cerrarCambio();
    void actualizar();
    void salir(bool conTexto);
    void seleccionar(int pos);
    ConsultaLista consultaActual(Relleno r) const;

    ProgramState& s;
    listas::BarraNumerada* barra_ = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label59 = nullptr;
    QGroupBox* Frame7 = nullptr;
    QGroupBox* Frame9 = nullptr;
    ui::ListView* ListView1 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QPushButton* Command7 = nullptr;
    QGroupBox* Frame12 = nullptr;
    QComboBox* Combo1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QGroupBox* Frame6 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QHash<QString, QLabel*> etiquetas_;
    bool menusSueltos_ = false;
    bool avisando_ = false; // a message of a box's check is open
};

} // namespace socios
