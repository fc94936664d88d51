/*
 * Builds the pigeon list window, fills it and turns its numbered keys into actions. The
 * constructor lays out the filters, the progress bar and three hidden frames, then opens the club
 * and member tables and starts a one-shot timer, so the first fill runs from the event loop. Later
 * refills, after a filter change or a stored record, take the same path through listp, which reads
 * the filter from the controls as they stand. Actions reach ejecutar by key number and lead to the
 * record window or to one of the frames. The chosen key, the list position and the mode flags
 * travel between windows in the shared ProgramState.
 */
#include "masterdata/pigeons/Palomas1.h"

#include "core/NombresVentanas.h"
#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "masterdata/pigeons/BorrarPalomas.h"
#include "masterdata/pigeons/ControlesPalomas.h"
#include "masterdata/pigeons/palomas.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace pigeons {

namespace {

const QString kTitulo = u"Mantenimiento de Palomas"_s;

// Column widths are given in hundredths of a millimetre.
constexpr double centesimas(double c) {
    // An inch is 2540 hundredths of a millimetre and 1440 twips, so centesimas(2540) gives 1440
    // and centesimas(1270) gives 720.
    return c * 1440 / 2540;
}

// Describes the window to the base class. An action's digito is its Ctrl digit where that differs
// from the key number: p7 answers to Ctrl+6 and p13 to Ctrl+9, but ejecutar still receives 7 and
// 13.
listas::DisposicionLista disposicion() {
    listas::DisposicionLista d;
    d.nombre = QString(Palomas1::Nombre);
    d.titulo = kTitulo;
    // p6, p8, p10 and p12 are spacers; Ctrl+6 to Ctrl+9 stand for p7 to p13.
    d.acciones = {
        {.clave = u"p1"_s,
         .tooltip = u"Consultar una paloma"_s,
         .leyenda = u"1 Aceptar"_s,
         .teclaSiempre = true,
         .texto = u"Consultar"_s},
        {.clave = u"p2"_s,
         .tooltip = u"Grabar una paloma nueva"_s,
         .leyenda = u"2 Grabar"_s,
         .deTemporada = true,
         .teclaSiempre = true,
         .texto = u"Grabar"_s},
        {.clave = u"p3"_s,
         .tooltip = u"Anular una paloma"_s,
         .leyenda = u"3 Anular"_s,
         .deTemporada = true,
         .teclaSiempre = true,
         .texto = u"Anular"_s},
        {.clave = u"p4"_s,
         .tooltip = u"Modificar la paloma"_s,
         .leyenda = u"4 Modificar"_s,
         .deTemporada = true,
         .teclaSiempre = true,
         .texto = u"Modificar"_s},
        {.clave = u"p5"_s,
         .tooltip = u"Buscar anilla"_s,
         .leyenda = u"5 Buscar"_s,
         .teclaSiempre = true,
         .texto = u"Buscar"_s},
        {.clave = u"p6"_s, .separador = true},
        {.clave = u"p7"_s,
         .tooltip = u"Genealogia e Informe"_s,
         .leyenda = u"6 Genealogia"_s,
         .digito = 6,
         .teclaSiempre = true,
         .texto = u"Genealogia"_s},
        {.clave = u"p8"_s, .separador = true},
        {.clave = u"p9"_s,
         .tooltip = u"Cambio de Anilla"_s,
         .leyenda = u"7 Camb  Anilla"_s,
         .deTemporada = true,
         .digito = 7,
         .teclaSiempre = true,
         .texto = u"Camb. Anilla"_s},
        {.clave = u"p10"_s, .separador = true},
        {.clave = u"p11"_s,
         .tooltip = u"Salir"_s,
         .leyenda = u"8 Salir"_s,
         .digito = 8,
         .teclaSiempre = true,
         .texto = u"Salir"_s},
        {.clave = u"p12"_s, .separador = true},
        {.clave = u"p13"_s,
         .tooltip = u"Borrar Todas las palomas"_s,
         .leyenda = u"9 Borrar Todas"_s,
         .deTemporada = true,
         .digito = 9,
         .teclaSiempre = true,
         .texto = u"Borrar Todas"_s},
    };
    d.barra = {.nombreLeyenda = u"Frame1"_s};
    d.columnas = {
        {u"Anilla"_s, centesimas(2540), Qt::AlignLeft},
        {u"Pais"_s, centesimas(1324), Qt::AlignHCenter},
        {u"Socio"_s, centesimas(7586), Qt::AlignLeft},
        {u"Sexo"_s, centesimas(1940), Qt::AlignLeft},
        {u"Color"_s, centesimas(2540), Qt::AlignLeft},
        {u"Club"_s, centesimas(1501), Qt::AlignHCenter},
        {u"chip"_s, centesimas(2716), Qt::AlignLeft},
        {u"Licencia"_s, centesimas(2117), Qt::AlignRight},
    };
    d.menusOcupados = {u"boton15"_s, u"m1salir"_s, u"boton3"_s, u"m1paloma"_s};
    d.anchoTwips = 14000;
    d.altoTwips = 8700;
    // These parts of the base are left out; the record window and the frames built in
    // construirPropios do the adding, searching and changing here.
    d.partes = {.orden = false, .busqueda = false, .alta = false, .cambio = false, .panel = false};
    // A whole census is too long to hold as lines.
    d.filasLeidas = true;
    d.escapeCierra = true;
    return d;
}

} // namespace

// The order matters: construirPropios adds to the base's title row and body, and cargar already
// uses Frame8 and Timer1.
Palomas1::Palomas1(ProgramState& state, QWidget* parent)
    : VentanaListaBase(state, disposicion(), parent) {
    construir(true);
    construirPropios();
    cargar();
}

void Palomas1::construirPropios() {
    titulo()->setText(u"Mantenimiento General de Palomas"_s);
    Label19 = ui::label(this, u"Palomas"_s, u"Label19"_s);
    filaTitulo()->addWidget(Label19);

    // Details of the selected pigeon.
    auto* detalle = new QHBoxLayout;
    detalle->addWidget(ui::label(this, u"Club"_s, u"Label22"_s));
    Label21 = ui::label(this, {}, u"Label21"_s);
    detalle->addWidget(Label21, 2);
    Label24 = ui::label(this, u"Otro Propietario"_s, u"Label24"_s);
    detalle->addWidget(Label24, 2);
    Label23 = ui::label(this, u"Registro"_s, u"Label23"_s);
    detalle->addWidget(Label23, 1);
    cuerpo()->addLayout(detalle);

    auto* abajo = new QHBoxLayout;
    Frame8 = ui::groupBox(this, u"Filtrar"_s, u"Frame8"_s);
    auto* h8 = new QHBoxLayout(Frame8);
    Option3 = ui::radioButton(Frame8, u"Año"_s, u"Option3"_s);
    Option5 = ui::radioButton(Frame8, u"Club"_s, u"Option5"_s);
    Option4 = ui::radioButton(Frame8, u"Todas"_s, u"Option4"_s);
    // The list opens unfiltered. Todas is also what listp falls back to when neither of the other
    // two is checked.
    Option4->setChecked(true);
    for (QRadioButton* o : {Option3, Option5, Option4}) {
        h8->addWidget(o);
        ui::onClicked(o, s.services.dialogs,
                      [this, o] { proteger([this, o] { elegirFiltro(o); }); });
    }
    abajo->addWidget(Frame8);

    Frame9 = ui::groupBox(this, u"Codigo del Club"_s, u"Frame9"_s);
    auto* h9 = new QHBoxLayout(Frame9);
    // Four characters hold a club code as well as a full year; a year typed with two is completed
    // by completarAno.
    Text18 = ui::lineEdit(Frame9, u"Text18"_s, 4);
    Text18->installEventFilter(this);
    Command9 = ui::button(Frame9, u"Aceptar"_s, u"Command9"_s);
    Command10 = ui::button(Frame9, u"Cancelar"_s, u"Command10"_s);
    h9->addWidget(Text18);
    h9->addWidget(Command9);
    h9->addWidget(Command10);
    ui::onClicked(Command9, s.services.dialogs, [this] { proteger([this] { aceptarFiltro(); }); });
    ui::onClicked(Command10, s.services.dialogs,
                  [this] { proteger([this] { elegirFiltro(Option4); }); });
    Frame9->hide();
    abajo->addWidget(Frame9);

    Frame7 = ui::groupBox(this, u"Cargando Palomas"_s, u"Frame7"_s);
    auto* h7 = new QHBoxLayout(Frame7);
    ProgressBar1 = new QProgressBar(Frame7);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    h7->addWidget(ProgressBar1);
    abajo->addWidget(Frame7, 1);
    cuerpo()->addLayout(abajo);

    auto* marcos = new QHBoxLayout;
    // The builders create their frames and leave them hidden, so they must run before the frames
    // are placed in the row below; the actions show them when needed.
    construirGenealogia(this);
    construirBorrado(this);
    construirCambio(this);
    marcos->addWidget(Frame3);
    marcos->addWidget(Frame5);
    marcos->addWidget(Frame2);
    cuerpo()->addLayout(marcos);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    // One tick after the constructor has returned, so the window need not wait for a whole census
    // to be read before it can appear.
    Timer1->setInterval(10);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { proteger([this] { listp(); }); });

    sinBotonPorDefecto(this);
    tomarEnter(this);
}

// The open test comes first: a recordset that was never opened counts as having no pigeons, and
// its count is not asked for.
bool Palomas1::hayRegistros() const {
    return s.rsPaloma.isOpen() && s.rsPaloma.recordCount() > 0;
}

// The chosen row's position, counted from 1, while row numbers in this class count from 0. It is
// returned by reference, so callers assign through it to move the list before a refill.
QVariant& Palomas1::indiceLista() {
    return s.IndiceListaPaloma;
}

// An error opening clubs or members is shown and the window still opens; the checks on rsClub and
// rsSocios elsewhere ask isOpen for that reason.
void Palomas1::cargar() {
    try {
        s.rsClub = s.dbPal.openRecordset(u"select * from club order by ccodigo"_s);
        s.rsSocios2 = s.dbPal.openRecordset(u"select * from socios order by slicencia"_s);
    } catch (const db::Error& e) {
        mostrarError(e.description());
    }
    indiceLista() = 1;
    s.ConsultaPaloma = false;
    // Read now, while the window that opened this one is still the active one; without an active
    // window the origin is left empty.
    QWidget* activa = QApplication::activeWindow();
    s.FormOrigen = activa ? activa->objectName() : QString();
    // Not undone here: it stays until listp, started by the timer, has finished the first fill.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // The filters are offered with two clubs or more. With fewer, or with the club table closed,
    // the frame is hidden and listp lists all the pigeons whatever the buttons say.
    Frame8->setVisible(s.rsClub.isOpen() && s.rsClub.recordCount() >= 2);
    const int confano = anoConfig(s);
    titulo()->setText(u"Mantenimiento General de Palomas ,Año : "_s + QString::number(confano));
    setWindowTitle(u"Mantenimiento de Palomas Año : 20"_s + s.AnoTrabajo);
    move(ui::twipsToPixels(1000), 0);
    estadoApertura();
    Timer1->start();
    ocuparMenus();
}

// The next season is open to adding and changing pigeons too.
void Palomas1::estadoApertura() {
    // With AnoActual 24 and AnoTrabajo 25, 25 equals 24 + 1 and the season is editable whatever
    // temporadaAbierta answers.
    const bool editable = temporadaAbierta() || s.AnoTrabajo.toInt() == s.AnoActual.toInt() + 1;
    bool conPalomas = false;
    try {
        // Asked of the table itself, because cargar calls this before listp has filled the list.
        conPalomas = contarBorrado(s.dbPal, Criterio::Todas, {}) > 0;
    } catch (const db::Error&) {
        // no pigeon table in this season: as without pigeons
    }
    if (conPalomas) {
        for (int n : {2, 3, 4, 13}) {
            accion(n)->setEnabled(editable);
        }
    } else {
        // These act on an existing pigeon. Adding follows the season alone, and key 11, leaving,
        // is not touched, so an empty season can still receive its first pigeon or be closed.
        for (int n : {1, 3, 4, 5, 7, 9, 13}) {
            accion(n)->setEnabled(false);
        }
        accion(2)->setEnabled(editable);
    }
}

void Palomas1::done(int r) {
    // Every way of closing leaves the record window's consult flag down.
    s.ConsultaPaloma = false;
    VentanaListaBase::done(r);
}

// Reads the list afresh for the filter shown by the controls. After a database error filas stays
// null, so the count becomes 0 and the label, cursor and progress frame are still brought up to
// date.
void Palomas1::listp() {
    // A refill asked for before the opening tick takes its place, and the list is not read twice.
    Timer1->stop();
    Filtro filtro = Filtro::Todas;
    // isHidden tells whether cargar hid the frame itself. isVisible would also be false while the
    // window is not on screen, and the chosen filter would then be ignored.
    if (!Frame8->isHidden()) {
        filtro = Option5->isChecked()   ? Filtro::Club
                 : Option3->isChecked() ? Filtro::Ano
                                        : Filtro::Todas;
    }
    cuenta_ = 0;
    std::shared_ptr<listas::FilasLeidas> filas;
    Progreso progreso;
    progreso.inicio = [this](qint64 total) {
        Frame7->show();
        // One above the total, so the bar does not look finished while rows are still being read:
        // 1000 rows give a maximum of 1001. An empty list gives 1; with 0 Qt would show its
        // endless busy bar.
        ProgressBar1->setMaximum(int(total + 1));
        ProgressBar1->setValue(0);
    };
    progreso.paso = [this](qint64 n) {
        // Painting at each row would slow the fill, so the bar moves every 512. User input is held
        // back during the event pass; a click handled here could start another action, or a second
        // fill, inside this one.
        if (n % 512 == 0) {
            ProgressBar1->setValue(int(n));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    };
    try {
        // temporadaAbierta decides whether rows brought into shape are stored, so merely listing
        // an open season can write to its table.
        filas = leerLista(s, filtro, Text18->text(), anoConfig(s), temporadaAbierta(), progreso);
    } catch (const db::Error& e) {
        mostrarError(e.description());
    }
    // Needed by the clamp that follows. Position 120 with 118 rows becomes 118; with no rows qMax
    // holds the upper limit at 1, so qBound still gets a valid range.
    cuenta_ = filas ? filas->cuantas() : 0;
    // A position past the end (a smaller list after a ring change) takes the last row.
    indiceLista() = qBound(1, indiceLista().toInt(), qMax(1, cuenta_));
    ponerLeidas(std::move(filas));
    if (cuenta_ > 0) {
        listaMostrada()->setFocus();
        mostrarDetalleSeleccion();
    }
    Label19->setText(QString::number(cuenta_) + u" Palomas"_s);
    // Override cursors form a stack. The one pushed by cargar is removed here, along with others
    // still pending; on a refill without one the loop does nothing.
    while (QApplication::overrideCursor()) {
        QApplication::restoreOverrideCursor();
    }
    Frame7->hide();
}

int Palomas1::elegida() const {
    return filaElegida();
}

// Row 0 is position 1; a missing row, -1, becomes 0, which seleccionar ignores.
int Palomas1::posicion(int fila) {
    return fila + 1;
}

// Takes a position as posicion gives it. One outside 1 to filasListadas() leaves the selection as
// it is.
void Palomas1::seleccionar(int pos) {
    if (pos >= 1 && pos <= filasListadas()) {
        elegirFila(pos - 1);
    }
}

// The season and the rows are tested here as well as on the buttons, because the Ctrl keys act
// even when a button is disabled.
void Palomas1::ejecutar(int n) {
    const bool actual = temporadaAbierta();
    switch (n) {
    case 1:
        abrirFicha(Modo::Consulta, !porTecla(), false);
        break;
    case 2:
        if (actual) {
            abrirFicha(Modo::Alta, true, !porTecla());
        }
        break;
    case 3:
        if (actual) {
            BorrarPaloma();
        }
        break;
    case 4:
        if (actual) {
            abrirFicha(Modo::Modificar, true, false);
        }
        break;
    case 5:
        if (hayRegistros()) {
            BuscarAnilla();
        }
        break;
    case 7:
        if (hayRegistros()) {
            abrirGenealogia();
        }
        break;
    case 9:
        if (hayRegistros() && elegida() >= 0) {
            // The buttons stay off while the ring frame is open; aceptarCambio and cerrarCambio
            // give them back through habilitarPorTemporada.
            deshabilitarBotones();
            s.ModificarPaloma = true;
            s.AltaPaloma = false;
            AbrirCambioAnilla();
        }
        break;
    case 11:
        if (s.services.status) {
            s.services.status->show(u"Federación Colombófila Kordiana"_s);
        }
        accept();
        break;
    case 13:
        if (!actual) {
            break;
        }
        // Ctrl+9 opens the frame, and acts as its "Aceptar" once it is shown:
        // the code box is checked as leaving it does, and the deletion runs
        // only while that button can be pressed.
        if (porTecla() && Frame5->isVisible()) {
            if (Text13->hasFocus() && !comprobarCodigo()) {
                break;
            }
            if (Command7->isVisible() && Command7->isEnabled()) {
                BorrarTodas();
            }
        } else {
            abrirBorrado();
        }
        break;
    default:
        break;
    }
}

void Palomas1::abrirRegistro(Modo modo) {
    abrirFicha(modo, true, false);
}

// Opens the record window on the chosen row, or blank for an add. It does nothing without a window
// opener or, outside an add, without a chosen row. conTitulo replaces the window's own title, and
// comprobarSocios refuses an add while there are no members to own the pigeon.
void Palomas1::abrirFicha(Modo modo, bool conTitulo, bool comprobarSocios) {
    if (!s.services.windows) {
        return;
    }
    QString titulo;
    if (modo == Modo::Alta) {
        // An add has no key yet; one left from an earlier selection would otherwise be passed to
        // abrir below.
        s.ClaveSeleccionada = QString();
        if (comprobarSocios && (!s.rsSocios.isOpen() || s.rsSocios.recordCount() == 0)) {
            avisar(u"No Existen Socios Grabados"_s);
            return;
        }
        s.ModificarPaloma = false;
        s.AltaPaloma = true;
        titulo = u"Grabar una Paloma Nueva"_s;
    } else {
        const int fila = elegida();
        if (!hayRegistros() || fila < 0) {
            return;
        }
        s.ModificarPaloma = true;
        s.AltaPaloma = false;
        if (modo == Modo::Consulta) {
            s.ConsultaPaloma = true;
        }
        s.ClaveSeleccionada = claveFila(fila);
        titulo = modo == Modo::Consulta ? u"Mantenimiento de Palomas-Consultar"_s
                                        : u"Mantenimiento de Palomas-Modificar"_s;
    }
    auto* w = new palomas(s, this);
    // The list does not watch the table, so each guardado signal makes it read everything again.
    connect(w, &palomas::guardado, this, [this] { proteger([this] { listp(); }); });
    if (w->abrir(modo, s.ClaveSeleccionada.toString())) {
        if (conTitulo) {
            w->setWindowTitle(titulo);
        }
        s.services.windows->track(this);
        s.services.windows->showModal(w);
    } else {
        delete w; // its row could not be read: said so, not opened
    }
    // Brings back the keys that estadoApertura turned off for an empty table, once there are
    // pigeons to act on.
    if (temporadaAbierta() && hayRegistros()) {
        for (int n : {1, 3, 4, 5, 7, 9, 13}) {
            accion(n)->setEnabled(true);
        }
    }
}

// ---- Filters

void Palomas1::elegirFiltro(QRadioButton* o) {
    // Needed when the call is not a click on the button itself: Cancelar and an empty code both
    // pass Option4.
    o->setChecked(true);
    // Year and club need a value, so they just open the code box and the list waits for
    // aceptarFiltro. Todas needs none and refills at once.
    if (o == Option3) {
        Frame9->show();
        Text18->clear();
        Frame9->setTitle(u"Año de las Palomas"_s);
        Text18->setFocus();
    } else if (o == Option5) {
        Frame9->show();
        Frame9->setTitle(u"Codigo del Club"_s);
        Text18->setFocus();
    } else {
        Text18->clear();
        Frame9->hide();
        // The old position belonged to another set of rows, so the new list starts at its first.
        indiceLista() = 1;
        listp();
    }
}

// Turns 19 into 2019, because the query takes the year from the third and fourth characters. Other
// lengths stay as typed, so running it both on leaving the box and on accepting changes nothing
// the second time.
void Palomas1::completarAno() {
    if (Option3->isChecked() && Text18->text().size() == 2) {
        Text18->setText(u"20"_s + Text18->text());
    }
}

void Palomas1::aceptarFiltro() {
    // An empty value means no filter, not a filter that matches nothing.
    if (Text18->text().isEmpty()) {
        elegirFiltro(Option4);
    } else {
        completarAno();
        indiceLista() = 1;
        listp();
    }
    Frame9->hide();
}

// ---- Keys

bool Palomas1::filtrar(QObject* o, QEvent* e) {
    const QEvent::Type t = e->type();
    // Focus events that isOwnFocusChange turns down go straight to the base, so they neither check
    // a code nor clear the new ring.
    if ((t == QEvent::FocusIn || t == QEvent::FocusOut) && !ui::isOwnFocusChange(e)) {
        return VentanaListaBase::filtrar(o, e);
    }
    if (o == Text18 && t == QEvent::FocusOut) {
        completarAno();
    } else if (o == Text13 && t == QEvent::KeyPress) {
        bool consumida = false;
        teclaCodigo(static_cast<QKeyEvent*>(e), consumida);
        // teclaCodigo has already answered the key with a message or the help window, so the box
        // must not receive it too.
        if (consumida) {
            return true;
        }
    } else if (o == Text13 && t == QEvent::FocusIn) {
        const bool socio = Option1->isChecked();
        Text13->setMaxLength(socio ? 10 : 4);
        if (s.services.status) {
            s.services.status->show(socio
                                        ? u"Borrar las palomas de un Socio   F1 : Ayuda de Socio"_s
                                        : u"Borrar las Palomas de un Club    F1 : Ayuda de Club"_s);
        }
    } else if (o == Text13 && t == QEvent::FocusOut) {
        // Called for what it does to the frame: the name shown, the button enabled, the message.
        // The answer matters to ejecutar, not here.
        comprobarCodigo();
    } else if (o == Text2 && t == QEvent::FocusIn) {
        // Entering the box drops the ring typed before, so a new one is typed from the start.
        Text2->clear();
    } else if (o == Text2 && t == QEvent::FocusOut) {
        nuevaAnilla();
    }
    return VentanaListaBase::filtrar(o, e);
}

void Palomas1::avisar(const QString& texto) {
    s.services.dialogs->aviso(texto);
}

} // namespace pigeons
