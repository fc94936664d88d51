// The members area on the generated federation season: the bulk member
// update of the whole season (5,000 members, 200,000 pigeons) beside its
// floor: the same reads (clubs, licences, one grouped count of the pigeons,
// every member row), each member row written once with the values the update
// gives it (the rows come out as the program's) and the licences that lose
// their letter carried to pigeons, race rows, ring ranges and pairs by one
// statement per table over a temporary table of the moves, in one
// transaction with plain SQLite.

#include "bench/Made.h"
#include "bench/harness/Harness.h"
#include "masterdata/members/ActualizarSocios.h"
#include "masterdata/members/CalculosSocio.h"
#include "platform/db/Database.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Vb.h"

#include <QFileInfo>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <sqlite3.h>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using benchkit::Plain;

// The rows the pass changes, as generated, put back before each side by a
// connection of neither side.
std::unique_ptr<benchkit::SetBack> guardar(const QString& file) {
    auto antes = std::make_unique<benchkit::SetBack>(file);
    // The member rows are kept whole because the update rewrites most of what they show. For the
    // other tables only the columns written by the statements in `moves` are named, so a column
    // added to one of those statements has to be added here too, or a later round would start from
    // the values of the one before.
    antes->keepRows("socios");
    antes->keep("paloma", "psocio, psnombre, plicreg, plicnac, psocio2");
    antes->keep("coldeta", "socio");
    antes->keep("anisoci", "socio");
    return antes;
}

// One copied season with both sides' connections to it: `pal` is the program's and `plano` the
// floor's. Both write to the same file, so the rounds depend on `antes` putting the rows back in
// between.
struct Copia {
    QString fichero;
    db::Database pal;
    std::unique_ptr<Plain> plano;
    std::unique_ptr<benchkit::SetBack> antes;
};

// Shared ownership, since each closure of the pair holds the copy and it has to live as long as
// the last of them. `guardar` runs here, before either side has written, so what it keeps is the
// season as generated.
std::shared_ptr<Copia> copia(const QString& nombre) {
    const QString folder = benchkit::copyInstallation(nombre);
    const QString file = benchkit::seasonIn(folder);
    auto c = std::make_shared<Copia>();
    c->fichero = file;
    c->pal = db::Database::open(file);
    c->plano = std::make_unique<Plain>(file);
    c->antes = guardar(file);
    return c;
}

// A member's sector field as the update leaves it: `base` when it has no
// value or is "0" (or, where `vacioFalta`, empty), else the number it begins
// with.
QString sector(sqlite3_stmt* s, int c, const QString& base, bool vacioFalta) {
    // A negative column is one the table does not have, as `at` in `suelo` reports it, and counts
    // as having no value.
    if (c < 0 || sqlite3_column_type(s, c) == SQLITE_NULL) {
        return base;
    }
    const QString t = benchkit::columnText(s, c);
    if (t == u"0"_s || (vacioFalta && t.isEmpty())) {
        return base;
    }
    // "07" comes out as "7" and "3A" as "3". An empty text that was not caught above has no
    // leading number and comes out as "0", not as `base`.
    return vb::CStr(vb::Val(t));
}

// Three reads fill the maps, then one loop over the members settles each licence and writes the
// row. A licence that moves is noted twice: in the maps, so that later rows of the loop see it,
// and in the temporary table, from which the statements at the end carry it to the other tables
// and to member rows already written.
void suelo(Plain& p) {
    p.exec("BEGIN");
    struct Club {
        QString tipo, zona;
    };
    std::map<QString, Club> clubes; // club code -> kind and zone
    {
        // `emplace` keeps the first club when two codes become equal once trimmed and in capitals,
        // so the order by code settles which one wins.
        sqlite3_stmt* s = p.prepare("SELECT ccodigo, ntipo, czona FROM club ORDER BY ccodigo");
        while (benchkit::step(s) == SQLITE_ROW) {
            clubes.emplace(benchkit::columnText(s, 0).trimmed().toUpper(),
                           Club{benchkit::columnText(s, 1), benchkit::columnText(s, 2).trimmed()});
        }
        sqlite3_finalize(s);
    }
    // The licences in use at this point of the loop, not just at its start: a move takes the old
    // one out and puts the new one in, so a later member can take a licence that an earlier one
    // left.
    std::set<QString> tenidas;
    {
        sqlite3_stmt* s = p.prepare("SELECT slicencia FROM socios");
        while (benchkit::step(s) == SQLITE_ROW) {
            tenidas.insert(benchkit::columnText(s, 0).trimmed().toUpper());
        }
        sqlite3_finalize(s);
    }
    std::map<QString, qint64> palomas; // owner -> pigeons
    {
        sqlite3_stmt* s =
            p.prepare("SELECT trim(psocio), count(*) FROM paloma GROUP BY trim(psocio)");
        while (benchkit::step(s) == SQLITE_ROW) {
            // The query groups by trimmed text but still tells capitals from small letters, so two
            // groups can share a key here and their counts have to be added.
            palomas[benchkit::columnText(s, 0).toUpper()] += sqlite3_column_int64(s, 1);
        }
        sqlite3_finalize(s);
    }
    p.exec("DROP TABLE IF EXISTS temp.movidas");
    // SQLite compares with the collation of the left operand, so JET on `anterior` rules every
    // `m.anterior = ...` match in the final statements. The connection has to know that collation.
    p.exec("CREATE TEMP TABLE movidas (anterior TEXT COLLATE JET, nueva TEXT COLLATE JET, nombre "
           "TEXT COLLATE JET, licreg TEXT COLLATE JET, licnac TEXT COLLATE JET, pareja TEXT "
           "COLLATE JET)");
    p.exec("CREATE INDEX temp.movidas_1 ON movidas (anterior)");
    sqlite3_stmt* mover = p.prepare("INSERT INTO movidas VALUES (?, ?, ?, ?, ?, ?)");
    // The rowid comes first, so the table's own columns start at 1. This statement stays open
    // while `up` rewrites the row it stands on, which works because the update leaves the rowid
    // alone and the row's values are gathered before it runs.
    sqlite3_stmt* sel = p.prepare("SELECT rowid, * FROM socios");
    // Each member row written once with every column the update sets, the
    // values it gives them.
    const char* const escritas[] = {"slicencia", "slitanden",  "grupon",   "gruponF", "gruponGF",
                                    "grupor",    "gruporF",    "gruporGF", "grupos",  "gruposF",
                                    "gruposGF",  "sclub",      "ZonaS",    "callep",  "poblap",
                                    "codpostp",  "provinp",    "liccon2",  "snombre", "santiguedad",
                                    "fnac",      "scategoria", "standen",  "stipo1",  "stipo2",
                                    "stipo3",    "stipo4",     "scenso",   "spaloma"};
    const int nEscritas = int(std::size(escritas));
    // Builds "slicencia = ?1, slitanden = ?2" and so on up to spaloma = ?29, with the rowid as
    // ?30. The numbers follow the order of `escritas`, so the values pushed into `v` below have to
    // keep exactly that order.
    std::string sql = "UPDATE socios SET ";
    for (int i = 0; i < nEscritas; ++i) {
        sql += std::string(i ? ", " : "") + escritas[i] + " = ?" + std::to_string(i + 1);
    }
    sql += " WHERE rowid = ?" + std::to_string(nEscritas + 1);
    sqlite3_stmt* up = p.prepare(sql.c_str());
    std::map<std::string, int> col;
    for (int c = 1; c < sqlite3_column_count(sel); ++c) {
        col[sqlite3_column_name(sel, c)] = c;
    }
    // Names are matched letter for letter, capitals included. An unknown name gives -1, which
    // `texto` reads as empty and `nulo` as Null, so a misspelt column raises no error here.
    const auto at = [&col](const char* nombre) {
        const auto it = col.find(nombre);
        return it == col.end() ? -1 : it->second;
    };
    const auto texto = [sel](int c) { return c < 0 ? QString() : benchkit::columnText(sel, c); };
    const auto nulo = [sel](int c) { return c < 0 || sqlite3_column_type(sel, c) == SQLITE_NULL; };
    const QString mascara = socios::mascaraVacia();
    // The same instant that `actualizacion` gives the program. Ages, and through them categories,
    // hang on it, so the two have to change together or the sides leave different rows.
    const vb::FixedClock reloj(QDateTime(QDate(2026, 5, 10), QTime(10, 0)));
    std::map<QString, QString> movidas; // moved licence -> new one
    while (benchkit::step(sel) == SQLITE_ROW) {
        const qint64 rowid = sqlite3_column_int64(sel, 0);
        const QString lic = texto(at("slicencia")).trimmed();
        const QString codigo = texto(at("sclub")).trimmed();
        const auto hallado = clubes.find(codigo.toUpper());
        // A member whose club code is not found gets an empty kind and zone: its licence keeps its
        // letter and an empty ZonaS stays empty.
        const Club club = hallado == clubes.end() ? Club{} : hallado->second;
        QString nueva = lic;
        // In a club whose kind begins with N, a licence that is not a number loses its first
        // character, and the dash after it if there is one: "A-1234" and "A1234" both become
        // "1234".
        if (club.tipo.startsWith(u'N') && !vb::IsNumeric(lic)) {
            nueva = lic.mid(lic.size() > 1 && lic.at(1) == u'-' ? 2 : 1);
        }
        QString recorded = texto(at("slitanden"));
        // A partner that moved earlier in the loop is already known by its new licence. One that
        // moves later is still under the old one here, and the statement on slitanden at the end
        // brings that column up to date.
        if (const auto m = movidas.find(recorded.trimmed().toUpper()); m != movidas.end()) {
            recorded = m->second;
        }
        if (nueva != lic) {
            // A licence stays as it was when nothing would be left of it or when another member
            // holds the shorter one, so no two members are merged under one licence.
            if (nueva.trimmed().isEmpty() || tenidas.count(nueva.toUpper())) {
                nueva = lic;
            } else {
                const bool tanden = texto(at("standen")) == u"Si"_s;
                benchkit::bindText(mover, 1, lic);
                benchkit::bindText(mover, 2, nueva);
                benchkit::bindText(mover, 3, texto(at("snombre")).trimmed());
                benchkit::bindText(mover, 4, texto(at("licreg")).trimmed());
                benchkit::bindText(mover, 5, texto(at("licnac")).trimmed());
                // This value ends up in the pigeons' psocio2. Only a member with "Si" in standen
                // passes on its liccon2; the others pass an empty text.
                benchkit::bindText(mover, 6, tanden ? texto(at("liccon2")).trimmed() : QString());
                benchkit::step(mover);
                sqlite3_reset(mover);
                movidas[lic.toUpper()] = nueva;
                tenidas.erase(lic.toUpper());
                tenidas.insert(nueva.toUpper());
                const auto tenia = palomas.find(lic.toUpper());
                if (tenia != palomas.end()) {
                    // The count is copied before `erase`, which invalidates the iterator. It is
                    // added rather than assigned because pigeons may already stand under the new
                    // licence even though no member holds it.
                    const qint64 n = tenia->second;
                    palomas.erase(tenia);
                    palomas[nueva.toUpper()] += n;
                }
                if (recorded.trimmed() == lic) {
                    recorded = nueva;
                }
            }
        }
        std::vector<QString> v;
        v.push_back(nueva);
        // A licence that stays keeps its partner's column as read.
        v.push_back(nueva != lic ? recorded : texto(at("slitanden")));
        // Each level gives three values in the order of `escritas`: the group itself, fixed at
        // "1", then its F and GF sectors. Only gruposGF takes an empty text as missing.
        for (const char* nivel : {"n", "r", "s"}) {
            const std::string base = std::string("grupo") + nivel;
            const bool social = *nivel == 's';
            v.push_back(u"1"_s);
            v.push_back(sector(sel, at((base + "F").c_str()), u"1"_s, false));
            v.push_back(sector(sel, at((base + "GF").c_str()), u"1"_s, social));
        }
        v.push_back(codigo);
        const int zona = at("ZonaS");
        // A zone that is only blanks gives way to the club's, but one with text is written as
        // read, untrimmed.
        v.push_back(nulo(zona) || texto(zona).trimmed().isEmpty() ? club.zona : texto(zona));
        for (const auto& [l, d] : {std::pair{"callep", "sdomicilio"},
                                   {"poblap", "spoblacion"},
                                   {"codpostp", "scodpostal"},
                                   {"provinp", "sprovincia"}}) {
            const int c = at(l);
            v.push_back(nulo(c) || texto(c).isEmpty() ? texto(at(d)) : texto(c));
        }
        v.push_back(texto(at("liccon2")));
        const QString nombre = texto(at("nombre"));
        const QString apellidos = texto(at("apellidos"));
        // The full name is rebuilt unless both nombre and apellidos are empty. The separating
        // blanks go in even when apellidos2 is empty, so "A" and "B" give "A B " with a blank at
        // the end, and the result is cut to 50 characters.
        v.push_back(nombre.isEmpty() && apellidos.isEmpty()
                        ? texto(at("snombre"))
                        : QString(nombre.trimmed() + u' ' + apellidos.trimmed() + u' ' +
                                  texto(at("apellidos2")).trimmed())
                              .left(50));
        const int alta = at("santiguedad");
        v.push_back(nulo(alta) || texto(alta).trimmed().isEmpty() ? mascara : texto(alta));
        const int cFnac = at("fnac");
        QString fnac = texto(cFnac);
        // A dot in third place marks a date written with dots: "05.03.1980" becomes "05/03/1980"
        // before the age is worked out from it.
        if (!nulo(cFnac) && fnac.mid(2, 1) == u"."_s) {
            fnac.replace(u'.', u'/');
        }
        QString categoria = texto(at("scategoria"));
        // Without a birth date the member gets the empty mask and "Adulto". With one, the category
        // follows from the age, and the stored category stays when the rule gives none for it.
        if (nulo(cFnac) || fnac.trimmed().isEmpty() || fnac == mascara) {
            fnac = mascara;
            categoria = u"Adulto"_s;
        } else if (const auto cat =
                       socios::categoriaPorEdad(socios::Calcular_Edad(fnac, reloj, true),
                                                socios::ReglaCategoria::Actualizacion)) {
            categoria = *cat;
        }
        v.push_back(fnac);
        v.push_back(categoria);
        const int cTanden = at("standen");
        const QString tanden =
            nulo(cTanden) || texto(cTanden) == u"  "_s ? u"No"_s : texto(cTanden);
        v.push_back(tanden);
        for (const char* t : {"stipo1", "stipo2", "stipo3", "stipo4"}) {
            v.push_back(texto(at(t)));
        }
        // A member with "Si" is counted by the pigeons of the licence in `recorded`, any other by
        // its own. `recorded` and `palomas` both reflect just the moves made so far, so a partner
        // that has yet to move is still found under its old licence.
        const QString censo = tanden == u"Si"_s ? recorded.trimmed() : nueva;
        const auto tiene = palomas.find(censo.trimmed().toUpper());
        const qint64 n = tiene == palomas.end() ? 0 : tiene->second;
        v.push_back(n > 0 ? u"Si"_s : u"No"_s);
        for (int i = 0; i < int(v.size()); ++i) {
            benchkit::bindText(up, i + 1, v[size_t(i)]);
        }
        // `v` holds the first 28 values as text; the pigeon count follows as a number in place 29
        // and the rowid in place 30.
        sqlite3_bind_int64(up, nEscritas, n);
        sqlite3_bind_int64(up, nEscritas + 1, rowid);
        benchkit::step(up);
        sqlite3_reset(up);
    }
    sqlite3_finalize(sel);
    sqlite3_finalize(up);
    sqlite3_finalize(mover);
    // The first statement has to run before the last: it fills psocio2 with the partner's licence
    // as the member row held it, and the last one replaces that if the partner moved too. Within
    // the first, every subquery still sees the old psocio, although the same statement sets it.
    const char* const moves[] = {
        "UPDATE paloma SET psocio = (SELECT m.nueva FROM movidas m WHERE m.anterior = "
        "paloma.psocio), psnombre = (SELECT m.nombre FROM movidas m WHERE m.anterior = "
        "paloma.psocio), plicreg = (SELECT m.licreg FROM movidas m WHERE m.anterior = "
        "paloma.psocio), plicnac = (SELECT m.licnac FROM movidas m WHERE m.anterior = "
        "paloma.psocio), psocio2 = (SELECT m.pareja FROM movidas m WHERE m.anterior = "
        "paloma.psocio) WHERE paloma.psocio IN (SELECT anterior FROM movidas)",
        "UPDATE coldeta SET socio = (SELECT m.nueva FROM movidas m WHERE m.anterior = "
        "coldeta.socio) WHERE coldeta.socio IN (SELECT anterior FROM movidas)",
        "UPDATE anisoci SET socio = (SELECT m.nueva FROM movidas m WHERE m.anterior = "
        "anisoci.socio) WHERE anisoci.socio IN (SELECT anterior FROM movidas)",
        "UPDATE socios SET liccon2 = (SELECT m.nueva FROM movidas m WHERE m.anterior = "
        "trim(socios.liccon2)) WHERE trim(socios.liccon2) IN (SELECT anterior FROM movidas)",
        "UPDATE socios SET slitanden = (SELECT m.nueva FROM movidas m WHERE m.anterior = "
        "trim(socios.slitanden)) WHERE trim(socios.slitanden) IN (SELECT anterior FROM movidas)",
        "UPDATE paloma SET psocio2 = (SELECT m.nueva FROM movidas m WHERE m.anterior = "
        "trim(paloma.psocio2)) WHERE trim(paloma.psocio2) IN (SELECT anterior FROM movidas)",
    };
    for (const char* m : moves) {
        p.exec(m);
    }
    p.exec("DROP TABLE temp.movidas");
    p.exec("COMMIT");
}

// What the update leaves: every member row whole, and the licences it
// carries in the pigeons, race rows and ring ranges, by key.
QStringList hechas(const QString& file) {
    // Both sides' lists are compared line by line, so each query starts with the rowid and sorts
    // by it.
    QStringList r = made::rows(file, "SELECT rowid, * FROM socios ORDER BY rowid");
    r << made::rows(file, "SELECT rowid, psocio, psnombre, plicreg, plicnac, psocio2 FROM paloma "
                          "ORDER BY rowid");
    r << made::rows(file, "SELECT rowid, socio FROM coldeta ORDER BY rowid");
    r << made::rows(file, "SELECT rowid, socio FROM anisoci ORDER BY rowid");
    return r;
}

benchkit::Pair actualizacion() {
    auto c = copia(u"members"_s);
    // Both sides leave their rows in the same file, so one reader serves for both. It needs only
    // the path and opens nothing of either side's.
    const auto hecho = [file = c->fichero] { return hechas(file); };
    return {
        [c] { (*c->antes)(); },
        [c] {
            const vb::FixedClock reloj(QDateTime(QDate(2026, 5, 10), QTime(10, 0)));
            const auto r = socios::actualizarSocios(c->pal, {}, {}, {true, 2026, u"N"_s}, reloj);
            benchmark::DoNotOptimize(r.socios);
        },
        [c] { suelo(*c->plano); },
        0,
        hecho,
        hecho};
}

} // namespace

int main(int argc, char** argv) {
    benchkit::addPass("members: bulk update of the season", benchkit::kNearFloor, actualizacion);
    return benchkit::runMain(argc, argv);
}
