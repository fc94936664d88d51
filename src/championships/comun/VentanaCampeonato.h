#pragma once

#include "championships/comun/Clasificacion.h"
#include "championships/comun/DatosTemporada.h"
#include "championships/comun/ImpresionNacional.h"
#include "common/listas/VentanaListaBase.h"
#include "common/lookups/Busqueda.h"
#include "platform/db/Value.h"
#include "platform/ui/WidgetsFwd.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAbstractItemModel;
class QHBoxLayout;
class QTreeView;
class QVBoxLayout;

namespace ui {
class TrabajoLargo;
class Dialogs;
} // namespace ui

namespace campeonatos {

// Standings read from their table as the list shows them, for a list too
// long to hold (a season's rings): how many rows, one row by its place
// (from 0), and a walk over every row in list order.
class FilasLeidas {
public:
    virtual ~FilasLeidas() = default;
    virtual qint64 cuantas() const = 0;
    virtual FilaClasificacion fila(qint64 i) const = 0;
    // `cada` takes each row with its place; false from it ends the walk.
    using Cada = std::function<bool(qint64 i, const FilaClasificacion& fila)>;
    virtual void recorrer(const Cada& cada) const = 0;
};

// A table's rows read as they are shown: `columnas` of `tabla` (those
// `donde` picks with `valores`, when given) in the order `orden`, each made a
// listed row with its place by `hacer`. Only each row's rowid is held.
class TablaLeida : public FilasLeidas {
public:
    using Hacer = std::function<FilaClasificacion(const db::Reader& fila, qint64 i)>;
    TablaLeida(db::Database& base, const QString& columnas, const QString& tabla,
               const QString& donde, db::Params valores, const QString& orden, Hacer hacer);
    qint64 cuantas() const override { return static_cast<qint64>(rowids_.size()); }
    FilaClasificacion fila(qint64 i) const override;
    void recorrer(const Cada& cada) const override;
    // Every row's columns in list order, for a pass that makes them itself
    // (`hacer`) as it goes.
    db::Reader enOrden() const;
    FilaClasificacion hacer(const db::Reader& fila, qint64 i) const { return hacer_(fila, i); }

private:
    db::Database* base_;
    QString select_, donde_, orden_;
    db::Params valores_;
    Hacer hacer_;
    std::vector<qint64> rowids_;
};

// What a standings window is beside its computation, a table of values in
// groups by what they decide. A window gives its name, title and columns
// and changes only the values that differ from the national default.
struct FormaCampeonato {
    // What a key in the standings does: Enter opens the detail; Enter moves
    // on and a typed character opens it; both open it (and, the last, close
    // it from the detail too); Enter moves on and nothing opens.
    enum class Teclas { EnterDetalle, CaracterDetalle, TodoDetalle, TodoAbreYCierra, Ninguna };

    // What the rows are keyed by: the licence or the ring "&Buscar" asks
    // for, and the detail's caption naming it before the row's texts.
    struct Clave {
        lookups::TipoBusqueda busqueda = lookups::TipoBusqueda::Licencia;
        QString prefijoDetalle = QStringLiteral("Licencia N\u00ba : ");
    };
    static Clave porAnilla() {
        return {lookups::TipoBusqueda::Anilla, QStringLiteral("Anilla N\u00ba : ")};
    }

    // The zone filter ("- Todas" and the zones) and its label: the regional
    // windows filter by province under other control names.
    struct Zona {
        // False: a championship without zones lists every row and shows no
        // filter.
        bool filtro = true;
        QString marco = QStringLiteral("Filtrar Zona"); // the frame's caption
        QString prefijo = QStringLiteral("Zona ");      // the label: this and the entry chosen
        QString etiquetaInicial = {}; // the label on opening, when it says otherwise
        QString nombreMarco = QStringLiteral("Frame1");
        QString nombreEtiqueta = QStringLiteral("Label3");
    };

    // The detail of one row: its columns, and whether there is one at all
    // (no button, no key opens it; its frame then goes under other names, so
    // the window's own controls may take theirs). An empty button caption:
    // no button, the keys alone open it.
    struct Detalle {
        bool hay = true;
        QList<ui::ListColumn> columnas = {};
        QString boton = QStringLiteral("D&etalles");
    };

    // The keys: what they do in the standings (Teclas), whether Enter in the
    // window's other controls moves the focus on, whether Escape in the
    // detail closes it.
    struct Teclado {
        Teclas modo = Teclas::EnterDetalle;
        bool enterSiguiente = false;
        bool escapeDetalle = true;
    };

    // The ticks a window's prints read: "Ocultar Licencias", "Ocultar
    // Anillas", each shown or not. The national ones are read from the
    // season's settings (licences, rings); without them a single "Ocultar
    // Anilla" tick lists again when clicked.
    struct Marcas {
        bool licencias = true, anillas = true;
        bool nacionales = true;
        QString nombreLicencias = QStringLiteral("Check2");
        QString nombreAnillas = QStringLiteral("Check3");
        // The rings tick's caption; empty: "Ocultar Anillas" ("Ocultar
        // Anilla" without the national ticks).
        QString textoAnillas = {};
    };

    // The window: its name, title (Label1), caption and size. An empty
    // caption: "Campeonatos Nacionales Año : 20" and the season.
    QString nombre = {};
    QString titulo = {};
    QString caption = {};
    double anchoTwips = 13900, altoTwips = 9500;
    // The standings' columns (the position first) and the totals they list.
    QList<ui::ListColumn> columnas = {};
    ConsultaClasificacion consulta = {};
    // A regional window lists its totals of Campre.mdb (nothing while it is
    // not open), reads no national ticks, and keeps the zone filter and the
    // licence tick off until rows are listed.
    bool regional = false;
    // The standings are read as they are shown (listarLeidas, on a list over
    // them, ListaFilas) instead of held (listar).
    bool filasLeidas = false;
    Clave clave = {};
    Zona zona = {};
    Detalle detalle = {};
    Teclado teclado = {};
    Marcas marcas = {};
};

// The menu for the seasons before 2009 marks its "Campto de &Adultas" button
// in colour when pressed; some windows give it its usual colour back as they
// close. Nothing happens while that menu is not open, which is never opened.
void devolverColorAdultas();

// "Aviso" of a run that computed and lists nothing, saying why (textoSinFilas):
// every standings window shows it the same way.
void avisarSinFilas(ui::Dialogs& dialogos, const QString& motivo);

// The standings frame every national championship window shares: the zone
// filter ("- Todas" and the zones), the standings without gaps, the search
// by whole word, the detail of one row, the ticks that hide licences and
// rings in the prints, and buttons that act only while rows are listed.
// A window gives its columns, its rows' detail and its own print buttons.
class VentanaCampeonato : public listas::VentanaListaBase {
    Q_OBJECT
public:
    // Lists the totals of the zone chosen; the action buttons follow. After
    // a refused or failed run it lists nothing.
    void MostrarClasificacion();
    // "&Buscar": the search dialog, then the first row showing the text.
    void BuscarEnLista();
    // "D&etalles", a double click or Enter in the list.
    void abrirDetalle();
    void cerrarDetalle();

    bool ocultarLicencias() const;
    bool ocultarAnillas() const;
    ui::ListView* detalle() const { return ListView2; }
    const QList<FilaClasificacion>& filas() const { return filas_; }
    // The rows listed, held or read as shown, and a walk over them in list order.
    qint64 filasListadas() const;
    void recorrerFilas(const FilasLeidas::Cada& cada) const;
    // The list on view: lista(), or ListaFilas for standings read as shown.
    QTreeView* listaMostrada() const;
    ui::ModelListView* listaLeida() const { return ListaFilas; }
    QString zonaMostrada() const; // Label3: "Zona " and the combo's text

protected:
    VentanaCampeonato(ProgramState& state, FormaCampeonato forma, QWidget* parent);

    // The rows listed for a zone (empty: every zone). By default the
    // national standings of the form's totals with columnasFila.
    virtual QList<FilaClasificacion> listar(const QString& zona);
    // The same read as shown, for a form with `filasLeidas`.
    virtual std::shared_ptr<const FilasLeidas> listarLeidas(const QString& zona) {
        Q_UNUSED(zona);
        return {};
    }
    // Whether `o` is the list on view.
    bool esLista(const QObject* o) const;
    // After each listing, with whether it listed rows.
    virtual void listado(bool hay) { Q_UNUSED(hay); }
    // The window's columns after the position for one totals row.
    virtual QStringList columnasFila(const db::Reader& fila, const Titular& t);
    // The detail of a listed row: its rows over the detail's columns, and
    // the texts after the prefix in the frame's caption. No rows: the detail
    // keeps what it showed.
    virtual QList<QStringList> filasDetalle(const FilaClasificacion& fila) = 0;
    virtual QString textoDetalle(const QStringList& columnas) const;
    // The members and clubs the listing names the holders from: the working
    // season's by default.
    virtual Miembros miembros();

    // A button of the window's own beside the shared ones, enabled only
    // while rows are listed (or always, when not `soloConFilas`).
    QPushButton* agregarBoton(const QString& caption, const QString& nombre,
                              bool soloConFilas = true);
    // The same, running `accion` when clicked (an error it throws is shown).
    QPushButton* agregarBoton(const QString& caption, const QString& nombre,
                              std::function<void()> accion, bool soloConFilas = true);
    QProgressBar* progreso() const { return ProgressBar1; }
    // A run over several seasons' progress on `barra`: each new season (its
    // index) goes first to `nuevaTemporada` and sets the bar's range anew.
    static std::function<void(int temporada, qint64 hecho, qint64 total)>
    avanceTemporadas(QProgressBar* barra, std::function<void(int temporada)> nuevaTemporada);
    // A computation's progress on the bar, shown at its first row (a
    // listing's staging too, after the computation); while the window
    // computes or lists, each step keeps the program's windows painted.
    std::function<void(qint64 hecho, qint64 total)> avanceBarra();
    // The years typed in the boxes, trimmed. One season typed twice would
    // count its prizes twice: it is refused once, its second box takes the
    // focus and nothing is given.
    std::optional<QStringList> anosEscritos(const QList<QLineEdit*>& cajas);
    // What every staged print row repeats: the title (trimmed), the season's
    // year and the federation's name of the configuration, and the zone
    // shown (trimmed when asked).
    CabeceraInforme cabeceraInforme(bool zonaRecortada = false) const;
    // Runs a window's computation once, 10 ms after the window is first
    // shown, so that the window is up, with its progress bar, meanwhile.
    void calcularAlMostrar(std::function<void()> calculo);
    // Computes, then lists the standings of the zone chosen. `calculo` runs
    // the window's computation and says whether it ran (false: refused,
    // having said why); a database error is shown once. The work tables are
    // shared by every championship of the menu and a refused or failed run
    // leaves another one's rows there: it lists nothing, the list is emptied,
    // nothing is staged for print and the zone filter lists nothing either
    // until a run computes. A run that computed and lists nothing says why
    // (motivoSinFilas). True when it computed.
    bool calcularYListar(const std::function<bool()>& calculo);
    // Why the run under way lists nothing, when the computation knows better
    // than motivoSinFilas; each run starts without one.
    void sinFilasPorque(const QString& motivo) { motivoRun_ = motivo; }
    // Why a run that computed lists nothing: the season has no race of the
    // kind the window reads (claseCarreras), or nothing scored (in the zone
    // chosen).
    virtual QString motivoSinFilas();
    // The race kind (conasofe) the window's results come from: the menu's
    // regional class for a regional window, national ("N") otherwise.
    virtual QString claseCarreras() const;
    QString claseRegional() const; // the menu's ClaseConcursoRegional ("A" when unset)
    // calcularYListar over the window's work database (Campre.mdb for a
    // regional window, Campna.mdb otherwise), refused while it is not open.
    // With `conBarra` the computation gets the bar's progress, an empty
    // callback otherwise.
    bool
    calcularEnBase(bool conBarra,
                   const std::function<void(const std::function<void(qint64, qint64)>&)>& calculo);
    // "Aviso" with how many results scored nothing for want of a
    // reference; none, nothing is shown.
    void avisarSinReferencia(qint64 resultados);
    // Stages the rows a print reads and prints the template from the menu's
    // national folder; the selection ends on the last row, as the print walks
    // the list. A database failure is shown once.
    void imprimirLista(const QString& plantilla, const std::function<QList<FilaInforme>()>& filas);
    QGroupBox* marcoZona() const { return Frame1; }
    QLabel* etiquetaZona() const { return Label3; }
    QCheckBox* casillaLicencias() const { return Check2; }
    // The row of the zone filter, for a window's own boxes beside it.
    QHBoxLayout* filaFiltros() const { return filtros_; }
    // The window's main column, for a window's own frames.
    QVBoxLayout* columna() const { return columna_; }
    // A frame of the window's own, above the list (or under it, above the
    // progress bar and the buttons).
    void agregarMarco(QWidget* marco, bool bajoLista = false);
    // A button of the detail frame, beside its "Salir".
    QPushButton* agregarBotonDetalle(const QString& caption, const QString& nombre);
    // The zone filter and its label shown or hidden.
    void mostrarFiltro(bool visible);
    // "&Salir" (not the close box) gives the menu's adults button its colour back.
    void salirDevuelveColor() { devuelveColor_ = true; }
    QComboBox* filtroZona() const { return Combo1; }

    // The season's races and members, read once when first asked for.
    const DatosTemporada& datos();
    // The first columns of a detail row of the season's race `codigo`: the
    // code, the race's name and its date (empty for a race the season lacks).
    QStringList carreraDetalle(const QString& codigo);

    const FormaCampeonato forma;

    // The base's maintenance hooks, which a standings window does not use.
    void clistc() override { MostrarClasificacion(); }
    void clistn() override { MostrarClasificacion(); }
    void mostrarDetalle(const QString&) override {}
    QString nombreBuscado(const QString&) override { return {}; }
    bool existeCodigo(const QString&) override { return false; }
    void cambiarCodigo(const QString&, const QString&) override {}
    void borrar() override {}
    void abrirRegistro(Modo) override { abrirDetalle(); }
    void colocar(const listas::ControlesLista& c) override;
    bool filtrar(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // Runs a computation or a listing with the program's windows kept
    // painted and their input held (ui::TrabajoLargo); nests.
    void pintarDurante(const std::function<void()>& trabajo);
    void listarZona();
    void buscarEnLeidas();
    void llenarZonas();
    void habilitar(bool hay);
    void vaciar();
    // The place of the row selected on view (-1: none), and selecting one.
    qint64 filaElegida() const;
    void elegirFila(qint64 i);
    void mostrarLeidas(std::shared_ptr<const FilasLeidas> filas);

    QList<FilaClasificacion> filas_;
    std::shared_ptr<const FilasLeidas> leidas_;
    ui::ModelListView* ListaFilas = nullptr;
    QAbstractItemModel* modelo_ = nullptr;
    bool fallido_ = false; // the last run was refused or failed
    ui::TrabajoLargo* trabajo_ = nullptr;
    QString motivoRun_;
    bool devuelveColor_ = false;
    std::optional<DatosTemporada> datos_;
    std::function<void()> alMostrar_;
    QList<QPushButton*> acciones_;
    QHBoxLayout* botones_ = nullptr;
    QHBoxLayout* filtros_ = nullptr;
    QVBoxLayout* columna_ = nullptr;
    QVBoxLayout* cuerpo_ = nullptr;
    QHBoxLayout* botonesDetalle_ = nullptr;
    QGroupBox* Frame1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* Label3 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check3 = nullptr;
    QGroupBox* Frame2 = nullptr;
    ui::ListView* ListView2 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command10 = nullptr;
    QPushButton* Command2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
};

} // namespace campeonatos
