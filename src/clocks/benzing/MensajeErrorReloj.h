#pragma once

// The Benzing clock library's status codes as the user reads them.

#include "platform/ui/Dialogs.h"

#include <QString>
#include <optional>

namespace relojes {

struct MensajeReloj {
    QString texto; // two lines are joined by CR LF
    ui::Icon icono = ui::Icon::None;
    QString titulo;
};

// What the user is told when the port chosen is not enabled, or no clock
// answered in time on it.
inline const QString kPuertoNoHabilitado = QStringLiteral("El Puerto no está Habilitado ");
inline const QString kTiempoAgotado =
    QStringLiteral("Tiempo de Espera Agotado, mirar la conexion ");

// The code of a clock that does not answer; its message also serves the
// clocks read without the library.
constexpr int kSinRespuestaReloj = 151;

// The message of a status code; none for a code the library does not name.
std::optional<MensajeReloj> mensajeErrorReloj(int codigo);

// Shows the message of `codigo` in an OK box; a code without one shows nothing.
void MensajeErrorReloj(ui::Dialogs& dialogos, int codigo);

} // namespace relojes
