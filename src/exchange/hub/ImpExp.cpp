/*
 * Builds the hub dialog with its import, export and utilities pages and opens the windows behind
 * their commands. construir has to run before cargar, which reads the configuration and then
 * shows, hides or enables the buttons made there. Commands that open a window go through abrir,
 * which creates it by name and shows it modally; what was chosen travels in the shared program
 * state, as BotonPulsado or OpcionElegida. The main window's menus are disabled at the end of
 * cargar and given back when the dialog closes or is destroyed.
 */
#include "exchange/hub/ImpExp.h"

#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "core/VentanaPendiente.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Reader.h"
#include "platform/fs/Files.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"
#include "platform/vendor/ProgramaProveedor.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace impexp {

namespace ventanas = core::ventanas;

namespace {

// A command of the import or the utilities page: where it stands, what it
// says and the window it opens (none: the window handles the click itself).
struct Orden {
    // Pointers to literals, turned into QString only when poner makes the button. `nombre` becomes
    // the object name, by which the pages find their buttons again.
    const char16_t* nombre;
    const char16_t* texto;
    int fila, columna;
    QLatin1String ventana{};
    const char16_t* boton = nullptr; // BotonPulsado before the window opens
    const char16_t* ayuda = nullptr;

    // The button, with its tooltip, at its place in the page's grid.
    QPushButton* poner(QWidget* pagina, QGridLayout* g) const {
        QPushButton* b =
            ui::wrappingButton(pagina, QString::fromUtf16(texto), QString::fromUtf16(nombre));
        if (ayuda) {
            b->setToolTip(QString::fromUtf16(ayuda));
        }
        g->addWidget(b, fila, columna);
        return b;
    }
};

const QString Mega = u"C:\\MegaPPT\\Megappt.exe"_s;

} // namespace

ImpExp::ImpExp(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Importar / Exportar Datos / Utilidades"_s);
    construir();
    cargar();
}

ImpExp::~ImpExp() {
    // Covers a dialog destroyed without passing through done. After done it only sends the same
    // values once more.
    habilitarMenus(true);
}

void ImpExp::done(int r) {
    // However the hub closes, the main window's exit and this hub's entry are back.
    habilitarMenus(true);
    QDialog::done(r);
}

void ImpExp::habilitarMenus(bool si) {
    // cargar passes false, done and the destructor true; with the names in one place, what was
    // disabled is exactly what is enabled again.
    s.menus.setEnabled({u"boton15"_s, u"boton9"_s, u"m1salir"_s, u"mutilidades"_s}, si);
}

void ImpExp::construir() {
    auto* v = new QVBoxLayout(this);
    TabStrip1 = new QTabWidget(this);
    TabStrip1->setObjectName(u"TabStrip1"_s);
    v->addWidget(TabStrip1, 1);
    // The pages take TabStrip1 as their parent and fill members such as List1, so they are built
    // after the one and before the connections below.
    Frame1_0 = paginaImportar();
    Frame1_1 = paginaExportar();
    Frame1_2 = paginaUtilidades();
    TabStrip1->addTab(Frame1_0, u"&Importar"_s);
    TabStrip1->addTab(Frame1_1, u"&Exportar"_s);
    TabStrip1->addTab(Frame1_2, u"&Utilidades"_s);

    auto* abajo = new QHBoxLayout;
    Frame4 = ui::groupBox(this, u"Federacion Territorial"_s, u"Frame4"_s);
    auto* h4 = new QHBoxLayout(Frame4);
    Combo1 = ui::comboBox(Frame4, u"Combo1"_s);
    Combo1->setMinimumWidth(ui::twipsToPixels(3500));
    h4->addWidget(Combo1);
    // Stays hidden unless federaciones finds something to list.
    Frame4->hide();
    abajo->addWidget(Frame4);
    abajo->addStretch(1);
    Command3 = ui::button(this, u"&Salir"_s, u"Command3"_s);
    // A push button in a QDialog is auto-default unless told otherwise, and Enter could then press
    // it: here that would leave the hub.
    Command3->setAutoDefault(false);
    abajo->addWidget(Command3, 0, Qt::AlignBottom);
    v->addLayout(abajo);

    ui::FormBehaviour::install(this);
    // The list's keys pass through eventFilter first, where Enter chooses the entry as a double
    // click does.
    List1->installEventFilter(this);
    // Connected only now because adding the first tab already emits currentChanged, and
    // elegirPestana would then run before cargar has read the configuration it needs.
    connect(TabStrip1, &QTabWidget::currentChanged, this,
            [this](int i) { ui::guard(s.services.dialogs, [this, i] { elegirPestana(i); }); });
    connect(List1, &QListWidget::currentRowChanged, this, &ImpExp::resaltar);
    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this] { ui::guard(s.services.dialogs, [this] { elegirEntrada(); }); });
    ui::onClicked(Command3, s.services.dialogs, [this] { salir(); });
}

QWidget* ImpExp::paginaImportar() {
    auto* p = new QWidget(TabStrip1);
    p->setObjectName(u"Frame1(0)"_s);
    auto* g = new QGridLayout(p);
    // Command9 and Command19 have no window in the table; their clicks are connected by hand after
    // the loop.
    static const Orden ordenes[] = {
        {u"Command9", u"Datos  &Generales ", 0, 0, {}, nullptr, u"Importa los Datos Generales"},
        {u"Command4", u"Concurso Reloj &Tipes", 0, 1, ventanas::relojT, nullptr,
         u"Importa el Enceste y las Llegadas de las Palomas  del Reloj Tipes "},
        {u"Command6", u"Palomas &Relojes Tipes", 0, 2, ventanas::Ipaltipe},
        {u"Command10", u"Importar Censo desde &Excel ", 1, 0, ventanas::Idatosexc, nullptr,
         u"Importa Censo de Palomas desde la hoja de Calculo"},
        {u"Command5", u"L. R.&Benzig Live", 1, 1, ventanas::reloBL},
        {u"Command17", u"Leer Reloj &Deroru", 1, 2, ventanas::Unicon},
        {u"Command24", u"Importar Censo desde PRN", 2, 0, ventanas::Idatosex},
        {u"Command19", u"Leer Reloj     Mega Systen", 2, 1},
        {u"Command30", u"Leer Reloj Tauris ", 2, 2, ventanas::relojTauri},
    };
    QHash<QString, QPushButton*> b;
    for (const Orden& o : ordenes) {
        QPushButton* boton = o.poner(p, g);
        b.insert(boton->objectName(), boton);
        if (!o.ventana.isEmpty()) {
            const QLatin1String ventana = o.ventana;
            // puertasTemporada disables these two as well, but a button's state may date from the
            // last tab change, so the season is asked again at the click.
            const bool deTemporada =
                boton->objectName() == u"Command5" || boton->objectName() == u"Command6";
            ui::onClicked(boton, s.services.dialogs, [this, boton, ventana, deTemporada] {
                // The Benzing and Tipes pigeon readers work on the open season only.
                if (!deTemporada || core::temporadaAbierta(s)) {
                    abrir(ventana, boton);
                }
            });
        }
    }
    // Kept for later: Command4 to Command6 for the season gates, Command9 for the focus when a
    // frame closes. A name that is not in the table would give a null pointer here, so both must
    // change together.
    Command9 = b.value(u"Command9"_s);
    Command4 = b.value(u"Command4"_s);
    Command5 = b.value(u"Command5"_s);
    Command6 = b.value(u"Command6"_s);
    ui::onClicked(Command9, s.services.dialogs, [this] { datosGenerales(); });
    ui::onClicked(b.value(u"Command19"_s), s.services.dialogs, [this] { leerMega(); });

    Command33 =
        ui::button(p, u"Importar Registro y Coordenadas  Desde Hoja Excel"_s, u"Command33"_s);
    // Spans the three columns. puertas decides whether it is seen.
    g->addWidget(Command33, 3, 0, 1, 3);
    ui::onClicked(Command33, s.services.dialogs, [this] { abrir(ventanas::Iregexcel, Command33); });

    // The one-loft venue's imports, for a season that has a venue club.
    auto* venue = new QHBoxLayout;
    Command7 = ui::wrappingButton(p, u"Importar Colombodromo Tipes"_s, u"Command7"_s);
    Command7->setToolTip(u"Importa del reloj Tipes de Colombodromo"_s);
    Command18 = ui::wrappingButton(p, u"Importar Colombodromo Deroru "_s, u"Command18"_s);
    Command20 = ui::wrappingButton(p, u"Importar Colombodromo Mega"_s, u"Command20"_s);
    Command32 = ui::wrappingButton(p, u"Importar Colombodtomo Benzinc"_s, u"Command32"_s);
    for (QPushButton* c : {Command7, Command18, Command20, Command32}) {
        venue->addWidget(c);
        c->hide();
    }
    g->addLayout(venue, 4, 0, 1, 3);
    // Command7 and Command32 also pass their own name, which abrir stores in BotonPulsado before
    // the window is created.
    ui::onClicked(Command7, s.services.dialogs,
                  [this] { abrir(ventanas::IdatosColT, Command7, u"Command7"_s); });
    ui::onClicked(Command18, s.services.dialogs, [this] { abrir(ventanas::RColUni, Command18); });
    ui::onClicked(Command20, s.services.dialogs, [this] { abrir(ventanas::RColmega, Command20); });
    ui::onClicked(Command32, s.services.dialogs,
                  [this] { abrir(ventanas::IdatosColB, Command32, u"Command32"_s); });
    // The empty row takes the spare height, so the buttons stay together at the top.
    g->setRowStretch(5, 1);

    // Two frames over the grid: the program the general data come from (a
    // club of Dal) and the kind of import (a federation of Kor).
    Frame3 = ui::groupBox(p, u"De que programa"_s, u"Frame3"_s);
    // This layout is for the frame's contents. The frame itself is not in the page's grid, so
    // colocarMarco has to place it whenever it is shown.
    auto* g3 = new QGridLayout(Frame3);
    Option1 = ui::radioButton(Frame3, u"Tirsel"_s, u"Option1"_s);
    Option2 = ui::radioButton(Frame3, u"Otros"_s, u"Option2"_s);
    auto* Command26 = ui::button(Frame3, u"Aceptar"_s, u"Command26"_s);
    auto* Command27 = ui::button(Frame3, u"Cancelar"_s, u"Command27"_s);
    g3->addWidget(Option1, 0, 0);
    g3->addWidget(Option2, 1, 0);
    g3->addWidget(Command26, 0, 1);
    g3->addWidget(Command27, 1, 1);
    ui::onClicked(Command26, s.services.dialogs, [this] { aceptarPrograma(); });
    ui::onClicked(Command27, s.services.dialogs, [this] {
        // The focus goes back to the button that brought the frame up.
        Frame3->hide();
        Command9->setFocus();
    });

    Frame5 = ui::groupBox(p, u"Tipo de Importacion"_s, u"Frame5"_s);
    auto* g5 = new QGridLayout(Frame5);
    Option3 = ui::radioButton(Frame5, u"Manual"_s, u"Option3"_s);
    Option4 = ui::radioButton(Frame5, u"Automatica"_s, u"Option4"_s);
    auto* Command34 = ui::button(Frame5, u"Cancelar"_s, u"Command34"_s);
    g5->addWidget(Option3, 0, 0);
    g5->addWidget(Option4, 1, 0);
    g5->addWidget(Command34, 1, 1);
    // Here the choice is the command: a click on either option opens its window at once, which is
    // why this frame has a Cancelar and no Aceptar.
    ui::onClicked(Option3, s.services.dialogs, [this] { tipoImportacion(false); });
    ui::onClicked(Option4, s.services.dialogs, [this] { tipoImportacion(true); });
    ui::onClicked(Command34, s.services.dialogs, [this] {
        Frame5->hide();
        Command9->setFocus();
    });
    for (QPushButton* c : {Command26, Command27, Command34}) {
        c->setAutoDefault(false);
    }
    Frame3->hide();
    Frame5->hide();
    return p;
}

QWidget* ImpExp::paginaExportar() {
    auto* p = new QWidget(TabStrip1);
    p->setObjectName(u"Frame1(1)"_s);
    auto* h = new QHBoxLayout(p);
    List1 = new QListWidget(p);
    List1->setObjectName(u"List1"_s);
    h->addWidget(List1, 1);
    Frame2 = ui::groupBox(p, {}, u"Frame2"_s);
    auto* v2 = new QVBoxLayout(Frame2);
    // Stands only until resaltar writes the description of the highlighted entry.
    Label1 = ui::label(Frame2, u"Exportar Socios"_s, u"Label1"_s);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    v2->addWidget(Label1);
    h->addWidget(Frame2, 1);
    return p;
}

QWidget* ImpExp::paginaUtilidades() {
    auto* p = new QWidget(TabStrip1);
    p->setObjectName(u"Frame1(2)"_s);
    auto* g = new QGridLayout(p);
    // Command21 and Command23 open the same window, csocvuelo, and are told apart only by the name
    // each leaves in BotonPulsado. The rows without a window, Command28 and Command25, give
    // disabled buttons.
    static const Orden ordenes[] = {
        {u"Command11", u"Con&figuracion", 0, 0, ventanas::Configuracion},
        {u"Command12", u"Cambio de &Clave", 0, 1, ventanas::CACLAVE},
        {u"Command15", u"Cierre  y Apertura de un Año Nuevo", 0, 2, ventanas::CierreAno},
        {u"Command16", u"C&opia de Seguridad", 0, 3, ventanas::Copseg},
        {u"Command14", u"Copiar Concurso con otro Codigo", 1, 0, ventanas::Ccncs},
        {u"Command2", u"Cambiar Codigo de Concurso en otra unidad", 1, 1, ventanas::CcConA},
        {u"Command21", u"Cambiar Palomas Voladas de Socios", 1, 2, ventanas::csocvuelo,
         u"Command21", u"\"Cambia el censo de las palomas del Socio a otro Socio\""},
        {u"Command23", u"Pasar Las Palomas a otro Socio", 1, 3, ventanas::csocvuelo, u"Command23",
         u"Cambia las Anillas de Un Socio a otro Socio\""},
        {u"Command8", u"Pal en dos concursos", 2, 0, ventanas::QuitaPR},
        {u"Command22", u"Quitar ceros a las Anillas", 2, 1, ventanas::Qcero, nullptr,
         u"\"Quita los ceros que estan delante de la Anilla\""},
        // Nothing to do yet: shown, but not offered.
        {u"Command28", u"Modificar Anilla en Vuelos ", 2, 2},
        {u"Command1", u"Añadir/Quitar Tiempo", 2, 3, ventanas::AnadirT},
        {u"Command13", u"Importar Licencias Federativas ", 3, 0, ventanas::Idatosocio},
        {u"Command25", u"Calculo Letra DNI", 3, 1},
    };
    for (const Orden& o : ordenes) {
        QPushButton* boton = o.poner(p, g);
        if (o.ventana.isEmpty()) {
            boton->setEnabled(false);
            continue;
        }
        const QLatin1String ventana = o.ventana;
        const QString pulsado = o.boton ? QString::fromUtf16(o.boton) : QString();
        ui::onClicked(boton, s.services.dialogs,
                      [this, ventana, boton, pulsado] { abrir(ventana, boton, pulsado); });
    }
    // Looked up by the object name that poner gave them. The names must match rows of the table,
    // since puertas uses these pointers without a test.
    Command8 = p->findChild<QPushButton*>(u"Command8"_s);
    Command1 = p->findChild<QPushButton*>(u"Command1"_s);
    Command13 = p->findChild<QPushButton*>(u"Command13"_s);
    g->setRowStretch(4, 1);
    return p;
}

void ImpExp::cargar() {
    // Comes first because the federation list and the gates read this row.
    s.rsConfig = s.dbConfig.openRecordset(u"select * from config"_s);
    // After the configuration row, so that its federation code is the one in force.
    federaciones();
    core::reabrirRecordsets(s);
    // Looks at the shared recordsets, so it runs after they have been reopened.
    puertas();
    // The figures are twips, 1440 to the inch: at 96 pixels per inch, 8900 by 5700 come to about
    // 593 by 380 pixels.
    setGeometry(ui::twipsToPixels(1000), ui::twipsToPixels(2000), ui::twipsToPixels(8900),
                ui::twipsToPixels(5700));
    // Tab 0 is current already, being the first one added, so this emits no currentChanged: the
    // export list stays empty until the first change of tab.
    TabStrip1->setCurrentIndex(0);
    // Last, because an exception in the steps above leaves the constructor unfinished and the
    // destructor would not run: menus disabled earlier would stay disabled.
    habilitarMenus(false);
}

void ImpExp::federaciones() {
    // The national federation's installation lists the territorial ones;
    // nothing reads the one chosen.
    Combo1->clear();
    Frame4->hide();
    // Only the exact code lists anything; any other, or an empty field, leaves the list empty and
    // its frame hidden.
    if (db::textOrEmpty(s.rsConfig, u"federacion"_s) != u"RFCE") {
        return;
    }
    db::Recordset& rs = s.rsFederaciones;
    // A national federation with no territorial one yet: no row to move to.
    if (!rs.isOpen() || rs.recordCount() == 0) {
        return;
    }
    // The recordset is shared and may stand on any row, hence moveFirst. The loop leaves it past
    // its last row.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        Combo1->addItem(rs.text(u"cnombre"_s));
    }
    Combo1->setCurrentIndex(0);
    Frame4->show();
}

bool ImpExp::puedeLeerTipes() const {
    // Needs both an open season and exactly "S" in the configuration; an empty field counts as no.
    return core::temporadaAbierta(s) && db::textOrEmpty(s.rsConfig, u"tipedos"_s) == u"S";
}

void ImpExp::puertas() {
    // Only the first three letters count, in either case: "Kordiana" becomes "KOR" and passes. A
    // club installation gets neither button, whatever its region.
    const bool licencias = esInstalacionFederacion(s) &&
                           db::textOrEmpty(s.rsConfig, u"comunidad"_s).left(3).toUpper() == u"KOR";
    Command13->setVisible(licencias);
    Command33->setVisible(licencias);
    // Asks for an open recordset that stands on a row; without one, Command8 and Command1 are
    // disabled.
    const bool concursos = s.rsConcurso.isOpen() && !s.rsConcurso.eof();
    Command8->setEnabled(concursos);
    Command1->setEnabled(concursos);
    puertasTemporada();

    // Nothing else opens the venue's imports: offered where the season has a venue club.
    bool colombodromo = false;
    // One venue club is enough. The flag is tested before r.next(), so no further row is fetched
    // once it is set.
    for (db::Reader r = s.dbPal.read(u"select ntipo from club"_s); !colombodromo && r.next();) {
        colombodromo = esTipoColombodromo(r.text(0));
    }
    for (QPushButton* c : {Command7, Command18, Command20, Command32}) {
        // Seen or not depends on the clubs and is settled here, on opening; enabled or not depends
        // on the season and is left to puertasTemporada.
        c->setVisible(colombodromo);
    }
}

void ImpExp::elegirPestana(int indice) {
    // The list is filled anew at every change of tab, whichever page comes up. Clearing it can
    // report row -1, which resaltar ignores. entradas_ is replaced before the rows are added, so
    // that a row number is also the index of its entry.
    List1->clear();
    entradas_ = entradasExportar(esInstalacionFederacion(s));
    for (const EntradaExportar& e : entradas_) {
        List1->addItem(e.texto);
    }
    if (indice == 1) {
        // Runs resaltar, which shows the entry's own status text; the text shown below replaces it
        // and so has to come after.
        List1->setCurrentRow(0);
        List1->setFocus();
        if (s.services.status) {
            s.services.status->show(u"Exportar Socio a la Unidad A"_s);
        }
    } else if (s.services.status) {
        s.services.status->show(u"Federación Colombófila Kordiana"_s);
    }
    // The season gates as the opening set them; the configuration may have
    // changed meanwhile.
    puertasTemporada();
}

void ImpExp::puertasTemporada() {
    const bool abierta = core::temporadaAbierta(s);
    Command4->setEnabled(abierta);
    Command5->setEnabled(abierta);
    // puedeLeerTipes includes the open season, so `abierta` need not be joined to it here.
    Command6->setEnabled(puedeLeerTipes());
    // The venue windows store into the season as the readers do.
    for (QPushButton* c : {Command7, Command18, Command20, Command32}) {
        c->setEnabled(abierta);
    }
}

void ImpExp::resaltar(int fila) {
    // Row -1 means that none is current, as after the list is cleared.
    if (fila < 0 || static_cast<size_t>(fila) >= entradas_.size()) {
        return;
    }
    const EntradaExportar& e = entradas_[static_cast<size_t>(fila)];
    Label1->setText(e.descripcion);
    if (s.services.status) {
        s.services.status->show(e.estado);
    }
}

void ImpExp::elegirEntrada() {
    // A double click and Enter both end here, and both act on the current row.
    const int fila = List1->currentRow();
    if (fila < 0 || static_cast<size_t>(fila) >= entradas_.size()) {
        return;
    }
    const EntradaExportar& e = entradas_[static_cast<size_t>(fila)];
    // The hub stays open under the export until it closes.
    Command3->setEnabled(false);
    // Set before the window is created, so it can be read from the state from then on. Trimmed
    // because some list texts carry blanks: "Exportar Nº de Registro " is stored without its last
    // one.
    s.OpcionElegida = e.texto.trimmed();
    abrir(e.ventana, s.OpcionElegida);
}

void ImpExp::datosGenerales() {
    // Four ways lead from this one button. A club goes straight to IdatosTir, except in region
    // "Dal", where Frame3 asks for the program first; a federation goes to IdatosTirF, except in
    // "Kor", where Frame5 asks for the kind of import. The region codes are compared with their
    // letter case.
    if (!esInstalacionFederacion(s)) {
        if (s.CodRegion == u"Dal") {
            colocarMarco(Frame3);
            Option1->setChecked(true);
            Option1->setFocus();
            return;
        }
        Frame3->hide();
        abrir(ventanas::IdatosTir, Command9);
        return;
    }
    if (s.CodRegion == u"Kor") {
        // Neither kind chosen: choosing one opens its window.
        for (QRadioButton* o : {Option3, Option4}) {
            // Qt does not let the checked button of an exclusive group be unchecked, so the
            // exclusion is lifted while the mark is cleared and then put back. Without this the
            // last choice would still show.
            o->setAutoExclusive(false);
            o->setChecked(false);
            o->setAutoExclusive(true);
        }
        colocarMarco(Frame5);
        Option3->setFocus();
        return;
    }
    Frame5->hide();
    abrir(ventanas::IdatosTirF, Command9);
}

void ImpExp::colocarMarco(QGroupBox* marco) {
    // It stands over the page's buttons: drawn opaque, as every frame.
    marco->setAutoFillBackground(true);
    QWidget* pagina = marco->parentWidget();
    const QSize t = marco->sizeHint();
    // Centred at its preferred size: a frame 200 wide on a page 600 wide starts at 200. The place
    // is worked out at each call from the page's size at that moment and does not follow a later
    // resize.
    marco->setGeometry((pagina->width() - t.width()) / 2, (pagina->height() - t.height()) / 2,
                       t.width(), t.height());
    // The frame shares its parent with the page's buttons, so it has to be brought above them.
    marco->raise();
    marco->show();
}

void ImpExp::aceptarPrograma() {
    // datosGenerales checks Option1 before it shows the frame, so accepting at once opens
    // IdatosTir. With neither option checked nothing opens.
    if (Option1->isChecked()) {
        abrir(ventanas::IdatosTir, Command9);
    } else if (Option2->isChecked()) {
        abrir(ventanas::IdatosTormel, Command9);
    }
}

void ImpExp::tipoImportacion(bool automatica) {
    // The manual kind opens the same window that a federation outside "Kor" gets from
    // datosGenerales without being asked.
    abrir(automatica ? ventanas::IdatosTirFKor : ventanas::IdatosTirF, Command9);
}

void ImpExp::leerMega() {
    // Without a service to start processes the click does nothing and gives no message.
    if (!s.services.processes) {
        return;
    }
    // A start that succeeds says nothing; a program not found and one that would not start each
    // have their own message.
    switch (vendor::iniciarPrograma(*s.services.processes, s.files().paths(), Mega)) {
    case vendor::Arranque::Iniciado:
        break;
    case vendor::Arranque::NoEncontrado:
        s.services.dialogs->message(u" El Archivo Megappt.exe no se ha encontrado en C:\\MegaPPT"_s,
                                    ui::Buttons::Ok);
        break;
    case vendor::Arranque::Fallido:
        s.services.dialogs->aviso(u"No se ha podido iniciar el programa "_s + Mega);
        break;
    }
}

void ImpExp::salir() {
    if (s.services.status) {
        s.services.status->show(u"Federación Colombofila Kordiana"_s);
    }
    // accept ends in done, which gives the menus back.
    accept();
}

void ImpExp::abrir(QLatin1String ventana, QPushButton* orden, const QString& boton) {
    // The "&" only marks the shortcut letter: "Con&figuracion" is passed on as "Configuracion".
    // text() gives a copy, so the button keeps its own.
    abrir(ventana, orden->text().remove(u'&'), boton);
}

void ImpExp::abrir(QLatin1String ventana, const QString& orden, const QString& boton) {
    if (!s.services.windows) {
        return;
    }
    if (!boton.isEmpty()) {
        // Stored before create, so the window can read it while it is being built. An empty name
        // leaves the value of an earlier command in place.
        s.BotonPulsado = boton;
    }
    // The hub is passed along as the parent.
    QWidget* w = s.services.windows->create(QString(ventana), this);
    // A window not built yet names the command as the user reads it.
    if (auto* pendiente = qobject_cast<core::VentanaPendiente*>(w)) {
        pendiente->nombrarEntrada(orden);
    }
    s.services.windows->showModal(w);
    // Back on the hub: as when it becomes the active window again.
    Command3->setEnabled(true);
}

bool ImpExp::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        // elegirEntrada disables Salir before it opens a window. If an exception leaves abrir
        // before its last line, this is what enables the button again, once the hub becomes
        // active.
        Command3->setEnabled(true);
    }
    return QDialog::event(e);
}

bool ImpExp::eventFilter(QObject* o, QEvent* e) {
    if (o == List1 && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Key_Return is the main key and Key_Enter the one on the number pad. Returning true ends
        // the key's journey here, so neither the list nor the dialog's default button acts on it
        // as well.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            ui::guard(s.services.dialogs, [this] { elegirEntrada(); });
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

} // namespace impexp
