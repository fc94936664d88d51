#include "common/impresion/Documento.h"

#include "core/ProgramState.h"
#include "platform/fs/Destino.h"
#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Dialogs.h"

using namespace Qt::StringLiterals;

namespace impresion {

bool carpetaAceptada(ProgramState& s, const QString& carpeta) {
    // A folder typed wrong is not made without a word.
    return !fs::carpetaPorCrear(s.files(), carpeta) ||
           s.services.dialogs->message(
               u"La carpeta "_s + carpeta + u" no existe. \u00bfDesea crearla?"_s,
               ui::Buttons::YesNo, ui::Icon::Question, u"Pregunta"_s) == ui::Answer::Yes;
}

QStringList grabarDocumento(fs::Files& files, const QString& carpeta, const QString& ruta,
                            const QStringList& lineas) {
    // A folder that cannot be made is said of the file, with the system's reason.
    QString por;
    if (fs::carpetaPorCrear(files, carpeta) && !files.createFolder(carpeta, nullptr, &por)) {
        const QString aqui = files.resolve(ruta);
        throw text::FileError(aqui.isEmpty() ? ruta : aqui, por);
    }
    const QString aqui = files.forWriting(ruta, &por);
    if (aqui.isEmpty()) {
        throw text::FileError(ruta, por);
    }
    return text::changedLineNotes(text::writeLines(aqui, lineas));
}

} // namespace impresion
