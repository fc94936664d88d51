#include "masterdata/members/Ajustes.h"

#include "app/ProgramState.h"
#include "app/Temporada.h"

using namespace Qt::StringLiterals;

namespace socios {

Ajustes ajustes(const ProgramState& s) {
    Ajustes a;
    a.ano = app::valorAno(app::confanoActual(s));
    const QVariant utm = app::campoFila(s.rsConfig, u"confutm"_s);
    a.utm = !utm.isNull() && utm.isValid() && utm.toDouble() != 0;
    a.nombre = app::textoFila(s.rsConfig, u"Nombre"_s);
    a.salto = app::textoFila(s.rsConfig, u"confsalto"_s);
    a.comunidad = app::textoFila(s.rsConfig, u"comunidad"_s);
    a.federacion = s.TipoInstalacion.startsWith(u'F');
    return a;
}

} // namespace socios
