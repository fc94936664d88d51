/*
 * Overwrites one member's stored rows in a race with the texts of the member frame and works out
 * each row's flight time and speed again. The race's timing context is prepared once; then the
 * rows are walked through an editable recordset, where an arrival is turned into a flight and a
 * row without one gets zeros. All changes lie between the opening of the transaction and its
 * commit, and an exception on the way ends in recalculoFallido.
 */
#include "races/flight/ActualizarSocio.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace flight {

QString anillaSinCeros(const QString& anilla) {
    // Four characters are the least that hold two signs, the dash and one digit, so at(2) is in
    // range and the number below is not empty.
    if (anilla.size() < 4 || anilla.at(2) != u'-') {
        return anilla;
    }
    const QString numero = anilla.mid(3);
    for (QChar c : numero) {
        // isDigit also accepts digits of other scripts; the second test admits ASCII ones only.
        if (!c.isDigit() || c.unicode() > 0x7f) {
            return anilla;
        }
    }
    qsizetype ceros = 0;
    // The last digit stays even when it is a zero: "08-000" becomes "08-0", not "08-".
    while (ceros < numero.size() - 1 && numero.at(ceros) == u'0') {
        ++ceros;
    }
    return anilla.left(3) + numero.mid(ceros);
}

ResultadoRecalculo ActualizarSocio(db::Database& pal, bool comprobar, const FichaSocio& ficha,
                                   const HorarioConcurso& horario, double distanciaSocio,
                                   const QString& mcampto) {
    ResultadoRecalculo r;
    if (!comprobar) {
        return r;
    }
    db::Transaction t(pal);
    try {
        db::Recordset filas = pal.openRecordset(
            u"select * from coldeta where codigo = ? and socio = ?"_s, {ficha.codigo, ficha.socio});
        r.filas = static_cast<int>(filas.recordCount());
        const MinutosConcurso m = prepararHorasConcurso(horario);
        // Whole metres, cut and not rounded, go both into the speed and into the row: 152340.8
        // counts as 152340.
        const double metros = std::trunc(distanciaSocio);
        for (; !filas.eof(); filas.moveNext()) {
            QString comprobacion = filas.text(u"comprobacion"_s);
            // The blank forms of an arrival are stored as an empty text. This needs its own edit,
            // since the update further down does not write comprobacion.
            if (comprobacion == u" " || comprobacion == u"  :  :    ") {
                comprobacion.clear();
                filas.edit();
                filas.setValue(u"comprobacion"_s, QString());
                filas.update();
            }
            const double llegada = minutosLlegada(comprobacion, LecturaLlegada::Flexible);
            double tireal = 0;
            double velocidad = 0;
            // An arrival that reads as midnight or before is no flight: 0 and 0.
            if (!sinLlegada(comprobacion) && llegada > 0) {
                // The deviation comes from the frame, not from the row. The same texts are stored
                // below, so the row's time and its deviations stay in step.
                const double desviacion = leerDesviacion(
                    desviacionDelReloj(ficha.nreloj, ficha.desviacion1, ficha.desviacion2));
                const Vuelo v = calcularVuelo(m, llegada, filas.text(u"dia"_s), desviacion, metros);
                tireal = v.tiempoGuardado;
                velocidad = v.velocidadGuardada;
                if (v.tiempoNoPositivo) {
                    ++r.tiemposNoPositivos;
                }
            }
            filas.edit();
            filas.setValue(u"anilla"_s, anillaSinCeros(filas.text(u"anilla"_s)));
            filas.setValue(u"velocidad"_s, velocidad);
            filas.setValue(u"tireal"_s, tireal);
            filas.setValue(u"codigo"_s, ficha.codigo);
            filas.setValue(u"socio"_s, ficha.socio);
            filas.setValue(u"fecha"_s, ficha.fecha);
            filas.setValue(u"grupon"_s, ficha.grupon);
            filas.setValue(u"grupor"_s, ficha.grupor);
            filas.setValue(u"grupos"_s, ficha.grupos);
            filas.setValue(u"club"_s, ficha.club);
            filas.setValue(u"distancia"_s, metros);
            filas.setValue(u"nreloj"_s, ficha.nreloj);
            filas.setValue(u"desviacion1"_s, ficha.desviacion1);
            filas.setValue(u"desviacion2"_s, ficha.desviacion2);
            filas.setValue(u"palenv"_s, ficha.palenv);
            filas.setValue(u"palreg"_s, ficha.palreg);
            filas.setValue(u"ordenadas"_s, ficha.ordenadas);
            filas.setValue(u"abcisas"_s, ficha.abcisas);
            filas.setValue(u"huso"_s, ficha.huso);
            filas.setValue(u"mcampto"_s, mcampto);
            filas.update();
        }
        t.commit();
    } catch (const std::exception& e) {
        return recalculoFallido(e);
    }
    return r;
}

} // namespace flight
