#include "masterdata/members/Ajustes.h"

#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "platform/db/FieldReader.h"

using namespace Qt::StringLiterals;

namespace socios {

Ajustes ajustes(const ProgramState& s) {
    Ajustes a;
    a.ano = core::valorAno(core::confanoActual(s));
    const QVariant utm = db::fieldOrEmpty(s.rsConfig, u"confutm"_s);
    a.utm = !utm.isNull() && utm.isValid() && utm.toDouble() != 0;
    a.nombre = db::textOrEmpty(s.rsConfig, u"Nombre"_s);
    a.salto = db::textOrEmpty(s.rsConfig, u"confsalto"_s);
    a.comunidad = db::textOrEmpty(s.rsConfig, u"comunidad"_s);
    a.federacion = esInstalacionFederacion(s);
    const QVariant orden = db::fieldOrEmpty(s.rsConfig, u"confcosoc"_s);
    a.ordenLicencia = orden.isValid() && !orden.isNull() && orden.toDouble() != 0;
    return a;
}

} // namespace socios
