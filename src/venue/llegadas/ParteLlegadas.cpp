/*
 * Fills the member and pigeon lists of the arrivals window from the staging table and runs the
 * storing of a race's staged rows. A click on a member or the focus coming into the member list
 * leads to a fresh query, with the race box as it reads then. The pigeons are found by the member
 * line's tag, so the member list has to be filled first. mostrarLeidas enables the store button
 * when a reading has left members to list, and a completed store disables it again.
 */
#include "venue/llegadas/ParteLlegadas.h"

#include "clocks/arrivals/GrabarImportacion.h"
#include "clocks/importacion/VentanaImportacion.h"
#include "core/BasesDeTrabajo.h"
#include "core/ProgramState.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "venue/llegadas/ListasLlegadas.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace colombodromo {

ParteLlegadas::ParteLlegadas(ProgramState& state, const Controles& controles)
    : QObject(controles.ventana), s(state), c(controles) {
    c.ListView1->setColumns(importacion::columnasSocios());
    c.ListView2->setColumns(
        importacion::columnasPalomas(Qt::AlignLeft, Qt::AlignHCenter, {u"Car"_s, 400}));
    ui::Dialogs* d = s.services.dialogs;
    connect(c.ListView1, &QTreeWidget::itemClicked, this,
            [this, d] { ui::guard(d, [this] { ListarPalomasSocio(); }); });
    connect(c.ListView1, &QTreeWidget::itemDoubleClicked, this,
            [this] { c.ListView2->setFocus(); });
    // Before the window's own key rules (Enter to the next control).
    qApp->installEventFilter(this);
}

QString ParteLlegadas::codigo() const {
    return c.Text3->text().trimmed().toUpper();
}

void ParteLlegadas::ListarSociosConcurso() {
    c.ListView1->clearRows();
    const QString carrera = codigo();
    if (carrera.isEmpty()) {
        return;
    }
    // The qualified name picks the free function; unqualified, the method of the same name would
    // be found.
    for (const llegadas::LineaSocio& l : colombodromo::ListarSociosConcurso(
             core::abrirInforme(s), s.dbPal, carrera, c.Text2->text().trimmed())) {
        c.ListView1->addRow(l.licencia, l.columnas);
    }
    c.ListView1->fitColumnsToContents();
    if (c.ListView1->rowCount() > 0) {
        c.ListView1->selectRow(c.ListView1->row(0));
    }
}

void ParteLlegadas::ListarPalomasSocio() {
    if (codigo().isEmpty() || c.ListView1->rowCount() == 0 || !c.ListView1->selectedRow()) {
        c.ListView2->clearRows();
        return;
    }
    palomasDe(c.ListView1->indexOfTopLevelItem(c.ListView1->selectedRow()));
}

// Takes a row index, so the key handling can name a row without going through the selection. A
// negative index or an empty member list leaves the pigeon list as it is.
void ParteLlegadas::palomasDe(int fila) {
    if (c.ListView1->rowCount() == 0 || fila < 0) {
        return;
    }
    const QString etiqueta = ui::ListView::key(c.ListView1->row(fila));
    c.ListView2->clearRows();
    for (const QStringList& p :
         colombodromo::ListarPalomasSocio(core::abrirInforme(s), codigo(), etiqueta)) {
        c.ListView2->addRow(p.front(), p);
    }
    c.ListView2->fitColumnsToContents();
}

void ParteLlegadas::mostrarLeidas() {
    ListarSociosConcurso();
    ListarPalomasSocio();
    const bool hay = c.ListView1->rowCount() > 0;
    c.Command3->setEnabled(hay);
    if (hay) {
        c.ListView1->setFocus();
    }
}

bool ParteLlegadas::eventFilter(QObject* o, QEvent* e) {
    // The filter sits on the application and so sees the events of its other widgets too; only
    // those of the two lists go further.
    if (o != c.ListView1 && o != c.ListView2) {
        return false;
    }
    if (e->type() == QEvent::KeyPress) {
        return ui::guardEvent(s.services.dialogs, e, [&] {
            return importacion::teclaListas(o, static_cast<QKeyEvent*>(e), c.ListView1, c.ListView2,
                                            [this](int fila) { palomasDe(fila); });
        });
    }
    // The result of the guarded call is dropped, so the list still gets its focus event once both
    // lists are refilled.
    if (e->type() == QEvent::FocusIn && o == c.ListView1 && ui::isOwnFocusChange(e)) {
        ui::guardEvent(s.services.dialogs, e, [this] {
            ListarSociosConcurso();
            ListarPalomasSocio();
            return false;
        });
    }
    return false;
}

void ParteLlegadas::GrabarLlegadas(const MarcoLlegadas& m) {
    ui::Dialogs* d = s.services.dialogs;
    db::Database& informe = core::abrirInforme(s);
    const int n = llegadas::contarImportadas(informe, m.codigo);
    if (n == 0) {
        d->aviso(sinLlegadas(m.codigo));
        return;
    }
    if (d->message(u"¿Deseas Grabar las Paloma?"_s, ui::Buttons::YesNo, ui::Icon::Question,
                   u"Aviso"_s) != ui::Answer::Yes) {
        return;
    }
    c.Frame9->show();
    c.ProgressBar1->show();
    // One step more than there are rows: with 10 staged rows the range ends at 11, so a report of
    // 10 does not yet fill the bar.
    c.ProgressBar1->setRange(0, n + 1);
    c.ProgressBar1->setValue(0);
    // Hides the frame if the store raises an error; otherwise it is already hidden below, before
    // any message opens.
    auto fin = qScopeGuard([this] { c.Frame9->hide(); });
    const relojes::ResultadoGrabacion r = colombodromo::GrabarLlegadas(
        informe, s.dbPal, m, [this](int grabadas) { c.ProgressBar1->setValue(grabadas); });
    c.Frame9->hide();
    if (r.fin != relojes::ResultadoGrabacion::Fin::Grabada) {
        d->message(r.mensaje, ui::Buttons::Ok, ui::Icon::Exclamation, u"Aviso"_s);
        return;
    }
    c.Text9->setText(u"Palomas Grabadas : "_s + QString::number(r.grabadas));
    c.Command3->setEnabled(false);
    c.ListView1->setFocus();
    if (const QString aviso = r.aviso(); !aviso.isEmpty()) {
        d->aviso(aviso);
    }
}

} // namespace colombodromo
