/*
 * Shows the member list with a detail panel and runs its actions, adding its own order options,
 * club filter, licence change and bulk update to VentanaListaBase. Actions arrive in ejecutar by
 * number, and each fill goes through llenar, which queries with the current options and leaves
 * s.rsSocios open for the tests of the other methods. The selection is passed to other windows
 * through ProgramState, mainly ClaveSeleccionada and the mode flags. Positions in the list count
 * from 1, with 0 for no selection. Database errors are caught here and, except in the detail
 * panel, shown as a message.
 */
#include "masterdata/members/Socio1.h"

#include "core/ProgramState.h"
#include "masterdata/members/ActualizarSocios.h"
#include "masterdata/members/Ajustes.h"
#include "masterdata/members/BajasSocio.h"
#include "masterdata/members/Socios.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Vb.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace socios {

namespace {

const QString kTitulo = u"Mantenimiento de Socios"_s;
const QString kKordiana = u"Federación Colombófila Kordiana"_s;

listas::DisposicionLista disposicion() {
    listas::DisposicionLista d;
    d.nombre = QString(Socio1::Nombre);
    d.titulo = kTitulo;
    d.caption = u"Mantenimiento de Socios Año :20"_s;
    d.tituloRegistro = kTitulo;
    d.nombreRegistro = QString(Socios::Nombre);
    // The place in this list is the action's number: "soc5" is third, so it is case 3 of ejecutar
    // and accion(3) in estadoApertura. Inserting or moving an entry means renumbering both.
    d.acciones = {
        {.clave = u"soc1"_s, .tooltip = u"Consultar Socio"_s, .leyenda = u"1 Consultar"_s},
        {.clave = u"soc3"_s,
         .tooltip = u"Grabar uno Socio nuevo"_s,
         .leyenda = u"2 Alta"_s,
         .deTemporada = true},
        {.clave = u"soc5"_s,
         .tooltip = u"Borrar un socio"_s,
         .leyenda = u"3 Borrar"_s,
         .deTemporada = true},
        {.clave = u"soc7"_s,
         .tooltip = u"Modificar el socio"_s,
         .leyenda = u"4 Modificar"_s,
         .deTemporada = true},
        {.clave = u"soc9"_s, .tooltip = u"Buscar"_s, .leyenda = u"5 Buscar"_s},
        {.clave = u"soc11"_s, .tooltip = u"Palomas del socio"_s, .leyenda = u"6 Palomas"_s},
        {.clave = u"soc13"_s, .tooltip = u"Cambio de Licencia"_s, .leyenda = u"7 C. Licencia"_s},
        {.clave = u"soc15"_s, .tooltip = u"Anilla"_s, .leyenda = u"8 Anillas"_s},
        {.clave = u"soc17"_s, .tooltip = u"Salir"_s, .leyenda = u"9 Salir"_s},
        {.clave = u"soc19"_s,
         .tooltip = u"Borrar todos los Socios"_s,
         .leyenda = u"10 Borrar T"_s,
         .deTemporada = true,
         .conTecla = false},
    };
    d.barra = {.vertical = true, .leyendaVertical = true};
    d.tituloAlta = u"Alta de Socio"_s;
    d.etiquetaAlta = u"Licencia Conc"_s;
    d.altaVacia = {u"Escribir la Licencia del Socio"_s, ui::Icon::None, u"Licencia"_s};
    d.largoAlta = 10;
    d.avisoAlta = u"Escribir la licencia del Socio  "_s;
    d.existente = u"Licencia Existente "_s;
    d.existenteConserva = true;
    d.menusOcupados = {u"boton15"_s, u"m1salir"_s, u"boton2"_s, u"m1socio"_s};
    d.anchoTwips = 14500;
    d.altoTwips = 10350;
    // The order and licence change frames are the list's own: three orders
    // (the search follows them), a change that asks in its own words.
    d.partes = {.orden = false, .busqueda = true, .alta = true, .cambio = false, .panel = false};
    d.marcosDebajo = true;
    d.escapeCierra = true;
    return d;
}

// Creates a label and records it in `etiquetas` under its name, which is how mostrarPanel finds it
// later. The caption is not used for the wrapped labels.
QLabel* valor(QWidget* padre, const QString& nombre, QHash<QString, QLabel*>& etiquetas,
              const QString& caption = {}) {
    // A long address or mail runs onto more lines instead of widening the window.
    static const QStringList largos{u"Label18"_s, u"Label19"_s, u"Label20"_s, u"Label48"_s};
    QLabel* l = nullptr;
    if (largos.contains(nombre)) {
        l = ui::wrappedLabel(padre, nombre);
    } else {
        l = ui::label(padre, caption, nombre);
    }
    etiquetas.insert(nombre, l);
    return l;
}

} // namespace

Socio1::Socio1(ProgramState& state, QWidget* parent)
    : VentanaListaBase(state, disposicion(), parent) {
    // The order matters: construirPropios inserts into layouts of the base window, and cargar sets
    // controls that construirPropios creates.
    construir(true);
    construirPropios();
    cargar();
}

void Socio1::construirPropios() {
    // The detail panel between the heading and the list.
    Frame7 = ui::groupBox(this, u"Otros Datos de Interés"_s, u"Frame7"_s);
    construirPanel();
    cuerpo()->insertWidget(1, Frame7);

    // Beside the list: the order, the bulk update and the count.
    auto* derecha = new QVBoxLayout;
    Frame3 = ui::groupBox(this, u"&Ordenar por"_s, u"Frame3"_s);
    auto* v3 = new QVBoxLayout(Frame3);
    Option1 = ui::radioButton(Frame3, u"&Lic Conc"_s, u"Option1"_s);
    Option2 = ui::radioButton(Frame3, u"&Nombre"_s, u"Option2"_s);
    Option3 = ui::radioButton(Frame3, u"Lic Nac"_s, u"Option3"_s);
    for (QRadioButton* o : {Option1, Option2, Option3}) {
        v3->addWidget(o);
    }
    derecha->addWidget(Frame3);
    Command7 = ui::button(this, u"Actualizar"_s, u"Command7"_s);
    derecha->addWidget(Command7);
    Label59 = ui::label(this, {}, u"Label59"_s);
    derecha->addWidget(Label59);
    derecha->addStretch();
    filaLista()->addLayout(derecha);

    // Under the list, around the search and add frames: the club filter, the
    // licence change and the update's progress.
    Frame12 = ui::groupBox(this, u"Filtrar Club"_s, u"Frame12"_s);
    auto* h12 = new QHBoxLayout(Frame12);
    Combo1 = ui::comboBox(Frame12, u"Combo1"_s);
    Combo1->setMinimumContentsLength(30);
    h12->addWidget(Combo1);
    filaMarcos()->insertWidget(0, Frame12);

    Frame5 = ui::groupBox(this, u"Cambio de Licencia"_s, u"Frame5"_s);
    auto* h5 = new QHBoxLayout(Frame5);
    h5->addWidget(ui::label(Frame5, u"Lic.Conc Actual"_s, u"Label12"_s));
    Text3 = ui::lineEdit(Frame5, u"Text3"_s, 10);
    // The current licence is filled in by empezarCambio and cannot be typed over, since
    // aceptarCambio reads it back as the licence to change.
    Text3->setReadOnly(true);
    Text3->setFocusPolicy(Qt::NoFocus);
    h5->addWidget(Text3);
    h5->addWidget(ui::label(Frame5, u"Lic.Conc Nueva"_s, u"Label13"_s));
    Text4 = ui::lineEdit(Frame5, u"Text4"_s, 10);
    h5->addWidget(Text4);
    Command5 = ui::button(Frame5, u"&Aceptar"_s, u"Command5"_s);
    Command6 = ui::button(Frame5, u"&Cancelar"_s, u"Command6"_s);
    h5->addWidget(Command5);
    h5->addWidget(Command6);
    // The positions in this row count Frame12, already inserted at 0, so changing the order of
    // these inserts moves the frames.
    filaMarcos()->insertWidget(3, Frame5);

    Frame6 = ui::groupBox(this, u"Actualizando Socio , Censo y Concurso"_s, u"Frame6"_s);
    auto* h6 = new QHBoxLayout(Frame6);
    ProgressBar1 = new QProgressBar(Frame6);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    h6->addWidget(ProgressBar1);
    filaMarcos()->insertWidget(4, Frame6);
    for (QGroupBox* f : {Frame5, Frame6}) {
        f->hide();
    }
    // Push buttons inside a dialog are auto-default in Qt, and Enter in a text box would press
    // one. Enter in Text4 has its own handling in filtrar.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
    }

    ui::onClicked(Option1, s.services.dialogs, [this] {
        proteger([this] {
            // Back to the first row before filling, because a position kept from the other order
            // would point at a different member. Option3 has no such handler: it changes how a
            // search is done, not the list at once.
            indiceLista() = 1;
            clistc();
            lista()->setFocus();
        });
    });
    ui::onClicked(Option2, s.services.dialogs, [this] {
        proteger([this] {
            indiceLista() = 1;
            clistn();
            lista()->setFocus();
        });
    });
    // QComboBox emits activated on the user's choice and not on setCurrentIndex, so listarClubes
    // can fill the combo without starting a query.
    connect(Combo1, &QComboBox::activated, this, [this] {
        proteger([this] {
            rellenar();
            lista()->setFocus();
        });
    });
    ui::onClicked(Command5, s.services.dialogs, [this] { proteger([this] { aceptarCambio(); }); });
    ui::onClicked(Command6, s.services.dialogs, [this] { cerrarCambio(); });
    ui::onClicked(Command7, s.services.dialogs, [this] { proteger([this] { actualizar(); }); });
    // Routes the events of Text4 through filtrar, where the focus checks and the Enter and Escape
    // keys of the licence change are handled.
    Text4->installEventFilter(this);
    setTabOrder(lista(), Option1);
}

void Socio1::construirPanel() {
    auto* g = new QGridLayout(Frame7);
    // Builds one titled frame with a line per pair: the caption label on the left and the value
    // label on the right. Value labels start empty and are filled by mostrarPanel.
    auto marco = [&](const QString& nombre, const QString& titulo,
                     const QList<std::pair<QString, QString>>& pares) {
        auto* f = ui::groupBox(Frame7, titulo, nombre);
        auto* gf = new QGridLayout(f);
        int fila = 0;
        for (const auto& [cap, val] : pares) {
            // The first text packs name and caption: "Label15|Calle" gives the label Label15
            // reading "Calle". An empty text, as for Label49, leaves the left cell free and the
            // value still goes in the right column.
            const QString nc = cap.section(u'|', 0, 0);
            if (!nc.isEmpty()) {
                gf->addWidget(valor(f, nc, etiquetas_, cap.section(u'|', 1)), fila, 0);
            }
            gf->addWidget(valor(f, val, etiquetas_), fila, 1);
            ++fila;
        }
        gf->setColumnStretch(1, 1);
        return f;
    };
    // The address on the left, a line for each of its values at their full
    // width; the coordinates and phones under it, then the licences and the
    // mail. On the right the other data, the dates and, one under another
    // (each holds the zones of every release sector), the zones.
    g->addWidget(marco(u"Frame8"_s, u"Direcion Postal"_s,
                       {{u"Label15|Calle"_s, u"Label18"_s},
                        {u"Label16|Población"_s, u"Label19"_s},
                        {u"Label17|Provincia"_s, u"Label20"_s}}),
                 0, 0);
    auto* marcos = new QHBoxLayout;
    // Kept in a member, unlike the other frames made by marco, because mostrarPanel can change its
    // title.
    Frame9 = marco(u"Frame9"_s, u"Coordenadas UTM  "_s,
                   {{u"Label21|Ordenada (Y)"_s, u"Label24"_s},
                    {u"Label22|Abscisa (X)"_s, u"Label25"_s},
                    {u"Label23|Huso"_s, u"Label26"_s}});
    marcos->addWidget(Frame9);
    marcos->addWidget(marco(u"Frame10"_s, u"Otros Telefonos y Fax"_s,
                            {{u"Label27|Telefono1"_s, u"Label30"_s},
                             {u"Label28|Telefono2"_s, u"Label31"_s},
                             {u"Label29|Fax"_s, u"Label32"_s}}));
    marcos->addStretch();
    g->addLayout(marcos, 1, 0);
    g->addWidget(marco(u"Frame11"_s, u"Otros Datos"_s,
                       {{u"Label39|LReloj"_s, u"Label43"_s},
                        {u"Label40|Reloj"_s, u"Label44"_s},
                        {u"Label41|Numero"_s, u"Label45"_s},
                        {u"Label42|Tanden"_s, u"Label46"_s},
                        {QString(), u"Label49"_s},
                        {u"Label51|Lic Nac"_s, u"Label52"_s}}),
                 0, 1, 2, 1);
    // Its caption is long: it wraps inside the frame instead of widening the window.
    auto* fechas = ui::groupBox(Frame7, {}, u"Frame14"_s);
    auto* gFechas = new QVBoxLayout(fechas);
    auto* tituloFechas =
        ui::label(fechas, u"Fecha de Nacimiento ,Fecha de Alta"_s, u"TituloFrame14"_s);
    tituloFechas->setWordWrap(true);
    gFechas->addWidget(tituloFechas);
    gFechas->addWidget(valor(fechas, u"Label50"_s, etiquetas_));
    gFechas->addWidget(valor(fechas, u"Label53"_s, etiquetas_));
    gFechas->addStretch();
    g->addWidget(fechas, 0, 2, 2, 1);
    // Captions and values alternate, so the order of the entries sets their cells: entry 4
    // (Label37) goes to row 2, column 0, and entry 5 (Label38) beside it in column 1.
    const std::pair<const char16_t*, const char16_t*> sueltas[] = {
        {u"Label33", u"Lic Reg."},
        {u"Label34", u""},
        {u"Label35", u"Lic.Conc"},
        {u"Label36", u""},
        {u"Label37", u"Lic Nac"},
        {u"Label38", u""},
        {u"Label47", u"Correo Electronico:"},
        {u"Label48", u""}};
    auto* lic = new QGridLayout;
    for (int i = 0; i < 8; ++i) {
        lic->addWidget(valor(Frame7, QString::fromUtf16(sueltas[i].first), etiquetas_,
                             QString::fromUtf16(sueltas[i].second)),
                       i / 2, i % 2);
    }
    g->addLayout(lic, 2, 0);
    // The address frame and the mail take the panel's spare width.
    lic->setColumnStretch(1, 1);
    lic->setRowStretch(4, 1); // its lines together at the top, however tall the zones
    g->setColumnStretch(0, 1);
    auto* zonas = new QGridLayout;
    const std::pair<const char16_t*, const char16_t*> zonasEt[] = {
        {u"Label54", u"ZClub"},
        {u"Label58", u"ZSocio"},
        {u"Label55", u"Z Influencia Nac"},
        {u"Label56", u"Z Influencia Reg"},
        {u"Label57", u"Z Influencia Soc"},
        {u"Label60", u"Registro"}};
    for (int i = 0; i < 6; ++i) {
        // The captions given here are the starting text; these labels are registered too, so the
        // detail of a member can replace it.
        zonas->addWidget(valor(Frame7, QString::fromUtf16(zonasEt[i].first), etiquetas_,
                               QString::fromUtf16(zonasEt[i].second)),
                         i, 0);
    }
    g->addLayout(zonas, 2, 1, 1, 2);
}

// First load. The clubs are opened before anything is listed because sqlLista counts rsClub to
// decide whether the filter applies. A failure there is reported and the window still opens, with
// the list treated as unfiltered.
void Socio1::cargar() {
    try {
        abrirClubes(s);
    } catch (const db::Error& e) {
        mostrarError(e.description());
    }
    listarClubes();
    (ajustes(s).ordenLicencia ? Option1 : Option2)->setChecked(true);
    s.ConsultaSocio = false;
    move(ui::twipsToPixels(50), 0);
    abrir();
}

// Tests the shared recordset and not the visible rows. After abrirTodos it counts the members of
// every club, so the actions that need a member also check the selected row.
bool Socio1::hayRegistros() const {
    return s.rsSocios.isOpen() && s.rsSocios.recordCount() > 0;
}

// Returns a reference into ProgramState: assigning to indiceLista() changes the remembered
// position itself, which is why callers can write it before a fill.
QVariant& Socio1::indiceLista() {
    return s.IndiceListaSocio;
}

// False for Option3 as well, so a refill made while the national licence is chosen uses the name
// fill.
bool Socio1::ordenPorCodigo() const {
    return Option1->isChecked();
}

// The next season is open to adding and deleting members too, and a
// federation modifies them in any season.
void Socio1::estadoApertura() {
    // With AnoActual "24", working in "24" or "25" counts as open and working in "23" does not.
    const int actual = int(vb::Val(s.AnoActual));
    const int trabajo = int(vb::Val(s.AnoTrabajo));
    const bool abierta = actual == trabajo || actual + 1 == trabajo;
    const bool club = !esInstalacionFederacion(s);
    // Everything is enabled first, so an action switched off by an earlier state does not stay
    // off; the branches below then take away what does not apply.
    for (int n = 1; n <= 10; ++n) {
        accion(n)->setEnabled(true);
    }
    if (hayRegistros()) {
        for (int n : {2, 3, 10}) {
            accion(n)->setEnabled(abierta);
        }
        // A federation keeps this action in a closed season, while a club needs the season open.
        accion(4)->setEnabled(abierta || !club);
        return;
    }
    // With no members, adding, modifying and leaving are the actions not switched off here; the
    // first two are then settled by season and kind of installation.
    for (int n : {1, 3, 5, 6, 7, 8, 10}) {
        accion(n)->setEnabled(false);
    }
    accion(2)->setEnabled(abierta);
    accion(4)->setEnabled(!club);
}

void Socio1::listarClubes() {
    QStringList entradas;
    // If the read fails the entries stay empty, which hides the filter in the same way as having
    // no clubs.
    try {
        entradas = entradasFiltro(s.dbPal);
    } catch (const db::Error& e) {
        mostrarError(e.description());
    }
    Frame12->setVisible(!entradas.isEmpty());
    Combo1->clear();
    Combo1->addItems(entradas);
    Combo1->setCurrentIndex(entradas.isEmpty() ? -1 : 0);
}

ConsultaLista Socio1::consultaActual(Relleno r) const {
    return {r, Option1->isChecked(), Combo1->count() ? Combo1->currentText() : u"Todos"_s};
}

void Socio1::clistc() {
    llenar(Relleno::listc);
}

void Socio1::clistn() {
    llenar(Relleno::listn);
}

void Socio1::ponerTotal(qint64 total) {
    // The count is remembered so that BorrarSocio can lower it by one without running the query
    // again.
    total_ = total;
    Label59->setText(u"Total Socios "_s + QString::number(total));
}

// Runs the query and rebuilds the list from it. On an error it returns before touching the view,
// so the rows, heading and total already shown remain.
void Socio1::llenar(Relleno r) {
    ListaSocios l;
    try {
        l = llenarLista(s, consultaActual(r));
    } catch (const db::Error& e) {
        mostrarError(e.description());
        return;
    }
    // There is a title when more than one club is open; otherwise the heading stays as it was.
    if (l.titulo) {
        titulo()->setText(*l.titulo);
    }
    ponerTotal(l.total);
    ui::ListView* v = lista();
    v->clearRows();
    // The columns are taken off as well as the rows, so a list without members shows no headings.
    // They are put back below when there is at least one row.
    v->setColumns({});
    v->setHeaderLabels({});
    if (!l.filas.isEmpty()) {
        v->setColumns({{u"Lic"_s, 1201.9607, Qt::AlignLeft},
                       {u"Nombre"_s, l.anchoNombre, Qt::AlignLeft},
                       {u"Club"_s, 1269.0633, Qt::AlignCenter},
                       {u"D.N.I."_s, 1251.9449, Qt::AlignCenter},
                       {u"Telefono"_s, 1250.9449, Qt::AlignCenter},
                       {u"Categor"_s, 1051.9135, Qt::AlignRight},
                       {u"C"_s, 500.5749, Qt::AlignRight},
                       {u"Pal"_s, 600.1418, Qt::AlignCenter}});
        // A position past the end (a shorter list after deletions) takes the last row.
        if (indiceLista().toInt() > l.filas.size()) {
            // With position 12 remembered and 9 rows left, this gives 9.
            indiceLista() = int(l.filas.size());
        }
    }
    ponerFilas(l.filas, true);
}

void Socio1::seleccionar(int pos) {
    // A position outside the list is ignored and the selection stays as it is. This happens after
    // the last row is deleted, when its old position is one more than the row count.
    if (pos >= 1 && pos <= lista()->rowCount()) {
        lista()->selectRow(lista()->row(pos - 1));
    }
}

QString Socio1::claveSeleccionada() const {
    QTreeWidgetItem* f = lista()->selectedRow();
    return f ? ui::ListView::key(f) : QString();
}

void Socio1::mostrarDetalle(const QString& clave) {
    // A click has its own variant. For arrow keys the direction comes from abajo_, which filtrar
    // records when the key is pressed.
    mostrarPanel(clave, !porFlecha() ? Refresco::Click
                        : abajo_     ? Refresco::Abajo
                                     : Refresco::Arriba);
}

// Applies the detail of one member to the panel. Labels are matched by name, and those the result
// does not mention keep their present text and visibility.
void Socio1::mostrarPanel(const QString& licencia, Refresco r) {
    Panel p;
    try {
        p = detalleSocio(s, licencia, r);
    } catch (const db::Error&) {
        return; // the member cannot be read now: the panel keeps what it showed
    }
    for (auto it = p.textos.cbegin(); it != p.textos.cend(); ++it) {
        // The lookup gives a null pointer for a name that has no label here, so such an entry is
        // skipped.
        if (QLabel* l = etiquetas_.value(it.key())) {
            l->setText(it.value());
        }
    }
    for (auto it = p.visibles.cbegin(); it != p.visibles.cend(); ++it) {
        if (QLabel* l = etiquetas_.value(it.key())) {
            l->setVisible(it.value());
        }
    }
    if (p.frame9) {
        Frame9->setTitle(*p.frame9);
    }
}

// Runs an action by its number in disposicion. Several cases depend on porTecla, so the same
// action can do a little more or less when it comes from the keyboard.
void Socio1::ejecutar(int numero) {
    switch (numero) {
    case 1:
        if (hayRegistros() && lista()->selectedRow()) {
            abrirRegistro(Modo::Consulta);
        }
        break;
    case 2:
        // Without clubs, adding is refused here, unless the action was started by key, which skips
        // this check.
        if (!porTecla() && (!s.rsClub.isOpen() || s.rsClub.recordCount() == 0)) {
            s.services.dialogs->message(u"No Existen Club Grabados "_s, ui::Buttons::Ok,
                                        ui::Icon::Information, u"Aviso"_s);
            return;
        }
        // The mode flags are set before the base window takes over the typing of the new licence;
        // abrirRegistro sets them again when the record opens.
        s.ModificarSocio = false;
        s.AltaSocio = true;
        VentanaListaBase::ejecutar(2);
        break;
    case 3:
        BorrarSocio();
        break;
    case 4:
        if (!hayRegistros() || !lista()->selectedRow()) {
            return;
        }
        if (!porTecla()) {
            // Widens rsSocios from the filtered club to every member, in licence or name order.
            // The rows on screen do not change, and when started by key the recordset is left as
            // it is.
            abrirTodos(s, Option1->isChecked());
        }
        abrirRegistro(Modo::Modificar);
        break;
    case 5:
        if (hayRegistros() && lista()->rowCount() > 0) {
            empezarBusqueda(!porTecla());
        }
        break;
    case 6:
        palomas();
        break;
    case 7:
        empezarCambio();
        break;
    case 8:
        anillas();
        break;
    case 9:
        if (s.services.status) {
            s.services.status->show(kKordiana);
        }
        // The recordset is closed before the window, and not when leaving by key or with an empty
        // list.
        if (!porTecla() && lista()->rowCount() > 0) {
            s.rsSocioDetalle.close();
        }
        close();
        break;
    case 10:
        if (s.services.status) {
            s.services.status->show(kKordiana);
        }
        BorrarSocios();
        break;
    default:
        break;
    }
}

bool Socio1::existeCodigo(const QString& codigo) {
    // Any member of the season, whatever club the list shows.
    return licenciaExiste(s.dbPal, codigo);
}

QWidget* Socio1::crearRegistro() {
    return new Socios(s, this);
}

void Socio1::abrirRegistro(Modo modo) {
    if (!s.services.windows) {
        return;
    }
    // Consulting also sets ModificarSocio, because the record shows an existing member;
    // ConsultaSocio is what tells the two modes apart.
    s.ModificarSocio = modo != Modo::Alta;
    s.AltaSocio = modo == Modo::Alta;
    if (modo == Modo::Consulta) {
        s.ConsultaSocio = true;
    }
    // A null result means there is no record window to show, and the flags below are still reset.
    if (QWidget* w = prepararRegistro(modo)) {
        if (modo == Modo::Alta) {
            w->setWindowTitle(kTitulo + u' ');
        }
        s.services.windows->showModal(w);
    }
    // Cleared after the modal window returns, so that the next record opened does not start in
    // consult mode.
    s.Consulta = false;
    s.ConsultaSocio = false;
}

QString Socio1::nombreBuscado(const QString& texto) {
    // The search reopens rsSocios on every member in name order, whatever the list shows. No match
    // comes back as an empty text.
    return nombrePorPatron(s, texto).value_or(QString()).trimmed();
}

QTreeWidgetItem* Socio1::buscarFila(const QString& texto) {
    // A national licence is not a row key, so it is first turned into the member's own licence.
    // When nobody has it, licenciaPorNacional returns the typed text, which is then looked up as a
    // licence.
    if (Option3->isChecked()) {
        s.TextoBuscado = licenciaPorNacional(s, texto);
        return lista()->findRow(s.TextoBuscado);
    }
    return VentanaListaBase::buscarFila(texto);
}

QString Socio1::ordenBuscado() const {
    return Option1->isChecked()   ? u"Codigo"_s
           : Option2->isChecked() ? u"Nombre"_s
                                  : u"Lic. Nacional"_s;
}

QString Socio1::mascaraBusqueda() const {
    return QString(Option2->isChecked() ? 50 : 10, u' ');
}

QWidget* Socio1::marcoOrden() const {
    return Frame3;
}

void Socio1::palomas() {
    if (!hayRegistros() || !lista()->selectedRow() || !s.services.windows) {
        return;
    }
    deshabilitarBotones();
    try {
        // For a tandem member this can be the pair's licence and not the key of the selected row,
        // and the window title shows the licence really used.
        s.ClaveSeleccionada = licenciaPalomas(s.dbPal, claveSeleccionada());
        if (QWidget* w = s.services.windows->create(QString(core::ventanas::palsocio), this)) {
            w->setWindowTitle(u"Palomas del Socio "_s + s.ClaveSeleccionada.toString());
            s.services.windows->showModal(w);
        }
    } catch (const db::Error& e) {
        mostrarError(e.description());
    }
    // Reached after a database error too, so the buttons switched off above do not stay disabled.
    habilitarPorTemporada();
}

void Socio1::anillas() {
    if (!hayRegistros() || !lista()->selectedRow() || !s.services.windows) {
        return;
    }
    deshabilitarBotones();
    s.ClaveSeleccionada = claveSeleccionada();
    QWidget* w = s.services.windows->create(QString(core::ventanas::AnillaS), this);
    try {
        // The member's ring ranges are opened in s.rsAnisoci before the window is shown, as that
        // window works on this recordset. If the query fails the window is not shown.
        abrirAnillasSocio(s, s.ClaveSeleccionada.toString());
        if (w) {
            w->setWindowTitle(u"Anillas del Socio "_s + s.ClaveSeleccionada.toString());
            s.services.windows->showModal(w);
        }
    } catch (const db::Error& e) {
        mostrarError(e.description());
    }
    habilitarPorTemporada();
}

// Deletes the selected member after a question, and takes the row out of the view without
// refilling the list.
void Socio1::BorrarSocio() {
    ui::ListView* v = lista();
    QTreeWidgetItem* fila = v->selectedRow();
    if (!hayRegistros() || !fila) {
        return;
    }
    const QString lic = ui::ListView::key(fila);
    s.ClaveSeleccionada = lic;
    // Taken now because the position is lost once the row has been removed.
    const int p = posicionSeleccion();
    try {
        // Having taken part in contests gives a warning and does not prevent the deletion; the
        // question below follows in either case.
        if (tieneConcursos(s.dbPal, lic)) {
            s.services.dialogs->aviso(
                u"Este Socio ha participado en Concursos, sigue queriendolo borrar"_s);
        }
        if (s.services.dialogs->destructive(u"¿Desea Borrar el Socio?"_s, ui::Icon::None,
                                            u"Atención"_s) == ui::Answer::Yes) {
            // The database goes first: if it raises an error, the row and the total are left as
            // they were.
            borrarSocio(s.dbPal, lic);
            v->removeRow(fila);
            ponerTotal(total_ - 1);
            mostrarDetalleSeleccion();
        }
    } catch (const db::Error& e) {
        mostrarError(e.description());
    }
    v->clearSelection();
    // The same position now holds the following member: after deleting row 5 of 9, the former row
    // 6 is selected. After deleting row 9 nothing is selected. A refused deletion selects the same
    // member again.
    seleccionar(p);
    v->setFocus();
    mostrarDetalleSeleccion();
}

// Deletes from the selected row down to the end of the list, not the whole table. With row 4
// selected out of 10, seven members go; to delete the full list the first row must be selected.
void Socio1::BorrarSocios() {
    const int p = posicionSeleccion();
    if (!hayRegistros() || p == 0) {
        return;
    }
    QStringList lics;
    for (int i = p - 1; i < lista()->rowCount(); ++i) {
        lics << ui::ListView::key(lista()->row(i));
    }
    // The question names the first and last licence in the order shown. In name order these are
    // the ends of the list and not a range of numbers. The arg call with several texts replaces
    // the markers in one pass, so a "%" inside a licence is not taken for a marker.
    const QString pregunta =
        u"¿Desea Borrar los Socio?\n"_s +
        (lics.size() == 1 ? u"Se borra 1 socio: %1"_s.arg(lics.first())
                          : u"Se borran %1 socios, de la licencia %2 a la %3"_s.arg(
                                QString::number(lics.size()), lics.first(), lics.last()));
    if (s.services.dialogs->destructive(pregunta, ui::Icon::None, u"Atención"_s) ==
        ui::Answer::Yes) {
        try {
            borrarSocios(s.dbPal, lics);
        } catch (const db::Error& e) {
            mostrarError(e.description());
        }
    }
    // Runs after a refusal or an error too, so the list again matches what the database holds.
    rellenar();
}

void Socio1::empezarCambio() {
    if (!lista()->selectedRow()) {
        return;
    }
    // The action buttons and the order frame are put away while the change is open, so the member
    // being changed stays the same; cerrarCambio brings both back.
    deshabilitarBotones();
    Frame5->show();
    Frame3->hide();
    Text3->setText(claveSeleccionada());
    s.ClaveSeleccionada = Text3->text().trimmed();
    // Gaining the focus makes filtrar empty Text4 and disable Command5, so the change starts
    // without a licence to accept.
    Text4->setFocus();
}

// Tells whether the typed licence can be used, and enables the accept button if so. Empty text, a
// failed query and a licence in use all give false. It runs when Text4 loses the focus and again
// on accepting, as the licence may have been taken in between.
bool Socio1::comprobarCambio() {
    const QString nueva = Text4->text().trimmed();
    if (nueva.isEmpty()) {
        return false;
    }
    bool enUso = false;
    try {
        enUso = licenciaEnUso(s.dbPal, nueva);
    } catch (const db::Error& e) {
        mostrarError(e.description());
        return false;
    }
    if (enUso) {
        rechazarLicencia();
        return false;
    }
    Command5->setEnabled(true);
    return true;
}

void Socio1::rechazarLicencia() {
    // The message box takes the focus from Text4 and gives it back. Without this flag filtrar
    // would react to those changes, checking the same licence again and repeating the message.
    avisando_ = true;
    s.services.dialogs->aviso(u"Esta licencia existe , cambiela"_s);
    avisando_ = false;
    Text4->setFocus();
    Text4->clear();
    Command5->setEnabled(false);
}

// Checks, asks and then changes the licence. A licence already taken leaves the frame open for
// another one; a refusal of the question closes it without refilling the list.
void Socio1::aceptarCambio() {
    if (!comprobarCambio()) {
        return;
    }
    const int p = posicionSeleccion();
    if (s.services.dialogs->destructive(u"¿Deseas Cambiar la Licencia?"_s, ui::Icon::None,
                                        u"Aviso"_s) != ui::Answer::Yes) {
        cerrarCambio();
        return;
    }
    // Stored after the confirmation, so that the refill returns to the row where the change was
    // made.
    indiceLista() = p;
    try {
        if (!cambiarLicencia(s.dbPal, Text3->text(), Text4->text())) {
            // Taken since the check (another copy): nothing was changed.
            rechazarLicencia();
            return;
        }
    } catch (const db::Error& e) {
        // The change runs all or nothing: nothing was changed.
        mostrarError(e.description());
    }
    cerrarCambio();
    rellenar();
}

void Socio1::cerrarCambio() {
    // Emptied before the frame is hidden: if hiding it moves the focus away from Text4, the check
    // started by filtrar finds no text and ends without a message.
    Text4->clear();
    Frame5->hide();
    Frame3->show();
    habilitarPorTemporada();
}

// Runs the bulk update over the members of the list's current query and then refills it.
void Socio1::actualizar() {
    if (!hayRegistros() || lista()->rowCount() == 0) {
        return;
    }
    s.ClaveSeleccionada = claveSeleccionada();
    // Without a selection posicionSeleccion gives 0, which is raised to the first row.
    indiceLista() = qMax(1, posicionSeleccion());
    // The same filter as the list, so with a club chosen the members of the other clubs are not
    // part of the update.
    const Sql q = sqlLista(s, consultaActual(ordenPorCodigo() ? Relleno::listc : Relleno::listn));
    // One more than the count because the bar starts at 1 and progress n is shown as n + 1: with
    // 40 members the maximum is 41, reached at n = 40.
    ProgressBar1->setMaximum(int(s.rsSocios.recordCount()) + 1);
    ProgressBar1->setValue(1);
    Frame6->show();
    const Ajustes a = ajustes(s);
    const vb::SystemClock sistema;
    // The clock of the services is used when there is one. `reloj` is a reference, so `sistema`
    // has to live until the update ends.
    const vb::Clock& reloj =
        s.services.clock ? *s.services.clock : static_cast<const vb::Clock&>(sistema);
    try {
        const ResultadoActualizacion r =
            actualizarSocios(s.dbPal, q.where, q.valores, {a.federacion, a.ano, a.nombre}, reloj,
                             [this](int n) { ProgressBar1->setValue(n + 1); });
        // Licences that could not lose their letter are reported together in one message, one per
        // line.
        if (!r.noCambiadas.isEmpty()) {
            s.services.dialogs->aviso(
                u"Estas licencias conservan su letra porque la licencia sin ella ya la tiene "
                u"otro socio:\n"_s +
                r.noCambiadas.join(u'\n'));
        }
    } catch (const db::Error& e) {
        mostrarError(e.description());
    }
    // The progress frame is hidden and the list refilled after an error as well.
    Frame6->hide();
    rellenar();
}

bool Socio1::filtrar(QObject* o, QEvent* e) {
    const QEvent::Type t = e->type();
    if (o == lista() && t == QEvent::KeyPress) {
        // The panel of the member an arrow moves to comes in that arrow's variant.
        abajo_ = static_cast<QKeyEvent*>(e)->key() == Qt::Key_Down;
    } else if (o == Text4) {
        if (t == QEvent::FocusIn && ui::isOwnFocusChange(e) && !avisando_) {
            // Coming back to the box starts the licence again, and accepting stays disabled until
            // a new one has been typed.
            Text4->clear();
            Command5->setEnabled(false);
        } else if (t == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Escape) {
                cerrarCambio();
                // Returning true stops the key here, so Escape cancels the licence change without
                // reaching the window, which closes on that key.
                return true;
            }
            if ((k == Qt::Key_Return || k == Qt::Key_Enter) && !Text4->text().isEmpty()) {
                // Enabled first because a disabled button cannot take the focus. Moving the focus
                // then makes Text4 lose it, which runs comprobarCambio, and a licence in use
                // disables the button again.
                Command5->setEnabled(true);
                Command5->setFocus();
                return true;
            }
        } else if (t == QEvent::FocusOut && ui::isOwnFocusChange(e) && !avisando_ &&
                   Frame5->isVisible() && !Command6->hasFocus()) {
            // Leaving towards the cancel button is excluded above, so giving up the change does
            // not bring a complaint about the typed licence.
            comprobarCambio();
        }
        // Other events of Text4 go on to the box itself and do not pass through the base filter.
        return false;
    }
    return VentanaListaBase::filtrar(o, e);
}

void Socio1::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        // Coming back to this window, for instance after closing a record, updates the button,
        // since the members may have changed meanwhile.
        Command7->setEnabled(hayRegistros());
    }
    VentanaListaBase::changeEvent(e);
}

} // namespace socios
