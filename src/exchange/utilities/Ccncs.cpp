/*
 * Guides the user through copying a race: origin code, destination code, kind, then the copy by
 * copiarConcurso. Most of the work hangs on focus changes, which eventFilter hands to the GotFocus
 * and LostFocus methods. Leaving Text1 looks up the origin and keeps its code, name and kind;
 * leaving Text3 decides whether the destination may be used, recorded in destinoAceptado_.
 * Entering Combo1 proposes the origin's kind and enables the button. Command1_Click checks all
 * three answers again before it writes, so it doesn't depend on the path the focus took.
 */
#include "exchange/utilities/Ccncs.h"

#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "exchange/utilities/Controles.h"
#include "exchange/utilities/CopiaConcurso.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/TrabajoLargo.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <tuple>

using namespace Qt::StringLiterals;

namespace utilities {

Ccncs::Ccncs(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(Nombre);
    setWindowTitle(u"Paso de un Concurso a Otro "_s);
    auto* raiz = new QVBoxLayout(this);

    QGroupBox* Frame1 = ui::groupBox(this, u"&Codigo Concurso &Origen"_s, u"Frame1"_s);
    Text1 = cajaCodigo(Frame1, u"Text1"_s, anchoConcurso);
    Text2 = ui::shownBox(Frame1, u"Text2"_s);
    Text6 = ui::shownBox(Frame1, u"Text6"_s);
    auto* f1 = new QHBoxLayout(Frame1);
    f1->addWidget(Text1);
    f1->addWidget(Text2, 3);
    f1->addWidget(Text6, 1);
    raiz->addWidget(Frame1);

    QGroupBox* Frame2 = ui::groupBox(this, u"Codigo Concurso &Destino "_s, u"Frame2"_s);
    Text3 = cajaCodigo(Frame2, u"Text3"_s, anchoConcurso);
    Text4 = ui::shownBox(Frame2, u"Text4"_s);
    auto* f2 = new QHBoxLayout(Frame2);
    f2->addWidget(Text3);
    f2->addWidget(Text4, 1);
    raiz->addWidget(Frame2);

    auto* clase = new QHBoxLayout;
    Combo1 = ui::comboBox(this, u"Combo1"_s, /*editable=*/true);
    // The names come from the same unit as letraCopia and nombreCopia, which turn a name into its
    // letter and a letter into its name.
    for (const ClaseCopia& c : clasesCopia()) {
        Combo1->addItem(c.nombre);
    }
    Combo1->setCurrentIndex(-1);
    Combo1->setCompleter(nullptr); // what is typed stays as typed
    Combo1->setMinimumWidth(Combo1->fontMetrics().horizontalAdvance(u"InterNacional"_s) + 48);
    QLabel* Label1 = ui::label(this, u"C&lase del Concurso"_s, u"Label1"_s);
    Label1->setBuddy(Combo1);
    clase->addWidget(Label1);
    clase->addWidget(Combo1);
    clase->addStretch(1);
    raiz->addLayout(clase);

    Text5 = ui::shownBox(this, u"Text5"_s);
    raiz->addWidget(Text5);
    ProgressBar1 = barraOculta(this, raiz);

    std::tie(Command1, Command2) = aceptarSalir(this, raiz);
    raiz->addStretch(1);
    // Combo1_GotFocus and Combo1_LostFocus enable it; Text1_GotFocus disables it again.
    Command1->setEnabled(false);

    ordenTabulacion({Text1, Text2, Text6, Text3, Text4, Combo1, Command1, Command2});

    ui::Dialogs* d = s.services.dialogs;
    ui::onClicked(Command1, d, [this] { Command1_Click(); });
    ui::onClicked(Command2, d, [this] {
        pista(s, u"Importar/Exportar/Utilidades"_s);
        reject();
    });
    // Typing withdraws the approval until Text3_LostFocus has checked the new text. Qt doesn't
    // emit textEdited for setText or clear, so the handlers that change the box reset the flag
    // themselves.
    connect(Text3, &QLineEdit::textEdited, this, [this] { destinoAceptado_ = false; });
    ui::FormBehaviour* fb = ui::FormBehaviour::install(this);
    fb->setLookup(Text1, [this] { ayudaConcurso(s, this); });
    for (QWidget* w :
         {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text3), static_cast<QWidget*>(Combo1),
          static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2)}) {
        w->installEventFilter(this);
    }
    resize(ui::twipsToPixels(7600), ui::twipsToPixels(4400));
    Text1->setFocus();
}

bool Ccncs::eventFilter(QObject* o, QEvent* e) {
    return ui::guardEvent(s.services.dialogs, e, [&] {
        if (e->type() == QEvent::KeyPress && o == Text1) {
            const auto* k = static_cast<QKeyEvent*>(e);
            // F1 is the lookup's, which says so itself.
            if (k->key() != Qt::Key_F1 && !hayConcursos(s.dbPal)) {
                s.services.dialogs->aviso(u"No Hay Concursos "_s);
            }
            return false;
        }
        if ((e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut) ||
            !ui::isOwnFocusChange(e)) {
            return false;
        }
        const bool entra = e->type() == QEvent::FocusIn;
        if (o == Text1) {
            entra ? Text1_GotFocus() : Text1_LostFocus();
        } else if (o == Text3) {
            entra ? pista(s, u"Escribir el Codigo del Concurso Social"_s) : Text3_LostFocus();
        } else if (o == Combo1) {
            entra ? Combo1_GotFocus() : Combo1_LostFocus();
        } else if (o == Command1 && entra) {
            pista(s, u"Enpezar El Proceso"_s);
        } else if (o == Command2 && entra) {
            pista(s, u"Salir"_s);
        }
        return false;
    });
}

// Going back to the origin starts the form over: the destination, its approval and the kind all
// belonged to the former choice.
void Ccncs::Text1_GotFocus() {
    Text3->clear();
    Text4->clear();
    Combo1->setCurrentIndex(-1);
    Combo1->clearEditText();
    destinoAceptado_ = false;
    Command1->setEnabled(false);
    pista(s, u"Escribir el Codigo del Concurso      <F1>   Ayuda Concurso "_s);
}

void Ccncs::Text1_LostFocus() {
    // Stored before the lookup, so an unknown code is also what Command1_Click looks up and
    // refuses.
    codi = Text1->text();
    const std::optional<ConcursoOrigen> c = buscarConcurso(s.dbPal, codi);
    if (!c) {
        return;
    }
    Text2->setText(c->nombre);
    Text2->setCursorPosition(0);
    if (const std::optional<QString> clase = nombreClaseOrigen(c->clase)) {
        Text6->setText(*clase);
    }
    // Kept for Combo1_GotFocus, which proposes this kind for the copy; wcodi likewise feeds the
    // name shown beside the destination.
    claseOrigen_ = c->clase;
    wcodi = Text2->text();
}

void Ccncs::Text3_LostFocus() {
    const QString codigo = Text3->text().toUpper();
    if (codigo != Text3->text()) {
        Text3->setText(codigo);
    }
    // Cleared first, so every early return below leaves the destination unapproved; reaching the
    // last line is the one way to approve it.
    destinoAceptado_ = false;
    if (codigo.isEmpty()) {
        return;
    }
    if (codigo == Text1->text()) {
        rechazarDestino(u"Codigo Repetido "_s);
        return;
    }
    // The copy needs a code no race has yet, so here a found race is the failure, the reverse of
    // Text1_LostFocus.
    if (buscarConcurso(s.dbPal, codigo)) {
        rechazarDestino(u"El Concurso ya existe"_s);
        return;
    }
    Text4->setText(wcodi);
    Text4->setCursorPosition(0);
    destinoAceptado_ = true;
}

// Empties the destination and the kind after a refusal and sends the user back to Text3. The
// caller has already cleared destinoAceptado_.
void Ccncs::rechazarDestino(const QString& mensaje) {
    s.services.dialogs->aviso(mensaje);
    Text3->clear();
    Text4->clear();
    Combo1->setCurrentIndex(-1);
    Combo1->clearEditText();
    // The refusal happens while the focus is still leaving Text3. The zero timer waits until that
    // change is over, as otherwise the widget being entered could take the focus back.
    QTimer::singleShot(0, Text3, [this] { Text3->setFocus(); });
}

void Ccncs::Combo1_GotFocus() {
    // Enter from here reaches "&Aceptar", which checks the kind itself.
    Command1->setEnabled(true);
    // The copy is of the origin's kind unless another is chosen.
    if (destinoAceptado_ && Combo1->currentText().isEmpty()) {
        const QString nombre = nombreCopia(claseOrigen_);
        if (!nombre.isEmpty()) {
            Combo1->setCurrentIndex(Combo1->findText(nombre, Qt::MatchExactly));
        }
    }
}

void Ccncs::Combo1_LostFocus() {
    Command1->setEnabled(true);
    // Text that matches no kind leaves wnaso as it was; Command1_Click works the letter out again
    // and refuses such text.
    if (const std::optional<QString> letra = letraCopia(Combo1->currentText())) {
        wnaso = *letra;
    }
}

void Ccncs::Command1_Click() {
    ui::Dialogs* d = s.services.dialogs;
    // Looked up again because codi may hold a code that was not found, or be empty if Text1 was
    // never left.
    if (!buscarConcurso(s.dbPal, codi)) {
        d->aviso(u"Concurso Inexistente"_s);
        return;
    }
    const QString destino = Text3->text();
    if (!destinoAceptado_ || destino.isEmpty()) {
        d->aviso(u"Falta el Codigo del Concurso Destino"_s);
        return;
    }
    // Taken from the text now in the box, not from wnaso, which may still hold an earlier choice.
    const std::optional<QString> letra = letraCopia(Combo1->currentText());
    if (!letra) {
        d->aviso(u"Elegir la Clase del Concurso de la lista"_s);
        return;
    }
    wnaso = *letra;
    Text5->clear();
    ui::TrabajoLargo trabajo;
    // Hides the bar on each way out of the method, whether the copy succeeds, returns after a
    // database error or throws something else.
    struct Barra {
        QProgressBar* b;
        ~Barra() { b->hide(); }
    } barra{ProgressBar1};
    try {
        copiarConcurso(s.dbPal, codi, destino, wnaso, core::valorAno(core::confanoActual(s)),
                       [this, &trabajo](qint64 hechas, qint64 total) {
                           // Short copies show no bar: with 999 rows it stays hidden, with 1000 it
                           // appears at the first report.
                           if (total < 1000) {
                               return;
                           }
                           // The maximum goes first, since QProgressBar ignores a value outside
                           // its range. The casts are there because the bar counts in int and the
                           // copy in qint64.
                           ProgressBar1->setMaximum(static_cast<int>(total));
                           ProgressBar1->setValue(static_cast<int>(hechas));
                           ProgressBar1->show();
                           trabajo.pintar();
                       });
    } catch (const db::Error& e) {
        d->aviso(e.description());
        return;
    }
    // Reached just when copiarConcurso returns without an error, so the text confirms a finished
    // copy.
    Text5->setText(u"Proceso Termimado"_s);
    Command2->setFocus();
}

} // namespace utilities
