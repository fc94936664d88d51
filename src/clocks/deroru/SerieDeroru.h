#pragma once

// A Deroru clock on a serial port of the installation: the port, opened by
// its number and kept open until this object goes, and the handshake driven
// by the window's 50 ms timer and by the bytes the port delivers.

#include "clocks/deroru/ProtocoloDeroru.h"

#include <QObject>
#include <QPointer>
#include <memory>

class InstallSettings;
class PuertosInstalacion;
class QTimer;

namespace serial {
class SerialPort;
}
namespace vb {
class Clock;
}

namespace relojes::deroru {

class SerieDeroru final : public QObject {
    Q_OBJECT
public:
    // `timer` is the window's handshake timer; `reloj` the program clock,
    // which measures the clock's silence.
    SerieDeroru(const InstallSettings& ajustes, const vb::Clock& reloj, QTimer& timer,
                char comando = kCarreras, QObject* parent = nullptr);
    ~SerieDeroru() override;

    // Opens port `numero` ("9600,N,8,1") unless it is open already. Another
    // port open until now is closed first. False when the port is not open
    // afterwards.
    bool abrir(int numero);
    bool abierto() const;
    // The number of the open port, 0 when none.
    int numero() const;

    // Starts a reading on the open port: the timer runs the handshake.
    void empezar();
    // Stops a reading under way (nothing is handed over).
    void parar();
    // Stops any reading and closes the port.
    void cerrar();
    bool enCurso() const { return intercambio_.enCurso(); }

signals:
    // What one read of the port brought, for the window to show.
    void recibido(const QByteArray& trozo);
    // A tick's bytes went out on the port.
    void enviado();
    // The clock sent EOT: its whole reply.
    void terminado(const QByteArray& respuesta);
    // The clock stayed silent for kSilencioMs.
    void sinRespuesta();

private:
    void leer();
    void tick();
    qint64 ahora() const;

    const vb::Clock& reloj_;
    QPointer<QTimer> timer_;
    std::unique_ptr<PuertosInstalacion> puertos_;
    std::unique_ptr<serial::SerialPort> puerto_;
    Intercambio intercambio_;
};

} // namespace relojes::deroru
