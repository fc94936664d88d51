#include "app/Titulo.h"

#include "app/ProgramState.h"
#include "app/Temporada.h"

using namespace Qt::StringLiterals;

namespace app {

QString construirTitulo(ProgramState& state) {
    const db::Recordset& rs = state.rsConfig;
    const QVariant utm = campoFila(rs, u"confutm"_s);
    state.ModoCoordenadas = utm.isValid() && utm.toBool() ? u"UTM"_s : u"GEOGRAFICAS"_s;
    return textoFila(rs, u"confnosist"_s) + u"      Programa : "_s + state.TipoInstalacion +
           u"      Año: 20"_s + state.AnoTrabajo + u"  Coordenadas : "_s + state.ModoCoordenadas +
           u"     Version : "_s + state.VersionPrograma + u"      Camptos : "_s +
           textoFila(rs, u"comunidad"_s) + u" , "_s + textoFila(rs, u"tcampto"_s);
}

} // namespace app
