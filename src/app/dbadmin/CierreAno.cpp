#include "app/dbadmin/CierreAno.h"

#include "app/ProgramState.h"
#include "app/dbadmin/Copseg.h"
#include "app/dbadmin/YearClose.h"
#include "platform/ui/WindowOpener.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace dbadmin {

CierreAno::CierreAno(ProgramState& state, QWidget* parent)
    : QDialog(parent), state_(state), anoTrabajo_(state.AnoTrabajo) {
    setObjectName(u"Cierreaño"_s);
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
    auto* label4 = new QLabel(frame3_);
    label4->setObjectName(u"Label4"_s);
    f3->addWidget(label3);
    f3->addWidget(label5_);
    f3->addWidget(label4);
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
    connect(aceptar, &QPushButton::clicked, this, &CierreAno::aceptar);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void CierreAno::aceptar() {
    YearClose close(state_, 2000 + anoTrabajo_.toInt(),
                    [this] { state_.services.windows->showModal(new Copseg(state_, this)); });
    frame3_->setVisible(true);
    label5_->setVisible(true);
    const YearClose::Outcome outcome = close.run();
    label5_->setVisible(false);
    if (outcome == YearClose::Outcome::Cancelled || outcome == YearClose::Outcome::Done) {
        frame3_->setVisible(false);
    }
}

} // namespace dbadmin
