/*
 * Builds and runs what the dialogs keeping one race's rows by club have in common: button bar,
 * list and entry frame. The derived constructor makes the parts first and calls terminar last,
 * which hands them to BotoneraClubes and starts the event filter. From then on an event of the
 * window passes through eventFilter and the guard to filtrarEvento, where the buttons may take a
 * key before the derived filtrar sees it. Closing by any route ends in done, which may refuse, and
 * otherwise runs the closing work once.
 */
#include "races/clubconditions/VentanaClubes.h"

#include "common/listas/BarraNumerada.h"
#include "core/NombresVentanas.h"
#include "core/ProgramState.h"
#include "platform/ui/ChangeWatch.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"
#include "races/racelist/Concurso1.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace condicionesclub {

VentanaClubes::VentanaClubes(ProgramState& state, QWidget* parent, const QString& nombre,
                             const QString& titulo, const QString& estado, const QString& codigo)
    : QDialog(parent), s(state), codigo_(codigo), nombre_(nombre) {
    setObjectName(nombre);
    setWindowTitle(titulo);
    ui::showStatusWhenActive(this, s.services.status, [estado] { return estado; });
    // ModoEdicion and CodigoActual belong to the whole program, so they are set here rather than
    // inherited from the window used before.
    s.ModoEdicion = false;
    s.CodigoActual = codigo_;
}

listas::BarraNumerada* VentanaClubes::crearBarra(bool vertical) {
    // The keys act whatever the buttons' state, within their season: the
    // window takes Ctrl and the digit itself.
    barra_ = new listas::BarraNumerada(this, s.services.dialogs, accionesClubes(),
                                       [this](int d, bool tecla) { ejecutar(d, tecla); },
                                       {.nombreLeyenda = u"Frame1"_s, .vertical = vertical});
    return barra_;
}

void VentanaClubes::crearLista(const QList<ui::ListColumn>& columnas) {
    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setColumns(columnas);
}

QGridLayout* VentanaClubes::crearEntrada() {
    Frame2 = ui::groupBox(this, {}, u"Frame2"_s);
    auto* g = new QGridLayout(Frame2);
    Text1 = ui::lineEdit(Frame2, u"Text1"_s, 4);
    Text2 = ui::lineEdit(Frame2, u"Text2"_s, 50);
    // The name is filled in from the club code, so the box is read-only and Tab passes over it.
    Text2->setReadOnly(true);
    Text2->setFocusPolicy(Qt::NoFocus);
    return g;
}

void VentanaClubes::ponerCajas(
    QGridLayout* grid, std::initializer_list<std::pair<const char16_t*, QLineEdit*>> cajas) {
    int col = 0;
    for (const auto& [t, e] : cajas) {
        grid->addWidget(new QLabel(QString::fromUtf16(t), Frame2), 0, col);
        // The column advances only after the box is placed, so caption and box share it: the third
        // pair goes to column 2, rows 0 and 1.
        grid->addWidget(e, 1, col++);
    }
}

void VentanaClubes::terminar(BotoneraClubes::Partes partes) {
    ui::FormBehaviour::install(this)->setLookup(Text1, [this] {
        if (!deTemporada() || !s.services.windows) {
            return;
        }
        s.FormOrigen = nombre_;
        // Set before the lookup opens, because opening it takes the focus from Text1 and
        // palclub::alSalir skips the club check while this is true. filtrarEvento clears it when
        // Text1 is entered again.
        s.AyudaClub = true;
        s.services.windows->showModal(
            s.services.windows->create(QString(core::ventanas::AyuClub1), this));
    });
    tecleado_ = new ui::ChangeWatch(this);
    partes.ventana = this;
    partes.s = &s;
    partes.barra = barra_;
    partes.lista = ListView1;
    partes.entrada = Frame2;
    partes.club = Text1;
    partes.tecleado = tecleado_;
    partes.deTemporada = [this] { return deTemporada(); };
    // Made before the filter is installed, because filtrarEvento uses botonera_ without testing
    // it.
    botonera_ = new BotoneraClubes(std::move(partes));
    // One filter for the whole application sees each event of the window's
    // boxes once, before the box does.
    qApp->installEventFilter(this);
}

QLineEdit* VentanaClubes::caja(int n) const {
    // The search is by object name, so a derived window must name its boxes "Text3", "Text4" and
    // so on, directly inside Frame2. An unknown number gives nullptr.
    return Frame2->findChild<QLineEdit*>(u"Text"_s + QString::number(n),
                                         Qt::FindDirectChildrenOnly);
}

void VentanaClubes::vaciarLista() {
    ListView1->clearRows();
}

void VentanaClubes::agregarFila(const QString& club, const QStringList& columnas) {
    ListView1->addRow(club, columnas);
}

void VentanaClubes::seleccionarPosicion() {
    // posicion_ counts from 1 and the rows from 0, so position 3 selects row(2); 0 means that none
    // was kept. The position is checked because the refilled list may be shorter.
    if (s.ModoEdicion && posicion_ >= 1 && posicion_ <= ListView1->rowCount()) {
        ListView1->selectRow(ListView1->row(posicion_ - 1));
    }
}

void VentanaClubes::quitarFila(QTreeWidgetItem* fila) {
    // The index must be read before the row is removed. Taking row 2 of 0 to 4 selects the row
    // that moved up into 2; after the last row is removed, i equals rowCount() and nothing is
    // selected here.
    const int i = ListView1->indexOfTopLevelItem(fila);
    ListView1->removeRow(fila);
    if (!ListView1->selectedRow() && i < ListView1->rowCount()) {
        ListView1->selectRow(ListView1->row(i));
    }
    ListView1->setFocus();
}

void VentanaClubes::ejecutar(int digito, bool porTecla) {
    botonera_->ejecutar(digito, porTecla);
}

void VentanaClubes::volverA(QWidget* caja) {
    retener_ = caja;
    // The zero timer waits until the present focus change is over. If the box is destroyed
    // meanwhile, the QPointer is null and no focus is set.
    QTimer::singleShot(0, this, [this] {
        if (QWidget* r = retener_) {
            r->setFocus();
        }
        // Cleared only after setFocus, so that the focus events it causes still count as being on
        // the way back and start no new check.
        retener_ = nullptr;
    });
}

bool VentanaClubes::eventFilter(QObject* o, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(o);
    // The filter sees the events of the whole application; those of other windows, such as a
    // lookup opened over this one, go on untouched.
    if (!w || w->window() != this) {
        return false;
    }
    // Keys and boxes left are the user's actions: under the guard.
    return ui::guardEvent(s.services.dialogs, e, [&] { return filtrarEvento(o, e); });
}

bool VentanaClubes::filtrarEvento(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && botonera_->tecla(o, static_cast<QKeyEvent*>(e))) {
        return true;
    }
    const bool foco = e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut;
    if (foco && retenido()) {
        // False lets the box handle the focus change normally; only the window's own checks are
        // skipped, which would otherwise repeat the refusal.
        return false;
    }
    if (e->type() == QEvent::FocusIn && ui::isOwnFocusChange(e) && o == Text1) {
        s.AyudaClub = false;
        Text1->selectAll();
    }
    return filtrar(o, e);
}

void VentanaClubes::done(int r) {
    if (!cerrado_ && !botonera_->dejarEntrada()) {
        // QDialog::done is not reached, so the window stays open with the typed row.
        return;
    }
    if (!cerrado_) {
        // Set before the closing work, so that a second call neither asks again nor repeats it,
        // even if that work failed.
        cerrado_ = true;
        // The window closes all the same: what failed is said once.
        ui::guard(s.services.dialogs, [this] {
            // If this throws, the refill below is skipped as well, but QDialog::done still runs.
            alCerrar();
            // The cast gives nullptr when the parent is not the race list, and then there is
            // nothing to refill.
            if (auto* lista = qobject_cast<listaconcursos::Concurso1*>(parentWidget())) {
                lista->rellenar();
            }
        });
        if (s.services.status) {
            s.services.status->show(u"Mantenimiento de Concursos"_s);
        }
    }
    QDialog::done(r);
}

} // namespace condicionesclub
