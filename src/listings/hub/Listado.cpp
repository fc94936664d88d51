/*
 * Runs the listings hub: three tabs of entries, with panels that ask for a race, a club or a
 * member where a listing needs one. A double-click or Enter on an entry goes to actuar, which
 * opens a window by its name or shows a panel. Codes are looked up in the shared recordsets, and
 * choices pass to other windows through the program state, so its fields must be set before a
 * window is opened. The widgets are built first and the first two lists filled next; the third is
 * rebuilt each time its tab is shown.
 */
#include "listings/hub/Listado.h"

#include "common/impresion/ImprimirInforme.h"
#include "common/impresion/PresentadorVentana.h"
#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "core/VentanaPendiente.h"
#include "listings/census/CensoSocio.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"
#include "races/clubclass/lisclaclub.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace listados {

// construir makes the widgets that cargar fills. An exception from cargar leaves the constructor,
// and then the destructor does not run.
Listado::Listado(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Listados"_s);
    ui::showStatusWhenActive(this, s.services.status, [] { return u"Listados"_s; });
    construir();
    cargar();
}

// Gives back the two menu entries that cargar disables while the window exists.
Listado::~Listado() {
    s.menus.setEnabled({u"boton15"_s, u"m1salir"_s}, true);
}

// Builds the tabs with their panels hidden, then sets up lookups, filters and signals. The lists
// stay empty until cargar.
void Listado::construir() {
    auto* v = new QVBoxLayout(this);
    TabStrip1 = new QTabWidget(this);
    TabStrip1->setObjectName(u"TabStrip1"_s);
    v->addWidget(TabStrip1, 1);

    // First tab: the general listings and the selection panel.
    auto* p1 = new QWidget(TabStrip1);
    p1->setObjectName(u"Frame1_0"_s);
    auto* h1 = new QHBoxLayout(p1);
    List1 = new QListWidget(p1);
    List1->setObjectName(u"List1"_s);
    h1->addWidget(List1, 1);
    auto* d1 = new QVBoxLayout;
    Label1 = ui::label(p1, u"Listados de Club"_s, u"Label1"_s);
    d1->addWidget(Label1);
    Frame5 = ui::groupBox(p1, u"Selección"_s, u"Frame5"_s);
    auto* g5 = new QGridLayout(Frame5);
    Label5 = ui::label(Frame5, u"&Cod/Lic."_s, u"Label5"_s);
    Text5 = ui::lineEdit(Frame5, u"Text5"_s);
    // A first limit; filtrar sets 4 or 10 by the chosen row when the box takes the focus.
    Text5->setMaxLength(10);
    Label5->setBuddy(Text5);
    Text6 = ui::lineEdit(Frame5, u"Text6"_s);
    Text6->setReadOnly(true);
    Text6->setFocusPolicy(Qt::NoFocus);
    Label7 = ui::label(Frame5, u"Ayuda : F1"_s, u"Label7"_s);
    Command3 = ui::button(Frame5, u"Aceptar"_s, u"Command3"_s);
    Command3->hide();
    g5->addWidget(Label5, 0, 0);
    g5->addWidget(Text5, 0, 1);
    g5->addWidget(Text6, 1, 0, 1, 2);
    g5->addWidget(Label7, 2, 0);
    g5->addWidget(Command3, 2, 1);
    Frame5->hide();
    d1->addWidget(Frame5);
    // The census forms' choice, shown when the licence has pigeons.
    // No caption: the design name is no word for the user.
    Frame6 = ui::groupBox(p1, QString(), u"Frame6"_s);
    auto* g6 = new QGridLayout(Frame6);
    Option1 = ui::radioButton(Frame6, u"Nacional"_s, u"Option1"_s);
    Option2 = ui::radioButton(Frame6, u"Regional"_s, u"Option2"_s);
    // One of the two is checked from the start, so ImprimirCenso has a form to print.
    Option1->setChecked(true);
    Command4 = ui::button(Frame6, u"Aceptar"_s, u"Command4"_s);
    Command5 = ui::button(Frame6, u"Cancelar"_s, u"Command5"_s);
    g6->addWidget(Option1, 0, 0);
    g6->addWidget(Option2, 1, 0);
    g6->addWidget(Command4, 0, 1);
    g6->addWidget(Command5, 1, 1);
    Frame6->hide();
    d1->addWidget(Frame6);
    d1->addStretch(1);
    h1->addLayout(d1, 1);
    TabStrip1->addTab(p1, u"&Generales"_s);

    // Second tab: the race listings and the criteria panel.
    auto* p2 = new QWidget(TabStrip1);
    p2->setObjectName(u"Frame1_1"_s);
    auto* h2 = new QHBoxLayout(p2);
    List2 = new QListWidget(p2);
    List2->setObjectName(u"List2"_s);
    h2->addWidget(List2, 1);
    auto* d2 = new QVBoxLayout;
    Label2 = ui::label(p2, u"Datos de Concursos"_s, u"Label2"_s);
    d2->addWidget(Label2);
    Frame4 = ui::groupBox(p2, u"Criterio de Selección"_s, u"Frame4"_s);
    auto* g4 = new QGridLayout(Frame4);
    QLabel* l3 = ui::label(Frame4, u"C&oncurso"_s, u"Label3"_s);
    Text1 = ui::lineEdit(Frame4, u"Text1"_s);
    // Race codes run to eight characters (a lookup writes them whole).
    Text1->setMaxLength(8);
    l3->setBuddy(Text1);
    Text2 = ui::lineEdit(Frame4, u"Text2"_s);
    QLabel* l4 = ui::label(Frame4, u"&Club"_s, u"Label4"_s);
    Text3 = ui::lineEdit(Frame4, u"Text3"_s);
    Text3->setMaxLength(4);
    l4->setBuddy(Text3);
    Text4 = ui::lineEdit(Frame4, u"Text4"_s);
    // These hold the names the searches find: they take no typing, and Tab passes them over.
    for (QLineEdit* e : {Text2, Text4}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    for (QLineEdit* e : {Text1, Text3}) {
        e->setMaximumWidth(ui::twipsToPixels(900));
    }
    Command1 = ui::button(Frame4, u"&Aceptar"_s, u"Command1"_s);
    Command2 = ui::button(Frame4, u"&Salir"_s, u"Command2"_s);
    g4->addWidget(l3, 0, 0);
    g4->addWidget(Text1, 0, 1);
    g4->addWidget(Text2, 0, 2);
    g4->addWidget(l4, 1, 0);
    g4->addWidget(Text3, 1, 1);
    g4->addWidget(Text4, 1, 2);
    auto* b4 = new QHBoxLayout;
    b4->addStretch(1);
    b4->addWidget(Command1);
    b4->addWidget(Command2);
    g4->addLayout(b4, 2, 0, 1, 3);
    g4->setColumnStretch(2, 1);
    Frame4->hide();
    d2->addWidget(Frame4);
    d2->addStretch(1);
    h2->addLayout(d2, 2);
    TabStrip1->addTab(p2, u"&Concursos"_s);

    // Third tab: the other listings, by installation kind.
    auto* p3 = new QWidget(TabStrip1);
    p3->setObjectName(u"Frame1_2"_s);
    auto* v3 = new QVBoxLayout(p3);
    v3->addWidget(ui::label(p3, u" Listados de Utilidad "_s, u"Label6"_s));
    List3 = new QListWidget(p3);
    List3->setObjectName(u"List3"_s);
    v3->addWidget(List3, 1);
    TabStrip1->addTab(p3, u"&Otros"_s);

    auto* abajo = new QHBoxLayout;
    Command7 = ui::button(this, u"&Salir"_s, u"Command7"_s);
    abajo->addStretch(1);
    abajo->addWidget(Command7);
    v->addLayout(abajo);
    for (QPushButton* b : {Command1, Command2, Command3, Command4, Command5, Command7}) {
        // Enter has its own meaning in these boxes and lists; an auto-default button would be
        // pressed by it.
        b->setAutoDefault(false);
    }
    // Tab goes from the race to the club and on to the buttons, the same way Enter moves after
    // each code found.
    setTabOrder(Text1, Text3);
    setTabOrder(Text3, Command1);
    setTabOrder(Command1, Command2);

    ui::FormBehaviour* fb = ui::FormBehaviour::install(this);
    fb->setLookup(Text1, [this] {
        s.FormOrigen = QString(Nombre);
        s.AyudaConcurso = true;
        abrir(QString(core::ventanas::AConcurso1));
    });
    // Both club lookups open the same window with the same flag; BotonPulsado is what tells the
    // one for Text3 from the one for Text5.
    fb->setLookup(Text3, [this] {
        s.FormOrigen = QString(Nombre);
        s.BotonPulsado = u"Text3"_s;
        s.AyudaClub = true;
        abrir(QString(core::ventanas::AyuClub1));
    });
    // Text5 serves two entries, so the row decides the lookup: 2 asks for a member, 1 for a club,
    // and other rows open nothing. The numbers follow the order of entradasGenerales.
    fb->setLookup(Text5, [this] {
        s.FormOrigen = QString(Nombre);
        const int i = List1->currentRow();
        if (i == 2) {
            s.AyudaSocio = true;
            abrir(QString(core::ventanas::ASocio1));
        } else if (i == 1) {
            s.AyudaClub = true;
            s.BotonPulsado = u"Text5"_s;
            abrir(QString(core::ventanas::AyuClub1));
        }
    });
    // Enter in these two boxes is handled by filtrar, as a search for the code.
    ui::FormBehaviour::keepEnter(Text1);
    ui::FormBehaviour::keepEnter(Text3);
    // filtrar acts on events of these objects, so a new case there needs its object added here.
    for (QObject* o : {static_cast<QObject*>(List1), static_cast<QObject*>(List2),
                       static_cast<QObject*>(List3), static_cast<QObject*>(Text1),
                       static_cast<QObject*>(Text3), static_cast<QObject*>(Text5)}) {
        o->installEventFilter(this);
    }

    // Connected once the tabs are in place: adding the first tab to an empty QTabWidget already
    // emits currentChanged.
    connect(TabStrip1, &QTabWidget::currentChanged, this, &Listado::elegirPestana);
    for (QListWidget* l : {List1, List2, List3}) {
        // The list is captured by value, because l lasts only for this turn of the loop.
        connect(l, &QListWidget::itemDoubleClicked, this,
                [this, l] { ui::guard(s.services.dialogs, [this, l] { actuar(l, true); }); });
    }
    // The row is -1 when nothing is selected, so that is ruled out before the cast to an unsigned
    // index.
    connect(List1, &QListWidget::currentRowChanged, this, [this](int i) {
        if (i >= 0 && static_cast<size_t>(i) < generales_.size()) {
            Label1->setText(generales_[static_cast<size_t>(i)].leyenda);
        }
    });
    connect(List2, &QListWidget::currentRowChanged, this, [this](int i) {
        if (i >= 0 && static_cast<size_t>(i) < concursos_.size() &&
            !concursos_[static_cast<size_t>(i)].leyenda.isEmpty()) {
            Label2->setText(concursos_[static_cast<size_t>(i)].leyenda);
        }
    });
    ui::onClicked(Command1, s.services.dialogs, [this] { Command1_Click(); });
    ui::onClicked(Command2, s.services.dialogs, [this] { cerrarCriterios(); });
    ui::onClicked(Command3, s.services.dialogs, [this] { Command3_Click(); });
    ui::onClicked(Command4, s.services.dialogs, [this] { ImprimirCenso(); });
    ui::onClicked(Command5, s.services.dialogs, [this] { Frame6->hide(); });
    ui::onClicked(Command7, s.services.dialogs, [this] { reject(); });
}

void Listado::cargar() {
    // A season that cannot be read: the window says so and does not open.
    core::reabrirRecordsets(s);
    // The vectors are filled before the lists, because a row's caption and action are looked up in
    // them by index.
    generales_ = entradasGenerales();
    concursos_ = entradasConcursos(s.RelojDeroruActivo == u"Si");
    for (const Entrada& e : generales_) {
        List1->addItem(e.texto);
    }
    for (const Entrada& e : concursos_) {
        List2->addItem(e.texto);
    }
    // Each entry reads whole: the list is as wide as its longest entry.
    for (QListWidget* l : {List1, List2}) {
        // The scroll bar's width is counted even while it is hidden, so the text stays whole when
        // it appears: an entry of 200 pixels, a frame of 1 and a bar of 16 ask for 200 + 2 + 16 =
        // 218.
        l->setMinimumWidth(l->sizeHintForColumn(0) + 2 * l->frameWidth() +
                           l->verticalScrollBar()->sizeHint().width());
    }
    setGeometry(ui::twipsToPixels(1000), ui::twipsToPixels(2000), ui::twipsToPixels(8900),
                ui::twipsToPixels(5000));
    setWindowTitle(u"Listados Generales"_s);
    if (s.services.status) {
        s.services.status->show(u"Listados Selecione una opción"_s);
    }
    // Disabled only after reabrirRecordsets has succeeded: had it thrown, the destructor that
    // enables these entries again would not run.
    s.menus.setEnabled({u"boton15"_s, u"m1salir"_s}, false);
    List1->setFocus();
}

// Makes title, focus and status text follow the tab shown. Giving a list the focus also reaches
// filtrar, which sees to it that a row is selected.
void Listado::elegirPestana(int indice) {
    if (indice == 0) {
        setWindowTitle(u"Listados Generales"_s);
        List1->setFocus();
        if (s.services.status) {
            s.services.status->show(u"Listados Generales , haga clik en la opción que desees"_s);
        }
    } else if (indice == 1) {
        setWindowTitle(u"Listados de Concursos"_s);
        List2->setFocus();
        if (List2->currentRow() != 0) {
            List2->setCurrentRow(0);
        }
        if (s.services.status) {
            s.services.status->show(u"Listados de Concursos , haga clik en la opción que desees"_s);
        }
    } else {
        setWindowTitle(u"Otros Listados"_s);
        // Rebuilt at each visit, so the entries follow the installation kind of that moment;
        // without the clearing they would pile up. otros_ is replaced before the rows go in, to
        // keep row and entry in step.
        List3->clear();
        otros_ = entradasOtros(esInstalacionFederacion(s));
        for (const Entrada& e : otros_) {
            List3->addItem(e.texto);
        }
        List3->setCurrentRow(0);
        List3->setFocus();
        if (s.services.status) {
            s.services.status->show(u"Otros Listados , haga clik en la opción que desees"_s);
        }
    }
}

// A list that is neither of the first two is taken as the third, whose entries are loaded when its
// tab is shown.
const std::vector<Entrada>& Listado::entradas(QListWidget* lista) const {
    return lista == List1 ? generales_ : lista == List2 ? concursos_ : otros_;
}

// doble chooses between the entry's two actions. With no current row, or a row beyond the entries,
// nothing happens.
void Listado::actuar(QListWidget* lista, bool doble) {
    const int i = lista->currentRow();
    const std::vector<Entrada>& es = entradas(lista);
    if (i < 0 || static_cast<size_t>(i) >= es.size()) {
        return;
    }
    const Entrada& e = es[static_cast<size_t>(i)];
    // Kept before the action runs, since dejarText5 and Command3_Click go by this text once the
    // selection panel is open. Entries of the third list open no panel and leave it as it was.
    if (lista != List3) {
        EntradaElegida = e.texto;
    }
    switch (doble ? e.dobleClic : e.intro) {
    case Accion::Nada:
        break;
    case Accion::Ventana:
        abrir(e.ventana, e.texto);
        break;
    case Accion::Criterios:
        abrirCriterios(true);
        break;
    case Accion::CriteriosSinVaciar:
        abrirCriterios(false);
        break;
    case Accion::SeleccionClub:
        abrirSeleccion(true);
        break;
    case Accion::SeleccionSocio:
        abrirSeleccion(false);
        break;
    }
}

// Without a window service nothing opens. The new window has this one as its parent and is shown
// modally, so callers set the program state for it before they call.
void Listado::abrir(const QString& ventana, const QString& entrada) {
    if (s.services.windows) {
        QWidget* w = s.services.windows->create(ventana, this);
        // A window not built yet names the entry as the user reads it.
        if (auto* pendiente = qobject_cast<core::VentanaPendiente*>(w)) {
            pendiente->nombrarEntrada(entrada);
        }
        s.services.windows->showModal(w);
    }
}

// The window's own exit button stays disabled while the panel is open, and cerrarCriterios enables
// it again. The club box keeps its code whether vaciar is set or not.
void Listado::abrirCriterios(bool vaciar) {
    Frame4->show();
    if (vaciar) {
        Text1->clear();
    }
    Text1->setFocus();
    Command7->setEnabled(false);
}

void Listado::cerrarCriterios() {
    Frame4->hide();
    List2->setFocus();
    Command7->setEnabled(true);
}

// One panel serves both entries, with a narrower box for a club code than for a licence. The boxes
// are emptied so that no code of the other kind is left in them. The focus arriving in Text5 makes
// filtrar set the limit: 4 characters at the club row, 10 at the member row.
void Listado::abrirSeleccion(bool club) {
    Frame5->show();
    Label5->setText(club ? u"   Club"_s : u"Licencia"_s);
    Command3->show();
    Text5->setFixedWidth(ui::twipsToPixels(club ? 800 : 1300));
    Text5->setFocus();
    Text5->clear();
    Text6->clear();
}

// Runs on Enter in Text1. A hit moves the shared recordset to that race and the focus to the club;
// otherwise the focus stays, so the code can be corrected.
void Listado::buscarConcurso() {
    // The typed text is a value: a quote is part of the code.
    if (s.rsConcurso.isOpen() && s.rsConcurso.findFirst(u"cocodigo = ?"_s, {Text1->text()})) {
        Text2->setText(s.rsConcurso.text(u"conombre"_s));
        Text3->setFocus(); // the next box, as a Tab would

    } else {
        Text2->setText(u"Concurso Inexistente"_s);
    }
}

// Works as buscarConcurso does, but a hit leads to Command1: after two codes found with Enter, the
// button has the focus.
void Listado::buscarClub() {
    if (s.rsClub.isOpen() && s.rsClub.findFirst(u"ccodigo = ?"_s, {Text3->text()})) {
        Text4->setText(s.rsClub.text(u"cnombre"_s));
        Command1->setFocus();
    } else {
        Text4->setText(u"Club Inexistente"_s);
    }
}

// Looks the code up among clubs or members, by the entry chosen, and leaves code and name in the
// program state for the next window. An empty box changes nothing there, while a code not found is
// still stored, with an empty name.
void Listado::dejarText5() {
    if (Text5->text().isEmpty()) {
        return;
    }
    // A code not found empties the name, so no other's name goes on with it.
    if (EntradaElegida == u"Listados de Socios") {
        const bool hallado =
            s.rsClub.isOpen() && s.rsClub.findFirst(u"ccodigo = ?"_s, {Text5->text()});
        Text6->setText(hallado ? s.rsClub.text(u"cnombre"_s) : QString());
    } else if (EntradaElegida == u"Listados de Palomas") {
        const bool hallado =
            s.rsSocios.isOpen() && s.rsSocios.findFirst(u"slicencia = ?"_s, {Text5->text()});
        Text6->setText(hallado ? s.rsSocios.text(u"snombre"_s) : QString());
    } else {
        return;
    }
    s.ClaveSeleccionada = Text5->text();
    s.NombreElegido = Text6->text();
}

void Listado::Command1_Click() {
    if (!s.services.windows) {
        return;
    }
    // The club classification takes both boxes as typed; an empty club is the whole race.
    s.services.windows->showModal(
        new clasifclub::lisclaclub(s, Text1->text(), Text3->text(), this));
}

void Listado::Command3_Click() {
    // A click need not move the focus out of Text5 first, so the search runs here as well; a
    // second run on the same text stores the same values.
    dejarText5();
    if (Text5->text().isEmpty()) {
        return;
    }
    if (EntradaElegida == u"Listados de Socios") {
        s.FormOrigen = QString(Nombre);
        abrir(QString(core::ventanas::Soclub));
    } else if (EntradaElegida == u"Listados de Palomas") {
        // Nothing is printed yet: this offers the choice of form, and Command4 prints.
        SeleccionCenso();
    }
}

// Replaces the code that dejarText5 stored as typed by its trimmed form, the one used to look for
// pigeons.
void Listado::SeleccionCenso() {
    const QString licencia = Text5->text().trimmed();
    s.ClaveSeleccionada = licencia;
    if (tienePalomas(s.dbPal, licencia)) {
        Frame6->show();
    }
}

void Listado::ImprimirCenso() {
    // A licence of blanks names nobody: no census of the whole season.
    const QString licencia = Text5->text().trimmed();
    if (licencia.isEmpty()) {
        return;
    }
    // nacional picks the template and also goes to llenarCensoSocio, so the form and the rows
    // prepared for it agree.
    const bool nacional = Option1->isChecked();
    impresion::Informe informe;
    informe.region = s.CodRegion;
    informe.plantilla = nacional ? u"Rfcensou.rpt"_s : u"RfcensoRu.rpt"_s;
    informe.errorPreparar = u"No se ha podido preparar el censo: "_s;
    informe.errorImprimir = u"No se ha podido imprimir el censo: "_s;
    // With the configuration closed or without a current record, the value is an empty string and
    // no field is read.
    const QString confano =
        s.rsConfig.isOpen() && !s.rsConfig.eof() ? s.rsConfig.text(u"confano"_s) : QString();
    const impresion::PresentadorVentana presentador(s, this);
    impresion::imprimirInforme(
        s, informe,
        [&](db::Database& dbInforme) {
            llenarCensoSocio(dbInforme, s.dbPal, licencia, nacional, confano);
        },
        *presentador);
}

// filtrar ends in the dialog's own filter, so its answer is passed on without asking that filter
// again.
bool Listado::eventFilter(QObject* o, QEvent* e) {
    // Keys, clicks and boxes left are the user's actions: under the guard.
    return ui::guardEvent(s.services.dialogs, e, [&] { return filtrar(o, e); });
}

// Returning true takes the event away from its widget. Focus changes are only observed and go on
// their way, while the keys handled here stop at this point.
bool Listado::filtrar(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn) {
        if (o == List1) {
            // The first list goes back to row 0 whenever it takes the focus, and the selection
            // panel, which belongs to other rows, is hidden with it. The other lists are given a
            // row only when they have none.
            if (List1->currentRow() != 0) {
                List1->setCurrentRow(0);
            }
            Frame5->hide();
        } else if (o == List2 && List2->currentRow() < 0) {
            List2->setCurrentRow(0);
        } else if (o == List3 && List3->count() > 0 && List3->currentRow() < 0) {
            List3->setCurrentRow(0);
        } else if (o == Text1) {
            // The flag raised by the race lookup is lowered when the focus comes to the box; Text3
            // does the same with the club's.
            s.AyudaConcurso = false;
        } else if (o == Text3) {
            s.AyudaClub = false;
        } else if (o == Text5) {
            Text5->setMaxLength(List1->currentRow() == 1 ? 4 : 10);
        }
    } else if (e->type() == QEvent::FocusOut && o == Text5 && ui::isOwnFocusChange(e)) {
        dejarText5();
    } else if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const bool intro = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Tested before Enter, so buscarConcurso is not reached when there are no races. Whatever
        // the key, it stops here after the notice.
        if (o == Text1 && (!s.rsConcurso.isOpen() || s.rsConcurso.recordCount() == 0)) {
            s.services.dialogs->aviso(u"No Hay Concursos "_s);
            return true;
        }
        if (intro && o == Text1) {
            buscarConcurso();
            return true;
        }
        if (intro && o == Text3) {
            buscarClub();
            return true;
        }
        // Enter runs the entry's intro action, which can differ from the double-click's: for the
        // general classification by club, Enter keeps the race box and a double-click empties it.
        if (intro && (o == List1 || o == List2 || o == List3)) {
            actuar(static_cast<QListWidget*>(o), false);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

} // namespace listados
