#pragma once

#include "common/lookups/NombresVentanas.h"
#include "races/racelist/FilasConcurso.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>

class ProgramState;
class QAction;
class QBoxLayout;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidgetItem;

namespace ui {
class ListView;
}
namespace listas {
class BarraNumerada;
}

namespace listaconcursos {

// One toolbar button of the race list and its Ctrl key (0: none).
struct Comando {
    QString clave, tooltip, leyenda;
    int digito = 0;
};
// The thirteen buttons, top to bottom, as the legend lists them.
const QList<Comando>& comandosConcurso1();

// The race list of the working season: the list by code or by date, the
// details panel, the recount at opening, the search, the toolbar and its Ctrl
// keys with their season gates, the race deletion and the hand-over to the
// windows that work on one race.
class Concurso1 : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = ventanas::Concurso1;
    explicit Concurso1(ProgramState& state, QWidget* parent = nullptr);
    ~Concurso1() override;

    // The fills, in code and in date order; the windows that change races call
    // the one the order option names (rellenar) when they close.
    void colistc();
    void colistn();
    void rellenar();
    bool ordenPorCodigo() const;

    // A toolbar click or (porTecla) its Ctrl key, by the button's key.
    void ejecutar(const QString& clave, bool porTecla);

    QAction* boton(const QString& clave) const;
    ui::ListView* lista() const { return ListView1; }
    QLabel* valorPanel(const QString& nombre) const { return valores_.value(nombre); }
    Disposicion disposicionColumnas() const { return disposicion_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;

private:
    void construir();
    void construirPanel(QWidget* padre);
    void llenar(Orden orden);
    void seleccionarIndice();
    void aplicarPuertas();
    void DeshabilitarBotones();
    void HabilitarBotones();
    bool hayConcursos() const;
    bool temporadaActual() const;
    int posicionSeleccion() const;
    QString codigoSeleccionado() const;

    void MostrarDatosConcurso();
    void mostrarPanel(const QString& codigo, bool flecha);
    void flecha(int tecla);

    void empezarBusqueda(bool conTitulo);
    void BuscarConcurso();
    void cerrarBusqueda();

    void BorrarConcurso();

    // The working frames: a new race's code, the change of a race's code, the
    // deletion of its pigeons, the update of the ticked races and the
    // basketing documents.
    void empezarAlta();
    void aceptarAlta();
    void cerrarAlta();
    void empezarCambio();
    void PrepararCambioCodigo();
    void aceptarCambio();
    void cerrarCambio();
    bool comprobarNuevo(QLineEdit* caja);
    void devolverFoco(QWidget* caja);
    void alEntrar(QObject* o);
    void empezarBorradoPalomas();
    bool llenarCombo(bool porSocio);
    void aceptarBorradoPalomas();
    void cerrarBorradoPalomas();
    void Actualizar();
    void aceptarCn1();
    void construirMarcos(QBoxLayout* v);

    void abrirRegistro(bool consulta, const QString& caption);
    void abrirAlta(const QString& codigo);
    void abrirVentana(const QString& nombre);
    void clasificar(bool porTecla);
    void generarClasificaciones();
    void salir(bool porTecla);
    void devolverMenus();

    ProgramState& s;
    Contexto contexto_;
    Disposicion disposicion_;
    int confano_ = 0;
    bool menusDevueltos_ = false;

    listas::BarraNumerada* barra_ = nullptr; // Toolbar1 and its legend
    QGroupBox* Frame2 = nullptr;             // the legend
    QLabel* Label53 = nullptr;
    QGroupBox* Frame8 = nullptr; // details
    QHash<QString, QLabel*> valores_;
    QLabel* Label50 = nullptr;
    ui::ListView* ListView1 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QPushButton* Command9 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QGroupBox* Frame7 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QGroupBox* Frame4 = nullptr; // new race
    QLineEdit* Text2 = nullptr;
    QPushButton *Command3 = nullptr, *Command4 = nullptr;
    QGroupBox* Frame5 = nullptr; // change of code
    QLineEdit *Text3 = nullptr, *Text4 = nullptr;
    QPushButton *Command5 = nullptr, *Command6 = nullptr;
    QString codant_, codnue_;
    QGroupBox* Frame6 = nullptr; // deletion of pigeons
    QRadioButton *Option7 = nullptr, *Option6 = nullptr;
    QLabel* Label15 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLineEdit* Text6 = nullptr;
    QPushButton *Command7 = nullptr, *Command8 = nullptr;
    QGroupBox* Frame10 = nullptr; // basketing documents
    QRadioButton *Option3 = nullptr, *Option4 = nullptr, *Option5 = nullptr;
    QPushButton *Command10 = nullptr, *Command11 = nullptr;
    // Progress of the season's reclassification and of the automatic
    // classification.
    QGroupBox* Frame11 = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    QGroupBox* Frame13 = nullptr;
    QLabel* Label54 = nullptr;
    QProgressBar *ProgressBar3 = nullptr, *ProgressBar4 = nullptr;
    bool comprobando_ = false; // a message of a frame's box is open
};

} // namespace listaconcursos
