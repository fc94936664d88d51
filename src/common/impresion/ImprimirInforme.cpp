#include "common/impresion/ImprimirInforme.h"

#include "core/BasesDeTrabajo.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/fs/Files.h"
#include "platform/report/DbDataSource.h"
#include "platform/report/ReportError.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Clock.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace impresion {

Informe informeListado(const QString& region, const QString& plantilla) {
    Informe informe;
    informe.region = region;
    informe.plantilla = plantilla;
    informe.errorPreparar = u"No se ha podido preparar el listado para imprimir: "_s;
    informe.errorImprimir = u"No se ha podido imprimir el listado: "_s;
    return informe;
}

bool imprimirInforme(ProgramState& s, const Informe& informe, const Llenado& llenar,
                     report::Presenter& presenter) {
    const QString datos = informe.datos
                              ? informe.datos->path()
                              : s.files().resolve(s.RutaPrograma + u"/Datos/Informe.mdb"_s);
    try {
        llenar(informe.datos ? *informe.datos : core::abrirInforme(s));
    } catch (const std::exception& e) {
        s.services.dialogs->message(informe.errorPreparar + db::errorText(e), ui::Buttons::Ok,
                                    ui::Icon::Critical);
        return false;
    }
    if (informe.plantilla.isEmpty()) {
        return true;
    }
    report::Request r;
    r.programFolder = s.RutaPrograma;
    r.region = informe.region;
    r.folder = informe.carpeta;
    r.reportFile = informe.plantilla;
    r.dataFile = datos;
    // The preview names the report after the dash.
    r.windowTitle = u"Informe generado: - "_s + QFileInfo(informe.plantilla).completeBaseName();
    r.formulas = informe.formulas;
    if (s.services.clock) {
        r.generatedAt = s.services.clock->now();
    }
    try {
        report::runReport(r, presenter);
    } catch (const report::ReportError& e) {
        if (e.number() == report::ReportError::kMissingTemplateNumber) {
            s.services.dialogs->message(report::missingTemplateMessage(), ui::Buttons::Ok,
                                        ui::Icon::Information, u"Aviso"_s);
        } else {
            s.services.dialogs->message(informe.errorImprimir + e.message(), ui::Buttons::Ok,
                                        ui::Icon::Critical);
        }
        return false;
    }
    return true;
}

} // namespace impresion
