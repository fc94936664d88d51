// The federation's one-pass import of a club's race file on the generated
// federation season, its pigeon rows table cut to 300,000 rows: a regional
// race of 5,000 pigeon rows of the census (checked against it, as the
// window asks for a regional race), 20 club lines and 50 baskets, read, checked and
// stored beside its floor: the same file's lines cut at their columns, the
// same lookups and the same rows written with plain SQLite in one
// transaction. The rows both sides wrote (the census listing: the rows both
// list) are compared before the rounds.

#include "bench/CensoPorFormas.h"
#include "bench/Made.h"
#include "bench/harness/Harness.h"
#include "exchange/clubimport/ImportarClub.h"
#include "exchange/fedimport/ImportarConcurso.h"
#include "exchange/fedimport/ListadoPalomas.h"
#include "exchange/formatos/LecturaCenso.h"
#include "platform/db/Database.h"
#include "platform/text/TextFile.h"
#include "tests/exchange/fedimport/FicheroCarreraPrueba.h"
#include "tests/exchange/fedimport/FicherosPrueba.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <memory>
#include <sqlite3.h>
#include <vector>

using namespace Qt::StringLiterals;
using namespace ficherosprueba;

namespace {

using benchkit::Plain;

constexpr const char* Codigo = "Z99";

struct Copia {
    db::Database pal;
    std::unique_ptr<Plain> plano;
    // The rows a side adds, deleted before each side by a connection of
    // neither side.
    std::unique_ptr<benchkit::SetBack> antes;
    fedimport::OpcionesConcurso o;
    QString file; // the season
};

// The race's lines: pigeons of the census under their owners' licences and
// clubs as the season holds them.
QStringList fichero(db::Database& pal) {
    FicheroCarrera f;
    f.concursos = {lineaC({.codigo = u"Z99"_s})};
    db::Reader r = pal.read(u"select p.panilla, s.slicencia, s.sclub from paloma as p inner join "
                            u"socios as s on s.slicencia = p.psocio"_s);
    QSet<QString> clubes, anillas;
    while (f.filas.size() < 5000 && r.next()) {
        // A normal club's licence is looked up as its number: take those
        // that are one, so that every row finds its member.
        const QString licencia = r.text(1).trimmed();
        if (licencia.isEmpty() || licencia.front() == u'0' ||
            !std::all_of(licencia.begin(), licencia.end(), [](QChar ch) { return ch.isDigit(); }))
            continue;
        const QString anilla = r.text(0).trimmed();
        // A ring of the census in the program's form (the file's form of
        // one with leading zeros would be another).
        if (anillas.contains(anilla) || anilla.mid(3, 1) == u"0"_s)
            continue;
        anillas.insert(anilla);
        const QString club = r.text(2).trimmed();
        clubes.insert(club);
        f.filas << lineaD({.licencia = licencia,
                           .club = club,
                           .anilla = anilla,
                           .hora = u"10:15:30"_s,
                           .dia = u"1"_s,
                           .tireal = u"  180.25"_s,
                           .velocidad = u"1250.3333"_s});
    }
    for (const QString& c : clubes) {
        if (f.palclub.size() < 20)
            f.palclub << lineaP(c, u" 12"_s, u"  80"_s);
    }
    for (int i = 0; i < 50; ++i)
        f.cestas << lineaT(u"Z99"_s, u"1101"_s, QString::number(i + 1), u"S"_s);
    return lineasFichero(f);
}

std::shared_ptr<Copia> copia() {
    const QString folder = benchkit::copyInstallation(u"fedimport-race"_s);
    const QString file = benchkit::seasonIn(folder);
    auto c = std::make_shared<Copia>();
    c->file = file;
    c->plano = std::make_unique<Plain>(file);
    c->plano->exec("DELETE FROM coldeta WHERE rowid > (SELECT rowid FROM coldeta ORDER BY rowid "
                   "LIMIT 1 OFFSET 299999)");
    c->antes = std::make_unique<benchkit::SetBack>(file);
    for (const char* tabla : {"coldeta", "concurso", "palclub", "cesta"})
        c->antes->dropAdded(tabla);
    c->pal = db::Database::open(file);
    // The lookups' indexes are made once per season, by the first import.
    c->pal.ensureIndex(u"coldeta"_s, QStringList{u"codigo"_s, u"anilla"_s});
    c->pal.ensureIndex(u"cesta"_s, QStringList{u"codigo"_s, u"club"_s, u"ncesta"_s});
    c->pal.ensureIndex(u"paloma"_s, u"panilla"_s);
    auto& o = c->o;
    o.ruta = folder + u"/AConc0008041101.TIR"_s;
    text::writeLines(o.ruta, fichero(c->pal));
    o.codigo = QString::fromLatin1(Codigo);
    o.enceste = u"11/05/2026"_s;
    o.suelta = u"12/05/2026"_s;
    o.nasofe = u"A"_s;
    o.adujov = u"A"_s;
    o.hsuelta = u"07:15"_s;
    o.dias = u"1"_s;
    o.club = u"1101"_s;
    // The preview ticks "Control Censo" for a regional race.
    o.controlCenso = true;
    o.comunidad = u"Dalmia"_s;
    o.temporada = u"26"_s;
    return c;
}

QString corte(const QString& l, int desde, int ancho) {
    return l.mid(desde - 1, ancho).trimmed();
}

void bindNumero(sqlite3_stmt* s, int i, const QString& t) {
    sqlite3_bind_double(s, i, t.trimmed().toDouble());
}

// The same reads and writes with plain SQLite.
void suelo(Copia& c) {
    Plain& p = *c.plano;
    const QStringList lineas = text::readLines(c.o.ruta);
    QHash<QString, QString> tipos;
    // Each member's zone and his regional and national licences, by licence.
    struct Socio {
        QString zonas, licreg, licnac;
    };
    QHash<QString, Socio> zonas;
    sqlite3_stmt* s = p.prepare("SELECT ccodigo, ntipo FROM club");
    while (benchkit::step(s) == SQLITE_ROW)
        tipos.insert(benchkit::columnText(s, 0), benchkit::columnText(s, 1).left(1));
    sqlite3_finalize(s);
    s = p.prepare("SELECT slicencia, zonas, licreg, licnac FROM socios");
    while (benchkit::step(s) == SQLITE_ROW)
        zonas.insert(
            benchkit::columnText(s, 0).trimmed(),
            {benchkit::columnText(s, 1), benchkit::columnText(s, 2), benchkit::columnText(s, 3)});
    sqlite3_finalize(s);
    // One lookup of the census per ring, by its forms.
    formascenso::EnCenso enCenso(p);
    QHash<QString, qint64> hay;
    s = p.prepare("SELECT rowid, anilla, rosor FROM coldeta WHERE codigo = 'Z99'");
    while (benchkit::step(s) == SQLITE_ROW)
        hay.insert(benchkit::columnText(s, 1), sqlite3_column_int64(s, 0));
    sqlite3_finalize(s);

    p.exec("BEGIN");
    s = p.prepare("INSERT INTO concurso (cocodigo, conombre, cofecha, codias, coordenada, "
                  "coabcisa, cosuelta, cohuso, coordenadl, coabcisl, coamanecer, coatardecer, "
                  "coconcens, cociento, conasofe, coadujov, coenceste, mcampto, coef, nsector) "
                  "VALUES ('Z99', ?, ?, 1, ?, ?, '07:15', ?, 0, 0, ?, ?, ?, ?, 'A', 'A', "
                  "'11/05/2026', ?, ?, ?)");
    const QString& lc = lineas[1];
    benchkit::bindText(s, 1, corte(lc, 9, 30));
    // The release date, as its day number.
    sqlite3_bind_int64(s, 2,
                       QDate(1899, 12, 30).daysTo(QDate::fromString(c.o.suelta, u"dd/MM/yyyy"_s)));
    bindNumero(s, 3, corte(lc, 84, 10));
    bindNumero(s, 4, corte(lc, 94, 10));
    benchkit::bindText(s, 5, corte(lc, 104, 2));
    benchkit::bindText(s, 6, corte(lc, 108, 5));
    benchkit::bindText(s, 7, corte(lc, 113, 5));
    benchkit::bindText(s, 8, corte(lc, 123, 2));
    bindNumero(s, 9, corte(lc, 125, 3));
    benchkit::bindText(s, 10, corte(lc, 130, 1));
    bindNumero(s, 11, corte(lc, 141, 3));
    benchkit::bindText(s, 12, corte(lc, 144, 1));
    benchkit::step(s);
    sqlite3_finalize(s);
    sqlite3_stmt* pc = p.prepare("INSERT INTO palclub (pcccodigo, pcclub, pcnsocio, pcpaloma, "
                                 "pctice, pcrema) VALUES ('Z99', ?, ?, ?, ?, ?)");
    sqlite3_stmt* fila = p.prepare(
        "INSERT INTO coldeta (codigo, socio, club, anilla, comprobacion, dia, tireal, velocidad, "
        "nreloj, desviacion1, desviacion2, distancia, palenv, palreg, macom, Norva, nasofe, "
        "adujov, pais, ordenadas, abcisas, apertura, licnac, licreg, rosor, desigc) VALUES "
        "('Z99', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'A', 'A', ?, ?, ?, ?, ?, ?, ?, '')");
    sqlite3_stmt* cesta = p.prepare("INSERT INTO cesta (codigo, club, ncesta, p1, p2, p3, p4) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?)");
    QSet<QString> cestas;
    for (const QString& l : lineas) {
        if (l.startsWith(u" P")) {
            benchkit::bindText(pc, 1, corte(l, 9, 4));
            bindNumero(pc, 2, corte(l, 13, 3));
            bindNumero(pc, 3, corte(l, 16, 4));
            benchkit::bindText(pc, 4, corte(l, 20, 5));
            benchkit::bindText(pc, 5, corte(l, 25, 5));
            benchkit::step(pc);
            sqlite3_reset(pc);
        } else if (l.startsWith(u" D")) {
            const QString licencia = corte(l, 9, 10).toUpper();
            benchmark::DoNotOptimize(tipos.value(corte(l, 19, 4)));
            const auto socio = zonas.constFind(licencia);
            if (socio == zonas.cend() || hay.contains(corte(l, 23, 12)))
                continue;
            if (!enCenso(corte(l, 23, 12)))
                continue;
            const QString texto[] = {licencia, corte(l, 19, 4), corte(l, 23, 12), corte(l, 35, 11),
                                     corte(l, 46, 2)};
            for (int i = 0; i < 5; ++i)
                benchkit::bindText(fila, i + 1, texto[i]);
            bindNumero(fila, 6, corte(l, 64, 8));
            bindNumero(fila, 7, corte(l, 72, 9));
            benchkit::bindText(fila, 8, corte(l, 48, 1));
            bindNumero(fila, 9, corte(l, 49, 4));
            bindNumero(fila, 10, corte(l, 53, 4));
            bindNumero(fila, 11, corte(l, 57, 7));
            bindNumero(fila, 12, corte(l, 81, 3));
            bindNumero(fila, 13, corte(l, 84, 3));
            benchkit::bindText(fila, 14, corte(l, 87, 1));
            benchkit::bindText(fila, 15, corte(l, 88, 1));
            benchkit::bindText(fila, 16, corte(l, 91, 3));
            bindNumero(fila, 17, corte(l, 94, 10));
            bindNumero(fila, 18, corte(l, 104, 10));
            benchkit::bindText(fila, 19, l.mid(224, 2));
            benchkit::bindText(fila, 20, socio->licnac);
            benchkit::bindText(fila, 21, socio->licreg);
            benchkit::bindText(fila, 22, corte(l, 116, 10));
            benchkit::step(fila);
            sqlite3_reset(fila);
        } else if (l.startsWith(u" T")) {
            const QString clave = corte(l, 3, 6) + u'|' + corte(l, 9, 4) + u'|' + corte(l, 13, 3);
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

// The race's rows each side wrote, in key order.
QStringList escritas(const Copia& c) {
    return made::raceRows(c.file, u"Z99"_s);
}

benchkit::Pair importarCarrera() {
    auto c = copia();
    return {[c] { (*c->antes)(); },
            [c] {
                const QString rechazo = fedimport::RaceFileImport::run(c->pal, c->o);
                if (!rechazo.isEmpty())
                    qFatal("%s", qUtf8Printable(rechazo));
                // Every row stored, as the floor stores them.
                db::Reader n = c->pal.read(u"select count(*) from coldeta where codigo = 'Z99'"_s);
                if (!n.next() || n.number(0) != 5000)
                    qFatal("the import stored %g rows", n.number(0));
            },
            [c] { suelo(*c); },
            0,
            [c] { return escritas(*c); },
            [c] { return escritas(*c); }};
}

// ---- A "T" pigeon census of 200,000 lines: 100,000 rings the season holds
// and 100,000 new ones of its members, listed beside the season's pigeons
// and stored as new pigeons.

constexpr int Lineas = 200000;

struct Censo {
    QString file; // the season
    db::Database pal;
    std::unique_ptr<Plain> plano;
    QString ruta;
    // The pigeons a side adds, deleted before each side by a connection of
    // neither side.
    std::unique_ptr<benchkit::SetBack> antes;
    // The listing as the window holds it when its rows are stored.
    fedimport::PreviaPalomas previa;
};

std::shared_ptr<Censo> censo() {
    const QString folder = benchkit::copyInstallation(u"fedimport-census"_s);
    const QString file = benchkit::seasonIn(folder);
    auto c = std::make_shared<Censo>();
    c->file = file;
    c->plano = std::make_unique<Plain>(file);
    c->pal = db::Database::open(file);
    QList<std::pair<QString, QString>> socios; // licence and club, numeric licences
    db::Reader s = c->pal.read(u"select slicencia, sclub from socios"_s);
    while (s.next()) {
        const QString l = s.text(0).trimmed();
        if (!l.isEmpty() && l.front() != u'0' &&
            std::all_of(l.begin(), l.end(), [](QChar ch) { return ch.isDigit(); }))
            socios.append({l, s.text(1)});
    }
    QStringList lineas{formatos::cabeceraDe(formatos::ClaseCenso::Palomas)};
    const auto linea = [](const QString& anilla, const QString& licencia, const QString& club) {
        return ficherosprueba::enColumnas({{1, anilla},
                                           {13, licencia},
                                           {23, u"PEREZ LOPEZ, JUAN"_s},
                                           {53, club},
                                           {57, u"1"_s},
                                           {63, u"ROJO"_s},
                                           {110, u"es"_s},
                                           {113, u"CHIP"_s},
                                           {134, licencia}},
                                          176);
    };
    db::Reader p = c->pal.read(u"select panilla, psocio, pclub from paloma"_s);
    while (lineas.size() <= Lineas / 2 && p.next())
        lineas << linea(p.text(0), p.text(1), p.text(2));
    for (int i = 0; lineas.size() <= Lineas; ++i) {
        const auto& [licencia, club] = socios[i % socios.size()];
        lineas << linea(u"99-"_s + QString::number(100000 + i), licencia, club);
    }
    c->ruta = folder + u"/PALOMAS25T.TIR"_s;
    text::writeLines(c->ruta, lineas);
    c->antes = std::make_unique<benchkit::SetBack>(file);
    c->antes->dropAdded("paloma");
    c->previa = fedimport::abrirPalomasCambioClub(c->pal, {c->ruta, QString()}, false, u"2025"_s);
    if (!c->previa.filas || c->previa.filas->rowCount() != Lineas)
        qFatal("the census listed %d lines: %s", c->previa.filas ? c->previa.filas->rowCount() : 0,
               qPrintable(c->previa.error ? c->previa.error->mensaje : QString()));
    return c;
}

// The same listing with plain SQLite: the rings read once, each line's ring
// cut and found among them, the listed lines kept.
struct Listado {
    QList<qsizetype> lineas; // from 1
    qint64 repetidas = 0;
};
Listado listarSuelo(Censo& c) {
    Plain& p = *c.plano;
    const QStringList lineas = text::readLines(c.ruta);
    QHash<QString, QString> anillas;
    sqlite3_stmt* s = p.prepare("SELECT panilla, psocio FROM paloma");
    while (benchkit::step(s) == SQLITE_ROW)
        anillas.insert(benchkit::columnText(s, 0), benchkit::columnText(s, 1));
    sqlite3_finalize(s);
    QList<qsizetype> listadas;
    listadas.reserve(lineas.size());
    qint64 repetidas = 0;
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        if (anillas.contains(corte(lineas[i], 1, 12)))
            ++repetidas;
        listadas << i + 1;
    }
    return {std::move(listadas), repetidas};
}

// What a listing made: the count of rings held, then its rows' lines.
QStringList listadas(qint64 repetidas, const QStringList& lineas) {
    return QStringList{u"held %1"_s.arg(repetidas)} + lineas;
}

benchkit::Pair listadoCenso() {
    auto c = censo();
    auto programa = std::make_shared<fedimport::PreviaPalomas>();
    auto suelo = std::make_shared<Listado>();
    benchkit::Pair par{{},
                       [c, programa] {
                           *programa = fedimport::abrirPalomasCambioClub(
                               c->pal, {c->ruta, QString()}, false, u"2025"_s);
                       },
                       [c, suelo] { *suelo = listarSuelo(*c); }};
    par.layerMade = [programa] {
        QStringList l;
        for (int i = 0; programa->filas && i < programa->filas->rowCount(); ++i)
            l << programa->filas->leerLinea(i);
        return made::inBlocks(listadas(programa->repetidas, l));
    };
    par.floorMade = [c, suelo] {
        const QStringList todas = text::readLines(c->ruta);
        QStringList l;
        for (qsizetype n : suelo->lineas)
            l << todas.value(n - 1);
        return made::inBlocks(listadas(suelo->repetidas, l));
    };
    return par;
}

// The same store with plain SQLite: clubs, members and rings read once,
// each listed line read again from the file and each new ring of a member
// inserted, in one transaction.
void grabarSuelo(Censo& c) {
    Plain& p = *c.plano;
    QHash<QString, QString> tipos;
    QSet<QString> socios, anillas;
    sqlite3_stmt* s = p.prepare("SELECT ccodigo, ntipo FROM club");
    while (benchkit::step(s) == SQLITE_ROW)
        tipos.insert(benchkit::columnText(s, 0), benchkit::columnText(s, 1));
    sqlite3_finalize(s);
    s = p.prepare("SELECT slicencia FROM socios");
    while (benchkit::step(s) == SQLITE_ROW)
        socios.insert(benchkit::columnText(s, 0));
    sqlite3_finalize(s);
    s = p.prepare("SELECT panilla FROM paloma");
    while (benchkit::step(s) == SQLITE_ROW)
        anillas.insert(benchkit::columnText(s, 0));
    sqlite3_finalize(s);
    p.exec("BEGIN");
    s = p.prepare("INSERT INTO paloma (panilla, psnombre, pais, pclub, psexo, pcolor, psocio, "
                  "ppadre, pmadre, pobserv, pfechanac, chip, plicreg, plicnac, psocio2) VALUES "
                  "(?, ?, ?, ?, ?, ?, ?, '', '', '', '__/__/__', ?, ?, ?, ?)");
    qint64 n = 0;
    const QStringList lineas = text::readLines(c.ruta);
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        const QString& l = lineas[i];
        const QString club = corte(l, 53, 4);
        benchmark::DoNotOptimize(tipos.value(club));
        const QString anilla = corte(l, 1, 12);
        const QString dueno = corte(l, 13, 10).toUpper();
        if (anillas.contains(anilla) || !socios.contains(dueno))
            continue;
        const QString v[] = {anilla,    corte(l, 23, 30),  fedimport::paisListado(corte(l, 110, 3)),
                             club,      u"Hembra"_s,       corte(l, 63, 15),
                             dueno,     corte(l, 113, 15), corte(l, 134, 10).toUpper(),
                             QString(), QString()};
        for (int i = 0; i < 11; ++i)
            benchkit::bindText(s, i + 1, v[i]);
        benchkit::step(s);
        sqlite3_reset(s);
        anillas.insert(anilla);
        ++n;
    }
    sqlite3_finalize(s);
    p.exec("COMMIT");
    if (n != Lineas / 2)
        qFatal("the floor stored %lld pigeons", static_cast<long long>(n));
}

// Every pigeon each side left, in ring order.
QStringList guardadas(const Censo& c) {
    return made::inBlocks(
        made::queryRows(c.file, {"SELECT * FROM paloma ORDER BY panilla, rowid"}));
}

benchkit::Pair grabacionCenso() {
    auto c = censo();
    return {[c] { (*c->antes)(); },
            [c] {
                const fedimport::ResultadoGrabar r =
                    fedimport::grabarPalomas(c->pal, c->previa, {});
                if (!r.ok() || r.grabados != Lineas / 2)
                    qFatal("the store stored %lld pigeons: %s", static_cast<long long>(r.grabados),
                           qUtf8Printable(r.error));
            },
            [c] { grabarSuelo(*c); },
            0,
            [c] { return guardadas(*c); },
            [c] { return guardadas(*c); }};
}

} // namespace

int main(int argc, char** argv) {
    benchkit::addPass("federation race import: 5,000 rows on a 300,000-row coldeta",
                      benchkit::kNearFloor, importarCarrera);
    benchkit::addPass("federation pigeon census listing: 200,000 lines", benchkit::kNearFloor,
                      listadoCenso);
    benchkit::addPass("federation pigeon census store: 100,000 new of 200,000",
                      benchkit::kNearFloor, grabacionCenso);
    return benchkit::runMain(argc, argv);
}
