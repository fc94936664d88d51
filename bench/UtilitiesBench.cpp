// The race copy on the generated federation season: the largest race (30,000
// pigeon rows) copied under a new code, beside its floor: the race row, its
// club conditions and its rows read once with plain SQLite, each destination
// row looked up once by its index and each new row inserted once by one
// prepared statement, in one transaction. The rows both sides wrote are
// compared before the rounds.

#include "bench/Made.h"
#include "bench/harness/Harness.h"
#include "exchange/utilities/CopiaConcurso.h"
#include "platform/db/Database.h"
#include "races/entry/PalomasSocio.h"

#include <memory>
#include <sqlite3.h>
#include <string>

using namespace Qt::StringLiterals;

namespace {

using benchkit::bindText;
using benchkit::Plain;

// The code both sides write the copy under. copiadas spells it again as a literal in its queries,
// so the two must change together or the comparison would look for rows that nobody wrote.
const QString destino = u"COPIA"_s;

// What the two sides share for as long as the pass lives: `pal` is the connection the program's
// copy runs on, `plano` the floor's own connection to the same file, and `carrera` the code of the
// race copied.
struct Copia {
    db::Database pal;
    std::unique_ptr<Plain> plano;
    QString carrera;
};

// Copies `origen`'s rows of `tabla` selected by `columnas` (the copy's values
// in the destination's order) unless the lookup `existe` finds them.
void copiarFilas(Plain& p, const char* leer, const char* existe, int claveExiste,
                 const char* insertar, const QString& origen) {
    sqlite3_stmt* l = p.prepare(leer);
    // Without a lookup every row read is inserted, as for the single race row.
    sqlite3_stmt* e = existe ? p.prepare(existe) : nullptr;
    sqlite3_stmt* i = p.prepare(insertar);
    bindText(l, 1, origen);
    const int n = sqlite3_column_count(l);
    while (benchkit::step(l) == SQLITE_ROW) {
        if (e) {
            bindText(e, 1, destino);
            // `claveExiste` counts the read columns from 0: for coldeta it is 5, the place of
            // anilla after 'N', socio, club, nreloj and distancia.
            sqlite3_bind_value(e, 2, sqlite3_column_value(l, claveExiste));
            // The lookup sees the rows this same loop has inserted, so a key repeated in the
            // source is copied once, from the first row read.
            const bool hay = benchkit::step(e) == SQLITE_ROW;
            // Reset before the `continue`, since SQLite refuses new bindings on a statement that
            // is still stepped.
            sqlite3_reset(e);
            if (hay)
                continue;
        }
        bindText(i, 1, destino);
        // Parameter 1 is the new code, so read column c goes to parameter c + 2: of palclub's five
        // columns, pcclub (0) goes to 2 and pcrema (4) to 6. Each SELECT list must therefore
        // follow its INSERT's columns from the second on.
        for (int c = 0; c < n; ++c)
            sqlite3_bind_value(i, c + 2, sqlite3_column_value(l, c));
        // A refused insert throws here and ends the pass, so a short copy is never timed as a
        // whole one.
        benchkit::step(i);
        sqlite3_reset(i);
    }
    sqlite3_finalize(i);
    if (e)
        sqlite3_finalize(e);
    sqlite3_finalize(l);
}

void suelo(Plain& p, const QString& origen) {
    p.exec("BEGIN");
    // 'N' fills conasofe, the same value the program's side is given. A coef that is null or empty
    // becomes 1; any other is kept.
    copiarFilas(
        p,
        "SELECT 'N', ifnull(conombre, ''), cofecha, codias, copalomas, copalreales, "
        "coclubreales, cocercano, colejano, ifnull(cotipo, ''), consocios, cociento, "
        "ifnull(coamanecer, ''), ifnull(coatardecer, ''), ifnull(cosuelta, ''), "
        "ifnull(cohuso, ''), coordenada, coordenadl, coabcisa, coabcisl, "
        "ifnull(coconcens, ''), ifnull(comodalidad, ''), ifnull(coobservaciones, ''), "
        "copalclasf, ifnull(coadujov, ''), coenceste, mcampto, ifnull(nullif(coef, ''), 1), "
        "coprovincia, nsector, edi, latcg, latcm, latcs, latcns, longcg, loncm, loncs, "
        "loncew FROM concurso WHERE cocodigo = ?",
        nullptr, 0,
        "INSERT INTO concurso (cocodigo, conasofe, conombre, cofecha, codias, copalomas, "
        "copalreales, coclubreales, cocercano, colejano, cotipo, consocios, cociento, "
        "coamanecer, coatardecer, cosuelta, cohuso, coordenada, coordenadl, coabcisa, "
        "coabcisl, coconcens, comodalidad, coobservaciones, copalclasf, coadujov, "
        "coenceste, mcampto, coef, coprovincia, nsector, edi, latcg, latcm, latcs, latcns, "
        "longcg, loncm, loncs, loncew) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        origen);
    copiarFilas(p,
                "SELECT pcclub, pcnsocio, pcpaloma, ifnull(pctice, ''), ifnull(pcrema, '') "
                "FROM palclub WHERE pcccodigo = ?",
                "SELECT pcclub FROM palclub WHERE pcccodigo = ? AND pcclub = ?", 0,
                "INSERT INTO palclub (pcccodigo, pcclub, pcnsocio, pcpaloma, pctice, pcrema) "
                "VALUES (?, ?, ?, ?, ?, ?)",
                origen);
    // ORDER BY rowid decides which row of a repeated ring is kept. The two closing blanks fill
    // macom and Norva, and an apertura that is null or empty becomes one blank too.
    copiarFilas(p,
                "SELECT 'N', ifnull(socio, ''), club, nreloj, distancia, anilla, comprobacion, "
                "dia, desviacion1, desviacion2, velocidad, tireal, coeficiente, provi, veinte, "
                "desid, desip, desir, palenv, adujov, mcampto, palreg, ifnull(rosor, ''), "
                "ifnull(licreg, ''), ifnull(licnac, ''), ifnull(nullif(apertura, ''), ' '), "
                "ifnull(lectura, ''), orsoc, ifnull(grupon, ''), ifnull(grupor, ''), "
                "ifnull(grupos, ''), cesta, ' ', ' ' FROM coldeta WHERE codigo = ? ORDER BY rowid",
                "SELECT anilla FROM coldeta WHERE codigo = ? AND anilla = ?", 5,
                "INSERT INTO coldeta (codigo, nasofe, socio, club, nreloj, distancia, anilla, "
                "comprobacion, dia, desviacion1, desviacion2, velocidad, tireal, coeficiente, "
                "provi, veinte, desid, desip, desir, palenv, adujov, mcampto, palreg, rosor, "
                "licreg, licnac, apertura, lectura, orsoc, grupon, grupor, grupos, cesta, macom, "
                "Norva) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                origen);
    p.exec("COMMIT");
}

// The destination's rows each side wrote, in key order.
QStringList copiadas(const Copia& c) {
    // The lists are compared line by line, so the order must not depend on how a side inserted;
    // rowid settles equal keys. SELECT * also compares columns the floor's INSERT doesn't name.
    return made::queryRows(
        c.pal.path(), {"SELECT * FROM concurso WHERE cocodigo = 'COPIA'",
                       "SELECT * FROM palclub WHERE pcccodigo = 'COPIA' ORDER BY pcclub, rowid",
                       "SELECT * FROM coldeta WHERE codigo = 'COPIA' ORDER BY anilla, rowid"});
}

benchkit::Pair copiaConcurso() {
    // The sides write, so they work on a copy and the generated season stays as it was for other
    // passes.
    const QString folder = benchkit::copyInstallation(u"race-copy"_s);
    const QString file = benchkit::seasonIn(folder);
    auto c = std::make_shared<Copia>();
    c->pal = db::Database::open(file);
    entrada::prepararIndices(c->pal);
    c->plano = std::make_unique<Plain>(file);
    c->carrera = benchkit::largestRace(c->pal);
    // The destination emptied again before each side, by a connection of
    // neither side.
    auto antes = std::make_shared<benchkit::SetBack>(file);
    // dropAdded notes each table's highest rowid now, so it must run before either side writes.
    // With a highest rowid of 500, each later call deletes the rows above 500.
    for (const char* tabla : {"coldeta", "palclub", "concurso"})
        antes->dropAdded(tabla);
    // The set-back runs before each side, not after it, so copiadas still finds the rows of the
    // side that has just run; that is why one function can serve both.
    return {[antes] { (*antes)(); },
            [c] {
                benchmark::DoNotOptimize(
                    utilities::copiarConcurso(c->pal, c->carrera, destino, u"N"_s, 2026).palomas);
            },
            [c] { suelo(*c->plano, c->carrera); },
            0,
            [c] { return copiadas(*c); },
            [c] { return copiadas(*c); }};
}

} // namespace

int main(int argc, char** argv) {
    // Passes must be added before runMain, which counts or runs those already registered.
    // copiaConcurso itself is called only when its pass runs.
    benchkit::addPass("race copy: the largest race under a new code", benchkit::kNearFloor,
                      copiaConcurso);
    return benchkit::runMain(argc, argv);
}
