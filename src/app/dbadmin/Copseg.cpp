#include "app/dbadmin/Copseg.h"

#include "app/dbadmin/Backup.h"
#include "core/ProgramState.h"
#include "platform/fs/Files.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Clock.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace dbadmin {

namespace {

constexpr char16_t kDrives[] = u"ACEFGHIJK";

// The main window's exit button and menu item.
const QStringList kExit = {u"boton15"_s, u"m1salir"_s};

} // namespace

Copseg::Copseg(ProgramState& state, QWidget* parent)
    : QDialog(parent), state_(state), anoTrabajo_(state.AnoTrabajo) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Copia de Seguridad"_s);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(u"COPIA DE SEGURIDAD"_s, this);
    title->setObjectName(u"Label1"_s);
    layout->addWidget(title);

    auto* destino = new QGroupBox(u"Destino"_s, this);
    auto* options = new QHBoxLayout(destino);
    for (int i = 0; i < 9; ++i) {
        const QChar drive(kDrives[i]);
        auto* option = new QRadioButton(QString(drive) + u':', destino);
        option->setObjectName(u"Option"_s + QString::number(i + 1));
        options->addWidget(option);
        ui::onToggled(option, state_.services.dialogs, [this, drive](bool on) {
            if (on) {
                choose(drive);
            }
        });
    }
    layout->addWidget(destino);

    auto* ruta = new QGroupBox(u"Ruta de la Carpeta Destino"_s, this);
    auto* rutaLayout = new QVBoxLayout(ruta);
    text1_ = new QLineEdit(ruta);
    text1_->setObjectName(u"Text1"_s);
    text1_->installEventFilter(this);
    rutaLayout->addWidget(text1_);
    layout->addWidget(ruta);

    auto* pasando = new QGroupBox(u"Pasando Archivos al Directorio Destino"_s, this);
    auto* pasandoLayout = new QVBoxLayout(pasando);
    progress_ = new QProgressBar(pasando);
    progress_->setObjectName(u"ProgressBar1"_s);
    progress_->setVisible(false);
    label3_ = new QLabel(pasando);
    label3_->setObjectName(u"Label3"_s);
    label4_ = new QLabel(u"Realizando Copia de Seguridad"_s, pasando);
    label4_->setObjectName(u"Label4"_s);
    label4_->setVisible(false);
    // The progress rows show only while copying, in room kept for them: the
    // window neither grows during a copy nor keeps blank bands after it.
    for (QWidget* fila : {static_cast<QWidget*>(progress_), static_cast<QWidget*>(label3_),
                          static_cast<QWidget*>(label4_)}) {
        ui::keepRoom(fila);
        pasandoLayout->addWidget(fila);
    }
    layout->addWidget(pasando);

    auto* buttons = new QHBoxLayout;
    auto* aceptar = new QPushButton(u"&Aceptar"_s, this);
    aceptar->setObjectName(u"Command1"_s);
    auto* salir = new QPushButton(u"&Salir"_s, this);
    salir->setObjectName(u"Command2"_s);
    buttons->addWidget(aceptar);
    buttons->addWidget(salir);
    layout->addLayout(buttons);
    ui::onClicked(aceptar, state_.services.dialogs, [this] { this->aceptar(); });
    ui::onClicked(salir, state_.services.dialogs, [this] { reject(); });

    state_.files().createFolder(state_.RutaPrograma + u"\\Copia"_s);
    findChild<QRadioButton*>(u"Option2"_s)->setChecked(true); // "C:"

    // No leaving the program while the copies are made.
    state_.menus.setEnabled(kExit, false);
    connect(this, &QDialog::finished, this, [this] { state_.menus.setEnabled(kExit, true); });
}

Copseg::~Copseg() {
    state_.menus.setEnabled(kExit, true);
}

bool Copseg::eventFilter(QObject* watched, QEvent* event) {
    // Keys, clicks and boxes left are the user's actions: under the guard.
    return ui::guardEvent(state_.services.dialogs, event, [&] { return filtrar(watched, event); });
}

bool Copseg::filtrar(QObject* watched, QEvent* event) {
    if (watched == text1_ && event->type() == QEvent::FocusIn) {
        // After the focus has settled: a tab into the box would select it all.
        QTimer::singleShot(0, text1_, [box = text1_] {
            box->deselect();
            box->end(false);
        });
    }
    return QDialog::eventFilter(watched, event);
}

void Copseg::choose(QChar drive) {
    drive_ = drive;
    if (drive == u'C') {
        // Only shows where the copy goes; the copy never reads it.
        text1_->setText(QDir::toNativeSeparators(state_.RutaPrograma + u"/Copia/"_s));
        text1_->setReadOnly(true);
        text1_->setMaxLength(32767);
    } else {
        text1_->setReadOnly(false);
        text1_->setMaxLength(2);
        text1_->setText(QString(drive) + u':');
    }
}

void Copseg::aceptar() {
    ui::Dialogs& dialogs = *state_.services.dialogs;
    if (drive_ == u'A') {
        dialogs.aviso(u"Coloque un Disco en la Unidad A y pulse Aceptar"_s);
    }
    Backup backup(state_, drive_, anoTrabajo_);
    const QDate today = state_.services.clock->today();
    label4_->setText(drive_ == u'C'   ? u"Realizando Copia de Seguridad en C:\\Copia\\"_s
                     : drive_ == u'A' ? u"Realizando Copia de Seguridad en A"_s
                                      : u"Realizando Copia de Seguridad en "_s + QString(drive_) +
                                            u":\\CTirsel"_s + QString::number(today.year()));
    label4_->setVisible(true);
    progress_->setVisible(drive_ != u'A');
    progress_->setValue(0);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Backup::Result result = backup.run(today, [this](const QString& name) {
        if (drive_ == u'A' && name.compare(u"config.mdb"_s, Qt::CaseInsensitive) == 0) {
            label4_->setText(u"Realizando Copia Configuracion"_s);
        } else if (drive_ == u'A' && name.compare(u"Reloj.mdb"_s, Qt::CaseInsensitive) == 0) {
            label4_->setText(u"Realizando Copia de Relojes"_s);
        } else if (drive_ == u'A' || drive_ == u'C') {
            label4_->setText(u"Realizando Copia de "_s + name);
        } else {
            label3_->setVisible(true);
            label3_->setText(u"Copiando : "_s + name);
        }
        progress_->setValue(progress_->value() + 1);
        repaint();
    });
    QApplication::restoreOverrideCursor();
    progress_->setVisible(false);
    backup.report(result);
    label3_->setVisible(false);
    label4_->setVisible(false);
}

} // namespace dbadmin
