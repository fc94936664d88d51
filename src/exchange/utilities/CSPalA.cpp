/*
 * Takes four codes, an origin member and club and a new member and club, and hands them with the
 * pigeon database to pasarSocioClub, which does the move. The constructor lays out the boxes and
 * routes the buttons, eventFilter gives the status hints, and Command1_Click checks the input,
 * runs the move and reports how it ended.
 */
#include "exchange/utilities/CSPalA.h"

#include "core/ProgramState.h"
#include "exchange/utilities/Controles.h"
#include "exchange/utilities/PasoPalomas.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

using namespace Qt::StringLiterals;

namespace utilities {

namespace {

// Takes boxes the constructor has already made as children of the dialog and moves them under the
// group, so the group owns them and its layout can place them.
QGroupBox* marco(QWidget* padre, const QString& titulo, const QString& nombre, QLineEdit* socio,
                 QLineEdit* club) {
    QGroupBox* g = ui::groupBox(padre, titulo, nombre);
    socio->setParent(g);
    club->setParent(g);
    auto* h = new QHBoxLayout(g);
    h->addWidget(socio);
    h->addWidget(club);
    h->addStretch(1);
    return g;
}

} // namespace

CSPalA::CSPalA(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(Nombre);
    setWindowTitle(u"Paso de un Concurso a Otro Social"_s);
    auto* raiz = new QVBoxLayout(this);
    Text1 = cajaCodigo(this, u"Text1"_s, 10);
    Text6 = cajaCodigo(this, u"Text6"_s, 4);
    Text3 = cajaCodigo(this, u"Text3"_s, 10);
    Text7 = cajaCodigo(this, u"Text7"_s, 4);
    raiz->addWidget(marco(this, u"S&ocio Origen y Club"_s, u"Frame1"_s, Text1, Text6));
    raiz->addWidget(marco(this, u"Nuevo Socio y Club"_s, u"Frame2"_s, Text3, Text7));
    Text5 = ui::shownBox(this, u"Text5"_s);
    raiz->addWidget(Text5);

    std::tie(Command1, Command2) = aceptarSalir(this, raiz);
    raiz->addStretch(1);

    // Follows the screen order, not the numbers in the names: Text6 is the origin club and comes
    // before Text3.
    ordenTabulacion({Text1, Text6, Text3, Text7, Text5, Command1, Command2});
    ui::Dialogs* d = s.services.dialogs;
    ui::onClicked(Command1, d, [this] { Command1_Click(); });
    ui::onClicked(Command2, d, [this] {
        pista(s, u"Importar/Exportar/Utilidades"_s);
        reject();
    });
    ui::FormBehaviour::install(this);
    // Just the widgets for which eventFilter has a hint; the casts give the list one element type.
    for (QWidget* w : {static_cast<QWidget*>(Text3), static_cast<QWidget*>(Command1),
                       static_cast<QWidget*>(Command2)}) {
        w->installEventFilter(this);
    }
    resize(ui::twipsToPixels(6000), ui::twipsToPixels(3600));
    Text1->setFocus();
}

bool CSPalA::eventFilter(QObject* o, QEvent* e) {
    return ui::guardEvent(s.services.dialogs, e, [&] {
        if (e->type() != QEvent::FocusIn || !ui::isOwnFocusChange(e)) {
            return false;
        }
        if (o == Text3) {
            pista(s, u"Escribir el Codigo del Concurso a Cambiar en A"_s);
        } else if (o == Command1) {
            pista(s, u"Enpezar El Proceso"_s);
        } else if (o == Command2) {
            pista(s, u"Salir"_s);
        }
        // False lets the focus change go on to the widget: the hint is a side effect.
        return false;
    });
}

void CSPalA::Command1_Click() {
    // Trimmed first, so a box holding blanks counts as empty.
    const QString origen = Text1->text().trimmed();
    const QString clubOrigen = Text6->text().trimmed();
    const QString destino = Text3->text().trimmed();
    const QString clubDestino = Text7->text().trimmed();
    if (origen.isEmpty() || clubOrigen.isEmpty() || destino.isEmpty() || clubDestino.isEmpty()) {
        s.services.dialogs->aviso(u"Rellenar el Socio y el Club de Origen y los Nuevos"_s);
        return;
    }
    try {
        pasarSocioClub(s.dbPal, origen, clubOrigen, destino, clubDestino);
    } catch (const db::Error& e) {
        // Returning here keeps the button enabled and the four boxes as typed, so the move can be
        // tried again.
        s.services.dialogs->aviso(e.description());
        return;
    }
    Text5->setText(u"Proceso Termimado"_s);
    // Nothing in this class enables the button again: one window does one move.
    Command1->setEnabled(false);
    Command2->setFocus();
}

} // namespace utilities
