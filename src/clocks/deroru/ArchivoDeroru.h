#pragma once

// The Deroru reading file as the direct reader writes it: the records of one
// race answer, one a line, in the program's Deroru folder under the name of
// the clock's club and holder.

#include "platform/Fwd.h"

#include <QByteArray>
#include <QString>

namespace relojes::deroru {

struct ArchivoEscrito {
    bool grabado = false;
    // The file written, or the one that could not be (empty when the reply
    // gives no name).
    QString ruta;
    // For the user: "Archivo ... creado", or why nothing was written.
    QString mensaje;
};

// Writes the records of `respuesta` into `carpeta` (a path as the program
// writes it, made when missing), replacing the file of the same clock
// whatever the letter case of its name. Nothing is written when the first
// record does not name the file soundly.
ArchivoEscrito grabarArchivo(const fs::Files& files, const QString& carpeta,
                             const QByteArray& respuesta);

} // namespace relojes::deroru
