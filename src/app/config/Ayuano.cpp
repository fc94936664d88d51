#include "app/config/Ayuano.h"
#include "core/NombresVentanas.h"

#include "app/config/Temporadas.h"
#include "core/ProgramState.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/WindowOpener.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace config {

Ayuano::Ayuano(ProgramState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Año"_s);
    auto* layout = new QVBoxLayout(this);
    List1 = new QListWidget(this);
    List1->setObjectName(u"List1"_s);
    Command1 = new QPushButton(u"&Salir"_s, this);
    Command1->setObjectName(u"Command1"_s);
    Command1->setAutoDefault(false);
    layout->addWidget(List1);
    layout->addWidget(Command1);
    ui::onClicked(Command1, state_.services.dialogs, [this] { reject(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* entrada) {
        ui::guard(state_.services.dialogs, [this, entrada] { elegir(entrada); });
    });
    List1->installEventFilter(this);

    const QStringList entradas = entradasTemporadas(state_);
    List1->addItems(entradas);
    if (entradas.isEmpty()) {
        state_.services.dialogs->aviso(u"No existen Ficheros"_s);
    } else {
        List1->setCurrentRow(List1->count() - 1);
    }
    QApplication::restoreOverrideCursor();
}

bool Ayuano::eventFilter(QObject* watched, QEvent* event) {
    // Keys, clicks and boxes left are the user's actions: under the guard.
    return ui::guardEvent(state_.services.dialogs, event, [&] { return filtrar(watched, event); });
}

bool Ayuano::filtrar(QObject* watched, QEvent* event) {
    if (watched == List1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            elegir(List1->currentItem());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Ayuano::elegir(QListWidgetItem* entrada) {
    // Only a configuration window in edit mode takes a season.
    if (!state_.Modificar.toBool() || !entrada) {
        return;
    }
    state_.services.windows->setText(QString(core::ventanas::Configuracion), u"Text3"_s,
                                     entrada->text());
    accept();
}

} // namespace config
