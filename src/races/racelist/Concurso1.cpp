#include "races/racelist/Concurso1.h"

#include "common/listas/BarraNumerada.h"
#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"
#include "races/clubconditions/PalclubDatos.h"
#include "races/racelist/BorradoConcurso.h"
#include "races/racelist/ComandosConcurso.h"
#include "races/racelist/PanelConcurso.h"
#include "races/racelist/TotalesConcurso.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <span>
#include <utility>

using namespace Qt::StringLiterals;

namespace listaconcursos {

const QList<Comando>& comandosConcurso1() {
    static const QList<Comando> c{
        {u"so1"_s, u"Consultar las datos Generales"_s, u"1 Consultar"_s, 1},
        {u"so3"_s, u"Grabar un concurso nuevo "_s, u"2 Alta"_s, 2},
        {u"so5"_s, u"Borrar el concurso"_s, u"3 Borrar"_s, 3},
        {u"so7"_s, u"Modificar el Concurso"_s, u"4 Modificar"_s, 4},
        {u"so9"_s, u"Buscar"_s, u"5 Buscar"_s, 5},
        {u"so12"_s, u"Grabar nº socio,Palomas,TCesta,TRMarcha"_s, u"6 Pal/Club"_s, 6},
        {u"so14"_s, u"Modificar Codigo del Concurso"_s, u"7 Camb Codigo"_s, 7},
        {u"so16"_s, u" Ver Clasificación General"_s, u"8 Clasf. General"_s, 8},
        {u"so17"_s, u"Imprimir Cn1 , Cn3 , Cesta y Acta de Suelta"_s, u"E  Imp Enceste"_s, 0},
        {u"so18"_s, u"Prescinto Cesta"_s, u"P Presinto Cesta"_s, 0},
        {u"so19"_s, u"Salir "_s, u"9 Salir"_s, 9},
        {u"so20"_s, u"Anular las Palomas del Concurso"_s, u"0 Borrar Datos"_s, 0},
        {u"So22"_s, u"Confeciononar Clasificaciones Automaticas"_s, u"Clasif Automat."_s, 0},
    };
    return c;
}

namespace {

// The toolbar's entries, top to bottom: the buttons with the separators that
// stand after them. Each Ctrl key acts whatever its button's state: the
// command checks its own gates.
QList<listas::AccionLista> entradasBarra() {
    static const QHash<QString, QStringList> separadores{{u"so1"_s, {u"so2"_s}},
                                                         {u"so3"_s, {u"so4"_s}},
                                                         {u"so5"_s, {u"so6"_s}},
                                                         {u"so7"_s, {u"so8"_s}},
                                                         {u"so9"_s, {u"so10"_s, u"so11"_s}},
                                                         {u"so12"_s, {u"so13"_s}},
                                                         {u"so14"_s, {u"so15"_s}},
                                                         {u"so19"_s, {u"sep18"_s}},
                                                         {u"so20"_s, {u"so21"_s}}};
    QList<listas::AccionLista> e;
    for (const Comando& c : comandosConcurso1()) {
        e.append({.clave = c.clave,
                  .tooltip = c.tooltip,
                  .leyenda = c.leyenda,
                  .conTecla = c.digito > 0,
                  .digito = c.digito,
                  .teclaSiempre = true});
        for (const QString& sep : separadores.value(c.clave)) {
            e.append({.clave = sep, .separador = true});
        }
    }
    return e;
}

// Keys and focus anywhere in the window, seen before the window's controls.
class FiltroVentana : public QObject {
public:
    FiltroVentana(QObject* padre, std::function<bool(QObject*, QEvent*)> f)
        : QObject(padre), f_(std::move(f)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override { return f_(o, e); }

private:
    std::function<bool(QObject*, QEvent*)> f_;
};

} // namespace

listas::DisposicionLista Concurso1::disposicionLista(const Contexto& c) {
    listas::DisposicionLista d;
    d.nombre = QString(Nombre);
    d.titulo = u"Mantenimiento de Concursos"_s;
    d.caption = u"Mantenimiento de Concursos ; Coordenadas "_s +
                (c.utm ? u"UTM"_s : u"Geograficas"_s) + u" ; Año :20"_s;
    d.tituloRegistro = u"Mantenimiento de Concursos"_s;
    d.nombreRegistro = QString(core::ventanas::Concursos);
    d.acciones = entradasBarra();
    d.barra = {.vertical = true, .leyendaVertical = true};
    for (const Columna& col : disposicion(c.federacion, c.comunidad).columnas) {
        d.columnas << ui::ListColumn{col.titulo, col.ancho, col.alineacion};
    }
    d.tituloAlta = u"Alta de Concurso"_s;
    d.largoAlta = largoCodigo;
    d.largoCodigoNuevo = largoCodigo;
    d.mascaraCodigo = u"     "_s;
    d.segundoOrden = u"Fecha"_s;
    d.mascaraNombre = u"  /  /    "_s;
    d.tituloPanel = u"Otros Datos "_s;
    // The panel is Frame8: Frame6 is the pigeon deletion.
    d.nombres = {{u"Frame6"_s, u"Frame8"_s}};
    d.existente = u"Concurso Existente"_s;
    d.anchoTwips = 14500;
    d.altoTwips = 9100;
    d.partes.titulo = false;
    d.escapeCierra = true;
    return d;
}

Concurso1::Concurso1(ProgramState& state, QWidget* parent)
    : Concurso1(state, contexto(state), parent) {}

Concurso1::Concurso1(ProgramState& state, const Contexto& c, QWidget* parent)
    : VentanaListaBase(state, disposicionLista(c), parent), contexto_(c),
      disposicion_(disposicion(c.federacion, c.comunidad)) {
    confano_ = core::valorAno(core::confanoActual(s));
    ui::showStatusWhenActive(this, s.services.status, [this] {
        if (Command9) {
            Command9->setEnabled(hayConcursos());
        }
        return d.titulo;
    });
    construirPropios();
    const QVariant cocon = db::fieldOrEmpty(s.rsConfig, u"confcocon"_s);
    construir(cocon.isValid() && cocon.toBool());
    construirPanel();
    Label53 = barraNumerada()->lineaLeyenda(u"So22"_s);
    Label53->setObjectName(u"Label53"_s);
    ui::ListView* l = lista();
    l->setCheckBoxes(true);
    // The widths are the design's, but no column cuts its caption.
    for (int col = 0; col < l->columnCount(); ++col) {
        const int minimo = l->header()->sectionSizeHint(col);
        if (l->columnWidth(col) < minimo) {
            l->setColumnWidth(col, minimo);
        }
    }
    l->setMinimumWidth(ui::twipsToPixels(disposicion_.anchoLista) / 2);
    // Keys reach the window before its controls: Enter moves on as Tab does
    // (and presses a focused button), Ctrl and a digit with Shift or Alt do nothing.
    filtro_ = new FiltroVentana(this, [this](QObject* o, QEvent* e) { return teclaVentana(o, e); });
    qApp->installEventFilter(filtro_);

    const bool kor = contexto_.federacion && contexto_.comunidad.left(3) == u"Kor";
    boton(u"So22"_s)->setVisible(kor);
    Label53->setVisible(kor);
    try {
        s.rsCamptos = s.dbPal.openRecordset(u"select * from camptos"_s);
    } catch (const db::Error&) {
        // A season without the table opens the list all the same.
    }
    s.ListaDesdeConcurso = u"No"_s;
    // A past season is shown as it stands: its totals are not rewritten.
    // A failed recount is shown; the list shows the totals as stored.
    if (hayConcursos() && contexto_.guardar) {
        recuentoFallido_ = !recontarConcursos(s);
    }
    s.rsConcurso =
        s.dbPal.openRecordset(ordenPorCodigo() ? u"select * from concurso order by val(cocodigo)"_s
                                               : u"select * from concurso order by cofecha"_s);
    abrir();
    s.menus.setEnabled(
        {u"boton15"_s, u"m1salir"_s, u"boton4"_s, u"m4concursos"_s, u"boton5"_s, u"m5datos"_s},
        false);
}

Concurso1::~Concurso1() {
    // Gone before the controls it looks at.
    delete filtro_;
    devolverMenus();
}

void Concurso1::construirPanel() {
    QGroupBox* padre = panel();
    auto* g = new QGridLayout(padre);
    const std::pair<const char16_t*, const char16_t*> campos[] = {
        {u"Label18", nullptr},          {u"Label19", nullptr},        {u"Label21", u"Hora Suelta"},
        {u"Label23", u"Control Censo"}, {u"Label25", u"Tipo"},        {u"Label27", u"Categoria"},
        {u"Label28", u"Adu/Jov"},       {u"Label30", u"Fec Enceste"}, {u"Label32", u"Dias"},
        {u"Label34", u"Amanecer"},      {u"Label36", u"Atardecer"},   {u"Label38", u"%"},
        {u"Label42", u"Nº Club"},       {u"Label43", u"Pal Grab"},    {u"Label44", u"PalClasif"},
        {u"Label46", u"Modalidad"},     {u"Label48", u"M. Campto :"}, {u"Label52", u"Nº Sector"},
    };
    int i = 0;
    for (const auto& [nombre, titulo] : campos) {
        const int fila = i / 3, col = (i % 3) * 2;
        // A long name or kind runs onto more lines instead of widening the window.
        QLabel* valor = ui::wrappedLabel(padre, QString::fromUtf16(nombre));
        valor->setMinimumWidth(ui::twipsToPixels(1400));
        if (titulo) {
            QLabel* t = new QLabel(QString::fromUtf16(titulo), padre);
            t->setAlignment(Qt::AlignLeft | Qt::AlignTop); // beside a value's first line
            if (QStringView(nombre) == u"Label52") {
                t->setObjectName(u"Label50"_s);
                Label50 = t;
            }
            g->addWidget(t, fila, col);
        }
        g->addWidget(valor, fila, col + 1);
        valores_.insert(valor->objectName(), valor);
        ++i;
    }
    Label50->hide();
    valores_.value(u"Label52"_s)->hide();
}

// ---- Filling

void Concurso1::clistc() {
    llenar(Orden::Codigo);
}

void Concurso1::clistn() {
    llenar(Orden::Fecha);
}

void Concurso1::llenar(Orden orden) {
    QList<FilaConcurso> filas;
    try {
        // The fill right after a failed recount (shown already) stores nothing.
        Contexto c = contexto_;
        c.guardar = c.guardar && !std::exchange(recuentoFallido_, false);
        filas = llenarConcursos(s, orden, c);
    } catch (const db::Error& e) {
        if (s.services.dialogs) {
            s.services.dialogs->aviso(e.description());
        }
        return;
    }
    ponerFilas(filas); // no rows: the list keeps the rows it had
}

QString Concurso1::codigoSeleccionado() const {
    QTreeWidgetItem* f = lista()->selectedRow();
    return f ? ui::ListView::key(f).trimmed() : QString();
}

bool Concurso1::hayRegistros() const {
    return hayConcursos();
}

bool Concurso1::hayConcursos() const {
    try {
        return !s.dbPal.openRecordset(u"select top 1 cocodigo from concurso"_s).eof();
    } catch (const db::Error&) {
        return false;
    }
}

bool Concurso1::temporadaActual() const {
    return s.AnoTrabajo == s.AnoActual;
}

// ---- Toolbar states

void Concurso1::estadoApertura() {
    barraNumerada()->habilitarTodas(true);
    auto poner = [this](std::initializer_list<const char16_t*> claves, bool on) {
        for (const char16_t* c : claves) {
            boton(QString::fromUtf16(c))->setEnabled(on);
        }
    };
    const int actual = s.AnoActual.toInt(), trabajo = s.AnoTrabajo.toInt();
    if (hayConcursos()) {
        if (actual + 2 > trabajo) {
            poner({u"so3", u"so5", u"so7", u"so12", u"so14", u"so18", u"so20"}, false);
            poner({u"so17"}, true);
        }
        if (s.AnoTrabajo >= s.AnoActual) {
            poner({u"so3", u"so5", u"so7", u"so12", u"so14", u"so17", u"so18", u"so20"}, true);
        }
    } else {
        poner({u"so1"}, false);
        if (s.AnoTrabajo != s.AnoActual) {
            poner({u"so3"}, false);
        }
        if (trabajo == actual + 1) {
            poner({u"so3"}, true);
        }
        poner({u"so5", u"so7", u"so9", u"so12", u"so14", u"so16", u"so17", u"so18", u"so20"},
              false);
    }
}

void Concurso1::deshabilitarBotones() {
    // The exit, the basketing documents and the automatic classification stay.
    for (const char16_t* c :
         {u"so1", u"so3", u"so5", u"so7", u"so9", u"so12", u"so14", u"so16", u"so18", u"so20"}) {
        boton(QString::fromUtf16(c))->setEnabled(false);
    }
}

void Concurso1::habilitarPorTemporada() {
    // Arrays of their own: a list made inside the choice would end with it.
    static const char16_t* const cerrada[] = {u"so1", u"so9", u"so12", u"so16", u"so18"};
    static const char16_t* const abierta[] = {u"so1",  u"so3",  u"so5",  u"so7", u"so9",
                                              u"so12", u"so14", u"so16", u"so18"};
    const std::span<const char16_t* const> claves = s.AnoTrabajo != s.AnoActual
                                                        ? std::span<const char16_t* const>(cerrada)
                                                        : std::span<const char16_t* const>(abierta);
    for (const char16_t* c : claves) {
        boton(QString::fromUtf16(c))->setEnabled(true);
    }
    boton(u"so20"_s)->setEnabled(true);
}

// ---- Details panel

void Concurso1::mostrarDetalle(const QString& clave) {
    // The arrow keys' twin writes the age class its own way.
    mostrarPanel(clave, porFlecha());
}

void Concurso1::mostrarPanel(const QString& codigo, bool flecha) {
    s.ClaveSeleccionada = codigo;
    std::optional<Panel> p;
    try {
        p = panelConcurso(s, codigo, confano_, flecha);
    } catch (const db::Error&) {
        // Read again at the next row: the panel keeps what it showed.
    }
    if (!p) {
        return; // a race no longer there leaves the panel as it was
    }
    for (auto it = p->textos.cbegin(); it != p->textos.cend(); ++it) {
        if (QLabel* l = valores_.value(it.key())) {
            l->setText(it.value());
        }
    }
    Label50->setVisible(p->conSector);
    valores_.value(u"Label52"_s)->setVisible(p->conSector);
}

// ---- Keys

bool Concurso1::teclaVentana(QObject* o, QEvent* e) {
    const QEvent::Type t = e->type();
    if (t != QEvent::KeyPress && t != QEvent::FocusIn && t != QEvent::FocusOut) {
        return false;
    }
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->window() != this) {
        return false;
    }
    if (t == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // A digit starts a command with Ctrl alone, never with Shift or Alt too.
        if (k->key() >= Qt::Key_0 && k->key() <= Qt::Key_9 &&
            (k->modifiers() & Qt::ControlModifier) &&
            (k->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier))) {
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // On a focused button Enter presses it, as in every window.
            if (auto* b = qobject_cast<QPushButton*>(w); b && !b->isCheckable()) {
                if (b->isEnabled()) {
                    b->click();
                }
            } else {
                focusNextChild();
            }
            return true;
        }
        return false;
    }
    if (o != Combo1 || !ui::isOwnFocusChange(e)) {
        return false;
    }
    if (t == QEvent::FocusIn) {
        Combo1->setEditText(QString());
        Text6->clear();
    } else if (Frame6->isVisible()) {
        proteger([this] { mostrarNombreClub(); });
    }
    return false;
}

// ---- Search

QString Concurso1::nombreBuscado(const QString& texto) {
    s.rsConcurso = s.dbPal.openRecordset(u"select * from concurso order by cofecha"_s);
    // A pattern of none of the four date forms finds nothing.
    const QString buscado = textoBusquedaFecha(texto);
    s.TextoBuscado = buscado;
    return buscado;
}

} // namespace listaconcursos
