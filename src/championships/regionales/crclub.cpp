/*
 * Computes the club team championship on request, lists the teams and shows a chosen team's
 * licences and races. HacerCampto() runs the computation, fills the list and keeps the same rows
 * in `listados_`, which the print reads later. The buttons for viewing and printing follow whether
 * that list has rows. verDetalle() goes back to the databases for the selected club, using the
 * club code held in the list's row. The team table itself is edited in another window, opened
 * modally by RellenarClub().
 */
#include "championships/regionales/crclub.h"

#include "championships/comun/ImpresionRegional.h"
#include "championships/comun/VentanaCampeonato.h"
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

// Two race columns are followed by four for each of the team's three members, 14 in all.
// verDetalle() appends its cells in this same order: for the second member, columns 6 to 9 are P2,
// Puntos, Coef2 and Q.
FormaClub formaClub() {
    QList<ui::ListColumn> columnas = {{u"Vuelo"_s, 800}, {u"Nombre"_s, 1800}};
    for (int i = 1; i <= 3; ++i) {
        const QString n = QString::number(i);
        columnas.append({u"P"_s + n, 400, Qt::AlignRight});
        columnas.append({u"Puntos"_s, 900, Qt::AlignRight});
        columnas.append({u"Coef"_s + n, 800, Qt::AlignRight});
        columnas.append({u"Q"_s, 300});
    }
    return {false, columnas, u"Label2"_s};
}

} // namespace

crclub::crclub(ProgramState& state, QWidget* parent)
    : VentanaClubRegional(state, Nombre, formaClub(), parent) {
    Label1 = ui::label(Frame1, {}, u"Label1"_s);
    Label3 = ui::label(Frame1, {}, u"Label3"_s);
    Label4 = ui::label(Frame1, {}, u"Label4"_s);
    for (QLabel* l : {Label1, Label3, Label4}) {
        // A whole licence, whatever the label held before.
        l->setMinimumWidth(ui::twipsToPixels(1400));
        filaSocios()->addSpacing(ui::twipsToPixels(300));
        filaSocios()->addWidget(l);
    }
    // The stretch takes up the spare width, keeping the three licences together on the left.
    filaSocios()->addStretch();

    Command3 = ui::button(this, u"Hacer Campto"_s, u"Command3"_s);
    Command4 = ui::button(this, u"&Ver"_s, u"Command4"_s);
    Command2 = ui::button(this, u"&Imprimir"_s, u"Command2"_s);
    Command6 = ui::button(this, u"Rellenar Club"_s, u"Command6"_s);
    // There is nothing to print until HacerCampto() has listed at least one team.
    Command2->setEnabled(false);
    ponerBotones({Command3, Command4, Command2, Command6});
    ui::onClicked(Command3, s.services.dialogs, [this] { HacerCampto(); });
    ui::onClicked(Command4, s.services.dialogs, [this] { verDetalle(); });
    ui::onClicked(Command2, s.services.dialogs, [this] { ImprimirCampeonato(); });
    ui::onClicked(Command6, s.services.dialogs, [this] { RellenarClub(); });
}

// Runs in three steps: gather the season's settings, compute, then rebuild the list and button
// states from the result. Failure and an empty result both end with an empty list, but only the
// empty result is explained at the end.
void crclub::HacerCampto() {
    // Opened without the menu's work database there is nothing to compute into.
    if (!s.campeonato.dbCampre.isOpen() || !s.dbPal.isOpen()) {
        return;
    }
    EntradaClub e;
    e.clase = s.campeonato.ClaseConcursoRegional;
    e.ano = static_cast<int>(vb::Val(confano()));
    e.zczs = db::fieldOrEmpty(s.rsConfig, u"zczs"_s);
    e.quitar = db::fieldOrEmpty(s.rsCamptos, u"quitar"_s).toBool();
    QList<ClubListado> filas;
    // Tells a computation that found no teams from one that failed. The failure has already shown
    // its own message, so a second one about missing rows would mislead.
    bool calculado = false;
    try {
        filas = calcularEquipos(s.dbPal, s.campeonato.dbCampre, e, datos(), confano(),
                                db::textOrEmpty(s.rsConfig, u"confnosist"_s),
                                progresoClub(ProgressBar1));
        calculado = true;
    } catch (const db::Error& err) {
        // Hidden before the message appears, so no half-filled bar stands behind it.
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
    // Kept in step with the visible list, also when empty, because ImprimirCampeonato() prints
    // from this copy.
    listados_ = filas;
    const bool hay = ListView1->rowCount() > 0;
    Command4->setEnabled(hay);
    Command2->setEnabled(hay);
    if (hay) {
        ListView1->selectRow(ListView1->row(0));
        ListView1->setFocus();
    } else if (calculado) {
        // Set only for finding the reason: calcularEquipos() has already run with this flag at its
        // default.
        e.equipos = true;
        avisarSinFilas(*s.services.dialogs, motivoSinClubes(s.dbPal, datos(), e));
    }
}

// Does nothing when abrirDetalleClub() gives no row. The team and its races are both read before
// any label or race row changes, so a failed read cannot leave one team's licences above another's
// races.
void crclub::verDetalle() {
    QTreeWidgetItem* fila = abrirDetalleClub(CClub, CNombre);
    if (!fila) {
        return;
    }
    const QString club = fila->text(CClub);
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
        // A race code not found among the season's races is still listed, with a blank name.
        QStringList c = {k.vuelo, concurso ? concurso->conombre : QString()};
        // Index 0 to 2 is the member's place in the team, matching the headings P1 to P3 and the
        // licences in Label1, Label3 and Label4.
        for (int i = 0; i < 3; ++i) {
            c << QString::number(k.punto[i]) << vb::Format(k.puntov[i], u"0.00"_s)
              << vb::Format(k.coef[i], u"0.0000"_s) << k.q[i];
        }
        ListView2->addRow(k.vuelo, c);
    }
}

// Prints the standings as last computed, without querying again. Teams edited since then appear
// only after another "Hacer Campto".
void crclub::ImprimirCampeonato() {
    imprimirRegional(
        s, u"crclub.rpt"_s,
        filasCampeonatoClub(listados_, confano(), db::textOrEmpty(s.rsConfig, u"confnosist"_s)),
        *impresion::PresentadorVentana(s, this));
}

void crclub::RellenarClub() {
    if (!s.services.windows) {
        return;
    }
    // A window that could not be created is passed over quietly. The list is not recomputed when
    // the modal window closes.
    if (QWidget* w = s.services.windows->create(core::ventanas::crclubb, this)) {
        s.services.windows->showModal(w);
    }
}

} // namespace campeonatos
