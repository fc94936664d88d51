// The race data window on the generated federation season: what its opening
// reads, the member's pigeon list of the busiest member of the largest race,
// and the duplicate-ring check of the entry line over that race, each beside
// its floor (the same reads with plain SQLite calls). The list's lines and the
// rings found are compared before the rounds; the opening reads a few rows
// and makes nothing to compare.

#include "bench/harness/Harness.h"
#include "platform/db/Database.h"
#include "races/entry/LineaEntrada.h"
#include "races/entry/PalomasSocio.h"
#include "races/entry/SeleccionConcurso.h"

#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

using benchkit::bindText;
using benchkit::Plain;

// A copy of the season with the window's indexes made, read by the program's
// handle and by plain SQLite.
struct Copia {
    db::Database pal;
    std::unique_ptr<Plain> plano;
    QString carrera, socio;
    QStringList anillas; // 1,000 rings of the race, and rings it does not hold
};

std::shared_ptr<Copia> copia(const QString& nombre) {
    const QString folder = benchkit::copyInstallation(nombre);
    const QString file = benchkit::seasonIn(folder);
    auto c = std::make_shared<Copia>();
    c->pal = db::Database::open(file);
    entrada::prepararIndices(c->pal);
    c->plano = std::make_unique<Plain>(file);
    db::Recordset mayor = c->pal.openRecordset(
        u"select codigo, count(*) as n from coldeta group by codigo order by count(*) desc, "
        u"codigo"_s);
    c->carrera = mayor.text(u"codigo"_s);
    db::Recordset socio = c->pal.openRecordset(
        u"select socio, count(*) as n from coldeta where codigo = ? group by socio "
        u"order by count(*) desc, socio"_s,
        {c->carrera});
    c->socio = socio.text(u"socio"_s);
    db::Recordset anillas =
        c->pal.openRecordset(u"select anilla from coldeta where codigo = ?"_s, {c->carrera});
    for (int i = 0; i < 500 && !anillas.eof(); ++i, anillas.moveNext()) {
        c->anillas << anillas.text(u"anilla"_s);
    }
    for (int i = 0; i < 500; ++i) {
        c->anillas << u"99-"_s + QString::number(9000000 + i);
    }
    return c;
}

benchkit::Pair apertura() {
    auto c = copia(u"entry-open"_s);
    return {{},
            [c] { benchmark::DoNotOptimize(entrada::prepararApertura(c->pal)); },
            [c] {
                // The indexes are looked for (both are there) and one race read.
                for (int i = 0; i < 2; ++i) {
                    sqlite3_stmt* s = c->plano->prepare(
                        "SELECT il.name, ii.seqno, ii.name FROM pragma_index_list('coldeta') il, "
                        "pragma_index_info(il.name) ii ORDER BY il.name, ii.seqno");
                    int n = 0;
                    while (benchkit::step(s) == SQLITE_ROW) {
                        ++n;
                    }
                    benchmark::DoNotOptimize(n);
                    sqlite3_finalize(s);
                }
                sqlite3_stmt* s = c->plano->prepare("SELECT cocodigo FROM concurso LIMIT 1");
                benchkit::step(s);
                benchmark::DoNotOptimize(sqlite3_column_type(s, 0));
                sqlite3_finalize(s);
            }};
}

// A figure with `decimales` decimals and a decimal comma.
QString cifra(double v, int decimales) {
    return QString::number(v, 'f', decimales).replace(u'.', u',');
}

// The member's pigeon list of a social race with plain SQLite: the member's
// rows of the race in entry order, each laid as the list's line: its order
// number, country, ring, rossor, basket ("0" when blank), arrival (laid
// as hh:mm:ss when stored without its colons), arrival day, no designation,
// the two social marks, the flight time and the speed.
QStringList sueloLista(Plain& p, const QString& carrera, const QString& socio) {
    sqlite3_stmt* s =
        p.prepare("SELECT Ord, pais, anilla, rosor, cesta, comprobacion, dia, macom, Norva, "
                  "tireal, velocidad FROM coldeta WHERE codigo = ? AND socio = ? "
                  "ORDER BY Ord COLLATE JET, anilla COLLATE JET");
    bindText(s, 1, carrera);
    bindText(s, 2, socio);
    QStringList lineas;
    while (benchkit::step(s) == SQLITE_ROW) {
        const auto t = [s](int i) { return benchkit::columnText(s, i); };
        const QString orden = t(0), cesta = t(4), llegada = t(5);
        QString hora = llegada;
        if (llegada.mid(2, 1) != u":"_s) {
            hora = llegada.rightJustified(6, u' ');
            hora = hora.left(hora.size() - 4) + u':' + hora.mid(hora.size() - 4, 2) + u':' +
                   hora.right(2);
        }
        lineas << QStringList{orden,
                              orden,
                              t(1),
                              t(2),
                              t(3),
                              cesta.trimmed().isEmpty() ? u"0"_s : cesta,
                              hora,
                              t(6),
                              QString(),
                              t(7),
                              t(8),
                              cifra(sqlite3_column_double(s, 9), 2),
                              cifra(sqlite3_column_double(s, 10), 4)}
                      .join(u" | "_s);
    }
    sqlite3_finalize(s);
    return lineas;
}

benchkit::Pair listaSocio() {
    auto c = copia(u"entry-list"_s);
    entrada::ContextoLista ctx;
    ctx.codigo = c->carrera;
    ctx.socio = c->socio;
    ctx.clase = u"Social"_s;
    ctx.comunidad = u"Otra"_s;
    // What each side listed: the program's lines and the floor's, each line
    // its tag and its twelve cells.
    auto hechas = std::make_shared<std::pair<QStringList, QStringList>>();
    return {
        {},
        [c, ctx, hechas] {
            db::Reader rs = entrada::leerPalomasSocio(c->pal, ctx);
            hechas->first.clear();
            for (const entrada::LineaPaloma& l : entrada::lineasPalomas(rs, ctx)) {
                hechas->first << l.tag + u" | "_s +
                                     QStringList(l.celdas.begin(), l.celdas.end()).join(u" | "_s);
            }
        },
        [c, hechas] { hechas->second = sueloLista(*c->plano, c->carrera, c->socio); },
        0,
        [hechas] { return hechas->first; },
        [hechas] { return hechas->second; }};
}

benchkit::Pair anillaDuplicada() {
    auto c = copia(u"entry-ring"_s);
    // Each side's count of the rings it found held, compared.
    auto halladas = std::make_shared<std::pair<int, int>>();
    return {{},
            [c, halladas] {
                int n = 0;
                for (const QString& a : std::as_const(c->anillas)) {
                    n += entrada::anillaEnConcurso(c->pal, c->carrera, a) ? 1 : 0;
                }
                halladas->first = n;
            },
            [c, halladas] {
                sqlite3_stmt* s =
                    c->plano->prepare("SELECT anilla FROM coldeta WHERE codigo = ? AND anilla = ?");
                int n = 0;
                for (const QString& a : std::as_const(c->anillas)) {
                    bindText(s, 1, c->carrera);
                    bindText(s, 2, a);
                    n += benchkit::step(s) == SQLITE_ROW ? 1 : 0;
                    sqlite3_reset(s);
                }
                halladas->second = n;
                sqlite3_finalize(s);
            },
            0,
            [halladas] { return QStringList{QString::number(halladas->first)}; },
            [halladas] { return QStringList{QString::number(halladas->second)}; }};
}

} // namespace

int main(int argc, char** argv) {
    benchkit::addPass("race data window: opening (no table read whole)",
                      benchkit::nearFloorAnd(0.05), apertura);
    benchkit::addPass("race data window: member's pigeon list, largest race", benchkit::kNearFloor,
                      listaSocio);
    benchkit::addPass("race data window: 1,000 duplicate-ring checks", benchkit::kNearFloor,
                      anillaDuplicada);
    return benchkit::runMain(argc, argv);
}
