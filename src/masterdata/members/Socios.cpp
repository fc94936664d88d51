/*
 * Builds a member's record window and moves one member between the database row, a Ficha (texts
 * keyed by control name) and the widgets. construir() enters the widgets in name maps, and the
 * rest of the class finds them there through control(). cargar() fills a Ficha from the row and
 * shows it with poner(); leer() makes the reverse trip for leaving a box, validating and saving.
 * While the user edits, filtrar() catches the focus leaving a named box, runs the members' rules
 * on a fresh Ficha, writes the result back and lets reaccionar() show messages and place the
 * focus. guardar() depends on what cargar() kept: the loaded row and the tandem partner's licence.
 */
#include "masterdata/members/Socios.h"

#include "core/ProgramState.h"
#include "masterdata/members/ListaSocio.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextCursor>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace socios {

namespace {

const QString kTitulo = u"Mantenimiento de Socios"_s;

// The typing limits of the boxes whose column is wider than the box.
const QHash<QString, int>& limites() {
    // Keys are control names, not column names. construir() takes the smaller of this limit and
    // the column's width, and this limit alone when no positive width is known. With a column of
    // 50, for example, Text17 still stops at 19 characters.
    static const QHash<QString, int> l{
        {u"Text16"_s, 10},   {u"Text17"_s, 19},   {u"Text21"_s, 19},    {u"Text1(3)"_s, 10},
        {u"Text1(4)"_s, 10}, {u"Text19"_s, 2},    {u"Text18"_s, 2},     {u"Text20"_s, 1},
        {u"Text10"_s, 1},    {u"Text1(13)"_s, 5}, {u"Text1(11)"_s, 10}, {u"Text23"_s, 1},
    };
    return l;
}

} // namespace

namespace {

// A caption with a mnemonic leads to the box placed after it.
void emparejar(QLayout* l, QLabel*& pendiente) {
    // Walks the layout depth first in the order items were added. The pending caption is passed by
    // reference, so one that ends a nested layout can still pair with the first box of the next.
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* it = l->itemAt(i);
        if (QLayout* sub = it->layout()) {
            emparejar(sub, pendiente);
            continue;
        }
        QWidget* w = it->widget();
        if (auto* lab = qobject_cast<QLabel*>(w)) {
            // A caption without a mnemonic clears the pending one, so a box is not tied to an
            // earlier caption's key. "Cl&ub :" waits for Text2 and becomes its Alt+U; "Lic Conc"
            // leaves Text3 without a key.
            pendiente = lab->text().contains(u'&') ? lab : nullptr;
        } else if (auto* g = qobject_cast<QGroupBox*>(w); g && g->layout()) {
            // A group box with a layout is a container: the search goes on inside it and the
            // pending caption survives the step. Without a layout it would be taken for a box and
            // become the buddy itself.
            emparejar(g->layout(), pendiente);
        } else if (w && pendiente) {
            // The caption is used up by its first box, so in a row with one caption and two boxes,
            // such as Text2 and Text4, the mnemonic leads to the first. Spacers have no widget and
            // are passed over with the caption still pending.
            pendiente->setBuddy(w);
            pendiente = nullptr;
        }
    }
}

} // namespace

Socios::Socios(ProgramState& state, QWidget* parent)
    : VentanaRegistro(state, QString(Nombre), kTitulo, parent) {
    setWindowTitle(kTitulo + u' ');
    // Has to come before construir(), which builds the date masks from sep_. An empty setting
    // leaves sep_ at its initial value, since at(0) needs at least one character.
    if (!s.SeparadorFecha.isEmpty()) {
        sep_ = s.SeparadorFecha.at(0);
    }
    construir();
    ttanden = u"No"_s;
    tsocio2.clear();
    move(0, 0);
    // Its designed size, or what its boxes need; the screen may make it smaller.
    resize(sizeHint().expandedTo(QSize(ui::twipsToPixels(18000), ui::twipsToPixels(10000))));
}

// Lowers the shared consult flag when the window goes, so that ProgramState does not carry it
// beyond this window's life.
Socios::~Socios() {
    s.ConsultaSocio = false;
}

// Creates the widgets and their layouts, then pairs captions with boxes and sets the tab order.
// Those last two steps need the finished layouts and name maps, so new boxes belong before them. A
// box made without caja(), combo(), fecha() or registrar() is unknown to leer(), poner() and
// filtrar().
void Socios::construir() {
    // Column widths: a box takes at most what its column holds.
    const db::TextWidths anchos(s.dbPal, u"socios"_s);
    // Leads from a control's name to its column in lower case, the form in which the widths are
    // asked for below.
    QHash<QString, QString> columnaDe;
    for (const CampoFicha& c : mapaFicha()) {
        columnaDe.insert(c.control, c.columna.toLower());
    }
    // Enters an input under both directions of lookup: controles_ serves control(), leer() and
    // poner(), while nombres_ tells filtrar() which box an event belongs to. Both maps and the
    // event filter are needed for the rules on leaving a box to run.
    auto registrar = [this](QWidget* w, const QString& nombre) {
        w->setObjectName(nombre);
        controles_.insert(nombre, w);
        nombres_.insert(w, nombre);
        w->installEventFilter(this);
        return w;
    };
    auto caja = [&](QWidget* padre, const QString& nombre) {
        int largo = anchos(columnaDe.value(nombre));
        if (limites().contains(nombre)) {
            // A width of zero or less means no usable column width, and qMin would then pick it
            // over the limit; hence the test.
            largo = largo > 0 ? qMin(largo, limites().value(nombre)) : limites().value(nombre);
        }
        auto* e = ui::lineEdit(padre, nombre, largo);
        registrar(e, nombre);
        return e;
    };
    auto combo = [&](QWidget* padre, const QString& nombre, const QStringList& lista) {
        auto* c = ui::comboBox(padre, nombre, true);
        c->addItems(lista);
        registrar(c, nombre);
        return c;
    };
    auto etiqueta = [&](QWidget* padre, const QString& texto, const QString& nombre = {}) {
        QLabel* l = ui::label(padre, texto, nombre);
        if (!nombre.isEmpty()) {
            // Named captions can be read, filled and hidden like boxes, but they stay out of
            // nombres_ and get no event filter, so no focus rules run for them.
            controles_.insert(nombre, l);
        }
        return l;
    };
    auto fecha = [&](QWidget* padre, const QString& nombre) {
        // With '/' as sep_ the mask is "##/##/####". fichaInicial() and cargarSocio() receive the
        // same sep_, so mask and texts agree on the separator.
        auto* m = new ui::MaskedEdit(u"##"_s + sep_ + u"##"_s + sep_ + u"####"_s, padre);
        registrar(m, nombre);
        return m;
    };

    // The member's boxes scroll when the screen is smaller than they need;
    // the buttons' column beside them always shows.
    auto* raiz = new QHBoxLayout(this);
    QScrollArea* ficha = ui::scrollingPart(this, u"Ficha"_s);
    auto* izquierda = new QVBoxLayout(ficha->widget());
    izquierda->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(ficha, 1);
    auto* banner = etiqueta(this, u"SOCIOS"_s, u"Label14"_s);
    banner->setAlignment(Qt::AlignCenter);
    izquierda->addWidget(banner);
    auto* Frame1 = ui::groupBox(this, {}, u"Frame1(0)"_s);
    auto* g = new QGridLayout(Frame1);
    izquierda->addWidget(Frame1, 1);

    // Licences and names.
    auto* fila0 = new QHBoxLayout;
    for (const auto& [cap, nom] :
         {std::pair{u"Lic Conc"_s, u"Text3"_s}, std::pair{u"Lic Reg"_s, u"Text11"_s},
          std::pair{u"Lic Nac"_s, u"Text14"_s}}) {
        fila0->addWidget(etiqueta(Frame1, cap));
        fila0->addWidget(caja(Frame1, nom));
    }
    g->addLayout(fila0, 0, 0, 1, 4);
    auto* Frame4 = ui::groupBox(Frame1, {}, u"Frame4"_s);
    auto* h4 = new QHBoxLayout(Frame4);
    for (const auto& [cap, nom] :
         {std::pair{u"Nombre"_s, u"Text16"_s}, std::pair{u"1º Apellidos"_s, u"Text17"_s},
          std::pair{u"2ª Apellido"_s, u"Text21"_s}}) {
        h4->addWidget(etiqueta(Frame4, cap));
        h4->addWidget(caja(Frame4, nom));
    }
    g->addWidget(Frame4, 1, 0, 1, 4);
    auto* fila2 = new QHBoxLayout;
    fila2->addWidget(etiqueta(Frame1, u"&Nombre Compl.:"_s));
    auto* nombreCompleto = caja(Frame1, u"Text1(1)"_s);
    // Can be clicked into but is skipped by Tab; it is also absent from the tab order list below.
    nombreCompleto->setFocusPolicy(Qt::ClickFocus);
    fila2->addWidget(nombreCompleto, 1);
    g->addLayout(fila2, 2, 0, 1, 4);

    // Identity row.
    auto* fila3 = new QHBoxLayout;
    fila3->addWidget(etiqueta(Frame1, u"*Fecha Nacimiento"_s));
    fila3->addWidget(fecha(Frame1, u"FNac"_s));
    fila3->addWidget(etiqueta(Frame1, u"*&DNI:"_s));
    fila3->addWidget(caja(Frame1, u"Text1(2)"_s));
    fila3->addWidget(etiqueta(Frame1, u"*Sexo"_s));
    fila3->addWidget(combo(Frame1, u"Combo4"_s, {u"Hombre"_s, u"Mujer"_s}));
    fila3->addWidget(etiqueta(Frame1, u"&Categ."_s));
    fila3->addWidget(combo(Frame1, u"Combo1"_s, {u"Adulto"_s, u"Juvenil"_s, u"Infantil"_s}));
    fila3->addWidget(etiqueta(Frame1, u"Minusvalia"_s));
    fila3->addWidget(combo(Frame1, u"Combo5"_s, {u"No"_s, u"Si"_s}));
    // Its Alt+A is "Aceptar"'s.
    fila3->addWidget(etiqueta(Frame1, u"Alta"_s));
    fila3->addWidget(fecha(Frame1, u"Alta"_s));
    fila3->addWidget(etiqueta(Frame1, u"Zona Socio"_s));
    fila3->addWidget(caja(Frame1, u"Text23"_s));
    g->addLayout(fila3, 3, 0, 1, 4);

    // Club.
    auto* fila4 = new QHBoxLayout;
    fila4->addWidget(etiqueta(Frame1, u"Cl&ub :"_s));
    fila4->addWidget(caja(Frame1, u"Text2"_s));
    auto* nombreClub = caja(Frame1, u"Text4"_s);
    // Shows text that poner() writes. Without focus it raises no focus events, so filtrar() runs
    // no leaving rules for it.
    nombreClub->setReadOnly(true);
    nombreClub->setFocusPolicy(Qt::NoFocus);
    fila4->addWidget(nombreClub, 1);
    g->addLayout(fila4, 4, 0, 1, 4);

    // Coordinates.
    Frame5 = ui::groupBox(Frame1, u"Coord UTM"_s, u"Frame5"_s);
    auto* g5 = new QGridLayout(Frame5);
    g5->addWidget(etiqueta(Frame5, u"Ordenada ( &Y )"_s), 0, 0);
    g5->addWidget(caja(Frame5, u"Text1(3)"_s), 0, 1);
    g5->addWidget(etiqueta(Frame5, u"Abscisa  ( &X )"_s), 1, 0);
    g5->addWidget(caja(Frame5, u"Text1(4)"_s), 1, 1);
    g5->addWidget(etiqueta(Frame5, u"&Huso"_s, u"Label19"_s), 2, 0);
    g5->addWidget(caja(Frame5, u"Text1(5)"_s), 2, 1);
    g->addWidget(Frame5, 5, 0);
    Frame10 = ui::groupBox(Frame1, u"Coord Geograficas"_s, u"Frame10"_s);
    auto* g10 = new QGridLayout(Frame10);
    g10->addWidget(etiqueta(Frame10, u" Gr      M         Sg      N/S"_s), 0, 1, 1, 4);
    g10->addWidget(etiqueta(Frame10, u"E/W"_s), 2, 4);
    g10->addWidget(etiqueta(Frame10, u"Latitud (Y)"_s), 1, 0);
    g10->addWidget(etiqueta(Frame10, u"Lonjitud (X)"_s), 3, 0);
    int col = 1;
    for (const QString& n : {u"Text35"_s, u"Text36"_s, u"Text37"_s, u"Text41"_s}) {
        g10->addWidget(caja(Frame10, n), 1, col++);
    }
    col = 1;
    for (const QString& n : {u"Text38"_s, u"Text39"_s, u"Text40"_s, u"Text42"_s}) {
        g10->addWidget(caja(Frame10, n), 3, col++);
    }
    g->addWidget(Frame10, 5, 1);
    auto* otros = new QVBoxLayout;
    auto* pasar = ui::button(Frame1, u"Pasar UTM a Geograficas"_s, u"Command4"_s);
    pasar->setAutoDefault(false);
    registrar(pasar, u"Command4"_s);
    // Works on the form as it stands, unsaved edits included: the texts are read, converted in the
    // Ficha and written back. Nothing is stored until guardar().
    ui::onClicked(pasar, s.services.dialogs, [this] {
        Ficha f = leer();
        UtmAGeograficas(f);
        poner(f);
    });
    otros->addWidget(pasar);
    registrar(ui::checkBox(Frame1, u"Qitar del Campto  Regional Club"_s, u"Check1"_s), u"Check1"_s);
    otros->addWidget(control(u"Check1"_s));
    auto* registro = new QHBoxLayout;
    registro->addWidget(etiqueta(Frame1, u"Nª Registro"_s));
    registro->addWidget(caja(Frame1, u"Text43"_s));
    otros->addLayout(registro);
    g->addLayout(otros, 5, 2);

    // Zones of influence by sector.
    Frame8 = ui::groupBox(Frame1, u"Sectores y Zzona de Influencia"_s, u"Frame8"_s);
    auto* g8 = new QGridLayout(Frame8);
    g8->addWidget(etiqueta(Frame8, u"Sector"_s), 0, 0);
    for (int c = 0; c < 5; ++c) {
        g8->addWidget(etiqueta(Frame8, u"S"_s + QString::number(c + 1)), 0, c + 1, Qt::AlignCenter);
    }
    const QStringList filas{u"Nac."_s, u"Reg."_s, u"Soc."_s};
    for (int f = 0; f < 3; ++f) {
        g8->addWidget(etiqueta(Frame8, filas[f]), f + 1, 0);
        for (int c = 0; c < 5; ++c) {
            // The grid's control names come from rejillaZonas(), three rows by five sectors, so
            // the table and these loops must keep the same size. Row 0 and column 0 hold captions:
            // f = 1, c = 2 lands in cell (2, 3), "Reg." under "S3".
            QLineEdit* z = caja(Frame8, rejillaZonas()[f][c].control);
            z->setAlignment(Qt::AlignCenter);
            z->setMaximumWidth(40);
            g8->addWidget(z, f + 1, c + 1);
        }
    }
    g->addWidget(Frame8, 5, 3);

    // Postal and loft addresses.
    auto* postal = ui::groupBox(Frame1, u"Direcion Postal"_s, u"FramePostal"_s);
    auto* gp = new QGridLayout(postal);
    const std::pair<QString, QString> direccion[] = {{u"Do&micilio"_s, u"Text1(6)"_s},
                                                     {u"Local&idad :"_s, u"Text1(7)"_s},
                                                     {u"Cod &Postal :"_s, u"Text1(8)"_s},
                                                     {u"P&rovincia :"_s, u"Text1(9)"_s}};
    for (int i = 0; i < 4; ++i) {
        gp->addWidget(etiqueta(postal, direccion[i].first), i, 0);
        gp->addWidget(caja(postal, direccion[i].second), i, 1);
    }
    g->addWidget(postal, 6, 0, 1, 2);
    auto* Frame9 = ui::groupBox(
        Frame1, u"Direcion del Palomar, Calle , Localidad ,Cod Postal ; Provincia"_s, u"Frame9"_s);
    auto* g9 = new QGridLayout(Frame9);
    g9->addWidget(caja(Frame9, u"Text24"_s), 0, 0, 1, 4);
    g9->addWidget(caja(Frame9, u"Text27"_s), 1, 0, 1, 4);
    g9->addWidget(etiqueta(Frame9, u"CodPostal"_s), 2, 0);
    g9->addWidget(caja(Frame9, u"Text31"_s), 2, 1);
    g9->addWidget(etiqueta(Frame9, u"Prov."_s), 2, 2);
    g9->addWidget(caja(Frame9, u"Text34"_s), 2, 3);
    g->addWidget(Frame9, 6, 2, 1, 2);

    // Phones and mail, clock.
    auto* contacto = new QHBoxLayout;
    contacto->addWidget(etiqueta(Frame1, u"&Telefonos :"_s));
    contacto->addWidget(caja(Frame1, u"Text1(10)"_s));
    contacto->addWidget(etiqueta(Frame1, u"&2º"_s));
    contacto->addWidget(caja(Frame1, u"Text1(17)"_s));
    contacto->addWidget(etiqueta(Frame1, u"&3º"_s));
    contacto->addWidget(caja(Frame1, u"Text1(18)"_s));
    contacto->addWidget(etiqueta(Frame1, u"&Fax :"_s));
    contacto->addWidget(caja(Frame1, u"Text1(11)"_s));
    contacto->addWidget(etiqueta(Frame1, u"Correo &Electr."_s));
    contacto->addWidget(caja(Frame1, u"Text1(12)"_s), 1);
    g->addLayout(contacto, 7, 0, 1, 4);
    auto* Frame2 = ui::groupBox(Frame1, u"Tipes/Deroru/Mega"_s, u"Frame2"_s);
    auto* g2 = new QGridLayout(Frame2);
    g2->addWidget(etiqueta(Frame2, u"&Lic. en  Reloj"_s), 0, 0);
    g2->addWidget(caja(Frame2, u"Text1(13)"_s), 0, 1);
    g2->addWidget(etiqueta(Frame2, u" Mca Reloj ,Modelo          Numero"_s), 1, 0, 1, 2);
    g2->addWidget(caja(Frame2, u"Text13"_s), 2, 0);
    g2->addWidget(caja(Frame2, u"Text12"_s), 2, 1);
    g2->addWidget(etiqueta(Frame2, u"Modelo   Nº Servidor"_s), 3, 0, 1, 2);
    g2->addWidget(caja(Frame2, u"Text10"_s), 4, 0);
    g2->addWidget(caja(Frame2, u"Text28"_s), 4, 1);
    g->addWidget(Frame2, 8, 0, 2, 1);

    // Tandem.
    auto* Frame3 = ui::groupBox(Frame1, u"Tanden "_s, u"Frame3"_s);
    auto* g3 = new QGridLayout(Frame3);
    g3->addWidget(combo(Frame3, u"Combo3"_s, {u"Si"_s, u"No"_s}), 0, 0);
    g3->addWidget(etiqueta(Frame3, u"2º Lic. Conc  del Tanden"_s, u"Label39"_s), 1, 0);
    g3->addWidget(caja(Frame3, u"Text15"_s), 1, 1);
    g3->addWidget(etiqueta(Frame3, {}, u"Label44"_s), 1, 2);
    g3->addWidget(etiqueta(Frame3, u"Licencia Conc. que se graba"_s, u"Label17"_s), 2, 0);
    g3->addWidget(caja(Frame3, u"Text1(14)"_s), 2, 1);
    g3->addWidget(etiqueta(Frame3, {}, u"Label45"_s), 2, 2);
    g3->addWidget(etiqueta(Frame3, u"Nombre"_s, u"Label18"_s), 3, 0);
    g3->addWidget(caja(Frame3, u"Text1(15)"_s), 3, 1, 1, 2);
    g->addWidget(Frame3, 8, 1, 2, 2);

    Frame7 = ui::groupBox(Frame1, u"Envio C. Mega"_s, u"Frame7"_s);
    auto* h7 = new QHBoxLayout(Frame7);
    // Radio buttons are checkable, so leer() stores each one as "1" or an empty text under its own
    // name, as it does for Check1.
    h7->addWidget(registrar(ui::radioButton(Frame7, u"Correo E"_s, u"Option1"_s), u"Option1"_s));
    h7->addWidget(registrar(ui::radioButton(Frame7, u"SMS"_s, u"Option2"_s), u"Option2"_s));
    auto* censo = new QGridLayout;
    censo->addWidget(Frame7, 0, 0, 1, 2);
    censo->addWidget(etiqueta(Frame1, u"Censo"_s), 1, 0);
    censo->addWidget(combo(Frame1, u"Combo2"_s, {u"No"_s, u"Si"_s}), 1, 1);
    censo->addWidget(etiqueta(Frame1, u"Anillas"_s), 2, 0);
    auto* anillas = caja(Frame1, u"Text5"_s);
    anillas->setReadOnly(true);
    anillas->setFocusPolicy(Qt::NoFocus);
    censo->addWidget(anillas, 2, 1);
    g->addLayout(censo, 8, 3, 2, 1);

    // The remarks take several lines; Enter and Tab still move on, and the
    // box takes no more than its column holds.
    auto* obs = new QHBoxLayout;
    obs->addWidget(etiqueta(Frame1, u"&Observaciones :"_s), 0, Qt::AlignTop);
    auto* observaciones = new QPlainTextEdit(Frame1);
    registrar(observaciones, u"Text1(16)"_s);
    observaciones->setTabChangesFocus(true);
    observaciones->setFixedHeight(observaciones->fontMetrics().lineSpacing() * 3 +
                                  2 * observaciones->frameWidth() + 8);
    const int largoObs = anchos(columnaDe.value(u"Text1(16)"_s));
    // QPlainTextEdit has no maximum length, so the text is cut after each change. The widget is
    // also the connection's context, which ends the connection when the widget is destroyed.
    connect(observaciones, &QPlainTextEdit::textChanged, observaciones, [observaciones, largoObs] {
        const QString t = observaciones->toPlainText();
        // A width of zero or less leaves the remarks unlimited. The setPlainText() below emits
        // textChanged again, but by then the text fits and this test ends the recursion.
        if (largoObs > 0 && t.size() > largoObs) {
            QTextCursor c = observaciones->textCursor();
            // setPlainText() sends the cursor to the start, so its place is kept and capped at the
            // new end. With a width of 100 and the cursor at 101, it returns to 100. The cut takes
            // the tail: a character typed in the middle of a full box stays and the last one is
            // lost.
            const int pos = qMin(c.position(), largoObs);
            observaciones->setPlainText(t.left(largoObs));
            c = observaciones->textCursor();
            c.setPosition(pos);
            observaciones->setTextCursor(c);
        }
    });
    obs->addWidget(observaciones, 1);
    g->addLayout(obs, 10, 0, 1, 4);

    // Right-hand column: the buttons and the label groups.
    auto* derecha = new QVBoxLayout;
    // The base's button row is taken only to get at its buttons. They are added to this column
    // before the row is deleted; deleting a QLayout frees its items, not the widgets.
    QHBoxLayout* botones = botonera();
    Command1->setText(u"&Aceptar"_s);
    derecha->addWidget(Command1);
    derecha->addWidget(Command2);
    auto* Frame6 = ui::groupBox(this, u"Etiqueta"_s, u"Frame6"_s);
    auto* g6 = new QGridLayout(Frame6);
    const std::pair<QString, QString> grupos[] = {{u"Presidentes"_s, u"Text6"_s},
                                                  {u"J. Directiva"_s, u"Text7"_s},
                                                  {u"Asambleista"_s, u"Text8"_s},
                                                  {u"C. Deportivo"_s, u"Text9"_s}};
    for (int i = 0; i < 4; ++i) {
        QLineEdit* e = caja(Frame6, grupos[i].second);
        e->setMaximumWidth(30);
        g6->addWidget(e, i, 0);
        g6->addWidget(etiqueta(Frame6, grupos[i].first), i, 1);
    }
    derecha->addWidget(Frame6);
    derecha->addWidget(Command3);
    derecha->addStretch();
    delete botones; // the buttons stand in the right-hand column
    raiz->addLayout(derecha);

    for (const QString& c : {u"Text3"_s, u"Text2"_s}) {
        if (auto* e = qobject_cast<QLineEdit*>(control(c))) {
            // The licence box takes focus by mouse only, so Tab does not stop there; the club box
            // takes it by Tab and by mouse. For an existing member cargar() later removes the
            // licence box's focus altogether.
            e->setFocusPolicy(c == u"Text3"_s ? Qt::ClickFocus : Qt::StrongFocus);
        }
    }
    // One variable serves both calls, so a caption left pending at the end of the left part
    // carries over to the right column.
    QLabel* pendiente = nullptr;
    emparejar(izquierda, pendiente);
    emparejar(derecha, pendiente);
    ui::FormBehaviour::install(this)->setLookup(control(u"Text2"_s), [this] { ayudaClub(); });
    // Tab order: the designer's, from the sector grid's last box on.
    const QStringList orden{
        u"Text49"_s,    u"Text11"_s,    u"Text14"_s,    u"Text16"_s,    u"Text17"_s,
        u"Text21"_s,    u"FNac"_s,      u"Text1(2)"_s,  u"Combo4"_s,    u"Combo1"_s,
        u"Combo5"_s,    u"Alta"_s,      u"Text23"_s,    u"Text2"_s,     u"Text1(3)"_s,
        u"Text1(4)"_s,  u"Text1(5)"_s,  u"Text19"_s,    u"Text18"_s,    u"Text1(6)"_s,
        u"Text24"_s,    u"Text1(7)"_s,  u"Text27"_s,    u"Text1(8)"_s,  u"Text1(9)"_s,
        u"Text31"_s,    u"Text34"_s,    u"Text1(10)"_s, u"Text1(17)"_s, u"Text1(18)"_s,
        u"Text1(11)"_s, u"Text1(12)"_s, u"Text1(13)"_s, u"Text13"_s,    u"Text12"_s,
        u"Text10"_s,    u"Combo3"_s,    u"Text15"_s,    u"Text1(14)"_s, u"Text1(15)"_s,
        u"Combo2"_s,    u"Text1(16)"_s, u"Text6"_s,     u"Text7"_s,     u"Text8"_s,
        u"Text9"_s,     u"Option1"_s,   u"Option2"_s,   u"Command1"_s,  u"Command2"_s,
        u"Command3"_s,  u"Text28"_s,    u"Text25"_s,    u"Text26"_s,    u"Text29"_s,
        u"Text30"_s,    u"Text20"_s,    u"Text32"_s,    u"Text33"_s,    u"Text35"_s,
        u"Text36"_s,    u"Text37"_s,    u"Text38"_s,    u"Text39"_s,    u"Text40"_s,
        u"Text41"_s,    u"Text42"_s,    u"Command4"_s,  u"Check1"_s,    u"Text43"_s,
        u"Text44"_s,    u"Text45"_s,    u"Text46"_s,    u"Text47"_s,    u"Text48"_s};
    // The base's buttons get names here so that the loop below can find them. They do not go
    // through registrar(), so filtrar() has no name for them and applies no leaving rules.
    controles_.insert(u"Command1"_s, Command1);
    controles_.insert(u"Command2"_s, Command2);
    controles_.insert(u"Command3"_s, Command3);
    QWidget* antes = nullptr;
    // A name without a control is passed over and antes stays on the last one found, so the chain
    // has no gap: for A, a missing B and C, the order set is A to C.
    for (const QString& n : orden) {
        QWidget* w = control(n);
        if (w && antes) {
            setTabOrder(antes, w);
        }
        if (w) {
            antes = w;
        }
    }
}

// Takes a snapshot of the whole form, hidden and disabled controls included, so the rules can
// weigh one box against the others. The value's form depends on the widget: text for boxes, combos
// and captions, "1" or empty for checkable buttons. Plain push buttons give no value.
Ficha Socios::leer() const {
    Ficha f;
    for (auto it = controles_.cbegin(); it != controles_.cend(); ++it) {
        QWidget* w = it.value();
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            f[it.key()] = e->text();
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            f[it.key()] = p->toPlainText();
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            f[it.key()] = c->currentText();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable()) {
            f[it.key()] = b->isChecked() ? u"1"_s : QString();
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            f[it.key()] = l->text();
        }
        // isVisibleTo() asks whether the control would show if the window did. isVisible() would
        // report every control as hidden while the window itself is not yet on screen.
        if (!w->isVisibleTo(const_cast<Socios*>(this))) {
            f.ocultos.insert(it.key());
        }
    }
    // Frame8 is not in controles_, so the loop misses it. Its visibility and title travel in the
    // Ficha separately, and poner() applies both.
    if (!Frame8->isVisibleTo(const_cast<Socios*>(this))) {
        f.ocultos.insert(u"Frame8"_s);
    }
    f.frame8 = Frame8->title();
    return f;
}

// Writes a Ficha back to the widgets. A name without a control falls through, since qobject_cast
// of a null pointer gives null, so a Ficha may hold more names than the window has.
void Socios::poner(const Ficha& f) {
    for (auto it = f.t.cbegin(); it != f.t.cend(); ++it) {
        QWidget* w = control(it.key());
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // Setting even the same text would move the cursor to the end and drop the undo
            // history. As filtrar() rewrites the form whenever a box is left, unchanged boxes are
            // left alone.
            if (e->text() != it.value()) {
                e->setText(it.value());
            }
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            if (p->toPlainText() != it.value()) {
                p->setPlainText(it.value());
            }
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // In a combo that cannot be edited, a text missing from its list leaves the present
            // choice as it was.
            c->setCurrentText(it.value());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable()) {
            // Any text that is not empty checks the button, "0" included. Qt ignores unchecking
            // the checked button of an exclusive pair, so Option1 clears when Option2 is checked,
            // not through its own empty value.
            b->setChecked(!it.value().isEmpty());
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(it.value());
        }
    }
    // Of the names in controles_, these eight are the ones whose visibility follows the Ficha.
    // Others, such as Text1(5) or Check1, keep what cargar() set, even if the Ficha lists them as
    // hidden. A new control that the rules show or hide must be added here.
    for (const QString& n : {u"Text1(14)"_s, u"Text1(15)"_s, u"Text15"_s, u"Label17"_s,
                             u"Label18"_s, u"Label39"_s, u"Label44"_s, u"Label45"_s}) {
        if (QWidget* w = control(n)) {
            w->setVisible(f.visible(n));
        }
    }
    Frame8->setVisible(f.visible(u"Frame8"_s));
    Frame8->setTitle(f.frame8);
}

// The steps build on each other: initial values first, the member's row over them, then poner() to
// the screen. Visibility that depends on the settings is set here directly, because poner() does
// not touch those controls.
void Socios::cargar() {
    const Ajustes a = ajustes(s);
    Ficha f = fichaInicial(sep_);
    control(u"Check1"_s)->setVisible(a.federacion && a.comunidad == u"Kordia"_s);
    control(u"Command4"_s)->setVisible(!a.utm);
    Frame7->setVisible(s.RelojMegaActivo == u"Si"_s);
    s.ClaveSeleccionada = clave();
    // Opens the shared recordset with the key as a bound parameter, so quotes in a licence cannot
    // break the query. It is opened for a new member too; cargarSocio() learns from !alta() which
    // case it has.
    s.rsSocios5 = s.dbPal.openRecordset(u"select * from socios where slicencia = ?"_s, {clave()});
    cargarSocio(f, s.dbPal, s.rsSocios5, a, !alta(), clave(), sep_);
    // A new member, or one whose row is gone, has no row to keep. Otherwise the kept row is what
    // guardar() later passes on as filaCargada().
    if (!alta() && !s.rsSocios5.eof()) {
        // Its own handle on the row: others may move the shared one meanwhile.
        conservarFila(
            s.dbPal.openRecordset(u"select * from socios where slicencia = ?"_s, {clave()}));
    }
    poner(f);
    if (!alta()) {
        // The licence is the member's key: the list's licence change rewrites
        // it with every row that names the member, never this window.
        auto* licencia = qobject_cast<QLineEdit*>(control(u"Text3"_s));
        licencia->setReadOnly(true);
        licencia->setFocusPolicy(Qt::NoFocus);
    }
    // Keeps the tandem partner as it was before any edit. guardar() passes it next to the current
    // Text15, so a change of partner can be told from an unchanged one. It is empty for a new
    // member.
    parejaCargada_ = alta() ? QString() : f(u"Text15"_s).trimmed();
    mostrarAceptar(!consulta());
    if (a.utm) {
        Frame5->setTitle(u"Coordenadas UTM"_s);
    } else {
        // Disabled boxes are still read by leer(), so the loaded coordinates reach validation and
        // saving unchanged by typing.
        Frame5->setEnabled(false);
        control(u"Text1(5)"_s)->hide();
        control(u"Label19"_s)->hide();
    }
}

void Socios::bloquear() {
    // The base locks the form first and the exit button is shown after it, so nothing in the
    // base's step can hide it again.
    VentanaRegistro::bloquear();
    // Consult mode: Esc, Ctrl+S, "Salir" and the close box are the ways out.
    Command3->show();
}

// An empty result means the record may be stored; any other text is the reason for refusing. The
// focus is moved to the box concerned before returning.
QString Socios::validar() {
    if (alta()) {
        // Tested again here: the box may not have been left, and another copy
        // may have added the licence since the list tested it.
        const QString aviso = licenciaNueva();
        if (!aviso.isEmpty()) {
            control(u"Text3"_s)->setFocus();
            return aviso;
        }
    }
    // Only the first message is handed back, and a reaction without messages counts as a pass. The
    // foco name may belong to no control, in which case the focus stays where it is.
    const Reaccion r = validarSocio(s.dbPal, leer(), ajustes(s));
    if (r.mensajes.isEmpty()) {
        return {};
    }
    if (QWidget* w = control(r.foco)) {
        w->setFocus();
    }
    return r.mensajes.first().texto;
}

// Returns an empty text for a free licence, otherwise the reason against it. Both validar() and
// filtrar() use it, and only for a new member: an existing one would find its own licence taken.
QString Socios::licenciaNueva() {
    // Outer blanks are dropped, so a box holding only spaces counts as empty and no query is made.
    const QString licencia = qobject_cast<QLineEdit*>(control(u"Text3"_s))->text().trimmed();
    if (licencia.isEmpty()) {
        return u"Escribir la Licencia del Socio"_s;
    }
    try {
        if (licenciaExiste(s.dbPal, licencia)) {
            return u"Licencia Existente "_s;
        }
    } catch (const db::Error& e) {
        return e.description(); // not known to be free: nothing is stored
    }
    return {};
}

// Reads the form again, so it stores what is on screen at this moment. Besides the texts it passes
// the state at loading: the key, the former partner and the row. Database errors are not caught
// here and go on to the caller.
void Socios::guardar() {
    guardarSocio(s.dbPal, leer(), ajustes(s), !alta(), clave(), parejaCargada_, filaCargada());
}

// Carries out what a rule decided, in a fixed order: status text, beep, messages, then focus. The
// focus comes last because an open message box would take it away again.
void Socios::reaccionar(const Reaccion& r, QWidget* caja) {
    if (r.estado && s.services.status) {
        s.services.status->show(*r.estado);
    }
    if (r.pitido) {
        QApplication::beep();
    }
    // A message box takes the focus from the form, which can send another FocusOut to the box
    // being checked. While this flag is up, filtrar() skips its rules; otherwise the same check
    // could run again and open the same message.
    avisando_ = true;
    for (const Mensaje& m : r.mensajes) {
        s.services.dialogs->message(m.texto, ui::Buttons::Ok,
                                    m.informacion ? ui::Icon::Information : ui::Icon::None,
                                    m.titulo);
    }
    // Lowered before the focus moves, so that filtrar() handles the FocusIn that follows, status
    // text included.
    avisando_ = false;
    // Going back to the box just left takes precedence over a box named in foco.
    if (r.volver && caja) {
        caja->setFocus();
    } else if (QWidget* w = control(r.foco)) {
        w->setFocus();
    }
}

void Socios::ayudaClub() {
    if (!s.services.windows) {
        return;
    }
    // The shared state is prepared before the help window is created, so the new window can find
    // it in place.
    prepararAyudaClub(s);
    s.services.windows->showModal(
        s.services.windows->create(QString(core::ventanas::AyuClub1), this));
    control(u"Text2"_s)->setFocus();
    // Gaining focus in Text2 lowers this flag too, but no focus event comes if the box already has
    // the focus, so it is lowered here in any case.
    s.AyudaClub = false;
}

bool Socios::filtrar(QObject* o, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(o);
    const QString nombre = nombres_.value(w);
    // Tested before the focus rules because those let only focus events through.
    if (e->type() == QEvent::KeyPress && qobject_cast<QPlainTextEdit*>(w)) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Enter on the number pad carries KeypadModifier, which is masked out so that both keys
        // act alike. With Shift or Ctrl held, the key is not taken here and goes on to the base
        // filter.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            !(k->modifiers() & ~Qt::KeypadModifier)) {
            focusNextChild(); // Enter moves on here too, as in every box
            return true;
        }
    }
    // Events of unnamed objects, focus changes while a message is open and anything other than a
    // focus change skip the rules. They still reach the base filter, as each path below does.
    if (nombre.isEmpty() || avisando_ || !ui::isOwnFocusChange(e) ||
        (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut)) {
        return VentanaRegistro::filtrar(o, e);
    }
    if (e->type() == QEvent::FocusIn) {
        if (nombre == u"Text2"_s) {
            s.AyudaClub = false;
            if (s.services.status) {
                s.services.status->show(u"Codigo del Club   F1 : Ayuda de Club"_s);
            }
        } else if (nombre == u"Text1(13)"_s && s.services.status) {
            s.services.status->show(u"Escribir la Licencia para el Reloj Tipes"_s);
        } else if (nombre == u"Text1(15)"_s && s.services.status) {
            s.services.status->show(
                u"Escribir Nombre del Tanden para que aparezca en los Listados"_s);
        } else if (nombre == u"Combo3"_s) {
            ttanden = qobject_cast<QComboBox*>(w)->currentText();
            tsocio2 = qobject_cast<QLineEdit*>(control(u"Text15"_s))->text();
        }
        return VentanaRegistro::filtrar(o, e);
    }
    // In consult mode leaving a box runs no rules and writes nothing back.
    if (consulta()) {
        return VentanaRegistro::filtrar(o, e);
    }
    Ficha f = leer();
    Reaccion r;
    // A refusal stops here: r holds the reason, and alSalir() does not run on a value that was not
    // accepted. Passing w lets reaccionar() return to this box when volver is set.
    if (!puedeSalir(f, nombre, r)) {
        reaccionar(r, w);
        return VentanaRegistro::filtrar(o, e);
    }
    // Gives the warning as soon as the box is left. The refusal is put into r by hand, message
    // plus volver, so it takes the same path as one from the rules.
    if (nombre == u"Text3"_s && alta()) {
        // A new member's licence, changed here, is refused when a member has it.
        if (const QString aviso = licenciaNueva(); !aviso.isEmpty()) {
            r.mensajes << Mensaje{aviso};
            r.volver = true;
            reaccionar(r, w);
            return VentanaRegistro::filtrar(o, e);
        }
    }
    r = alSalir(f, nombre, s);
    // Comes before reaccionar() so that messages appear over the updated form and a box the rules
    // have just made visible can take the focus.
    poner(f);
    reaccionar(r, w);
    return VentanaRegistro::filtrar(o, e);
}

} // namespace socios
