/*
 * Shows one member's pigeons in a list and runs the entry line beneath it, where a ring, a country
 * and a sex are typed, checked and stored. Focus drives the entry: filtrar sees the boxes entered
 * and left, entering the ring box prepares it through entrarAnilla, leaving it checks the ring,
 * and leaving the sex box calls guardarLinea, which stores the line and refills the list through
 * listp. modif_ tells a change from an addition, and graba_ is -1 from grabar until
 * terminarEntrada, so that listp does not enable the buttons in mid entry. Both must be set before
 * the focus moves or listp runs, because those steps read them.
 */
#include "masterdata/pigeons/palsocio.h"
#include "core/NombresVentanas.h"

#include "common/anillas/Anillas.h"
#include "common/lookups/Protocolo.h"
#include "core/ProgramState.h"
#include "masterdata/pigeons/BorrarPalomas.h"
#include "masterdata/pigeons/ListaPalomas.h"
#include "masterdata/pigeons/PalomasSocio.h"
#include "masterdata/pigeons/VentanaDeSocio.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace pigeons {

// The member's key is copied once, here. Later changes to the shared ClaveSeleccionada, which
// other windows can also use, do not move this window to another member.
palsocio::palsocio(ProgramState& state, QWidget* parent)
    : QDialog(parent), s(state), clave_(s.ClaveSeleccionada.toString()) {
    setObjectName(Nombre);
    setWindowTitle(u"Palomas del Socio "_s + clave_);
    auto* h = new QHBoxLayout(this);
    auto* izquierda = new QVBoxLayout;
    Label1 = ui::label(this, u"0 Palomas"_s, u"Label1"_s);
    izquierda->addWidget(Label1);
    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setColumns({{u"Anilla"_s, 1500}, {u"Pais"_s, 700}, {u"Sexo"_s, 1000}});
    izquierda->addWidget(ListView1, 1);
    Frame1 = ui::groupBox(this, {}, u"Frame1"_s);
    auto* hf = new QHBoxLayout(Frame1);
    Text1 = ui::lineEdit(Frame1, u"Text1"_s, 15);
    Text2 = ui::lineEdit(Frame1, u"Text2"_s, 3);
    Combo1 = ui::comboBox(Frame1, u"Combo1"_s, true);
    Combo1->addItems({u"Macho"_s, u"Hembra"_s});
    Combo1->lineEdit()->setMaxLength(10);
    hf->addWidget(Text1, 2);
    hf->addWidget(Text2, 1);
    hf->addWidget(Combo1, 2);
    izquierda->addWidget(Frame1);
    h->addLayout(izquierda, 1);
    auto* botones = new QVBoxLayout;
    Command6 = ui::button(this, u"Cancelar"_s, u"Command6"_s);
    Command1 = ui::button(this, u"&Grabar"_s, u"Command1"_s);
    Command2 = ui::button(this, u"&Anular"_s, u"Command2"_s);
    Command3 = ui::button(this, u"&Modificar"_s, u"Command3"_s);
    Command5 = ui::button(this, u"&Buscar"_s, u"Command5"_s);
    Command7 = ui::button(this, u"Reloj"_s, u"Command7"_s);
    Command8 = ui::button(this, u"Censo"_s, u"Command8"_s);
    Command4 = ui::button(this, u"&Salir"_s, u"Command4"_s);
    // QDialog lets Enter press an auto-default button. With that off, Enter typed in an entry box
    // cannot set off "Cancelar" or "Grabar" by accident.
    for (QPushButton* b :
         {Command6, Command1, Command2, Command3, Command5, Command7, Command8, Command4}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    botones->addStretch();
    h->addLayout(botones);
    // The combo is filtered itself, not its inner line edit: an editable QComboBox is the focus
    // proxy of its edit, so the focus events arrive at the combo.
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2),
                       static_cast<QWidget*>(Combo1)}) {
        w->installEventFilter(this);
    }
    ui::onClicked(Command1, s.services.dialogs, [this] { grabar(); });
    ui::onClicked(Command2, s.services.dialogs, [this] { anular(); });
    ui::onClicked(Command3, s.services.dialogs, [this] { EditarPalomaSocio(); });
    ui::onClicked(Command4, s.services.dialogs, [this] { accept(); });
    ui::onClicked(Command5, s.services.dialogs, [this] { BuscarAnilla(); });
    ui::onClicked(Command6, s.services.dialogs, [this] { cancelar(); });
    // The window is created as a plain QWidget, so the cast finds out whether it can be given a
    // member. It receives the key, the name and a way to refill this list while it is still open.
    ui::onClicked(Command7, s.services.dialogs, [this] {
        if (!s.services.windows) {
            return;
        }
        QWidget* w = s.services.windows->create(QString(core::ventanas::PLReloj), this);
        if (auto* v = dynamic_cast<VentanaDeSocio*>(w)) {
            v->servirSocio(clave_, nombreSocio(), [this] { listp(); });
        }
        s.services.windows->showModal(w);
        // Closed by its title bar after a store, the list is still current.
        listp();
    });
    ui::onClicked(Command8, s.services.dialogs, [this] {
        s.FormOrigen = Nombre;
        if (s.services.windows) {
            s.services.windows->showModal(
                s.services.windows->create(QString(core::ventanas::listpalo), this));
        }
    });
    ui::FormBehaviour::install(this);

    // A failed read, a closed or empty configuration and a blank country all leave pais empty, and
    // the box then starts with "ESP".
    QString pais;
    try {
        if (s.rsConfig.isOpen() && !s.rsConfig.eof()) {
            pais = s.rsConfig.text(u"pais"_s).trimmed();
        }
    } catch (const db::Error&) {
    }
    Text2->setText(pais.isEmpty() ? u"ESP"_s : pais);
    move(ui::twipsToPixels(2000), ui::twipsToPixels(2000));
    resize(ui::twipsToPixels(5000), ui::twipsToPixels(4500));
    Frame1->hide();
    Command6->setEnabled(false);
    // These buttons stay off outside the calendar season because the listp call below reaches
    // navegar only within it.
    if (!temporadaActual()) {
        for (QPushButton* b : {Command2, Command1, Command3, Command6, Command7}) {
            b->setEnabled(false);
        }
    }
    listp();
    if (!temporadaActual() && ListView1->rowCount() == 0) {
        Command5->setEnabled(false);
    }
    // With no rows, listp skips navegar and leaves the buttons as they were created, so the three
    // that need a pigeon are turned off here. "Grabar" stays on, to enter the first one.
    if (temporadaActual() && ListView1->rowCount() == 0) {
        for (QPushButton* b : {Command2, Command3, Command5}) {
            b->setEnabled(false);
        }
    }
}

QString palsocio::nombreSocio() const {
    try {
        if (const auto so = socioDeClave(s.dbPal, clave_)) {
            return so->snombre.trimmed().toUpper();
        }
    } catch (const db::Error&) {
        // The window names no member; it still serves the key.
    }
    return {};
}

bool palsocio::temporadaActual() const {
    return s.AnoTrabajo == s.AnoActual;
}

// A failed read is reported and then treated as no pigeons: the list is emptied, the count shows 0
// and "Censo" is disabled. It runs after each store, at the end of an entry and when the clock
// window returns, so it has to respect an entry in progress.
void palsocio::listp() {
    QList<FilaSocio> filas;
    try {
        filas = palomasDeSocio(s, clave_);
    } catch (const db::Error& e) {
        s.services.dialogs->message(e.description(), ui::Buttons::Ok, ui::Icon::Critical,
                                    u"Aviso"_s);
    }
    if (!filas.isEmpty()) {
        ListView1->clearRows();
        for (const FilaSocio& f : filas) {
            ListView1->addRow(f.anilla, {f.anilla, f.pais, f.sexo});
        }
        // Refilling drops the selection, so a change selects its row again by position, not by
        // ring. p_ counts from 1: the fifth row has p_ = 5 and is row(4). The upper bound covers a
        // list that has become shorter.
        if (modif_ && p_ >= 1 && p_ <= ListView1->rowCount()) {
            ListView1->selectRow(ListView1->row(p_ - 1));
        }
        // In an open run of additions graba_ is -1, and enabling the buttons here would let
        // another action start while the entry line is in use.
        if (temporadaActual() && graba_ == 0) {
            navegar();
        }
    } else {
        ListView1->clearRows();
    }
    Label1->setText(QString::number(filas.size()) + u" Palomas"_s);
    Command8->setEnabled(!filas.isEmpty());
}

// The resting state of the buttons, with no entry open. It ignores whether the list has rows, so
// callers that may have an empty list turn "Anular", "Modificar" and "Buscar" off afterwards.
void palsocio::navegar() {
    for (QPushButton* b : {Command1, Command2, Command3, Command4, Command5, Command7}) {
        b->setEnabled(true);
    }
    Command6->setEnabled(false);
}

// Opens a run of additions. "Salir" is disabled too, which leaves "Cancelar" and Escape as the
// ways to end the run. Moving the focus comes last, since entering the ring box runs entrarAnilla,
// which needs modif_ already false.
void palsocio::grabar() {
    if (!temporadaActual()) {
        return;
    }
    modif_ = false;
    graba_ = -1;
    for (QPushButton* b : {Command1, Command2, Command3, Command5, Command4, Command7}) {
        b->setEnabled(false);
    }
    Command6->setEnabled(true);
    Frame1->show();
    Text1->setFocus();
}

// Called when the ring box gains the focus. When adding, the ring still in the box is the previous
// one and is replaced by its successor; an empty box stays empty, as there is nothing to count
// from. When changing, the row's own values must stay, so the text is only selected.
void palsocio::entrarAnilla() {
    if (!modif_) {
        if (!Text1->text().isEmpty()) {
            Text1->setText(anillas::SiguienteAnilla(Text1->text()));
        }
        Combo1->setEditText(u"Macho"_s);
    }
    Text1->selectAll();
}

// True means the ring may be used or the box is empty. Empty passes so that the user can leave the
// box without a warning; guardarLinea refuses short rings by itself.
bool palsocio::validarAnilla() {
    if (Text1->text().isEmpty()) {
        return true;
    }
    // The normalised ring goes back into the box before the test, so the text that guardarLinea
    // stores afterwards is exactly the text tested here.
    Text1->setText(anillas::NormalizarAnilla(Text1->text()));
    bool existe = false;
    try {
        // A change passes the ring the row had when editing began, so that keeping it does not
        // count as a clash with itself. An addition passes an empty string.
        existe = existeAnilla(s.dbPal, Text1->text(), modif_ ? anillaFila_ : QString());
    } catch (const db::Error& e) {
        s.services.dialogs->message(e.description(), ui::Buttons::Ok, ui::Icon::Critical,
                                    u"Aviso"_s);
        return false;
    }
    if (!existe) {
        return true;
    }
    if (modif_) {
        QApplication::beep();
        s.services.dialogs->aviso(u"Anilla Existente"_s);
    } else {
        s.services.dialogs->message(u"Anilla Existente,Cambiela"_s, ui::Buttons::Ok,
                                    ui::Icon::Information);
    }
    // This can run inside the box's own FocusOut, while Qt is still moving the focus elsewhere.
    // Queuing the call brings the focus back after that move has finished; a direct call could be
    // overridden by it.
    QMetaObject::invokeMethod(Text1, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    return false;
}

void palsocio::guardarLinea() {
    // The length is tested first, so an empty box or a single character such as "7" is refused
    // without a message and without a query.
    if (Text1->text().size() < 2 || !validarAnilla()) {
        if (!modif_) {
            Text1->setFocus();
        }
        return;
    }
    try {
        if (modif_) {
            cambiarPalomaSocio(s.dbPal, clave_, anillaFila_, Text1->text(), Text2->text(),
                               Combo1->currentText());
        } else {
            altaPalomaSocio(s.dbPal, clave_, Text1->text(), Text2->text(), Combo1->currentText());
        }
    } catch (const db::Error& e) {
        s.services.dialogs->message(e.description(), ui::Buttons::Ok, ui::Icon::Critical,
                                    u"Aviso"_s);
        Text1->setFocus();
        return;
    }
    // The list is refilled while modif_ is still true, which is what makes listp select the
    // changed row again.
    listp();
    // A change closes the line after one pigeon, while an addition keeps it open for the next.
    // With graba_ at 0 the buttons return to rest. If the focus is already in the ring box,
    // setFocus would send no FocusIn, so entrarAnilla has to be called directly.
    if (modif_) {
        Frame1->hide();
        Command4->setEnabled(true);
        if (graba_ == 0) {
            navegar();
        }
    } else if (Text1->hasFocus()) {
        entrarAnilla(); // the next ring and "Macho"
    } else {
        Text1->setFocus(); // entering it proposes the next ring and "Macho"
    }
}

// Loads the selected row into the entry line. modif_ is set before the focus moves, or
// entrarAnilla would replace the loaded ring with the next one and the sex with "Macho".
void palsocio::EditarPalomaSocio() {
    QTreeWidgetItem* fila = ListView1->selectedRow();
    if (ListView1->rowCount() == 0 || !fila) {
        return;
    }
    modif_ = true;
    p_ = ListView1->indexOfTopLevelItem(fila) + 1;
    // The ring as stored, kept apart from the box because the user may retype it; guardarLinea
    // needs the old ring to find the pigeon to change.
    anillaFila_ = ui::ListView::key(fila);
    Frame1->show();
    Text1->setText(fila->text(0));
    Text2->setText(fila->text(1));
    Combo1->setEditText(fila->text(2));
    for (QPushButton* b : {Command1, Command2, Command3, Command5, Command7}) {
        b->setEnabled(false);
    }
    Command6->setEnabled(true);
    Text1->setFocus();
}

void palsocio::anular() {
    if (!temporadaActual()) {
        return;
    }
    modif_ = false;
    QTreeWidgetItem* fila = ListView1->selectedRow();
    if (ListView1->rowCount() == 0 || !fila) {
        return;
    }
    const QString anilla = ui::ListView::key(fila);
    try {
        // As the pigeon list: a pigeon with results stays, or its race rows
        // would name a ring that no pigeon has.
        if (tieneConcursos(s.dbPal, anilla)) {
            s.services.dialogs->aviso(u"Esta Paloma ha participado en Concursos"_s);
            ListView1->setFocus();
            return;
        }
    } catch (const db::Error& e) {
        s.services.dialogs->message(e.description(), ui::Buttons::Ok, ui::Icon::Critical,
                                    u"Aviso"_s);
        return;
    }
    if (s.services.dialogs->destructive(u"¿Deseas Borrar la Paloma?"_s, ui::Icon::Question,
                                        u"Pregunta"_s) != ui::Answer::Yes) {
        return;
    }
    // The position is read before removeRow, after which fila must not be used. Deleting row 1 of
    // four moves the old row 2 up to position 1, and that one is selected. After the last row pos
    // equals the new row count and no row is selected here.
    const int pos = ListView1->indexOfTopLevelItem(fila);
    try {
        borrarPaloma(s.dbPal, anilla);
    } catch (const db::Error& e) {
        s.services.dialogs->message(e.description(), ui::Buttons::Ok, ui::Icon::Critical,
                                    u"Aviso"_s);
        return;
    }
    ListView1->removeRow(fila);
    if (pos < ListView1->rowCount()) {
        ListView1->selectRow(ListView1->row(pos));
    }
    ListView1->setFocus();
    Label1->setText(QString::number(ListView1->rowCount()) + u" Palomas"_s);
}

void palsocio::BuscarAnilla() {
    if (ListView1->rowCount() == 0 ||
        !lookups::pedirBusqueda(s, lookups::TipoBusqueda::Anilla, this)) {
        ListView1->setFocus();
        return;
    }
    // The earlier selection is kept so that a failed search can return to it. A hit clears the
    // selection first, leaving the found row as the only one selected.
    QTreeWidgetItem* antes = ListView1->selectedRow();
    if (QTreeWidgetItem* f = ListView1->findRow(s.TextoBuscado)) {
        ListView1->clearSelection();
        ListView1->selectRow(f);
    } else {
        s.services.dialogs->message(u"Anilla no Encontrada"_s, ui::Buttons::Ok,
                                    ui::Icon::Information);
        if (antes) {
            ListView1->selectRow(antes);
        }
    }
    ListView1->setFocus();
}

// The line is hidden before the list takes the focus, because filtrar ignores focus changes while
// the frame is hidden and so cannot store the abandoned line.
void palsocio::cancelar() {
    Frame1->hide();
    Command6->setEnabled(false);
    for (QPushButton* b : {Command4, Command1, Command7}) {
        b->setEnabled(true);
    }
    if (ListView1->rowCount() > 0) {
        for (QPushButton* b : {Command2, Command3, Command5}) {
            b->setEnabled(true);
        }
        ListView1->setFocus();
    }
}

// Ends an entry from Escape. The frame is hidden first so that losing the focus stores nothing,
// and both flags are reset before listp, which then neither selects the old position nor holds the
// buttons back.
void palsocio::terminarEntrada() {
    Frame1->hide();
    graba_ = 0;
    modif_ = false;
    listp();
    navegar();
    if (ListView1->rowCount() == 0) {
        for (QPushButton* b : {Command2, Command3, Command5}) {
            b->setEnabled(false);
        }
    }
    ListView1->setFocus();
}

// Catches Escape when the focus is outside the filtered boxes; filtrar deals with it inside them.
// With no entry open the key goes on to QDialog, which closes the window.
void palsocio::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && Frame1->isVisible()) {
        terminarEntrada(); // Escape ends the entry without storing the line
        return;
    }
    QDialog::keyPressEvent(e);
}

bool palsocio::eventFilter(QObject* o, QEvent* e) {
    // Keys, clicks and boxes left are the user's actions: under the guard.
    return ui::guardEvent(s.services.dialogs, e, [&] { return filtrar(o, e); });
}

bool palsocio::filtrar(QObject* o, QEvent* e) {
    const QEvent::Type t = e->type();
    if (t == QEvent::KeyPress && Frame1->isVisible() &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        terminarEntrada();
        return true;
    }
    // Past this point only real focus changes of an open entry line are handled. They are still
    // passed on at the end, since the boxes need them to draw their cursor and selection.
    if ((t != QEvent::FocusIn && t != QEvent::FocusOut) || !ui::isOwnFocusChange(e) ||
        !Frame1->isVisible()) {
        return QDialog::eventFilter(o, e);
    }
    if (o == Text1 && t == QEvent::FocusIn) {
        entrarAnilla();
    } else if (o == Text1 && t == QEvent::FocusOut) {
        validarAnilla();
    } else if (o == Text2 && t == QEvent::FocusIn) {
        if (!modif_) {
            Text2->setText(u"ESP"_s);
        }
        Text2->selectAll();
    } else if (o == Text2 && t == QEvent::FocusOut) {
        Text2->setText(Text2->text().toUpper());
    } else if (o == Combo1 && t == QEvent::FocusOut) {
        // A click on "Cancelar" or "&Salir" gives the line up; Tab and Enter store it.
        QWidget* destino = QApplication::focusWidget();
        // Qt has already switched focusWidget to the new widget when FocusOut arrives, so it names
        // the button that was clicked. The mouse reason is needed as well: reaching the same
        // button with Tab stores the line.
        const bool renuncia = static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason &&
                              (destino == Command6 || destino == Command4);
        if (!renuncia) {
            guardarLinea();
        }
    }
    return QDialog::eventFilter(o, e);
}

} // namespace pigeons
