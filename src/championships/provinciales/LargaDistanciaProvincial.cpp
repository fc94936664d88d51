/*
 * Writes one nalagdist row per winner that ganadoresLargos returns, then reads those rows back to
 * copy the ones with a zone into nlargdist1. Both steps share one transaction on campna, so the
 * second sees the uncommitted rows of the first.
 */
#include "championships/provinciales/LargaDistanciaProvincial.h"

#include "championships/comun/DatosTemporada.h"
#include "championships/comun/Totales.h"
#include "championships/nacionales/LargaDistancia.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"

using namespace Qt::StringLiterals;

namespace campeonatos {

void calcularLargaDistanciaProvincial(db::Database& pal, db::Database& campna) {
    const DatosTemporada d = leerDatosTemporada(pal);
    db::Transaction t(campna);
    campna.execute(u"delete from nalagdist"_s);
    for (const GanadorLargo& g : ganadoresLargos(pal)) {
        const ConcursoTemporada* k = d.concurso(g.codigo);
        // The year is that of the race's date; a race not found, or one without a valid date,
        // gives 0.
        const int ano = k && k->cofecha.isValid() ? k->cofecha.year() : 0;
        campna.execute(u"insert into nalagdist (licencia, pais, club, codigo, modalidad, "
                       u"distancia, puesto, coef, anilla, velocidad, ano) "
                       u"values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                       {g.licencia, g.pais, g.club, g.codigo, k ? k->comodalidad : QString(),
                        g.distancia, g.puesto, g.coef, g.anilla, g.velocidad, ano});
    }
    // One row per long race, not per member: nothing is added up.
    campna.execute(u"delete from nlargdist1"_s);
    // Sorted on the unrounded coefficient, and the copies are inserted in that order: 0.12341 goes
    // in before 0.12344, though both are stored as 0.1234. Equal coefficients keep the order in
    // which the detail was written.
    db::Reader det = campna.read(u"select pais, licencia, club, puesto, velocidad, anilla, "
                                 u"distancia, ano, coef from nalagdist order by coef, rowid"_s);
    while (det.next()) {
        const QString zona = d.zona(det.text(2)).trimmed();
        if (zona.isEmpty()) {
            continue;
        }
        campna.execute(u"insert into nlargdist1 (pais, licencia, club, puesto, velocidad, anilla, "
                       u"distancia, ano, Coef, zona) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                       {det.value(0), det.value(1), det.value(2), det.value(3), det.value(4),
                        det.value(5), det.value(6), det.value(7),
                        redondearDecimales(det.number(8), 4), zona});
    }
    t.commit();
}

} // namespace campeonatos
