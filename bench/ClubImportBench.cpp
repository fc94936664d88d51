// The club's import of a race file its federation sends, on the generated
// federation season with its pigeon rows table cut to 300,000 rows: a race
// of 30,000 pigeon rows in the current column set, 20 club lines and 50
// baskets, read, checked and stored beside its floor: the same file's lines
// cut at their columns, the same keys read and the same rows written with
// plain SQLite in one transaction.

#include "bench/harness/Harness.h"
#include "exchange/clubimport/ImportarConcurso.h"
#include "platform/db/Database.h"
#include "platform/text/TextFile.h"
#include "tests/exchange/fedimport/FicheroCarreraPrueba.h"

#include <QSet>
#include <memory>
#include <sqlite3.h>

using namespace Qt::StringLiterals;
using namespace ficherosprueba;

namespace {

using benchkit::Plain;

constexpr int kFilas = 30000;

struct Copia {
    db::Database pal;
    std::unique_ptr<Plain> plano;
    QString ruta;
    clubimport::OpcionesConcurso o;
};

// The race's lines: rings of its own, members and clubs of the season.
QStringList fichero(db::Database& pal) {
    FicheroCarrera f;
    f.concursos = {lineaC({.codigo = u"Z99"_s})};
    QStringList licencias, clubes;
    db::Reader r = pal.read(u"select slicencia, sclub from socios"_s);
    while (r.next()) {
        licencias << r.text(0).trimmed().left(10);
        clubes << r.text(1).trimmed();
    }
    QStringList lineas;
    for (int i = 0; i < kFilas; ++i) {
        QString l = lineaD({.licencia = licencias[i % licencias.size()],
                            .club = clubes[i % clubes.size()],
                            .anilla = u"26-%1"_s.arg(1000000 + i),
                            .hora = u"10:15:30"_s,
                            .dia = u"1"_s,
                            .tireal = u"  180.25"_s,
                            .velocidad = u"1250.3333"_s});
        l.replace(2, 3, u"Z99"_s);
        f.filas << l;
    }
    QSet<QString> vistos;
    for (const QString& c : clubes) {
        if (f.palclub.size() < 20 && !vistos.contains(c)) {
            vistos.insert(c);
            QString l = lineaP(c, u" 12"_s, u"  80"_s);
            l.replace(2, 3, u"Z99"_s);
            f.palclub << l;
        }
    }
    for (int i = 0; i < 50; ++i)
        f.cestas << lineaT(u"Z99"_s, u"1101"_s, QString::number(i + 1), u"S"_s);
    return lineasFichero(f);
}

std::shared_ptr<Copia> copia() {
    const QString folder = benchkit::copyInstallation(u"clubimport-race"_s);
    const QString file = benchkit::seasonIn(folder);
    auto c = std::make_shared<Copia>();
    c->plano = std::make_unique<Plain>(file);
    c->plano->exec("DELETE FROM coldeta WHERE rowid > (SELECT rowid FROM coldeta ORDER BY rowid "
                   "LIMIT 1 OFFSET 299999)");
    c->pal = db::Database::open(file);
    // The lookup's index is made once per season, by the first import.
    c->pal.ensureIndex(u"coldeta"_s, QStringList{u"codigo"_s, u"anilla"_s});
    c->ruta = folder + u"/AConc0Z99   1101.TIR"_s;
    text::writeLines(c->ruta, fichero(c->pal));
    c->o.confano = u"2024"_s;
    c->o.version = u"3.1.7"_s;
    c->o.comunidad = u"Dalmia"_s;
    c->o.prescinto = true;
    c->o.coma = true;
    return c;
}

void borrar(Plain& p) {
    p.exec("DELETE FROM coldeta WHERE codigo = 'Z99'");
    p.exec("DELETE FROM concurso WHERE cocodigo = 'Z99'");
    p.exec("DELETE FROM palclub WHERE pcccodigo = 'Z99'");
    p.exec("DELETE FROM cesta WHERE codigo = 'Z99'");
}

QString corte(const QString& l, int desde, int ancho) {
    return l.mid(desde - 1, ancho).trimmed();
}

void bindNumero(sqlite3_stmt* s, int i, const QString& t) {
    if (t.isEmpty())
        sqlite3_bind_null(s, i);
    else
        sqlite3_bind_double(s, i, t.toDouble());
}

// The same reads and writes with plain SQLite.
void suelo(Copia& c) {
    Plain& p = *c.plano;
    const QStringList lineas = text::readLines(c.ruta);
    QSet<QString> codigos, pares, cestas, filas;
    sqlite3_stmt* s = p.prepare("SELECT cocodigo FROM concurso");
    while (benchkit::step(s) == SQLITE_ROW)
        codigos.insert(benchkit::columnText(s, 0).trimmed());
    sqlite3_finalize(s);
    s = p.prepare("SELECT pcclub, pcccodigo FROM palclub");
    while (benchkit::step(s) == SQLITE_ROW)
        pares.insert(benchkit::columnText(s, 0) + u'|' + benchkit::columnText(s, 1));
    sqlite3_finalize(s);
    s = p.prepare("SELECT club, codigo, ncesta FROM cesta");
    while (benchkit::step(s) == SQLITE_ROW)
        cestas.insert(benchkit::columnText(s, 0) + u'|' + benchkit::columnText(s, 1) + u'|' +
                      benchkit::columnText(s, 2));
    sqlite3_finalize(s);
    s = p.prepare("SELECT rowid, anilla FROM coldeta WHERE codigo = 'Z99'");
    while (benchkit::step(s) == SQLITE_ROW)
        filas.insert(benchkit::columnText(s, 1));
    sqlite3_finalize(s);

    p.exec("BEGIN");
    s = p.prepare("INSERT INTO concurso (cocodigo, conombre, coprovincia, cofecha, coordenada, "
                  "coabcisa, cohuso, codias, coamanecer, coatardecer, cosuelta, coconcens, "
                  "cociento, conasofe, coadujov, coordenadl, coabcisl, coef, nsector, coenceste, "
                  "mcampto) VALUES ('Z99', ?, ?, 45424, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, "
                  "?, ?, ?, ?)");
    const QString& lc = lineas[1];
    benchkit::bindText(s, 1, corte(lc, 9, 30));
    benchkit::bindText(s, 2, corte(lc, 39, 25));
    bindNumero(s, 3, corte(lc, 84, 10));
    bindNumero(s, 4, corte(lc, 94, 10));
    benchkit::bindText(s, 5, corte(lc, 104, 2));
    bindNumero(s, 6, corte(lc, 106, 2));
    benchkit::bindText(s, 7, corte(lc, 108, 5));
    benchkit::bindText(s, 8, corte(lc, 113, 5));
    benchkit::bindText(s, 9, corte(lc, 118, 5));
    benchkit::bindText(s, 10, corte(lc, 123, 2));
    bindNumero(s, 11, corte(lc, 125, 3));
    benchkit::bindText(s, 12, corte(lc, 128, 1));
    benchkit::bindText(s, 13, corte(lc, 129, 1));
    bindNumero(s, 14, corte(lc, 141, 3));
    benchkit::bindText(s, 15, corte(lc, 144, 1));
    benchkit::bindText(s, 16, corte(lc, 64, 10));
    benchkit::bindText(s, 17, corte(lc, 130, 1));
    benchkit::step(s);
    sqlite3_finalize(s);
    sqlite3_stmt* pc = p.prepare("INSERT INTO palclub (pcccodigo, pcclub, pcnsocio, pcpaloma, "
                                 "pctice, pcrema) VALUES ('Z99', ?, ?, ?, ?, ?)");
    sqlite3_stmt* fila = p.prepare(
        "INSERT INTO coldeta (codigo, socio, club, anilla, comprobacion, dia, nreloj, "
        "desviacion1, desviacion2, distancia, tireal, velocidad, palenv, palreg, macom, Norva, "
        "nasofe, adujov, pais, ordenadas, abcisas, huso, licreg, licnac, licloc, rosor, mcampto, "
        "apertura, lectura, orsoc, grupon, grupor, grupos, cesta, carrera) VALUES ('Z99', ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', ?, ?, ?, ?, NULL, ?, "
        "?, ?, ?, ?)");
    sqlite3_stmt* cesta = p.prepare("INSERT INTO cesta (codigo, club, ncesta, p1, p2, p3, p4) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (const QString& l : lineas) {
        if (l.startsWith(u" P")) {
            if (pares.contains(corte(l, 9, 4) + u"|Z99"_s))
                continue;
            benchkit::bindText(pc, 1, corte(l, 9, 4));
            bindNumero(pc, 2, corte(l, 13, 3));
            bindNumero(pc, 3, corte(l, 16, 4));
            benchkit::bindText(pc, 4, corte(l, 20, 5));
            benchkit::bindText(pc, 5, corte(l, 25, 5));
            benchkit::step(pc);
            sqlite3_reset(pc);
        } else if (l.startsWith(u" D")) {
            if (filas.contains(corte(l, 23, 12)))
                continue;
            const QString texto[] = {corte(l, 9, 10),  corte(l, 19, 4), corte(l, 23, 12),
                                     corte(l, 35, 11), corte(l, 46, 2), corte(l, 48, 1)};
            for (int i = 0; i < 6; ++i)
                benchkit::bindText(fila, i + 1, texto[i]);
            bindNumero(fila, 7, corte(l, 49, 4));
            bindNumero(fila, 8, corte(l, 53, 4));
            bindNumero(fila, 9, corte(l, 57, 7));
            bindNumero(fila, 10, corte(l, 64, 8));
            bindNumero(fila, 11, corte(l, 72, 9));
            bindNumero(fila, 12, corte(l, 81, 3));
            bindNumero(fila, 13, corte(l, 84, 3));
            const int textos[][3] = {{14, 87, 1},   {15, 88, 1},  {16, 89, 1},   {17, 90, 1},
                                     {18, 91, 3},   {21, 114, 2}, {22, 166, 10}, {23, 176, 10},
                                     {24, 116, 10}, {25, 186, 1}, {26, 225, 2},  {27, 227, 1},
                                     {28, 228, 3},  {29, 231, 3}, {30, 234, 2},  {31, 236, 3},
                                     {32, 252, 1}};
            for (const auto& [i, desde, ancho] : textos)
                benchkit::bindText(fila, i, corte(l, desde, ancho));
            bindNumero(fila, 19, corte(l, 94, 10));
            bindNumero(fila, 20, corte(l, 104, 10));
            benchkit::step(fila);
            sqlite3_reset(fila);
        } else if (l.startsWith(u" T")) {
            const QString clave = corte(l, 9, 4) + u'|' + corte(l, 3, 6) + u'|' + corte(l, 13, 3);
            if (cestas.contains(clave))
                continue;
            cestas.insert(clave);
            const QString v[] = {corte(l, 3, 6),   corte(l, 9, 4),   corte(l, 13, 3),
                                 corte(l, 16, 15), corte(l, 31, 15), corte(l, 46, 15),
                                 corte(l, 61, 15)};
            for (int i = 0; i < 7; ++i)
                benchkit::bindText(cesta, i + 1, v[i]);
            benchkit::step(cesta);
            sqlite3_reset(cesta);
        }
    }
    sqlite3_finalize(pc);
    sqlite3_finalize(fila);
    sqlite3_finalize(cesta);
    p.exec("COMMIT");
}

benchkit::Pair importarCarrera() {
    auto c = copia();
    return {[c] { borrar(*c->plano); },
            [c] {
                const clubimport::ResultadoConcurso r =
                    clubimport::ImportarConcurso::run(c->pal, c->ruta, c->o);
                if (!r.aviso.isEmpty())
                    qFatal("%s", qUtf8Printable(r.aviso));
                db::Reader n = c->pal.read(u"select count(*) from coldeta where codigo = 'Z99'"_s);
                if (!n.next() || n.number(0) != kFilas)
                    qFatal("the import stored %g rows", n.number(0));
            },
            [c] { suelo(*c); }};
}

} // namespace

int main(int argc, char** argv) {
    benchkit::addPass("club race import: 30,000 rows on a 300,000-row coldeta",
                      benchkit::kNearFloor, importarCarrera);
    return benchkit::runMain(argc, argv);
}
