/*
 * A window that takes two race codes and lists the pigeons palomasRepetidas finds for the pair.
 * Leaving a code box looks its race up, shows the name and sets that box's flag; typing in the box
 * or opening the lookup from it drops the flag again. The "Ver" button fills the list only while
 * both flags stand. Coming into the first box starts the whole entry over.
 */
#include "exchange/utilities/QuitaPR.h"

#include "core/ProgramState.h"
#include "exchange/utilities/Controles.h"
#include "exchange/utilities/CopiaConcurso.h"
#include "exchange/utilities/Repetidas.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace utilities {

namespace {

// Hands the two new boxes back through the reference parameters, so the window's members are set
// as soon as each frame is built. The code box keeps its fixed width and the name box takes the
// rest of the row.
QGroupBox* marcoConcurso(QWidget* padre, const QString& titulo, const QString& nombre,
                         QLineEdit*& codigo, const QString& nombreCodigo, QLineEdit*& concurso,
                         const QString& nombreConcurso) {
    QGroupBox* g = ui::groupBox(padre, titulo, nombre);
    codigo = cajaCodigo(g, nombreCodigo, anchoConcurso);
    concurso = ui::shownBox(g, nombreConcurso);
    auto* h = new QHBoxLayout(g);
    h->addWidget(codigo);
    h->addWidget(concurso, 1);
    return g;
}

} // namespace

QuitaPR::QuitaPR(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(Nombre);
    setWindowTitle(u"Palomas Repetidas en dos concursos"_s);
    auto* raiz = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(marcoConcurso(this, u"1\u00ba Concurso"_s, u"Frame1"_s, Text1, u"Text1"_s,
                                    Text2, u"Text2"_s),
                      1);
    arriba->addWidget(marcoConcurso(this, u"2\u00ba Concurso"_s, u"Frame2"_s, Text3, u"Text3"_s,
                                    Text4, u"Text4"_s),
                      1);
    raiz->addLayout(arriba);

    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setColumns({{u"Anilla"_s, 1600},
                           {u"Socio"_s, 1600},
                           {u"Conc2"_s, 1600},
                           {u"Rep"_s, 600, Qt::AlignHCenter}});
    raiz->addWidget(ListView1, 1);

    auto* abajo = new QHBoxLayout;
    Text5 = ui::shownBox(this, u"Text5"_s);
    Command1 = ui::button(this, u"Ver"_s, u"Command1"_s);
    Command3 = ui::button(this, u"Quitar"_s, u"Command3"_s);
    Command2 = ui::button(this, u"Salir"_s, u"Command2"_s);
    abajo->addWidget(Text5, 1);
    // In a dialog, Enter in a code box would otherwise press an auto-default button.
    for (QPushButton* b : {Command1, Command3, Command2}) {
        b->setAutoDefault(false);
        abajo->addWidget(b);
    }
    raiz->addLayout(abajo);
    Command1->setEnabled(false);
    Command3->setEnabled(false);

    // Must come after all the controls exist, as the list takes their pointers as they are now.
    ordenTabulacion({Text1, Text2, Text3, Text4, ListView1, Text5, Command1, Command3, Command2});

    ui::Dialogs* d = s.services.dialogs;
    ui::onClicked(Command1, d, [this] { Command1_Click(); });
    ui::onClicked(Command2, d, [this] { reject(); });
    ui::FormBehaviour* fb = ui::FormBehaviour::install(this);
    // Only the two code boxes are watched, which is why eventFilter can take any object other than
    // Text1 to be Text3.
    for (QLineEdit* e : {Text1, Text3}) {
        fb->setLookup(e, [this, e] { abrirAyuda(e); });
        e->installEventFilter(this);
    }
    // textEdited comes from the user's typing and not from setText or clear, so code that empties
    // a box has to drop the flag itself.
    connect(Text1, &QLineEdit::textEdited, this, [this] { primero_ = false; });
    connect(Text3, &QLineEdit::textEdited, this, [this] { segundo_ = false; });
    resize(ui::twipsToPixels(9600), ui::twipsToPixels(6000));
    Text1->setFocus();
}

// The box's name is left in BotonPulsado to tell which of the two asked. The emptying runs inside
// the callback, so when the season has no race and no lookup opens, the typed code stays.
void QuitaPR::abrirAyuda(QLineEdit* caja) {
    ayudaConcurso(s, this, [this, caja] {
        s.BotonPulsado = caja->objectName();
        caja->clear();
        (caja == Text1 ? primero_ : segundo_) = false;
    });
}

// Gives true only for a key it swallows; focus events are acted on and then passed on, so the
// boxes still handle them as usual.
bool QuitaPR::eventFilter(QObject* o, QEvent* e) {
    return ui::guardEvent(s.services.dialogs, e, [&] {
        if (e->type() == QEvent::KeyPress) {
            // F1 goes through even with no race, because ayudaConcurso gives the same notice
            // itself. Any other key is stopped here, so nothing can be typed.
            if (static_cast<QKeyEvent*>(e)->key() != Qt::Key_F1 && !hayConcursos(s.dbPal)) {
                s.services.dialogs->aviso(u"No Hay Concursos "_s);
                return true;
            }
            return false;
        }
        // Focus changes that isOwnFocusChange turns down must neither empty the boxes nor start a
        // lookup.
        if ((e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut) ||
            !ui::isOwnFocusChange(e)) {
            return false;
        }
        if (e->type() == QEvent::FocusIn) {
            // Lowered each time a code box takes the focus; ayudaConcurso raises it when the
            // lookup is about to open.
            s.AyudaConcurso = false;
            if (o == Text1) {
                // Starting over: both codes and the count go.
                Text1->clear();
                Text3->clear();
                Text5->clear();
                primero_ = segundo_ = false;
                Command1->setEnabled(false);
            } else {
                pista(s, u"Poner Codigo del Concurso  F1 : Ayuda Concursos"_s);
            }
            return false;
        }
        if (o == Text1) {
            buscar(Text1, Text2, primero_);
        } else {
            buscar(Text3, Text4, segundo_);
        }
        return false;
    });
}

// Checks one code box as it loses the focus and records the outcome in `hallado`, the flag of that
// box. Blanks around the code are ignored; a box with nothing else in it counts as not found,
// without a notice.
void QuitaPR::buscar(QLineEdit* codigo, QLineEdit* nombre, bool& hallado) {
    const QString c = codigo->text().trimmed();
    if (!c.isEmpty()) {
        const std::optional<ConcursoOrigen> concurso = buscarConcurso(s.dbPal, c);
        hallado = concurso.has_value();
        if (!concurso) {
            s.services.dialogs->aviso(u" Concurso Inexistente "_s);
            codigo->clear();
            // The focus is still on its way to another control at this point, so the return waits
            // for the event loop. With the box as context, the call is dropped if the box is gone
            // by then.
            QTimer::singleShot(0, codigo, [codigo] { codigo->setFocus(); });
        } else {
            nombre->setText(concurso->nombre);
            // A name longer than its box then shows its beginning, not its end.
            nombre->setCursorPosition(0);
        }
    } else {
        hallado = false;
    }
    // Looks at the texts of both boxes, not at the flags: if a found code is edited, the button
    // can stay enabled while its flag is down. Command1_Click therefore tests the flags again.
    Command1->setEnabled(!Text1->text().isEmpty() && !Text3->text().isEmpty());
}

// The list is emptied before the test, so a refused click leaves no rows of an earlier pair beside
// the count for 0.
void QuitaPR::Command1_Click() {
    ListView1->clearRows();
    if (!primero_ || !segundo_) {
        s.services.dialogs->aviso(u"Debes de RRellenar los dos Concursos"_s);
        Text5->setText(lineaRepetidas(0));
        return;
    }
    // Trimmed just as buscar does, so the codes compared are the ones that were found.
    const QList<FilaRepetida> filas =
        palomasRepetidas(s.dbPal, Text1->text().trimmed(), Text3->text().trimmed());
    QList<ui::ListView::NewRow> nuevas;
    nuevas.reserve(filas.size());
    for (const FilaRepetida& f : filas) {
        // The four cells follow the order of the columns set in the constructor: Anilla, Socio,
        // Conc2, Rep. A change in one place needs the same change in the other.
        nuevas.append({f.anilla, {f.anilla, f.socio, f.conc2, f.rep}});
    }
    ListView1->addRows(nuevas);
    Text5->setText(lineaRepetidas(filas.size()));
}

} // namespace utilities
