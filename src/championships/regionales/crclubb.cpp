/*
 * Maintains the table of club teams: a list of teams, and a frame of five boxes to add or modify
 * one. Most of the work is driven by focus, through eventFilter(): leaving the club box checks the
 * club, leaving the first two licence boxes looks up the member, and leaving the third stores the
 * team. `s.ModoEdicion` decides between adding and modifying, and `filaModificada_` names the row
 * being rewritten. `ocupado_` is raised while a check or save runs, so that the focus moves it
 * causes do not start another. After a save, llenar() reloads the list from the database.
 */
#include "championships/regionales/crclubb.h"

#include "championships/regionales/ClubRegional.h"
#include "championships/regionales/EquiposClub.h"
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
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {
// List columns.
enum Columna { CClub, CNombre, CLic1, CLic2, CLic3 };
} // namespace

crclubb::crclubb(ProgramState& state, QWidget* parent)
    : MantenimientoEquipo(state, parent, Nombre, u"Equipo del Club"_s) {
    Label7 = ui::label(this, {}, u"Label7"_s);
    Label8 = ui::label(this, {}, u"Label8"_s);
    Label9 = ui::label(this, {}, u"Label9"_s);
    ListView1->setColumns({{u"Club"_s, 800},
                           {u"Nombre"_s, 2600},
                           {u"Lic1"_s, 1200},
                           {u"Lic2."_s, 1200},
                           {u"Lic3"_s, 1200}});

    const QList<QLineEdit*> cajas = crearFrame({0, 5, 2, 2, 2});
    Text1 = cajas[0];
    Text2 = cajas[1];
    Text3 = cajas[2];
    Text4 = cajas[3];
    Text5 = cajas[4];
    const db::TextWidths ancho(s.dbPal, u"crclub"_s);
    // The limit is the width of the database field, or 4 characters when no width is known.
    ui::limitTo(Text1, ancho(u"club"_s) > 0 ? ancho(u"club"_s) : 4);
    for (QLineEdit* t : {Text3, Text4, Text5}) {
        ui::limitTo(t, 10);
        t->installEventFilter(this);
    }
    // The club's name is the window's to fill.
    Text2->setReadOnly(true);
    // Without focus the name box is skipped by Tab, so leaving the club leads on to the licences.
    Text2->setFocusPolicy(Qt::NoFocus);
    Text1->setFixedWidth(ui::twipsToPixels(900));
    // The club box and the list need the filter as well: one for checking the club, the other for
    // refreshing the member lines when it gets the focus.
    Text1->installEventFilter(this);
    ListView1->installEventFilter(this);
    connect(ListView1, &QTreeWidget::currentItemChanged, this, [this] { mostrarLineas(); });

    colocar({Label7, Label8, Label9}, 8960, 8000);

    bool hay = false;
    try {
        hay = !leerEquiposClub(s.dbPal).isEmpty();
    } catch (const db::Error& e) {
        avisoError(e.description());
    }
    // The button states come from a separate read, which counts a failure as having no teams.
    habilitarAlAbrir(hay);
    llenar();
}

// Reloads teams and club names. Both reads come before the list is cleared, so a failure leaves
// the earlier rows in place.
void crclubb::llenar() {
    QList<EquipoClub> filas;
    QHash<QString, QString> nombres;
    try {
        filas = leerEquiposClub(s.dbPal);
        nombres = nombresClubes(s.dbPal);
    } catch (const db::Error& e) {
        avisoError(e.description());
        return;
    }
    if (filas.isEmpty()) {
        habilitar({3, 4, 5}, false);
        ListView1->clearRows();
        mostrarLineas();
        return;
    }
    // Clearing and refilling would fire currentItemChanged and look up members for passing rows.
    // With signals blocked, the lines are refreshed once by the explicit call at the end.
    const QSignalBlocker quieto(ListView1);
    ListView1->clearRows();
    for (const EquipoClub& e : filas) {
        // The row's key is the team's row number in the table, which modifying and deleting read
        // back. A club without a known name gets an empty cell.
        ListView1->addRow(QString::number(e.fila), {e.club, nombres.value(e.club.trimmed()),
                                                    e.licencia1, e.licencia2, e.licencia3});
    }
    seleccionarPosicion();
    mostrarLineas();
}

// Describes the selected team's three members. The same labels serve completarLicencia() while
// licences are being typed.
void crclubb::mostrarLineas() {
    QTreeWidgetItem* fila = ListView1->selectedRow();
    if (!fila) {
        return;
    }
    try {
        Label7->setText(lineaSocioEquipo(s.dbPal, fila->text(CLic1)));
        Label8->setText(lineaSocioEquipo(s.dbPal, fila->text(CLic2)));
        Label9->setText(lineaSocioEquipo(s.dbPal, fila->text(CLic3)));
    } catch (const db::Error& e) {
        avisoError(e.description());
    }
}

// The member lines still describe the row selected in the list, so they are emptied for the new
// team.
void crclubb::empezarAlta() {
    MantenimientoEquipo::empezarAlta();
    for (QLabel* l : {Label7, Label8, Label9}) {
        l->clear();
    }
}

void crclubb::empezarModificacion(bool porTecla) {
    QTreeWidgetItem* fila = empezarEdicion(porTecla);
    if (!fila) {
        return;
    }
    // Remembers which row to rewrite, since the club code itself may be changed in the frame.
    filaModificada_ = ui::ListView::key(fila).toLongLong();
    Frame2->show();
    Text1->setText(fila->text(CClub));
    Text2->setText(fila->text(CNombre));
    Text2->setCursorPosition(0);
    Text3->setText(fila->text(CLic1));
    Text4->setText(fila->text(CLic2));
    Text5->setText(fila->text(CLic3));
    // Focus moves only after the boxes are filled. Edit mode must already be on here, because
    // outside it the club box clears all five boxes on getting the focus.
    Text1->setFocus();
    Text1->selectAll();
}

// Checks the typed club as the box is left; a blank box or a pending club lookup is not tested.
// Both tests run in turn, so a club that already has a team still gets its name filled in. Either
// refusal sends the user back to the box, provided the frame is still showing.
void crclubb::probarClub() {
    const QString club = Text1->text();
    if (club.isEmpty() || s.AyudaClub) {
        return;
    }
    bool volver = false;
    try {
        // A modification is refused another team's club, as an addition is.
        if (clubEnEquipos(s.dbPal, club, s.ModoEdicion ? filaModificada_ : 0)) {
            s.services.dialogs->aviso(u"Club Existente "_s);
            volver = true;
        }
        const QHash<QString, QString> nombres = nombresClubes(s.dbPal);
        const auto n = nombres.constFind(club.trimmed());
        if (n == nombres.constEnd()) {
            s.services.dialogs->aviso(u"No Existe el Club"_s);
            volver = true;
        } else {
            Text2->setText(n.value());
            Text2->setCursorPosition(0);
        }
    } catch (const db::Error& e) {
        avisoError(e.description());
        return;
    }
    if (volver && Frame2->isVisible()) {
        Text1->setFocus();
    }
}

// Boxes 0, 1 and 2 are Text3, Text4 and Text5, paired with Label7, Label8 and Label9. An empty
// second or third licence becomes "0", which guardar() treats as no member; an empty first one
// stays empty.
void crclubb::completarLicencia(int caja) {
    QLineEdit* t = caja == 0 ? Text3 : caja == 1 ? Text4 : Text5;
    QLabel* l = caja == 0 ? Label7 : caja == 1 ? Label8 : Label9;
    if (t->text().isEmpty()) {
        if (caja > 0) {
            t->setText(u"0"_s);
        }
        return;
    }
    try {
        l->setText(lineaSocioEquipo(s.dbPal, t->text()));
    } catch (const db::Error& e) {
        avisoError(e.description());
    }
}

// Validates and stores the frame. True means the team was stored or there was nothing to store;
// false means a refusal or a database error, with the frame left open.
bool crclubb::guardar() {
    // Must precede building `e`: the third box may still be empty, and this is what turns it into
    // "0".
    completarLicencia(2);
    const EquipoClub e{Text1->text(), Text3->text(), Text4->text(), Text5->text()};
    const auto vacia = [](const QString& l) {
        return l.trimmed().isEmpty() || l.trimmed() == u"0"_s;
    };
    // An empty frame passed through is no team.
    if (e.club.trimmed().isEmpty() && vacia(e.licencia1) && vacia(e.licencia2) &&
        vacia(e.licencia3)) {
        return true;
    }
    const QString lic[3] = {e.licencia1.trimmed(), e.licencia2.trimmed(), e.licencia3.trimmed()};
    for (int i = 0; i < 3; ++i) {
        for (int j = i + 1; j < 3; ++j) {
            // Compares the pairs 1-2, 1-3 and 2-3 without regard to case, skipping absent members
            // so that two "0" entries do not clash. The focus goes to the later box of the pair:
            // if the first and third match, j is 2 and Text5 gets it.
            if (!vacia(lic[i]) && lic[i].compare(lic[j], Qt::CaseInsensitive) == 0) {
                // One member twice would count his races in two groups.
                s.services.dialogs->aviso(u"Socio Existente "_s);
                (j == 1 ? Text4 : Text5)->setFocus();
                return false;
            }
        }
    }
    // Read once, so the check, the save and the closing steps all follow the same mode.
    const bool modificar = s.ModoEdicion;
    try {
        // Repeated here because probarClub() only warns and moves the focus; it does not stop a
        // later save. Row 0 stands for a new team.
        if (!e.club.isEmpty() && clubEnEquipos(s.dbPal, e.club, modificar ? filaModificada_ : 0)) {
            s.services.dialogs->aviso(u"Club Existente "_s);
            Text1->setFocus();
            return false;
        }
        if (modificar && filaModificada_ == 0) {
            // The row chosen for modification is gone: nothing to rewrite.
        } else {
            guardarEquipoClub(s.dbPal, modificar ? filaModificada_ : 0, e);
        }
    } catch (const db::Error& err) {
        avisoError(err.description());
        return false;
    }
    llenar();
    if (modificar) {
        ocultarFrame();
    } else {
        boton(1)->setEnabled(true);
        // Additions continue one after another: this focus makes eventFilter() clear the five
        // boxes for the next team.
        Text1->setFocus();
    }
    return true;
}

void crclubb::cerrarFrame() {
    // What was typed is stored first; an empty frame stores nothing.
    if (Frame2->isVisible()) {
        // guardar() can move the focus between boxes; without the flag, leaving one would start
        // another check or save.
        ocupado_ = true;
        guardar();
        ocupado_ = false;
    }
    ocultarFrame();
}

void crclubb::borrar() {
    borrarSeleccionada(u"Deseas Borrar el Club "_s, [this](QTreeWidgetItem* fila) {
        // The key identifies the exact table row, whatever club code it shows.
        borrarEquipoClub(s.dbPal, ui::ListView::key(fila).toLongLong());
    });
}

// Routes the events of the list and the four editable boxes; anything else goes straight to
// QDialog.
bool crclubb::eventFilter(QObject* o, QEvent* e) {
    if (o == ListView1) {
        if (e->type() == QEvent::FocusIn) {
            mostrarLineas();
        }
        return QDialog::eventFilter(o, e);
    }
    const int caja = o == Text3 ? 0 : o == Text4 ? 1 : o == Text5 ? 2 : -1;
    if (o != Text1 && caja < 0) {
        return QDialog::eventFilter(o, e);
    }
    // Only the four line edits get this far, which is what makes the cast valid.
    auto* t = static_cast<QLineEdit*>(o);
    return ui::guardEvent(s.services.dialogs, e, [&] {
        if (e->type() == QEvent::FocusIn && ui::isOwnFocusChange(e)) {
            if (o == Text1) {
                // Getting the focus back ends the club lookup, so the next exit is tested again.
                s.AyudaClub = false;
                if (!s.ModoEdicion) {
                    for (QLineEdit* b : {Text1, Text2, Text3, Text4, Text5}) {
                        b->clear();
                    }
                }
            }
            t->selectAll();
        } else if (e->type() == QEvent::FocusOut && ui::isOwnFocusChange(e) &&
                   Frame2->isVisible() && !ocupado_) {
            ocupado_ = true;
            if (o == Text1) {
                probarClub();
            } else if (s.AyudaSocio) {
                // Left for the members' lookup.
            } else if (caja < 2) {
                completarLicencia(caja);
            } else {
                // Leaving the third licence completes the entry, so the whole team is stored
                // without a save button.
                guardar();
            }
            ocupado_ = false;
        } else if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Escape && o == Text1) {
                if (abierta()) {
                    ocultarFrame(); // what was typed is given up
                }
                // Consumed even with the frame closed, so the key does not reach the dialog, where
                // Escape would close it.
                return true;
            }
            if (k->key() == Qt::Key_F1 && k->modifiers() == Qt::NoModifier) {
                if (abierta()) {
                    // A lookup is a reference list: leaving the box for it
                    // tests nothing and stores nothing (its flag is up).
                    lookups::abrirAyuda(
                        s, o == Text1 ? lookups::Ayuda::Club : lookups::Ayuda::Socio, t);
                }
                return true;
            }
        }
        return false;
    });
}

} // namespace campeonatos
