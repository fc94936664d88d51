/*
 * Runs a championship window from the form it is given: a calculation fills the work tables, the
 * standings are listed for the chosen zone, and the selected row can open a detail list below.
 * Rows are either held in filas_ or read from their table as they are shown, through leidas_;
 * filasListadas, recorrerFilas, filaElegida and elegirFila serve both kinds, so other code need
 * not ask which is in use. Calculation and listing share one long job through trabajo_, and a
 * failed calculation sets fallido_, which keeps the window empty until a later one succeeds.
 */
#include "championships/comun/VentanaCampeonato.h"

#include "championships/comun/ClaveGrupo.h"
#include "championships/comun/Contexto.h"
#include "championships/comun/SinFilas.h"
#include "championships/comun/ValoresInforme.h"
#include "common/impresion/PresentadorVentana.h"
#include "common/lookups/Protocolo.h"
#include "core/NombresVentanas.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Reader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TrabajoLargo.h"
#include "platform/ui/Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

listas::DisposicionLista disposicion(const FormaCampeonato& f) {
    listas::DisposicionLista d;
    d.nombre = f.nombre;
    d.titulo = f.titulo;
    // Without a caption of its own the form gets this one with no year; the constructor sets the
    // title again later, with AnoTrabajo added.
    d.caption = f.caption.isEmpty() ? u"Campeonatos Nacionales A\u00f1o : 20"_s : f.caption;
    d.columnas = f.columnas;
    d.partes = {.titulo = true,
                .orden = false,
                .busqueda = false,
                .alta = false,
                .cambio = false,
                .panel = false};
    d.anchoTwips = f.anchoTwips;
    d.altoTwips = f.altoTwips;
    // The toolbar's legend, never shown here, leaves the frames' names to the window.
    d.barra.nombreLeyenda = u"LeyendaBarra"_s;
    return d;
}

} // namespace

// Reads only the rowids, in the order asked, so a long table costs one integer per row. The number
// of rows is fixed here, while their contents are read later from the table. The base is kept as a
// pointer and must outlive this object, and `orden` may not be empty, since "order by" is written
// in any case.
TablaLeida::TablaLeida(db::Database& base, const QString& columnas, const QString& tabla,
                       const QString& donde, db::Params valores, const QString& orden, Hacer hacer)
    : base_(&base), select_(u"select "_s + columnas + u" from "_s + tabla),
      donde_(donde.isEmpty() ? QString() : u" where "_s + donde), orden_(u" order by "_s + orden),
      valores_(std::move(valores)), hacer_(std::move(hacer)) {
    // The parameters come from valores_, because valores has already been moved from.
    db::Reader r = base.read(u"select rowid from "_s + tabla + donde_ + orden_, valores_);
    while (r.next()) {
        rowids_.push_back(r.value(0).toLongLong());
    }
}

// An index out of range, or a row deleted since the rowids were read, gives an empty row. The
// rowid alone picks the row, so the filter and its parameters are not needed again.
FilaClasificacion TablaLeida::fila(qint64 i) const {
    if (i < 0 || i >= cuantas()) {
        return {};
    }
    db::Reader r = base_->read(select_ + u" where rowid = ?"_s, {rowids_[static_cast<size_t>(i)]});
    return r.next() ? hacer_(r, i) : FilaClasificacion{};
}

db::Reader TablaLeida::enOrden() const {
    return base_->read(select_ + donde_ + orden_, valores_);
}

// Goes through the rows with one query instead of one per row, until `cada` returns false. The
// index is counted along the reader, so it names the same row as fila(i) only while the table
// stands as it did when the rowids were read and `orden` leaves no ties.
void TablaLeida::recorrer(const Cada& cada) const {
    db::Reader r = enOrden();
    for (qint64 i = 0; i < cuantas() && r.next(); ++i) {
        if (!cada(i, hacer_(r, i))) {
            return;
        }
    }
}

// Finds the menu by its object name among the top-level windows and clears the style sheet of its
// Command1, which then takes its look from its parents or the application again. A hidden menu is
// left as it is.
void devolverColorAdultas() {
    for (QWidget* menu : QApplication::topLevelWidgets()) {
        if (menu->objectName() != core::ventanas::Camptos || !menu->isVisible()) {
            continue;
        }
        // The menu's own button, not one of a window opened over it.
        for (QPushButton* b : menu->findChildren<QPushButton*>(u"Command1"_s)) {
            if (b->window() == menu) {
                b->setStyleSheet({});
            }
        }
    }
}

void avisarSinFilas(ui::Dialogs& dialogos, const QString& motivo) {
    dialogos.message(textoSinFilas(motivo), ui::Buttons::Ok, ui::Icon::Information, u"Aviso"_s);
}

// The base is initialised before forma, so disposicion(f) still sees the whole form. In the body
// only forma may be used, as f has been moved from by then.
VentanaCampeonato::VentanaCampeonato(ProgramState& state, FormaCampeonato f, QWidget* parent)
    : listas::VentanaListaBase(state, disposicion(f), parent), forma(std::move(f)) {
    setObjectName(forma.nombre);
    // Without zones the filter is there but hidden and under other names, so
    // the window's own controls may take its names.
    Frame1 = ui::groupBox(this, forma.zona.marco,
                          forma.zona.filtro ? forma.zona.nombreMarco : u"MarcoZona"_s);
    Combo1 = ui::comboBox(Frame1, forma.zona.filtro ? u"Combo1"_s : u"ComboZona"_s);
    (new QHBoxLayout(Frame1))->addWidget(Combo1);
    Label3 = ui::label(this, u"Zona - Todas"_s,
                       forma.zona.filtro ? forma.zona.nombreEtiqueta : u"EtiquetaZona"_s);
    Check2 = ui::checkBox(this, u"Ocultar Licencias"_s, forma.marcas.nombreLicencias);
    Check3 = ui::checkBox(this,
                          !forma.marcas.textoAnillas.isEmpty() ? forma.marcas.textoAnillas
                          : forma.marcas.nacionales            ? u"Ocultar Anillas"_s
                                                               : u"Ocultar Anilla"_s,
                          forma.marcas.nombreAnillas);
    if (!forma.marcas.licencias) {
        Check2->hide();
    }
    if (!forma.marcas.anillas) {
        Check3->hide();
    }
    // The detail frame is built even for a form without detail, so the layout and the key handling
    // need no null test. Its other names then leave "Frame2", "ListView2" and "Command7" free for
    // the window's own controls.
    Frame2 = ui::groupBox(this, {}, forma.detalle.hay ? u"Frame2"_s : u"MarcoDetalle"_s);
    ListView2 = new ui::ListView(Frame2);
    ListView2->setObjectName(forma.detalle.hay ? u"ListView2"_s : u"ListaDetalle"_s);
    ListView2->setColumns(forma.detalle.columnas);
    Command7 =
        ui::button(Frame2, u"Salir"_s, forma.detalle.hay ? u"Command7"_s : u"SalirDetalle"_s);
    auto* v2 = new QVBoxLayout(Frame2);
    v2->addWidget(ListView2, 1);
    auto* h2 = new QHBoxLayout;
    botonesDetalle_ = h2;
    h2->addStretch();
    h2->addWidget(Command7);
    v2->addLayout(h2);
    Frame2->hide();
    ListView2->installEventFilter(this);
    Command1 = ui::button(this, u"&Buscar"_s, u"Command1"_s);
    // acciones_ holds the buttons that need listed rows. habilitar switches them together, and
    // agregarBoton takes its size as the place of the next one, so its order has to match the
    // button row.
    acciones_ = {Command1};
    if (forma.detalle.hay && !forma.detalle.boton.isEmpty()) {
        Command10 = ui::button(this, forma.detalle.boton, u"Command10"_s);
        acciones_.append(Command10);
    }
    Command2 = ui::button(this, u"&Salir"_s, u"Command2"_s);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ProgressBar1->hide();
    if (forma.filasLeidas) {
        ListaFilas = new ui::ModelListView(this);
        ListaFilas->setObjectName(u"ListaFilas"_s);
        ListaFilas->setColumns(forma.columnas);
        ListaFilas->installEventFilter(this);
        connect(ListaFilas, &QAbstractItemView::doubleClicked, this, [this] {
            proteger([this] {
                if (filasListadas() > 0) {
                    abrirRegistro(Modo::Consulta);
                }
            });
        });
        // An empty model from the start gives the view a selection model, which filaElegida and
        // elegirFila use without a test.
        mostrarLeidas(nullptr);
    }

    // The controls above must exist before the window is built, because colocar puts them into the
    // layout.
    construir(true);
    // The standings show every column, points included, inside the window.
    lista()->setColumnsFitWidth(true);
    setWindowTitle(forma.caption.isEmpty()
                       ? u"Campeonatos Nacionales A\u00f1o : 20"_s + s.AnoTrabajo
                       : forma.caption);
    // The zones go in before Label3 gets its first text, which is made from the combo's current
    // entry.
    llenarZonas();
    if (forma.regional) {
        // The zones wait for the first standings.
        Frame1->setEnabled(false);
    } else if (forma.marcas.nacionales) {
        Check2->setChecked(db::textOrEmpty(s.rsCamptos, u"Qlic"_s) == u"S"_s);
        Check3->setChecked(db::textOrEmpty(s.rsCamptos, u"QAni"_s) == u"S"_s);
    }
    // Without the national marks Check2 is hidden whatever marcas.licencias says, and a click on
    // Check3 lists the standings again so that the rings follow the mark.
    if (!forma.marcas.nacionales) {
        Check2->hide();
        ui::onClicked(Check3, s.services.dialogs, [this] { MostrarClasificacion(); });
    }
    Label3->setText(forma.zona.etiquetaInicial.isEmpty()
                        ? forma.zona.prefijo + Combo1->currentText()
                        : forma.zona.etiquetaInicial);
    // activated comes only from the user's choice, not from setCurrentIndex, so filling the zones
    // lists nothing. It also comes when the same zone is chosen again, which then lists it anew.
    // The label changes first, since zonaMostrada reads the zone from it.
    connect(Combo1, &QComboBox::activated, this, [this] {
        proteger([this] {
            Label3->setText(forma.zona.prefijo + Combo1->currentText());
            MostrarClasificacion();
        });
    });
    if (!forma.zona.filtro) {
        Frame1->hide();
        Label3->hide();
    }
    // Nothing is listed yet, so the row buttons wait until listarZona finds rows.
    habilitar(false);

    ui::onClicked(Command1, s.services.dialogs, [this] { BuscarEnLista(); });
    if (Command10) {
        ui::onClicked(Command10, s.services.dialogs, [this] { abrirDetalle(); });
    }
    ui::onClicked(Command7, s.services.dialogs, [this] { cerrarDetalle(); });
    ui::onClicked(Command2, s.services.dialogs, [this] {
        if (devuelveColor_) {
            devolverColorAdultas();
        }
        close();
    });
}

void VentanaCampeonato::colocar(const listas::ControlesLista& c) {
    c.barra->hide();
    auto* v = new QVBoxLayout(this);
    columna_ = v;
    v->addWidget(c.titulo);
    auto* filtros = new QHBoxLayout;
    filtros_ = filtros;
    filtros->addWidget(Frame1);
    filtros->addWidget(Label3);
    filtros->addStretch();
    filtros->addWidget(Check2);
    filtros->addWidget(Check3);
    v->addLayout(filtros);
    cuerpo_ = v;
    // The base's list still exists and lista() still returns it, but it stays hidden and outside
    // this layout. Code that places or focuses the visible list has to go through listaMostrada.
    if (ListaFilas) {
        c.lista->hide();
    }
    v->addWidget(ListaFilas ? static_cast<QWidget*>(ListaFilas) : c.lista, 3);
    v->addWidget(Frame2, 2);
    v->addWidget(ProgressBar1);
    botones_ = new QHBoxLayout;
    botones_->addWidget(Command1);
    if (Command10) {
        botones_->addWidget(Command10);
    }
    botones_->addStretch();
    botones_->addWidget(Command2);
    v->addLayout(botones_);
}

// Needs the button row made by colocar. A button that works without rows stands after those of
// acciones_, whichever is added first.
QPushButton* VentanaCampeonato::agregarBoton(const QString& caption, const QString& nombre,
                                             bool soloConFilas) {
    QPushButton* b = ui::button(this, caption, nombre);
    if (!soloConFilas) {
        // With Command1, Command10, the stretch and Command2 in the row, Command2 is at 3, so the
        // button goes in at 2 and pushes the stretch to the right.
        botones_->insertWidget(botones_->indexOf(Command2) - 1, b); // before the stretch
        return b;
    }
    // After the shared actions, before the stretch that keeps "&Salir" apart.
    botones_->insertWidget(static_cast<int>(acciones_.size()), b);
    acciones_.append(b);
    // The button may be added when rows are already listed, so its state comes from the list
    // instead of waiting for the next habilitar.
    b->setEnabled(filasListadas() > 0);
    return b;
}

QPushButton* VentanaCampeonato::agregarBoton(const QString& caption, const QString& nombre,
                                             std::function<void()> accion, bool soloConFilas) {
    QPushButton* b = agregarBoton(caption, nombre, soloConFilas);
    ui::onClicked(b, s.services.dialogs, std::move(accion));
    return b;
}

// Makes a progress function for a calculation over several seasons. It remembers the last season
// in `actual`; -1 makes the first call count as a new season, even season 0. At each change
// nuevaTemporada runs before the bar gets its new maximum.
std::function<void(int, qint64, qint64)>
VentanaCampeonato::avanceTemporadas(QProgressBar* barra, std::function<void(int)> nuevaTemporada) {
    return [barra, nuevaTemporada = std::move(nuevaTemporada),
            actual = -1](int temporada, qint64 hecho, qint64 total) mutable {
        if (temporada != actual) {
            actual = temporada;
            nuevaTemporada(temporada);
            // One more than the total, so the bar is still short of full when the last step is
            // reported. QProgressBar counts in int, hence the cut at INT_MAX.
            barra->setMaximum(static_cast<int>(std::min<qint64>(total + 1, INT_MAX)));
        }
        barra->setValue(static_cast<int>(std::min<qint64>(hecho, INT_MAX)));
    };
}

// Makes a progress function that expects its count to begin at 1: that call sets the maximum,
// shows the bar and chooses the step. A second pass starting again from 1 sets them anew.
std::function<void(qint64, qint64)> VentanaCampeonato::avanceBarra() {
    QProgressBar* barra = ProgressBar1;
    return [this, barra, paso = qint64(1)](qint64 hecho, qint64 total) mutable {
        if (hecho == 1) {
            barra->setMaximum(static_cast<int>(std::min<qint64>(total + 1, INT_MAX)));
            barra->show();
            // A few hundred steps: a season's results do not move it one by one.
            paso = std::max<qint64>(1, total / 500);
        }
        if (hecho != 1 && hecho != total && hecho % paso != 0) {
            return;
        }
        barra->setValue(static_cast<int>(std::min<qint64>(hecho, INT_MAX)));
        if (trabajo_) {
            trabajo_->pintar();
        }
    };
}

// Runs `trabajo` inside one long job. A nested call, such as the listing that calcularYListar
// starts, joins the job already open instead of opening a second.
void VentanaCampeonato::pintarDurante(const std::function<void()>& trabajo) {
    if (trabajo_) {
        trabajo();
        return;
    }
    ui::TrabajoLargo t;
    trabajo_ = &t;
    // trabajo_ points to a local object, so it has to be cleared on every way out, an exception
    // included; otherwise avanceBarra would paint through a dangling pointer.
    const auto fin = qScopeGuard([this] { trabajo_ = nullptr; });
    t.pintar();
    trabajo();
}

// Returns the trimmed years in the order of the boxes, empty ones kept so that positions still
// match. Years are compared as text, and empty boxes may repeat.
std::optional<QStringList> VentanaCampeonato::anosEscritos(const QList<QLineEdit*>& cajas) {
    QStringList anos;
    for (QLineEdit* t : cajas) {
        anos << t->text().trimmed();
    }
    for (int i = 1; i < anos.size(); ++i) {
        // indexOf gives the first place of the year: with 2019, 2020, 2019 the third box finds 0,
        // which is below 2, so that box gets the focus and the caller gets nullopt.
        if (!anos[i].isEmpty() && anos.indexOf(anos[i]) < i) {
            s.services.dialogs->message(u"El a\u00f1o "_s + anos[i] +
                                            u" est\u00e1 escrito dos veces"_s,
                                        ui::Buttons::Ok, ui::Icon::Exclamation, u"Aviso"_s);
            cajas[i]->setFocus();
            return std::nullopt;
        }
    }
    return anos;
}

CabeceraInforme VentanaCampeonato::cabeceraInforme(bool zonaRecortada) const {
    const QString zona = zonaMostrada();
    return {forma.titulo.trimmed(), db::textOrEmpty(s.rsConfig, u"confano"_s),
            db::textOrEmpty(s.rsConfig, u"confnosist"_s), zonaRecortada ? zona.trimmed() : zona};
}

// Only stores the calculation; showEvent starts it. Set after the window is shown, it waits for
// the next show event.
void VentanaCampeonato::calcularAlMostrar(std::function<void()> calculo) {
    alMostrar_ = std::move(calculo);
}

// Calculates and then lists within one long job, and tells whether the calculation succeeded. A
// database error counts as a failure and is shown here; other exceptions pass to the caller.
bool VentanaCampeonato::calcularYListar(const std::function<bool()>& calculo) {
    bool hecho = false;
    // Cleared before the run, so a reason left by an earlier calculation cannot explain this one's
    // empty list.
    motivoRun_.clear();
    pintarDurante([&] {
        try {
            hecho = calculo();
        } catch (const db::Error& e) {
            ProgressBar1->hide();
            mostrarError(e.description());
        }
        // Has to be set before the listing: MostrarClasificacion reads it and, after a failure,
        // empties the window instead of showing what the tables hold.
        fallido_ = !hecho;
        MostrarClasificacion();
    });
    // The notice comes after pintarDurante has returned, so the long job is over when the message
    // box opens. A failed calculation gets no such notice.
    if (hecho && filasListadas() == 0) {
        try {
            avisarSinFilas(*s.services.dialogs,
                           motivoRun_.isEmpty() ? motivoSinFilas() : motivoRun_);
        } catch (const db::Error& e) {
            mostrarError(e.description());
        }
    }
    return hecho;
}

QString VentanaCampeonato::motivoSinFilas() {
    // The qualifier is needed because this method hides the free function of the same name. Index
    // 0 is "- Todas", for which the reason is sought without a zone.
    return campeonatos::motivoSinFilas(s.dbPal, datos(), claseCarreras(),
                                       Combo1->currentIndex() > 0 ? zonaMostrada() : QString());
}

QString VentanaCampeonato::claseCarreras() const {
    return forma.regional ? claseRegional() : u"N"_s;
}

QString VentanaCampeonato::claseRegional() const {
    // Opened without a menu that set it, the regional races.
    const QString c = s.campeonato.ClaseConcursoRegional.trimmed();
    return c.isEmpty() ? u"A"_s : c;
}

// Runs `calculo` through calcularYListar once the work database is known to be open. If it is
// closed the result is false, which empties the window as a failure does, without a message.
bool VentanaCampeonato::calcularEnBase(
    bool conBarra, const std::function<void(const std::function<void(qint64, qint64)>&)>& calculo) {
    return calcularYListar([&] {
        // Opened without the menu's work database there is nothing to compute into.
        if (!(forma.regional ? s.campeonato.dbCampre : s.campeonato.dbCampna).isOpen()) {
            return false;
        }
        if (conBarra) {
            // Shown with the window, before the computation reads anything.
            ProgressBar1->reset();
            ProgressBar1->show();
            // trabajo_ is set here because calcularYListar runs this function inside
            // pintarDurante.
            trabajo_->pintar();
        }
        // Without a bar `calculo` receives an empty function and must test it before calling,
        // since calling an empty std::function throws.
        calculo(conBarra ? avanceBarra() : std::function<void(qint64, qint64)>{});
        return true;
    });
}

void VentanaCampeonato::avisarSinReferencia(qint64 resultados) {
    if (resultados > 0) {
        s.services.dialogs->message(avisoSinReferencia(resultados), ui::Buttons::Ok,
                                    ui::Icon::Information, u"Aviso"_s);
    }
}

void VentanaCampeonato::imprimirLista(const QString& plantilla,
                                      const std::function<QList<FilaInforme>()>& filas) {
    try {
        // The rows are gathered before the selection moves to the last row, so `filas` can still
        // use the row the user had chosen. If it fails, the selection stays where it was.
        const QList<FilaInforme> f = filas();
        if (filasListadas() > 0) {
            elegirFila(filasListadas() - 1);
        }
        imprimirNacional(s, plantilla, s.campeonato.RutaInformesNacionales, f,
                         *impresion::PresentadorVentana(s, this));
    } catch (const db::Error& e) {
        mostrarError(e.description());
    }
}

// Inserts the frame just above the shown list or, with bajoLista, just above the progress bar,
// which is below the detail frame as well. Several frames added at the same place stand in the
// order of the calls.
void VentanaCampeonato::agregarMarco(QWidget* marco, bool bajoLista) {
    cuerpo_->insertWidget(
        cuerpo_->indexOf(bajoLista ? static_cast<QWidget*>(ProgressBar1) : listaMostrada()), marco);
}

QPushButton* VentanaCampeonato::agregarBotonDetalle(const QString& caption, const QString& nombre) {
    QPushButton* b = ui::button(Frame2, caption, nombre);
    botonesDetalle_->insertWidget(botonesDetalle_->indexOf(Command7), b);
    return b;
}

// Changes visibility only: the combo keeps its choice, and listarZona goes on filtering by it.
void VentanaCampeonato::mostrarFiltro(bool visible) {
    Frame1->setVisible(visible);
    Label3->setVisible(visible);
}

// Fills the combo with "- Todas" and one "codigo nombre" entry per zone. listarZona hands the
// entry's text to zonaFiltro, so a change of this form has to be made there too. The walk leaves
// the shared rsZona past its last row.
void VentanaCampeonato::llenarZonas() {
    Combo1->clear();
    Combo1->addItem(u"- Todas"_s);
    db::Recordset& z = s.rsZona;
    // An empty zone table has no first row to move to.
    if (z.isOpen() && !(z.bof() && z.eof())) {
        for (z.moveFirst(); !z.eof(); z.moveNext()) {
            Combo1->addItem(z.text(u"codigo"_s) + u' ' + z.text(u"nombre"_s));
        }
    }
    Combo1->setCurrentIndex(0);
    ui::limitTo(Combo1, 30);
}

// Gives the label's full text, prefix included, and not the bare zone code; without a zone filter
// it is empty.
QString VentanaCampeonato::zonaMostrada() const {
    return forma.zona.filtro ? Label3->text() : QString();
}

bool VentanaCampeonato::ocultarLicencias() const {
    return Check2 && Check2->isChecked();
}

bool VentanaCampeonato::ocultarAnillas() const {
    return Check3 && Check3->isChecked();
}

// In a regional window rows open the zone filter, but their absence does not close it: after
// choosing a zone without rows the user must still be able to pick another. Only vaciar closes it
// again.
void VentanaCampeonato::habilitar(bool hay) {
    for (QPushButton* b : acciones_) {
        b->setEnabled(hay);
    }
    if (forma.regional) {
        Check2->setEnabled(hay);
        if (hay) {
            Frame1->setEnabled(true);
        }
    }
}

void VentanaCampeonato::vaciar() {
    filas_.clear();
    lista()->clearRows();
    if (ListaFilas) {
        mostrarLeidas(nullptr);
    }
    habilitar(false);
    if (forma.regional) {
        Frame1->setEnabled(false);
    }
    ProgressBar1->hide();
}

void VentanaCampeonato::MostrarClasificacion() {
    if (fallido_) {
        vaciar();
        return;
    }
    pintarDurante([this] { listarZona(); });
}

// Lists the chosen zone in either kind of list. A database error is shown and leaves no rows, and
// the steps after the branches still run, so the buttons are switched off and the bar is hidden.
void VentanaCampeonato::listarZona() {
    const QString zona = zonaFiltro(Combo1->currentText());
    if (ListaFilas) {
        std::shared_ptr<const FilasLeidas> leidas;
        try {
            leidas = listarLeidas(zona);
        } catch (const db::Error& e) {
            leidas.reset();
            mostrarError(e.description());
        }
        mostrarLeidas(std::move(leidas));
    } else {
        QList<FilaClasificacion> filas;
        try {
            filas = listar(zona);
        } catch (const db::Error& e) {
            filas.clear();
            mostrarError(e.description());
        }
        filas_ = filas;
        ui::ListView* l = lista();
        // Repainting stops while the rows are replaced, so the list is not drawn empty in between.
        l->setUpdatesEnabled(false);
        l->clearRows();
        QList<ui::ListView::NewRow> nuevas;
        nuevas.reserve(filas_.size());
        for (const FilaClasificacion& f : filas_) {
            nuevas.append({f.clave, f.columnas});
        }
        l->addRows(nuevas);
        l->setUpdatesEnabled(true);
    }
    if (filasListadas() > 0) {
        elegirFila(0);
    }
    habilitar(filasListadas() > 0);
    // Called after the first row is selected and the buttons are switched, so what a window does
    // in `listado` is not undone by those steps.
    listado(filasListadas() > 0);
    ProgressBar1->hide();
}

// Puts a new model on the view for each listing; null gives an empty one. The functions hold their
// own share of the rows, which therefore live as long as the model does, even after leidas_
// changes.
void VentanaCampeonato::mostrarLeidas(std::shared_ptr<const FilasLeidas> filas) {
    leidas_ = std::move(filas);
    QAbstractItemModel* antes = std::exchange(
        modelo_, new ui::ReadRowsModel([f = leidas_] { return f ? f->cuantas() : 0; },
                                       [f = leidas_](qint64 i) { return f->fila(i).columnas; },
                                       forma.columnas, this));
    ListaFilas->setModel(modelo_);
    // The old model goes only after the view has the new one, so the view never points to a
    // deleted model.
    delete antes;
}

// A window with read rows leaves filas_ empty, so before its first listing or after vaciar this
// gives 0.
qint64 VentanaCampeonato::filasListadas() const {
    return leidas_ ? leidas_->cuantas() : filas_.size();
}

void VentanaCampeonato::recorrerFilas(const FilasLeidas::Cada& cada) const {
    if (leidas_) {
        leidas_->recorrer(cada);
        return;
    }
    for (qsizetype i = 0; i < filas_.size(); ++i) {
        if (!cada(i, filas_[i])) {
            return;
        }
    }
}

QTreeView* VentanaCampeonato::listaMostrada() const {
    return ListaFilas ? static_cast<QTreeView*>(ListaFilas) : lista();
}

bool VentanaCampeonato::esLista(const QObject* o) const {
    return o == lista() || (ListaFilas && o == ListaFilas);
}

qint64 VentanaCampeonato::filaElegida() const {
    if (ListaFilas) {
        const QModelIndexList elegidas = ListaFilas->selectionModel()->selectedRows();
        return elegidas.isEmpty() ? -1 : elegidas.first().row();
    }
    QTreeWidgetItem* fila = lista()->selectedRow();
    return fila ? lista()->indexOfTopLevelItem(fila) : -1;
}

// `i` must be a listed row; the callers check that there is one first.
void VentanaCampeonato::elegirFila(qint64 i) {
    if (!ListaFilas) {
        lista()->selectRow(lista()->row(static_cast<int>(i)));
        return;
    }
    const QModelIndex fila = modelo_->index(static_cast<int>(i), 0);
    // Both flags are needed: ClearAndSelect drops the earlier selection, and Rows extends the new
    // one to the whole row, which selectedRows in filaElegida requires.
    ListaFilas->selectionModel()->setCurrentIndex(fila, QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
    ListaFilas->scrollTo(fila);
}

QList<FilaClasificacion> VentanaCampeonato::listar(const QString& zona) {
    db::Database& base = forma.regional ? s.campeonato.dbCampre : s.campeonato.dbCampna;
    // Opened without the menu's work database there is nothing to list.
    if (forma.regional && !base.isOpen()) {
        return {};
    }
    // The members are read again at each listing, unlike datos(), which is kept, so a change in
    // them shows the next time the standings are listed.
    const Miembros m = miembros();
    return clasificar(base, forma.consulta, zona, m,
                      [this](const db::Reader& r, const Titular& t) { return columnasFila(r, t); });
}

// A window whose rows come through `listar` gives their columns by overriding this; the default
// yields none.
QStringList VentanaCampeonato::columnasFila(const db::Reader&, const Titular&) {
    return {};
}

void VentanaCampeonato::BuscarEnLista() {
    if (ListaFilas) {
        buscarEnLeidas();
        return;
    }
    ui::ListView* l = lista();
    if (lookups::pedirBusqueda(s, forma.clave.busqueda, this)) {
        QTreeWidgetItem* antes = l->selectedRow();
        // pedirBusqueda leaves the text asked for in s.TextoBuscado. If nothing matches, the row
        // selected before is selected again.
        const int i = buscarPalabra(l->rowTexts(), s.TextoBuscado);
        if (i < 0) {
            s.services.dialogs->message(u"No se ha encontrado"_s, ui::Buttons::Ok,
                                        ui::Icon::Information);
            if (antes) {
                l->selectRow(antes);
            }
        } else {
            l->clearSelection();
            l->selectRow(l->row(i));
            l->setFocus();
            // sendEvent delivers the key at once, so the event can live on the stack. It carries
            // no text, so filtrar does not take it for a character that opens the detail.
            QKeyEvent derecha(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            QApplication::sendEvent(l, &derecha);
        }
    }
    l->setFocus();
}

// The same search over read rows. It starts at the first row whatever the selection, so repeating
// it with the same text finds the same row; returning false ends the walk at the first match.
void VentanaCampeonato::buscarEnLeidas() {
    if (lookups::pedirBusqueda(s, forma.clave.busqueda, this)) {
        const qint64 antes = filaElegida();
        qint64 hallada = -1;
        recorrerFilas([&](qint64 i, const FilaClasificacion& f) {
            if (muestraPalabra(f.columnas, s.TextoBuscado)) {
                hallada = i;
                return false;
            }
            return true;
        });
        if (hallada < 0) {
            s.services.dialogs->message(u"No se ha encontrado"_s, ui::Buttons::Ok,
                                        ui::Icon::Information);
            if (antes >= 0) {
                elegirFila(antes);
            }
        } else {
            elegirFila(hallada);
        }
    }
    ListaFilas->setFocus();
}

// Reads the season's data at the first call and keeps it in datos_, so later changes in dbPal are
// not seen through it. The reference points into datos_ and is valid only while that stays set.
const DatosTemporada& VentanaCampeonato::datos() {
    if (!datos_) {
        datos_ = leerDatosTemporada(s.dbPal);
    }
    return *datos_;
}

// A race code the season does not hold still gives its three columns, with name and date empty.
QStringList VentanaCampeonato::carreraDetalle(const QString& codigo) {
    const ConcursoTemporada* k = datos().concurso(codigo);
    return {codigo, k ? k->conombre : QString(), k ? fecha(k->cofecha) : QString()};
}

Miembros VentanaCampeonato::miembros() {
    return leerMiembros(s.dbPal, anoCampeonato(s));
}

QString VentanaCampeonato::textoDetalle(const QStringList& columnas) const {
    return columnas.value(1) + u"   "_s + columnas.value(2);
}

void VentanaCampeonato::abrirDetalle() {
    if (!forma.detalle.hay) {
        return;
    }
    const qint64 i = filaElegida();
    // filaElegida gives -1 when no row is selected.
    if (i < 0 || i >= filasListadas()) {
        return;
    }
    const FilaClasificacion elegida = leidas_ ? leidas_->fila(i) : filas_[i];
    Frame2->setTitle(forma.clave.prefijoDetalle + textoDetalle(elegida.columnas));
    Frame2->show();
    // With the focus here, Escape reaches filtrar as a key of the detail list and can close it.
    ListView2->setFocus();
    const QList<QStringList> filas = filasDetalle(elegida);
    if (filas.isEmpty()) {
        return;
    }
    QList<ui::ListView::NewRow> nuevas;
    for (const QStringList& f : filas) {
        // The first column serves as the row's key as well.
        nuevas.append({f.value(0), f});
    }
    ListView2->clearRows();
    ListView2->addRows(nuevas);
}

void VentanaCampeonato::cerrarDetalle() {
    Frame2->hide();
    listaMostrada()->setFocus();
}

void VentanaCampeonato::showEvent(QShowEvent* e) {
    listas::VentanaListaBase::showEvent(e);
    if (forma.teclado.enterSiguiente) {
        // Every control, those a window added too, hands Enter to the window.
        for (QWidget* w : findChildren<QWidget*>()) {
            // The window may be shown more than once: Qt does not install the same filter twice,
            // it only moves it to the front.
            w->installEventFilter(this);
        }
    }
    if (alMostrar_) {
        // The exchange empties alMostrar_, so the calculation runs only at the first show. The
        // short delay lets control return to the event loop before the work begins, and with
        // `this` as context the timer does nothing once the window is destroyed.
        QTimer::singleShot(10, this, std::exchange(alMostrar_, {}));
    }
}

// Decides who gets a key, in this order: the detail list, the standings, Enter moving between
// controls, the read rows' own keys, then the base. Returning true consumes the key, so an earlier
// branch hides the later ones.
bool VentanaCampeonato::filtrar(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) {
        return listas::VentanaListaBase::filtrar(o, e);
    }
    const auto* k = static_cast<QKeyEvent*>(e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // A space is printable and counts as a character. Enter and Escape carry control characters,
    // so they are tested by key code.
    const bool caracter = !k->text().isEmpty() && k->text()[0].isPrint();
    using Teclas = FormaCampeonato::Teclas;
    const Teclas modo = forma.teclado.modo;
    const bool todo = modo == Teclas::TodoDetalle || modo == Teclas::TodoAbreYCierra;
    if (o == ListView2 &&
        (k->key() == Qt::Key_Escape || (modo == Teclas::TodoAbreYCierra && (enter || caracter)))) {
        // The key is consumed either way: with escapeDetalle off, it does nothing in the detail
        // list and does not reach the base.
        if (forma.teclado.escapeDetalle) {
            cerrarDetalle();
        }
        return true;
    }
    if (esLista(o) && modo != Teclas::EnterDetalle) {
        const bool abre =
            (todo && (enter || caracter)) || (modo == Teclas::CaracterDetalle && caracter);
        if (abre) {
            abrirDetalle();
            return true;
        }
        if (enter) {
            focusNextChild();
            return true;
        }
    }
    // With EnterDetalle, Enter on either list is not used to move on and is left to the branches
    // below; in the other modes the detail list may pass the focus on.
    const bool enLista = esLista(o) || (o == ListView2 && modo == Teclas::EnterDetalle);
    // findChildren in showEvent also reaches controls of windows opened as children of this one;
    // the window() test leaves their Enter alone.
    if (enter && forma.teclado.enterSiguiente && !enLista && qobject_cast<QWidget*>(o) &&
        static_cast<QWidget*>(o)->window() == this) {
        focusNextChild();
        return true;
    }
    // Enter arrives here only in EnterDetalle mode, since the other modes have consumed it above,
    // while Escape arrives in any mode. With no rows listed both keys are consumed without effect.
    if (o == ListaFilas && (enter || k->key() == Qt::Key_Escape)) {
        // As on the held list: Enter opens the row, Escape closes the window.
        if (filasListadas() > 0) {
            if (enter) {
                abrirRegistro(Modo::Consulta);
            } else {
                salir(false);
            }
        }
        return true;
    }
    return listas::VentanaListaBase::filtrar(o, e);
}

} // namespace campeonatos
