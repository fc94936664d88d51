#include "app/BarraEstado.h"

#include "platform/vb/Clock.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace app {

BarraEstado::BarraEstado(const vb::Clock& clock, QWidget* parent)
    : QStatusBar(parent), clock_(clock) {
    setObjectName(u"StatusBar1"_s);
    setSizeGripEnabled(false);
    texto_ = nuevoPanel(u"texto"_s);
    dia_ = nuevoPanel(u"dia"_s);
    hora_ = nuevoPanel(u"hora"_s);
    resolucion_ = nuevoPanel(u"Resolucion"_s);
    const QString inicial = u"Programa para la Gestión de Palomas Mensajeras"_s.leftJustified(127);
    texto_->setText(inicial);
    texto_->setToolTip(inicial);
    addWidget(texto_, 1);
    addPermanentWidget(dia_);
    addPermanentWidget(hora_);
    addPermanentWidget(resolucion_);
    reloj_ = new QTimer(this);
    reloj_->setInterval(1000);
    connect(reloj_, &QTimer::timeout, this, &BarraEstado::refrescar);
    reloj_->start();
    refrescar();
}

QLabel* BarraEstado::nuevoPanel(const QString& key) {
    auto* label = new QLabel(this);
    label->setObjectName(key);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->installEventFilter(this);
    return label;
}

void BarraEstado::ponerTexto(const QString& text) {
    texto_->setText(text);
}

void BarraEstado::ponerResolucion(const QString& text) {
    resolucion_->setText(text);
}

QString BarraEstado::panel(const QString& key) const {
    const auto* label = findChild<QLabel*>(key);
    return label ? label->text() : QString();
}

void BarraEstado::pulsar(const QString& key) {
    CambioDia = !CambioDia;
    diaFecha_ = key == u"dia" && CambioDia;
    refrescar();
}

void BarraEstado::refrescar() {
    const QDateTime now = clock_.now();
    const QString hora = now.time().toString(u"HH:mm"_s);
    dia_->setText(diaFecha_ ? now.date().toString(u"dd/MM/yyyy"_s) : hora);
    hora_->setText(hora);
}

bool BarraEstado::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        pulsar(watched->objectName());
    }
    return QStatusBar::eventFilter(watched, event);
}

} // namespace app
