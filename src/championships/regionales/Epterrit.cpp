/*
 * Keeps the territorial team's list and its record frame, where the licence box drives everything.
 * Leaving that box, or closing the frame with text in it, runs probarLicencia, which tests the
 * licence, fills the name and club and passes on to guardar; guardar writes the row, refills the
 * list and hides the frame. Whether a row is added or rewritten depends on s.ModoEdicion and
 * filaModificada_, so the start of an addition or modification must set them before the box is
 * left. probando_ marks a test in progress, so that focus lost meanwhile does not start another.
 */
#include "championships/regionales/Epterrit.h"

#include "championships/regionales/EquipoTerritorial.h"
#include "common/listas/BarraNumerada.h"
#include "common/lookups/Protocolo.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace campeonatos {

Epterrit::Epterrit(ProgramState& state, QWidget* parent)
    : MantenimientoEquipo(state, parent, Nombre, u"Equipo para el Campto Territorial"_s) {
    ListView1->setColumns({{u"Lic"_s, 1300}, {u"Nombre"_s, 3800}, {u"Club"_s, 2000}});

    const QList<QLineEdit*> cajas = crearFrame({2, 5, 3});
    Text1 = cajas[0];
    Text2 = cajas[1];
    Text3 = cajas[2];
    const db::TextWidths ancho(s.dbPal, u"eterritorial"_s);
    ui::limitTo(Text1, 10);
    // A width of 0 or less counts as unknown: the name box then takes 50 and the club box 15.
    ui::limitTo(Text2, ancho(u"socio"_s) > 0 ? ancho(u"socio"_s) : 50);
    ui::limitTo(Text3, ancho(u"club"_s) > 0 ? ancho(u"club"_s) : 15);
    Text1->installEventFilter(this);
    colocar({}, 8500, 4000);

    // `hay` stays false when the read fails, so the buttons open as for an empty table.
    bool hay = false;
    try {
        hay = !leerEquipoTerritorial(s.dbPal).isEmpty();
    } catch (const db::Error& e) {
        avisoError(e.description());
    }
    habilitarAlAbrir(hay);
    llenar();
}

void Epterrit::llenar() {
    QList<MiembroTerritorial> filas;
    try {
        filas = leerEquipoTerritorial(s.dbPal);
    } catch (const db::Error& e) {
        avisoError(e.description());
        return;
    }
    if (filas.isEmpty()) {
        habilitar({3, 4, 5}, false);
        return;
    }
    ListView1->clearRows();
    for (const MiembroTerritorial& m : filas) {
        // The licence goes in twice: as the row's key, which modifying and deleting look up again,
        // and as the text of the first column.
        ListView1->addRow(m.licencia, {m.licencia, m.socio, m.club});
    }
    seleccionarPosicion();
}

void Epterrit::empezarModificacion(bool porTecla) {
    QTreeWidgetItem* fila = empezarEdicion(porTecla);
    if (!fila) {
        return;
    }
    try {
        // A licence no longer in the table gives 0, as a failed read does below. guardar takes 0
        // during a modification as a deleted row, so it never turns into an insert.
        filaModificada_ = filaDeLicencia(s.dbPal, ui::ListView::key(fila));
    } catch (const db::Error& e) {
        avisoError(e.description());
        filaModificada_ = 0;
    }
    Frame2->show();
    Text1->setText(fila->text(0));
    Text2->setText(fila->text(1));
    Text3->setText(fila->text(2));
    // The focus-in handler clears the three boxes unless s.ModoEdicion is set. empezarEdicion has
    // set it by now, so the texts just filled in stay.
    Text1->setFocus();
    Text1->selectAll();
}

// Both tests run before the answer is given: a licence already in the team still has its name and
// club filled in, and one that is also unknown brings two notices.
bool Epterrit::probarLicencia() {
    const QString licencia = Text1->text();
    // An empty box passes without storing, so the user can leave it.
    if (licencia.isEmpty()) {
        return true;
    }
    bool refusado = false;
    SocioTerritorial socio;
    try {
        // A modification is refused a licence another row holds, as an addition is.
        if (licenciaEnEquipo(s.dbPal, licencia, s.ModoEdicion ? filaModificada_ : 0)) {
            s.services.dialogs->aviso(u"Socio Existente "_s);
            refusado = true;
        }
        socio = socioTerritorial(s.dbPal, licencia);
    } catch (const db::Error& e) {
        avisoError(e.description());
        return false;
    }
    if (!socio.existe) {
        s.services.dialogs->aviso(u"No Existe el Socio"_s);
        refusado = true;
    } else {
        Text2->setText(socio.nombre);
        Text3->setText(socio.club);
    }
    if (refusado) {
        return false;
    }
    // The true that follows says the tests passed, not that the row was written: guardar reports
    // its own database errors and returns nothing.
    guardar();
    return true;
}

void Epterrit::guardar() {
    const bool modificar = s.ModoEdicion;
    try {
        if (modificar && filaModificada_ == 0) {
            // Thrown inside the try, so it takes the same path as an update that finds its row
            // gone.
            throw db::recordDeleted(); // no row was found to modify
        }
        guardarMiembroTerritorial(s.dbPal, modificar ? filaModificada_ : 0,
                                  {Text1->text(), Text2->text(), Text3->text()});
    } catch (const db::Error& e) {
        avisoError(e.description());
        // After other errors the frame stays open with what was typed. A deleted row goes on to
        // the refill, since there is nothing left to rewrite.
        if (e.number() != db::Error::RecordDeleted) {
            return;
        }
        // The row is gone: the list shows the table as it now stands.
    }
    llenar();
    if (!modificar) {
        // ocultarFrame turns on buttons 2 to 6 and does not touch 1, so "Aceptar" stays off after
        // an addition.
        boton(1)->setEnabled(false);
    }
    ocultarFrame();
}

void Epterrit::cerrarFrame() {
    if (Frame2->isVisible() && !Text1->text().isEmpty()) {
        // The licence typed is tested and stored as on leaving its box; a
        // refused one is said and the frame closes without storing it.
        probando_ = true;
        probarLicencia();
        probando_ = false;
    }
    ocultarFrame();
}

void Epterrit::borrar() {
    borrarSeleccionada(u"Deseas Borrar el Socio "_s, [this](QTreeWidgetItem* fila) {
        // A licence not found gives 0 and skips the delete; borrarSeleccionada still takes the
        // line off the list.
        if (const qint64 f = filaDeLicencia(s.dbPal, ui::ListView::key(fila))) {
            borrarMiembroTerritorial(s.dbPal, f);
        }
    });
}

bool Epterrit::eventFilter(QObject* o, QEvent* e) {
    if (o != Text1) {
        return QDialog::eventFilter(o, e);
    }
    return ui::guardEvent(s.services.dialogs, e, [&] {
        if (e->type() == QEvent::FocusIn && ui::isOwnFocusChange(e)) {
            s.AyudaClub = false;
            if (!s.ModoEdicion) {
                Text1->clear();
                Text2->clear();
                Text3->clear();
            }
            Text1->selectAll();
        } else if (e->type() == QEvent::FocusOut && ui::isOwnFocusChange(e) &&
                   Frame2->isVisible() && !probando_ && !s.AyudaClub) {
            // A notice shown by the test can take the focus too; the flag keeps that focus-out
            // from testing again.
            probando_ = true;
            if (!probarLicencia()) {
                Text1->setFocus();
            }
            probando_ = false;
        } else if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Escape) {
                if (abierta()) {
                    cerrarFrame();
                }
                // Escape and F1 are consumed even when the season is not open; they just do
                // nothing then.
                return true;
            }
            if (k->key() == Qt::Key_F1 && k->modifiers() == Qt::NoModifier) {
                if (abierta()) {
                    // Set before the help opens, so the focus it takes from the box does not test
                    // a half-typed licence. The next focus-in clears it.
                    s.AyudaClub = true;
                    lookups::abrirAyuda(s, lookups::Ayuda::Socio, Text1);
                }
                return true;
            }
        }
        return false;
    });
}

} // namespace campeonatos
