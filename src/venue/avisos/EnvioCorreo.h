#pragma once

// The venue window's mail sender (its "sendmail1") over the frame "Envio del
// Correo": the progress of each message in lblprogress ("n% completado"),
// the server's replies and what is missing in lststatus, the outcome of the
// last message in efallo, and the notice step of the live pass that both
// venue windows run.

#include "platform/ui/WidgetsFwd.h"
#include "venue/avisos/AvisosLlegada.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>

class QWidget;

namespace net {
class EnvioCorreo;
}

namespace colombodromo {

class EnvioCorreo : public QObject {
    Q_OBJECT
public:
    EnvioCorreo(Ventana v, QWidget* ventana, QGroupBox* Frame17, QListWidget* lststatus,
                QLabel* lblprogress);
    ~EnvioCorreo() override;

    // Shows "Envio del Correo" with its status list emptied, the busy
    // pointer on.
    void MostrarEnvioCorreo();

    // What the notice step of a live pass sends through: this sender, with
    // MostrarEnvioCorreo before each message in the Mega window.
    Cartero cartero();
    // The step is over: when the notices are on the frame is hidden and the
    // pointer back.
    void terminar(const ResultadoAvisos& r);

    // "Enviado Correctamente", "Enviado, sin confirmación del servidor" or
    // "Fallo:" and why, of the last message.
    const QString& efallo() const { return efallo_; }
    net::EnvioCorreo& correo() { return *correo_; }

private:
    void linea(const QString& texto);

    Ventana v_;
    QWidget* ventana_;
    QGroupBox* Frame17_;
    QListWidget* lststatus_;
    QLabel* lblprogress_;
    net::EnvioCorreo* correo_;
    QString efallo_;
    QSet<QByteArray> cuentasRechazadas_; // for the window's life
};

} // namespace colombodromo
