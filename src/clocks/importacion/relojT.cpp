/*
 * Imports a race's arrivals by one of three readings, Tauris, TipesCom or TipesDos, from a single
 * form. The variant given at construction selects Tauris; otherwise the `tipedos` setting decides
 * between the other two. The club check keeps its code in club_ for the race lookup and the
 * reading, so the club box has to be left before the race box. "Co&menzar" is enabled by an
 * accepted race in the Tauris window and by a filled code box in the others. The readings end in
 * the base class, which refills the lists and decides on "Grabar".
 */
#include "clocks/importacion/relojT.h"

#include "clocks/arrivals/GrabarImportacion.h"
#include "clocks/arrivals/ListasImportacion.h"
#include "clocks/importacion/LecturaTauris.h"
#include "clocks/importacion/LecturaTipesCom.h"
#include "clocks/importacion/LecturaTipesDos.h"
#include "common/lookups/Protocolo.h"
#include "core/BasesDeTrabajo.h"
#include "core/ProgramState.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Clock.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace importacion {

namespace {

QString config(ProgramState& s, const QString& campo) {
    // The settings are compared with "S", so a field without text counts as not set.
    return db::textOrEmpty(s.rsConfig, campo);
}

} // namespace

relojT::relojT(ProgramState& state, QWidget* parent) : relojT(state, Variante::Tipes, parent) {}

// tauris_ is set before the body runs because construir and abrir both branch on it. abrir also
// replaces the title given here, whichever branch it takes.
relojT::relojT(ProgramState& state, Variante v, QWidget* parent)
    : VentanaImportacion(state, parent), tauris_(v == Variante::Tauris) {
    setObjectName(QString(tauris_ ? relojTauri::Nombre : Nombre));
    setWindowTitle(u"Importar Concursos Reloj Tipes"_s);
    construir();
    abrir();
}

void relojT::construir() {
    auto* raiz = new QVBoxLayout(this);

    // Club and race, with the drive and the kind of reading beside them.
    auto* arriba = new QHBoxLayout;
    raiz->addLayout(arriba);
    // The names span three columns so that the three labels fit side by side in the row below.
    QGridLayout* cajas = cajasClubConcurso(3);
    arriba->addLayout(cajas, 1);
    Label8 = ui::label(this, {}, u"Label8"_s);
    Label9 = ui::label(this, {}, u"Label9"_s);
    Label11 = ui::label(this, {}, u"Label11"_s);
    cajas->addWidget(Label8, 2, 2);
    cajas->addWidget(Label9, 2, 3);
    cajas->addWidget(Label11, 2, 4);
    cajas->setColumnStretch(2, 1);
    cajas->setColumnStretch(3, 1);
    cajas->setColumnStretch(4, 1);

    Frame1 = ui::groupBox(this, u"&Unidad (A/C)"_s, u"Frame1"_s);
    Option1 = ui::radioButton(Frame1, u"Unidad &A"_s, u"Option1"_s);
    Option2 = ui::radioButton(Frame1, u"Unidad &C"_s, u"Option2"_s);
    auto* f1 = new QVBoxLayout(Frame1);
    f1->addWidget(Option1);
    f1->addWidget(Option2);
    arriba->addWidget(Frame1);
    Frame10 = ui::groupBox(this, {}, u"Frame10"_s);
    Option3 = ui::radioButton(Frame10, u"Enceste"_s, u"Option3"_s);
    Option4 = ui::radioButton(Frame10, u"Comprobacion"_s, u"Option4"_s);
    auto* f10 = new QVBoxLayout(Frame10);
    f10->addWidget(Option3);
    f10->addWidget(Option4);
    arriba->addWidget(Frame10);

    // The race's data as stored.
    raiz->addLayout(datosConcurso());

    // The club's TipesDos conditions, the race codes and the designations.
    auto* medio = new QHBoxLayout;
    raiz->addLayout(medio);
    Frame7 = ui::groupBox(this, u"Condiciones del Reloj TipesDos"_s, u"Frame7"_s);
    Text11 = ui::lineEdit(Frame7, u"Text11"_s, 3);
    anchoDe(Text11, 4);
    Text12 = ui::lineEdit(Frame7, u"Text12"_s, 2);
    anchoDe(Text12, 3);
    Text13 = ui::lineEdit(Frame7, u"Text13"_s, 3);
    anchoDe(Text13, 4);
    Text1 = ui::lineEdit(Frame7, u"Text1"_s);
    auto* f7 = new QHBoxLayout(Frame7);
    // The path box alone takes the spare width; the other three keep the fixed widths given above.
    for (const auto& [t, e] : {std::pair{u"Reg"_s, Text11}, std::pair{u"TA"_s, Text12},
                               std::pair{u"Club"_s, Text13}, std::pair{u"Ruta"_s, Text1}}) {
        f7->addWidget(etiqueta(Frame7, t, e));
        f7->addWidget(e, e == Text1 ? 1 : 0);
    }
    medio->addWidget(Frame7, 1);
    Frame3 = ui::groupBox(this, u"Codigos Reloj Tipes"_s, u"Frame3"_s);
    Text5 = ui::lineEdit(Frame3, u"Text5"_s, 2);
    anchoDe(Text5, 3);
    Text6 = ui::lineEdit(Frame3, u"Text6"_s, 2);
    anchoDe(Text6, 3);
    Text14 = ui::lineEdit(Frame3, u"Text14"_s);
    anchoDe(Text14, 5);
    auto* f3 = new QHBoxLayout(Frame3);
    for (const auto& [t, e] : {std::pair{u"Cod. 1"_s, Text5}, std::pair{u"Cod. 2"_s, Text6},
                               std::pair{u"Cod 3"_s, Text14}}) {
        f3->addWidget(etiqueta(Frame3, t, e));
        f3->addWidget(e);
    }
    medio->addWidget(Frame3);
    Check1 = ui::checkBox(this, u"Coger Desig Sociales"_s, u"Check1"_s);
    medio->addWidget(Check1);

    // The files read beside the member and pigeon lists.
    auto* listas = new QHBoxLayout;
    raiz->addLayout(listas, 1);
    Frame6 = ui::groupBox(this, {}, u"Frame6"_s);
    List1 = new QListWidget(Frame6);
    List1->setObjectName(u"List1"_s);
    (new QVBoxLayout(Frame6))->addWidget(List1);
    Frame6->setFixedWidth(ui::twipsToPixels(4200));
    listas->addWidget(Frame6);
    listas->addWidget(listasLlegadas(false), 1);
    pie(raiz);

    // Tab and Enter: club, race, the three codes, the buttons, the drives, the rest.
    QWidget* orden[] = {Text2,   Text3,   Text5,     Text6,     Text14, Command1, Command2,
                        Option1, Option2, Option3,   Option4,   Text11, Text12,   Text13,
                        Text1,   Check1,  ListView1, ListView2, List1,  Command3};
    // Each call links one widget to the next, so the array is the whole order: a new box has to be
    // put in its place here.
    for (std::size_t i = 1; i < std::size(orden); ++i) {
        setTabOrder(orden[i - 1], orden[i]);
    }

    auto* conducta = conectar();
    // The race box gets its help here because conectar sets up the club box alone.
    conducta->setLookup(Text3, [this] { lookups::abrirAyuda(s, lookups::Ayuda::Concurso, Text3); });
    ui::Dialogs* d = s.services.dialogs;
    ui::onClicked(Option1, d, [this] {
        Text1->setText(u"A:"_s);
        Text2->setFocus();
    });
    ui::onClicked(Option2, d, [this] { unidadC(); });
    // teclaListas covers the arrows and this covers the mouse. The guard is needed because an
    // exception must not leave a slot through Qt's signal delivery.
    connect(ListView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        ui::guard(s.services.dialogs, [&] { palomasDe(ListView1->indexOfTopLevelItem(item)); });
    });
    // Hidden rather than left out: the code shared by the variants goes on setting these boxes and
    // buttons, so they must exist. Hiding a frame hides the boxes in it.
    if (tauris_) {
        for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Frame10),
                           static_cast<QWidget*>(Frame7), static_cast<QWidget*>(Frame3),
                           static_cast<QWidget*>(Check1), static_cast<QWidget*>(Label8)}) {
            w->hide();
        }
        Label13 = ui::label(this, u"Importar Concurso del reloj Tauris"_s, u"Label13"_s);
        // Position 0 puts the heading above the club and race boxes, which are already in the
        // layout.
        raiz->insertWidget(0, Label13);
    }
}

void relojT::abrir() {
    // Two settings are read apart: `tipedos` steers the club check and the choice of reading,
    // `tipecom` the title, Frame7 and the starting codes.
    tipedos_ = config(s, u"tipedos"_s) == u"S";
    if (tauris_) {
        setWindowTitle(u"Importar Concursos del Programa Tauris"_s);
    } else if (config(s, u"tipecom"_s) == u"S") {
        setWindowTitle(u"Importar Concursos del Programa TipesCom"_s);
        Frame7->setEnabled(false);
        for (QLineEdit* c : {Text5, Text6, Text14}) {
            // Set by program, so codigo does not run yet: the code stays "0" until its box is
            // left, then becomes "00" and enables Command1.
            c->setText(u"0"_s);
        }
    } else {
        setWindowTitle(u"Importar Concursos del Programa TipesDos"_s);
        Frame7->setEnabled(true);
    }
    Check1->setChecked(config(s, u"adesig"_s) == u"S");
    // Qt sends no click for setChecked, so unidadC does not run while the window opens.
    Option2->setChecked(true);
    Option3->setChecked(true);
    // Both buttons start disabled, whatever the settings: a reading needs a box check first and a
    // store needs listed members.
    Command1->setEnabled(false);
    Command3->setEnabled(false);
    Text2->setFocus();
}

// ---- Boxes

QWidget* relojT::alSalir(QObject* o) {
    if (o == Text2) {
        return comprobarClub();
    }
    if (o == Text3) {
        return comprobarConcurso();
    }
    if (o == Text5 || o == Text6 || o == Text14) {
        // The three code boxes are only tidied up; they never bring the user back.
        codigo(static_cast<QLineEdit*>(o));
    }
    return nullptr;
}

QWidget* relojT::comprobarClub() {
    // Taken even when empty, so the kept code follows the box; the race lookup and the reading
    // options use it instead of the box.
    club_ = Text2->text();
    if (club_.isEmpty()) {
        return nullptr;
    }
    const llegadas::FichaClub f = llegadas::leerClub(s.dbPal, s.dbReloj, club_);
    ui::Dialogs* d = s.services.dialogs;
    if (!f.existe) {
        d->message(u"Club Inexistente"_s, ui::Buttons::Ok, ui::Icon::Information, u"aviso"_s);
        Text2->clear();
        if (!tipedos_) {
            return nullptr;
        }
        Text7->clear();
        return Text2;
    }
    Text7->setText(f.nombre);
    // The stored conditions matter to the TipesDos reading alone, so the other two end with the
    // club's name shown.
    if (!tipedos_ || tauris_) {
        return nullptr;
    }
    // A club that exists but has no conditions is turned away here, since the TipesDos reading
    // takes its region, code and path from them.
    if (!f.tipes) {
        d->aviso(u"No hay condiciones Grabadas"_s);
        Text2->clear();
        Text7->clear();
        return Text2;
    }
    Text11->setText(f.tipes->region);
    Text12->setText(f.tipes->ta);
    Text13->setText(f.tipes->club);
    // The stored path is used just when drive C is chosen and a path is there; drive A, or an
    // empty path, gives "A:".
    Text1->setText(Option2->isChecked() && !f.tipes->ruta.isEmpty() ? f.tipes->ruta : u"A:"_s);
    return nullptr;
}

QWidget* relojT::comprobarConcurso() {
    // Written back to the box, so the user sees the code that is looked up; "ab12" becomes "AB12".
    Text3->setText(Text3->text().toUpper());
    const QString codigo = Text3->text();
    if (codigo.isEmpty()) {
        return nullptr;
    }
    const QDate hoy = s.services.clock ? s.services.clock->today() : QDate::currentDate();
    const llegadas::FichaConcurso f = llegadas::leerConcurso(s.dbPal, codigo, club_, confutm_, hoy);
    if (!f.existe) {
        s.services.dialogs->aviso(u" Concurso Inexistente "_s);
        // In the Tauris window the typed code stays to be corrected; the others empty it along
        // with the race name and the three clock codes. Both drop the race context and go back to
        // the box.
        if (tauris_) {
            ctx_ = {};
            return Text3;
        }
        for (QLineEdit* c : {Text3, Text8, Text5, Text6, Text14}) {
            c->clear();
        }
        // No race: nothing of the one found before is read.
        ctx_ = {};
        return Text3;
    }
    // First, because it stores the race context that the Tauris branch below reads its class from.
    mostrarConcurso(f);
    if (!f.clase.isEmpty()) {
        Label8->setText(f.clase);
    }
    if (!f.edad.isEmpty()) {
        Label9->setText(f.edad);
    }
    (f.comprobacion ? Option4 : Option3)->setChecked(true);
    if (tauris_) {
        // The race kind where the Tipes window says whether it is basketed.
        if (!f.clase.isEmpty()) {
            // Class "F" shows as a fixed word, any other as the text that came with the race.
            Label11->setText(ctx_.clase == u"F" ? u"Federativo"_s : f.clase);
        }
        // The code boxes that enable the button in the other variants are hidden here, so an
        // accepted race does it.
        Command1->setEnabled(true);
        return nullptr;
    }
    // More than a display: opcionesGrabar reads this label back and compares it with "Encestar",
    // so changing the wording would change what is stored.
    Label11->setText(f.apertura);
    if (!f.conCondiciones) {
        return sinCondiciones();
    }
    return nullptr;
}

void relojT::codigo(QLineEdit* caja) {
    // An empty code is accepted and leaves the button as it is.
    if (caja->text().isEmpty()) {
        return;
    }
    if (caja->text().size() == 1) {
        // Codes are kept at two digits: "7" becomes "07", while "12" stays.
        caja->setText(u'0' + caja->text());
    }
    Command1->setEnabled(true);
}

void relojT::unidadC() {
    // The club box's code names the conditions, whatever was read before.
    if (const auto c = llegadas::condicionesTipes(s.dbReloj, Text2->text())) {
        Text11->setText(c->region);
        Text12->setText(c->ta);
        Text13->setText(c->club);
        // Unlike comprobarClub, this needs no look at the drive buttons, as it runs when C is
        // clicked; an empty path still falls back to "A:".
        Text1->setText(c->ruta.isEmpty() ? u"A:"_s : c->ruta);
    } else {
        for (QLineEdit* e : {Text11, Text12, Text13, Text1}) {
            // Without conditions for this code the four boxes are emptied, so those of another
            // club do not stay in view.
            e->clear();
        }
    }
    // Back to the club box, whose check runs again when it is left.
    Text2->setFocus();
}

// ---- Reading and store

void relojT::Comenzar() {
    if (tauris_) {
        comenzarTauris();
        return;
    }
    // Emptied before the reading, so a stopped one shows no files from the run before.
    List1->clear();
    if (!tipedos_) {
        OpcionesTipesCom o;
        o.codigos = {Text5->text(), Text6->text(), Text14->text()};
        o.comprobacion = Option4->isChecked();
        o.desigSociales = Check1->isChecked();
        o.clubCodigo = club_;
        // `false` leaves the progress frame hidden; the text and the busy pointer alone show that
        // work goes on.
        const auto r = leerEsperando(u"Leyendo Base de Datos,Espere por Favor"_s, false,
                                     [&] { return ComenzarTipesCom(s, ctx_, o); });
        if (r) {
            // Filled before terminar, which may open a notice, so the list can be seen behind it.
            List1->addItems(r->lineas);
            terminar(r->aviso());
        }
        return;
    }
    OpcionesTipesDos o;
    o.carpeta = Text1->text();
    o.region = Text11->text();
    o.ta = Text12->text();
    o.club = Text13->text();
    o.codigos = {Text5->text(), Text6->text(), Text14->text()};
    o.comprobacion = Option4->isChecked();
    o.desigSociales = Check1->isChecked();
    o.clubCodigo = club_;
    // The callback puts each name it is given in Text9 while the reading runs.
    const auto r = leerEsperando(u"Leyendo Archivos,Espere por Favor"_s, false, [&] {
        return ComenzarTipesDos(s, ctx_, o,
                                [this](const QString& nombre) { Text9->setText(nombre); });
    });
    if (r) {
        for (const ArchivoTipesDos& a : r->archivos) {
            List1->addItem(a.linea());
        }
        terminar(r->aviso());
    }
}

bool relojT::opcionesGrabar(int, llegadas::OpcionesGrabarImportadas& o) {
    // The count is ignored, so Grabar goes on to its question even with nothing staged. In the
    // Tauris window the label holds the race kind instead.
    o.encestar = Label11->text().trimmed() == u"Encestar";
    return true;
}

void relojT::comenzarTauris() {
    ui::Dialogs* d = s.services.dialogs;
    if (!tipedos_) {
        // Nothing is read: the lists as they stand decide "Grabar".
        mostrarLeidas();
        return;
    }
    // The context is empty until a race is accepted, and there is no point in asking for a file
    // without one.
    if (ctx_.codigo.isEmpty()) {
        d->aviso(u" Concurso Inexistente "_s);
        return;
    }
    // The file first: a cancel reads and empties nothing.
    const QString ruta = d->openFile(u"Abrir"_s, u"Todos los archivos (*.*)|*.*"_s);
    if (ruta.isEmpty()) {
        return;
    }
    // After the dialog, so a cancel also leaves the lines of the last reading in view.
    List1->clear();
    // The line being read, a few times a second: a long file shows how far it has gone.
    QElapsedTimer pintado;
    // QElapsedTimer has no meaningful value until started, and the callback reads it from the
    // first line on.
    pintado.start();
    const auto r = leerEsperando(u"Leyendo Archivos,Espere por Favor"_s, false, [&] {
        return importacion::ComenzarTauris(s, ctx_, club_, ruta,
                                           [this, &pintado](const QString& linea) {
                                               // Limits painting to about ten times a second: with
                                               // a line every 40 ms the timer reads 40, 80 and 120,
                                               // so the third is drawn and the count starts again.
                                               // Drawing each line would slow a long file.
                                               if (pintado.elapsed() >= 100) {
                                                   Text9->setText(linea);
                                                   // Drawn at once, as the event loop does not get to
                                                   // paint between lines.
                                                   Text9->repaint();
                                                   pintado.restart();
                                               }
                                           });
    });
    if (r) {
        // The name of the file takes the place of the last line drawn.
        Text9->setText(QFileInfo(ruta).fileName());
        List1->addItems(r->lineas);
        terminar({});
    }
}

} // namespace importacion
