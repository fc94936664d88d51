#include "app/Titulo.h"
#include "platform/db/FieldReader.h"

#include "core/ProgramState.h"
#include "core/Temporada.h"

using namespace Qt::StringLiterals;

namespace app {

QString construirTitulo(ProgramState& state) {
    const db::Recordset& rs = state.rsConfig;
    const QVariant utm = db::fieldOrEmpty(rs, u"confutm"_s);
    state.ModoCoordenadas = utm.isValid() && utm.toBool() ? u"UTM"_s : u"GEOGRAFICAS"_s;
    return db::textOrEmpty(rs, u"confnosist"_s) + u"      Programa : "_s +
           core::nombreInstalacion(state.TipoInstalacion) + u"      Año: 20"_s + state.AnoTrabajo +
           u"  Coordenadas : "_s + state.ModoCoordenadas + u"     Version : "_s +
           state.VersionPrograma + u"      Camptos : "_s + db::textOrEmpty(rs, u"comunidad"_s) +
           u" , "_s + db::textOrEmpty(rs, u"tcampto"_s);
}

} // namespace app
