/*
 * Runs the regional club championship in a window. Once shown, the window computes into the work
 * database, lists the clubs and stages the listed rows for the report. From then on the list
 * itself is the source: the buttons are enabled by its row count, and printing and revision read
 * the clubs back from its cells. The race details are read from the work tables when a club is
 * opened, so they depend on the same run having filled them.
 */
#include "championships/regionales/CRClub18.h"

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
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

// Standings columns.
enum Columna { COrden, CClub, CNombre, CPt, CPuntosv, CCoef, CVuelos };

// The details have 14 columns: race and name, then three blocks of four for count, speed points,
// coefficient and licence. verDetalle appends its cells in this order, so both must change
// together.
FormaClub formaClub18() {
    return {true,
            {{u"Vuelo"_s, 800},
             {u"Nombre"_s, 2200},
             {u"P1"_s, 400, Qt::AlignRight},
             {u"Puntos"_s, 1000, Qt::AlignRight},
             {u"Coef1"_s, 900, Qt::AlignRight},
             {u"Lisc1"_s, 1100},
             {u"P2"_s, 400, Qt::AlignRight},
             {u"Puntos"_s, 1000, Qt::AlignRight},
             {u"Coef2"_s, 900, Qt::AlignRight},
             {u"Lic2"_s, 1100},
             {u"P3"_s, 400, Qt::AlignRight},
             {u"Puntos"_s, 1000, Qt::AlignRight},
             {u"Coef3"_s, 900, Qt::AlignRight},
             {u"Lic3"_s, 1100}},
            u"Label1"_s};
}

} // namespace

// habilitar uses all three buttons, so it can run only after they exist. The list is still empty
// at that point, and they start disabled.
CRClub18::CRClub18(ProgramState& state, QWidget* parent)
    : VentanaClubRegional(state, Nombre, formaClub18(), parent) {
    Command4 = ui::button(this, u"&Ver"_s, u"Command4"_s);
    Command2 = ui::button(this, u"&Imprimir"_s, u"Command2"_s);
    Command7 = ui::button(this, u"Revision"_s, u"Command7"_s);
    ponerBotones({Command4, Command2, Command7});
    habilitar();
    ui::onClicked(Command4, s.services.dialogs, [this] { verDetalle(); });
    ui::onClicked(Command2, s.services.dialogs, [this] { ImprimirCampeonato(); });
    ui::onClicked(Command7, s.services.dialogs, [this] { RevisionCampeonato(); });
}

// Qt can send a show event more than once, for example after hiding the window; arrancado_ keeps
// the computation to the first. The timer lets the event finish before the work starts, and with
// this as its context it does not fire on a destroyed window.
void CRClub18::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!arrancado_) {
        arrancado_ = true;
        QTimer::singleShot(10, this,
                           [this] { ui::guard(s.services.dialogs, [this] { calcular(); }); });
    }
}

// calculado_ is set before anything can fail, so it tells that a run was tried, not that it
// succeeded. All inputs are read from the program state at this moment.
void CRClub18::calcular() {
    calculado_ = true;
    // Opened without the menu's work database there is nothing to compute into.
    if (!s.campeonato.dbCampre.isOpen() || !s.dbPal.isOpen()) {
        habilitar();
        return;
    }
    EntradaClub e;
    e.clase = s.campeonato.ClaseConcursoRegional;
    e.ano = static_cast<int>(vb::Val(confano()));
    e.zczs = db::fieldOrEmpty(s.rsConfig, u"zczs"_s);
    e.csp = db::fieldOrEmpty(s.rsCamptos, u"csp"_s);
    // Only errors of the computation are caught here; listing has its own handler. Returning early
    // keeps old work rows from being listed as this run's result.
    try {
        calcularClub(s.dbPal, s.campeonato.dbCampre, e, datos(), progresoClub(ProgressBar1));
    } catch (const db::Error& err) {
        ProgressBar1->hide();
        mostrarError(err.description());
        // The work tables hold what an earlier run left there, maybe another
        // championship's: nothing is listed nor staged.
        ListView1->clearRows();
        habilitar();
        return;
    }
    MostrarClasificacion();
    // The reason can be given only after listing, because an empty list is what shows that no club
    // qualified.
    if (ListView1->rowCount() == 0) {
        avisarSinFilas(*s.services.dialogs, motivoSinClubes(s.dbPal, datos(), e));
    }
}

// Fills the list, then stages the report rows from it. The order matters: clubesListados reads the
// cells, so staging first would store an earlier or empty list.
void CRClub18::MostrarClasificacion() {
    ProgressBar1->hide();
    try {
        const QList<TotalClub> filas = clasificacionClub(s.campeonato.dbCampre);
        if (!filas.isEmpty()) {
            ListView1->clearRows();
            const QHash<QString, QString> nombres = nombresClubes(s.dbPal);
            int orden = 0;
            for (const TotalClub& t : filas) {
                // The position counts from 1 in query order and serves as both the row's key and
                // its first cell. Clubs with equal points still get different positions.
                const QString n = QString::number(++orden);
                // The cells must follow the Columna enum, which clubesListados and verDetalle use
                // to find them. A club without a known name gets an empty cell.
                ListView1->addRow(n, {n, t.club, nombres.value(t.club), QString::number(t.puntos),
                                      vb::Format(t.puntosv, u"0.00"_s),
                                      vb::Format(t.coef, u"0.0000"_s), QString::number(t.vuelos)});
            }
        }
        escribirCamptosRegional(s.campeonato.dbCampre,
                                filasCampeonatoClub(clubesListados(), confano(),
                                                    db::textOrEmpty(s.rsConfig, u"confnosist"_s)));
    } catch (const db::Error& e) {
        mostrarError(e.description());
    }
    // Outside the try, so the buttons match the list even when reading or staging failed.
    habilitar();
    if (ListView1->rowCount() > 0) {
        // A selection already there is kept; the first club is chosen only when there is none.
        if (!ListView1->selectedRow()) {
            ListView1->selectRow(ListView1->row(0));
        }
        ListView1->setFocus();
    }
}

void CRClub18::habilitar() {
    const bool hay = ListView1->rowCount() > 0;
    Command4->setEnabled(hay);
    Command2->setEnabled(hay);
    Command7->setEnabled(hay);
}

// Takes the figures as displayed, so the staged rows, the print and the revision carry the same
// rounded texts as the screen. Only the position is turned back into a number.
QList<ClubListado> CRClub18::clubesListados() const {
    QList<ClubListado> r;
    for (const QStringList& c : ListView1->rowTexts()) {
        r.append(
            {c[COrden].toInt(), c[CClub], c[CNombre], c[CPt], c[CPuntosv], c[CCoef], c[CVuelos]});
    }
    return r;
}

// Lists the races of the club that abrirDetalleClub opens; a null row means there is none to show.
// The races are read before the old details are cleared, so a database error leaves those rows
// alone.
void CRClub18::verDetalle() {
    QTreeWidgetItem* fila = abrirDetalleClub(CClub, CNombre);
    if (!fila) {
        return;
    }
    ListView2->setFocus();
    QList<CarreraClub> carreras;
    try {
        carreras = carrerasClub(s.campeonato.dbCampre, fila->text(CClub));
    } catch (const db::Error& e) {
        mostrarError(e.description());
        return;
    }
    if (carreras.isEmpty()) {
        return;
    }
    ListView2->clearRows();
    for (const CarreraClub& k : carreras) {
        const ConcursoTemporada* concurso = datos().concurso(k.codigo);
        QStringList c = {k.codigo, concurso ? concurso->conombre : QString()};
        // Each race has room for three members, and missing ones are filled with four blanks. With
        // two members the row is 2 + 8 + 4 = 14 cells, so the columns stay aligned. A fourth
        // member would not be shown.
        for (int i = 0; i < 3; ++i) {
            if (i < k.socios.size()) {
                const SocioContado& m = k.socios[i];
                c << QString::number(m.puntos) << vb::Format(m.puntosv, u"0.00"_s)
                  << vb::Format(m.coef, u"0.0000"_s) << m.licencia;
            } else {
                c << QString() << QString() << QString() << QString();
            }
        }
        ListView2->addRow(k.codigo, c);
    }
}

// Builds the same rows that MostrarClasificacion staged, again from the list, so no new
// computation is needed to print.
void CRClub18::ImprimirCampeonato() {
    imprimirRegional(s, u"crclub.rpt"_s,
                     filasCampeonatoClub(clubesListados(), confano(),
                                         db::textOrEmpty(s.rsConfig, u"confnosist"_s)),
                     *impresion::PresentadorVentana(s, this));
}

// The rows are gathered before the selection moves, so a database error leaves the user's chosen
// club selected and prints nothing.
void CRClub18::RevisionCampeonato() {
    QList<FilaInforme> filas;
    try {
        filas = filasRevisionClub(s.campeonato.dbCampre, clubesListados(), datos(), confano(),
                                  db::textOrEmpty(s.rsConfig, u"confnosist"_s));
    } catch (const db::Error& e) {
        mostrarError(e.description());
        return;
    }
    // The selection ends on the last club, as the revision walks the list.
    ListView1->selectLastRow();
    imprimirRegional(s, u"crclubr.rpt"_s, filas, *impresion::PresentadorVentana(s, this),
                     u"crclub"_s);
}

} // namespace campeonatos
