#pragma once

// The Mega venue window's rules apart from its widgets: which buttons the
// race number box turns on by the clock software, and the deletion of a
// race's venue rows.

#include "platform/Fwd.h"

#include <QString>
#include <optional>

namespace colombodromo {

// The buttons the race number box sets when it loses the focus; an unset one
// keeps its state. "Leer Reloj" is never enabled.
struct BotonesNumero {
    bool leerContinuo = false;
    bool grabarArchivo = false;
    std::optional<bool> subirEnceste; // never under the "Normal" software
};

// `version`: the clock software of the settings ("Normal", "Derby", empty);
// `numero`: the box as it stands (a blank counts as a number).
BotonesNumero botonesNumero(const QString& version, const QString& numero);

// The race's venue rows: how many there are, and all of them deleted in one
// transaction (the count deleted).
int filasConcurso(db::Database& venue, const QString& codigo);
int borrarConcurso(db::Database& venue, const QString& codigo);

} // namespace colombodromo

namespace colombodromo {

// The clock software stored in the venue file's settings row ("Normal",
// "Derby"), empty without a file or a row.
QString versionReloj(db::Database* venue);

} // namespace colombodromo
