#pragma once

#include "common/listas/VentanaListaBase.h"
#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"
#include "races/racelist/FilasConcurso.h"

#include <QHash>
#include <QList>
#include <QString>

class ProgramState;
class QAction;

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
// windows that work on one race. The list, its toolbar, the order, search,
// new race and code change frames come from the list base; the pigeon
// deletion, the update of the ticked races, the basketing documents and the
// classification progress are the race list's own.
class Concurso1 : public listas::VentanaListaBase {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Concurso1;
    explicit Concurso1(ProgramState& state, QWidget* parent = nullptr);
    ~Concurso1() override;

    // The fills, in code and in date order; the windows that change races call
    // the one the order option names (rellenar) when they close.
    void clistc() override;
    void clistn() override;

    // A toolbar click or (porTecla) its Ctrl key, by the button's key.
    void ejecutar(const QString& clave, bool porTecla);

    QAction* boton(const QString& clave) const { return accion(clave); }
    QLabel* valorPanel(const QString& nombre) const override { return valores_.value(nombre); }
    Disposicion disposicionColumnas() const { return disposicion_; }

protected:
    bool hayRegistros() const override;
    void estadoApertura() override;
    void deshabilitarBotones() override;
    void habilitarPorTemporada() override;
    void colocar(const listas::ControlesLista& c) override;
    void mostrarDetalle(const QString& clave) override;
    QString nombreBuscado(const QString& texto) override;
    bool existeCodigo(const QString& codigo) override;
    QString codigoNuevo(const QString& tecleado) const override;
    void cambiarCodigo(const QString& anterior, const QString& nuevo) override;
    void borrar() override;
    void ejecutar(int numero) override;
    void abrirRegistro(Modo modo) override;
    void done(int r) override;

private:
    Concurso1(ProgramState& state, const Contexto& contexto, QWidget* parent);
    static listas::DisposicionLista disposicionLista(const Contexto& c);
    // The code boxes take what cocodigo holds.
    static constexpr int largoCodigo = 8;
    void construirPropios();
    void construirPanel();
    void ordenTabulador(const listas::ControlesLista& c);
    void llenar(Orden orden);
    bool hayConcursos() const;
    bool temporadaActual() const;
    QString codigoSeleccionado() const;
    void mostrarPanel(const QString& codigo, bool flecha);
    // Keys anywhere in the window, before its controls see them.
    bool teclaVentana(QObject* o, QEvent* e);

    // The race list's own frames: the deletion of a race's pigeons, the
    // update of the ticked races and the basketing documents.
    void empezarBorradoPalomas();
    bool llenarCombo(bool porSocio);
    void aceptarBorradoPalomas();
    void cerrarBorradoPalomas();
    void mostrarNombreClub();
    void Actualizar();
    void aceptarCn1();

    void abrirVentana(const QString& nombre);
    void clasificar(bool porTecla);
    void generarClasificaciones();
    void BorrarConcurso();
    void salirPorBoton(bool porTecla);
    void devolverMenus();

    Contexto contexto_;
    bool recuentoFallido_ = false;
    Disposicion disposicion_;
    int confano_ = 0;
    bool menusDevueltos_ = false;
    QObject* filtro_ = nullptr; // teclaVentana, for the whole application

    QLabel* Label53 = nullptr; // the legend's line of the automatic classification
    QHash<QString, QLabel*> valores_;
    QLabel* Label50 = nullptr;
    QPushButton* Command9 = nullptr;
    QGroupBox* Frame7 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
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
};

} // namespace listaconcursos
