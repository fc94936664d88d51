/*
 * Works out again the flight time and speed of the arrived pigeons of one race and writes them
 * back to their rows. The race row gives the shared times and position, the palclub rows give two
 * more times per club, and the coldeta rows are read into memory before the first update. Each row
 * then gets its own copy of the timing context, and calcularVuelo does the arithmetic. All writes
 * share one transaction, committed after the last of them; an exception on the way makes the
 * function return the result of recalculoFallido in place of the counts gathered so far.
 */
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"
#include "races/flight/ActualizarConcurso.h"
#include "races/flight/TiempoVuelo.h"

#include <QHash>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace flight::Concursos {

ResultadoRecalculo ActualizarConcurso(db::Database& pal, const QString& codigo,
                                      const Progreso& progreso) {
    ResultadoRecalculo r;
    db::Transaction t(pal);
    try {
        db::Recordset rc =
            pal.openRecordset(u"select * from concurso where cocodigo = ?"_s, {codigo});
        if (rc.eof()) {
            // Thrown inside the try, so an unknown race code ends in the same failed result as a
            // database error and nothing has been written by then.
            throw db::Error(db::Error::NoCurrentRecord, u"No existe el Concurso "_s + codigo);
        }
        HorarioConcurso horario;
        horario.suelta = rc.text(u"cosuelta"_s);
        horario.amanecer = rc.text(u"coamanecer"_s);
        horario.atardecer = rc.text(u"coatardecer"_s);
        horario.dias = vb::Round(rc.number(u"codias"_s));
        const double coordenada = rc.number(u"coordenada"_s);
        const double coabcisa = rc.number(u"coabcisa"_s);
        const QString conasofe = rc.text(u"conasofe"_s);
        const QString coadujov = rc.text(u"coadujov"_s);
        const QString mcampto = rc.text(u"mcampto"_s);

        struct Condiciones {
            QString cesta, remar;
        };
        // Keyed through claveTexto, and the lookup by row below must use the same function or
        // clubs would miss their conditions.
        QHash<QString, Condiciones> condiciones;
        for (db::Recordset pc = pal.openRecordset(
                 u"select * from palclub where pcccodigo = ? order by pcclub"_s, {codigo});
             !pc.eof(); pc.moveNext()) {
            const QString k = claveTexto(pc.text(u"pcclub"_s));
            // The first row of a club wins; a later one with the same key is ignored.
            if (!condiciones.contains(k)) {
                condiciones.insert(k, {pc.text(u"pctice"_s), pc.text(u"pcrema"_s)});
            }
        }

        db::Recordset filas = pal.openRecordset(
            u"select rowid as rid, club, comprobacion, dia, nreloj, desviacion1, desviacion2, "
            u"ordenadas, abcisas, distancia from coldeta where codigo = ? order by club, socio"_s,
            {codigo});
        // Read first: the updates below would make the recordset read its rows again.
        struct Fila {
            QVariant rid;
            QString club, comprobacion, dia, nreloj;
            double desviacion1, desviacion2, ordenadas, abcisas, distancia;
        };
        std::vector<Fila> leidas;
        for (; !filas.eof(); filas.moveNext()) {
            leidas.push_back({filas.value(u"rid"_s), filas.text(u"club"_s),
                              filas.text(u"comprobacion"_s), filas.text(u"dia"_s),
                              filas.text(u"nreloj"_s), filas.number(u"desviacion1"_s),
                              filas.number(u"desviacion2"_s), filas.number(u"ordenadas"_s),
                              filas.number(u"abcisas"_s), filas.number(u"distancia"_s)});
        }
        const int total = static_cast<int>(leidas.size());
        r.filas = total;
        const QString vaciar = u"update coldeta set comprobacion = '' where rowid = ?"_s;
        const QString guardar =
            u"update coldeta set velocidad = ?, tireal = ?, nasofe = ?, adujov = ?, "
            u"mcampto = ?, distancia = ? where rowid = ?"_s;
        // One step more than there are rows: the last is reported after the commit, so the
        // progress is complete only once the data is stored. A race without rows still reports
        // step 1 of 1.
        Avance avance(progreso, total + 1);
        for (int i = 0; i < total; ++i) {
            const Fila& f = leidas[static_cast<size_t>(i)];
            QString comprobacion = f.comprobacion;
            // Only a text of exactly one blank is rewritten as empty. The local copy is cleared
            // too, so the tests below see what the row now holds.
            if (comprobacion == u" ") {
                comprobacion.clear();
                pal.execute(vaciar, {f.rid});
            }
            // Every club without conditions is named once, arrived or not; it
            // computes with the defaults a new club row gets, never another club's.
            const QString club = vb::Trim(f.club);
            HorarioConcurso h = horario;
            if (const auto c = condiciones.constFind(claveTexto(club)); c != condiciones.cend()) {
                h.cesta = c->cesta;
                h.remar = c->remar;
            } else {
                // As minutes these defaults are 720 and 2880.
                h.cesta = u"12:00"_s;
                h.remar = u"48:00"_s;
                // A race with no club conditions at all uses the defaults for everyone and names
                // no club.
                if (!condiciones.isEmpty() && !r.clubesSinCondiciones.contains(club)) {
                    r.clubesSinCondiciones.append(club);
                }
            }
            const double llegada = minutosLlegada(comprobacion, LecturaLlegada::SegundosDosCifras);
            // A text that is not blank but reads as 0 minutes is also left out. Rows that fail
            // this test keep the time, speed and distance they already had.
            if (!sinLlegada(comprobacion) && llegada > 0) {
                double distancia = f.distancia;
                // With both loft coordinates above 0 the distance is the straight line to the
                // race's point: differences of 3000 and 4000 give 5000. Otherwise the stored
                // distance is used and written back unchanged.
                if (f.ordenadas > 0 && f.abcisas > 0) {
                    distancia = std::hypot(coabcisa - f.abcisas, coordenada - f.ordenadas);
                }
                const Vuelo v = calcularVuelo(
                    prepararHorasConcurso(h), llegada, f.dia,
                    desviacionDelReloj(f.nreloj, f.desviacion1, f.desviacion2), distancia);
                if (v.tiempoNoPositivo) {
                    ++r.tiemposNoPositivos;
                }
                // The values stored are the rounded ones read back from the texts, so the row
                // agrees with what is shown. Their order must follow the placeholders of the
                // update text.
                pal.execute(guardar, {v.velocidadGuardada, v.tiempoGuardado, conasofe, coadujov,
                                      mcampto, distancia, f.rid});
            }
            avance.paso(i + 1);
        }
        // Counts every row of the race, arrived or not.
        pal.execute(u"update concurso set copalreales = ? where cocodigo = ?"_s, {total, codigo});
        t.commit();
        avance.paso(total + 1);
    } catch (const std::exception& e) {
        return recalculoFallido(e);
    }
    return r;
}

} // namespace flight::Concursos
