#pragma once

// The venue window's mail sender (its "sendmail1") over the frame "Envio del
// Correo": the progress of each message in lblprogress ("n% completado"),
// the server's replies and what is missing in lststatus, the outcome of the
// last message in efallo, and the notice step of the live pass that both
// venue windows run.

#include "venue/avisos/AvisosLlegada.h"

#include <QObject>
#include <QString>

class ProgramState;
class QGroupBox;
class QLabel;
class QListWidget;
class QWidget;

namespace net {
class EnvioCorreo;
}

namespace colombodromo {

class EnvioCorreo : public QObject {
    Q_OBJECT
public:
    EnvioCorreo(ProgramState& s, Ventana v, QWidget* ventana, QGroupBox* Frame17,
                QListWidget* lststatus, QLabel* lblprogress);
    ~EnvioCorreo() override;

    // Shows "Envio del Correo" with its status list emptied, the busy
    // pointer on.
    void MostrarEnvioCorreo();

    // The notice step over the race's pending rows, with the settings and
    // passwords read now; at its end, when the notices are on, the frame is
    // hidden and the pointer back. Raises db::Error when the venue file
    // refuses a change.
    ResultadoAvisos avisar(const QString& codigo);

    // "Enviado Correctamente" or "Fallo:" and why, of the last message.
    const QString& efallo() const { return efallo_; }
    net::EnvioCorreo& correo() { return *correo_; }

private:
    void linea(const QString& texto);

    ProgramState& s;
    Ventana v_;
    QWidget* ventana_;
    QGroupBox* Frame17_;
    QListWidget* lststatus_;
    QLabel* lblprogress_;
    net::EnvioCorreo* correo_;
    QString efallo_;
};

} // namespace colombodromo
