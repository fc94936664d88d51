#pragma once

// Where a document the user saves goes: the folder box read by
// fs::lugarDocumento, a missing folder made only when he says so, and the
// lines written whole. Every listing that writes a document into a typed
// folder goes through here.

#include <QString>
#include <QStringList>

class ProgramState;
namespace fs {
class Files;
}

namespace impresion {

// Whether a document may go into `carpeta`: one that does not exist (more
// than a drive's own folder) is made only after "La carpeta <carpeta> no
// existe. ¿Desea crearla?" (title "Pregunta") is answered Yes.
bool carpetaAceptada(ProgramState& s, const QString& carpeta);

// Writes the document's lines at `ruta` in `carpeta`, its missing levels
// made first, whole or not at all; text::FileError naming the path
// otherwise. The notes of the lines written with the nearest letters
// (text::changedLineNotes).
QStringList grabarDocumento(fs::Files& files, const QString& carpeta, const QString& ruta,
                            const QStringList& lineas);

} // namespace impresion
