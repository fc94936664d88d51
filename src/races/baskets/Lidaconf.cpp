/*
 * Shows one race in a dialog, with its clubs, the baskets of the selected club and the pigeons of
 * the selected basket, lets the user change a basket's seals and prints the basket list or the
 * release certificate. The race comes from the program state when the race list opens the window,
 * and otherwise from the code typed in Text1. refrescar then fills the lists from the top down,
 * each taking its keys from the row selected in the one before. Keys and focus changes pass
 * through a filter on the whole application, where filtrar decides what they do. The clubs last
 * listed stay in clubes_, which is what both prints work from.
 */
#include "races/baskets/Lidaconf.h"

#include "common/impresion/ImprimirInforme.h"
#include "common/impresion/PresentadorVentana.h"
#include "core/Iconos.h"
#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "platform/db/Error.h"
#include "platform/ui/ChangeWatch.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"
#include "races/racelist/Concurso1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace cestas {

// The order matters: first the widgets, then the change watch, the connections and the event
// filter that use them, and last the race, since loading it writes into the boxes and the club
// list.
Lidaconf::Lidaconf(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Datos de Caoncurso"_s);
    auto* h = new QHBoxLayout(this);
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(u"Toolbar1"_s);
    Toolbar1->setOrientation(Qt::Vertical);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const std::pair<const char16_t*, const char16_t*> botones[] = {
        {u"mb4", u"Imprimir Cesta"}, {u"mb6", u"Imprimir Acta"}, {u"mb5", u"Salir"}};
    for (const auto& [clave, texto] : botones) {
        const QString t = QString::fromUtf16(texto);
        QAction* a = Toolbar1->addAction(core::iconoAccion(t), t);
        a->setObjectName(QString::fromUtf16(clave));
        a->setToolTip(t);
    }
    // The actions are reached by position, so these three connections depend on the order of
    // botones: 0 prints the basket list, 1 the certificate, 2 closes. A button put in between
    // would shift them.
    connect(Toolbar1->actions()[0], &QAction::triggered, this,
            [this] { ui::guard(s.services.dialogs, [this] { ImprimirListaCestas(); }); });
    connect(Toolbar1->actions()[1], &QAction::triggered, this,
            [this] { ui::guard(s.services.dialogs, [this] { ImprimirActaSuelta(); }); });
    connect(Toolbar1->actions()[2], &QAction::triggered, this, &QDialog::reject);
    h->addWidget(Toolbar1);
    auto* v = new QVBoxLayout;
    h->addLayout(v, 1);

    // The race boxes, each after its caption.
    auto* Frame4 = ui::groupBox(this, u"&Concurso"_s, u"Frame4"_s);
    auto* g = new QGridLayout(Frame4);
    // The number is both the index in cajas_ and the end of the object name. The seal boxes, 16 to
    // 21, are made further down with their own frame.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 22}) {
        cajas_[n] = ui::lineEdit(Frame4, u"Text"_s + QString::number(n));
    }
    Text1 = cajas_[1];
    Text1->setMaxLength(8);
    cajas_[8]->setMaxLength(2);
    g->addWidget(Text1, 0, 0);
    g->addWidget(cajas_[2], 0, 1, 1, 5);
    g->addWidget(cajas_[3], 0, 6, 1, 2);
    // Each caption goes with the number of its box, not with its position: "F.Suelta" comes second
    // and is box 22.
    const std::pair<const char16_t*, int> fila[] = {
        {u"F. Enceste", 4},   {u"F.Suelta", 22},  {u"H Suelta", 5}, {u"Ordenada ( Y )", 6},
        {u"Abcisa ( X )", 7}, {u"Huso", 8},       {u"Dias", 9},     {u"Amanecer", 10},
        {u"Atardecer", 11},   {u"Na/So/Fed", 12}, {u"Adu/Jov", 13}};
    int i = 0;
    for (const auto& [rotulo, n] : fila) {
        // Six captions to a line, each above its box. The first six have captions in grid row 1
        // and boxes in row 2; "Dias", with i = 6, starts the next line at row 3, column 0, and its
        // box is in row 4.
        const int r = 1 + (i / 6) * 2, c = (i % 6) + (i / 6 ? 0 : 0);
        g->addWidget(new QLabel(QString::fromUtf16(rotulo), Frame4), r, c);
        g->addWidget(cajas_[n], r + 1, c);
        ++i;
    }
    v->addWidget(Frame4);

    auto* filaClubes = new QHBoxLayout;
    ListView3 = new ui::ListView(this);
    ListView3->setObjectName(u"ListView3"_s);
    ListView3->setCheckBoxes(true);
    ListView3->setColumns({{u"codigo"_s, 900, Qt::AlignLeft},
                           {u"nombre"_s, 3200, Qt::AlignLeft},
                           {u"socios"_s, 800, Qt::AlignRight},
                           {u"palomas"_s, 900, Qt::AlignRight},
                           {u"Cestas"_s, 800, Qt::AlignRight}});
    filaClubes->addWidget(ListView3, 1);
    auto* lado = new QVBoxLayout;
    Todo = ui::checkBox(this, u"Selecionar todos los Club"_s, u"Todo"_s);
    Command3 = ui::button(this, u"Modificar Prescintos"_s, u"Command3"_s);
    lado->addWidget(Todo);
    lado->addWidget(Command3);
    lado->addStretch();
    filaClubes->addLayout(lado);
    v->addLayout(filaClubes, 1);

    auto* filaCestas = new QHBoxLayout;
    auto* Frame1 = ui::groupBox(this, u"Cestas"_s, u"Frame1"_s);
    auto* vc = new QVBoxLayout(Frame1);
    ListView1 = new ui::ListView(Frame1);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setColumns({{u"N\u00ba"_s, 500, Qt::AlignLeft},
                           {u"Palomas"_s, 800, Qt::AlignRight},
                           {u"P1"_s, 1100, Qt::AlignLeft},
                           {u"P2"_s, 1100, Qt::AlignLeft},
                           {u"P3"_s, 1100, Qt::AlignLeft},
                           {u"P4"_s, 1100, Qt::AlignLeft}});
    vc->addWidget(ListView1, 1);
    Frame3 = ui::groupBox(Frame1, u"Modificar Prescinto"_s, u"Frame3"_s);
    auto* g3 = new QGridLayout(Frame3);
    const char16_t* rotulos[] = {u"Cesta", u"Palomas", u"P1", u"P2", u"P3", u"P4"};
    // n - 16 gives both the caption and the column: box 18 is the third, under "P1". Boxes 16 and
    // 17 identify the basket, 18 to 21 hold its seals.
    for (int n = 16; n <= 21; ++n) {
        cajas_[n] = ui::lineEdit(Frame3, u"Text"_s + QString::number(n), n >= 18 ? 15 : 0);
        g3->addWidget(new QLabel(QString::fromUtf16(rotulos[n - 16]), Frame3), 0, n - 16);
        g3->addWidget(cajas_[n], 1, n - 16);
    }
    // These two only show which basket is being changed. Saving takes the basket from the row
    // selected in ListView1, so typing here would have no effect.
    for (int n : {16, 17}) {
        cajas_[n]->setReadOnly(true);
        cajas_[n]->setFocusPolicy(Qt::NoFocus);
    }
    Text18 = cajas_[18];
    Text19 = cajas_[19];
    Text20 = cajas_[20];
    Text21 = cajas_[21];
    Command4 = ui::button(Frame3, u"Cancelar"_s, u"Command4"_s);
    g3->addWidget(Command4, 1, 6);
    Frame3->hide();
    vc->addWidget(Frame3);
    filaCestas->addWidget(Frame1, 3);
    ListView2 = new ui::ListView(this);
    ListView2->setObjectName(u"ListView2"_s);
    ListView2->setColumns({{u"N\u00ba"_s, 500, Qt::AlignRight},
                           {u"Pais"_s, 600, Qt::AlignLeft},
                           {u"Anilla"_s, 1300, Qt::AlignLeft},
                           {u"Socio"_s, 2500, Qt::AlignLeft},
                           {u"Chip"_s, 1300, Qt::AlignLeft}});
    filaCestas->addWidget(ListView2, 2);
    v->addLayout(filaCestas, 1);
    barra = new QProgressBar(this);
    barra->setObjectName(u"barra"_s);
    barra->hide();
    v->addWidget(barra);

    setTabOrder(Text1, ListView3);
    setTabOrder(ListView3, ListView1);
    setTabOrder(ListView1, Text18);
    setTabOrder(Text18, Text19);
    setTabOrder(Text19, Text20);
    setTabOrder(Text20, Text21);
    setTabOrder(Text21, Command4);
    setTabOrder(Command4, ListView2);

    auto* fb = ui::FormBehaviour::install(this);
    // Tells whether seals were typed since the last reset. Leaving with Escape and closing the
    // window ask it before dropping them.
    tecleado_ = new ui::ChangeWatch(Frame3);
    ui::onClicked(Command3, s.services.dialogs, [this] { abrirPrecintos(); });
    ui::onClicked(Command4, s.services.dialogs, [this] { cerrarPrecintos(); });
    ui::onClicked(Todo, s.services.dialogs, [this] { ListView3->setFocus(); });
    connect(ListView3, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it) {
        ui::guard(s.services.dialogs, [&] { cestasDeClub(it); });
    });
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this,
            [this] { ui::guard(s.services.dialogs, [this] { ListarPalomasCesta(); }); });
    // Set on the application so that keys are seen before the lists and boxes handle them. It also
    // brings in the events of other windows, which eventFilter drops.
    qApp->installEventFilter(this);
    resize(1000, 720);

    // From the race list: its race, loaded there. From elsewhere: the race
    // whose code is typed, found with F1 too.
    if (qobject_cast<listaconcursos::Concurso1*>(parent)) {
        const QString c = s.ClaveSeleccionada.toString();
        ponerConcurso(c, listaconcursos::DatosEnceste{.enceste = s.ConcEnceste,
                                                      .fecha = s.ConcFecha,
                                                      .clase = s.ConcClaseLista,
                                                      .nombre = s.ConcNombre,
                                                      .provincia = s.ConcProvincia,
                                                      .edad = s.ConcEdad,
                                                      .suelta = s.ConcSuelta,
                                                      .dias = s.ConcDias,
                                                      .amanecer = s.ConcAmanecer,
                                                      .atardecer = s.ConcAtardecer,
                                                      .ordenada = s.ConcOrdenada,
                                                      .abcisa = s.ConcAbcisa,
                                                      .huso = s.ConcHuso});
        // Lists only the clubs. Baskets and pigeons follow when the club list gets the focus or a
        // club is clicked.
        ListarClubesConcurso();
    } else {
        fb->setLookup(Text1, [this] {
            // Once a race is loaded its code is fixed, so there is nothing left to look up.
            if (cargado_ || !s.services.windows) {
                return;
            }
            // Set before the race list is created, so that it is already there while that window
            // is being built.
            s.FormOrigen = QString(Nombre);
            s.services.windows->showModal(
                s.services.windows->create(QString(core::ventanas::AConcurso1), this));
        });
    }
    // Without a race there are no rows and the box stays disabled; refrescar sets it again after
    // each load.
    Todo->setEnabled(ListView3->rowCount() > 0);
    Text1->setFocus();
}

QLineEdit* Lidaconf::caja(int n) const {
    // The range is tested before indexing; a number outside 1 to 22 gives null.
    return n >= 1 && n <= 22 ? cajas_[n] : nullptr;
}

// The searches use this trimmed code; the box keeps what was typed.
QString Lidaconf::codigo() const {
    return Text1->text().trimmed();
}

void Lidaconf::ponerConcurso(const QString& codigo, const listaconcursos::DatosEnceste& d) {
    const std::pair<int, QString> valores[] = {{1, codigo},
                                               {2, d.nombre},
                                               {3, d.provincia},
                                               {4, d.enceste},
                                               {22, d.fecha},
                                               {5, d.suelta},
                                               {6, d.ordenada},
                                               {7, d.abcisa},
                                               {8, d.huso},
                                               {9, d.dias},
                                               {10, d.amanecer},
                                               {11, d.atardecer},
                                               {12, nombreClase(d.clase)},
                                               {13, nombreEdad(d.edad)}};
    for (const auto& [n, t] : valores) {
        cajas_[n]->setText(t);
    }
    // From here on the window belongs to this race: the code can no longer be edited, and cargado_
    // keeps cargarConcurso from reading again and the lookup from opening.
    Text1->setReadOnly(true);
    cargado_ = true;
}

bool Lidaconf::cargarConcurso() {
    const QString c = codigo();
    // An empty code also counts as success: the user can move on to the lists, which stay empty,
    // without a warning.
    if (cargado_ || c.isEmpty()) {
        return true;
    }
    const auto d = listaconcursos::datosEnceste(s.dbPal, c);
    if (!d) {
        // Only a code that is typed and not found gets here. On the false result filtrar leaves
        // the user in the code box.
        s.services.dialogs->aviso(u"No existe Concurso"_s);
        return false;
    }
    ponerConcurso(c, *d);
    return true;
}

void Lidaconf::ListarClubesConcurso() {
    const QString c = codigo();
    if (c.isEmpty()) {
        return;
    }
    // A past season is shown as it stands: its empty baskets read as "0".
    if (core::temporadaAbierta(s)) {
        // Done before counting. The counts come out the same without it, because clubesConcurso
        // reads a Null basket as "0"; what changes is the stored rows.
        ponerCestasCero(s.dbPal, c);
    }
    // Kept for the prints, which go through this list and not through the rows on screen.
    clubes_ = clubesConcurso(s.dbPal, c);
    ListView3->clearRows();
    for (const ClubConcurso& k : clubes_) {
        QTreeWidgetItem* it =
            ListView3->addRow(k.club, {k.club, k.nombre, QString::number(k.socios),
                                       QString::number(k.palomas), QString::number(k.cestas)});
        ui::ListView::setChecked(it, Todo->isChecked());
    }
    // A selected club is what ListarCestasClub needs to have something to list.
    if (ListView3->rowCount() > 0) {
        ListView3->selectRow(ListView3->row(0));
    }
}

// The order is fixed: listing the clubs selects the first one, listing its baskets selects the
// first of those, and the pigeons are read for that pair.
void Lidaconf::refrescar() {
    ListarClubesConcurso();
    // Cleared here because ListarCestasClub leaves ListView1 as it is when no club is selected or
    // the club has no baskets; the rows of an earlier club would remain.
    ListView1->clearRows();
    ListView2->clearRows();
    ListarCestasClub();
    ListarPalomasCesta();
    Todo->setEnabled(ListView3->rowCount() > 0);
}

void Lidaconf::ListarCestasClub() {
    if (QTreeWidgetItem* it = ListView3->selectedRow()) {
        const QString club = ui::ListView::key(it);
        const QList<CestaClub> lista = cestasClub(s.dbPal, codigo(), club);
        if (lista.isEmpty()) {
            return;
        }
        ListView1->clearRows();
        clubActual_ = club;
        for (const CestaClub& k : lista) {
            ListView1->addRow(k.ncesta, {k.ncesta, QString::number(k.palomas), k.precintos[0],
                                         k.precintos[1], k.precintos[2], k.precintos[3]});
        }
        // There is a first row for certain, since an empty list returned above.
        ListView1->selectRow(ListView1->row(0));
    }
}

void Lidaconf::ListarPalomasCesta() {
    palomasDe(ListView1->selectedRow());
}

// The basket comes as a parameter and its club from the row selected in ListView3, so that
// selection must be set before the call. A null basket just empties the pigeon list.
void Lidaconf::palomasDe(QTreeWidgetItem* cesta) {
    if (codigo().isEmpty()) {
        return;
    }
    ListView2->clearRows();
    QTreeWidgetItem* club = ListView3->selectedRow();
    if (!club || !cesta) {
        return;
    }
    int n = 0;
    for (const PalomaCesta& p :
         palomasCesta(s.dbPal, codigo(), ui::ListView::key(club), ui::ListView::key(cesta))) {
        // The running number, from 1, is both the row's key and its first column.
        const QString orden = QString::number(++n);
        ListView2->addRow(orden, {orden, p.pais, p.anilla, p.socio, p.chip});
    }
}

void Lidaconf::cestasDeClub(QTreeWidgetItem* club) {
    if (!club || ListView3->rowCount() == 0) {
        return;
    }
    ListView3->selectRow(club);
    // Emptied first so that the row count below tells whether this club has baskets. With none,
    // palomasDe gets null and the previous club's pigeons go away too.
    ListView1->clearRows();
    ListarCestasClub();
    palomasDe(ListView1->rowCount() > 0 ? ListView1->row(0) : nullptr);
}

void Lidaconf::abrirPrecintos() {
    QTreeWidgetItem* cesta = ListView1->selectedRow();
    QTreeWidgetItem* club = ListView3->selectedRow();
    // A seal row is found by club and basket together, so without both selected the frame does not
    // open.
    if (!cesta || !club) {
        return;
    }
    clubActual_ = ui::ListView::key(club);
    Frame3->show();
    cajas_[16]->setText(cesta->text(0));
    cajas_[17]->setText(cesta->text(1));
    for (int i = 0; i < 4; ++i) {
        // Columns 2 to 5 of the row are the seals and go to boxes 18 to 21: for i = 1, column 3
        // goes to box 19.
        cajas_[18 + i]->setText(cesta->text(2 + i));
    }
    // After filling the boxes, so that the seals just loaded do not count as typed.
    tecleado_->reset();
    Text18->setFocus();
    Text18->selectAll();
}

void Lidaconf::guardarPrecintos() {
    QTreeWidgetItem* cesta = ListView1->selectedRow();
    if (!cesta) {
        return;
    }
    // The selected club decides; with none selected, the one noted when the baskets were listed or
    // the frame was opened is used.
    if (QTreeWidgetItem* club = ListView3->selectedRow()) {
        clubActual_ = ui::ListView::key(club);
    }
    // The namespace is needed: inside the class the bare name means this method, which hides the
    // function that stores the row.
    cestas::guardarPrecintos(s.dbPal, codigo(), clubActual_, ui::ListView::key(cesta),
                             {Text18->text(), Text19->text(), Text20->text(), Text21->text()});
    tecleado_->reset();
    // Reads the baskets again so the list shows the seals as stored. It rebuilds the rows, so
    // cesta must not be used after this call, and the selection goes to the first basket.
    ListarCestasClub();
    cerrarPrecintos();
}

void Lidaconf::cerrarPrecintos() {
    for (int n = 16; n <= 21; ++n) {
        cajas_[n]->clear();
    }
    // Resets after clearing, so that emptying the boxes does not count as typing and closing the
    // window later does not ask about it.
    tecleado_->reset();
    Frame3->hide();
    ListView1->setFocus();
}

CarreraImpresion Lidaconf::carrera() const {
    // Takes the boxes as they stand on screen, so the kind goes to print as the name nombreClase
    // gave, not as its letter. The code is untrimmed here; the functions that write the rows trim
    // it.
    return {.codigo = Text1->text(),
            .nombre = cajas_[2]->text(),
            .provincia = cajas_[3]->text(),
            .enceste = cajas_[4]->text(),
            .suelta = cajas_[5]->text(),
            .clase = cajas_[12]->text(),
            .fecha = cajas_[22]->text()};
}

void Lidaconf::ImprimirListaCestas() {
    imprimir(false);
}

void Lidaconf::ImprimirActaSuelta() {
    imprimir(true);
}

void Lidaconf::imprimir(bool acta) {
    // Empty when no race has been listed or when the race has no pigeon rows; either way it stops
    // before any report is prepared.
    if (clubes_.isEmpty()) {
        s.services.dialogs->aviso(u"No Existen Palomas Encestadas"_s);
        return;
    }
    impresion::Informe informe =
        impresion::informeListado(s.CodRegion, acta ? u"actasuelta.rpt"_s : u"listcesta.rpt"_s);
    const CarreraImpresion c = carrera();
    // Receives one more than the number of clubs as maximum, so the bar is not yet full after the
    // last club.
    const auto progreso = [this](int maximo, int valor) {
        barra->setMaximum(maximo);
        barra->setValue(valor);
    };
    barra->setValue(0);
    barra->show();
    const impresion::PresentadorVentana presentador(s, this);
    impresion::imprimirInforme(
        s, informe,
        [&](db::Database& dbInforme) {
            if (acta) {
                escribirActaSuelta(dbInforme, c, clubes_, progreso);
            } else {
                escribirListaCestas(dbInforme, s.dbPal, c, clubes_, progreso);
            }
            // The walk over the clubs leaves the last one selected.
            ListView3->selectLastRow();
            barra->hide();
        },
        *presentador);
    // Covers a return in which the callback that hides the bar was not run; hiding it twice does
    // no harm.
    barra->hide();
}

bool Lidaconf::eventFilter(QObject* o, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(o);
    // The filter sees the events of the whole application. Only those of widgets whose window is
    // this dialog go on, so a window opened above it keeps its own keys.
    if (!w || w->window() != this) {
        return false;
    }
    return ui::guardEvent(s.services.dialogs, e, [&] { return filtrar(o, e); });
}

// True means the event is used up here, false lets the widget handle it as usual. The keys common
// to the window come first, then those of each list, the seals frame and the code box.
bool Lidaconf::filtrar(QObject* o, QEvent* e) {
    // Going into the club list is what loads the typed race, whether by Tab, by mouse or from the
    // code. It also reads the lists again on each later entry.
    if (e->type() == QEvent::FocusIn && o == ListView3 && ui::isOwnFocusChange(e)) {
        if (!cargarConcurso()) {
            // Unknown race: the user goes back to the code to correct it, and the lists are left
            // alone.
            Text1->setFocus();
            return false;
        }
        refrescar();
        return false;
    }
    if (e->type() != QEvent::KeyPress) {
        return false;
    }
    auto* k = static_cast<QKeyEvent*>(e);
    const int tecla = k->key();
    const bool intro = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    // Works from any control of the window. It goes through reject, so done still asks about seals
    // that were typed and not stored.
    if (k->modifiers() == Qt::ControlModifier && tecla == Qt::Key_S) {
        reject();
        return true;
    }
    // Escape closes the window only from the code box; from the lists and the seals frame it goes
    // back one step.
    if (o == Text1 && tecla == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (o == ListView3) {
        const int i = ListView3->indexOfTopLevelItem(ListView3->selectedRow());
        const int n = ListView3->rowCount();
        // Handled here because moving to another club must also bring its baskets and pigeons.
        // With no row selected i is -1 and the key is left to the list.
        if ((tecla == Qt::Key_Down || tecla == Qt::Key_Up) && n > 0 && i >= 0) {
            // Stays within the list: with 3 rows, Down on the last gives min(3, 2) = 2 and Up on
            // the first gives max(-1, 0) = 0.
            const int j = tecla == Qt::Key_Down ? std::min(i + 1, n - 1) : std::max(i - 1, 0);
            cestasDeClub(ListView3->row(j));
            return true;
        }
        if (intro) {
            ListView1->setFocus();
            return true;
        }
    } else if (o == ListView1) {
        const int i = ListView1->indexOfTopLevelItem(ListView1->selectedRow());
        const int n = ListView1->rowCount();
        if ((tecla == Qt::Key_Down || tecla == Qt::Key_Up) && n > 0 && i >= 0) {
            const int j = tecla == Qt::Key_Down ? std::min(i + 1, n - 1) : std::max(i - 1, 0);
            ListView1->selectRow(ListView1->row(j));
            // Selecting the row does not load anything by itself, so the pigeons are read here for
            // the new basket.
            palomasDe(ListView1->row(j));
            return true;
        }
        if (tecla == Qt::Key_Escape) {
            ListView3->setFocus();
            return true;
        }
        if (intro) {
            Command3->isEnabled() ? abrirPrecintos() : void();
            return true;
        }
    } else if (o == ListView2 && tecla == Qt::Key_Escape) {
        ListView1->setFocus();
        return true;
    } else if (Frame3->isVisible() && Frame3->isAncestorOf(qobject_cast<QWidget*>(o))) {
        // Tab confirms only without modifiers, so Shift+Tab still goes back to the seal before.
        // Both keys store only from the last seal; in the others they are not taken here.
        const bool confirma = intro || (tecla == Qt::Key_Tab && k->modifiers() == Qt::NoModifier);
        if (o == Text21 && confirma) {
            guardarPrecintos();
            return true;
        }
        // Escape leaves the seals as they were, asking first when some were typed.
        if (tecla == Qt::Key_Escape) {
            // Without a dialog service there is nobody to ask, and the frame is closed directly.
            if (!s.services.dialogs || tecleado_->mayDiscard(*s.services.dialogs)) {
                cerrarPrecintos();
            }
            return true;
        }
    } else if (o == Text1 && intro && !cargado_) {
        // The lists are filled before the focus moves to them. When the race is not found, the
        // focus stays in the code box.
        if (cargarConcurso()) {
            refrescar();
            ListView3->setFocus();
        }
        // The key is used up even when loading fails; passed on, QDialog could take Enter as a
        // click on its default button.
        return true;
    }
    return false;
}

void Lidaconf::done(int r) {
    // Seals typed and not stored: leaving asks first.
    if (!cerrado_ && Frame3->isVisibleTo(this) && s.services.dialogs &&
        !tecleado_->mayDiscard(*s.services.dialogs)) {
        return;
    }
    cerrado_ = true;
    QDialog::done(r);
}

} // namespace cestas
