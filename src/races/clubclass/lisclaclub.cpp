/*
 * Runs the dialog that shows, searches and prints a race's classification for one club, or one
 * influence-zone group. The constructor builds the widgets and reads the race once into datos_; a
 * short timer then fills the header and the club list from that data. Both listings take their
 * figures from cabecera_, so the header has to be computed before them. nr_, zona_ and zonaNr_
 * record which layout the list holds, and printing relies on them to read the cells, so they must
 * change together with the columns and rows.
 */
#include "races/clubclass/lisclaclub.h"

#include "common/impresion/PresentadorVentana.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Reader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Strings.h"
#include "races/clubclass/ClasificacionZona.h"
#include "races/clubclass/ImprimirClasificacionClub.h"
#include "races/generalclass/Clasifg14.h"
#include "races/generalclass/DatosVentana.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace clasifclub {

lisclaclub::lisclaclub(ProgramState& state, const QString& codigo, const QString& club,
                       QWidget* parent)
    : QDialog(parent), s(state), wcodig(codigo), wclub(club) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Clasificación General por Club"_s);
    // The widgets and the timer must exist before cargar, which fills the labels, sets the columns
    // and may start the timer.
    construir();
    cargar();
}

void lisclaclub::construir() {
    auto* v = new QVBoxLayout(this);
    Label1 = ui::label(this, {}, u"Label1"_s);
    Label2 = ui::label(this, {}, u"Label2"_s);
    Label15 = ui::label(this, {}, u"Label15"_s);
    QFont grande = Label1->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.2);
    for (QLabel* l : {Label1, Label2, Label15}) {
        l->setFont(grande);
        l->setAlignment(Qt::AlignHCenter);
        v->addWidget(l);
    }

    auto* cabecera = new QGridLayout;
    Label13 = ui::label(this, {}, u"Label13"_s);
    QLabel* por = ui::label(this, u"%  = "_s, u"Label14"_s);
    Text11 = ui::shownBox(this, u"Text11"_s);
    // Each entry passes the address of a member pointer, which receives the box created;
    // MostrarCabeceraClub later writes through those pointers.
    ui::addCaptionedBoxes(cabecera, this, 0,
                          {{u"Fecha :"_s, u"Text1"_s, &Text1},
                           {u"Modalidad :"_s, u"Text2"_s, &Text2},
                           {u"Palomar mas Cercano :"_s, u"Text3"_s, &Text3},
                           {u"Club Participantes :"_s, u"Text4"_s, &Text4},
                           {u"Palomas Encestadas"_s, u"Text5"_s, &Text5, {Label13, por, Text11}},
                           {u"Socios Participantes"_s, u"Text13"_s, &Text13},
                           {u"Club :"_s, u"Text12"_s, &Text12}});
    Label18 = ui::label(this, {}, u"Label18"_s);
    Label18->setFont(grande);
    cabecera->addWidget(Label18, 0, 2, 2, 1, Qt::AlignCenter);
    ui::addCaptionedBoxes(cabecera, this, 3,
                          {{u"Codigo :"_s, u"Text6"_s, &Text6},
                           {u"H. Suelta :"_s, u"Text7"_s, &Text7},
                           {u"Ordenada :"_s, u"Text8"_s, &Text8},
                           {u"Abcisa :"_s, u"Text9"_s, &Text9},
                           {u"Huso :"_s, u"Text10"_s, &Text10}});
    cabecera->setColumnStretch(1, 2);
    cabecera->setColumnStretch(2, 1);
    cabecera->setColumnStretch(4, 2);
    v->addLayout(cabecera);

    Frame1 = ui::groupBox(this, u"Haciendo Clasificacion"_s, u"Frame1"_s);
    ProgressBar1 = new QProgressBar(Frame1);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    (new QVBoxLayout(Frame1))->addWidget(ProgressBar1);
    Frame1->hide();
    v->addWidget(Frame1);
    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    v->addWidget(ListView1, 1);

    auto* abajo = new QHBoxLayout;
    Command3 = ui::button(this, u"&Buscar"_s, u"Command3"_s);
    Asterisco = ui::checkBox(this, u"Poner Asterisco"_s, u"Asterisco"_s);
    Command2 = ui::button(this, u"&Impresora"_s, u"Command2"_s);
    Command1 = ui::button(this, u"&Salir"_s, u"Command1"_s);
    Frame2 = ui::groupBox(this, u"Z Influencia"_s, u"Frame2"_s);
    Text14 = ui::lineEdit(Frame2, u"Text14"_s);
    // A zone code takes what the members' group column holds.
    if (s.dbPal.isOpen()) {
        // A width of 0 sets no limit and leaves the box at its default length.
        if (const int ancho = db::TextWidths(s.dbPal, u"socios"_s)(u"grupon"_s); ancho > 0) {
            Text14->setMaxLength(ancho);
        }
    }
    Command4 = ui::button(Frame2, u"Aceptar"_s, u"Command4"_s);
    auto* z = new QHBoxLayout(Frame2);
    z->addWidget(Text14);
    z->addWidget(Command4);
    Frame3 = ui::groupBox(this, u"Ptos/Coef"_s, u"Frame3"_s);
    Option1 = ui::radioButton(Frame3, u"Puntos"_s, u"Option1"_s);
    Option2 = ui::radioButton(Frame3, u"Coef"_s, u"Option2"_s);
    // Set before cargar runs, because ponerColumnas reads this button to choose the last column's
    // caption.
    Option1->setChecked(true);
    auto* o = new QVBoxLayout(Frame3);
    o->addWidget(Option1);
    o->addWidget(Option2);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in the zone box
    // could then press one of them.
    for (QPushButton* b : {Command1, Command2, Command3, Command4}) {
        b->setAutoDefault(false);
    }
    abajo->addWidget(Command3);
    abajo->addWidget(Asterisco);
    abajo->addWidget(Command2);
    abajo->addWidget(Command1);
    abajo->addStretch(1);
    abajo->addWidget(Frame2);
    abajo->addWidget(Frame3);
    v->addLayout(abajo);

    ui::Dialogs* d = s.services.dialogs;
    ui::onClicked(Command1, d, [this] { reject(); });
    ui::onClicked(Command3, d, [this] { BuscarAnilla(); });
    ui::onClicked(Command2, d, [this] { ImprimirClasificacion(); });
    ui::onClicked(Command4, d, [this] {
        // An empty code is ignored, so the list stays as it is.
        if (!Text14->text().isEmpty()) {
            ListarClasificacionZona();
        }
    });
    ui::onClicked(Option1, d, [this] { opcion(); });
    ui::onClicked(Option2, d, [this] { opcion(); });

    Timer1 = new QTimer(this);
    // The timer is only prepared here; cargar starts it once there is something to list.
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &lisclaclub::Timer1_Timer);
    ui::FormBehaviour::install(this);
    setGeometry(ui::twipsToPixels(100), ui::twipsToPixels(100), ui::twipsToPixels(13500),
                ui::twipsToPixels(8500));
}

// Reads the configuration and the race, sets titles and columns, and decides whether a listing
// will follow. The two early returns leave the timer stopped, so in those cases the header boxes
// and the list stay empty.
void lisclaclub::cargar() {
    const clasifgeneral::Configuracion conf = clasifgeneral::leerConfiguracion(s);
    ano_ = conf.ano;
    zczs_ = conf.zczs;
    comunidad_ = conf.comunidad;
    confutm_ = conf.confutm;
    // Season 2013 hides the choice and 2014 shows it; while hidden, "Puntos" stays checked.
    Frame3->setVisible(ano_ > 2013);
    // A race that cannot be read: the window says so and does not open. The
    // race is read once here: the first arrival's kind lays the columns, and
    // the timer's tick lays the header and the list from the same read.
    datos_ = leerClub(s.dbPal, wcodig, wclub);
    const DatosClub& a = datos_;
    nr_ = disposicionNacionalRegional(a);
    // Needs ano_ and nr_, both set above.
    ponerColumnas(nr_);
    Label1->setText(conf.confnosist);
    Label2->setText(vb::UCase(db::textOf(a.conombre)));
    if (conf.conftipo) {
        Label15->setText(vb::UCase(db::textOf(a.cotipo)));
    }
    // Printing and searching need at least one arrival of the club; the checks below can still
    // switch them off.
    const bool llegadas = a.nasofePrimera.has_value();
    Command2->setEnabled(llegadas);
    Command3->setEnabled(llegadas);
    if (!a.hayCarrera) {
        // A code that names no race: titles and header empty, nothing to list.
        Command2->setEnabled(false);
        Command3->setEnabled(false);
        return;
    }
    if (db::numberOf(a.copalomas) == 0) {
        s.services.dialogs->aviso(u" El Numero de Palomas enviadas es 0"_s);
        Command2->setEnabled(false);
        Command3->setEnabled(false);
        return;
    }
    // The tick arrives through the event loop, so the constructor finishes before the list is
    // filled.
    Timer1->start();
}

// True from the end of a successful load until the first tick, or until a zone listing stops the
// timer.
bool lisclaclub::temporizadorActivo() const {
    return Timer1->isActive();
}

void lisclaclub::ponerColumnas(const std::vector<Columna>& columnas) {
    QList<ui::ListColumn> cols;
    for (const Columna& c : columnas) {
        // The alignment travels as a plain int in Columna and becomes a Qt::Alignment again here.
        cols.append({c.titulo, c.ancho, Qt::Alignment(c.alineacion)});
    }
    ListView1->setColumns(cols);
}

void lisclaclub::ponerColumnas(bool nacionalRegional) {
    ponerColumnas(columnasClub(nacionalRegional, Option1->isChecked(), ano_));
}

void lisclaclub::Timer1_Timer() {
    // A QTimer repeats by default; stopping it first makes this run once and keeps further ticks
    // from arriving while an error message is open.
    Timer1->stop();
    // The header goes first because the list takes its kind, pigeons and percentage from
    // cabecera_. If either step fails, the progress frame may already be showing, so it is hidden
    // below.
    if (!ui::guard(s.services.dialogs, [this] {
            MostrarCabeceraClub();
            ListarClasificacionClub();
        })) {
        Frame1->hide();
    }
}

void lisclaclub::MostrarCabeceraClub() {
    // Kept as a member because both listings and opcion read it later.
    cabecera_ = cabeceraClub(datos_, wcodig, wclub, confutm_);
    const CabeceraClub& c = cabecera_;
    const std::pair<QLineEdit*, const QString*> cajas[] = {
        {Text1, &c.Text1},  {Text2, &c.Text2},   {Text3, &c.Text3},   {Text4, &c.Text4},
        {Text5, &c.Text5},  {Text11, &c.Text11}, {Text6, &c.Text6},   {Text7, &c.Text7},
        {Text8, &c.Text8},  {Text9, &c.Text9},   {Text10, &c.Text10}, {Text12, &c.Text12},
        {Text13, &c.Text13}};
    for (const auto& [e, t] : cajas) {
        e->setText(*t);
    }
    Label13->setText(c.Label13);
    Label18->setText(c.Label18);
}

void lisclaclub::ListarClasificacionClub() {
    EntradaClub e;
    e.wclub = wclub;
    e.wnasofe = cabecera_.wnasofe;
    e.wpalomas = cabecera_.wpalomas;
    e.wciento = cabecera_.wciento;
    e.ano = ano_;
    e.nacionalRegional = nr_;
    e.puntos = Option1->isChecked();
    e.zczs = zczs_;
    e.comunidad = comunidad_;
    const std::vector<QStringList> filas = listarClasificacionClub(e, datos_);
    if (filas.empty()) {
        return; // the list keeps what it had
    }
    llenarLista(filas);
    Frame1->hide();
}

// Replaces the rows and leaves the progress frame visible; the callers hide it. The matching
// columns must already be set.
void lisclaclub::llenarLista(const std::vector<QStringList>& filas) {
    Frame1->show();
    // The maximum is one more than the row count: with 3 rows the bar runs 1, 2, 3 out of 4.
    ProgressBar1->setMaximum(static_cast<int>(filas.size()) + 1);
    ListView1->clearRows();
    // Paints at once, since the loop below does not return to the event loop and the frame would
    // otherwise not appear.
    repaint();
    // Holds back repainting of the list while rows are added; it must be switched on again after
    // the columns are adjusted.
    ListView1->setUpdatesEnabled(false);
    int k = 1;
    for (const QStringList& f : filas) {
        // The first text is the place, so a row must have at least one cell.
        ListView1->addRow(f.front(), f);
        ProgressBar1->setValue(k++);
    }
    clasifgeneral::ajustarColumnas(ListView1);
    ListView1->setUpdatesEnabled(true);
}

void lisclaclub::opcion() {
    const QString l = cabecera_.wnasofe.left(1);
    // Here the layout follows the kind held in the header, whereas cargar takes it from the club's
    // first arrival.
    nr_ = l == u"N" || l == u"A";
    // The club listing leaves the list alone when it has no rows, so zone rows must go first.
    // Resetting zona_ also makes a later print use the club layout.
    if (zona_) {
        // The zone listing's rows do not fit the club list's columns.
        ListView1->clearRows();
        zona_.reset();
    }
    ponerColumnas(nr_);
    ListarClasificacionClub();
}

void lisclaclub::ListarClasificacionZona() {
    EntradaZona e;
    e.grupo = Text14->text();
    e.wnasofe = cabecera_.wnasofe;
    e.wpalomas = cabecera_.wpalomas;
    e.wciento = cabecera_.wciento;
    e.ano = ano_;
    e.puntos = Option1->isChecked();
    const std::vector<QStringList> filas = listarClasificacionZona(e, datos_.carrera);
    // With no match, the columns, the rows and zona_ all stay as they were, so the list can still
    // be printed in its own layout.
    if (!filas.empty()) {
        zonaNr_ = zonaNacionalRegional(e.wnasofe);
        ponerColumnas(columnasZona(zonaNr_, e.puntos));
        // From here on, printing reads the list as a zone listing, together with zonaNr_ set
        // above.
        zona_ = e.grupo;
        llenarLista(filas);
    }
    Frame1->hide();
    // A first tick still pending would replace the zone rows with the club list.
    Timer1->stop();
    if (ListView1->rowCount() > 0) {
        ListView1->setFocus();
    }
}

// Prints what the window shows: header texts and rows come from the widgets, not from datos_, so
// the row layout has to be passed along with them.
void lisclaclub::ImprimirClasificacion() {
    ImpresionClub i;
    clasifgeneral::ValoresImpresion& v = i.v;
    v.fede = clasifgeneral::leerConfiguracion(s).confnosist;
    // Assigns just the header part of v and keeps its other fields. It must come before Label16 is
    // set, or that caption would be overwritten.
    static_cast<clasifgeneral::CabeceraMostrada&>(v) = clasifgeneral::cabeceraMostrada(*this);
    v.Label16 = u"Socios Participantes"_s; // the caption beside Text13
    v.asterisco = Asterisco->isChecked();
    // The caption of the last column tells the printing code whether the scores are points or
    // coefficients.
    v.ultimaColumna = ListView1->headerItem()->text(ListView1->columnCount() - 1);
    v.filas = clasifgeneral::textosFilas(ListView1);
    i.lista = zona_ ? ListaClub::Zona : ListaClub::Club;
    // Each listing keeps its own layout flag; the wrong one would shift the cells read for
    // printing.
    i.nacionalRegional = zona_ ? zonaNr_ : nr_;
    i.wclub = wclub;
    i.Label18 = Label18->text();
    i.Text12 = Text12->text();
    i.zona = zona_.value_or(QString());
    // The presenter is a temporary that lives until the end of this statement, which covers the
    // whole call.
    imprimirClasificacionClub(s, i, *impresion::PresentadorVentana(s, this));
    // The list printed is left on its last row.
    ListView1->selectLastRow();
}

void lisclaclub::BuscarAnilla() {
    clasifgeneral::buscarAnillaEnLista(s, ListView1, this);
}

} // namespace clasifclub
