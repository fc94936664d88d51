#include "common/lookups/DialogoBusqueda.h"

#include "common/lookups/Ayudas.h"
#include "core/NombresVentanas.h"
#include "core/ProgramState.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/WindowOpener.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace lookups {

DialogoBusqueda::DialogoBusqueda(ProgramState& state, TipoBusqueda tipo, QWidget* parent)
    : QDialog(parent), s(state), tipo_(tipo), forma_(formaBusqueda(tipo)) {
    setObjectName(forma_.ventana);
    setWindowTitle(forma_.titulo);
    auto* g = new QGridLayout(this);
    int fila = 0;
    if (tipo_ == TipoBusqueda::Anilla) {
        Label2 = new QLabel(u"Buscar Anilla"_s, this);
        Label2->setObjectName(u"Label2"_s);
        g->addWidget(Label2, fila++, 0, 1, 2);
    }
    const QString etiqueta = tipo_ == TipoBusqueda::Anilla     ? u"Anilla :"_s
                             : tipo_ == TipoBusqueda::Licencia ? u"&Licencia "_s
                                                               : u"Codigo del Club :"_s;
    Label1 = new QLabel(etiqueta, this);
    Label1->setObjectName(u"Label1"_s);
    Text1 = new QLineEdit(forma_.mascara, this);
    Text1->setObjectName(u"Text1"_s);
    if (forma_.limite > 0) {
        Text1->setMaxLength(forma_.limite);
    }
    Label1->setBuddy(Text1);
    g->addWidget(Label1, fila, 0);
    g->addWidget(Text1, fila++, 1);
    if (tipo_ == TipoBusqueda::Anilla) {
        Label3 = new QLabel(u"aannnnnnnn"_s, this);
        Label3->setObjectName(u"Label3"_s);
        g->addWidget(Label3, fila++, 1);
    }
    Command1 = new QPushButton(u"&Aceptar"_s, this);
    Command1->setObjectName(u"Command1"_s);
    Command2 = new QPushButton(tipo_ == TipoBusqueda::Club ? u"Ca&ncelar"_s : u"&Cancelar"_s, this);
    Command2->setObjectName(u"Command2"_s);
    g->addWidget(Command1, fila, 0);
    g->addWidget(Command2, fila, 1);
    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);
    // Enter on a button presses it (Aceptar by click or Enter alike); Enter in
    // the box moves on to Aceptar.
    Command1->setAutoDefault(true);
    Command2->setAutoDefault(true);
    ui::onClicked(Command1, s.services.dialogs, [this] { aceptar(); });
    ui::onClicked(Command2, s.services.dialogs, [this] { reject(); });
    Text1->installEventFilter(this);
    ui::FormBehaviour::install(this);
    if (tipo_ == TipoBusqueda::Licencia) {
        ui::FormBehaviour::of(this)->setLookup(Text1, [this] { ayudaSocio(); });
    }
    Text1->setFocus();
}

void DialogoBusqueda::aceptar() {
    // Aceptar takes the value as it will be sought: a ring left in the box
    // without leaving it is normalised too.
    if (tipo_ == TipoBusqueda::Anilla && Text1->hasFocus()) {
        Text1->setText(normalizarAnillaBusqueda(Text1->text()));
    }
    const ResultadoBusqueda r = aceptarBusqueda(tipo_, Text1->text());
    s.TextoBuscado = r.textoBuscado;
    s.BusquedaAceptada = r.aceptada;
    accept();
}

// F1 in the licence box: the member lookup writes the chosen licence into it.
void DialogoBusqueda::ayudaSocio() {
    s.FormOrigen = QString(core::ventanas::BuscarL);
    s.AyudaSocio = true;
    if (s.services.windows) {
        s.services.windows->track(this);
        s.services.windows->showModal(new ASocio1(s, this));
    }
    Text1->setFocus();
    s.AyudaSocio = false;
    Text1->selectAll();
}

bool DialogoBusqueda::eventFilter(QObject* o, QEvent* e) {
    // Keys, clicks and boxes left are the user's actions: under the guard.
    return ui::guardEvent(s.services.dialogs, e, [&] { return filtrar(o, e); });
}

bool DialogoBusqueda::filtrar(QObject* o, QEvent* e) {
    if (o == Text1) {
        if (e->type() == QEvent::FocusIn) {
            if (tipo_ == TipoBusqueda::Licencia) {
                // Back from the member lookup too: the text typed or picked stays.
                s.AyudaSocio = false;
            } else if (ui::isOwnFocusChange(e)) {
                // The ring and club boxes start again from their mask.
                Text1->setMaxLength(forma_.limite > 0 ? forma_.limite : 32767);
                Text1->setText(forma_.mascara);
            }
            Text1->selectAll();
        } else if (e->type() == QEvent::FocusOut && tipo_ == TipoBusqueda::Anilla &&
                   ui::isOwnFocusChange(e)) {
            const QString t = normalizarAnillaBusqueda(Text1->text());
            // Ten typed digits become eleven characters: the box takes them.
            Text1->setMaxLength(std::max(forma_.limite, static_cast<int>(t.size())));
            Text1->setText(t);
        } else if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Escape && tipo_ == TipoBusqueda::Anilla) {
                reject();
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

void DialogoBusqueda::keyPressEvent(QKeyEvent* e) {
    // Escape closes only the ring dialog, from its box (eventFilter).
    if (e->key() == Qt::Key_Escape) {
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace lookups
