/*
 * Builds the list and entry row of a race's baskets on top of VentanaClubes and hands that base
 * the callbacks behind its actions. Starting a change copies the selected row into the boxes and
 * keeps its club and basket in anterior_; grabar passes the typed row to guardarCesta and refills
 * the list. Meanwhile filtrar looks up the club name, fills blank seals and stores from the last
 * box. ModoEdicion in the shared state decides between change and add.
 */
#include "races/baskets/pcesta.h"

#include "common/listas/BarraNumerada.h"
#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "platform/db/Error.h"
#include "platform/ui/ChangeWatch.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"
#include "races/baskets/CestasDatos.h"
#include "races/clubconditions/BotoneraClubes.h"
#include "races/clubconditions/PalclubDatos.h"
#include "races/racelist/Concurso1.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace cestas {

pcesta::pcesta(ProgramState& state, QWidget* parent)
    : VentanaClubes(state, parent, Nombre, u"Prescinto Cesta"_s,
                    u"Mantenimiento de Prescinto ,Cesta"_s, state.ClaveSeleccionada.toString()) {
    auto* h = new QHBoxLayout(this);
    h->addWidget(crearBarra(true)->barra());
    auto* v = new QVBoxLayout;
    h->addLayout(v, 1);

    auto* titulo = ui::label(this, u"Mantenimiento de Cestas y Prescintos"_s, u"Label7"_s);
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    titulo->setFont(f);
    titulo->setAlignment(Qt::AlignCenter);
    v->addWidget(titulo);

    // The column order matters: PrepararModificacion copies columns 0 to 6 into the boxes by
    // position, and column 2 is read back as the basket half of the key.
    crearLista({{u"Club"_s, 700, Qt::AlignLeft},
                {u"Nombre"_s, 2800, Qt::AlignLeft},
                {u"Cesta"_s, 700, Qt::AlignRight},
                {u"P1"_s, 1300, Qt::AlignLeft},
                {u"P2."_s, 1300, Qt::AlignLeft},
                {u"P3"_s, 1300, Qt::AlignLeft},
                {u"P4"_s, 1300, Qt::AlignLeft}});
    v->addWidget(ListView1, 1);

    QGridLayout* g = crearEntrada();
    Text3 = ui::lineEdit(Frame2, u"Text3"_s, 3);
    Text4 = ui::lineEdit(Frame2, u"Text4"_s, 15);
    Text5 = ui::lineEdit(Frame2, u"Text5"_s, 15);
    // Text7 holds P3 and Text6 holds P4, so the boxes run 3, 4, 5, 7, 6 on screen, in the tab
    // order and in the stored seals. Swapping the two in one place would exchange seals.
    Text7 = ui::lineEdit(Frame2, u"Text7"_s, 15);
    Text6 = ui::lineEdit(Frame2, u"Text6"_s, 15);
    ponerCajas(g, {{u"Club", Text1},
                   {u"Nombre", Text2},
                   {u"Cesta", Text3},
                   {u"P1", Text4},
                   {u"P2", Text5},
                   {u"P3", Text7},
                   {u"P4", Text6}});
    g->setColumnStretch(1, 3);
    for (int c : {3, 4, 5, 6}) {
        g->setColumnStretch(c, 2);
    }
    Frame2->hide();
    v->addWidget(Frame2);
    setTabOrder(ListView1, Text1);
    for (auto [a, b] : {std::pair{Text1, Text3},
                        {Text3, Text4},
                        {Text4, Text5},
                        {Text5, Text7},
                        {Text7, Text6}}) {
        setTabOrder(a, b);
    }
    // The callbacks use the list and the boxes, so they are handed over once those exist. Leaving
    // an edit drops anterior_, so its key cannot serve a later one.
    terminar({.anular = [this] { anular(); },
              .modificar = [this] { PrepararModificacion(); },
              .grabar = [this] { return grabar(); },
              .alta = [this] { vaciarEntrada(); },
              .dejarEdicion = [this] { anterior_.reset(); },
              .trasAceptar = [this] { ListView1->setFocus(); }});
    resize(ui::twipsToPixels(10900), ui::twipsToPixels(9900));

    botonera_->alAbrir(hayCestas(s.dbPal));
    ListarCestasConcurso();
    ListView1->setFocus();
}

bool pcesta::deTemporada() const {
    return core::temporadaAbierta(s);
}

// May throw db::Error: at opening the window then does not open, after a
// store the action's guard says so.
void pcesta::ListarCestasConcurso() {
    if (llenarLista(filasCestasConcurso(s.dbPal, codigo_))) {
        seleccionarPosicion();
    }
}

void pcesta::anular() {
    QTreeWidgetItem* fila = ListView1->selectedRow();
    if (!fila) {
        return;
    }
    if (s.services.dialogs->destructive(u"Deseas Borrar la Cesta "_s, ui::Icon::None, u"Aviso"_s) !=
        ui::Answer::Yes) {
        return;
    }
    // The database row goes first: if the delete throws, quitarFila is not reached and the list
    // still shows the basket.
    borrarCesta(s.dbPal, codigo_, ui::ListView::key(fila), fila->text(2));
    quitarFila(fila);
}

void pcesta::PrepararModificacion() {
    QTreeWidgetItem* fila = ListView1->selectedRow();
    if (!fila) {
        return;
    }
    s.ModoEdicion = true;
    // Positions count from 1 here: the top row, index 0, is kept as 1.
    posicion_ = ListView1->indexOfTopLevelItem(fila) + 1;
    // Taken from the row before the boxes can be edited, because club and basket may both be
    // retyped and the stored row must still be found under its old pair.
    anterior_ = std::pair{ui::ListView::key(fila), fila->text(2)};
    Frame2->show();
    QLineEdit* c[] = {Text1, Text2, Text3, Text4, Text5, Text7, Text6};
    for (int i = 0; i < 7; ++i) {
        c[i]->setText(fila->text(i));
    }
    tecleado_->reset();
    Text1->setFocus();
    Text1->selectAll();
}

void pcesta::vaciarEntrada() {
    for (QLineEdit* c : {Text1, Text2, Text3, Text4, Text5, Text7, Text6}) {
        c->clear();
    }
}

bool pcesta::grabar() {
    // Only P1 and P2 get a 0 when blank; P3 and P4 go on as typed. It is repeated here so that the
    // store does not depend on the focus having left both boxes.
    for (QLineEdit* c : {Text4, Text5}) {
        if (c->text().trimmed().isEmpty()) {
            c->setText(u"0"_s);
        }
    }
    const Cesta c{
        Text1->text(), Text3->text(), {Text4->text(), Text5->text(), Text7->text(), Text6->text()}};
    QString r;
    try {
        // An add passes no old key, even if anterior_ still holds one.
        r = guardarCesta(s.dbPal, codigo_, c, s.ModoEdicion ? anterior_ : std::nullopt);
    } catch (const db::Error& e) {
        s.services.dialogs->aviso(e.description());
        return false;
    }
    // An empty text means stored; anything else is the refusal to show. The comparison needs the
    // exact text, trailing blank included, to send the focus to the basket box instead of the club
    // box.
    if (!r.isEmpty()) {
        s.services.dialogs->aviso(r);
        volverA(r == u"Club Existente " ? Text3 : Text1);
        return false;
    }
    tecleado_->reset();
    ListarCestasConcurso();
    botonera_->guardado();
    if (!s.ModoEdicion) {
        vaciarEntrada();
        Text1->setFocus();
    }
    return true;
}

bool pcesta::filtrar(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The entry is stored when its last box is left by Enter or Tab.
        const bool confirma = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ||
                              (k->key() == Qt::Key_Tab && k->modifiers() == Qt::NoModifier);
        if (o == Text6 && confirma && Frame2->isVisible()) {
            grabar();
            // The key is consumed whether or not the store succeeds, so Tab does not move the
            // focus on from where grabar put it.
            return true;
        }
        return false;
    }
    if (e->type() == QEvent::FocusIn && ui::isOwnFocusChange(e)) {
        if (o == Text3 || o == Text4 || o == Text5 || o == Text6) {
            static_cast<QLineEdit*>(o)->selectAll();
        }
    } else if (e->type() == QEvent::FocusOut && ui::isOwnFocusChange(e) && Frame2->isVisible()) {
        if (o == Text1) {
            const QString club = Text1->text().trimmed();
            // An empty club, or one left while AyudaClub is set, is not looked up, so no message
            // appears.
            if (s.AyudaClub || club.isEmpty()) {
                return false;
            }
            const auto nombre = condicionesclub::nombreClub(s.dbPal, club);
            if (!nombre) {
                s.services.dialogs->aviso(u"No Existe el Club"_s);
                volverA(Text1);
                return false;
            }
            Text2->setText(*nombre);
        } else if ((o == Text4 || o == Text5) &&
                   static_cast<QLineEdit*>(o)->text().trimmed().isEmpty()) {
            static_cast<QLineEdit*>(o)->setText(u"0"_s);
        }
    }
    return false;
}

} // namespace cestas
