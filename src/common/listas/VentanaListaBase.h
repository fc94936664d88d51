#pragma once

#include "common/listas/BarraNumerada.h"
#include "common/listas/FilasLeidas.h"
#include "common/listas/VentanaRegistro.h"
#include "platform/Fwd.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListView.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class ProgramState;
class QAbstractItemView;
class QAction;
class QHBoxLayout;
class QToolBar;
class QTreeWidgetItem;
class QVBoxLayout;

namespace listas {

// One value of a list's detail panel: its caption, the field it shows and
// whether the value is shown trimmed. `clave` names it for valorPanel (the
// caption when empty).
struct CampoPanel {
    QString caption;
    QString campo;
    bool recortar = true;
    QString clave = {};
};

// The shared frames of a list window; a list with frames of its own under
// those names leaves them out (or renames the base's: DisposicionLista::nombres).
struct PartesLista {
    bool titulo = true;   // the heading above the frames (Label1)
    bool orden = true;    // "&Ordenar por" with "&Codigo" and the second order (Frame3)
    bool busqueda = true; // the search frame (Frame1, Text1)
    bool alta = true;     // the add frame (Frame4, Text2)
    bool cambio = true;   // the code change frame (Frame5, Text3, Text4)
    bool panel = true;    // the detail panel (Frame6)
};

// A message the base shows in the list's own words.
struct AvisoLista {
    QString texto;
    ui::Icon icono = ui::Icon::Information;
    QString titulo = {};
};

// The base's controls, as a list that lays out its window itself places them
// (VentanaListaBase::colocar). Those the list's parts leave out are nullptr.
struct ControlesLista {
    QToolBar* barra;
    QLabel* titulo;
    QGroupBox* orden;    // its options in a QBoxLayout, side by side
    QGroupBox* busqueda; // its box, cajaBusqueda
    QGroupBox* alta;     // its box, cajaAlta
    QGroupBox* cambio;   // its boxes, codigoActual (read only) and codigoNuevo
    QGroupBox* panel;
    ui::ListView* lista; // nullptr for a list that reads its rows
    QLineEdit* cajaBusqueda;
    QLineEdit* cajaAlta;
    QLineEdit* codigoActual;
    QLineEdit* codigoNuevo;
};

// What a maintenance list window is made of beside its own columns and panel.
struct DisposicionLista {
    QString nombre;         // objectName ("Club1")
    QString titulo;         // heading and status text ("Mantenimiento de Club")
    QString caption;        // window caption before the season ("...Año :20")
    QString tituloRegistro; // record window caption before "-Consulta"/"-Modificar"
    QString nombreRegistro; // record window's name in the window catalogue ("Club")
    // The numbered toolbar's entries, declared with designated initialisers:
    // {.clave = u"so3"_s, .tooltip = ..., .leyenda = u"2 Alta"_s, .deTemporada = true}
    // (as many as the window has, separators among them where it wants them).
    QList<AccionLista> acciones;
    FormaBarra barra; // the toolbar along the top unless it says otherwise
    QList<ui::ListColumn> columnas;
    QString tituloAlta;                              // "Alta de Club"
    QString etiquetaAlta = QStringLiteral("Codigo"); // the add frame's caption of its box
    // "Aceptar" in the add frame with its box empty.
    AvisoLista altaVacia{QStringLiteral("Codigo Incorrecto"), ui::Icon::Information,
                         QStringLiteral("aviso")};
    int largoAlta = 4;        // characters of the new code in the add frame
    int largoCodigoNuevo = 4; // characters of the new code in the code change frame
    QString mascaraCodigo;    // search box text in code order ("00000")
    // The second order: its option ("&" and the word) and its search frame
    // ("Patron de Busqueda por " and the word), with the search box's text.
    QString segundoOrden = QStringLiteral("Nombre");
    QString mascaraNombre = QString(50, u' ');
    QString tituloPanel = QStringLiteral("Otros Datos de Interes");
    QString avisoAlta;              // status text while the new code is typed (none when empty)
    QString existente;              // message for a code already in use ("Club Existente")
    bool existenteConserva = false; // the add frame keeps the refused code in its box
    QStringList menusOcupados;      // main window items switched off while the list is open
    double anchoTwips = 13500, altoTwips = 8500;
    PartesLista partes;
    bool marcosDebajo = false; // the frames' row under the list, not above it
    bool escapeCierra = false; // Escape closes the window from anywhere, list empty or not
    // Names the list gives the base's own controls, by the base's name
    // ({u"Frame6"_s, u"Frame8"_s}: the panel is Frame8 and Frame6 is free for
    // a frame of the list's own).
    QHash<QString, QString> nombres;
    // The list's rows are read as they are shown (ponerLeidas), for a list
    // too long to hold as lines; the panel follows the current row. Such a
    // list searches with its own frames.
    bool filasLeidas = false;
};

// The maintenance list window: the list, the numbered toolbar (also on Ctrl and
// its digit, acting only while the button is enabled), the key legend while
// Ctrl is held, the order options, the search, add and code change frames, the
// detail panel, the season gates and the hand-over to the record window.
// A list builds its own columns' rows, panel, deletion and code change.
class VentanaListaBase : public QDialog {
    Q_OBJECT
public:
    // Refill in code order and in name order; the record window calls the one
    // that matches the order option after it has saved.
    virtual void clistc() = 0;
    virtual void clistn() = 0;
    // clistc when the "&Codigo" option is set, clistn otherwise; the panel
    // shows the row left selected.
    void rellenar();
    // Refills and selects the row of `clave` (when listed), the panel with it.
    void rellenarEn(const QString& clave);

    // The held list (nullptr for a list that reads its rows as they are shown).
    ui::ListView* lista() const { return ListView1; }
    // The list as it is shown, held or read, by row from 0: how many, the
    // selected one (-1 without one), selecting one (-1: none; the list
    // scrolls to it), its key, the first row of a key (letter case aside;
    // -1 when none) and its texts.
    QAbstractItemView* listaMostrada() const;
    int filasListadas() const;
    int filaElegida() const;
    void elegirFila(int i);
    QString claveFila(int i) const;
    int filaDeClave(const QString& clave) const;
    QStringList textosFila(int i) const;
    QAction* accion(int numero) const; // the toolbar's entry of that number (1-based)
    QAction* accion(const QString& clave) const;
    // True in code order; a list with an order frame of its own says so itself.
    virtual bool ordenPorCodigo() const;
    // Adding, deleting, modifying and changing a code need the calendar season.
    bool temporadaAbierta() const;

    // Toolbar states: at opening, while a frame is open (all off) and when it
    // closes (the season's). A list with gates of its own overrides them.
    virtual void estadoApertura();
    virtual void deshabilitarBotones();
    virtual void habilitarPorTemporada();

    // The record window, modally, in one of its modes: it gets the mode and
    // the key (the selected row's, or the new code in add mode), and a store
    // refills the list and selects the row again.
    using Modo = listas::Modo;
    virtual void abrirRegistro(Modo modo);

    // The value label of the detail panel under that key (its caption unless
    // the table named it otherwise).
    virtual QLabel* valorPanel(const QString& clave) const;

protected:
    VentanaListaBase(ProgramState& state, DisposicionLista disposicion, QWidget* parent);
    ~VentanaListaBase() override;

    // Builds the window; the list's constructor calls it first, then fills its panel.
    void construir(bool ordenCodigo);
    // Lays out the controls construir made (called by it): by default the
    // toolbar, the heading row, a row of the frames and the legend, the list
    // and the panel under it. A list of another shape overrides it; its own
    // controls, made before construir, go in the same layout.
    virtual void colocar(const ControlesLista& c);
    // Opening steps shared by every list: Consulta false, IndiceLista 1, the
    // toolbar, the fill, the main window's items. Called by the list's constructor.
    void abrir();

    // True while the list's recordset holds rows.
    virtual bool hayRegistros() const { return filasListadas() > 0; }
    // Shows one key's data in the detail panel.
    virtual void mostrarDetalle(const QString& clave) = 0;
    // The full name of the first row, in name order, whose name contains
    // `texto`; empty when none. May reopen the list's recordset.
    virtual QString nombreBuscado(const QString& texto) = 0;
    // The search for a list with orders of its own: the row the typed text
    // (trimmed) finds (by default the code in code order, else the name
    // nombreBuscado gives; nullptr when none, and it may throw db::Error), the
    // order's word in the frame's caption ("Codigo" or the second order), the
    // box's text as it is entered, and the order frame hidden meanwhile.
    virtual QTreeWidgetItem* buscarFila(const QString& texto);
    virtual QString ordenBuscado() const;
    virtual QString mascaraBusqueda() const;
    virtual QWidget* marcoOrden() const;
    // May throw db::Error: the code is then refused, the error shown.
    virtual bool existeCodigo(const QString& codigo) = 0;
    // A code typed in the add or code change frame, as it is tested and
    // stored (trimmed; a list whose codes are capitals gives them). Leaving
    // the box shows it so.
    virtual QString codigoNuevo(const QString& tecleado) const;
    // A new record window; by default the one named in the disposition, made
    // through the window opener's catalogue.
    virtual QWidget* crearRegistro();
    // A record window made by crearRegistro, opened in that mode on the
    // selected row (or the new code) and tied to the list's refill; nullptr
    // when there is no row to open or no window. The caller shows it.
    QWidget* prepararRegistro(Modo modo);

    // The detail panel as rows of {caption, field} pairs, each with its value label.
    void construirPanel(const QList<QList<CampoPanel>>& filas);
    // Every value of the table from the row `rs` stands on (a missing field shows empty).
    void mostrarCampos(const db::Recordset& rs);
    // Gives the row `anterior` the code `nuevo` in the database.
    virtual void cambiarCodigo(const QString& anterior, const QString& nuevo) = 0;
    virtual void borrar() = 0;
    // The action of the toolbar's entry `numero`; by default: 1 consult, 2 add,
    // 3 delete, 4 modify, 5 search, 8 code change, 9 leave; others nothing.
    virtual void ejecutar(int numero);
    // True while the running action came from Ctrl and its digit, not a click.
    bool porTecla() const { return porTecla_; }
    // True while mostrarDetalle follows an arrow key in the list, not a click.
    bool porFlecha() const { return porFlecha_; }

    // The frames, for a list that runs its toolbar itself (ejecutar): the
    // search (`conTitulo`: its caption names the order), the new code and the
    // code change of the selected row.
    void empezarBusqueda(bool conTitulo);
    void empezarAlta();
    void empezarCambio();
    // The list's toolbar: its legend lines and all its buttons at once.
    BarraNumerada* barraNumerada() const { return barra_; }

    // The program-state slot that keeps the list's 1-based place across a
    // refill (IndiceLista unless the list keeps its own).
    virtual QVariant& indiceLista();

    // One row of a fill: its key and its columns, the key's column first.
    struct FilaLista {
        QString clave;
        QStringList columnas;
    };
    // Puts a fill's rows in the list and selects the remembered row again
    // (seleccionarIndice). No rows: the list keeps what it showed, unless
    // `vaciar`. The detail panel first shows the row selected before.
    void ponerFilas(const QList<FilaLista>& filas, bool vaciar = false);
    // The same from the logic's own rows (any type with `clave` and `columnas`).
    template <class Fila> void ponerFilas(const QList<Fila>& filas, bool vaciar = false) {
        QList<FilaLista> f;
        f.reserve(filas.size());
        for (const Fila& x : filas) {
            f.append({x.clave, x.columnas});
        }
        ponerFilas(f, vaciar);
    }
    // The same for a list that reads its rows as they are shown.
    void ponerLeidas(std::shared_ptr<FilasLeidas> filas);
    // Leaves row `i` out of the list.
    void quitarFila(int i);
    // A database error of a fill or an action, shown once.
    void mostrarError(const QString& descripcion) const;

    // The detail panel for the selected row (nothing without one).
    void mostrarDetalleSeleccion();
    // After a fill: IndiceLista 1 when no key is chosen, then that row selected.
    void seleccionarIndice();
    // 1-based position of the selected row, 0 without one.
    int posicionSeleccion() const;
    void salir(bool conTexto);

    QGroupBox* panel() const { return Frame6; }
    QLineEdit* cajaAlta() const { return Text2; }
    // The window's column under the toolbar (heading, frames, list, panel), for
    // a list's own rows after them.
    QVBoxLayout* cuerpo() const { return cuerpo_; }
    // The row holding the list, for a column of the list's own at its side.
    QHBoxLayout* filaLista() const { return filaLista_; }
    // The row of the shared frames (order, search, add, code change), for a
    // list's own frames among them.
    QHBoxLayout* filaMarcos() const { return filaMarcos_; }
    // The heading row: the heading (Label1) first.
    QHBoxLayout* filaTitulo() const { return filaTitulo_; }
    QLabel* titulo() const { return Label1; }
    // The main window's items the list keeps off while it is open.
    void ocuparMenus();
    ProgramState& s;
    const DisposicionLista d;

    // Runs a user action of the list under the guard (ui::guard): an error
    // is shown once, the list stays, and its toolbar is given back (with no
    // frame open). True when the action ran to its end.
    bool proteger(const std::function<void()>& accion);
    // After an action stopped by an error: the toolbar's state with no frame open.
    virtual void restablecer();

    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // What eventFilter does, under the guard; a list that filters more
    // events of its own overrides this and calls it for the rest.
    virtual bool filtrar(QObject* o, QEvent* e);
    void done(int r) override;

private:
    void aceptarBusqueda();
    void cerrarBusqueda();
    void aceptarAlta();
    void cerrarAlta();
    void aceptarCambio();
    void cerrarCambio();
    void cambiarOrden(QRadioButton* opcion);
    bool comprobarNuevo(QLineEdit* caja);
    // After a frame closes: the focus back in the list, when it has rows.
    void volverALista();
    // The name the list gives the base's control `nombre` (the same by default).
    QString nombre(const QString& base) const;
    // What a box of the frames does when the focus enters it.
    void alEntrar(QObject* caja);
    // Back into a box after a message, entering it as a move of the focus would.
    void devolverFoco(QLineEdit* caja);
    void soltarMenus();
    // The read list's model over the rows held now.
    void ponerModelo();

    QLabel* Label1 = nullptr;
    QVBoxLayout* cuerpo_ = nullptr;
    QHBoxLayout* filaTitulo_ = nullptr;
    QHBoxLayout* filaLista_ = nullptr;
    QHBoxLayout* filaMarcos_ = nullptr;
    BarraNumerada* barra_ = nullptr;
    QList<CampoPanel> campos_;
    QHash<QString, QLabel*> valores_;
    ui::ListView* ListView1 = nullptr;
    ui::ModelListView* ListaLeida = nullptr;
    ui::ReadRowsModel* modelo_ = nullptr;
    std::shared_ptr<FilasLeidas> leidas_;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QGroupBox* Frame6 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QString codant_, codnue_;
    bool menusSueltos_ = false;
    bool comprobando_ = false; // the "existing code" message is open
    bool conservando_ = false; // the add box gets the focus back with its text
    bool porTecla_ = false;    // the action runs from Ctrl and its digit
    bool porFlecha_ = false;   // the panel follows an arrow key
};

} // namespace listas
