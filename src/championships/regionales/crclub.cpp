#include "championships/regionales/crclub.h"

#include "championships/comun/ImpresionRegional.h"
#include "championships/regionales/VentanaClub.h"
#include "common/impresion/PresentadorVentana.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

// Standings columns.
enum Columna { COrden, CClub, CNombre, CPt, CPuntosv, CCoef };

QString confano(const ProgramState& s) {
    return db::textOrEmpty(s.rsConfig, u"confano"_s);
}

} // namespace

crclub::crclub(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(Nombre);
    setWindowTitle(u"A\u00f1o : "_s + confano(s));
    Label9 = tituloClub(this, confano(s));

    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    columnasClasificacionClub(ListView1, false);

    Frame1 = ui::groupBox(this, {}, u"Frame1"_s);
    auto* socios = ui::label(Frame1, u"Socios :"_s, u"Label2"_s);
    Label1 = ui::label(Frame1, {}, u"Label1"_s);
    Label3 = ui::label(Frame1, {}, u"Label3"_s);
    Label4 = ui::label(Frame1, {}, u"Label4"_s);
    ListView2 = new ui::ListView(Frame1);
    ListView2->setObjectName(u"ListView2"_s);
    QList<ui::ListColumn> columnas = {{u"Vuelo"_s, 800}, {u"Nombre"_s, 1800}};
    for (int i = 1; i <= 3; ++i) {
        const QString n = QString::number(i);
        columnas.append({u"P"_s + n, 400, Qt::AlignRight});
        columnas.append({u"Puntos"_s, 900, Qt::AlignRight});
        columnas.append({u"Coef"_s + n, 800, Qt::AlignRight});
        columnas.append({u"Q"_s, 300});
    }
    ListView2->setColumns(columnas);
    Command5 = ui::button(Frame1, u"Salir"_s, u"Command5"_s);
    auto* v1 = new QVBoxLayout(Frame1);
    auto* h0 = new QHBoxLayout;
    h0->addWidget(socios);
    for (QLabel* l : {Label1, Label3, Label4}) {
        // A whole licence, whatever the label held before.
        l->setMinimumWidth(ui::twipsToPixels(1400));
        h0->addSpacing(ui::twipsToPixels(300));
        h0->addWidget(l);
    }
    h0->addStretch();
    v1->addLayout(h0);
    v1->addWidget(ListView2, 1);
    auto* h1 = new QHBoxLayout;
    h1->addStretch();
    h1->addWidget(Command5);
    v1->addLayout(h1);
    Frame1->hide();

    Command3 = ui::button(this, u"Hacer Campto"_s, u"Command3"_s);
    Command4 = ui::button(this, u"&Ver"_s, u"Command4"_s);
    Command2 = ui::button(this, u"&Imprimir"_s, u"Command2"_s);
    Command6 = ui::button(this, u"Rellenar Club"_s, u"Command6"_s);
    Command1 = ui::button(this, u"&Salir"_s, u"Command1"_s);
    Command2->setEnabled(false);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ProgressBar1->hide();

    auto* v = new QVBoxLayout(this);
    v->addWidget(Label9);
    v->addWidget(ListView1, 3);
    v->addWidget(Frame1, 2);
    v->addWidget(ProgressBar1);
    auto* h = new QHBoxLayout;
    h->addWidget(Command3);
    h->addWidget(Command4);
    h->addWidget(Command2);
    h->addWidget(Command6);
    h->addStretch();
    h->addWidget(Command1);
    v->addLayout(h);
    resize(ui::twipsToPixels(11000), ui::twipsToPixels(8000));

    ui::onClicked(Command3, s.services.dialogs, [this] { HacerCampto(); });
    ui::onClicked(Command4, s.services.dialogs, [this] { verDetalle(); });
    ui::onClicked(Command2, s.services.dialogs, [this] { ImprimirCampeonato(); });
    ui::onClicked(Command6, s.services.dialogs, [this] { RellenarClub(); });
    ui::onClicked(Command5, s.services.dialogs, [this] { Frame1->hide(); });
    ui::onClicked(Command1, s.services.dialogs, [this] { close(); });
    connect(ListView1->header(), &QHeaderView::sectionClicked, this,
            [this] { ui::guard(s.services.dialogs, [this] { verDetalle(); }); });
    ListView2->viewport()->installEventFilter(this);
    // Enter moves to the next control everywhere, the lists and buttons too.
    for (QWidget* w : std::initializer_list<QWidget*>{ListView1, ListView2, Command5, Command3,
                                                      Command4, Command2, Command6, Command1}) {
        w->installEventFilter(this);
    }
    ui::FormBehaviour::install(this);
}

const DatosTemporada& crclub::datos() {
    if (!datos_) {
        datos_ = leerDatosTemporada(s.dbPal);
    }
    return *datos_;
}

void crclub::mostrarError(const QString& texto) {
    s.services.dialogs->message(texto, ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
}

void crclub::HacerCampto() {
    // Opened without the menu's work database there is nothing to compute into.
    if (!s.campeonato.dbCampre.isOpen() || !s.dbPal.isOpen()) {
        return;
    }
    EntradaClub e;
    e.clase = s.campeonato.ClaseConcursoRegional;
    e.ano = static_cast<int>(vb::Val(confano(s)));
    e.zczs = db::fieldOrEmpty(s.rsConfig, u"zczs"_s);
    e.quitar = db::fieldOrEmpty(s.rsCamptos, u"quitar"_s).toBool();
    QList<ClubListado> filas;
    try {
        filas = calcularEquipos(s.dbPal, s.campeonato.dbCampre, e, datos(), confano(s),
                                db::textOrEmpty(s.rsConfig, u"confnosist"_s),
                                progresoClub(ProgressBar1));
    } catch (const db::Error& err) {
        ProgressBar1->hide();
        mostrarError(err.description());
        // The work tables hold what an earlier run left there: no standings
        // stay up, nothing to see or print until a run computes.
        filas.clear();
    }
    ProgressBar1->hide();
    // An empty computation empties the list: no earlier standings stay up.
    ListView1->clearRows();
    for (const ClubListado& c : filas) {
        const QString n = QString::number(c.orden);
        ListView1->addRow(n, {n, c.club, c.nombre, c.puntos, c.puntosv, c.coef});
    }
    listados_ = filas;
    const bool hay = ListView1->rowCount() > 0;
    Command4->setEnabled(hay);
    Command2->setEnabled(hay);
    if (hay) {
        ListView1->selectRow(ListView1->row(0));
        ListView1->setFocus();
    }
}

void crclub::verDetalle() {
    QTreeWidgetItem* fila = ListView1->selectedRow();
    if (ListView1->rowCount() == 0 || !fila) {
        return;
    }
    const QString club = fila->text(CClub);
    Frame1->setTitle(u"Club N\u00ba : "_s + club + u"   "_s + fila->text(CNombre));
    Frame1->show();
    QList<CarreraEquipo> carreras;
    EquipoClub equipo;
    try {
        equipo = equipoDeClub(s.dbPal, club);
        carreras = carrerasEquipo(s.campeonato.dbCampre, club);
    } catch (const db::Error& e) {
        mostrarError(e.description());
        return;
    }
    Label1->setText(equipo.licencia1);
    Label3->setText(equipo.licencia2);
    Label4->setText(equipo.licencia3);
    ListView2->setFocus();
    ListView2->clearRows();
    for (const CarreraEquipo& k : carreras) {
        const ConcursoTemporada* concurso = datos().concurso(k.vuelo);
        QStringList c = {k.vuelo, concurso ? concurso->conombre : QString()};
        for (int i = 0; i < 3; ++i) {
            c << QString::number(k.punto[i]) << vb::Format(k.puntov[i], u"0.00"_s)
              << vb::Format(k.coef[i], u"0.0000"_s) << k.q[i];
        }
        ListView2->addRow(k.vuelo, c);
    }
}

void crclub::ImprimirCampeonato() {
    imprimirRegional(
        s, u"crclub.rpt"_s,
        filasCampeonatoClub(listados_, confano(s), db::textOrEmpty(s.rsConfig, u"confnosist"_s)),
        *impresion::PresentadorVentana(s, this));
}

void crclub::RellenarClub() {
    if (!s.services.windows) {
        return;
    }
    if (QWidget* w = s.services.windows->create(core::ventanas::crclubb, this)) {
        s.services.windows->showModal(w);
    }
}

bool crclub::eventFilter(QObject* o, QEvent* e) {
    if (o == ListView2->viewport() && e->type() == QEvent::MouseButtonRelease) {
        ui::guard(s.services.dialogs, [this] { verDetalle(); });
        return false;
    }
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

} // namespace campeonatos
