/*
 * Runs the window that lists, adds, changes, deletes and searches the ring ranges of one owner, be
 * it a federation, a club or a member. Toolbar actions arrive at ejecutar, keys and focus changes
 * at filtrar, and both lead to the same editing methods. A range goes from the boxes through
 * guardar to guardarRango, after which ListarAnillas reads the list again from the database.
 * modif_ tells a change from an addition, and desdeAnterior_ and posicion_ then point to the range
 * being changed. Leaving the window writes the owner's total once more.
 */
#include "masterdata/pigeons/VentanaAnillas.h"

#include "common/anillas/Anillas.h"
#include "common/listas/BarraNumerada.h"
#include "common/lookups/Protocolo.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace pigeons {

namespace {

// One line for each of the six toolbar actions: the constructor indexes the legend from 0 to 5, so
// a shorter list would be read past its end.
const QStringList kLeyenda{u"1 Aceptar"_s,   u"2 Grabar"_s, u"3 Borrar"_s,
                           u"4 Modificar"_s, u"5 Buscar"_s, u"6 Salir"_s};

// The federation's and a member's ring ranges: one window but for its name,
// owner and caption.
VentanaAnillas::Configuracion propias(QLatin1String nombre, Dueno dueno, const QString& titulo) {
    // These values are positional and must keep the order of the fields of Configuracion. The last
    // one is c_.club, false here, so the toolbar handles the number keys itself.
    return {QString(nombre),
            dueno,
            titulo,
            u"a"_s,
            u"Borrar"_s,
            kLeyenda,
            {u"Desde"_s, u"Hasta"_s, u"Cant"_s},
            u"99-9999999"_s,
            u"¿Deseas Borrar el Registro"_s,
            false};
}

VentanaAnillas::Configuracion federacion() {
    return propias(core::ventanas::AnillaF, Dueno::Federacion, u"Federacion  "_s);
}

VentanaAnillas::Configuracion club() {
    return {QString(core::ventanas::AnillaC),
            Dueno::Club,
            u"Anillas de Club "_s,
            u"ac"_s,
            u"Anular"_s,
            // Each line beside the button its key fires: Ctrl+4 searches,
            // "Modificar" has no key.
            {u"1 Aceptar"_s, u"2 Grabar"_s, u"3 Anular"_s, {}, u"4 Buscar"_s, u"5 Salir"_s},
            {u"  Desde"_s, u"Hasta"_s, u"Cantidad"_s},
            {},
            u"¿Deseas Borrar el Registro?"_s,
            true};
}

VentanaAnillas::Configuracion socio() {
    return propias(core::ventanas::AnillaS, Dueno::Socio, u"Anillas de Socio "_s);
}

} // namespace

// The three windows differ only in the configuration they hand to the base class, which holds all
// the behaviour.
AnillaF::AnillaF(ProgramState& state, QWidget* parent)
    : VentanaAnillas(state, federacion(), parent) {}
AnillaC::AnillaC(ProgramState& state, QWidget* parent) : VentanaAnillas(state, club(), parent) {}
AnillaS::AnillaS(ProgramState& state, QWidget* parent) : VentanaAnillas(state, socio(), parent) {}

// The owner is taken from ClaveSeleccionada once, here, so the caller must set it before creating
// the window. t_ is built from c_, which therefore has to be declared before it in the class. The
// parameter c is moved from, and the body reads c_ instead.
VentanaAnillas::VentanaAnillas(ProgramState& state, Configuracion c, QWidget* parent)
    : QDialog(parent), s(state), c_(std::move(c)), t_(tablaRangos(c_.dueno)),
      clave_(s.ClaveSeleccionada.toString().trimmed()) {
    setObjectName(c_.nombre);
    setWindowTitle(c_.caption + clave_);
    const QStringList textos{u"Aceptar"_s,   u"Grabar"_s, c_.tercero,
                             u"Modificar"_s, u"Buscar"_s, u"Salir"_s};
    QList<listas::AccionLista> acciones;
    // The key of each action ends in i + 1, the same numbering from 1 to 6 that boton and ejecutar
    // use.
    for (int i = 0; i < 6; ++i) {
        // The club window maps its keys itself (Ctrl+4 searches, Ctrl+5 leaves).
        acciones << listas::AccionLista{.clave = c_.prefijo + QString::number(i + 1),
                                        .tooltip = textos[i],
                                        .leyenda = c_.leyenda[i],
                                        .conTecla = !c_.club,
                                        .texto = textos[i]};
    }
    barra_ = new listas::BarraNumerada(this, s.services.dialogs, acciones,
                                       [this](int n, bool porTecla) { ejecutar(n, porTecla); });
    auto* v = new QVBoxLayout(this);
    v->addWidget(barra_->barra());
    auto* frame1 = ui::groupBox(this, {}, u"Frame1"_s);
    auto* h1 = new QVBoxLayout(frame1);
    ListView1 = new ui::ListView(frame1);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setColumns(
        {{u"Desde"_s, 1700}, {u"Hasta"_s, 1700}, {u"Cantidad"_s, 1100, Qt::AlignRight}});
    h1->addWidget(ListView1);
    v->addWidget(frame1, 1);
    Frame3 = ui::groupBox(this, {}, u"Frame3"_s);
    auto* h3 = new QHBoxLayout(Frame3);
    Text2 = ui::lineEdit(Frame3, u"Text2"_s, 15);
    Text3 = ui::lineEdit(Frame3, u"Text3"_s, 15);
    Text4 = ui::lineEdit(Frame3, u"Text4"_s, 6);
    Text4->setReadOnly(true);
    const QList<QLineEdit*> cajas{Text2, Text3, Text4};
    for (int i = 0; i < 3; ++i) {
        h3->addWidget(ui::label(Frame3, c_.rotulos[i]));
        h3->addWidget(cajas[i]);
        cajas[i]->installEventFilter(this);
    }
    Text2->setText(c_.textoInicial);
    Text3->setText(c_.textoInicial);
    v->addWidget(Frame3);
    ui::FormBehaviour::keepEnter(Text3); // its Enter stores the range
    if (c_.club) {
        // A filter on the application sees the events of other windows too, which is why filtrar
        // checks that the widget belongs to this one.
        qApp->installEventFilter(this); // Ctrl and a digit from any of its controls
    }
    resize(ui::twipsToPixels(6400), ui::twipsToPixels(5200));

    // Opening: the buttons by the owner's ranges and the season.
    const bool actual = temporadaActual();
    const bool hay = filas() > 0;
    // Button 6 is enabled in every case. In the current season all the others are on when there
    // are ranges, and just 2 when there are none. In another season 1 and 5 are on if there are
    // ranges to look at. ListarAnillas runs afterwards and adjusts these states to what it reads.
    for (int n = 1; n <= 6; ++n) {
        boton(n)->setEnabled(n == 6 || (actual && (hay || n == 2)) ||
                             (!actual && hay && (n == 1 || n == 5)));
    }
    Frame3->hide();
    ListarAnillas();
}

QAction* VentanaAnillas::boton(int n) const {
    return barra_->accion(n);
}

bool VentanaAnillas::temporadaActual() const {
    return s.AnoTrabajo == s.AnoActual;
}

// Counts the stored ranges, not the rows of the list, so it is right even before the list is
// filled. It stays silent on an error because ListarAnillas runs the same query and reports it.
int VentanaAnillas::filas() const {
    try {
        return int(rangosDe(s.dbPal, t_, clave_).size());
    } catch (const db::Error&) {
        return 0; // a season without the table has no ranges to show
    }
}

// On a read error the list and the buttons stay as they were. An empty result leaves adding as the
// one editing action, and that in the current season only.
void VentanaAnillas::ListarAnillas() {
    QList<Rango> r;
    try {
        r = rangosDe(s.dbPal, t_, clave_);
    } catch (const db::Error& e) {
        s.services.dialogs->message(e.description(), ui::Buttons::Ok, ui::Icon::Critical,
                                    u"Aviso"_s);
        return;
    }
    if (r.isEmpty()) {
        for (int n : {1, 3, 4, 5}) {
            boton(n)->setEnabled(false);
        }
        if (temporadaActual()) {
            boton(2)->setEnabled(true);
        }
        ListView1->clearRows();
        return;
    }
    boton(1)->setEnabled(true);
    if (modif_) {
        HabilitarBotones();
    }
    ListView1->clearRows();
    for (const Rango& x : r) {
        // The row's key is the From text as stored; borrar and ModificarAnillas hand it back to
        // find the record, so it must not be normalised here.
        ListView1->addRow(x.desde, {x.desde, x.hasta, x.cantidad});
    }
    // posicion_ counts from 1 and the rows from 0: position 3 selects row 2. The upper bound
    // covers a list that has become shorter since the change began.
    if (modif_ && posicion_ >= 1 && posicion_ <= ListView1->rowCount()) {
        ListView1->selectRow(ListView1->row(posicion_ - 1));
    }
}

void VentanaAnillas::DeshabilitarBotones() {
    for (int n = 1; n <= 5; ++n) {
        boton(n)->setEnabled(false);
    }
}

// Outside the current season 2 and 3, adding and deleting, are left as they are.
void VentanaAnillas::HabilitarBotones() {
    for (int n = 1; n <= 5; ++n) {
        if (temporadaActual() || n == 1 || n == 4 || n == 5) {
            boton(n)->setEnabled(true);
        }
    }
}

// The season is checked again here, so actions 1 to 4 do nothing outside the current season even
// if their button is enabled. Searching and leaving work in any season.
void VentanaAnillas::ejecutar(int n, bool porTecla) {
    const bool actual = temporadaActual();
    switch (n) {
    case 1:
        if (actual) {
            aceptarEntrada();
        }
        break;
    case 2:
        if (actual) {
            empezarAlta();
        }
        break;
    case 3:
        if (actual) {
            borrar(true);
        }
        break;
    case 4:
        if (actual && ListView1->selectedRow()) {
            DeshabilitarBotones();
            ModificarAnillas();
        }
        break;
    case 5:
        // The buttons go off before the search opens and come back when it has ended, all five in
        // the current season and only 5 in another.
        DeshabilitarBotones();
        BuscarEnLista();
        if (actual) {
            HabilitarBotones();
        }
        boton(5)->setEnabled(true);
        // A search started by key also ends a change under way: with modif_ false, guardar passes
        // an empty earlier From and the range would be added.
        if (porTecla) {
            modif_ = false;
        }
        break;
    case 6:
        close();
        break;
    default:
        break;
    }
}

// Text3 still equal to textoInicial means that nothing was typed, so nothing is stored. When
// guardar refuses, the boxes stay open with their text. The ranges are counted after the storing,
// so a first range just added already enables 3, 4 and 5.
void VentanaAnillas::aceptarEntrada() {
    // A range typed but not yet stored is stored now, or stays to be mended.
    if (Frame3->isVisible() && !Text3->text().isEmpty() && Text3->text() != c_.textoInicial &&
        !guardar()) {
        return;
    }
    Frame3->hide();
    boton(2)->setEnabled(true);
    boton(6)->setEnabled(true);
    const bool hay = filas() > 0;
    for (int n : {3, 4, 5}) {
        boton(n)->setEnabled(hay);
    }
    if (hay) {
        boton(1)->setEnabled(true);
    }
}

// modif_ is cleared before the focus moves, because filtrar empties the boxes when Text2 gains the
// focus and no change is under way.
void VentanaAnillas::empezarAlta() {
    modif_ = false;
    for (int n : {2, 3, 4, 5}) {
        boton(n)->setEnabled(false);
    }
    boton(1)->setEnabled(true);
    Frame3->show();
    Text2->setFocus();
}

void VentanaAnillas::borrar(bool preguntar) {
    QTreeWidgetItem* fila = ListView1->selectedRow();
    if (!fila) {
        return;
    }
    if (preguntar && s.services.dialogs->destructive(c_.pregunta, ui::Icon::Question,
                                                     u"Pregunta"_s) != ui::Answer::Yes) {
        return;
    }
    // The position and the key are read while the row still exists, and the row leaves the list
    // only after the database call has come back without an error.
    const int pos = ListView1->indexOfTopLevelItem(fila);
    try {
        borrarRango(s.dbPal, t_, clave_, ui::ListView::key(fila));
    } catch (const db::Error& e) {
        s.services.dialogs->message(e.description(), ui::Buttons::Ok, ui::Icon::Critical,
                                    u"Aviso"_s);
        return;
    }
    ListView1->removeRow(fila);
    if (ListView1->rowCount() > 0) {
        // The row that moves into the gap is selected, or the new last one: after deleting row 2
        // of rows 0 to 2, two remain and qMin(2, 1) selects row 1.
        ListView1->selectRow(ListView1->row(qMin(pos, ListView1->rowCount() - 1)));
    }
}

// modif_ must be true before Text2 takes the focus, or filtrar would empty the boxes just filled.
// desdeAnterior_ keeps the stored From, which still finds the record after the user has typed
// another one. Of the buttons 1 to 5 that ejecutar turned off, only 1 comes back, to accept the
// change.
void VentanaAnillas::ModificarAnillas() {
    QTreeWidgetItem* fila = ListView1->selectedRow();
    if (!fila) {
        return;
    }
    modif_ = true;
    posicion_ = ListView1->indexOfTopLevelItem(fila) + 1;
    desdeAnterior_ = ui::ListView::key(fila);
    Frame3->show();
    Text2->setText(fila->text(0));
    Text3->setText(fila->text(1));
    Text4->setText(fila->text(2));
    Text2->setFocus();
    boton(1)->setEnabled(true);
}

// The ring found is handed over in s.TextoBuscado and is compared with the From of each row,
// ignoring letter case. The first match is selected; without one, the earlier selection is put
// back.
void VentanaAnillas::BuscarEnLista() {
    if (!lookups::pedirBusqueda(s, lookups::TipoBusqueda::Anilla, this)) {
        ListView1->setFocus();
        return;
    }
    QTreeWidgetItem* antes = ListView1->selectedRow();
    // The search hands the ring without leading zeros; ranges keep them as typed.
    for (int i = 0; i < ListView1->rowCount(); ++i) {
        QTreeWidgetItem* f = ListView1->row(i);
        if (anillas::QuitarCerosAnilla(f->text(0).trimmed())
                .compare(s.TextoBuscado, Qt::CaseInsensitive) == 0) {
            ListView1->clearSelection();
            ListView1->selectRow(f);
            ListView1->setFocus();
            return;
        }
    }
    s.services.dialogs->message(u"Club no Encontrada"_s, ui::Buttons::Ok, ui::Icon::Information);
    if (antes) {
        ListView1->selectRow(antes);
    }
    ListView1->setFocus();
}

// Returns true only when the range has been stored, which aceptarEntrada relies on to close the
// boxes. Both texts are normalised first, since Enter in Text3 gets here without that box losing
// the focus and limiteValido accepts only the form with a dash.
bool VentanaAnillas::guardar() {
    Text2->setText(NormalizarLimite(Text2->text()));
    Text3->setText(NormalizarLimite(Text3->text()));
    if (!limiteValido(Text2->text()) || !limiteValido(Text3->text())) {
        s.services.dialogs->aviso(u"Anilla Incorrecta"_s);
        // Back to the box to mend, keeping what was typed.
        devolviendo_ = true;
        (limiteValido(Text2->text()) ? Text3 : Text2)->setFocus();
        // The flag covers just the setFocus call, so that a later entry into Text2 while adding
        // empties the boxes again.
        devolviendo_ = false;
        return false;
    }
    try {
        // While changing, the earlier From leaves the range itself out of the overlap check;
        // without it, 24-100 to 24-150 could not be widened to 24-160, as it would clash with its
        // own stored rings. An addition passes an empty text and is checked against every stored
        // range that has valid limits.
        if (const QString r = rechazoRango(s.dbPal, t_, clave_, modif_ ? desdeAnterior_ : QString(),
                                           Text2->text(), Text3->text());
            !r.isEmpty()) {
            s.services.dialogs->aviso(r);
            devolviendo_ = true;
            Text3->setFocus();
            devolviendo_ = false;
            return false;
        }
        Text4->setText(QString::number(cantidadRango(Text2->text(), Text3->text())));
        guardarRango(s.dbPal, t_, clave_, modif_ ? desdeAnterior_ : QString(), Text2->text(),
                     Text3->text());
    } catch (const db::Error& e) {
        s.services.dialogs->message(e.description(), ui::Buttons::Ok, ui::Icon::Critical,
                                    u"Aviso"_s);
        return false;
    }
    // Runs while modif_ still tells a change from an addition, so a changed range is selected
    // again in the refreshed list.
    ListarAnillas();
    if (modif_) {
        Frame3->hide();
        HabilitarBotones();
    } else {
        // Ready for the next range.
        Text2->clear();
        Text3->clear();
        Text4->clear();
        Text2->setFocus();
    }
    return true;
}

bool VentanaAnillas::eventFilter(QObject* o, QEvent* e) {
    // Keys, clicks and boxes left are the user's actions: under the guard.
    return ui::guardEvent(s.services.dialogs, e, [&] { return filtrar(o, e); });
}

// Returns true to consume an event and otherwise passes it on to QDialog, so the boxes still
// receive their focus events. The object may not be a widget, in which case w is null and the club
// keys are skipped.
bool VentanaAnillas::filtrar(QObject* o, QEvent* e) {
    const QEvent::Type t = e->type();
    auto* w = qobject_cast<QWidget*>(o);
    if (c_.club && t == QEvent::KeyPress && w && w->window() == this) {
        // The club window's keys: 1 accept, 2 add, 3 delete, 4 search, 5 leave.
        const auto* k = static_cast<QKeyEvent*>(e);
        // The modifiers must be exactly Ctrl: Ctrl+Shift+1 does not match, nor does a keypad
        // digit, which carries a modifier of its own. A key that matches is consumed even when the
        // season keeps it from doing anything.
        if (k->modifiers() == Qt::ControlModifier && k->key() >= Qt::Key_1 &&
            k->key() <= Qt::Key_5) {
            const int d = k->key() - Qt::Key_0;
            const bool actual = temporadaActual();
            if (d == 1) {
                Frame3->hide();
                for (int n : {2, 3, 4}) {
                    boton(n)->setEnabled(actual);
                }
                boton(5)->setEnabled(true);
                boton(6)->setEnabled(true);
            } else if (d == 2 && actual) {
                empezarAlta();
            } else if (d == 3 && actual) {
                borrar(true); // asks, as its button does
            } else if (d == 4) {
                // Key 4 stands for button 5, so the numbers differ here. The buttons that ejecutar
                // has just enabled again are then turned off; in the current season Ctrl+1 brings
                // them back.
                ejecutar(5, true);
                for (int n : {2, 3, 4}) {
                    boton(n)->setEnabled(false);
                }
            } else if (d == 5) {
                close();
            }
            return true;
        }
    }
    if (o == Text3 && t == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // The key is consumed whether or not the range was stored, so Tab does not carry the focus
        // away from a range still to be mended. Shift+Tab arrives as another key and moves back as
        // usual.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
            guardar();
            return true;
        }
    } else if (o == Text2 && t == QEvent::FocusIn && ui::isOwnFocusChange(e)) {
        // Entering Text2 while adding starts a new range with empty boxes. A change keeps its
        // values, and so does a refused range that guardar sends back.
        if (!modif_ && !devolviendo_) {
            Text2->clear();
            Text3->clear();
            Text4->clear();
        }
        Text2->selectAll();
    } else if (o == Text2 && t == QEvent::FocusOut && ui::isOwnFocusChange(e) &&
               !Text2->text().isEmpty()) {
        Text2->setText(NormalizarLimite(Text2->text()));
    }
    return QDialog::eventFilter(o, e);
}

// Reports a database error and does not let it out, so that done can go on to close the window.
void VentanaAnillas::escribirTotal_() {
    try {
        escribirTotal(s.dbPal, t_, clave_);
    } catch (const db::Error& e) {
        s.services.dialogs->message(e.description(), ui::Buttons::Ok, ui::Icon::Critical,
                                    u"Aviso"_s);
    }
}

// close and reject both end here in QDialog. The flag is set before the write, so the total is
// written once even if done is called again, for instance while the error message is open.
void VentanaAnillas::done(int r) {
    if (!totalEscrito_) {
        totalEscrito_ = true;
        escribirTotal_();
    }
    QDialog::done(r);
}

} // namespace pigeons
