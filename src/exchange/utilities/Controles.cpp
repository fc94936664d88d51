/*
 * Builds the small pieces the race windows share and opens the race lookup for them. The layout
 * helpers create named widgets under the caller's parent, add them to the caller's layout and hand
 * back those the caller must wire up. The lookup gets its request through ProgramState: the asking
 * window's name and the help flag are set there before the modal window is made.
 */
#include "exchange/utilities/Controles.h"

#include "core/NombresVentanas.h"
#include "core/ProgramState.h"
#include "exchange/utilities/CopiaConcurso.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace utilities {

QLineEdit* cajaCodigo(QWidget* padre, const QString& nombre, int ancho) {
    QLineEdit* e = ui::lineEdit(padre, nombre, ancho);
    // A font whose W is 10 pixels wide gives 8 * 10 + 12 = 92 pixels for a race code.
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(u'W') * ancho + 12);
    return e;
}

QProgressBar* barraOculta(QWidget* padre, QBoxLayout* capa) {
    auto* b = new QProgressBar(padre);
    b->setObjectName(u"ProgressBar1"_s);
    ui::keepRoom(b);
    b->hide();
    capa->addWidget(b);
    return b;
}

void pieBotones(QBoxLayout* capa, const QList<QPushButton*>& botones) {
    auto* fila = new QHBoxLayout;
    fila->addStretch(1);
    for (QPushButton* b : botones) {
        b->setAutoDefault(false);
        fila->addWidget(b);
    }
    capa->addLayout(fila);
}

std::pair<QPushButton*, QPushButton*> aceptarSalir(QWidget* padre, QBoxLayout* capa) {
    QPushButton* aceptar = ui::button(padre, u"&Aceptar"_s, u"Command1"_s);
    QPushButton* salir = ui::button(padre, u"&Salir"_s, u"Command2"_s);
    pieBotones(capa, {aceptar, salir});
    return {aceptar, salir};
}

void ordenTabulacion(const QList<QWidget*>& orden) {
    // Starts at the second control, each one tied to the one before it, so a list of none or one
    // does nothing.
    for (qsizetype i = 1; i < orden.size(); ++i) {
        QWidget::setTabOrder(orden[i - 1], orden[i]);
    }
}

void pista(ProgramState& s, const QString& texto) {
    if (s.services.status) {
        s.services.status->show(texto);
    }
}

void ayudaConcurso(ProgramState& s, QWidget* ventana, const std::function<void()>& antes) {
    // Asked first, so that with no race neither the shared state nor the caller's boxes are
    // touched.
    if (!hayConcursos(s.dbPal)) {
        s.services.dialogs->aviso(u"No Hay Concursos "_s);
        return;
    }
    if (!s.services.windows) {
        return;
    }
    s.FormOrigen = ventana->objectName();
    s.AyudaConcurso = true;
    if (antes) {
        antes();
    }
    s.services.windows->showModal(
        s.services.windows->create(QString(core::ventanas::AConcurso1), ventana));
}

} // namespace utilities
