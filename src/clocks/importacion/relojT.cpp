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
    return db::textOrEmpty(s.rsConfig, campo);
}

// A box as wide as `caracteres` characters.
void anchoDe(QLineEdit* e, int caracteres) {
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(u'0') * caracteres + 12);
}

QLabel* etiqueta(QWidget* padre, const QString& texto, QWidget* caja) {
    QLabel* l = ui::label(padre, texto);
    l->setBuddy(caja);
    return l;
}

} // namespace

relojT::relojT(ProgramState& state, QWidget* parent) : relojT(state, Variante::Tipes, parent) {}

relojT::relojT(ProgramState& state, Variante v, QWidget* parent)
    : QDialog(parent), s(state), tauris_(v == Variante::Tauris) {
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
    auto* cajas = new QGridLayout;
    arriba->addLayout(cajas, 1);
    Text2 = ui::lineEdit(this, u"Text2"_s, 4);
    anchoDe(Text2, 5);
    Text7 = ui::shownBox(this, u"Text7"_s);
    Text3 = ui::lineEdit(this, u"Text3"_s, 8);
    anchoDe(Text3, 9);
    Text8 = ui::shownBox(this, u"Text8"_s);
    cajas->addWidget(etiqueta(this, u"C&lub"_s, Text2), 0, 0);
    cajas->addWidget(Text2, 0, 1);
    cajas->addWidget(Text7, 0, 2, 1, 3);
    cajas->addWidget(etiqueta(this, u"C&onc "_s, Text3), 1, 0);
    cajas->addWidget(Text3, 1, 1);
    cajas->addWidget(Text8, 1, 2, 1, 3);
    Label8 = ui::label(this, u"Label8"_s, u"Label8"_s);
    Label9 = ui::label(this, u"Label9"_s, u"Label9"_s);
    Label11 = ui::label(this, u"Label11"_s, u"Label11"_s);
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
    auto* datos = new QGridLayout;
    raiz->addLayout(datos);
    ui::addCaptionedBoxes(datos, this, 0,
                          {{u"FSuelta"_s, u"Text4"_s, &Text4},
                           {u"FEnceste"_s, u"Text15"_s, &Text15},
                           {u"H.Suelta"_s, u"Text19"_s, &Text19}});
    ui::addCaptionedBoxes(datos, this, 2,
                          {{u"Ordenada"_s, u"Text16"_s, &Text16},
                           {u"Abcisa"_s, u"Text17"_s, &Text17},
                           {u"Huso"_s, u"Text18"_s, &Text18}});
    ui::addCaptionedBoxes(datos, this, 4,
                          {{u"Dias"_s, u"Text20"_s, &Text20},
                           {u"Amanecer"_s, u"Text21"_s, &Text21},
                           {u"Atardecer"_s, u"Text22"_s, &Text22}});
    for (int c : {1, 3, 5}) {
        datos->setColumnStretch(c, 1);
    }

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
    Frame2 = ui::groupBox(this, {}, u"Frame2"_s);
    ListView1 = new ui::ListView(Frame2);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setColumns({{u"Licencia"_s, 900},
                           {u"Nombre"_s, 2400},
                           {u"Desv"_s, 600, Qt::AlignRight},
                           {u"Palenv"_s, 700, Qt::AlignRight},
                           {u"PalReg"_s, 700, Qt::AlignRight},
                           {u"Dista"_s, 900, Qt::AlignRight},
                           {u"TCesca"_s, 700},
                           {u"HRM"_s, 700},
                           {u"Ordenada"_s, 1200, Qt::AlignRight},
                           {u"Abcisa"_s, 1200, Qt::AlignRight},
                           {u"Huso"_s, 500},
                           {u"Club"_s, 600}});
    ListView2 = new ui::ListView(Frame2);
    ListView2->setObjectName(u"ListView2"_s);
    ListView2->setColumns({{QStringLiteral(u"N\u00ba"), 500, Qt::AlignRight},
                           {u"Pais"_s, 500},
                           {u"Anilla"_s, 1300},
                           {u"Hora"_s, 1000},
                           {u"Dia"_s, 400, Qt::AlignRight},
                           {u"N"_s, 300},
                           {u"S"_s, 300},
                           {u"S"_s, 300},
                           {u"T.Real"_s, 900, Qt::AlignRight},
                           {u"Veloc"_s, 1100, Qt::AlignRight},
                           {u"Rossor"_s, 1000},
                           {u"Car"_s, 400}});
    auto* f2 = new QVBoxLayout(Frame2);
    f2->addWidget(ListView1, 1);
    f2->addWidget(ListView2, 1);
    listas->addWidget(Frame2, 1);

    Text9 = ui::shownBox(this, u"Text9"_s);
    Text10 = ui::shownBox(this, u"Text10"_s);
    raiz->addWidget(Text9);
    raiz->addWidget(Text10);
    Frame9 = ui::groupBox(this, u"Grabando Palomas"_s, u"Frame9"_s);
    ProgressBar1 = new QProgressBar(Frame9);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    (new QVBoxLayout(Frame9))->addWidget(ProgressBar1);
    ui::keepRoom(Frame9);
    Frame9->hide();

    auto* abajo = new QHBoxLayout;
    raiz->addLayout(abajo);
    abajo->addWidget(Frame9, 1);
    Command1 = ui::button(this, u"Co&menzar"_s, u"Command1"_s);
    Command3 = ui::button(this, u"Grabar"_s, u"Command3"_s);
    Command2 = ui::button(this, u"&Salir"_s, u"Command2"_s);
    for (QPushButton* b : {Command1, Command3, Command2}) {
        b->setAutoDefault(false);
        abajo->addWidget(b);
    }

    // Tab and Enter: club, race, the three codes, the buttons, the drives, the rest.
    QWidget* orden[] = {Text2,   Text3,   Text5,     Text6,     Text14, Command1, Command2,
                        Option1, Option2, Option3,   Option4,   Text11, Text12,   Text13,
                        Text1,   Check1,  ListView1, ListView2, List1,  Command3};
    for (std::size_t i = 1; i < std::size(orden); ++i) {
        setTabOrder(orden[i - 1], orden[i]);
    }

    ui::Dialogs* d = s.services.dialogs;
    ui::onClicked(Command1, d, [this] { Comenzar(); });
    ui::onClicked(Command3, d, [this] { Grabar(); });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    ui::onClicked(Option1, d, [this] {
        Text1->setText(u"A:"_s);
        Text2->setFocus();
    });
    ui::onClicked(Option2, d, [this] { unidadC(); });
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { ListView2->setFocus(); });
    connect(ListView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        ui::guard(s.services.dialogs, [&] { palomasDe(ListView1->indexOfTopLevelItem(item)); });
    });

    auto* conducta = ui::FormBehaviour::install(this);
    conducta->setLookup(Text2, [this] { lookups::abrirAyuda(s, lookups::Ayuda::Club, Text2); });
    conducta->setLookup(Text3, [this] { lookups::abrirAyuda(s, lookups::Ayuda::Concurso, Text3); });
    qApp->installEventFilter(this);
    if (tauris_) {
        for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Frame10),
                           static_cast<QWidget*>(Frame7), static_cast<QWidget*>(Frame3),
                           static_cast<QWidget*>(Check1), static_cast<QWidget*>(Label8)}) {
            w->hide();
        }
        Label13 = ui::label(this, u"Importar Concurso del reloj Tauris"_s, u"Label13"_s);
        raiz->insertWidget(0, Label13);
    }
    resize(ui::twipsToPixels(14800), ui::twipsToPixels(10500));
}

void relojT::abrir() {
    tipedos_ = config(s, u"tipedos"_s) == u"S";
    const QVariant utm = db::fieldOrEmpty(s.rsConfig, u"confutm"_s);
    confutm_ = !utm.isValid() || utm.isNull() || utm.toBool();
    if (tauris_) {
        setWindowTitle(u"Importar Concursos del Programa Tauris"_s);
    } else if (config(s, u"tipecom"_s) == u"S") {
        setWindowTitle(u"Importar Concursos del Programa TipesCom"_s);
        Frame7->setEnabled(false);
        for (QLineEdit* c : {Text5, Text6, Text14}) {
            c->setText(u"0"_s);
        }
    } else {
        setWindowTitle(u"Importar Concursos del Programa TipesDos"_s);
        Frame7->setEnabled(true);
    }
    Check1->setChecked(config(s, u"adesig"_s) == u"S");
    Option2->setChecked(true);
    Option3->setChecked(true);
    Command1->setEnabled(false);
    Command3->setEnabled(false);
    Text2->setFocus();
}

// ---- Boxes

bool relojT::eventFilter(QObject* o, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->window() != this) {
        return false;
    }
    // Keys and boxes left are the user's actions: under the guard.
    return ui::guardEvent(s.services.dialogs, e, [&] { return filtrar(o, e); });
}

bool relojT::filtrar(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (o == ListView1) {
            const int actual = ListView1->indexOfTopLevelItem(ListView1->selectedRow());
            if (k->key() == Qt::Key_Down) {
                palomasDe(std::min(actual + 1, ListView1->rowCount() - 1));
            } else if (k->key() == Qt::Key_Up) {
                palomasDe(std::max(actual - 1, 0));
            } else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                ListView2->setFocus();
                return true;
            } else if (!k->text().isEmpty() && k->text()[0].isPrint()) {
                return true; // no search by typing
            }
        } else if (o == ListView2 && k->key() == Qt::Key_Escape) {
            ListView1->setFocus();
            return true;
        }
        return false;
    }
    if ((e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) &&
        (retener_ || !ui::isOwnFocusChange(e))) {
        return false;
    }
    if (e->type() == QEvent::FocusIn) {
        if (o == Text2) {
            s.AyudaClub = false;
        } else if (o == ListView1) {
            ListarSociosImportacion();
            ListarPalomasImportacion();
        }
    } else if (e->type() == QEvent::FocusOut && !comprobando_) {
        QWidget* volver = nullptr;
        {
            const QScopedValueRollback<bool> comprobando(comprobando_, true);
            volver = alSalir(o);
        }
        volverA(volver);
    }
    return false;
}

void relojT::volverA(QWidget* caja) {
    if (!caja) {
        return;
    }
    // Back into the box once the focus has settled where it was going.
    retener_ = caja;
    QTimer::singleShot(0, this, [this] {
        if (QWidget* r = retener_) {
            r->setFocus();
        }
        retener_ = nullptr;
    });
}

QWidget* relojT::alSalir(QObject* o) {
    if (o == Text2) {
        return comprobarClub();
    }
    if (o == Text3) {
        return comprobarConcurso();
    }
    if (o == Text5 || o == Text6 || o == Text14) {
        codigo(static_cast<QLineEdit*>(o));
    }
    return nullptr;
}

QWidget* relojT::comprobarClub() {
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
    if (!tipedos_ || tauris_) {
        return nullptr;
    }
    if (!f.tipes) {
        d->aviso(u"No hay condiciones Grabadas"_s);
        Text2->clear();
        Text7->clear();
        return Text2;
    }
    Text11->setText(f.tipes->region);
    Text12->setText(f.tipes->ta);
    Text13->setText(f.tipes->club);
    Text1->setText(Option2->isChecked() && !f.tipes->ruta.isEmpty() ? f.tipes->ruta : u"A:"_s);
    return nullptr;
}

QWidget* relojT::comprobarConcurso() {
    Text3->setText(Text3->text().toUpper());
    const QString codigo = Text3->text();
    if (codigo.isEmpty()) {
        return nullptr;
    }
    const QDate hoy = s.services.clock ? s.services.clock->today() : QDate::currentDate();
    const llegadas::FichaConcurso f = llegadas::leerConcurso(s.dbPal, codigo, club_, confutm_, hoy);
    if (!f.existe) {
        s.services.dialogs->aviso(u" Concurso Inexistente "_s);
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
    Text8->setText(f.nombre);
    ctx_ = f.contexto;
    if (!f.clase.isEmpty()) {
        Label8->setText(f.clase);
    }
    if (!f.edad.isEmpty()) {
        Label9->setText(f.edad);
    }
    Text4->setText(f.fecha);
    (f.comprobacion ? Option4 : Option3)->setChecked(true);
    Text15->setText(f.enceste);
    Text19->setText(f.hora);
    Text16->setText(f.ordenada);
    Text17->setText(f.abcisa);
    Text18->setText(f.huso);
    Text20->setText(f.dias);
    Text21->setText(f.amanecer);
    Text22->setText(f.atardecer);
    if (tauris_) {
        // The race kind where the Tipes window says whether it is basketed.
        if (!f.clase.isEmpty()) {
            Label11->setText(ctx_.clase == u"F" ? u"Federativo"_s : f.clase);
        }
        Command1->setEnabled(true);
        return nullptr;
    }
    Label11->setText(f.apertura);
    if (!f.conCondiciones) {
        s.services.dialogs->aviso(u"No Tiene Relleno PalClub (Socio,Palomas,Ticesta,TiRema) "_s);
        for (QLineEdit* c : {Text3, Text8, Text15, Text4, Text19, Text16, Text17, Text18, Text20,
                             Text21, Text22}) {
            c->clear();
        }
        return Text3;
    }
    return nullptr;
}

void relojT::codigo(QLineEdit* caja) {
    if (caja->text().isEmpty()) {
        return;
    }
    if (caja->text().size() == 1) {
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
        Text1->setText(c->ruta.isEmpty() ? u"A:"_s : c->ruta);
    } else {
        for (QLineEdit* e : {Text11, Text12, Text13, Text1}) {
            e->clear();
        }
    }
    Text2->setFocus();
}

// ---- Lists

void relojT::ListarSociosImportacion() {
    ListView1->clearRows();
    db::Database& informe = core::abrirInforme(s);
    for (const llegadas::LineaSocio& l :
         llegadas::sociosImportacion(informe, s.dbPal, Text3->text())) {
        ListView1->addRow(l.licencia, l.columnas);
    }
    if (ListView1->rowCount() > 0) {
        ListView1->selectRow(ListView1->row(0));
    }
}

void relojT::ListarPalomasImportacion() {
    if (Text3->text().isEmpty() || ListView1->rowCount() == 0 || !ListView1->selectedRow()) {
        return;
    }
    palomasDe(ListView1->indexOfTopLevelItem(ListView1->selectedRow()));
}

void relojT::palomasDe(int fila) {
    if (ListView1->rowCount() == 0 || fila < 0) {
        return;
    }
    const QString licencia = ui::ListView::key(ListView1->row(fila)).trimmed();
    ListView2->clearRows();
    const QList<QStringList> palomas = llegadas::palomasImportacion(
        core::abrirInforme(s), Text3->text().trimmed().toUpper(), licencia);
    for (const QStringList& p : palomas) {
        ListView2->addRow(p.front(), p);
    }
}

// ---- Reading

void relojT::Comenzar() {
    if (tauris_) {
        comenzarTauris();
        return;
    }
    List1->clear();
    Text9->clear();
    Text10->setText(tipedos_ ? u"Leyendo Archivos,Espere por Favor"_s
                             : u"Leyendo Base de Datos,Espere por Favor"_s);
    repaint();
    Command2->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // "&Salir" comes back whatever happens.
    auto fin = qScopeGuard([this] {
        QApplication::restoreOverrideCursor();
        Command2->setEnabled(true);
    });

    if (!tipedos_) {
        OpcionesTipesCom o;
        o.codigos = {Text5->text(), Text6->text(), Text14->text()};
        o.comprobacion = Option4->isChecked();
        o.desigSociales = Check1->isChecked();
        o.clubCodigo = club_;
        const ResultadoTipesCom r = ComenzarTipesCom(s, ctx_, o);
        fin.dismiss();
        QApplication::restoreOverrideCursor();
        Command2->setEnabled(true);
        if (r.detenida) {
            Text10->clear();
            s.services.dialogs->message(r.mensaje, ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
            return;
        }
        List1->addItems(r.lineas);
        terminar(r.aviso());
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
    const ResultadoTipesDos r =
        ComenzarTipesDos(s, ctx_, o, [this](const QString& nombre) { Text9->setText(nombre); });
    fin.dismiss();
    QApplication::restoreOverrideCursor();
    Command2->setEnabled(true);
    if (r.detenida) {
        Text10->clear();
        s.services.dialogs->message(r.mensaje, ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
        return;
    }
    for (const ArchivoTipesDos& a : r.archivos) {
        List1->addItem(a.linea());
    }
    terminar(r.aviso());
}

void relojT::terminar(const QString& aviso) {
    Text10->setText(u"Proceso Terminado"_s);
    ListarSociosImportacion();
    ListarPalomasImportacion();
    Command3->setEnabled(ListView1->rowCount() > 0);
    if (ListView1->rowCount() > 0) {
        ListView1->setFocus();
    }
    if (!aviso.isEmpty()) {
        s.services.dialogs->aviso(aviso);
    }
}

// ---- Store

void relojT::Grabar() {
    ui::Dialogs* d = s.services.dialogs;
    db::Database& informe = core::abrirInforme(s);
    const int n = llegadas::contarImportadas(informe, ctx_.codigo);
    if (d->message(u"¿Deseas Grabar las Paloma?"_s, ui::Buttons::YesNo, ui::Icon::Question,
                   u"Aviso"_s) != ui::Answer::Yes) {
        return;
    }
    Frame9->show();
    ProgressBar1->setRange(0, n + 1);
    ProgressBar1->setValue(0);
    auto fin = qScopeGuard([this] { Frame9->hide(); });

    llegadas::OpcionesGrabarImportadas o;
    o.encestar = Label11->text().trimmed() == u"Encestar";
    if (const QVariant z = db::fieldOrEmpty(s.rsConfig, u"zczs"_s); z.isValid() && !z.isNull()) {
        o.zczs = z.toString();
    }
    o.paso = [this](int grabadas) { ProgressBar1->setValue(grabadas); };
    const llegadas::ResultadoGrabarImportadas r =
        llegadas::GrabarLlegadasImportadas(informe, s.dbPal, ctx_, o);
    fin.dismiss();
    Frame9->hide();
    if (r.error) {
        d->message(r.mensaje, ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
        return;
    }
    Text9->setText(r.texto());
    Command3->setEnabled(false);
    ListView1->setFocus();
    if (const QString aviso = r.aviso(); !aviso.isEmpty()) {
        d->aviso(aviso);
    }
}

void relojT::comenzarTauris() {
    ui::Dialogs* d = s.services.dialogs;
    if (!tipedos_) {
        // Nothing is read: the lists as they stand decide "Grabar".
        ListarSociosImportacion();
        ListarPalomasImportacion();
        Command3->setEnabled(ListView1->rowCount() > 0);
        if (ListView1->rowCount() > 0) {
            ListView1->setFocus();
        }
        return;
    }
    if (ctx_.codigo.isEmpty()) {
        d->aviso(u" Concurso Inexistente "_s);
        return;
    }
    // The file first: a cancel reads and empties nothing.
    const QString ruta = d->openFile(u"Abrir"_s, u"Todos los archivos (*.*)|*.*"_s);
    if (ruta.isEmpty()) {
        return;
    }
    List1->clear();
    Text9->clear();
    Text10->setText(u"Leyendo Archivos,Espere por Favor"_s);
    repaint();
    Command2->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto fin = qScopeGuard([this] {
        QApplication::restoreOverrideCursor();
        Command2->setEnabled(true);
    });
    // The line being read, a few times a second: a long file shows how far it has gone.
    QElapsedTimer pintado;
    pintado.start();
    const ResultadoTauris r =
        importacion::ComenzarTauris(s, ctx_, club_, ruta, [this, &pintado](const QString& linea) {
            if (pintado.elapsed() >= 100) {
                Text9->setText(linea);
                Text9->repaint();
                pintado.restart();
            }
        });
    fin.dismiss();
    QApplication::restoreOverrideCursor();
    Command2->setEnabled(true);
    if (r.detenida) {
        Text10->clear();
        d->message(r.mensaje, ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
        return;
    }
    Text9->setText(QFileInfo(ruta).fileName());
    List1->addItems(r.lineas);
    terminar({});
}

} // namespace importacion
