/*
 * Counts what each race has in palclub and coldeta and writes the counts into its concurso row.
 * For a whole season TotalesTemporada keeps grouped rows in a map by code, de hands them out race
 * by race and EscrituraTotales writes them by rowid; guardarTotalesConcurso serves a single code
 * with its own queries. The conGrabadas given to counting and to writing must agree, because
 * counts not read stay 0.
 */
#include "races/racelist/TotalesConcurso.h"

#include "platform/db/Collation.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/db/Writer.h"

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace listaconcursos {

bool MenorCodigo::operator()(const QString& a, const QString& b) const {
    return db::collation::compare(a, b) < 0;
}

namespace {

// A sum over rows any of which is Null is Null.
template <class Fila, class Campo>
QVariant suma(const Fila& rs, const Campo& sum, const Campo& count, qint64 filas) {
    // count(field) skips Nulls while filas includes them: values 10, Null and 5 sum to 15, but 2
    // is not 3, so the result is Null.
    if (static_cast<qint64>(rs.number(count)) != filas) {
        return {};
    }
    return QVariant(static_cast<qint64>(rs.number(sum)));
}

} // namespace

TotalesTemporada::TotalesTemporada(db::Database& pal, bool conGrabadas) {
    // Read once forward: the grouped rows are not kept.
    db::Reader rs =
        pal.read(u"select pcccodigo, count(*) as c, sum(pcnsocio) as s, count(pcnsocio) as ns, "
                 u"sum(pcpaloma) as p, count(pcpaloma) as np from palclub "
                 u"where pcccodigo is not null group by pcccodigo"_s);
    // The groups come in the engine's order of their codes, the map's own:
    // each one goes in at the end without a search.
    while (rs.next()) {
        Totales& t = porCodigo_.try_emplace(porCodigo_.end(), rs.text(0))->second;
        // Positions follow the select list: 2 and 3 are the sum and count of pcnsocio, 4 and 5
        // those of pcpaloma. clubes is set first because suma compares with it.
        t.clubes = static_cast<qint64>(rs.number(1));
        t.socios = suma(rs, 2, 3, t.clubes);
        t.palomas = suma(rs, 4, 5, t.clubes);
    }
    if (!conGrabadas) {
        return;
    }
    db::Reader cd = pal.read(u"select codigo, count(*) as n from coldeta "
                             u"where codigo is not null group by codigo"_s);
    while (cd.next()) {
        auto [it, nuevo] = porCodigo_.try_emplace(cd.text(u"codigo"_s));
        // A code with coldeta rows but no palclub rows gets zeros in place of a new entry's Nulls;
        // an existing entry keeps its sums, Null ones included.
        if (nuevo) {
            it->second.socios = QVariant(qint64(0));
            it->second.palomas = QVariant(qint64(0));
        }
        it->second.palomasGrabadas = static_cast<qint64>(cd.number(u"n"_s));
    }
}

// siguiente_ starts at the end, so the first call searches. With groups A1 and A3, asking for A1,
// A2 and A3 searches for A1, fails on A2 without moving the place, then finds A3 there at once.
Totales TotalesTemporada::de(const QVariant& codigo) const {
    if (codigo.isValid() && !codigo.isNull()) {
        const QString c = codigo.toString();
        // Races asked for in code order find theirs right after the last one.
        auto it = siguiente_ != porCodigo_.end() && db::collation::equal(siguiente_->first, c)
                      ? siguiente_
                      : porCodigo_.find(c);
        if (it != porCodigo_.end()) {
            siguiente_ = std::next(it);
            return it->second;
        }
    }
    return {QVariant(qint64(0)), QVariant(qint64(0)), 0, 0};
}

void guardarTotales(db::Recordset& rs, const Totales& t, bool conGrabadas) {
    rs.edit();
    rs.setValue(u"copalomas"_s, t.palomas);
    rs.setValue(u"consocios"_s, t.socios);
    rs.setValue(u"coclubreales"_s, t.clubes);
    if (conGrabadas) {
        rs.setValue(u"copalreales"_s, t.palomasGrabadas);
    }
    rs.update();
}

EscrituraTotales::EscrituraTotales(db::Database& pal, bool conGrabadas)
    : w_(pal.writer(conGrabadas ? u"update concurso set copalomas = ?, consocios = ?, "
                                  u"coclubreales = ?, copalreales = ? where rowid = ?"_s
                                : u"update concurso set copalomas = ?, consocios = ?, "
                                  u"coclubreales = ? where rowid = ?"_s)),
      conGrabadas_(conGrabadas) {}

void EscrituraTotales::guardar(qint64 clave, const Totales& t) {
    // The values must follow the question marks of the statement chosen in the constructor, with
    // the rowid last for its where.
    w_.bindAll(conGrabadas_ ? db::Params{t.palomas, t.socios, t.clubes, t.palomasGrabadas, clave}
                            : db::Params{t.palomas, t.socios, t.clubes, clave});
    w_.run();
}

int recontarConcursos(db::Database& pal, bool conGrabadas) {
    indicesTotales(pal);
    const TotalesTemporada totales(pal, conGrabadas);
    // One row that cannot be written undoes the others: the season keeps
    // the totals it had.
    db::Transaction tr(pal);
    // The races are read whole, so the query is closed before the first update. Their code order
    // lets de use its remembered place.
    std::vector<std::pair<qint64, QVariant>> carreras;
    {
        db::Reader r = pal.read(u"select rowid as rid, cocodigo from concurso order by cocodigo"_s);
        while (r.next())
            carreras.emplace_back(static_cast<qint64>(r.number(0)), r.value(1));
    }
    // Each race written once by its key, through one statement.
    EscrituraTotales w(pal, conGrabadas);
    for (const auto& [clave, codigo] : carreras) {
        w.guardar(clave, totales.de(codigo));
    }
    tr.commit();
    return static_cast<int>(carreras.size());
}

void guardarTotalesConcurso(db::Database& pal, const QString& codigo, bool conGrabadas) {
    // An aggregate without group by returns one row even when nothing matches, so g needs no check
    // for an empty result.
    auto g = pal.openRecordset(
        u"select count(*) as c, sum(pcnsocio) as s, count(pcnsocio) as ns, sum(pcpaloma) as p, "
        u"count(pcpaloma) as np from palclub where pcccodigo = ?"_s,
        {codigo});
    Totales t;
    t.clubes = static_cast<qint64>(g.number(u"c"_s));
    t.socios = suma(g, u"s"_s, u"ns"_s, t.clubes);
    t.palomas = suma(g, u"p"_s, u"np"_s, t.clubes);
    if (conGrabadas) {
        t.palomasGrabadas = static_cast<qint64>(
            pal.openRecordset(u"select count(*) as n from coldeta where codigo = ?"_s, {codigo})
                .number(u"n"_s));
    }
    auto rs = pal.openRecordset(u"select * from concurso where cocodigo = ?"_s, {codigo});
    // Races sharing the code each get the same totals; when there is none, nothing is written.
    for (; !rs.eof(); rs.moveNext()) {
        guardarTotales(rs, t, conGrabadas);
    }
}

void indicesTotales(db::Database& pal) {
    for (const auto& [tabla, columna] :
         {std::pair{u"palclub"_s, u"pcccodigo"_s}, std::pair{u"coldeta"_s, u"codigo"_s}}) {
        // The try stands inside the loop so that a failure on palclub does not stop the index of
        // coldeta.
        try {
            pal.ensureIndex(tabla, columna);
        } catch (const db::Error&) {
            // Only slower without it.
        }
    }
}

} // namespace listaconcursos
