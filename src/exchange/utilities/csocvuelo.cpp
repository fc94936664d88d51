#include "exchange/utilities/csocvuelo.h"

#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "exchange/utilities/Controles.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <climits>

using namespace Qt::StringLiterals;

namespace utilities {

csocvuelo::csocvuelo(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(Nombre);
    cont = s.BotonPulsado;
    paso_ = cont == u"Command21"_s ? Paso::Voladas : Paso::Censo;
    setWindowTitle(paso_ == Paso::Voladas ? u"Cambiar Palomas Voladas de Socios"_s
                                          : u"Pasar las Palomas a otro Socios"_s);
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    raiz->addLayout(g);
    Text1 = cajaCodigo(this, u"Text1"_s, 10);
    Text2 = ui::shownBox(this, u"Text2"_s);
    Text3 = cajaCodigo(this, u"Text3"_s, 10);
    Text4 = ui::shownBox(this, u"Text4"_s);
    Text6 = cajaCodigo(this, u"Text6"_s, 4);
    QLabel* Label1 = ui::label(this, u"Licencia del Socio Actual"_s, u"Label1"_s);
    QLabel* Label2 = ui::label(this, u"Licencia del Socio Destino"_s, u"Label2"_s);
    QLabel* Label3 = ui::label(this, u"Club"_s, u"Label3"_s);
    Label1->setBuddy(Text1);
    Label2->setBuddy(Text3);
    Label3->setBuddy(Text6);
    g->addWidget(Label1, 0, 0);
    g->addWidget(Text1, 0, 1);
    g->addWidget(Text2, 0, 2);
    g->addWidget(Label2, 1, 0);
    g->addWidget(Text3, 1, 1);
    g->addWidget(Text4, 1, 2);
    g->addWidget(Label3, 2, 0);
    g->addWidget(Text6, 2, 1);
    g->setColumnStretch(2, 1);
    for (QLineEdit* e : {Text2, Text4}) {
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(u"SOCIO CON PALOMAS VOLADAS"_s) + 16);
    }

    Text5 = ui::shownBox(this, u"Text5"_s);
    ui::keepRoom(Text5);
    Text5->hide();
    raiz->addWidget(Text5);
    ProgressBar1 = barraOculta(this, raiz);

    Command1 = ui::button(this, u"Aceptar"_s, u"Command1"_s);
    Command2 = ui::button(this, u"Cancelar"_s, u"Command2"_s);
    pieBotones(raiz, {Command1, Command2});
    raiz->addStretch(1);
    Command1->setEnabled(false);

    ordenTabulacion({Text1, Text2, Text3, Text4, Text6, Command1, Command2});

    ui::Dialogs* d = s.services.dialogs;
    ui::onClicked(Command1, d, [this] { Command1_Click(); });
    ui::onClicked(Command2, d, [this] { reject(); });
    ui::FormBehaviour* fb = ui::FormBehaviour::install(this);
    fb->setLookup(Text3, [this] {
        // Members are looked up only in the open season.
        if (!core::temporadaAbierta(s) || !s.services.windows) {
            return;
        }
        s.FormOrigen = QString(Nombre);
        s.AyudaSocio = true;
        s.services.windows->showModal(
            s.services.windows->create(QString(core::ventanas::ASocio1), this));
    });
    Text1->installEventFilter(this);
    Text3->installEventFilter(this);
    resize(ui::twipsToPixels(7800), ui::twipsToPixels(3400));
    Text1->setFocus();
}

bool csocvuelo::eventFilter(QObject* o, QEvent* e) {
    return ui::guardEvent(s.services.dialogs, e, [&] {
        if (!ui::isOwnFocusChange(e)) {
            return false;
        }
        if (o == Text3 && e->type() == QEvent::FocusIn) {
            s.AyudaSocio = false;
        } else if (e->type() == QEvent::FocusOut) {
            o == Text1 ? Text1_LostFocus() : Text3_LostFocus();
        }
        return false;
    });
}

void csocvuelo::Text1_LostFocus() {
    if (Text1->text().isEmpty()) {
        return;
    }
    Text2->setText(comprobarOrigen(s.dbPal, paso_, Text1->text().trimmed()));
    Text2->setCursorPosition(0);
}

void csocvuelo::Text3_LostFocus() {
    if (Text3->text().isEmpty()) {
        return;
    }
    const std::optional<SocioDestino> socio = socioDestino(s.dbPal, Text3->text().trimmed());
    if (!socio) {
        Text4->setText(u"No Existe Socios"_s);
        return;
    }
    Text4->setText(socio->nombre.toUpper());
    Text4->setCursorPosition(0);
    Text6->setText(socio->club.toUpper());
    Command1->setEnabled(true);
}

void csocvuelo::Command1_Click() {
    ui::Dialogs* d = s.services.dialogs;
    const QString wcodi1 = Text1->text().trimmed();
    if (wcodi1.isEmpty()) {
        d->aviso(u"Falta la Licencia del Socio Actual"_s);
        return;
    }
    // Checked again now: the destination is a member, whatever the box
    // showed when it was left.
    const std::optional<SocioDestino> destino = socioDestino(s.dbPal, Text3->text().trimmed());
    if (!destino) {
        d->aviso(u"No Existe Socios"_s);
        return;
    }
    qint64 n = 0;
    try {
        n = pasarPalomas(s.dbPal, paso_, wcodi1, destino->licencia, Text6->text().trimmed());
    } catch (const db::Error& e) {
        d->aviso(e.description());
        return;
    }
    if (n > 0) {
        const int filas = static_cast<int>(std::min<qint64>(n, INT_MAX));
        ProgressBar1->setMaximum(filas);
        ProgressBar1->setValue(filas);
        ProgressBar1->show();
    }
    Text5->setText(u"Proceso Terminado"_s);
    Text5->show();
    Command1->setEnabled(false);
}

} // namespace utilities
