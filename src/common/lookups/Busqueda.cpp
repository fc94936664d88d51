#include "common/lookups/Busqueda.h"

#include "common/anillas/Anillas.h"
#include "core/NombresVentanas.h"

using namespace Qt::StringLiterals;

namespace lookups {

FormaBusqueda formaBusqueda(TipoBusqueda tipo) {
    switch (tipo) {
    case TipoBusqueda::Anilla:
        return {QString(core::ventanas::BuscaA), u"Buscar Anilla"_s, u"00-0000000"_s, 10};
    case TipoBusqueda::Licencia:
        return {QString(core::ventanas::BuscarL), u"Buscar Licencia"_s, u"0000000000"_s, 0};
    case TipoBusqueda::Club:
        break;
    }
    return {QString(core::ventanas::BuscaC), u"Buscar Club"_s, u"0000"_s, 0};
}

QString normalizarAnillaBusqueda(const QString& texto) {
    QString t = texto;
    const QString c = texto.mid(2, 1);
    if (t.contains(u'-')) {
        t = t.left(2) + u'-' + t.mid(3);
    }
    if (t.contains(u'/')) {
        t = t.left(2) + u'-' + t.mid(3);
    }
    if (c != u"/"_s && c != u"-"_s) {
        t = t.left(2) + u'-' + t.mid(2);
    }
    return t;
}

ResultadoBusqueda aceptarBusqueda(TipoBusqueda tipo, const QString& caja) {
    const FormaBusqueda forma = formaBusqueda(tipo);
    ResultadoBusqueda r;
    r.textoBuscado = caja.trimmed();
    r.aceptada = !r.textoBuscado.isEmpty() && r.textoBuscado != forma.mascara;
    if (r.aceptada && tipo == TipoBusqueda::Anilla) {
        r.textoBuscado = anillas::QuitarCerosAnilla(r.textoBuscado);
    }
    return r;
}

} // namespace lookups
