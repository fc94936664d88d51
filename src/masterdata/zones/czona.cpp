/*
 * Maintains the zones: adding, changing and deleting them through an entry frame above the list.
 * accion starts an operation, the boxes' events in filtrar check the code and store the entry
 * through aceptar, and terminarEntrada returns to the list. s.ModoEdicion together with
 * codigoModificado_ marks a change, and an empty codigoModificado_ means an addition. guardando_
 * and avisando_ are raised while the code itself moves the focus, so that the focus handlers do
 * not store or check again.
 */
#include "masterdata/zones/czona.h"

#include "core/NombresVentanas.h"
#include "core/ProgramState.h"
#include "masterdata/zones/ZonaDatos.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace zonas {

czona::czona(ProgramState& state, QWidget* parent) : VentanaZonas(state, QString(Nombre), parent) {
    setWindowTitle(u"Zona"_s);
    auto* frame = new QGroupBox(this);
    frame->setObjectName(u"Frame2"_s);
    Frame2 = frame;
    auto* h = new QHBoxLayout(frame);
    Text1 = ui::lineEdit(frame, u"Text1"_s);
    Text2 = ui::lineEdit(frame, u"Text2"_s);
    auto* lCodigo = ui::label(frame, u"&Codigo"_s, u"LabelCodigo"_s);
    lCodigo->setBuddy(Text1);
    auto* lNombre = ui::label(frame, u"&Nombre"_s, u"LabelNombre"_s);
    lNombre->setBuddy(Text2);
    // The boxes take their length limits from the columns of the table, so a wider column needs no
    // change here.
    const db::TextWidths ancho(s.dbComuzona, u"zona"_s);
    ui::limitTo(Text1, ancho(u"codigo"_s));
    ui::limitTo(Text2, ancho(u"nombre"_s));
    h->addWidget(lCodigo);
    h->addWidget(Text1, 1);
    h->addWidget(lNombre);
    h->addWidget(Text2, 6);
    Text1->installEventFilter(this);
    // Enter in the name box stores the zone.
    Text2->installEventFilter(this);
    ui::FormBehaviour::keepEnter(Text2);
    // Inserting at the list's own index pushes the list down and puts the frame between the
    // toolbar and the list.
    cuerpo->insertWidget(cuerpo->indexOf(lista()), frame);
    frame->hide();
    ui::FormBehaviour::install(this);

    s.ModoEdicion = false;
    s.CodigoActual = s.ClaveSeleccionada.toString();
    // The recordset has to be open before the next two calls: botonesPorFilas asks hayZonas, and
    // llenar reads the rows.
    reabrir();
    botonesPorFilas();
    llenar();
}

// All six are enabled first and then reduced. An empty table leaves "Grabar" and "Salir", enough
// to add the first zone; without a database only "Salir" remains. The season plays no part here,
// because accion tests it for buttons 1 to 4.
void czona::botonesPorFilas() {
    habilitar({1, 2, 3, 4, 5, 6}, true);
    if (!s.dbComuzona.isOpen()) {
        habilitar({1, 2, 3, 4, 5}, false); // no zones database: nothing to keep zones in
    } else if (!hayZonas()) {
        habilitar({1, 3, 4, 5}, false);
    }
}

void czona::accion(int n, bool porTecla) {
    switch (n) {
    case 1:
        // What was typed is stored first; a refused zone keeps the entry open.
        if (temporadaAbierta() && Frame2->isVisible() && (entradaVacia() || aceptar())) {
            // An addition that was stored leaves the frame open for another zone, so it is closed
            // here. After a change aceptar has already closed it, and the repeated call only
            // restores the same state.
            terminarEntrada();
        }
        break;
    case 2:
        if (temporadaAbierta()) {
            empezarAlta();
        }
        break;
    case 3:
        if (temporadaAbierta()) {
            borrar(porTecla);
        }
        break;
    case 4:
        if (temporadaAbierta()) {
            empezarModificacion();
        }
        break;
    case 5:
        buscar();
        break;
    case 6:
        salir();
        break;
    default:
        break;
    }
}

// Clearing codigoModificado_ is what makes the save an insertion. "Salir" and the other actions
// stay disabled until terminarEntrada.
void czona::empezarAlta() {
    s.ModoEdicion = false;
    codigoModificado_.clear();
    habilitar({2, 3, 4, 5, 6}, false);
    boton(1)->setEnabled(true); // the entry is stored with "Aceptar"
    Text1->clear();
    Text2->clear();
    Frame2->show();
    Text1->setFocus();
}

// The list key is remembered as the code to update, since the code box may be retyped before the
// save.
void czona::empezarModificacion() {
    QTreeWidgetItem* fila = lista()->selectedRow();
    if (!hayZonas() || !fila) {
        return;
    }
    habilitar({2, 3, 4, 5, 6}, false);
    boton(1)->setEnabled(true);
    s.ModoEdicion = true;
    codigoModificado_ = ui::ListView::key(fila);
    Frame2->show();
    Text1->setText(codigoModificado_);
    Text2->setText(fila->text(1));
    Text1->setFocus();
    Text1->selectAll();
}

bool czona::entradaVacia() const {
    return Text1->text().trimmed().isEmpty() && Text2->text().isEmpty();
}

// Returns true only when the zone was stored. A refusal or a database error leaves the entry open
// with what was typed, ready to be corrected.
bool czona::aceptar() {
    // Its own moves of the focus leave the name box without storing twice.
    const QScopedValueRollback enCurso(guardando_, true);
    if (s.AyudaClubCargada) {
        s.ModoEdicion = false;
    }
    s.AyudaClubCargada = false;
    // Both marks are required for a change. If either is missing, guardarZona receives an empty
    // previous code and adds a zone.
    const bool modificar = s.ModoEdicion && !codigoModificado_.isEmpty();
    Text1->setText(Text1->text().toUpper());
    Guardado g = Guardado::SinCodigo;
    try {
        g = guardarZona(s.dbComuzona, modificar ? codigoModificado_ : QString(), Text1->text(),
                        Text2->text());
    } catch (const db::Error& e) {
        s.services.dialogs->message(e.description(), ui::Buttons::Ok, ui::Icon::Critical,
                                    u"Aviso"_s);
        Text2->setFocus();
        return false;
    }
    if (g == Guardado::Existente) {
        s.services.dialogs->aviso(u"Zona Existente "_s);
    }
    // A missing code is refused without a message and a taken one after its warning; both return
    // to the code box with its text selected for retyping.
    if (g != Guardado::Guardada) {
        Text1->setFocus();
        Text1->selectAll();
        return false;
    }
    reabrir();
    // The box is trimmed to match the stored code, which guardarZona trimmed as well; otherwise
    // the saved row would not be found and the first one would be selected.
    llenar(Text1->text().trimmed());
    if (modificar) {
        terminarEntrada();
        return true;
    }
    // The entry stays open for the next zone.
    Text1->clear();
    Text2->clear();
    Text1->setFocus();
    return true;
}

// An early check made on leaving the code box, before a name is typed. It does not replace the
// test in guardarZona, which runs again on saving. If the query fails, the error is shown and the
// focus stays where the user moved it.
void czona::comprobarCodigo() {
    bool ocupado = false;
    try {
        ocupado = codigoOcupado(s.dbComuzona, s.ModoEdicion ? codigoModificado_ : QString(),
                                Text1->text());
    } catch (const db::Error& e) {
        s.services.dialogs->message(e.description(), ui::Buttons::Ok, ui::Icon::Critical,
                                    u"Aviso"_s);
        return;
    }
    if (ocupado) {
        // Back to the code box without the name box, passed on the way,
        // storing the zone just refused.
        const QScopedValueRollback enAviso(avisando_, true);
        s.services.dialogs->aviso(u"Zona Existente "_s);
        Text1->setFocus();
        Text1->selectAll();
    }
}

// The frame is hidden before the focus goes to the list, as filtrar neither checks nor stores
// while it is hidden. This is how Escape drops what was typed.
void czona::terminarEntrada() {
    Frame2->hide();
    codigoModificado_.clear();
    botonesPorFilas();
    lista()->setFocus();
}

void czona::borrar(bool porTecla) {
    QTreeWidgetItem* fila = lista()->selectedRow();
    if (!hayZonas() || !fila) {
        return;
    }
    // Position and code are copied now because llenar clears the rows, after which fila no longer
    // points to anything.
    const int posicion = lista()->indexOfTopLevelItem(fila);
    const QString codigo = ui::ListView::key(fila);
    const QString pregunta = porTecla ? u"Deseas Borrar la Zona "_s : u"Deseas Borrar la zona "_s;
    if (s.services.dialogs->destructive(pregunta, ui::Icon::None, u"Aviso"_s) != ui::Answer::Yes) {
        return;
    }
    try {
        borrarZona(s.dbComuzona, codigo);
    } catch (const db::Error& e) {
        s.services.dialogs->message(e.description(), ui::Buttons::Ok, ui::Icon::Critical,
                                    u"Aviso"_s);
    }
    // The reload also follows a failed deletion, so the list shows what the table really holds.
    reabrir();
    llenar();
    // The row that takes the deleted one's place.
    if (QTreeWidgetItem* siguiente = lista()->row(posicion)) {
        lista()->selectRow(siguiente);
    } else {
        lista()->clearSelection();
    }
    botonesPorFilas();
    lista()->setFocus();
}

bool czona::eventFilter(QObject* o, QEvent* e) {
    // Keys, clicks and boxes left are the user's actions: under the guard.
    return ui::guardEvent(s.services.dialogs, e, [&] { return filtrar(o, e); });
}

bool czona::filtrar(QObject* o, QEvent* e) {
    if (o == Text1 && e->type() == QEvent::FocusOut) {
        // Upper-casing happens on every loss of focus, even when the check below is skipped.
        Text1->setText(Text1->text().toUpper());
        if (ui::isOwnFocusChange(e) && Frame2->isVisible() && !avisando_) {
            comprobarCodigo();
        }
    }
    // The name box left, by Tab, a click or whatever else moved the focus,
    // stores what was typed; an empty entry stores nothing.
    if (o == Text2 && e->type() == QEvent::FocusOut && ui::isOwnFocusChange(e) &&
        Frame2->isVisible() && !guardando_ && !avisando_ && !entradaVacia()) {
        aceptar();
    }
    // Enter stores even an empty entry's attempt: aceptar refuses the missing code and sends the
    // focus to the code box. The key is consumed so that it does not also reach the dialog.
    if (o == Text2 && e->type() == QEvent::KeyPress &&
        (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return ||
         static_cast<QKeyEvent*>(e)->key() == Qt::Key_Enter)) {
        aceptar();
        return true;
    }
    if (o == Text1 && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        // Escape cancels only from the code box; in the name box it falls through to the base
        // class, which ignores it. Here it is consumed even when the season is closed.
        if (temporadaAbierta()) {
            terminarEntrada(); // nothing typed is stored
        }
        return true;
    }
    return VentanaZonas::eventFilter(o, e);
}

} // namespace zonas
