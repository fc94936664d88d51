/*
 * Gives the team windows their common frame: toolbar, list, record frame and the state of a
 * running edit. Clicks and keys arrive in accion, which checks the season and calls the matching
 * step; storing, modifying and deleting are left to the derived window. An edit begins in
 * empezarNueva or empezarEdicion, which set s.ModoEdicion and the button states, and ends in
 * ocultarFrame. A derived constructor must call crearFrame before colocar, because the layout
 * takes in the Frame2 made there.
 */
#include "championships/regionales/MantenimientoEquipo.h"

#include "common/listas/BarraNumerada.h"
#include "common/lookups/Protocolo.h"
#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {
const QString kEstado = u"Mantenimiento de Club Para los Campeonatos Regionales"_s;
const QString kSalida = u"Mantenimiento de Concursos"_s;
} // namespace

MantenimientoEquipo::MantenimientoEquipo(ProgramState& state, QWidget* parent,
                                         const QString& nombre, const QString& titulo)
    : QDialog(parent), s(state) {
    setObjectName(nombre);
    setWindowTitle(titulo);
    ui::showStatusWhenActive(this, s.services.status, [] { return QString(kEstado); });

    QList<listas::AccionLista> acciones;
    const QStringList textos{u"Aceptar"_s,   u"Grabar"_s, u"Anular"_s,
                             u"Modificar"_s, u"Buscar"_s, u"Salir"_s};
    // Index i makes button i + 1: i = 0 gives key "b1" and legend "1 Aceptar". boton, habilitar
    // and accion use these numbers from 1 to 6.
    for (int i = 0; i < 6; ++i) {
        // The key legend's last line keeps its leading blank.
        acciones.append(
            {.clave = u"b"_s + QString::number(i + 1),
             .leyenda = (i == 5 ? u" "_s : QString()) + QString::number(i + 1) + u' ' + textos[i],
             .teclaSiempre = true,
             .texto = textos[i]});
    }
    barra_ = new listas::BarraNumerada(this, s.services.dialogs, acciones,
                                       [this](int n, bool porTecla) { accion(n, porTecla); },
                                       {.nombreLeyenda = u"Frame1"_s, .vertical = true});
    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    // The flag lives in the shared program state, so it is reset here in case it was left set
    // before this window opened.
    s.ModoEdicion = false;
}

MantenimientoEquipo::~MantenimientoEquipo() {
    // The status service may be absent, hence the test before the closing text is shown.
    if (s.services.status) {
        s.services.status->show(kSalida);
    }
}

QAction* MantenimientoEquipo::boton(int n) const {
    return barra_->accion(n);
}

bool MantenimientoEquipo::abierta() const {
    return core::temporadaAbierta(s);
}

void MantenimientoEquipo::habilitar(std::initializer_list<int> botones, bool si) {
    for (int n : botones) {
        boton(n)->setEnabled(si);
    }
}

void MantenimientoEquipo::habilitarAlAbrir(bool hayFilas) {
    // Everything goes on first and the branches only take buttons away, so the result does not
    // depend on the earlier state.
    barra_->habilitarTodas(true);
    if (!hayFilas) {
        habilitar({1, 3, 4, 5}, false);
    } else if (!abierta()) {
        habilitar({1, 2, 3, 4}, false);
    }
}

void MantenimientoEquipo::avisoError(const QString& texto) {
    s.services.dialogs->message(texto, ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
}

void MantenimientoEquipo::accion(int n, bool porTecla) {
    // The button states cannot be relied on here, since a key acts even when its button is off.
    // Actions 1 to 4 are therefore checked against the season again; 5 and 6 pass.
    if (n <= 4 && !abierta()) {
        return;
    }
    switch (n) {
    case 1:
        cerrarFrame();
        break;
    case 2:
        empezarAlta();
        break;
    case 3:
        borrar();
        break;
    case 4:
        empezarModificacion(porTecla);
        break;
    case 5:
        buscarClub(0);
        break;
    case 6:
        close();
        break;
    default:
        break;
    }
}

void MantenimientoEquipo::borrarSeleccionada(
    const QString& pregunta, const std::function<void(QTreeWidgetItem*)>& borrarFila) {
    QTreeWidgetItem* fila = ListView1->selectedRow();
    if (ListView1->rowCount() == 0 || !fila) {
        return;
    }
    if (s.services.dialogs->destructive(pregunta, ui::Icon::None, u"Aviso"_s) != ui::Answer::Yes) {
        return;
    }
    // Taken before the row is removed, as the item cannot be asked for its place afterwards.
    const int posicion = ListView1->indexOfTopLevelItem(fila);
    try {
        borrarFila(fila);
    } catch (const db::Error& e) {
        avisoError(e.description());
        // When the table delete fails, the line stays in the list, so the two still agree.
        return;
    }
    ListView1->removeRow(fila);
    // After the removal the old position belongs to the row that followed. Of rows 0, 1 and 2,
    // deleting 1 selects the former 2; deleting 2 finds nothing there and clears the selection.
    if (QTreeWidgetItem* siguiente = ListView1->row(posicion)) {
        ListView1->selectRow(siguiente);
    } else {
        ListView1->clearSelection();
    }
    ListView1->setFocus();
}

void MantenimientoEquipo::buscarClub(int columna) {
    // The buttons are off while the search is asked for, and any modification mode is dropped.
    barra_->habilitarTodas(false);
    s.ModoEdicion = false;
    if (lookups::pedirBusqueda(s, lookups::TipoBusqueda::Club, this)) {
        QTreeWidgetItem* hallada = nullptr;
        // The loop stops at the first match, and the text must be equal in full, including letter
        // case.
        for (int i = 0; i < ListView1->rowCount() && !hallada; ++i) {
            if (ListView1->row(i)->text(columna) == s.TextoBuscado) {
                hallada = ListView1->row(i);
            }
        }
        if (!hallada) {
            s.services.dialogs->message(u"Club no Encontrada"_s, ui::Buttons::Ok,
                                        ui::Icon::Information);
        } else {
            ListView1->selectRow(hallada);
            ListView1->scrollToItem(hallada);
        }
    }
    ListView1->setFocus();
    // In a past season buttons 1 to 4 stay off, and only searching and leaving come back below.
    if (abierta()) {
        barra_->habilitarTodas(true);
    }
    habilitar({5, 6}, true);
}

void MantenimientoEquipo::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // QDialog would close the window on Escape, so the key is not passed on.
        return; // the window is left by "Salir", Ctrl+6 or its close box
    }
    QDialog::keyPressEvent(e);
}

// The parts are stretch factors: {2, 5, 3} gives Text1 two tenths of the width, Text2 half and
// Text3 three tenths. The names follow the number of boxes made so far, and the first box is the
// one that takes the focus in empezarAlta.
QList<QLineEdit*> MantenimientoEquipo::crearFrame(std::initializer_list<int> partes) {
    Frame2 = ui::groupBox(this, {}, u"Frame2"_s);
    auto* h = new QHBoxLayout(Frame2);
    for (const int parte : partes) {
        cajasFrame_.append(
            ui::lineEdit(Frame2, u"Text"_s + QString::number(cajasFrame_.size() + 1)));
        h->addWidget(cajasFrame_.last(), parte);
    }
    Frame2->hide();
    return cajasFrame_;
}

void MantenimientoEquipo::colocar(const QList<QWidget*>& encima, double ancho, double alto) {
    auto* h = new QHBoxLayout(this);
    h->addWidget(barra_->barra());
    auto* v = new QVBoxLayout;
    for (QWidget* w : encima) {
        v->addWidget(w);
    }
    // The stretch of 1 gives the list the spare height, so it shrinks when the record frame is
    // shown.
    v->addWidget(ListView1, 1);
    v->addWidget(Frame2);
    h->addLayout(v, 1);
    move(ui::twipsToPixels(2000), ui::twipsToPixels(2000));
    resize(ui::twipsToPixels(ancho), ui::twipsToPixels(alto));
    ui::FormBehaviour::install(this);
}

void MantenimientoEquipo::ocultarFrame() {
    // Button 1 is not touched: a caller that wants "Aceptar" off must turn it off itself.
    habilitar({2, 3, 4, 5, 6}, true);
    Frame2->hide();
    ListView1->setFocus();
}

// Needs at least one box from crearFrame, since the focus goes to the first. A window without them
// must override this.
void MantenimientoEquipo::empezarAlta() {
    empezarNueva();
    Frame2->show();
    for (QLineEdit* t : cajasFrame_) {
        t->clear();
    }
    cajasFrame_.first()->setFocus();
}

void MantenimientoEquipo::empezarNueva() {
    s.ModoEdicion = false;
    // 0 means no existing row, so what is stored next is an insert.
    filaModificada_ = 0;
    habilitar({2, 3, 4, 5, 6}, false);
    boton(1)->setEnabled(true); // "Aceptar" ends the entry
}

QTreeWidgetItem* MantenimientoEquipo::empezarEdicion(bool porTecla) {
    QTreeWidgetItem* fila = ListView1->selectedRow();
    if (!fila) {
        return nullptr;
    }
    // Started by key, the buttons keep their state; only a click turns them off.
    if (!porTecla) {
        habilitar({2, 3, 4, 5, 6}, false);
    }
    s.ModoEdicion = true;
    // Kept as a number because a refill replaces the list's items, and `fila` would no longer be
    // valid.
    posicion_ = ListView1->indexOfTopLevelItem(fila);
    return fila;
}

void MantenimientoEquipo::seleccionarPosicion() {
    if (s.ModoEdicion && posicion_ >= 0) {
        // The position is what is kept, not the member: if a changed licence sorts elsewhere, the
        // row now standing there is selected. If the list has become shorter and has no such row,
        // nothing is selected.
        if (QTreeWidgetItem* f = ListView1->row(posicion_)) {
            ListView1->selectRow(f);
        }
    }
}

} // namespace campeonatos
