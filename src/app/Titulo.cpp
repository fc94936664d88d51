#include "app/Titulo.h"

#include "app/ProgramState.h"

using namespace Qt::StringLiterals;

namespace app {

namespace {

// A field of the configuration row; empty text when it has no value or there
// is no row.
QVariant campo(const db::Recordset& rs, const QString& name) {
    if (!rs.isOpen() || rs.eof() || rs.bof() || !rs.hasField(name)) {
        return {};
    }
    return rs.value(name);
}

QString texto(const db::Recordset& rs, const QString& name) {
    const QVariant v = campo(rs, name);
    return v.isValid() ? v.toString() : QString();
}

} // namespace

QString construirTitulo(ProgramState& state) {
    const db::Recordset& rs = state.rsConfig;
    const QVariant utm = campo(rs, u"confutm"_s);
    state.ModoCoordenadas = utm.isValid() && utm.toBool() ? u"UTM"_s : u"GEOGRAFICAS"_s;
    return texto(rs, u"confnosist"_s) + u"      Programa : "_s + state.TipoInstalacion +
           u"      Año: 20"_s + state.AnoTrabajo + u"  Coordenadas : "_s + state.ModoCoordenadas +
           u"     Version : "_s + state.VersionPrograma + u"      Camptos : "_s +
           texto(rs, u"comunidad"_s) + u" , "_s + texto(rs, u"tcampto"_s);
}

} // namespace app
