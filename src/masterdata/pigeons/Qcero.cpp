/*
 * Asks for confirmation, runs quitarCeros on the pigeon database and shows its progress in the
 * same dialog. The Si button leads to comenzar, which swaps the question for a status line and a
 * progress bar and drives both from the callback it hands to quitarCeros. Whether the run succeeds
 * or raises db::Error, the dialog goes back to its question and stays open until the user leaves
 * it.
 */
#include "masterdata/pigeons/Qcero.h"

#include "core/ProgramState.h"
#include "masterdata/pigeons/QuitarCeros.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Widgets.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace pigeons {

Qcero::Qcero(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(Nombre);
    setWindowTitle(u"Quita los Ceros de las Anillas"_s);
    auto* v = new QVBoxLayout(this);
    Frame1 = ui::groupBox(this, u"Aviso"_s, u"Frame1"_s);
    auto* h1 = new QVBoxLayout(Frame1);
    QLabel* pregunta = ui::label(Frame1,
                                 u"Esta Aplicacón quita los ceros que estan delante de las "
                                 u"Anillas , ¿ Deseas Comenzar ?"_s,
                                 u"Label1"_s);
    pregunta->setWordWrap(true);
    h1->addWidget(pregunta);
    v->addWidget(Frame1);
    Label2 = ui::label(this, {}, u"Label2"_s);
    Label2->hide();
    v->addWidget(Label2);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ProgressBar1->hide();
    v->addWidget(ProgressBar1);
    auto* h = new QHBoxLayout;
    Command1 = ui::button(this, u"Si"_s, u"Command1"_s);
    Command2 = ui::button(this, u"No"_s, u"Command2"_s);
    h->addWidget(Command1);
    h->addWidget(Command2);
    v->addLayout(h);
    ui::onClicked(Command1, s.services.dialogs, [this] { comenzar(); });
    ui::onClicked(Command2, s.services.dialogs, [this] { reject(); });
}

// repaint draws the new text at once: quitarCeros works in this same thread, so an ordinary update
// would wait for the next processEvents.
void Qcero::estado(const QString& texto) {
    Label2->setText(texto);
    Label2->show();
    repaint();
}

void Qcero::comenzar() {
    Frame1->hide();
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    estado(u"Analizando Anillas del Censo"_s);
    // The passes are numbered 1 and 2, so starting from 0 makes the first call of the callback
    // count as a change of pass.
    int pase = 0;
    ResultadoCeros r;
    bool hecho = false;
    try {
        r = quitarCeros(s.dbPal, [&](int p, qint64 n, qint64 total) {
            if (p != pase) {
                if (p == 2) {
                    estado(u"Analizando Anillas de los Concursos"_s);
                }
                pase = p;
                estado(p == 1 ? u"Quitando Ceros a las Anillas"_s
                              : u"Quitando Ceros en los Concursos"_s);
                // The maximum sits a little above the total: with 500 census rings it is 503, so
                // the bar stops at 500 and does not look full while the licences are still to be
                // done.
                ProgressBar1->setMaximum(int(total + (p == 1 ? 3 : 1)));
                ProgressBar1->show();
            }
            // With 600 rings the bar moves at 256, 512 and 600, which keeps redrawing from slowing
            // the pass. Keys and clicks are held back until it is over.
            if (n % 256 == 0 || n == total) {
                ProgressBar1->setValue(int(n));
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            }
        });
        hecho = true;
    } catch (const db::Error& e) {
        // The passes run as one: nothing was changed.
        s.services.dialogs->message(e.description(), ui::Buttons::Ok, ui::Icon::Critical,
                                    u"Aviso"_s);
    }
    Label2->hide();
    ProgressBar1->hide();
    // r is assigned only when quitarCeros returns, so after an error there is no list to show.
    if (hecho && !r.sinCambiar.isEmpty()) {
        s.services.dialogs->aviso(
            u"Estas anillas se han dejado como estaban porque otra paloma ya tiene su "
            u"anilla sin ceros: "_s +
            r.sinCambiar.join(u", "_s));
    }
    Command1->setEnabled(true);
    Command2->setEnabled(true);
    Frame1->show();
    Command2->setFocus();
}

} // namespace pigeons
