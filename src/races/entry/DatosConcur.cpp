/*
 * Runs the window where a race is chosen, then a member, and then that member's pigeons are added,
 * changed, deleted or searched. The constructor reads the configuration, builds the frames and
 * starts with the member and pigeon frames disabled. From then on an event filter on the whole
 * application drives the work: entering or leaving a box runs its step, and Ctrl with a digit runs
 * an action that the toolbar mostly reaches too, through ejecutar. The steps share st_, which
 * holds the state, the mode and the championship class. Closing passes through done, which asks
 * about a half typed pigeon, classifies the race and gives the menus back.
 */
#include "races/entry/DatosConcur.h"

#include "common/listas/BarraNumerada.h"
#include "common/lookups/Protocolo.h"
#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/ChangeWatch.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"
#include "races/entry/Cierre.h"
#include "races/entry/SeleccionConcurso.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace entrada {

namespace {

// Menu entries that are off while the window lives: the constructor switches them off, and
// cerrarVentana or, failing that, the destructor switches them on again.
const QStringList kMenus{u"boton15"_s, u"m1salir"_s,     u"boton4"_s,
                         u"boton5"_s,  u"m4concursos"_s, u"m5datos"_s};
// The toolbar: fifteen entries; the even ones (col10 aside) are separators.
// The window reads the Ctrl keys itself: they act whatever the buttons' state.
QList<listas::AccionLista> acciones() {
    const auto accion = [](const QString& clave, const QString& tooltip, const QString& texto) {
        return listas::AccionLista{
            .clave = clave, .tooltip = tooltip, .conTecla = false, .texto = texto};
    };
    const auto separador = [](const QString& clave) {
        return listas::AccionLista{.clave = clave, .conTecla = false, .separador = true};
    };
    // Each clave is also a lookup key: construir fills botones_ with them, and ejecutar and the
    // two Botones switches name them as literal strings. A clave renamed here has to change there
    // too, because the switches use the looked up pointer without testing it for null.
    return {
        accion(u"col1"_s, u"Grabar Palomas manualmente"_s, u"Grabar"_s),
        separador(u"col2"_s),
        accion(u"col3"_s, u"Anular Palomas"_s, u"Anular"_s),
        separador(u"col4"_s),
        accion(u"col5"_s, u"Modificar Palomas"_s, u"Modificar"_s),
        separador(u"col6"_s),
        accion(u"col7"_s, u"Buscar Palomas"_s, u"Buscar"_s),
        separador(u"col8"_s),
        accion(u"col9"_s, u"Ir a otro Socio"_s, u"Socios"_s),
        accion(u"col10"_s, u"Ir a Otro Concurso"_s, u"Concurso"_s),
        accion(u"col11"_s, u"Actualizar el Concurso "_s, u"Actualizar"_s),
        separador(u"col12"_s),
        accion(u"col13"_s, u"Salir"_s, u"Salir"_s),
        separador(u"col14"_s),
        accion(u"col15"_s, u"\"Leer Relojes Automaticos\""_s, u"Leer Reloj"_s),
    };
}

} // namespace

DatosConcur::DatosConcur(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Datos de Concursos"_s);
    leerConfiguracion();
    construir();
    // The lookups of this window are bound queries on indexes: the opening
    // reads no table whole. A season that cannot be read: the window says so
    // and does not open.
    hayConcursos_ = prepararApertura(s.dbPal);
    // Opening: the season gate of the sector, the mode, the coordinates.
    Text39->setVisible(ano_ >= 2022);
    Label39->setVisible(ano_ >= 2022);
    // Has to come after construir, since it checks Option4 and switches the entry boxes through
    // pointers that construir sets.
    elegirModo(Modo::Comprobar);
    st_.wmodif = false;
    s.AyudaSocio = false;
    Frame3->setTitle(utm_ ? u"Coordenadas UTM"_s : u"Coordenadas Geograficas"_s);
    Label5->setVisible(utm_);
    Text18->setVisible(utm_);
    move(ui::twipsToPixels(500), 0);
    resize(ui::twipsToPixels(13200), ui::twipsToPixels(9400));
    aplicarEstado(Estado::EligiendoConcurso);
    dPaloma->setEnabled(false);
    Anadir->hide();
    // done consults this watch, while the entry line is showing, before it lets typed text be
    // dropped.
    lineaTecleada_ = new ui::ChangeWatch(Anadir);
    dsocios->setEnabled(false);
    // Comes after the reading and building, which can throw: a constructor left by an exception
    // never runs this class's destructor, so menus switched off earlier would stay off.
    s.menus.setEnabled(kMenus, false);
    Text1->setFocus();
}

// A window destroyed without passing through done has not run cerrarVentana, so the menus are
// given back here. Nothing is classified on this way out.
DatosConcur::~DatosConcur() {
    if (!cerrado_) {
        s.menus.setEnabled(kMenus, true);
    }
}

void DatosConcur::leerConfiguracion() {
    ano_ = core::valorAno(core::confanoActual(s));
    const QVariant utm = db::fieldOrEmpty(s.rsConfig, u"confutm"_s);
    // UTM is the default: an invalid or null confutm gives true. Only a stored value that converts
    // to false, such as 0, selects geographic coordinates and so hides Text18 and its label.
    utm_ = !utm.isValid() || utm.isNull() || utm.toBool();
    comunidad_ = db::textOrEmpty(s.rsConfig, u"comunidad"_s);
    confsalto_ = db::textOrEmpty(s.rsConfig, u"confsalto"_s);
    zczs_ = db::textOrEmpty(s.rsConfig, u"zczs"_s);
    pais_ = db::textOrEmpty(s.rsConfig, u"pais"_s);
    confdesE_ = db::textOrEmpty(s.rsConfig, u"confdesE"_s);
    confdes1_ = db::textOrEmpty(s.rsConfig, u"confdes1"_s);
    confdes2_ = db::textOrEmpty(s.rsConfig, u"confdes2"_s);
}

// ---- Building

QLineEdit* DatosConcur::caja(QWidget* padre, const QString& nombre, int largo, bool lectura) {
    // The box is kept in cajas_ under its object name, so boxes without a member of their own can
    // be found later, as ordenTabulacion does with Text20 and Text29. Names must be unique, since
    // a second box with the same name would replace the first in the map. With lectura the box can
    // be neither edited nor reached by Tab or click.
    QLineEdit* e = ui::lineEdit(padre, nombre, largo);
    if (lectura) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    cajas_.insert(nombre, e);
    return e;
}

namespace {

// A box's width from the window's design (twips), never narrower than its characters.
void ancho(QLineEdit* e, int twips, int caracteres = 0) {
    // The wider of the two measures wins. For Text1, with 855 twips and 9 characters, the width is
    // 855 twips in pixels or nine zeros plus 12 pixels, whichever is larger, so a large font does
    // not cut the code. With caracteres left at 0 only the twips count.
    const int porLetras =
        caracteres > 0 ? e->fontMetrics().horizontalAdvance(u'0') * caracteres + 12 : 0;
    e->setFixedWidth(std::max(ui::twipsToPixels(twips), porLetras));
}

QHBoxLayout* fila(QBoxLayout* v) {
    auto* h = new QHBoxLayout;
    h->setSpacing(4);
    v->addLayout(h);
    return h;
}

void par(QHBoxLayout* h, QWidget* padre, const QString& texto, QWidget* w) {
    if (!texto.isEmpty()) {
        QLabel* l = ui::label(padre, texto);
        // The buddy turns the ampersand of the label into a key for the box: the L of "&Licencia
        // :" moves the focus to Text3.
        l->setBuddy(w);
        h->addWidget(l);
    }
    h->addWidget(w);
}

} // namespace

void DatosConcur::construir() {
    // The key legend over the frames, under the toolbar's first buttons.
    barra_ = new listas::BarraNumerada(
        this, s.services.dialogs, acciones(),
        [this](int n, bool) {
            // The number is turned back into a clave so that the bar goes through ejecutar and its
            // test of the button's state. A number without an action does nothing.
            if (QAction* a = barra_->accion(n)) {
                ejecutar(a->objectName());
            }
        },
        {.nombreLeyenda = u"Frame4"_s, .leyendaVertical = true, .leyendaIzquierda = true});
    // Separators stay out of botones_, which ends with the nine real buttons, so aplicarEstado can
    // switch each entry it finds without asking what it is.
    for (const listas::AccionLista& a : acciones()) {
        if (!a.separador) {
            botones_.insert(a.clave, barra_->accion(a.clave));
        }
    }
    // Light yellow, with the window's own lines under the buttons' ones.
    Frame4 = barra_->leyenda();
    // Legend lines that go grey and come back through DeshabilitarLeyenda and HabilitarLeyenda,
    // picked by the object names that leyenda() gives them. The remaining lines keep their look in
    // each state.
    const QStringList grises{u"Label18_0"_s, u"Label18_2"_s, u"Label18_1"_s, u"Label18_3"_s,
                             u"Label18_4"_s};
    for (const EtiquetaLeyenda& e : leyenda()) {
        QLabel* l = ui::label(Frame4, e.texto, QString::fromLatin1(e.nombre));
        Frame4->layout()->addWidget(l);
        if (grises.contains(l->objectName())) {
            leyendaGris_ << l;
        }
        if (l->objectName() == u"Label18_4"_s) {
            QLabel* vacia = ui::label(Frame4, {}, u"Label18_5"_s);
            Frame4->layout()->addWidget(vacia);
            leyendaGris_ << vacia;
        }
    }
    QPalette amarillo = Frame4->palette();
    amarillo.setColor(QPalette::Window, QColor(255, 255, 192));
    Frame4->setPalette(amarillo);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(barra_->barra());
    auto* cuerpo = new QHBoxLayout;
    raiz->addLayout(cuerpo, 1);
    auto* izquierda = new QVBoxLayout;
    cuerpo->addLayout(izquierda, 1);
    izquierda->addWidget(construirConcurso());
    izquierda->addWidget(construirSocio());
    izquierda->addWidget(construirPalomas(), 1);
    cuerpo->addWidget(construirOpciones());

    // Has to follow the four construir calls above, because the tab order names widgets from all
    // of those frames.
    ordenTabulacion();

    auto* conducta = ui::FormBehaviour::install(this);
    conducta->setLookup(Text1, [this] {
        // The race box is emptied before its lookup opens, whereas the member box below keeps what
        // was typed.
        Text1->clear();
        s.AyudaConcurso = false;
        lookups::abrirAyuda(s, lookups::Ayuda::Concurso, Text1);
    });
    conducta->setLookup(Text3, [this] { lookups::abrirAyuda(s, lookups::Ayuda::Socio, Text3); });
    // The window sees every key before its controls.
    qApp->installEventFilter(this);
}

QGroupBox* DatosConcur::construirConcurso() {
    dconcurso = ui::groupBox(this, u"&Concurso"_s, u"dconcurso"_s);
    auto* v = new QVBoxLayout(dconcurso);
    Text1 = caja(dconcurso, u"Text1"_s, 8);
    ancho(Text1, 855, 9);
    auto* t20 = caja(dconcurso, u"Text2_0"_s, 0, true);
    auto* t8 = caja(dconcurso, u"Text8"_s, 0, true);
    ancho(t8, 1455, 11);
    auto* t37 = caja(dconcurso, u"Text37"_s, 0, true);
    ancho(t37, 975, 7);
    auto* t25 = caja(dconcurso, u"Text2_5"_s, 0, true);
    ancho(t25, 495, 3);
    QHBoxLayout* h = fila(v);
    par(h, dconcurso, u"Codigo:"_s, Text1);
    h->addWidget(t20, 1);
    h->addWidget(t8);
    h->addWidget(t37);
    par(h, dconcurso, u"Dias :"_s, t25);

    auto* t29 = caja(dconcurso, u"Text29"_s, 0);
    // Made read only here and not through lectura, which would also refuse the focus: this box has
    // a place in the tab order, as do Text20 and Text39, which are treated the same way.
    t29->setReadOnly(true);
    ancho(t29, 975, 9);
    auto* t21 = caja(dconcurso, u"Text2_1"_s, 0, true);
    ancho(t21, 615, 6);
    auto* t22 = caja(dconcurso, u"Text2_2"_s, 0, true);
    ancho(t22, 975, 10);
    auto* t23 = caja(dconcurso, u"Text2_3"_s, 0, true);
    ancho(t23, 975, 10);
    auto* t24 = caja(dconcurso, u"Text2_4"_s, 0, true);
    ancho(t24, 375, 3);
    auto* t26 = caja(dconcurso, u"Text2_6"_s, 0, true);
    ancho(t26, 615, 6);
    h = fila(v);
    par(h, dconcurso, u"FEnceste"_s, t29);
    par(h, dconcurso, u"Hora Suelta"_s, t21);
    par(h, dconcurso, u"Ordenada"_s, t22);
    par(h, dconcurso, u"Abscisa"_s, t23);
    LabelHuso = ui::label(dconcurso, u"Huso"_s, u"LabelHusoConcurso"_s);
    h->addWidget(LabelHuso);
    h->addWidget(t24);
    h->addStretch();
    par(h, dconcurso, u"Amanecer"_s, t26);

    auto* t28 = caja(dconcurso, u"Text2_8"_s, 0, true);
    ancho(t28, 975, 9);
    auto* t16 = caja(dconcurso, u"Text16"_s, 0, true);
    ancho(t16, 375, 3);
    Text39 = caja(dconcurso, u"Text39"_s, 1);
    Text39->setReadOnly(true);
    ancho(Text39, 270, 2);
    auto* t27 = caja(dconcurso, u"Text2_7"_s, 0, true);
    ancho(t27, 615, 6);
    h = fila(v);
    par(h, dconcurso, u"FSuelta :"_s, t28);
    par(h, dconcurso, u"C.Censo"_s, t16);
    Label39 = ui::label(dconcurso, u"Sectores"_s, u"Label39"_s);
    h->addWidget(Label39);
    h->addWidget(Text39);
    h->addStretch();
    par(h, dconcurso, u"Atardecer"_s, t27);
    return dconcurso;
}

QGroupBox* DatosConcur::construirSocio() {
    dsocios = ui::groupBox(this, u"&Socios"_s, u"dsocios"_s);
    auto* raiz = new QHBoxLayout(dsocios);
    // The member's rows stack in this column, and Frame3, added to raiz at the end, stands to the
    // right of them.
    auto* v = new QVBoxLayout;
    raiz->addLayout(v, 1);

    Text3 = caja(dsocios, u"Text3"_s, 10);
    ancho(Text3, 1215, 10);
    auto* t4 = caja(dsocios, u"Text4"_s, 0, true);
    QHBoxLayout* h = fila(v);
    par(h, dsocios, u"&Licencia :"_s, Text3);
    h->addWidget(t4, 1);

    auto* t30 = caja(dsocios, u"Text30"_s, 0, true);
    ancho(t30, 1095, 10);
    auto* t31 = caja(dsocios, u"Text31"_s, 0, true);
    ancho(t31, 1215, 10);
    auto* t9 = caja(dsocios, u"Text9"_s, 0, true);
    ancho(t9, 735, 6);
    Text12_2 = caja(dsocios, u"Text12_2"_s, 9);
    ancho(Text12_2, 615, 5);
    h = fila(v);
    par(h, dsocios, u"Lic Reg"_s, t30);
    par(h, dsocios, u"Lic Nac"_s, t31);
    par(h, dsocios, u"T.Cesta"_s, t9);
    par(h, dsocios, u"Pal/&Env"_s, Text12_2);
    h->addStretch();

    auto* t20 = caja(dsocios, u"Text20"_s, 0);
    t20->setReadOnly(true);
    ancho(t20, 975, 10);
    auto* t28 = caja(dsocios, u"Text28"_s, 0, true);
    ancho(t28, 975, 8);
    auto* t32 = caja(dsocios, u"Text32"_s, 0, true);
    ancho(t32, 375, 2);
    auto* t10 = caja(dsocios, u"Text10"_s, 0, true);
    ancho(t10, 615, 6);
    Text14 = caja(dsocios, u"Text14"_s, 9);
    ancho(Text14, 615, 5);
    h = fila(v);
    par(h, dsocios, u"L. Reloj"_s, t20);
    h->addWidget(t28);
    h->addWidget(t32);
    par(h, dsocios, u"T.Re.Mar"_s, t10);
    par(h, dsocios, u"Pal/Se&g"_s, Text14);
    h->addStretch();

    auto* t5 = caja(dsocios, u"Text5"_s, 0, true);
    ancho(t5, 615, 5);
    Frame1 = ui::groupBox(dsocios, u"&Nª  &Reloj"_s, u"Frame1"_s);
    auto* h1 = new QHBoxLayout(Frame1);
    Text11 = caja(Frame1, u"Text11"_s, 1);
    ancho(Text11, 255, 2);
    h1->addWidget(Text11);
    Frame2 = ui::groupBox(dsocios, u"Desviación Horararia"_s, u"Frame2"_s);
    auto* h2 = new QHBoxLayout(Frame2);
    Text12_0 = caja(Frame2, u"Text12_0"_s, 9);
    ancho(Text12_0, 615, 5);
    Text12_1 = caja(Frame2, u"Text12_1"_s, 9);
    ancho(Text12_1, 615, 5);
    par(h2, Frame2, u"&1º"_s, Text12_0);
    Label12 = ui::label(Frame2, u"2º"_s, u"Label12"_s);
    h2->addWidget(Label12);
    h2->addWidget(Text12_1);
    // The second deviation shows for a second clock: its room is kept while
    // hidden, so the window never widens as a member is chosen.
    for (QWidget* w : {static_cast<QWidget*>(Label12), static_cast<QWidget*>(Text12_1)}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
        w->hide();
    }
    auto* t19 = caja(dsocios, u"Text19"_s, 0, true);
    ancho(t19, 1215, 8);
    h = fila(v);
    par(h, dsocios, u"Club"_s, t5);
    h->addWidget(Frame1);
    h->addWidget(Frame2);
    par(h, dsocios, u"Distancia :"_s, t19);
    h->addWidget(ui::label(dsocios, u"mts."_s));
    h->addStretch();

    Label40 = ui::label(dsocios, {}, u"Label40"_s);
    Label40->setMinimumWidth(ui::twipsToPixels(1455));
    auto* zonas = new QGridLayout;
    // A single label spans the four columns, and its words meet their boxes by spacing alone: Zona
    // over Text33, SINac over Text34, SIReg over Text35 and SISoc over Text36. A change of box
    // width or order needs a change of this text.
    zonas->addWidget(ui::label(dsocios, u"Zona      SINac   SIReg    SISoc"_s), 0, 0, 1, 4);
    int c = 0;
    for (const QString& n : {u"Text33"_s, u"Text34"_s, u"Text35"_s, u"Text36"_s}) {
        auto* z = caja(dsocios, n, 0, true);
        ancho(z, 615, 3);
        zonas->addWidget(z, 1, c++);
    }
    h = fila(v);
    h->addWidget(Label40);
    h->addLayout(zonas);
    h->addStretch();

    // This title holds only until the constructor sets it again from utm_.
    Frame3 = ui::groupBox(dsocios, u"Coordenadas UTM"_s, u"Frame3"_s);
    auto* g3 = new QGridLayout(Frame3);
    auto* t17 = caja(Frame3, u"Text17"_s, 0, true);
    ancho(t17, 1095, 10);
    auto* t13 = caja(Frame3, u"Text13"_s, 0, true);
    ancho(t13, 1095, 10);
    Text18 = caja(Frame3, u"Text18"_s, 0, true);
    ancho(Text18, 495, 3);
    g3->addWidget(ui::label(Frame3, u"Ordenada"_s), 0, 0);
    g3->addWidget(t17, 0, 1);
    g3->addWidget(ui::label(Frame3, u"Abscisa"_s), 1, 0);
    g3->addWidget(t13, 1, 1);
    Label5 = ui::label(Frame3, u"Huso"_s, u"Label5"_s);
    g3->addWidget(Label5, 2, 0);
    g3->addWidget(Text18, 2, 1, Qt::AlignLeft);
    raiz->addWidget(Frame3, 0, Qt::AlignTop);
    return dsocios;
}

QGroupBox* DatosConcur::construirPalomas() {
    dPaloma = ui::groupBox(this, u"&Palomas del Socio"_s, u"dPaloma"_s);
    auto* v = new QVBoxLayout(dPaloma);
    ListView1 = new ui::ListView(dPaloma);
    ListView1->setObjectName(u"ListView1"_s);
    // The column order matches the cells as AccionesLista.cpp reads them: Anilla is column 2, the
    // cell that buscarAnilla compares, and Pais to Velocidad are cells 1 to 11 in entradaDeLinea.
    // A column moved here means indexes to change there.
    ListView1->setColumns({{u"Ord"_s, 700},
                           {u"Pais"_s, 700},
                           {u"Anilla"_s, 1239},
                           {u"Rossor"_s, 1250, Qt::AlignHCenter},
                           {u"Cta"_s, 500, Qt::AlignHCenter},
                           {u"Hora"_s, 1201, Qt::AlignHCenter},
                           {u"D Lleg"_s, 1000, Qt::AlignHCenter},
                           {u"N"_s, 400, Qt::AlignHCenter},
                           {u"S"_s, 400, Qt::AlignHCenter},
                           {u"S"_s, 400, Qt::AlignHCenter},
                           {u"T Real"_s, 900, Qt::AlignRight},
                           {u"Velocidad"_s, 1100, Qt::AlignRight}});
    v->addWidget(ListView1, 1);

    Anadir = ui::groupBox(dPaloma, u"Añadir/Modificar"_s, u"Añadir"_s);
    auto* g = new QGridLayout(Anadir);
    // One entry per box of the entry line, from left to right. The pointer made by caja is stored
    // through destino, largo goes to caja, twips and letras go to ancho, and a null etiqueta means
    // that the box gets no plain label.
    struct Caja {
        QLineEdit** destino;
        const char16_t* nombre;
        const char16_t* etiqueta;
        int largo, twips, letras;
        Qt::Alignment alineacion;
    };
    QLineEdit* Text38Tmp = nullptr;
    const Caja lista[] = {
        {&Text40, u"Text40", u"Orden", 4, 615, 5, Qt::AlignLeft},
        {&Text15, u"Text15", u"Pais", 3, 495, 4, Qt::AlignLeft},
        {&Text21, u"Text21", u"Anilla", 15, 1455, 12, Qt::AlignRight},
        {&Text25, u"Text25", u"Rosoor", 11, 1215, 10, Qt::AlignLeft},
        {&Text24, u"Text24", u"Cesta", 2, 495, 3, Qt::AlignHCenter},
        {&Text22, u"Text22", u"Hora LLegada", 11, 1095, 9, Qt::AlignHCenter},
        {&Text23, u"Text23", u"Dia/ LLeg", 2, 615, 3, Qt::AlignHCenter},
        {&Text38Tmp, u"Text38", nullptr, 1, 375, 2, Qt::AlignHCenter},
        {&Text6, u"Text6", u"Desg.Soc", 1, 375, 2, Qt::AlignHCenter},
        {&Text7, u"Text7", nullptr, 1, 375, 2, Qt::AlignHCenter},
        {&Text26, u"Text26", u"T. Real", 0, 975, 8, Qt::AlignRight},
        {&Text27, u"Text27", u"Velocidad", 0, 1095, 9, Qt::AlignRight},
    };
    int c = 0;
    for (const Caja& k : lista) {
        const QString nombre = QString::fromUtf16(k.nombre);
        QLineEdit* e = caja(Anadir, nombre, k.largo);
        e->setAlignment(k.alineacion);
        ancho(e, k.twips, k.letras);
        *k.destino = e;
        // Two boxes are tested by name because their labels are kept in members. The label of
        // Text6 spans two columns, so Text7, whose etiqueta is null, stands under it as well.
        if (nombre == u"Text38"_s) {
            Label44 = ui::label(Anadir, {}, u"Label44"_s);
            g->addWidget(Label44, 0, c);
        } else if (nombre == u"Text6"_s) {
            LabelDesg = ui::label(Anadir, u"Desg.Soc"_s, u"Label43"_s);
            g->addWidget(LabelDesg, 0, c, 1, 2);
        } else if (k.etiqueta) {
            g->addWidget(ui::label(Anadir, QString::fromUtf16(k.etiqueta)), 0, c);
        }
        g->addWidget(e, 1, c++);
    }
    Text38 = Text38Tmp;
    // After the loop c is 12, one past the last box, so this empty column takes the spare width
    // and the boxes stay together at the left.
    g->setColumnStretch(c, 1);
    // Real time and speed are shown here but not typed, so both boxes refuse the focus and are
    // absent from ordenTabulacion.
    for (QLineEdit* e : {Text26, Text27}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    Text38->hide();
    // The disabled start is set here because elegirModo(Comprobar), called later by the
    // constructor, leaves this box as it finds it. Choosing Encestar enables it.
    Text24->setEnabled(false);
    v->addWidget(Anadir);
    return dPaloma;
}

QGroupBox* DatosConcur::construirOpciones() {
    Dopciones = ui::groupBox(this, u"Opciones"_s, u"Dopciones"_s);
    auto* v = new QVBoxLayout(Dopciones);
    Frame6 = ui::groupBox(Dopciones, u"Que Hacer"_s, u"Frame6"_s);
    auto* v6 = new QVBoxLayout(Frame6);
    Option3 = ui::radioButton(Frame6, u"Encestar"_s, u"Option3"_s);
    Option4 = ui::radioButton(Frame6, u"Comprobar"_s, u"Option4"_s);
    v6->addWidget(Option3);
    v6->addWidget(Option4);
    ui::onClicked(Option3, s.services.dialogs, [this] { elegirModo(Modo::Encestar); });
    ui::onClicked(Option4, s.services.dialogs, [this] { elegirModo(Modo::Comprobar); });
    Frame5 = ui::groupBox(Dopciones, u"Ordenar por:"_s, u"Frame5"_s);
    auto* v5 = new QVBoxLayout(Frame5);
    // These two get no click handler, unlike Option3 and Option4: filtrar acts when one of them
    // receives the focus, checks it and lists the pigeons again.
    Option1 = ui::radioButton(Frame5, u"&Introducion"_s, u"Option1"_s);
    Option2 = ui::radioButton(Frame5, u"Llega&da"_s, u"Option2"_s);
    Option1->setChecked(true);
    v5->addWidget(Option1);
    v5->addWidget(Option2);
    cancelar_ = ui::button(Dopciones, u"C&ancelar"_s, u"cancelar"_s);
    ui::onClicked(cancelar_, s.services.dialogs, [this] { cancelar(); });
    v->addWidget(Frame6);
    v->addWidget(Frame5);
    v->addWidget(cancelar_);
    v->addStretch();
    // Its frames show once a member is chosen: the column takes their width
    // from the start, so the window does not widen then.
    v->invalidate();
    Dopciones->setMinimumWidth(Dopciones->minimumSizeHint().width());
    // Hidden only after the width has been measured, since a layout leaves hidden widgets out of
    // its size hint.
    Frame6->hide();
    Frame5->hide();
    cancelar_->hide();
    return Dopciones;
}

void DatosConcur::ordenTabulacion() {
    const QList<QWidget*> orden{Text1,
                                Text3,
                                Text11,
                                Text12_0,
                                Text12_1,
                                Text12_2,
                                Text14,
                                ListView1,
                                Text40,
                                Text15,
                                Text21,
                                Text25,
                                Text24,
                                Text22,
                                Text23,
                                Text38,
                                Text6,
                                Text7,
                                cancelar_,
                                Option1,
                                Option2,
                                cajas_.value(u"Text20"_s),
                                Option3,
                                Option4,
                                cajas_.value(u"Text29"_s),
                                Text39};
    // Each call places the second widget right after the first, so the pairs must be linked from
    // front to back: the 26 widgets take 25 calls, and each call builds on the one before.
    for (int i = 1; i < orden.size(); ++i) {
        setTabOrder(orden[i - 1], orden[i]);
    }
}

// ---- Switches

void DatosConcur::aplicarEstado(Estado e) {
    st_.estado = e;
    const Disponibles d = disponibles(e);
    // A button whose clave is not in d.botones goes off, including one that an earlier state had
    // switched on. The state decides the whole toolbar, and ejecutar then refuses the buttons left
    // off.
    for (auto it = botones_.cbegin(); it != botones_.cend(); ++it) {
        it.value()->setEnabled(d.botones.contains(it.key()));
    }
    d.leyenda ? HabilitarLeyenda() : DeshabilitarLeyenda();
}

// Unlike aplicarEstado, this leaves st_.estado alone, and the buttons that are not in its list,
// col10, col13 and col15, keep whatever state they had.
void DatosConcur::DeshabilitarBotones() {
    for (const QString& k : {u"col1"_s, u"col3"_s, u"col5"_s, u"col7"_s, u"col9"_s, u"col11"_s}) {
        botones_.value(k)->setEnabled(false);
    }
    DeshabilitarLeyenda();
}

// Does more than switch buttons: it also moves st_.estado to Viendo without consulting
// disponibles, so a caller that needs another state has to set it afterwards.
void DatosConcur::HabilitarBotones() {
    for (const QString& k : {u"col1"_s, u"col3"_s, u"col5"_s, u"col7"_s, u"col9"_s, u"col13"_s}) {
        botones_.value(k)->setEnabled(true);
    }
    HabilitarLeyenda();
    st_.estado = Estado::Viendo;
}

void DatosConcur::DeshabilitarLeyenda() {
    // std::as_const keeps the loop from detaching the list, which would copy it if its data were
    // shared.
    for (QLabel* l : std::as_const(leyendaGris_)) {
        l->setEnabled(false);
    }
}

void DatosConcur::HabilitarLeyenda() {
    for (QLabel* l : std::as_const(leyendaGris_)) {
        l->setEnabled(true);
    }
}

void DatosConcur::colorear(QWidget* w, const QColor& c) {
    // An ordinary child widget shows its parent's background, so without the automatic fill the
    // colour set below would not be seen.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

// Called by the constructor as well as by the radio buttons, so it sets the check mark itself and
// keeps the buttons in step with st_.modo.
void DatosConcur::elegirModo(Modo m) {
    st_.modo = m;
    (m == Modo::Encestar ? Option3 : Option4)->setChecked(true);
    if (m == Modo::Encestar) {
        Text25->setEnabled(true);
        Text24->setEnabled(true);
    } else {
        // The basket box keeps its state; the arrival boxes come back, so a
        // window that basketed first can clock without being opened again.
        Text25->setEnabled(false);
        for (QLineEdit* e : {Text22, Text23, Text6, Text7}) {
            e->setEnabled(true);
        }
    }
}

// The result says whether there was anything to report, not whether it was seen: without a dialogs
// service the beeps still sound and a list that is not empty still gives true. Messages appear one
// after another in list order.
bool DatosConcur::mostrar(const Mensajes& mensajes) {
    for (const Mensaje& m : mensajes) {
        if (m.pitido) {
            QApplication::beep();
        }
        if (s.services.dialogs) {
            s.services.dialogs->message(m.texto, ui::Buttons::Ok, m.icono, m.titulo);
        }
    }
    return !mensajes.isEmpty();
}

void DatosConcur::avisar(const QString& texto, const QString& titulo) {
    // Without a dialogs service the text is dropped in silence.
    if (s.services.dialogs) {
        s.services.dialogs->message(texto, ui::Buttons::Ok, ui::Icon::Information, titulo);
    }
}

// ---- Keys and events

bool DatosConcur::atajo(int key, Qt::KeyboardModifiers mods) {
    // False lets the key go on to its box. Once Ctrl and a digit are down the answer is true even
    // when the action is not possible. Other modifiers held with Ctrl do not matter to this test,
    // but they are passed on to atajoDeTecla.
    if (!(mods & Qt::ControlModifier) || key < Qt::Key_0 || key > Qt::Key_9) {
        return false;
    }
    const Atajo a = atajoDeTecla(key, mods);
    // The buttons are not consulted here: what decides is which of the two frames is enabled and
    // whether a pigeon line is selected.
    const Situacion sit{dsocios->isEnabled(), dPaloma->isEnabled(),
                        ListView1->selectedRow() != nullptr};
    if (a == Atajo::Ninguno || !atajoPosible(a, sit)) {
        return true; // the digit is not typed
    }
    switch (a) {
    case Atajo::Anadir:
        empezarAlta(true);
        break;
    case Atajo::Anular:
        borrar();
        break;
    case Atajo::Modificar:
        // The argument tells the key from the button: atajo passes true to modificar and
        // empezarAlta, ejecutar passes false.
        modificar(true);
        break;
    case Atajo::Buscar:
        buscar();
        break;
    case Atajo::Socio:
        otroSocio();
        break;
    case Atajo::Salir:
        close();
        break;
    case Atajo::LeerReloj:
        leerReloj();
        break;
    case Atajo::Ninguno:
        break;
    }
    return true;
}

void DatosConcur::keyPressEvent(QKeyEvent* e) {
    // QDialog would reject, and so close, on an Escape from any box. filtrar has already taken the
    // plain Escape of Text1 and Text21 before this point, so the Escapes that arrive here are
    // ignored.
    if (e->key() == Qt::Key_Escape) {
        return; // only the race code box closes with Esc
    }
    QDialog::keyPressEvent(e);
}

bool DatosConcur::eventFilter(QObject* o, QEvent* e) {
    // Keys, clicks and boxes left are the user's actions: under the guard.
    return ui::guardEvent(s.services.dialogs, e, [&] { return filtrar(o, e); });
}

bool DatosConcur::filtrar(QObject* o, QEvent* e) {
    const QEvent::Type t = e->type();
    if (t != QEvent::KeyPress && t != QEvent::FocusIn && t != QEvent::FocusOut) {
        return QDialog::eventFilter(o, e);
    }
    auto* w = qobject_cast<QWidget*>(o);
    // The filter sits on the application, so events for other windows, such as lookups and
    // messages, come through here too and must be left alone. Once cerrado_ is set the same goes
    // for this window, so a box losing the focus while it closes starts no more work.
    if (!w || w->window() != this || cerrado_) {
        return QDialog::eventFilter(o, e);
    }
    if (t == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Stands before atajo on purpose of order: with no race to choose, the Ctrl digits and
        // Escape typed in the race box are answered with the message as well and go no further.
        if (o == Text1 && !hayConcursos_) {
            // Ctrl alone still shows the key legend.
            if (k->key() == Qt::Key_Control || k->key() == Qt::Key_Shift ||
                k->key() == Qt::Key_Alt) {
                return false;
            }
            avisar(u"No Hay Concursos "_s);
            return true;
        }
        if (atajo(k->key(), k->modifiers())) {
            return true;
        }
        if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier) {
            if (o == Text1) {
                close();
                return true;
            }
            // In the ring box Escape gives up the entry and the window stays open.
            if (o == Text21) {
                cancelar();
                return true;
            }
        }
        return false;
    }
    // A step may show a message or move the focus, and that sends new focus events before the step
    // has returned. While ocupado_ is true these pass without starting another step, so a step
    // that puts the focus in Text3, for instance, does not set off entraSocio. Keys are handled
    // above and are not held back by it.
    if (ocupado_ || !ui::isOwnFocusChange(e)) {
        return false;
    }
    const bool entra = t == QEvent::FocusIn;
    // Free again however the box's work ends (an error stops it halfway).
    const QScopedValueRollback<bool> ocupado(ocupado_, true);
    if (o == Text1) {
        // Leaving the box is what chooses: the code in Text1 is taken by seleccionarConcurso on
        // the way out, and Text3 works the same way with seleccionarSocio.
        entra ? entraConcurso() : seleccionarConcurso();
    } else if (o == Text3) {
        entra ? entraSocio() : seleccionarSocio();
    } else if (o == Text11 && !entra) {
        saleReloj();
    } else if ((o == Text12_0 || o == Text12_1 || o == Text12_2) && !entra) {
        // These three boxes share a step that is not told which of them was left, while
        // saleDesignacion below receives its box.
        saleDesviacion();
    } else if (o == Text14 && !entra) {
        // Text14 is the last member box in the tab order, but leaving it in any direction runs
        // cerrarSocio, not just going on to the list.
        cerrarSocio();
    } else if (o == Text15) {
        // The country is put in capitals when the box is left, so "es" becomes "ES".
        entra ? entraPais() : Text15->setText(Text15->text().toUpper());
    } else if (o == Text21 && !entra) {
        saleAnilla();
    } else if (o == Text25 && entra) {
        entraRosor();
    } else if (o == Text24 && !entra) {
        saleCesta();
    } else if (o == Text22 && !entra) {
        saleHora();
    } else if (o == Text23) {
        entra ? entraDia() : saleDia();
    } else if ((o == Text38 || o == Text6 || o == Text7) && !entra) {
        saleDesignacion(static_cast<QLineEdit*>(o));
    } else if ((o == Option1 || o == Option2) && entra) {
        // Tab can bring the focus to a radio button without checking it, so it is checked here
        // before palsoc lists the pigeons. The focus then moves on to the list, and ocupado_ keeps
        // that move from starting another step.
        static_cast<QRadioButton*>(o)->setChecked(true);
        palsoc();
        ListView1->setFocus();
    }
    // Focus events are never taken: the widget still handles its own once the step has run.
    return false;
}

// close() and the close box arrive here through QDialog's reject, which is why the question and
// the closing work stand in this one place.
void DatosConcur::done(int r) {
    // Every way out (Ctrl+7, Esc in the race box, the close box) drops a
    // pigeon half typed in the entry line and classifies the race: asked first.
    if (!cerrado_ && Anadir->isVisibleTo(this) && s.services.dialogs &&
        !lineaTecleada_->mayDiscard(*s.services.dialogs)) {
        // QDialog::done has not been called, so the window stays open, and cerrado_ is still
        // false, so the next attempt asks again.
        return;
    }
    if (!cerrado_) {
        // Set before cerrarVentana because an error message shown there moves the focus, and
        // filtrar must already be ignoring this window. It also keeps a second call of done from
        // classifying again.
        cerrado_ = true;
        cerrarVentana();
    }
    QDialog::done(r);
}

void DatosConcur::cerrarVentana() {
    // What was typed in the entry line and not stored is dropped; the window
    // closes whatever the classification says.
    ui::guard(s.services.dialogs, [this] {
        // An empty answer stands both for a race classified and for a code that names no race, so
        // only a failure shows a message.
        const QString error = clasificarAlCerrar(s, Text1->text(), st_.mcampto);
        if (!error.isEmpty()) {
            ui::showError(s.services.dialogs, error);
        }
    });
    // Outside the guarded block, so the menus also come back after a classification error. The
    // destructor does not repeat it, as cerrado_ is already true.
    s.menus.setEnabled(kMenus, true);
}

// ---- The toolbar

void DatosConcur::ejecutar(const QString& clave) {
    // value() gives null for a clave that is not in botones_, a separator's for example, and the
    // call ends there as it does for a disabled button. The Ctrl digits go through atajo and do
    // not meet this test.
    if (!botones_.value(clave) || !botones_.value(clave)->isEnabled()) {
        return;
    }
    if (clave == u"col1"_s) {
        empezarAlta(false);
    } else if (clave == u"col3"_s) {
        borrar();
    } else if (clave == u"col5"_s) {
        modificar(false);
    } else if (clave == u"col7"_s) {
        buscar();
    } else if (clave == u"col9"_s) {
        otroSocio();
    } else if (clave == u"col10"_s) {
        // The switch in atajo has no case for this action, so it is reached here from the toolbar.
        otroConcurso();
    } else if (clave == u"col13"_s) {
        close();
    } else if (clave == u"col15"_s) {
        leerReloj();
    }
}

} // namespace entrada
