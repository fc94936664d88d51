/*
 * Carries out the race list's changes and lookups on the season's database. A change of code runs
 * through conVenue, so it can include the venue file, while the deletion of pigeons uses a
 * transaction on the season alone. valoresBorrado, palomasABorrar and borrarPalomas belong
 * together: the first lists what can be chosen, the second counts the rows of a choice and the
 * third deletes them, the last two sharing filtro so that both address rows by the same condition.
 * The basketing values are read into a structure first and then copied to the program state.
 */
#include "races/racelist/ComandosConcurso.h"

#include "core/ProgramState.h"
#include "platform/db/Collation.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "races/racelist/BorradoConcurso.h"
#include "races/racelist/TotalesConcurso.h"

using namespace Qt::StringLiterals;

namespace listaconcursos {

bool existeConcurso(db::Database& pal, const QString& codigo) {
    return !pal.openRecordset(u"select cocodigo from concurso where cocodigo = ?"_s, {codigo})
                .eof();
}

QString codigoConcurso(const QString& tecleado) {
    return tecleado.trimmed().toUpper();
}

// Whether `nuevo` is already in use is not tested here; existeConcurso answers that, and has to be
// asked beforehand.
void cambiarCodigoConcurso(db::Database& pal, db::Database* venue, const QString& anterior,
                           const QString& nuevo) {
    conVenue(pal, venue, [&](const QString& pderoru) {
        for (const QString& sql : {u"update palclub set pcccodigo = ? where pcccodigo = ?"_s,
                                   u"update coldeta set codigo = ? where codigo = ?"_s,
                                   u"update cesta set codigo = ? where codigo = ?"_s,
                                   u"update concurso set cocodigo = ? where cocodigo = ?"_s}) {
            // The values follow the placeholders: the new code for "set" comes first, the old one
            // for "where" second.
            pal.execute(sql, {nuevo, anterior});
        }
        if (!pderoru.isEmpty()) {
            pal.execute(u"update "_s + pderoru + u" set codigo = ? where codigo = ?"_s,
                        {nuevo, anterior});
        }
    });
}

namespace {

// Column names cannot be bound, so they are joined to the SQL text; the enum limits them to these
// two, and typed values stay parameters.
QString columna(BorrarPor por) {
    return por == BorrarPor::Club ? u"club"_s : u"socio"_s;
}

// The race's pigeon rows a deletion takes, as a condition and its values.
std::pair<QString, QVariantList> filtro(const QString& codigo, BorrarPor por,
                                        const QString& valor) {
    // Only an empty club widens the condition to the whole race. An empty member would still give
    // "socio = ?" with an empty value.
    if (por == BorrarPor::Club && valor.isEmpty()) {
        return {u"codigo = ?"_s, {codigo}};
    }
    return {u"codigo = ? and "_s + columna(por) + u" = ?"_s, {codigo, valor}};
}

} // namespace

QStringList valoresBorrado(db::Database& pal, const QString& codigo, BorrarPor por) {
    // By member the rows come in club order and, within a club, by licence,
    // so each member is listed once.
    const QString orden = por == BorrarPor::Club ? u"codigo, club"_s : u"codigo, club, socio"_s;
    auto rs = pal.openRecordset(u"select "_s + columna(por) +
                                    u" as v from coldeta where codigo = ? order by "_s + orden,
                                {codigo});
    QStringList valores;
    for (; !rs.eof(); rs.moveNext()) {
        const QString v = rs.text(u"v"_s);
        // Comparing with the last entry alone is enough because equal values arrive next to each
        // other: A, A, B gives A, B. The collation's equality merges spellings the engine holds
        // equal, and the first one met is kept.
        if (valores.isEmpty() || !db::collation::equal(valores.last(), v)) {
            valores << v;
        }
    }
    return valores;
}

int palomasABorrar(db::Database& pal, const QString& codigo, BorrarPor por, const QString& valor) {
    // No member chosen means nothing to delete, so the count is 0 without a query; an empty club
    // goes on and counts every row of the race.
    if (por == BorrarPor::Socio && valor.isEmpty()) {
        return 0;
    }
    const auto [donde, valores] = filtro(codigo, por, valor);
    return static_cast<int>(
        pal.openRecordset(u"select count(*) as n from coldeta where "_s + donde, valores)
            .number(u"n"_s));
}

int borrarPalomas(db::Database& pal, const QString& codigo, BorrarPor por, const QString& valor) {
    const auto [donde, valores] = filtro(codigo, por, valor);
    db::Transaction t(pal);
    // palclub holds rows per club, so a deletion by member leaves them alone, even if it takes the
    // last pigeon of a club.
    if (por == BorrarPor::Club) {
        if (valor.isEmpty()) {
            pal.execute(u"delete from palclub where pcccodigo = ?"_s, {codigo});
        } else {
            pal.execute(u"delete from palclub where pcccodigo = ? and pcclub = ?"_s,
                        {codigo, valor});
        }
    }
    pal.execute(u"delete from coldeta where "_s + donde, valores);
    // Must come after the deletes, so that the totals are stored for the rows that remain, and
    // before the commit, so that rows and totals change together.
    guardarTotalesConcurso(pal, codigo, true);
    // Counts by race code alone, not by the deletion's condition: a race of 120 rows that loses a
    // club's 45 returns 75.
    const int quedan = static_cast<int>(
        pal.openRecordset(u"select count(*) as n from coldeta where codigo = ?"_s, {codigo})
            .number(u"n"_s));
    t.commit();
    return quedan;
}

bool tienePalomas(db::Database& pal, const QString& codigo) {
    // Codes compare without regard to case or trailing blanks, so the plain
    // comparison finds what a trimmed one would, and it uses the index.
    return !pal.openRecordset(u"select top 1 codigo from coldeta where codigo = ?"_s, {codigo})
                .eof();
}

std::optional<DatosEnceste> datosEnceste(db::Database& pal, const QString& codigo) {
    db::Recordset rs = pal.openRecordset(u"select * from concurso where cocodigo = ?"_s, {codigo});
    if (rs.eof()) {
        return std::nullopt;
    }
    auto t = [&rs](const char16_t* campo) { return rs.text(QString::fromUtf16(campo)); };
    // Designated initialisers must follow the order in which DatosEnceste declares its fields, so
    // a new field goes in the same place in both.
    return DatosEnceste{.enceste = t(u"coenceste"),
                        .fecha = t(u"cofecha"),
                        .socios = t(u"consocios"),
                        .palomas = t(u"copalomas"),
                        .clase = t(u"conasofe"),
                        .nombre = t(u"conombre"),
                        .provincia = t(u"coprovincia"),
                        .edad = t(u"coadujov"),
                        .clubes = t(u"coclubreales"),
                        .suelta = t(u"cosuelta"),
                        .dias = t(u"codias"),
                        .amanecer = t(u"coamanecer"),
                        .atardecer = t(u"coatardecer"),
                        .ordenada = t(u"coordenada"),
                        .abcisa = t(u"coabcisa"),
                        .huso = t(u"cohuso")};
}

bool copiarDatosEnceste(ProgramState& s, const QString& codigo) {
    const auto d = datosEnceste(s.dbPal, codigo);
    // Leaves before any assignment: for an unknown race the program state keeps the values and the
    // recordset it had.
    if (!d) {
        return false;
    }
    // A second query for the same row, because datosEnceste closes over its own local recordset
    // while this one stays open in the program state.
    s.rsConcursoEnceste =
        s.dbPal.openRecordset(u"select * from concurso where cocodigo = ?"_s, {codigo});
    s.ConcEnceste = d->enceste;
    s.ConcFecha = d->fecha;
    s.ConcSocios = d->socios;
    s.ConcPalomas = d->palomas;
    s.ConcClase = d->clase;
    s.ConcNombre = d->nombre;
    s.ConcProvincia = d->provincia;
    s.ConcEdad = d->edad;
    s.ConcClubes = d->clubes;
    s.ConcSuelta = d->suelta;
    s.ConcDias = d->dias;
    s.ConcAmanecer = d->amanecer;
    s.ConcAtardecer = d->atardecer;
    s.ConcOrdenada = d->ordenada;
    s.ConcAbcisa = d->abcisa;
    s.ConcHuso = d->huso;
    // The kind is stored twice, in ConcClase and here, so both start out equal after each copy.
    s.ConcClaseLista = d->clase;
    return true;
}

} // namespace listaconcursos
