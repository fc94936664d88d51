/*
 * Writes a listing to disk, tells the user the outcome and can pass the file on to the text-to-PDF
 * window. A refused folder or a text::FileError ends the work with false before any success
 * notice. Once the file is written the result is true, whatever the answer about the PDF and
 * whether or not its window can be created.
 */
#include "championships/comun/GrabarListado.h"

#include "championships/comun/ListadoTexto.h"
#include "common/impresion/Documento.h"
#include "common/textopdf/formConvertToPDF.h"
#include "core/ProgramState.h"
#include "platform/fs/Destino.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WindowOpener.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace campeonatos {

bool grabarListado(ProgramState& s, QWidget* parent, const QString& carpeta, const QString& nombre,
                   const QStringList& lineas, const QString& nombrePdf, bool ofrecerPdf) {
    const RutaListado ruta = rutaListado(carpeta, nombre, nombrePdf);
    if (!impresion::carpetaAceptada(s, ruta.carpeta)) {
        return false;
    }
    QStringList notas;
    try {
        notas = escribirListado(s, ruta, lineas);
    } catch (const text::FileError& e) {
        s.services.dialogs->message(text::notWrittenMessage(e.path(), e.problem()), ui::Buttons::Ok,
                                    ui::Icon::Critical, u"Aviso"_s);
        return false;
    }
    s.services.dialogs->aviso(
        text::changedValuesText(notas, fs::archivoGrabado(s.files(), ruta.nombre, ruta.carpeta)));
    if (ofrecerPdf &&
        s.services.dialogs->message(u"Quiere sacar el PDF"_s, ui::Buttons::YesNo,
                                    ui::Icon::Question, u"Atenci\u00f3n"_s) == ui::Answer::Yes) {
        // Both paths go into the shared state before the window is created, so they are already in
        // place while it is being built.
        s.textoPdf.FicheroTextoPdf = ruta.archivo;
        s.textoPdf.FicheroPdf = ruta.pdf;
        if (s.services.windows) {
            if (QWidget* w =
                    s.services.windows->create(textopdf::formConvertToPDF::Nombre, parent)) {
                s.services.windows->showModal(w);
            }
        }
    }
    return true;
}

} // namespace campeonatos
