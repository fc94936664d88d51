/*
 * Builds and runs the championship menu window, one class serving the three menus, with the rules
 * taken from the functions of MenuCampeonatos.h. The constructor first builds the widgets and
 * registers them by name, then reads the settings, stores the championship context, opens the work
 * databases and applies the opening's Vista. From then on a tab, the venue button or the end of
 * the update pass asks a rule function for a Vista, and aplicar puts it on the widgets; a menu
 * button goes through pulsar to the window it opens. The ProgramState is shared with the windows
 * opened from here, so the context must be stored before they are created. Closing, by whatever
 * way, releases the databases once.
 */
#include "championships/menus/VentanaMenu.h"

#include "championships/actualizacion/ActualizarCamptos.h"

#include "championships/comun/Contexto.h"
#include "core/InstallSettings.h"
#include "core/ProgramState.h"
#include "core/VentanaPendiente.h"
#include "platform/db/Error.h"
#include "platform/fs/Files.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/TrabajoLargo.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace campeonatos::menus {

namespace {

// Antes2009 leaves the switch to reach the final return, so a value outside the enum would also
// give the pass before 2009.
actualizacion::Generacion generacionDelPase(Generacion g) {
    switch (g) {
    case Generacion::Desde2022:
        return actualizacion::Generacion::Desde2022;
    case Generacion::De2014a2021:
        return actualizacion::Generacion::De2014a2021;
    case Generacion::De2010a2013:
        return actualizacion::Generacion::De2010a2013;
    case Generacion::Antes2009:
        break;
    }
    return actualizacion::Generacion::Antes2009;
}

} // namespace

// Gives the real update pass as a callable, which the window receives in its constructor and runs
// from actualizar. Its result is the text of what failed; an empty text means there is nothing to
// tell the user.
Pase paseDelPrograma() {
    return [](ProgramState& s, Generacion g, const std::function<void(int, int)>& progreso) {
        return actualizacion::textoFallidas(
            actualizacion::ActualizarCamptos(s, generacionDelPase(g), progreso));
    };
}

namespace {

// Two columns of buttons, in the table's order.
void rejilla(QGridLayout* g, const QList<QPushButton*>& bs) {
    // Half the buttons, rounded up, filled down the first column and then the second: 5 buttons
    // give 3 rows, so button 3 goes to row 0, column 1. With no buttons the loop does not run, so
    // the zero is never a divisor.
    const int filas = static_cast<int>((bs.size() + 1) / 2);
    for (int i = 0; i < bs.size(); ++i) {
        g->addWidget(bs[i], i % filas, i / filas);
    }
}

} // namespace

// construir must come before abrir, whose Vista finds its controls in the map that construir
// fills. If abrir throws, the destructor does not run, so abrir itself has to undo what it opened.
VentanaMenu::VentanaMenu(ProgramState& state, Menu menu, Pase pase, QWidget* parent)
    : QDialog(parent), s(state), menu_(menu), pase_(std::move(pase)) {
    setObjectName(QString(nombre(menu_)));
    setWindowTitle(u"Campeonatos"_s);
    ui::showStatusWhenActive(this, s.services.status, [] { return u"Campeonatos Nacionales"_s; });
    construir();
    abrir();
}

// Covers a window destroyed without passing through done; after done, cerrar returns at once.
VentanaMenu::~VentanaMenu() {
    cerrar();
}

// Adds an empty page to the stack and files it under its Pagina value, by which ponerFrente finds
// it later.
QWidget* VentanaMenu::pagina(Pagina p, const QString& nombre) {
    auto* w = new QWidget(paginas_);
    w->setObjectName(nombre);
    paginas_->addWidget(w);
    porPagina_[static_cast<size_t>(p)] = w;
    return w;
}

// Creates every widget the menu has and leaves the others null, which the methods test for. The
// tabs are added in the order of Pagina, because a tab's index is later cast to that enum.
void VentanaMenu::construir() {
    auto* v = new QVBoxLayout(this);
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(u"TabStrip1"_s);
    TabStrip1->setDrawBase(false);
    v->addWidget(TabStrip1);
    paginas_ = new QStackedWidget(this);
    paginas_->setObjectName(u"Paginas"_s);
    paginas_->setFrameShape(QFrame::StyledPanel);
    v->addWidget(paginas_, 1);

    QWidget* p0 = pagina(Pagina::Nacional, u"Frame1_0"_s);
    TabStrip1->addTab(u"&Nacionales"_s);
    QWidget* p1 = pagina(Pagina::Regional, u"Frame1_1"_s);
    TabStrip1->addTab(u"&Regionales"_s);
    // The venue page gets no tab: it is reached from Command28 on the local page.
    if (menu_ == Menu::Camptos14) {
        colombodromo_ = s.settings().text(Setting::NombreColombodromo);
        pagina(Pagina::Local, u"Frame1_2"_s);
        TabStrip1->addTab(u"&Local"_s);
        QWidget* p3 = pagina(Pagina::Colombodromo, u"Pagina6"_s);
        Frame6 = ui::groupBox(p3, u"Campeonatos Colombodromo "_s + colombodromo_, u"Frame6"_s);
    }

    QList<QPushButton*> nacionales, regionales, colombodromo;
    for (const Boton& b : botonesMenu(menu_)) {
        // Whatever is neither national nor regional goes into Frame6, which only Camptos14 has;
        // the table of another menu must therefore keep to the first two pages.
        QWidget* padre = b.pagina == Pagina::Nacional   ? p0
                         : b.pagina == Pagina::Regional ? p1
                                                        : static_cast<QWidget*>(Frame6);
        QPushButton* boton = ui::button(padre, b.texto, b.nombre);
        // Push buttons in a QDialog are auto-default, and Enter could then press one of them.
        boton->setAutoDefault(false);
        boton->setEnabled(b.habilitado);
        controles_.insert(b.nombre, boton);
        // The handler keeps only a copy of the name. What the button does is resolved at the
        // click, since the settings it depends on are not read until abrir.
        const QString n = b.nombre;
        ui::onClicked(boton, s.services.dialogs, [this, n] { pulsar(n); });
        (b.pagina == Pagina::Nacional   ? nacionales
         : b.pagina == Pagina::Regional ? regionales
                                        : colombodromo)
            .append(boton);
    }

    // The national page: its buttons, the club's notice and the pass's progress.
    auto* v0 = new QVBoxLayout(p0);
    auto* g0 = new QGridLayout;
    rejilla(g0, nacionales);
    v0->addLayout(g0);
    Frame3 = ui::groupBox(p0, u"Aviso"_s, u"Frame3"_s);
    auto* l3 = new QHBoxLayout(Frame3);
    l3->addWidget(
        ui::label(Frame3, u"La Version Club no hace los Campeonatos Nacionales "_s, u"Label1"_s));
    Frame3->hide();
    v0->addWidget(Frame3);
    Frame2 = ui::groupBox(p0, u"Actualizando Campeonatos Nacionales y Regionales"_s, u"Frame2"_s);
    auto* l2 = new QHBoxLayout(Frame2);
    ProgressBar1 = new QProgressBar(Frame2);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ProgressBar1->setValue(0);
    l2->addWidget(ProgressBar1);
    Frame2->hide();
    v0->addWidget(Frame2);
    v0->addStretch(1);

    // The regional page: its buttons and the scoring rule in force.
    auto* v1 = new QVBoxLayout(p1);
    auto* g1 = new QGridLayout;
    rejilla(g1, regionales);
    v1->addLayout(g1);
    v1->addStretch(1);
    if (menu_ != Menu::Camptos) {
        Label3 = ui::label(p1, u"Puntuacion por Puntos"_s, u"Label3"_s);
        v1->addWidget(Label3);
    }

    auto* abajo = new QHBoxLayout;
    if (menu_ == Menu::Camptos14) {
        // The local page: the one-loft venue's button.
        QWidget* p2 = porPagina_[static_cast<size_t>(Pagina::Local)];
        auto* v2 = new QVBoxLayout(p2);
        QPushButton* c28 = ui::button(p2, u"Colombodromo "_s + colombodromo_, u"Command28"_s);
        c28->setAutoDefault(false);
        controles_.insert(u"Command28"_s, c28);
        ui::onClicked(c28, s.services.dialogs, [this] { abrirColombodromo(); });
        auto* h2 = new QHBoxLayout;
        h2->addWidget(c28);
        h2->addStretch(1);
        v2->addLayout(h2);
        v2->addStretch(1);

        // The venue's page, over the tab pages while it is open.
        auto* v3 = new QVBoxLayout(porPagina_[static_cast<size_t>(Pagina::Colombodromo)]);
        v3->setContentsMargins(0, 0, 0, 0);
        v3->addWidget(Frame6);
        auto* v6 = new QVBoxLayout(Frame6);
        auto* g6 = new QGridLayout;
        rejilla(g6, colombodromo);
        v6->addLayout(g6);
        QPushButton* c48 = ui::button(Frame6, u"Salir"_s, u"Command48"_s);
        c48->setAutoDefault(false);
        controles_.insert(u"Command48"_s, c48);
        // The tab strip keeps its selection while the venue page is in front, so its current index
        // says which page to go back to.
        ui::onClicked(c48, s.services.dialogs, [this] {
            Frame6->hide();
            ponerFrente(static_cast<Pagina>(TabStrip1->currentIndex()));
        });
        auto* h6 = new QHBoxLayout;
        h6->addStretch(1);
        h6->addWidget(c48);
        v6->addLayout(h6);
        v6->addStretch(1);
        Frame6->hide();

        // The regional scoring, below the pages.
        Frame5 = ui::groupBox(this, u"T. Puntuacion"_s, u"Frame5"_s);
        auto* g5 = new QGridLayout(Frame5);
        Option1 = ui::radioButton(Frame5, u"Puntos"_s, u"Option1"_s);
        Option2 = ui::radioButton(Frame5, u"V 1º Paloma"_s, u"Option2"_s);
        Option2->setChecked(true);
        Label4 = ui::label(Frame5, u""_s, u"Label4"_s);
        // Wide enough for its longest text, so a change never clips it.
        Label4->setMinimumWidth(Label4->fontMetrics().horizontalAdvance(
                                    u"Los C.del Colombodromo se haran con los Conc.Soc"_s) +
                                4);
        g5->addWidget(Option1, 0, 0);
        g5->addWidget(Option2, 0, 1);
        g5->addWidget(Label4, 1, 0, 1, 2);
        ui::onClicked(Option1, s.services.dialogs, [this] { elegirOpcion(true); });
        ui::onClicked(Option2, s.services.dialogs, [this] { elegirOpcion(false); });
        abajo->addWidget(Frame5);
    }
    abajo->addStretch(1);
    // The caption as the menus have always shown it; Alt+I presses it, so
    // that Alt+S stays with the national page's "&Seguridad".
    Command10 = ui::button(this, u"&Sal&ir"_s, u"Command10"_s);
    // Must follow the caption, because setting a button's text replaces its shortcut. Command10 is
    // not entered in controles_, so no Vista can change its text later and lose Alt+I.
    Command10->setShortcut(QKeySequence(Qt::ALT | Qt::Key_I));
    Command10->setAutoDefault(false);
    abajo->addWidget(Command10, 0, Qt::AlignBottom);
    v->addLayout(abajo);
    ui::onClicked(Command10, s.services.dialogs, [this] { reject(); });

    // Registers the frames and labels under their object names, so that a Vista can change them
    // like the buttons. Those this menu did not build are null and are left out.
    for (QWidget* w : {static_cast<QWidget*>(Frame2), static_cast<QWidget*>(Frame3),
                       static_cast<QWidget*>(Frame5), static_cast<QWidget*>(Frame6),
                       static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4)}) {
        if (w) {
            controles_.insert(w->objectName(), w);
        }
    }
    // VB's Click comes for every click on a tab, the selected one too; the
    // keyboard changes tabs without a click.
    connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i >= 0 && i == TabStrip1->currentIndex()) {
            ui::guard(s.services.dialogs, [this, i] { elegirPestana(i); });
        }
    });
    // Connected after the tabs are added: adding the first one already emits currentChanged, and
    // elegirPestana would run before the settings are read.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int i) {
        if (i >= 0) {
            ui::guard(s.services.dialogs, [this, i] { elegirPestana(i); });
        }
    });
    ui::FormBehaviour::install(this);
}

// Read anew for each Vista, so a tab click sees results or contests entered since the opening. At
// the opening it must follow abrirCampre, or campre would be false.
Datos VentanaMenu::datos() {
    Datos d;
    d.resultados = hayResultados(s.dbPal);
    d.concursos = hayConcursos(s.dbPal);
    d.campre = s.campeonato.dbCampre.isOpen();
    d.iconoColombodromo = s.files().fileExists(s.RutaProgramaBarra + u"Camptos_OL.ICO"_s);
    return d;
}

// Runs once, from the constructor. The order matters: recordsets, settings, context, databases,
// and last the Vista, which depends on all of them.
void VentanaMenu::abrir() {
    // The menu before 2009 runs its pass first, before the window shows.
    if (menu_ == Menu::Camptos && hayConcursos(s.dbPal)) {
        actualizar();
    }
    db::Database& pal = s.dbPal;
    if (menu_ != Menu::Camptos) {
        s.rsClub = pal.openRecordset(u"select * from club order by ccodigo"_s);
        s.rsSocios = pal.openRecordset(u"select * from socios order by slicencia"_s);
        s.rsConcurso = pal.openRecordset(u"select * from concurso order by cocodigo"_s);
        s.rsPalclub = pal.openRecordset(u"select * from Palclub order by pcccodigo,pcclub"_s);
        s.rsPaloma = pal.openRecordset(u"select * from Paloma order by panilla"_s);
        s.rsCamptos = pal.openRecordset(u"select * from camptos"_s);
    }
    ajustes_ = leerAjustes(s);
    // Has to precede apertura, which receives the ClaseConcursoRegional stored here.
    guardarContexto(contexto(menu_, ajustes_, leerContextoRegional(s)), s);
    if (faltanCamptos(menu_, ajustes_)) {
        s.services.dialogs->aviso(u"Debes configurar los Camptos en Mantenimiento-Campeonatos"_s);
    }

    // A missing database only brings a notice and the menu still opens. The two flags record what
    // this window opened and so what cerrar has to close.
    campnaAbierta_ = abrirCampna(s);
    if (!campnaAbierta_) {
        s.services.dialogs->aviso(u"La Base de Datos Campna.mdb,No Existe"_s);
    }
    try {
        campreAbierta_ = abrirCampre(s);
    } catch (const db::Error&) {
        // The menu does not open: what it opened is closed again.
        s.campeonato.dbCampna.close();
        // The exception goes on out of the constructor, so neither the destructor nor cerrar will
        // run to close it.
        throw;
    }
    if (!campreAbierta_) {
        s.services.dialogs->aviso(u"La Base de Datos Campre.mdb,No Existe"_s);
    }
    // For Camptos this is the one recordset opened directly here; the other menus already opened
    // it above and get it afresh.
    s.rsSocios = pal.openRecordset(u"select * from socios order by slicencia"_s);

    const Vista v =
        apertura(menu_, ajustes_, datos(), s.campeonato.ClaseConcursoRegional, s.AnoTrabajo);
    aplicar(v);
    setGeometry(ui::twipsToPixels(1000), ui::twipsToPixels(2000), ui::twipsToPixels(8900),
                ui::twipsToPixels(6000));
    // Camptos is left out because its pass, if there were contests, has already run at the top.
    paseAlMostrar_ = v.pase && menu_ != Menu::Camptos;
    // These entries stay disabled while the menu is open; cerrar enables them again.
    s.menus.setEnabled({u"boton15"_s, u"m1salir"_s}, false);
}

void VentanaMenu::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (paseAlMostrar_) {
        // Cleared first, so that a later show event does not start the pass again.
        paseAlMostrar_ = false;
        // Once the window is on screen.
        QTimer::singleShot(10, this, [this] { actualizar(); });
    }
}

// Runs the pass with the tabs disabled and its progress in ProgressBar1, then applies the end
// state and reports what failed.
void VentanaMenu::actualizar() {
    paseAlMostrar_ = false;
    TabStrip1->setEnabled(false);
    QString fallidas;
    // Reads the season again instead of using ajustes_, which is still unfilled when Camptos runs
    // its pass at the start of abrir.
    const Generacion g = generacion(menu_, leerAjustes(s).ano);
    ui::guard(s.services.dialogs, [&] {
        // The program's windows painted all through, nothing else started meanwhile.
        ui::TrabajoLargo trabajo;
        trabajo.pintar();
        fallidas = pase_(s, g, [this, &trabajo](int valor, int maximo) {
            // The maximum goes first because QProgressBar checks a value against it and ignores
            // one out of range. The min lets a count past the end fill the bar: 12 of 10 is shown
            // as 10.
            ProgressBar1->setMaximum(maximo);
            ProgressBar1->setValue(std::min(valor, maximo));
            trabajo.pintar();
        });
    });
    // Camptos needs no end state: abrir goes on to apply the opening's Vista after its pass.
    if (menu_ != Menu::Camptos) {
        aplicar(finPase(menu_, ajustes_));
    }
    // Follows finPase's Vista, so the strip ends enabled whatever that Vista gave.
    TabStrip1->setEnabled(true);
    if (!fallidas.isEmpty()) {
        s.services.dialogs->aviso(fallidas);
    }
}

// Puts a Vista on the widgets, touching only what it gives. Each control appears once with its
// final state, so the map's order by name does no harm.
void VentanaMenu::aplicar(const Vista& v) {
    for (auto it = v.controles.cambios().cbegin(); it != v.controles.cambios().cend(); ++it) {
        QWidget* w = controles_.value(it.key());
        // A rule may name a control that this menu does not have; it is passed over.
        if (!w) {
            continue;
        }
        const Estado& e = it.value();
        if (e.texto) {
            // QWidget has no common text setter, so the kind of widget decides; a kind not listed
            // keeps its text.
            if (auto* b = qobject_cast<QPushButton*>(w)) {
                b->setText(*e.texto);
            } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
                g->setTitle(*e.texto);
            } else if (auto* l = qobject_cast<QLabel*>(w)) {
                l->setText(*e.texto);
            }
        }
        if (e.habilitado) {
            w->setEnabled(*e.habilitado);
        }
        if (e.visible) {
            w->setVisible(*e.visible);
        }
    }
    if (v.titulo) {
        setWindowTitle(*v.titulo);
    }
    if (v.estado && s.services.status) {
        s.services.status->show(*v.estado);
    }
    if (v.opcion1 && Option1) {
        (*v.opcion1 ? Option1 : Option2)->setChecked(true);
        // setChecked emits no clicked signal, so the label and TipoPuntuacion have to be updated
        // by this call.
        elegirOpcion(*v.opcion1);
    }
    if (v.pestanas) {
        TabStrip1->setEnabled(*v.pestanas);
    }
    if (v.frente) {
        ponerFrente(*v.frente);
    }
}

// A page the menu did not build is null, and the page in front then stays.
void VentanaMenu::ponerFrente(Pagina p) {
    if (QWidget* w = porPagina_[static_cast<size_t>(p)]) {
        paginas_->setCurrentWidget(w);
    }
}

// Keeps the label and the stored TipoPuntuacion in step, so a window opened afterwards finds the
// rule the user sees. Label3 does not exist in Camptos.
void VentanaMenu::elegirOpcion(bool opcion1) {
    if (Label3) {
        Label3->setText(textoPuntuacion(opcion1));
    }
    s.campeonato.TipoPuntuacion = tipoPuntuacion(opcion1);
}

// Hides the venue's frame, then applies the tab's Vista, also when the tab was already selected:
// that click is a way back from the venue page.
void VentanaMenu::elegirPestana(int indice) {
    if (Frame6) {
        Frame6->hide();
    }
    const auto p = static_cast<Pagina>(indice);
    if (TabStrip1->currentIndex() != indice) {
        // Both tab signals arrive with the index already current. For any other call the blocker
        // keeps currentChanged from entering this method a second time.
        const QSignalBlocker bloqueo(TabStrip1);
        TabStrip1->setCurrentIndex(indice);
    }
    aplicar(pestana(menu_, p, ajustes_, datos(), s.campeonato.ClaseConcursoRegional, s.AnoTrabajo));
}

void VentanaMenu::abrirColombodromo() {
    // Index 2 is Pagina::Local, the tab that holds Command28.
    aplicar(paginaColombodromo(ajustes_, datos(), s.campeonato.ClaseConcursoRegional, colombodromo_,
                               TabStrip1->currentIndex() == 2));
}

// Resolves the button under the current settings, stores what the opened window may read from the
// state, and only then creates that window.
void VentanaMenu::pulsar(const QString& boton) {
    const std::optional<Boton> a = accion(menu_, boton, ajustes_);
    if (!a) {
        return;
    }
    // Checked before anything is stored, so a button refused for lack of results leaves FormOrigen
    // and BotonPulsado as they were.
    if (a->conResultados && !hayResultados(s.dbPal)) {
        return;
    }
    if (a->formOrigen) {
        s.FormOrigen = QString(nombre(menu_));
    }
    if (a->guardaBoton) {
        s.BotonPulsado = boton;
    }
    if (menu_ == Menu::Camptos && boton == u"Command1") {
        // Marks the button while the adults' window is open (RGB 128, 64, 0).
        controles_.value(boton)->setStyleSheet(u"background-color: rgb(128, 64, 0)"_s);
    }
    // A button without a window ends here, having only stored its names.
    if (a->ventana.isEmpty() || !s.services.windows) {
        return;
    }
    QWidget* w = s.services.windows->create(a->ventana, this);
    if (!w) {
        return;
    }
    if (auto* pendiente = qobject_cast<core::VentanaPendiente*>(w)) {
        // A window not built yet is named as the button reads.
        QString texto = a->texto;
        // Prefers the text on screen, which a Vista may have changed, to the table's. The mnemonic
        // mark is then removed: "&Seguridad" becomes "Seguridad".
        if (auto* b = qobject_cast<QPushButton*>(controles_.value(boton))) {
            texto = b->text();
        }
        pendiente->nombrarEntrada(texto.remove(u'&'));
    } else if (a->tituloNacional) {
        w->setWindowTitle(tituloNacional(s.AnoTrabajo));
    }
    s.services.windows->showModal(w);
}

// Accepting, rejecting and closing a QDialog all come through here. The databases are closed
// before the base class ends the dialog and its caller goes on.
void VentanaMenu::done(int r) {
    cerrar();
    QDialog::done(r);
}

// Runs its work once, though done and the destructor both call it. A second run could close
// databases that another menu has opened meanwhile in the same shared state.
void VentanaMenu::cerrar() {
    if (cerrado_) {
        return;
    }
    cerrado_ = true;
    // However it is closed, the menu closes the work databases it opened.
    if (campnaAbierta_) {
        s.campeonato.dbCampna.close();
    }
    if (campreAbierta_) {
        s.campeonato.dbCampre.close();
    }
    s.menus.setEnabled({u"boton15"_s, u"m1salir"_s}, true);
}

} // namespace campeonatos::menus
