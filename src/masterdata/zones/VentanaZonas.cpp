/*
 * Builds the list and the numbered toolbar common to the zone windows and supplies their loading,
 * searching and closing. Toolbar actions go to the virtual accion, where each derived window
 * decides what a number does. The zones travel from the database to the shared recordset s.rsZona
 * in reabrir and from there to the list in llenar, so after a write both must be called, in that
 * order. The constructor loads nothing: derived constructors do that once their own widgets exist.
 */
#include "masterdata/zones/VentanaZonas.h"

#include "common/listas/BarraNumerada.h"
#include "common/lookups/Protocolo.h"
#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace zonas {

namespace {
const QString kEstado = u"Mantenimiento de Zona"_s;
}

VentanaZonas::VentanaZonas(ProgramState& state, const QString& nombre, QWidget* parent)
    : QDialog(parent), s(state) {
    setObjectName(nombre);
    ui::showStatusWhenActive(this, s.services.status, [] { return QString(kEstado); });
    cuerpo = new QVBoxLayout(this);
    // The key legend's last line keeps its leading blank.
    QList<listas::AccionLista> acciones;
    const QStringList textos{u"Aceptar"_s,   u"Grabar"_s, u"Anular"_s,
                             u"Modificar"_s, u"Buscar"_s, u"Salir"_s};
    // Numbers shown to the user start at 1: i = 0 gives the key "b1" and the legend "1 Aceptar",
    // and i = 5 gives "b6" and " 6 Salir".
    for (int i = 0; i < 6; ++i) {
        acciones.append(
            {.clave = u"b"_s + QString::number(i + 1),
             .leyenda = (i == 5 ? u" "_s : QString()) + QString::number(i + 1) + u' ' + textos[i],
             .texto = textos[i]});
    }
    // accion is pure virtual, so the callback may run only after the derived window has been
    // constructed. It is stored here and not called.
    barra_ = new listas::BarraNumerada(this, s.services.dialogs, acciones,
                                       [this](int n, bool porTecla) { accion(n, porTecla); },
                                       {.nombreLeyenda = u"Frame1"_s});
    cuerpo->addWidget(barra_->barra());

    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setColumns({ui::ListColumn{u"Codig"_s, 900}, ui::ListColumn{u"Nombre"_s, 5500}});
    // Event filters are dispatched virtually, so a derived window's own eventFilter receives the
    // list's keys without installing anything more.
    ListView1->installEventFilter(this);
    cuerpo->addWidget(ListView1);

    move(ui::twipsToPixels(2000), ui::twipsToPixels(2000));
    resize(ui::twipsToPixels(7500), ui::twipsToPixels(4000));
}

QAction* VentanaZonas::boton(int n) const {
    return barra_->accion(n);
}

void VentanaZonas::habilitar(std::initializer_list<int> botones, bool si) {
    for (int n : botones) {
        boton(n)->setEnabled(si);
    }
}

// The old recordset is dropped first, so every early exit leaves it closed and hayZonas answers
// false, never reporting rows of an earlier query.
void VentanaZonas::reabrir() {
    s.rsZona = {};
    if (!s.dbComuzona.isOpen()) {
        return;
    }
    try {
        s.rsZona = s.dbComuzona.openRecordset(u"select * from zona order by codigo"_s);
    } catch (const db::Error&) {
        s.rsZona = {}; // no zone table: the window shows no zones
    }
}

bool VentanaZonas::hayZonas() const {
    return s.rsZona.isOpen() && s.rsZona.recordCount() > 0;
}

// The hayZonas test guards the moves, which need at least one record, and also ensures that row 0
// exists for the fallback. The recordset is left on its first record, not on the zone selected in
// the list.
void VentanaZonas::llenar(const QString& seleccion) {
    ListView1->clearRows();
    if (!hayZonas()) {
        return;
    }
    s.rsZona.moveFirst();
    for (; !s.rsZona.eof(); s.rsZona.moveNext()) {
        const QString codigo = s.rsZona.text(u"codigo"_s);
        ListView1->addRow(codigo, {codigo, s.rsZona.text(u"nombre"_s)});
    }
    s.rsZona.moveFirst();
    QTreeWidgetItem* fila = seleccion.isEmpty() ? nullptr : ListView1->rowByKey(seleccion);
    ListView1->selectRow(fila ? fila : ListView1->row(0));
}

bool VentanaZonas::temporadaAbierta() const {
    return core::temporadaAbierta(s);
}

// An empty list returns before any button is touched. Otherwise the whole toolbar is disabled
// while the search dialog is open, so no other action can start under it, and it is enabled again
// whether the search succeeds, fails or is cancelled.
void VentanaZonas::buscar() {
    if (ListView1->rowCount() == 0) {
        return;
    }
    habilitar({1, 2, 3, 4, 5, 6}, false);
    s.ModoEdicion = false;
    if (lookups::pedirBusqueda(s, lookups::TipoBusqueda::Club, this)) {
        QTreeWidgetItem* antes = ListView1->selectedRow();
        QTreeWidgetItem* hallada = ListView1->findRow(s.TextoBuscado);
        if (!hallada) {
            s.services.dialogs->message(u"Zona no Encontrada"_s, ui::Buttons::Ok,
                                        ui::Icon::Information);
            if (antes) {
                ListView1->selectRow(antes);
            }
        } else {
            ListView1->selectRow(hallada);
        }
    }
    ListView1->setFocus();
    // Outside an open season the editing buttons stay off after a search; searching and leaving
    // are possible in any season.
    if (temporadaAbierta()) {
        habilitar({1, 2, 3, 4}, true);
    }
    habilitar({5, 6}, true);
}

void VentanaZonas::salir() {
    if (s.services.status) {
        s.services.status->show(kEstado);
    }
    close();
}

void VentanaZonas::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        return; // the window is left by "Salir", Ctrl+6 or its close box
    }
    QDialog::keyPressEvent(e);
}

} // namespace zonas
