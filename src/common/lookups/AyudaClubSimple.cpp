/*
 * Shows the clubs in a list and hands the chosen code to the window that asked for it. llenar
 * reads the table through the shared s.rsClub and keeps each code behind its line; buscar only
 * moves the selection, and elegir writes the code out and closes. hayClubes_, set by the last
 * llenar, decides whether elegir has anything to choose. Both accept and reject end in done, which
 * lowers the target flags, so the target must be read before closing.
 */
#include "common/lookups/AyudaClubSimple.h"

#include "common/lookups/Llamadores.h"
#include "core/NombresVentanas.h"
#include "core/ProgramState.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/WindowOpener.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace lookups {

namespace {
// Item data role holding the bare code, so neither buscar nor elegir has to cut it out of the
// visible text.
constexpr int RolCodigo = Qt::UserRole;
}

Ayuclub::Ayuclub(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(QString(core::ventanas::Ayuclub));
    setWindowTitle(u"Ayuda Club"_s);
    auto* g = new QGridLayout(this);
    List1 = new QListWidget(this);
    List1->setObjectName(u"List1"_s);
    List1->installEventFilter(this);
    g->addWidget(List1, 0, 0, 1, 3);

    Label1 = new QLabel(u"&Patron de Busqueda :"_s, this);
    Label1->setObjectName(u"Label1"_s);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(u"Text1"_s);
    Label1->setBuddy(Text1);
    g->addWidget(Label1, 1, 0);
    g->addWidget(Text1, 1, 1, 1, 2);

    Frame1 = new QGroupBox(u"Ordenar por :"_s, this);
    Frame1->setObjectName(u"Frame1"_s);
    auto* h = new QHBoxLayout(Frame1);
    Option1 = new QRadioButton(u"&Codigo"_s, Frame1);
    Option1->setObjectName(u"Option1"_s);
    Option2 = new QRadioButton(u"&Nombre"_s, Frame1);
    Option2->setObjectName(u"Option2"_s);
    h->addWidget(Option1);
    h->addWidget(Option2);
    Option1->setChecked(true);
    g->addWidget(Frame1, 2, 0, 1, 3);

    Command1 = new QPushButton(u"Buscar"_s, this);
    Command1->setObjectName(u"Command1"_s);
    Command2 = new QPushButton(u"Aceptar"_s, this);
    Command2->setObjectName(u"Command2"_s);
    Command3 = new QPushButton(u"Salir"_s, this);
    Command3->setObjectName(u"Command3"_s);
    for (QPushButton* b : {Command1, Command2, Command3}) {
        // With auto-default on, Enter in Text1 would press a button of the dialog.
        b->setAutoDefault(false);
    }
    g->addWidget(Command1, 3, 0);
    g->addWidget(Command2, 3, 1);
    g->addWidget(Command3, 3, 2);

    ui::onClicked(Option1, s.services.dialogs, [this] { llenar(true, false); });
    ui::onClicked(Option2, s.services.dialogs, [this] { llenar(false, false); });
    ui::onClicked(Command1, s.services.dialogs, [this] { buscar(); });
    ui::onClicked(Command2, s.services.dialogs, [this] { elegir(false); });
    ui::onClicked(Command3, s.services.dialogs, [this] { reject(); });
    ui::FormBehaviour::install(this);

    s.AyudaClubCargada = true;
    llenar(true, true);
    List1->setFocus();
}

// Refills List1 in the chosen order; alAbrir is true only for the constructor's call. The rows are
// read to the end, which leaves s.rsClub at eof.
void Ayuclub::llenar(bool porCodigo, bool alAbrir) {
    s.rsClub = s.dbPal.openRecordset(porCodigo ? u"select * from club order by ccodigo"_s
                                               : u"select * from club order by cnombre"_s);
    hayClubes_ = !s.rsClub.eof();
    if (!hayClubes_) {
        if (alAbrir) {
            List1->clear();
        }
        return; // after an order change the list keeps its lines
    }
    List1->clear();
    for (; !s.rsClub.eof(); s.rsClub.moveNext()) {
        const QString codigo = s.rsClub.text(u"ccodigo"_s);
        // Giving List1 as parent appends the line. Code "12" and name "Norte" show as "12  Norte",
        // with "12" alone kept in the role.
        auto* linea = new QListWidgetItem(codigo + u"  "_s + s.rsClub.text(u"cnombre"_s), List1);
        linea->setData(RolCodigo, codigo);
    }
    // At least one line exists here, so Aceptar and Enter have a current line from the start.
    List1->setCurrentRow(0);
}

// The code typed is compared with each line's code, blanks at the ends aside,
// so a code of fewer than four characters is found without typing blanks.
void Ayuclub::buscar() {
    // Cut to four characters first, then trimmed: "12345" becomes "1234" and " 12" becomes "12".
    // No zeros are added, so "12" does not match a line coded "0012".
    const QString buscado = Text1->text().left(4).trimmed();
    for (int i = 0; i < List1->count(); ++i) {
        QListWidgetItem* linea = List1->item(i);
        // An empty pattern matches no line, even one with a blank code, and ends in the message
        // below.
        if (!buscado.isEmpty() && linea->data(RolCodigo).toString().trimmed() == buscado) {
            List1->setCurrentItem(linea);
            return;
        }
    }
    s.services.dialogs->message(u"Club no encontrado"_s, ui::Buttons::Ok, ui::Icon::None,
                                u"Aviso"_s);
    Text1->clear();
    Text1->setFocus();
}

void Ayuclub::elegir(bool conEnter) {
    if (!hayClubes_) {
        if (conEnter) {
            s.services.dialogs->aviso(u"No hay Ningun Club"_s);
        }
        reject();
        return;
    }
    QListWidgetItem* linea = List1->currentItem();
    // Read before accept(), whose call to done lowers the flags. Without a target or a current
    // line nothing is written, yet the window still closes as accepted.
    const auto d = destinoClubSimple(s);
    if (linea && d && s.services.windows) {
        s.services.windows->setText(d->ventana, d->caja,
                                    linea->data(RolCodigo).toString().trimmed());
    }
    s.ModoEdicion = true;
    accept();
}

bool Ayuclub::eventFilter(QObject* o, QEvent* e) {
    // Keys, clicks and boxes left are the user's actions: under the guard.
    return ui::guardEvent(s.services.dialogs, e, [&] { return filtrar(o, e); });
}

bool Ayuclub::filtrar(QObject* o, QEvent* e) {
    if (o == List1 && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Enter on the keypad carries KeypadModifier, which is masked out; Shift+Enter or
        // Ctrl+Enter is not a choice and goes on to the base class.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            !(k->modifiers() & ~Qt::KeypadModifier)) {
            elegir(true);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void Ayuclub::keyPressEvent(QKeyEvent* e) {
    // The window closes by Aceptar, Enter in the list or Salir; Escape does nothing.
    if (e->key() == Qt::Key_Escape) {
        return;
    }
    QDialog::keyPressEvent(e);
}

void Ayuclub::done(int r) {
    bajarBanderasClubSimple(s);
    QDialog::done(r);
}

} // namespace lookups
