/*
 * Turns rows of the concurso and zona tables into the texts of the flight plan. A province travels
 * as plain text: provinciasPlan builds it with the code in front, tituloPlan puts it whole in the
 * title, and filasPlan takes only its first character as the filter. The letters stored in
 * conasofe are mapped in two places, filasPlan for the query and observacionPlan for the words,
 * and the two must agree.
 */
#include "listings/races/PlanVuelo.h"

#include "platform/db/Database.h"
#include "platform/vb/Format.h"

using namespace Qt::StringLiterals;

namespace listados {

QStringList provinciasPlan(db::Database& comuzona) {
    QStringList r{u"- Todas"_s};
    for (auto rs = comuzona.openRecordset(u"select codigo, nombre from zona order by codigo"_s);
         !rs.eof(); rs.moveNext()) {
        r << rs.text(u"codigo"_s) + u' ' + rs.text(u"nombre"_s);
    }
    return r;
}

QString tituloPlan(TipoPlan tipo, const QString& provincia) {
    const QString clase = tipo == TipoPlan::Nacional   ? u"Nacional"_s
                          : tipo == TipoPlan::Regional ? u"Regional"_s
                                                       : u"Social"_s;
    return u"Plan de Vuelo "_s + clase + u" de la Provincia de "_s + provincia;
}

QString observacionPlan(const QString& conasofe, const QString& coadujov) {
    const QString clase = conasofe == u"N"_s   ? u"Nacional"_s
                          : conasofe == u"A"_s ? u"Regional"_s
                          : conasofe == u"S"_s ? u"Social"_s
                                               : conasofe;
    // The letter A means Regional in conasofe but Adulto in coadujov, so the two mappings cannot
    // be merged; A and J give "Regional ; Joven".
    const QString edad = coadujov == u"A"_s   ? u"Adulto"_s
                         : coadujov == u"J"_s ? u"Joven"_s
                         : coadujov == u"P"_s ? u"P.Año"_s
                                              : coadujov;
    return clase + u" ; "_s + edad;
}

std::vector<FilaPlan> filasPlan(db::Database& pal, TipoPlan tipo, const QString& provincia) {
    const QString letra = tipo == TipoPlan::Nacional   ? u"N"_s
                          : tipo == TipoPlan::Regional ? u"A"_s
                                                       : u"S"_s;
    // For "- Todas" this is "-" and no race is dropped; for "3 Norte" it is "3", which keeps race
    // "3015" and drops "4001". An empty text matches only races without a code.
    const QString clave = provincia.left(1);
    std::vector<FilaPlan> r;
    for (auto rs = pal.openRecordset(
             u"select * from concurso where conasofe = ? order by cocodigo"_s, {letra});
         !rs.eof(); rs.moveNext()) {
        const QString codigo = rs.text(u"cocodigo"_s);
        if (clave != u"-"_s && codigo.left(1) != clave) {
            continue;
        }
        r.push_back(
            {codigo,
             {codigo, rs.text(u"conombre"_s), rs.text(u"coprovincia"_s),
              vb::Format(rs.value(u"cofecha"_s), u"Short Date"_s),
              vb::Format(rs.value(u"coordenada"_s).toDouble(), u"0.00"_s),
              vb::Format(rs.value(u"coabcisa"_s).toDouble(), u"0.00"_s), rs.text(u"cohuso"_s),
              observacionPlan(rs.text(u"conasofe"_s), rs.text(u"coadujov"_s))}});
    }
    return r;
}

} // namespace listados
