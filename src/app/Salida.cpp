#include "app/Salida.h"
#include "platform/db/FieldReader.h"

#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Clock.h"

using namespace Qt::StringLiterals;

namespace app {

bool preguntarSalida(ProgramState& state) {
    return state.services.dialogs->message(u"Deseas Salir de la Aplicación"_s, ui::Buttons::YesNo,
                                           ui::Icon::None, u"Aviso"_s) == ui::Answer::Yes;
}

void reponerTemporada(ProgramState& state) {
    const QDate today = state.services.clock->today();
    if (!state.dbConfig.isOpen() || !core::existeTemporada(state, today.toString(u"yy"_s))) {
        return;
    }
    try {
        state.rsConfig = state.dbConfig.openRecordset(u"select * from config"_s);
        if (state.rsConfig.eof()) {
            return;
        }
        state.rsConfig.moveFirst();
        state.rsConfig.edit();
        state.rsConfig.setValue(u"confano"_s, today.toString(u"yyyy"_s));
        state.rsConfig.update();
    } catch (const db::Error&) {
        // Leaving must never be refused; the season stays as it was stored.
    }
}

bool copiaAlSalir(const ProgramState& state) {
    return db::fieldOrEmpty(state.rsConfig, u"conflanbert"_s).toBool();
}

} // namespace app
