/*
 * Runs the six numbered buttons shared by the windows that keep one race's rows club by club. A
 * click or Ctrl with a digit ends in ejecutar, which checks the season and the rows and then calls
 * the functions the window supplied in Partes, so no race row is read or stored here directly. The
 * enabled buttons follow the state of the entry frame: opening it for a new row turns 2 to 6 off,
 * and cerrarEntrada turns them on again. ModoEdicion in the shared ProgramState tells a
 * modification from a new row, for this class and for the window alike.
 */
#include "races/clubconditions/BotoneraClubes.h"

#include "core/NombresVentanas.h"
#include "core/ProgramState.h"
#include "platform/ui/ChangeWatch.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListView.h"
#include "platform/ui/WindowOpener.h"

#include <QAction>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace condicionesclub {

QList<listas::AccionLista> accionesClubes() {
    QList<listas::AccionLista> acciones;
    const char16_t* textos[] = {u"Aceptar",   u"Grabar", u"Anular",
                                u"Modificar", u"Buscar", u"Salir"};
    for (int i = 0; i < 6; ++i) {
        const QString t = QString::fromUtf16(textos[i]);
        // The index counts from 0 and the buttons from 1, so i = 0 gives key "b1" and caption "1
        // Aceptar". conTecla is off because tecla() handles Ctrl and the digit.
        acciones << listas::AccionLista{.clave = u"b"_s + QString::number(i + 1),
                                        .tooltip = t,
                                        .leyenda = (i == 5 ? u" "_s : QString()) +
                                                   QString::number(i + 1) + u' ' + t,
                                        .conTecla = false,
                                        .texto = t};
    }
    return acciones;
}

// The base is initialised before p_, so partes.ventana is read before partes is moved from.
BotoneraClubes::BotoneraClubes(Partes partes) : QObject(partes.ventana), p_(std::move(partes)) {}

void BotoneraClubes::botones(int desde, int hasta, bool on) {
    for (int d = desde; d <= hasta; ++d) {
        p_.barra->accion(d)->setEnabled(on);
    }
}

void BotoneraClubes::alAbrir(bool hay) {
    // With no rows, "Grabar" is left alone so that a first row can be added; ejecutar checks the
    // season again in any case.
    if (!hay) {
        for (int d : {1, 3, 4, 5}) {
            p_.barra->accion(d)->setEnabled(false);
        }
    } else if (!p_.deTemporada()) {
        botones(1, 4, false);
    }
}

void BotoneraClubes::alListar(bool hayFilas) {
    if (!hayFilas) {
        botones(3, 5, false);
    }
}

void BotoneraClubes::guardado() {
    // ModoEdicion is left as it is: palclub::grabar reads it after this call to decide whether to
    // prepare the boxes for another new club.
    if (p_.s->ModoEdicion) {
        p_.entrada->hide();
        botones(2, 6, true);
        p_.lista->setFocus();
    } else {
        p_.barra->accion(1)->setEnabled(true);
    }
}

void BotoneraClubes::ejecutar(int digito, bool porTecla) {
    ProgramState& s = *p_.s;
    const bool actual = p_.deTemporada();
    const bool filas = p_.lista->rowCount() > 0;
    switch (digito) {
    case 1:
        // What was typed is stored first; a refused row keeps the entry open.
        if (actual &&
            (!p_.entrada->isVisibleTo(p_.ventana) || !p_.tecleado->changed() || p_.grabar())) {
            // Reached when the frame is closed, when nothing was typed, or when grabar() returned
            // true. The order of the tests means grabar() runs only for an open frame with
            // changes.
            cerrarEntrada();
        }
        break;
    case 2:
        if (actual) {
            // Must be cleared before the club box takes the focus below: palclub::filtrar empties
            // the other boxes on that focus only when no modification is under way.
            s.ModoEdicion = false;
            // Calling an empty std::function throws, so the optional functions are tested first.
            if (p_.dejarEdicion) {
                p_.dejarEdicion();
            }
            botones(2, 6, false);
            p_.barra->accion(1)->setEnabled(true); // "Aceptar" ends the entry
            p_.tecleado->reset();
            p_.entrada->show();
            if (p_.alta) {
                p_.alta();
            }
            p_.club->setFocus();
        }
        break;
    case 3:
        if (actual && filas) {
            p_.anular();
        }
        break;
    case 4:
        if (actual && filas) {
            if (!porTecla) {
                botones(2, 6, false);
            }
            p_.modificar();
        }
        break;
    case 5:
        if (filas) {
            p_.barra->habilitarTodas(false);
            buscar();
            // Outside the season only 5 and 6 come back on, since the others change rows.
            if (actual) {
                p_.barra->habilitarTodas(true);
            }
            botones(5, 6, true);
        }
        break;
    case 6:
        p_.ventana->reject();
        break;
    default:
        break;
    }
}

void BotoneraClubes::buscar() {
    ProgramState& s = *p_.s;
    ui::ListView* lista = p_.lista;
    s.ModoEdicion = false;
    if (p_.dejarEdicion) {
        p_.dejarEdicion();
    }
    // The search window answers through the shared state: this flag and TextoBuscado. Clearing the
    // flag first keeps an earlier accepted search from counting, and without a window service
    // nothing is looked for.
    s.BusquedaAceptada = false;
    if (s.services.windows) {
        s.services.windows->showModal(
            s.services.windows->create(QString(core::ventanas::BuscaC), p_.ventana));
    }
    if (s.BusquedaAceptada) {
        // Kept so that a failed search leaves the user on the row selected before it.
        QTreeWidgetItem* antes = lista->selectedRow();
        QTreeWidgetItem* hallada = nullptr;
        for (int i = 0; i < lista->rowCount() && !hallada; ++i) {
            if (ui::ListView::key(lista->row(i)) == s.TextoBuscado) {
                hallada = lista->row(i);
            }
        }
        if (hallada) {
            lista->clearSelection();
            lista->selectRow(hallada);
        } else {
            s.services.dialogs->message(u"Club no Encontrada"_s, ui::Buttons::Ok,
                                        ui::Icon::Information);
            if (antes) {
                lista->selectRow(antes);
            }
        }
    }
    lista->setFocus();
}

bool BotoneraClubes::tecla(QObject* o, const QKeyEvent* k) {
    // The modifiers must be exactly Ctrl, so Ctrl+Shift+3 is not taken. The digit keys are
    // consecutive, so Ctrl+3 gives 3. The key counts as taken even when ejecutar finds nothing to
    // do.
    if (k->modifiers() == Qt::ControlModifier && k->key() >= Qt::Key_1 && k->key() <= Qt::Key_6) {
        ejecutar(k->key() - Qt::Key_0, true);
        return true;
    }
    // Escape gives up what was typed, once the user agrees.
    if (o == p_.club && k->key() == Qt::Key_Escape && p_.deTemporada()) {
        // Escape is taken even if the user refuses to lose the typing; otherwise it would go on to
        // the dialog and try to close it.
        if (dejarEntrada()) {
            cerrarEntrada();
        }
        return true;
    }
    return false;
}

void BotoneraClubes::cerrarEntrada() {
    botones(2, 6, true);
    p_.entrada->hide();
    if (p_.trasAceptar) {
        p_.trasAceptar();
    }
}

bool BotoneraClubes::dejarEntrada() const {
    // isVisibleTo ignores whether the window itself is shown. Without a dialog service nobody can
    // be asked, and the answer is true.
    return !p_.entrada->isVisibleTo(p_.ventana) || !p_.s->services.dialogs ||
           p_.tecleado->mayDiscard(*p_.s->services.dialogs);
}

} // namespace condicionesclub
