/*
 * Runs the window's member and club imports through one routine, actualizarSocios. Each public
 * method wraps its import in a callable that fixes the database and the chosen file, and the
 * routine supplies the options and the progress callback. The result comes back as a
 * ResultadoSocios, which decides between a refusal message and the closing text with its warnings.
 */
#include "core/ProgramState.h"
#include "exchange/fedimport/IdatosTirF.h"
#include "exchange/fedimport/ImportarClubes.h"
#include "exchange/fedimport/ImportarSocios.h"
#include "exchange/formatos/Secciones.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Numbers.h"

#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>

using namespace Qt::StringLiterals;
using namespace importacion;

namespace fedimport {

// An import can fail in two ways, a db::Error thrown or a refusal in the result, and both end in
// the same message and an early return, so the closing text is reached only after success.
void IdatosTirF::actualizarSocios(
    const std::function<ResultadoSocios(const OpcionesSocios&, const AvanceImportacion&)>&
        actualizar,
    bool foco) {
    ui::Dialogs* d = s.services.dialogs;
    // Sets rehusado_ before the dialog is called, so the flag already holds while the message is
    // up.
    const auto aviso = [this, d](const QString& texto) {
        rehusado_ = true;
        d->message(texto, ui::Buttons::Ok, ui::Icon::Exclamation, u"Aviso"_s);
    };
    OpcionesSocios o;
    o.instalacion = s.TipoInstalacion;
    ResultadoSocios r;
    try {
        r = actualizar(o, avanceBarra());
    } catch (const db::Error& e) {
        aviso(db::errorText(e));
        return;
    }
    if (!r.ok()) {
        aviso(r.rechazo);
        return;
    }
    ProgressBar1->hide();
    Text1->show();
    // Kept in cierre_ as well as shown, apart from the fixed text it is appended to.
    cierre_ = formatos::lineasCortas(r.cortas);
    Text1->setText(u"Proceso Terminado"_s + cierre_);
    if (foco)
        List1->setFocus();
    // Warnings do not undo the import: they are shown last, once the window already reads as
    // finished.
    if (!r.avisos.isEmpty())
        d->aviso(textoAvisos(r.avisos));
}

void IdatosTirF::ImportarSocios() {
    actualizarSocios([this](const OpcionesSocios& o, const AvanceImportacion& a) {
        return fedimport::ImportarSocios::run(s.dbPal, s.FicheroImportar, o, a);
    });
}

void IdatosTirF::ActualizarRelojNumero() {
    actualizarSocios([this](const OpcionesSocios& o, const AvanceImportacion& a) {
        return fedimport::ActualizarRelojNumero::run(s.dbPal, s.FicheroImportar, o, a);
    });
}

void IdatosTirF::ActualizarClubFNacSexo() {
    actualizarSocios([this](const OpcionesSocios& o, const AvanceImportacion& a) {
        return fedimport::ActualizarClubFNacSexo::run(s.dbPal, s.FicheroImportar, o, a);
    });
}

void IdatosTirF::ActualizarZonas() {
    actualizarSocios([this](const OpcionesSocios& o, const AvanceImportacion& a) {
        return fedimport::ActualizarZonas::run(s.dbPal, s.FicheroImportar, o, a);
    });
}

// The club file is stored as soon as previewed; the window's other
// controls stay as they were.
void IdatosTirF::ImportarClubes() {
    OpcionesClubes c;
    // A blank year gives 0, which ImportarClubes::run takes as a season before 2021, so cregistro
    // is not written.
    c.ano = static_cast<int>(vb::Val(db::textOrEmpty(s.rsConfig, u"confano"_s)));
    // The member options are ignored here: the club import takes its own, captured by value.
    actualizarSocios(
        [this, c](const OpcionesSocios&, const AvanceImportacion& a) {
            return fedimport::ImportarClubes::run(s.dbPal, s.FicheroImportar, c, a);
        },
        false);
}

} // namespace fedimport
