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

void grabarDocumento(fs::Files& files, const QString& carpeta, const QString& ruta,
                     const QStringList& lineas) {
    if (fs::carpetaPorCrear(files, carpeta) && !files.createFolder(carpeta)) {
        throw text::FileError(carpeta, u"No se puede crear la carpeta"_s);
    }
    QString por;
    const QString aqui = files.forWriting(ruta, &por);
    if (aqui.isEmpty()) {
        throw text::FileError(ruta, por);
    }
    text::writeLines(aqui, lineas);
}

} // namespace impresion
