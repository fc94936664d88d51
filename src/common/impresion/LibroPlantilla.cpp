/*
 * Turns a JSON layout into a saved workbook: the layout is found and loaded, its sheet is added to
 * a writer, the caller's callback fills it and the writer is saved. The result comes back as a
 * ResultadoLibro. A SheetError or db::Error thrown on the way, the callback's included, ends here
 * as a message.
 */
#include "common/impresion/LibroPlantilla.h"

#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/sheet/SheetError.h"
#include "platform/sheet/SheetLayout.h"
#include "platform/sheet/WorkbookFiles.h"
#include "platform/sheet/WorkbookWriter.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace impresion {

QString rutaPlantilla(const QString& rutaPrograma, const QString& libro) {
    return rutaPrograma + u"/Plantillas/"_s + libro + u".json"_s;
}

QString sinPlantilla(const QString& ruta) {
    return QString::fromUtf16(kSinPlantilla) + u": "_s + QDir::toNativeSeparators(ruta);
}

ResultadoLibro escribirLibro(ProgramState& s, const QString& libro,
                             const std::function<bool(sheet::SheetWriter&)>& llenar,
                             const QString& propuesto, QString* grabado, Lugar lugar) {
    ui::Dialogs* d = s.services.dialogs;
    const QString plantilla = rutaPlantilla(s.RutaPrograma, libro);
    if (!QFileInfo(plantilla).isFile()) {
        d->aviso(sinPlantilla(plantilla));
        return ResultadoLibro::SinPlantilla;
    }
    try {
        const sheet::SheetLayout forma = sheet::SheetLayout::load(plantilla);
        // Shared by both moments of asking, so the proposed name and folder are the same; an empty
        // path means the user cancelled.
        const auto elegir = [&] {
            return sheet::chooseWorkbookPath(
                *d, u"Exportar a Excel"_s,
                sheet::workbookFileName(propuesto.isEmpty() ? libro : propuesto),
                QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        };
        QString ruta;
        if (lugar == Lugar::AntesDeLlenar) {
            ruta = elegir();
            if (ruta.isEmpty())
                return ResultadoLibro::Cancelado;
        }
        // With TrasLlenar the path is still empty here; with AntesDeLlenar a cancel has already
        // returned.
        sheet::WorkbookWriter nuevo =
            ruta.isEmpty() ? sheet::WorkbookWriter() : sheet::WorkbookWriter(ruta);
        if (!llenar(forma.addTo(nuevo)))
            return ResultadoLibro::Vacio;
        if (ruta.isEmpty())
            ruta = elegir();
        if (ruta.isEmpty())
            return ResultadoLibro::Cancelado;
        nuevo.save(ruta);
        // Set only once save() has returned: a cancel, an empty sheet or a failed save leaves the
        // caller's string untouched.
        if (grabado)
            *grabado = ruta;
        if (s.services.processes)
            sheet::openForUser(*s.services.processes, *d, ruta);
        return ResultadoLibro::Escrito;
    } catch (const sheet::SheetError& e) {
        d->message(e.message(), ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
    } catch (const db::Error& e) {
        d->message(db::errorText(e), ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
    }
    // Reached only from the two handlers, since the try block returns on its other paths.
    return ResultadoLibro::Fallo;
}

} // namespace impresion
