#include "app/dbadmin/CierreAno.h"

#include "app/dbadmin/Backup.h"
#include "app/dbadmin/CopiaBase.h"
#include "app/dbadmin/Copseg.h"
#include "app/dbadmin/YearClose.h"
#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "platform/fs/Files.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/WindowOpener.h"

#include <QApplication>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace dbadmin {

CierreAno::CierreAno(ProgramState& state, QWidget* parent)
    : QDialog(parent), state_(state), anoTrabajo_(state.AnoTrabajo) {
    setObjectName(QString(Nombre));
    setWindowTitle(u" Cierre del Año :20"_s + anoTrabajo_);
    auto* layout = new QVBoxLayout(this);
    auto* frame1 = new QFrame(this);
    frame1->setObjectName(u"Frame1"_s);
    auto* f1 = new QVBoxLayout(frame1);
    auto* label1 = new QLabel(u"AVISO"_s, frame1);
    label1->setObjectName(u"Label1"_s);
    f1->addWidget(label1);
    auto* frame2 = new QFrame(frame1);
    frame2->setObjectName(u"Frame2"_s);
    auto* f2 = new QVBoxLayout(frame2);
    auto* label2 = new QLabel(
        u"ANTES DE HACER EL CIERRE DEL EJERCICIO,DEBE DE HACER UNA COPIA DE SEGURIDAD."_s, frame2);
    label2->setObjectName(u"Label2"_s);
    label2->setWordWrap(true);
    f2->addWidget(label2);
    frame3_ = new QFrame(frame2);
    frame3_->setObjectName(u"Frame3"_s);
    auto* f3 = new QVBoxLayout(frame3_);
    auto* label3 = new QLabel(u"Realizando Cierre del Año "_s, frame3_);
    label3->setObjectName(u"Label3"_s);
    label5_ = new QLabel(u"Espere por Favor"_s, frame3_);
    label5_->setObjectName(u"Label5"_s);
    label4_ = new QLabel(frame3_);
    label4_->setObjectName(u"Label4"_s);
    f3->addWidget(label3);
    f3->addWidget(label5_);
    f3->addWidget(label4_);
    f2->addWidget(frame3_);
    f1->addWidget(frame2);
    layout->addWidget(frame1);
    frame3_->setVisible(false);
    label5_->setVisible(false);

    auto* buttons = new QHBoxLayout;
    auto* aceptar = new QPushButton(u"&Aceptar"_s, this);
    aceptar->setObjectName(u"Command1"_s);
    auto* cancelar = new QPushButton(u"&Cancelar"_s, this);
    cancelar->setObjectName(u"Command2"_s);
    buttons->addWidget(aceptar);
    buttons->addWidget(cancelar);
    layout->addLayout(buttons);
    ui::onClicked(aceptar, state_.services.dialogs, [this] { this->aceptar(); });
    ui::onClicked(cancelar, state_.services.dialogs, [this] { reject(); });
}

void CierreAno::aceptar() {
    YearClose::Steps steps;
    steps.started = [this] { frame3_->setVisible(true); };
    steps.copying = [this] { label5_->setVisible(true); };
    steps.ending = [this](bool done) {
        label5_->setVisible(false);
        frame3_->setVisible(!done);
    };
    // The season as a four-digit year: the configuration's confano when it is
    // the working season's (season "00" after 2099 is 2100), else 20YY.
    int workingYear = 2000 + anoTrabajo_.toInt();
    if (const int confano = core::valorAno(core::confanoActual(state_));
        confano >= 2000 && confano % 100 == anoTrabajo_.toInt()) {
        workingYear = confano;
    }
    YearClose close(
        state_, workingYear,
        [this] { state_.services.windows->showModal(new Copseg(state_, this)); }, steps);
    // A close that did not happen leaves its panel shown, as it stopped.
    close.run();
}

void CierreAno::CopiarBasesDatos() {
    fs::Files& files = state_.files();
    ui::Dialogs& dialogs = *state_.services.dialogs;
    const QString copia = state_.RutaPrograma + u"\\Copia\\"_s;
    files.createFolder(copia);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList failed;
    QHash<QString, QString> reasons;
    for (const QString& name : files.list(state_.RutaDatos, u"*.mdb"_s)) {
        QString why;
        if (!copiarBase(files, state_.RutaDatos + name, copia + name, &why)) {
            failed << name;
            reasons[name] = why;
            QApplication::restoreOverrideCursor();
            dialogs.message(Backup::withReason(u"Copia incorrecta"_s, why));
            QApplication::setOverrideCursor(Qt::WaitCursor);
            continue;
        }
        label4_->setText(name);
        repaint();
    }
    QApplication::restoreOverrideCursor();
    // Said only when it is true; otherwise the files left out are named.
    if (failed.isEmpty()) {
        dialogs.message(u"Copia  Correcta"_s);
    } else {
        dialogs.message(Backup::failureText(failed, reasons), ui::Buttons::Ok,
                        ui::Icon::Exclamation, u"Aviso"_s);
    }
}

} // namespace dbadmin
