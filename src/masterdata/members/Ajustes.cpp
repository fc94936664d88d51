/*
 * Collects the season's year and the configuration values into one struct, read anew at each call,
 * and joins a member's names in the configured order.
 */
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
    // Any number but zero means true, so -1 counts like 1; null is false.
    a.utm = !utm.isNull() && utm.isValid() && utm.toDouble() != 0;
    a.nombre = db::textOrEmpty(s.rsConfig, u"Nombre"_s);
    a.salto = db::textOrEmpty(s.rsConfig, u"confsalto"_s);
    a.comunidad = db::textOrEmpty(s.rsConfig, u"comunidad"_s);
    a.federacion = esInstalacionFederacion(s);
    const QVariant orden = db::fieldOrEmpty(s.rsConfig, u"confcosoc"_s);
    a.ordenLicencia = orden.isValid() && !orden.isNull() && orden.toDouble() != 0;
    return a;
}

QString nombreCompleto(const QString& ordenNombre, const QString& nombre, const QString& apellido1,
                       const QString& apellido2) {
    const QString n = nombre.trimmed(), a1 = apellido1.trimmed(), a2 = apellido2.trimmed();
    // An empty part still brings its blank: "Ana", "Ruiz" and "" give "Ana Ruiz ".
    return ordenNombre == u"S"_s ? a1 + u' ' + a2 + u' ' + n : n + u' ' + a1 + u' ' + a2;
}

} // namespace socios
