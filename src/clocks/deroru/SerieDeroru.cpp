/*
 * Runs the clock dialogue over a real port: port bytes and timer ticks go into one Intercambio,
 * and what it answers is written back or emitted as signals. A reading needs abrir() to succeed
 * and then empezar(); it ends through terminado, sinRespuesta or parar(). The window owns the
 * timer, so the QPointer is tested before the timer is started or stopped.
 */
#include "clocks/deroru/SerieDeroru.h"

#include "core/PuertosInstalacion.h"
#include "platform/serial/SerialPort.h"
#include "platform/vb/Clock.h"

#include <QTimer>

namespace relojes::deroru {

SerieDeroru::SerieDeroru(const InstallSettings& ajustes, const vb::Clock& reloj, QTimer& timer,
                         char comando, QObject* parent)
    : QObject(parent), reloj_(reloj), timer_(&timer),
      puertos_(std::make_unique<PuertosInstalacion>(ajustes)),
      puerto_(std::make_unique<serial::SerialPort>(puertos_->directorio())), intercambio_(comando) {
    timer.setInterval(kIntervaloMs);
    connect(&timer, &QTimer::timeout, this, &SerieDeroru::tick);
    connect(puerto_.get(), &serial::SerialPort::dataArrived, this, &SerieDeroru::leer);
}

SerieDeroru::~SerieDeroru() {
    // The port closes before the directory that names it goes.
    puerto_.reset();
}

bool SerieDeroru::abrir(int numero) {
    if (puerto_->isOpen() && puerto_->number() == numero) {
        return true;
    }
    // The reading under way stops before its port closes, so no later tick writes its request to
    // the newly opened port.
    parar();
    puerto_->close();
    return puerto_->open(numero, QString::fromLatin1(kAjustesLinea));
}

bool SerieDeroru::abierto() const {
    return puerto_->isOpen();
}

int SerieDeroru::numero() const {
    return puerto_->number();
}

void SerieDeroru::empezar() {
    // Bytes left on the line from before are not this reading's.
    puerto_->readAll();
    // This also restarts the silence count. The first request leaves at the first timeout, 50 ms
    // later.
    intercambio_.empezar(ahora());
    if (timer_) {
        timer_->start();
    }
}

void SerieDeroru::parar() {
    if (timer_) {
        timer_->stop();
    }
    intercambio_.detener();
}

void SerieDeroru::cerrar() {
    parar();
    puerto_->close();
}

void SerieDeroru::leer() {
    const QByteArray trozo = puerto_->readAll();
    if (trozo.isEmpty()) {
        return;
    }
    // Outside a reading the bytes are still emitted, but they do not join the reply.
    intercambio_.recibir(trozo, ahora());
    emit recibido(trozo);
}

void SerieDeroru::tick() {
    if (!intercambio_.enCurso()) {
        return;
    }
    const QByteArray enviar = intercambio_.tick(ahora());
    // A failed write only skips the signal; the next tick asks the handshake again.
    if (!enviar.isEmpty() && puerto_->write(enviar)) {
        emit enviado();
    }
    switch (intercambio_.fase()) {
    case Intercambio::Fase::Terminado:
        if (timer_) {
            timer_->stop();
        }
        emit terminado(intercambio_.respuesta());
        break;
    case Intercambio::Fase::SinRespuesta:
        if (timer_) {
            timer_->stop();
        }
        emit sinRespuesta();
        break;
    default:
        break;
    }
}

qint64 SerieDeroru::ahora() const {
    return reloj_.now().toMSecsSinceEpoch();
}

} // namespace relojes::deroru
