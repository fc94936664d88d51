/*
 * Builds the hub's export list as plain data, with its middle entries chosen by the kind of
 * installation, and tells from a club's kind whether it is a venue. The order of the insertions is
 * the order of the list, and ImpExp finds an entry again by its row.
 */
#include "exchange/hub/EntradasImpExp.h"

#include "core/NombresVentanas.h"

using namespace Qt::StringLiterals;

namespace impexp {

namespace ventanas = core::ventanas;

std::vector<EntradaExportar> entradasExportar(bool federacion) {
    std::vector<EntradaExportar> e{
        {u"Exportar club"_s, u"Exportar Club"_s, u"Exportar Club"_s, ventanas::Mclub},
        {u"Exportar Socios"_s, u"Exportar Socios"_s, u"Exportar Socios "_s, ventanas::McenF},
    };
    // Both lists open with the same two entries and close with the same four. A federation gets
    // four in between and a club three: 2 + 4 + 4 = 10 against 2 + 3 + 4 = 9.
    if (federacion) {
        e.push_back({u"Exportar Concurso"_s, u"Exportar Concurso"_s, u"Exportar Concurso "_s,
                     ventanas::MclasF});
        e.push_back({u"Exportar Conc. a los Club"_s, u"Exportar Conc a los Club"_s,
                     u"Exportar Conc a los Club "_s, ventanas::MCcclub});
        e.push_back({u"Exportar Concurso a RFCE"_s, u"Exportar Concurso a RFCE"_s,
                     u"Exportar Concurso a RFCE "_s, ventanas::MclasFE});
        // McenF also serves "Exportar Socios", so the window's name does not tell the two apart;
        // ImpExp::elegirEntrada stores the entry's text as well.
        e.push_back({u"Exportar Censo"_s, u"Exportar Palomas de un Club"_s, u"Mandar Censo "_s,
                     ventanas::McenF});
    } else {
        e.push_back({u"Exportar Concurso"_s, u"Copiar un Concurso"_s, u"Copiar un Concurso "_s,
                     ventanas::MclasF});
        // The leading blank shows in the list, but elegirEntrada trims it, so OpcionElegida is the
        // same as for a federation.
        e.push_back({u" Exportar Concurso a RFCE"_s, u"Exportar Concurso a RFCE"_s,
                     u"Exportar Concurso a RFCE "_s, ventanas::MclasFE});
        e.push_back({u"Exportar Censo"_s, u"Copiar Palomas de un Club"_s, u"Mandar Censo "_s,
                     ventanas::McenF});
    }
    e.push_back({u"Mandar Palomas al Tipes"_s, u"Mandar Palomas y Socios al Tipes"_s,
                 u"Mandar Palomas al Tipes"_s, ventanas::Ppaltipe});
    e.push_back({u"Mandar Concur. al Socio"_s, u"Mandar Concurso al Socio"_s,
                 u"Mandar Concursos al Socio"_s, ventanas::Mconsoc});
    e.push_back({u"Exportar Tanden y Z.Infl."_s, u"Exportar Tanden y Z.Infl."_s,
                 u"Exportar Tanden y Z.Influencia"_s, ventanas::McenD});
    e.push_back({u"Exportar Nº de Registro "_s, u"Exportar Nº de Registro."_s,
                 u"Exportar Nº de Registro"_s, ventanas::McenD});
    return e;
}

bool esTipoColombodromo(const QString& ntipo) {
    // Blanks at the ends do not count: "", "  " and " normal " all give false.
    const QString t = ntipo.trimmed();
    return !t.isEmpty() && t.compare(u"Normal"_s, Qt::CaseInsensitive) != 0;
}

} // namespace impexp
