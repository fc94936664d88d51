// The speed points of the national adults championship over the generated
// federation season: every designated prize of the national adult races
// (the update pass's marks, stamped on a copy: each arrival of a national
// race within the prizes, a third of them designated) scored against the
// fastest arrival of its race and group. The floor reads the same: the
// counted rows once, the members' groups, the clubs' zones and the races'
// classes once, and per race one grouped maximum of the arrivals by group,
// on the same index.

#include "bench/Made.h"
#include "bench/harness/Harness.h"
#include "bench/harness/Program.h"
#include "bench/season/SeasonGenerator.h"
#include "championships/comun/ClaveGrupo.h"
#include "championships/comun/DatosTemporada.h"
#include "championships/nacionales/Prestigio.h"
#include "championships/nacionales/SeguridadNacional.h"
#include "championships/nacionales/VentanaAdultas.h"
#include "championships/provinciales/Provinciales.h"
#include "championships/regionales/AsPaloma.h"
#include "championships/regionales/CRClub18.h"
#include "championships/regionales/ClubRegional.h"
#include "championships/regionales/Distancias.h"
#include "championships/regionales/Seguridad.h"
#include "championships/regionales/VentanaAsPaloma.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::string_literals;

namespace {

using benchkit::Plain;

const char* const kSeleccion =
    "SELECT socio, codigo, velocidad FROM coldeta WHERE veinte = 'S' AND adujov = 'A' AND "
    "nasofe = 'N' AND desid = 'D' ORDER BY socio, codigo";

struct Copia {
    QString carpeta;
    db::Database pal, campna;
    std::unique_ptr<Plain> plano, planoCampna;
    qint64 contados = 0;
};

// The season the computation passes run as: a season before 2022, whose
// results key by their race's class. The standings windows run as the
// generated season's own year, whose results key by their race's sector,
// each on a copy of its own.
constexpr int kAnoClase = 2021;

// A copy of the season whose national races' classes and marks are set:
// with `anoClaves`, its results stamped as the update pass stamps them in
// that season (0: as generated).
std::shared_ptr<Copia> copiaNacional(const QString& nombre, int anoClaves) {
    {
        const QString folder = benchkit::copyInstallation(nombre);
        const QString file = benchkit::seasonIn(folder);
        auto k = std::make_shared<Copia>();
        k->carpeta = folder;
        k->plano = std::make_unique<Plain>(file);
        k->plano->exec(
            "UPDATE coldeta SET veinte = 'S', nasofe = 'N', adujov = 'A', desid = "
            "CASE WHEN rowid % 3 = 0 THEN 'D' ELSE '' END WHERE codigo IN (SELECT cocodigo FROM "
            "concurso WHERE conasofe = 'N') AND comprobacion IS NOT NULL AND trim(comprobacion) "
            "NOT IN ('', '00:00:00', ':  :')");
        k->plano->exec("UPDATE concurso SET mcampto = CASE abs(random()) % 3 WHEN 0 THEN 'F' "
                       "WHEN 1 THEN 'V' ELSE 'G' END WHERE conasofe = 'N'");
        k->pal = db::Database::open(file);
        if (anoClaves > 0) {
            seasongen::stampGroups(k->pal, anoClaves);
        }
        // The index the layer keeps for its grouped maximum, there for both sides.
        k->pal.ensureIndex(u"coldeta"_s, QStringList{u"codigo"_s, u"grupon"_s});
        k->planoCampna = std::make_unique<Plain>(folder + u"/Datos/Campna.mdb"_s);
        k->campna = db::Database::open(folder + u"/Datos/Campna.mdb"_s);
        sqlite3_stmt* n = k->plano->prepare(
            "SELECT count(*) FROM coldeta WHERE veinte = 'S' AND desid = 'D' AND nasofe = 'N'");
        if (benchkit::step(n) == SQLITE_ROW) {
            k->contados = sqlite3_column_int64(n, 0);
        }
        sqlite3_finalize(n);
        return k;
    }
}

// One copy by `copiaDe` under each name, made the first time a pass asks
// for it.
template <auto copiaDe, const char* nombre, int anoClaves> auto copiaUnica() {
    static const auto c = copiaDe(QString::fromLatin1(nombre), anoClaves);
    return c;
}
const char kCampeonatos[] = "campeonatos", kVentanaAdultas[] = "ventanaadultas",
           kAsPaloma[] = "aspaloma", kVentanaAsPaloma[] = "ventanaaspaloma", kClub[] = "club",
           kVentanaClub[] = "ventanaclub";

constexpr auto copia = copiaUnica<copiaNacional, kCampeonatos, kAnoClase>;
constexpr auto copiaVentanaAdultas = copiaUnica<copiaNacional, kVentanaAdultas, 0>;

// Every cell of a statement's rows as text, the statement finalized.
std::vector<QString> leer(sqlite3_stmt* s) {
    std::vector<QString> v;
    while (benchkit::step(s) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(s); ++i) {
            v.push_back(benchkit::columnText(s, i));
        }
    }
    sqlite3_finalize(s);
    return v;
}

void capa(Copia& c) {
    const campeonatos::DatosTemporada d = campeonatos::leerDatosTemporada(c.pal);
    campeonatos::VelocidadesReferencia refs(c.pal);
    db::Reader r = c.pal.read(QString::fromLatin1(kSeleccion));
    double total = 0;
    QString socio, clave;
    while (r.next()) {
        const QString licencia = r.text(0).trimmed();
        const QString codigo = r.text(1).trimmed();
        const campeonatos::SocioTemporada* s = d.socio(licencia);
        const campeonatos::ConcursoTemporada* k = d.concurso(codigo);
        campeonatos::EntradaClave e;
        e.ano = kAnoClase;
        e.mcampto = k ? k->mcampto : QString();
        e.nsector = k ? k->nsector : QString();
        e.zczs = u"N"_s;
        e.socio = s ? &s->grupos : nullptr;
        e.czona = s ? d.zona(s->grupos.sclub) : QString();
        if (licencia != socio) {
            socio = licencia;
            clave = e.czona + (s ? s->grupos.sets[0][0].trimmed() : QString());
        }
        clave = campeonatos::claveResultado(campeonatos::TablaGrupos::Adultas, e, clave);
        total += refs.puntos(codigo, clave, r.number(2)).puntos;
    }
    benchmark::DoNotOptimize(total);
}

void suelo(Copia& c) {
    Plain& p = *c.plano;
    benchmark::DoNotOptimize(leer(p.prepare(
        "SELECT slicencia, sclub, zonas, grupon, gruponF, gruponGF, grupons4, grupons5 FROM "
        "socios")));
    benchmark::DoNotOptimize(leer(p.prepare("SELECT ccodigo, czona FROM club")));
    benchmark::DoNotOptimize(leer(p.prepare("SELECT cocodigo, mcampto, nsector FROM concurso")));
    std::vector<QString> carreras;
    sqlite3_stmt* sel = p.prepare(kSeleccion);
    while (benchkit::step(sel) == SQLITE_ROW) {
        const QString codigo = benchkit::columnText(sel, 1);
        benchmark::DoNotOptimize(benchkit::columnText(sel, 0));
        benchmark::DoNotOptimize(sqlite3_column_double(sel, 2));
        if (carreras.empty() || carreras.back() != codigo) {
            if (std::find(carreras.begin(), carreras.end(), codigo) == carreras.end()) {
                carreras.push_back(codigo);
            }
        }
    }
    sqlite3_finalize(sel);
    sqlite3_stmt* max = p.prepare(
        "SELECT grupon, max(velocidad) FROM coldeta WHERE codigo = ? AND comprobacion IS NOT "
        "NULL AND comprobacion NOT IN ('', ' ', '00:00:00', '  :  :  ') GROUP BY grupon");
    for (const QString& codigo : carreras) {
        benchkit::bindText(max, 1, codigo);
        while (benchkit::step(max) == SQLITE_ROW) {
            benchmark::DoNotOptimize(benchkit::columnText(max, 0));
            benchmark::DoNotOptimize(sqlite3_column_double(max, 1));
        }
        sqlite3_reset(max);
    }
    sqlite3_finalize(max);
}

// The regional ace pigeon of every prized result ("Command19"): every arrival
// of the season stamped as a prized regional result with its stored regional
// key (club zone + the group field its race picks). The floor: the members, clubs and races read
// once, one select ordered by ring, per race one grouped maximum by grupor, one insert per result
// (with its member's club and its race's class, scored against the fastest of the group its race's
// class picks) and the rings' totals (with their member's zone) added up as the rows go by, in one
// transaction.
// A copy of the season and of one work database (Campre.mdb or Campna.mdb)
// for a pass that fills work tables: `sellar` marks the season's results
// the pass reads, with `anoClaves` their keys are stamped as the update pass
// stamps them in that season (0: as generated), then the indexes the layer
// keeps on coldeta are made, there for both sides.
struct CopiaTrabajo {
    QString carpeta;
    db::Database pal, trabajo;
    std::unique_ptr<Plain> plano, planoTrabajo;
};

std::shared_ptr<CopiaTrabajo> copiaTrabajo(const QString& nombre, const QString& base,
                                           std::initializer_list<const char*> sellar, int anoClaves,
                                           std::initializer_list<QStringList> indices) {
    const QString folder = benchkit::copyInstallation(nombre);
    const QString file = benchkit::seasonIn(folder);
    auto k = std::make_shared<CopiaTrabajo>();
    k->carpeta = folder;
    k->plano = std::make_unique<Plain>(file);
    for (const char* sql : sellar) {
        k->plano->exec(sql);
    }
    k->pal = db::Database::open(file);
    if (anoClaves > 0) {
        seasongen::stampGroups(k->pal, anoClaves);
    }
    for (const QStringList& columnas : indices) {
        k->pal.ensureIndex(u"coldeta"_s, columnas);
    }
    const QString trabajo = folder + u"/Datos/"_s + base;
    k->planoTrabajo = std::make_unique<Plain>(trabajo);
    k->trabajo = db::Database::open(trabajo);
    return k;
}

const QStringList kPorGrupor{u"codigo"_s, u"grupor"_s};

// A member's regional group key: his club's zone and the group field
// (grupor, gruporF, gruporGF, grupors4, grupors5) the race picks, read from
// five columns from `columna` on; the zone alone when grupor is Null.
struct GruposRegionales {
    QString zona;
    QString campos[5];
    // Before 2022 by the race's class: Fondo's field, Gran Fondo's (and the
    // C races'), or grupor for any other.
    QString clave(const QString& clase) const {
        const QChar letra = clase.isEmpty() ? QChar() : clase[0];
        return zona + campos[letra == u'F' ? 1 : letra == u'G' || letra == u'C' ? 2 : 0];
    }
    // From 2022 by the race's sector, 1 to 5 (grupor for any other).
    QString claveSector(int sector) const {
        return zona + campos[sector >= 1 && sector <= 5 ? sector - 1 : 0];
    }
};

// A race's sector number as its keys read it: 1 when blank, 0 when not whole.
int sectorCarrera(const QString& nsector) {
    const QString t = nsector.trimmed();
    bool entero = false;
    const int n = t.toInt(&entero);
    return t.isEmpty() ? 1 : entero ? n : 0;
}

GruposRegionales gruposRegionales(sqlite3_stmt* s, int columna, const QString& zona) {
    GruposRegionales g{zona, {}};
    if (sqlite3_column_type(s, columna) != SQLITE_NULL) {
        for (int i = 0; i < 5; ++i) {
            g.campos[i] = benchkit::columnText(s, columna + i).trimmed();
        }
    }
    return g;
}

// A ring as the championships write it: spaces aside, and the zeros before
// the number of a ring "yy-0nnnnnn" dropped, the number read from its first
// seven characters only.
QString anillaNormal(const QString& anilla) {
    const QString t = anilla.trimmed();
    const QString corta = t.left(10);
    if (corta.size() < 4 || corta[2].isDigit()) {
        return t;
    }
    QString numero = corta.mid(3, 7);
    if (numero.contains(u'-') || !numero.startsWith(u'0') ||
        std::any_of(numero.cbegin(), numero.cend(),
                    [](QChar c) { return !c.isDigit() && c != u' '; })) {
        return t;
    }
    numero.remove(u' ');
    return corta.left(2) + u'-' + QString::number(numero.toLongLong());
}

// A race's year from its stored date (days from 30 December 1899).
int anoCarrera(sqlite3_stmt* s, int columna) {
    return sqlite3_column_type(s, columna) == SQLITE_NULL
               ? 0
               : QDate(1899, 12, 30).addDays(sqlite3_column_int64(s, columna)).year();
}

// A result's speed points, `puntos` rounded to hundredths, or 0 where its
// group has no fastest arrival.
double centesimas(double puntos, double mejor) {
    return mejor > 0 ? benchkit::rounded(puntos, 2) : 0.0;
}

// The floors' reference map: per race, the first time it comes up, one
// grouped maximum of its arrivals by the stored group `columna`.
class Maximos {
public:
    Maximos(Plain& p, const char* columna)
        : max_(p.prepare(("SELECT "s + columna +
                          ", max(velocidad) FROM coldeta WHERE codigo = ? AND comprobacion IS "
                          "NOT NULL AND comprobacion NOT IN ('', ' ', '00:00:00', '  :  :  ') "
                          "GROUP BY " +
                          columna)
                             .c_str())) {}
    ~Maximos() { sqlite3_finalize(max_); }
    Maximos(const Maximos&) = delete;
    Maximos& operator=(const Maximos&) = delete;

    double mejor(const QString& codigo, const QString& grupo) {
        auto it = mejores_.find(codigo);
        if (it == mejores_.end()) {
            it = mejores_.insert(codigo, {});
            benchkit::bindText(max_, 1, codigo);
            while (benchkit::step(max_) == SQLITE_ROW) {
                it->insert(benchkit::columnText(max_, 0), sqlite3_column_double(max_, 1));
            }
            sqlite3_reset(max_);
        }
        return it->value(grupo);
    }

private:
    sqlite3_stmt* max_;
    QHash<QString, QHash<QString, double>> mejores_;
};

const char* const kSeleccionAnillas =
    "SELECT anilla, pais, socio, codigo, coeficiente, provi, velocidad, grupor FROM coldeta "
    "WHERE veinte = 'S' AND trim(nasofe) = 'A' ORDER BY trim(anilla), codigo";

std::shared_ptr<CopiaTrabajo> copiaAsPalomaDe(const QString& nombre, int anoClaves) {
    return copiaTrabajo(nombre, u"Campre.mdb"_s,
                        {"UPDATE coldeta SET veinte = 'S', nasofe = 'A' WHERE comprobacion IS NOT "
                         "NULL AND trim(comprobacion) NOT IN ('', '00:00:00', ':  :')"},
                        anoClaves, {kPorGrupor});
}

constexpr auto copiaAsPaloma = copiaUnica<copiaAsPalomaDe, kAsPaloma, kAnoClase>;
constexpr auto copiaVentanaAsPaloma = copiaUnica<copiaAsPalomaDe, kVentanaAsPaloma, 0>;

void capaAsPaloma(CopiaTrabajo& c) {
    const campeonatos::DatosTemporada d = campeonatos::leerDatosTemporada(c.pal);
    const campeonatos::AsPalomaRegional k = campeonatos::asPalomaRegional(
        u"Command19"_s, campeonatos::ReglaRegion::Otras, campeonatos::OpcionesAsPaloma{});
    benchmark::DoNotOptimize(campeonatos::calcularAsPalomaRegional(
        c.pal, c.trabajo, k, campeonatos::EntradaRegional{u"A"_s, u"V"_s, kAnoClase, u"N"_s}, d));
}

// The floor of an ace pigeon run into a pair of work tables: the members,
// clubs and races read once (each member's club and zone, each race's class
// kept by its key), the results by ring, each written with its ring as the
// championships write it, its member's club and its race's class and scored
// against the grouped maximum of its member's group (the one its race's class
// picks, or from 2022 its race's sector, with `porSector`), then one total
// per ring with its first result's texts and its member's zone, added up as
// the rows go by, in one transaction.
void asPalomaPlano(CopiaTrabajo& c, const std::string& detalle, const std::string& totales,
                   bool porSector) {
    Plain& p = *c.plano;
    QHash<QString, QString> clubes, zonas, clases, zonasClub;
    QHash<QString, GruposRegionales> grupos;
    QHash<QString, int> sectores;
    sqlite3_stmt* q = p.prepare("SELECT ccodigo, czona FROM club");
    while (benchkit::step(q) == SQLITE_ROW) {
        zonasClub.insert(benchkit::columnText(q, 0).trimmed(),
                         benchkit::columnText(q, 1).trimmed());
    }
    sqlite3_finalize(q);
    q = p.prepare("SELECT slicencia, sclub, zonas, grupor, gruporF, gruporGF, grupors4, grupors5 "
                  "FROM socios");
    while (benchkit::step(q) == SQLITE_ROW) {
        const QString licencia = benchkit::columnText(q, 0).trimmed().toUpper();
        if (!clubes.contains(licencia)) {
            const QString club = benchkit::columnText(q, 1);
            clubes.insert(licencia, club);
            zonas.insert(licencia, benchkit::columnText(q, 2).trimmed());
            grupos.insert(licencia, gruposRegionales(q, 3, zonasClub.value(club.trimmed())));
        }
    }
    sqlite3_finalize(q);
    q = p.prepare("SELECT cocodigo, mcampto, nsector FROM concurso");
    while (benchkit::step(q) == SQLITE_ROW) {
        const QString codigo = benchkit::columnText(q, 0).trimmed();
        clases.insert(codigo, benchkit::columnText(q, 1));
        sectores.insert(codigo, sectorCarrera(benchkit::columnText(q, 2)));
    }
    sqlite3_finalize(q);
    // One total per ring as the championship writes it, in the order the
    // rings first come: its first result's texts, its results' count and sums.
    struct Total {
        QString pais, anilla, licencia, club;
        qint64 puntos = 0;
        double coef = 0, puntosv = 0;
    };
    std::vector<Total> suma;
    QHash<QString, size_t> porAnilla;
    Plain& w = *c.planoTrabajo;
    w.exec("BEGIN");
    w.exec(("DELETE FROM " + detalle).c_str());
    sqlite3_stmt* ins =
        w.prepare(("INSERT INTO " + detalle +
                   " (pais, anilla, licencia, club, codigo, modalidad, coef, "
                   "puntosv, puesto, quitado) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '')")
                      .c_str());
    Maximos mejores(p, "grupor");
    sqlite3_stmt* sel = p.prepare(kSeleccionAnillas);
    while (benchkit::step(sel) == SQLITE_ROW) {
        const QString codigo = benchkit::columnText(sel, 3).trimmed();
        const QString licencia = benchkit::columnText(sel, 2).trimmed();
        const QString clase = clases.value(codigo);
        const GruposRegionales& g = grupos[licencia.toUpper()];
        const double mejor = mejores.mejor(benchkit::columnText(sel, 3),
                                           porSector ? g.claveSector(sectores.value(codigo))
                                                     : g.clave(clase.trimmed()));
        const double v = sqlite3_column_double(sel, 6);
        const QString pais = benchkit::columnText(sel, 1).trimmed();
        const QString anilla = anillaNormal(benchkit::columnText(sel, 0));
        const QString club = clubes.value(licencia.toUpper());
        const double coef = benchkit::rounded(sqlite3_column_double(sel, 4), 4);
        const double puntosv = centesimas(v * 1000.0 / mejor, mejor);
        benchkit::bindText(ins, 1, pais);
        benchkit::bindText(ins, 2, anilla);
        benchkit::bindText(ins, 3, licencia);
        benchkit::bindText(ins, 4, club);
        benchkit::bindText(ins, 5, codigo);
        benchkit::bindText(ins, 6, clase);
        sqlite3_bind_double(ins, 7, coef);
        sqlite3_bind_double(ins, 8, puntosv);
        sqlite3_bind_int64(ins, 9, sqlite3_column_int64(sel, 5));
        benchkit::step(ins);
        sqlite3_reset(ins);
        auto it = porAnilla.constFind(anilla);
        if (it == porAnilla.cend()) {
            it = porAnilla.insert(anilla, suma.size());
            suma.push_back({pais, anilla, licencia, club});
        }
        Total& t = suma[it.value()];
        ++t.puntos;
        t.coef += coef;
        t.puntosv += puntosv;
    }
    sqlite3_finalize(sel);
    sqlite3_finalize(ins);
    // Each ring's total with its first result's member's zone.
    w.exec(("DELETE FROM " + totales).c_str());
    sqlite3_stmt* tot = w.prepare(("INSERT INTO " + totales +
                                   " (pais, anilla, licencia, club, puntos, coef, puntosv, zona) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                                      .c_str());
    for (const Total& t : suma) {
        benchkit::bindText(tot, 1, t.pais);
        benchkit::bindText(tot, 2, t.anilla);
        benchkit::bindText(tot, 3, t.licencia);
        benchkit::bindText(tot, 4, t.club);
        sqlite3_bind_int64(tot, 5, t.puntos);
        sqlite3_bind_double(tot, 6, benchkit::rounded(t.coef, 4));
        sqlite3_bind_double(tot, 7, benchkit::rounded(t.puntosv, 2));
        benchkit::bindText(tot, 8, zonas.value(t.licencia.toUpper()));
        benchkit::step(tot);
        sqlite3_reset(tot);
    }
    sqlite3_finalize(tot);
}

void sueloAsPaloma(CopiaTrabajo& c) {
    asPalomaPlano(c, "craspalfondo", "craspalfondo1", false);
    c.planoTrabajo->exec("COMMIT");
}

// The regional club championship: every regional arrival of the season
// (a third of them designated, adult or young), scored per member and race
// against his group's fastest (club zone + the group field its race picks), the first three members
// of each club and race counted and one total per club. The floor: the
// members, clubs and races read once, one select of the arrivals ordered by
// member, race and speed, per race one grouped maximum by grupor (the
// member's group its race's class picks), one insert per member and race
// with the race's class and year, then the counted members and the club
// totals in SQL (each club's last race and that race's best member), in one
// transaction.
const char* const kSeleccionClub =
    "SELECT socio, club, codigo, desid, desip, coeficiente, velocidad, distancia FROM coldeta "
    "WHERE trim(nasofe) = 'A' AND comprobacion IS NOT NULL AND comprobacion NOT IN ('', ' ', "
    "'00:00:00', '  :  :  ') ORDER BY socio, codigo, velocidad";

std::shared_ptr<CopiaTrabajo> copiaClubDe(const QString& nombre, int anoClaves) {
    return copiaTrabajo(
        nombre, u"Campre.mdb"_s,
        {"UPDATE camptos SET csp = '3'",
         "UPDATE coldeta SET nasofe = 'A', desid = CASE WHEN rowid % 3 = 0 THEN 'D' ELSE '' "
         "END, desip = CASE WHEN rowid % 3 = 0 THEN 'P' ELSE '' END WHERE comprobacion IS NOT "
         "NULL AND trim(comprobacion) NOT IN ('', '00:00:00', ':  :')"},
        anoClaves, {kPorGrupor});
}

constexpr auto copiaClub = copiaUnica<copiaClubDe, kClub, kAnoClase>;
constexpr auto copiaVentanaClub = copiaUnica<copiaClubDe, kVentanaClub, 0>;

void capaClub(CopiaTrabajo& c) {
    const campeonatos::DatosTemporada d = campeonatos::leerDatosTemporada(c.pal);
    campeonatos::calcularClub(c.pal, c.trabajo,
                              campeonatos::EntradaClub{u"A"_s, kAnoClase, u"N"_s, u"3"_s}, d);
}

void sueloClub(CopiaTrabajo& c, bool porSector) {
    Plain& p = *c.plano;
    QHash<QString, QString> zonas, edades;
    sqlite3_stmt* q = p.prepare("SELECT ccodigo, czona FROM club");
    while (benchkit::step(q) == SQLITE_ROW) {
        zonas.insert(benchkit::columnText(q, 0).trimmed(), benchkit::columnText(q, 1).trimmed());
    }
    sqlite3_finalize(q);
    // Each member's group key by field: his club's zone and the field.
    QHash<QString, GruposRegionales> socios;
    q = p.prepare("SELECT slicencia, sclub, ecrclub, grupor, gruporF, gruporGF, grupors4, "
                  "grupors5 FROM socios");
    while (benchkit::step(q) == SQLITE_ROW) {
        socios.insert(benchkit::columnText(q, 0).trimmed(),
                      gruposRegionales(q, 3, zonas.value(benchkit::columnText(q, 1).trimmed())));
        benchmark::DoNotOptimize(benchkit::columnText(q, 2));
    }
    sqlite3_finalize(q);
    // Each race's class (a blank for none), year and sector.
    QHash<QString, std::pair<QString, int>> carreras;
    QHash<QString, int> sectores;
    q = p.prepare("SELECT cocodigo, coadujov, mcampto, nsector, cofecha FROM concurso");
    while (benchkit::step(q) == SQLITE_ROW) {
        const QString codigo = benchkit::columnText(q, 0).trimmed();
        const QString clase = benchkit::columnText(q, 2).trimmed();
        edades.insert(codigo, benchkit::columnText(q, 1).trimmed());
        carreras.insert(codigo, {clase.isEmpty() ? u" "_s : clase, anoCarrera(q, 4)});
        sectores.insert(codigo, sectorCarrera(benchkit::columnText(q, 3)));
    }
    sqlite3_finalize(q);
    Plain& w = *c.planoTrabajo;
    w.exec("BEGIN");
    w.exec("DELETE FROM crvelor");
    sqlite3_stmt* ins = w.prepare(
        "INSERT INTO crvelor (licencia, club, codigo, modalidad, distancia, puntos, coef, ano, "
        "puntosv) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    Maximos mejores(p, "grupor");
    QString socio, club, codigo;
    double mejor = 0, distancia = 0, coef = 0, puntosv = 0;
    qint64 puntos = 0;
    QString edad;
    const auto escribir = [&] {
        if (socio.isEmpty()) {
            return;
        }
        benchkit::bindText(ins, 1, socio);
        benchkit::bindText(ins, 2, club);
        const auto [clase, ano] = carreras.value(codigo);
        benchkit::bindText(ins, 3, codigo);
        benchkit::bindText(ins, 4, clase);
        sqlite3_bind_double(ins, 5, distancia);
        sqlite3_bind_int64(ins, 6, puntos);
        sqlite3_bind_double(ins, 7, coef);
        sqlite3_bind_int(ins, 8, ano);
        sqlite3_bind_double(ins, 9, puntosv);
        benchkit::step(ins);
        sqlite3_reset(ins);
    };
    sqlite3_stmt* sel = p.prepare(kSeleccionClub);
    while (benchkit::step(sel) == SQLITE_ROW) {
        const QString s = benchkit::columnText(sel, 0).trimmed();
        const QString k = benchkit::columnText(sel, 2).trimmed();
        if (s != socio || k != codigo) {
            escribir();
            if (s != socio) {
                club = benchkit::columnText(sel, 1);
            }
            socio = s;
            codigo = k;
            const GruposRegionales& g = socios[socio];
            mejor = mejores.mejor(codigo, porSector ? g.claveSector(sectores.value(codigo))
                                                    : g.clave(carreras.value(codigo).first));
            edad = edades.value(codigo);
            puntos = 0;
            coef = puntosv = 0;
        }
        if ((edad == u"A"_s && benchkit::columnText(sel, 3) == u"D"_s) ||
            (edad == u"J"_s && benchkit::columnText(sel, 4) == u"P"_s)) {
            ++puntos;
            coef += sqlite3_column_double(sel, 5);
            if (mejor > 0) {
                puntosv += centesimas(sqlite3_column_double(sel, 6) * 1000.0 / mejor, mejor);
            }
        }
        distancia = sqlite3_column_double(sel, 7);
    }
    escribir();
    sqlite3_finalize(sel);
    sqlite3_finalize(ins);
    w.exec("DELETE FROM crvelo1");
    w.exec("INSERT INTO crvelo1 (licencia, club, codigo, Puntos, Coef, puntosv, ano, vuelos) "
           "SELECT licencia, club, codigo, puntos, coef, puntosv, ano, 1 FROM (SELECT *, "
           "row_number() OVER (PARTITION BY club, codigo ORDER BY puntosv DESC) AS n FROM "
           "crvelor) WHERE n <= 3");
    // Each club's total names its last race and that race's best member.
    w.exec("DELETE FROM crvelo");
    w.exec("INSERT INTO crvelo (club, puntos, coef, puntosv, puesto, ano, licencia, codigo) "
           "SELECT t.club, t.puntos, t.coef, t.puntosv, t.puesto, t.ano, (SELECT licencia FROM "
           "crvelo1 AS m WHERE m.club = t.club AND m.codigo = t.codigo ORDER BY m.puntosv DESC, "
           "m.rowid LIMIT 1), t.codigo FROM (SELECT club, sum(Puntos) AS puntos, sum(Coef) AS "
           "coef, sum(puntosv) AS puntosv, count(DISTINCT codigo) AS puesto, min(ano) AS ano, "
           "max(codigo) AS codigo FROM crvelo1 GROUP BY club) AS t");
    w.exec("COMMIT");
}

void sueloClubPorClase(CopiaTrabajo& c) {
    sueloClub(c, false);
}

// The regional regularity championship (the standard form): every arrival of
// the season stamped as a prized regional result with its stored regional key
// (club zone + the group field its race picks), counted per member and race against the sent count,
// with speed points against the group's fastest, and one mean percentage per
// member. The floor: the members, clubs and races read once, one select of the
// prized rows ordered by member and race, the rows per member and race in one
// grouped select only if a race's rows lack a sent count, per race one grouped
// maximum by grupor (the member's group its race's class picks), one insert
// per member and race, and one total per member with his zone added up as
// his races are written, in one transaction. The totals once came from a
// select over the rows written joined to a temporary table of every member's
// zone, work the pass does not do: the members read once give the zones.
const char* const kSeleccionSeguridad =
    "SELECT socio, codigo, club, velocidad, distancia, palenv, coeficiente, palreg FROM coldeta "
    "WHERE veinte = 'S' AND trim(nasofe) = 'A' ORDER BY socio, codigo, rowid";

std::shared_ptr<CopiaTrabajo> copiaSeguridad() {
    static std::shared_ptr<CopiaTrabajo> c = copiaTrabajo(
        u"seguridad"_s, u"Campre.mdb"_s,
        {"UPDATE coldeta SET veinte = 'S', nasofe = 'A' WHERE comprobacion IS NOT NULL AND "
         "trim(comprobacion) NOT IN ('', '00:00:00', ':  :')",
         "UPDATE concurso SET conasofe = 'A'"},
        kAnoClase, {kPorGrupor});
    return c;
}

void capaSeguridad(CopiaTrabajo& c) {
    const campeonatos::DatosTemporada d = campeonatos::leerDatosTemporada(c.pal);
    campeonatos::AjustesSeguridad a;
    a.ano = kAnoClase;
    a.zczs = u"N"_s;
    benchmark::DoNotOptimize(campeonatos::calcularSeguridad(c.pal, c.trabajo, a, d));
}

void sueloSeguridad(CopiaTrabajo& c) {
    Plain& p = *c.plano;
    QHash<QString, QString> zonas;
    sqlite3_stmt* q = p.prepare("SELECT ccodigo, czona FROM club");
    while (benchkit::step(q) == SQLITE_ROW) {
        zonas.insert(benchkit::columnText(q, 0).trimmed(), benchkit::columnText(q, 1).trimmed());
    }
    sqlite3_finalize(q);
    // Each member's tandem mark, second licence and zone, as his results and
    // his total carry them, and his group key by field (his club's zone and
    // the field).
    struct Socio {
        QString tanden, lic2, zona;
        GruposRegionales grupos;
    };
    QHash<QString, Socio> socios;
    q = p.prepare("SELECT slicencia, sclub, standen, liccon2, zonas, grupor, gruporF, gruporGF, "
                  "grupors4, grupors5 FROM socios");
    while (benchkit::step(q) == SQLITE_ROW) {
        const QString licencia = benchkit::columnText(q, 0).trimmed();
        Socio s{benchkit::columnText(q, 2).left(1), u" "_s, benchkit::columnText(q, 4).trimmed(),
                gruposRegionales(q, 5, zonas.value(benchkit::columnText(q, 1).trimmed()))};
        if (s.tanden == u"S"_s) {
            s.lic2 = benchkit::columnText(q, 3);
        }
        socios.insert(licencia, s);
    }
    sqlite3_finalize(q);
    // Each race's class letter and year, as its results carry them.
    QHash<QString, std::pair<QString, int>> carrerasTexto;
    q = p.prepare("SELECT cocodigo, mcampto, nsector, cofecha FROM concurso");
    while (benchkit::step(q) == SQLITE_ROW) {
        carrerasTexto.insert(benchkit::columnText(q, 0).trimmed(),
                             {benchkit::columnText(q, 1).trimmed().left(1), anoCarrera(q, 3)});
    }
    sqlite3_finalize(q);
    double carreras = 0;
    q = p.prepare("SELECT count(*) FROM concurso WHERE trim(conasofe) = 'A'");
    if (benchkit::step(q) == SQLITE_ROW) {
        carreras = sqlite3_column_double(q, 0);
    }
    sqlite3_finalize(q);
    // The rows per member and race stand in for a missing sent count: read at
    // the first race that lacks one.
    std::optional<QHash<QString, qint64>> enviadas;
    const auto filasEnviadas = [&](const QString& codigo, const QString& socio) {
        if (!enviadas) {
            enviadas.emplace();
            sqlite3_stmt* g =
                p.prepare("SELECT codigo, socio, count(*) FROM coldeta GROUP BY codigo, socio");
            while (benchkit::step(g) == SQLITE_ROW) {
                enviadas->insert(benchkit::columnText(g, 0).trimmed() + u'\x1f' +
                                     benchkit::columnText(g, 1).trimmed(),
                                 sqlite3_column_int64(g, 2));
            }
            sqlite3_finalize(g);
        }
        return enviadas->value(codigo + u'\x1f' + socio);
    };
    Plain& w = *c.planoTrabajo;
    w.exec("BEGIN");
    w.exec("DELETE FROM crseguridad");
    sqlite3_stmt* ins = w.prepare(
        "INSERT INTO crseguridad (licencia, club, codigo, modalidad, distancia, Clasif, "
        "Porcentaje, enviadas, CoefS, puntos, ano, puntosv, seguridad, tanden, lic2) VALUES (?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // One total per member, added up as his races are written.
    struct Total {
        QString licencia, club, tanden, lic2, zona;
        int ano = 0;
        qint64 clasif = 0;
        std::optional<qint64> seguridad;
        double coef = 0, puntosv = 0, porcentaje = 0;
    };
    std::vector<Total> totales;
    Maximos mejores(p, "grupor");
    QString socio, club, codigo;
    double mejor = 0, distancia = 0, coef = 0, puntosv = 0, env = 0;
    qint64 clasif = 0;
    std::optional<qint64> seguridad; // the race's last row's
    const auto escribir = [&] {
        if (socio.isEmpty()) {
            return;
        }
        const double enviadasCarrera =
            env > 0 ? env : static_cast<double>(filasEnviadas(codigo, socio));
        const auto carrera = carrerasTexto.value(codigo);
        const auto s = socios.constFind(socio);
        benchkit::bindText(ins, 1, socio);
        benchkit::bindText(ins, 2, club);
        benchkit::bindText(ins, 3, codigo);
        benchkit::bindText(ins, 4, carrera.first);
        sqlite3_bind_double(ins, 5, distancia);
        sqlite3_bind_int64(ins, 6, clasif);
        const double porcentaje =
            enviadasCarrera > 0 ? benchkit::rounded(clasif * 100.0 / enviadasCarrera, 2) : 0.0;
        sqlite3_bind_double(ins, 7, porcentaje);
        sqlite3_bind_double(ins, 8, enviadasCarrera);
        sqlite3_bind_double(ins, 9, coef);
        sqlite3_bind_int64(ins, 10, clasif);
        sqlite3_bind_int(ins, 11, carrera.second);
        sqlite3_bind_double(ins, 12, puntosv);
        if (seguridad) {
            sqlite3_bind_int64(ins, 13, *seguridad);
        } else {
            sqlite3_bind_null(ins, 13);
        }
        const QString tanden = s == socios.cend() ? QString(u""_s) : s->tanden;
        const QString lic2 = s == socios.cend() ? QString(u" "_s) : s->lic2;
        benchkit::bindText(ins, 14, tanden);
        benchkit::bindText(ins, 15, lic2);
        benchkit::step(ins);
        sqlite3_reset(ins);
        if (totales.empty() || totales.back().licencia != socio) {
            totales.push_back({socio, club, tanden, lic2, s == socios.cend() ? QString() : s->zona,
                               carrera.second, 0, std::nullopt, 0, 0, 0});
        }
        Total& t = totales.back();
        t.club = std::min(t.club, club);
        t.ano = std::min(t.ano, carrera.second);
        t.clasif += clasif;
        t.coef += coef;
        t.puntosv += puntosv;
        t.porcentaje =
            benchkit::rounded(t.porcentaje + (carreras > 0 ? porcentaje / carreras : 0.0), 2);
        if (seguridad) {
            t.seguridad = t.seguridad.value_or(0) + *seguridad;
        }
    };
    sqlite3_stmt* sel = p.prepare(kSeleccionSeguridad);
    while (benchkit::step(sel) == SQLITE_ROW) {
        const QString s = benchkit::columnText(sel, 0).trimmed();
        const QString k = benchkit::columnText(sel, 1).trimmed();
        if (s != socio || k != codigo) {
            escribir();
            if (s != socio) {
                club = benchkit::columnText(sel, 2);
            }
            socio = s;
            codigo = k;
            mejor = mejores.mejor(
                codigo, socios.value(socio).grupos.clave(carrerasTexto.value(codigo).first));
            clasif = 0;
            coef = puntosv = env = 0;
        }
        ++clasif;
        coef += sqlite3_column_double(sel, 6);
        if (mejor > 0) {
            puntosv += centesimas(sqlite3_column_double(sel, 3) * 1000.0 / mejor, mejor);
        }
        distancia = sqlite3_column_double(sel, 4);
        env = sqlite3_column_double(sel, 5);
        seguridad = sqlite3_column_type(sel, 7) == SQLITE_NULL
                        ? std::nullopt
                        : std::optional<qint64>(sqlite3_column_int64(sel, 7));
    }
    escribir();
    sqlite3_finalize(sel);
    sqlite3_finalize(ins);
    // The totals as the rows went by: no second read of the rows written,
    // and each member's zone from the members read once.
    w.exec("DELETE FROM crseguridad1");
    sqlite3_stmt* tot = w.prepare(
        "INSERT INTO crseguridad1 (licencia, club, ano, tanden, lic2, Clasif, Coefs, seguridad, "
        "puntosv, Porcentaje, zona) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const Total& t : totales) {
        benchkit::bindText(tot, 1, t.licencia);
        benchkit::bindText(tot, 2, t.club);
        sqlite3_bind_int(tot, 3, t.ano);
        benchkit::bindText(tot, 4, t.tanden);
        benchkit::bindText(tot, 5, t.lic2);
        sqlite3_bind_int64(tot, 6, t.clasif);
        sqlite3_bind_double(tot, 7, benchkit::rounded(t.coef, 4));
        if (t.seguridad) {
            sqlite3_bind_int64(tot, 8, *t.seguridad);
        } else {
            sqlite3_bind_null(tot, 8);
        }
        sqlite3_bind_double(tot, 9, t.puntosv);
        sqlite3_bind_double(tot, 10, t.porcentaje);
        benchkit::bindText(tot, 11, t.zona);
        benchkit::step(tot);
        sqlite3_reset(tot);
    }
    sqlite3_finalize(tot);
    w.exec("COMMIT");
}

// The regional three-season prestige (Crpres3) over three copies of the
// season: a third of the races made Fondo or Gran Fondo, their arrivals
// stamped as prized regional adult results with their stored regional key.
// The floor, per season: the members (each one's name, and in the first
// season his zone), clubs and races (each one's class, date and name) read
// once, one select of the prized F/G rows ordered by ring, per race one
// grouped maximum by grupor, one insert per result with its ring as the
// championships write it, its race's class, date and name and its member's
// name; then the rings' totals, added up as the rows went by (the first
// result's texts, the last one's name, the member's zone and the results per
// season), in one transaction. Until 2027-01-02 the floor wrote no date, race
// or member name and the class "F" for every result, and the totals no zone.
struct CopiaPrestigio {
    std::vector<db::Database> pals;
    db::Database campre;
    std::vector<std::unique_ptr<Plain>> planos;
    std::unique_ptr<Plain> planoCampre;
};

const char* const kSeleccionPrestigio =
    "SELECT anilla, pais, socio, club, codigo, velocidad, distancia, coeficiente, provi, grupor "
    "FROM coldeta WHERE veinte = 'S' AND nasofe = 'A' AND adujov = 'A' AND mcampto IN ('F', 'G') "
    "ORDER BY trim(anilla), codigo";

std::shared_ptr<CopiaPrestigio> copiaPrestigio() {
    static std::shared_ptr<CopiaPrestigio> c = [] {
        const QString folder = benchkit::copyInstallation(u"prestigio"_s);
        const QString file = benchkit::seasonIn(folder);
        {
            Plain p(file);
            // Every sixth race by size is Fondo and every sixth Gran Fondo, so a
            // third of the races and about a third of the rows are F/G on any
            // season. Taken by the table's order, the national season's races of
            // 100,000 all fell on Fondo (70 % of its rows against 42 % of the
            // federation's) and the pass read 6x the rows for 3.7x the season.
            p.exec("UPDATE concurso SET mcampto = CASE r.n % 6 WHEN 0 THEN 'F' WHEN 3 THEN 'G' "
                   "ELSE 'V' END FROM (SELECT k.rowid AS id, row_number() OVER (ORDER BY "
                   "(SELECT count(*) FROM coldeta WHERE codigo = k.cocodigo), k.rowid) AS n FROM "
                   "concurso k) AS r WHERE concurso.rowid = r.id");
            p.exec("UPDATE coldeta SET veinte = 'S', nasofe = 'A', adujov = 'A', mcampto = "
                   "(SELECT mcampto FROM concurso WHERE cocodigo = coldeta.codigo), grupor = "
                   "coalesce((SELECT trim(czona) FROM club WHERE ccodigo = coldeta.club), '') || "
                   "coalesce((SELECT trim(CASE (SELECT mcampto FROM concurso WHERE cocodigo = "
                   "coldeta.codigo) WHEN 'F' THEN gruporF WHEN 'G' THEN gruporGF ELSE grupor END) "
                   "FROM socios WHERE slicencia = coldeta.socio), '') WHERE comprobacion IS NOT "
                   "NULL AND trim(comprobacion) NOT IN ('', '00:00:00', ':  :')");
        }
        auto k = std::make_shared<CopiaPrestigio>();
        QStringList files = {file};
        for (int yy : {25, 24}) {
            const QString otra = folder + u"/Datos/Pal%1.mdb"_s.arg(yy);
            QFile::remove(otra);
            QFile::copy(file, otra);
            files << otra;
        }
        for (const QString& f : files) {
            k->planos.push_back(std::make_unique<Plain>(f));
            k->pals.push_back(db::Database::open(f));
            k->pals.back().ensureIndex(u"coldeta"_s, QStringList{u"codigo"_s, u"grupor"_s});
        }
        const QString campre = folder + u"/Datos/Campre.mdb"_s;
        k->planoCampre = std::make_unique<Plain>(campre);
        k->campre = db::Database::open(campre);
        return k;
    }();
    return c;
}

void capaPrestigio(CopiaPrestigio& c) {
    QList<campeonatos::TemporadaPrestigio> ts;
    const QStringList anos = {u"2026"_s, u"2025"_s, u"2024"_s};
    for (size_t i = 0; i < c.pals.size(); ++i) {
        ts.append({anos[static_cast<int>(i)], &c.pals[i]});
    }
    const campeonatos::ReglasPrestigio r =
        campeonatos::reglasPrestigioRegional(3, 2019, u"A"_s, u"N"_s);
    const campeonatos::DatosTemporada d = campeonatos::leerDatosTemporada(c.pals[0]);
    benchmark::DoNotOptimize(
        campeonatos::calcularPrestigioRegional(ts, c.campre, r, d, false).detalle);
}

void sueloPrestigio(CopiaPrestigio& c) {
    Plain& w = *c.planoCampre;
    w.exec("BEGIN");
    w.exec("DELETE FROM crprest3");
    sqlite3_stmt* ins = w.prepare(
        "INSERT INTO crprest3 (pais, anilla, codigo, club, licencia, distancia, coef, ano, "
        "modalidad, fecha, puesto, cnombre, snombre, puntosv, punto) VALUES (?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, 1)");
    const int anos[] = {26, 25, 24};
    // One total per ring, in the order the rings first come (the latest
    // season first): its first result's texts, its results' count and sums,
    // and its results per season; each with the zone of its member in the
    // first season.
    struct Total {
        QString pais, anilla, licencia, club, snombre;
        qint64 puntos = 0;
        double coef = 0, puntosv = 0;
        qint64 temporadas[3] = {};
    };
    std::vector<Total> suma;
    QHash<QString, size_t> porAnilla;
    QHash<QString, QString> zonas;
    for (size_t n = 0; n < c.planos.size(); ++n) {
        Plain& p = *c.planos[n];
        // Each member's name and each race's class, date and name, as its
        // results carry them.
        QHash<QString, QString> nombres;
        sqlite3_stmt* q = p.prepare("SELECT slicencia, sclub, zonas, snombre, grupor, gruporF, "
                                    "gruporGF, grupors4, grupors5 FROM socios");
        while (benchkit::step(q) == SQLITE_ROW) {
            const QString licencia = benchkit::columnText(q, 0).trimmed().toUpper();
            nombres.insert(licencia, benchkit::columnText(q, 3).trimmed());
            if (n == 0 && !zonas.contains(licencia)) {
                zonas.insert(licencia, benchkit::columnText(q, 2).trimmed());
            }
        }
        sqlite3_finalize(q);
        benchmark::DoNotOptimize(leer(p.prepare("SELECT ccodigo, czona FROM club")));
        struct Carrera {
            QString clase, nombre;
            std::optional<qint64> fecha;
        };
        QHash<QString, Carrera> carreras;
        q = p.prepare("SELECT cocodigo, mcampto, nsector, cofecha, conombre FROM concurso");
        while (benchkit::step(q) == SQLITE_ROW) {
            carreras.insert(benchkit::columnText(q, 0).trimmed(),
                            {benchkit::columnText(q, 1).trimmed(), benchkit::columnText(q, 4),
                             sqlite3_column_type(q, 3) == SQLITE_NULL
                                 ? std::nullopt
                                 : std::optional<qint64>(sqlite3_column_int64(q, 3))});
        }
        sqlite3_finalize(q);
        Maximos mejores(p, "grupor");
        sqlite3_stmt* sel = p.prepare(kSeleccionPrestigio);
        while (benchkit::step(sel) == SQLITE_ROW) {
            const QString codigo = benchkit::columnText(sel, 4);
            const Carrera carrera = carreras.value(codigo.trimmed());
            const double mejor = mejores.mejor(codigo, benchkit::columnText(sel, 9));
            const double v = sqlite3_column_double(sel, 5);
            const QString licencia = benchkit::columnText(sel, 2).trimmed();
            const QString pais = benchkit::columnText(sel, 1).trimmed();
            const QString anilla = anillaNormal(benchkit::columnText(sel, 0));
            const QString club = benchkit::columnText(sel, 3);
            const QString nombre = nombres.value(licencia.toUpper());
            const double coef = benchkit::rounded(sqlite3_column_double(sel, 7), 4);
            const double puntosv = centesimas(v * 1000.0 / mejor, mejor);
            benchkit::bindText(ins, 1, pais);
            benchkit::bindText(ins, 2, anilla);
            benchkit::bindText(ins, 3, codigo.trimmed());
            benchkit::bindText(ins, 4, club);
            benchkit::bindText(ins, 5, licencia);
            sqlite3_bind_double(ins, 6, sqlite3_column_double(sel, 6));
            sqlite3_bind_double(ins, 7, coef);
            sqlite3_bind_int(ins, 8, anos[n]);
            benchkit::bindText(ins, 9, carrera.clase);
            if (carrera.fecha) {
                sqlite3_bind_int64(ins, 10, *carrera.fecha);
            } else {
                sqlite3_bind_null(ins, 10);
            }
            sqlite3_bind_int64(ins, 11, sqlite3_column_int64(sel, 8));
            benchkit::bindText(ins, 12, carrera.nombre);
            benchkit::bindText(ins, 13, nombre);
            sqlite3_bind_double(ins, 14, puntosv);
            benchkit::step(ins);
            sqlite3_reset(ins);
            auto it = porAnilla.constFind(anilla);
            if (it == porAnilla.cend()) {
                it = porAnilla.insert(anilla, suma.size());
                suma.push_back({pais, anilla, licencia, club, nombre});
            }
            Total& t = suma[it.value()];
            t.snombre = nombre; // the ring's last result's
            ++t.puntos;
            t.coef += coef;
            t.puntosv += puntosv;
            ++t.temporadas[n];
        }
        sqlite3_finalize(sel);
    }
    sqlite3_finalize(ins);
    w.exec("DELETE FROM crprest31");
    sqlite3_stmt* tot = w.prepare(
        "INSERT INTO crprest31 (pais, anilla, licencia, club, puntos, coef, puntosv, zona, "
        "snombre, A1, A2, A3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const Total& t : suma) {
        benchkit::bindText(tot, 1, t.pais);
        benchkit::bindText(tot, 2, t.anilla);
        benchkit::bindText(tot, 3, t.licencia);
        benchkit::bindText(tot, 4, t.club);
        sqlite3_bind_int64(tot, 5, t.puntos);
        sqlite3_bind_double(tot, 6, benchkit::rounded(t.coef, 4));
        sqlite3_bind_double(tot, 7, t.puntosv);
        benchkit::bindText(tot, 8, zonas.value(t.licencia.toUpper()));
        benchkit::bindText(tot, 9, t.snombre);
        for (int k = 0; k < 3; ++k) {
            sqlite3_bind_int64(tot, 10 + k, t.temporadas[k]);
        }
        benchkit::step(tot);
        sqlite3_reset(tot);
    }
    sqlite3_finalize(tot);
    w.exec("COMMIT");
}

// The national regularity championship from 2014: every arrival of the
// national races stamped as a prized national result with its stored group
// key (club zone + the group field its race picks), the races of class V or M. The floor: the
// members, clubs and races read once, one select of the prized national
// rows by member and race, per race one grouped maximum by grupon, one
// insert per result with its race's year and its member's tandem mark, and
// one total per licence (with its club's zone and name and the holder's
// name) added up as the rows go by, in one transaction.
const char* const kSeleccionSeguridadNacional =
    "SELECT socio, club, codigo, provi, coeficiente, velocidad, distancia, anilla FROM coldeta "
    "WHERE veinte = 'S' AND nasofe = 'N' ORDER BY socio, codigo";

std::shared_ptr<CopiaTrabajo> copiaSeguridadNacional() {
    static std::shared_ptr<CopiaTrabajo> c = copiaTrabajo(
        u"seguridadnacional"_s, u"Campna.mdb"_s,
        {"UPDATE coldeta SET veinte = 'S', nasofe = 'N' WHERE codigo IN (SELECT cocodigo FROM "
         "concurso WHERE conasofe = 'N') AND comprobacion IS NOT NULL AND trim(comprobacion) "
         "NOT IN ('', '00:00:00', ':  :')",
         "UPDATE concurso SET mcampto = CASE abs(random()) % 2 WHEN 0 THEN 'V' "
         "ELSE 'M' END WHERE conasofe = 'N'"},
        kAnoClase, {QStringList{u"codigo"_s, u"grupon"_s}, QStringList{u"nasofe"_s, u"veinte"_s}});
    return c;
}

void capaSeguridadNacional(CopiaTrabajo& c) {
    benchmark::DoNotOptimize(campeonatos::calcularNseguridad(
        c.pal, c.trabajo,
        {.generacion = campeonatos::GeneracionSeguridad::Desde2014, .ano = kAnoClase}));
}

void sueloSeguridadNacional(CopiaTrabajo& c) {
    Plain& p = *c.plano;
    QHash<QString, QString> zonas, grupos, tandenes;
    QHash<QString, std::pair<QString, int>> clases; // each race's class and year
    QHash<QString, QString> nombresClub;
    sqlite3_stmt* q = p.prepare("SELECT ccodigo, czona, cnombrea FROM club");
    while (benchkit::step(q) == SQLITE_ROW) {
        zonas.insert(benchkit::columnText(q, 0).trimmed(), benchkit::columnText(q, 1).trimmed());
        nombresClub.insert(benchkit::columnText(q, 0).trimmed(),
                           benchkit::columnText(q, 2).trimmed());
    }
    sqlite3_finalize(q);
    // Each member's name as the totals carry it (the tandem's when it has one).
    QHash<QString, QString> nombres;
    q = p.prepare("SELECT slicencia, grupon, standen, snombre, snotanden FROM socios");
    while (benchkit::step(q) == SQLITE_ROW) {
        const QString licencia = benchkit::columnText(q, 0).trimmed();
        const QString tanden = benchkit::columnText(q, 2);
        const QString notanden = benchkit::columnText(q, 4);
        grupos.insert(licencia, benchkit::columnText(q, 1).trimmed());
        tandenes.insert(licencia, tanden);
        nombres.insert(licencia.toUpper(),
                       tanden.trimmed().toUpper() == u"SI"_s && !notanden.trimmed().isEmpty()
                           ? notanden.toUpper()
                           : benchkit::columnText(q, 3).toUpper());
    }
    sqlite3_finalize(q);
    q = p.prepare("SELECT cocodigo, mcampto, nsector, cofecha FROM concurso");
    while (benchkit::step(q) == SQLITE_ROW) {
        clases.insert(benchkit::columnText(q, 0).trimmed(),
                      {benchkit::columnText(q, 1).trimmed(), anoCarrera(q, 3)});
    }
    sqlite3_finalize(q);
    Plain& w = *c.planoTrabajo;
    w.exec("BEGIN");
    w.exec("DELETE FROM naseguridad");
    sqlite3_stmt* ins = w.prepare(
        "INSERT INTO naseguridad (licencia, club, codigo, modalidad, distancia, puntos, coefe, "
        "puesto, anilla, ano, porcentaje, enviada, tanden, puntosv, velocidad, velo1) VALUES "
        "(?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // One total per licence, added up as its rows go by.
    struct Total {
        QString licencia, club, tanden, codigo;
        int ano = 0;
        qint64 clasif = 0, vuelo = 0, enviada = 0;
        double coef = 0, puntosv = 0;
    };
    std::vector<Total> totales;
    Maximos mejores(p, "grupon");
    QString socio, club, tanden;
    sqlite3_stmt* sel = p.prepare(kSeleccionSeguridadNacional);
    while (benchkit::step(sel) == SQLITE_ROW) {
        const QString s = benchkit::columnText(sel, 0).trimmed();
        if (s != socio) {
            socio = s;
            club = benchkit::columnText(sel, 1);
            tanden = tandenes.value(socio);
            totales.push_back({socio, club, tanden, {}, 0, 0, 0, 0, 0, 0});
        }
        const QString codigo = benchkit::columnText(sel, 2).trimmed();
        const double mejor =
            mejores.mejor(codigo, zonas.value(club.trimmed()) + grupos.value(socio));
        const double v = sqlite3_column_double(sel, 5);
        const auto [clase, ano] = clases.value(codigo);
        const int enviada = clase == u"G"_s ? 5 : 10;
        benchkit::bindText(ins, 1, socio);
        benchkit::bindText(ins, 2, club);
        benchkit::bindText(ins, 3, codigo);
        benchkit::bindText(ins, 4, clase);
        sqlite3_bind_double(ins, 5, sqlite3_column_double(sel, 6));
        sqlite3_bind_double(ins, 6, sqlite3_column_double(sel, 4));
        sqlite3_bind_int64(ins, 7, sqlite3_column_int64(sel, 3));
        benchkit::bindText(ins, 8, benchkit::columnText(sel, 7));
        sqlite3_bind_int(ins, 9, ano);
        sqlite3_bind_double(ins, 10, 100.0 / enviada);
        sqlite3_bind_int64(ins, 11, enviada);
        benchkit::bindText(ins, 12, tanden);
        const double puntosv = centesimas(v * 1000.0 / mejor, mejor);
        sqlite3_bind_double(ins, 13, puntosv);
        sqlite3_bind_double(ins, 14, v);
        sqlite3_bind_double(ins, 15, mejor);
        benchkit::step(ins);
        sqlite3_reset(ins);
        Total& t = totales.back();
        if (t.vuelo == 0 || codigo != t.codigo) {
            t.codigo = codigo;
            ++t.vuelo;
            t.enviada += enviada;
            if (t.vuelo == 1) {
                t.ano = ano;
            }
        }
        ++t.clasif;
        t.coef += sqlite3_column_double(sel, 4);
        t.puntosv = benchkit::rounded(t.puntosv + puntosv, 2);
    }
    sqlite3_finalize(sel);
    sqlite3_finalize(ins);
    w.exec("DELETE FROM nseguridad1");
    sqlite3_stmt* tot = w.prepare(
        "INSERT INTO nseguridad1 (licencia, club, clasif, ano, Coefs, porcentaje, vuelo, "
        "enviada, zona, tanden, puntostv, socio, nclub) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?)");
    for (const Total& t : totales) {
        benchkit::bindText(tot, 1, t.licencia);
        benchkit::bindText(tot, 2, t.club);
        sqlite3_bind_int64(tot, 3, t.clasif);
        sqlite3_bind_int(tot, 4, t.ano);
        sqlite3_bind_double(tot, 5, benchkit::rounded(t.coef, 4));
        sqlite3_bind_double(tot, 6,
                            benchkit::rounded(100.0 * static_cast<double>(t.clasif) /
                                                  static_cast<double>(t.enviada),
                                              2));
        sqlite3_bind_int64(tot, 7, t.vuelo);
        sqlite3_bind_int64(tot, 8, t.enviada);
        benchkit::bindText(tot, 9, zonas.value(t.club.trimmed()));
        benchkit::bindText(tot, 10, t.tanden);
        sqlite3_bind_double(tot, 11, t.puntosv);
        benchkit::bindText(tot, 12, nombres.value(t.licencia.toUpper()));
        benchkit::bindText(tot, 13, nombresClub.value(t.club.trimmed()));
        benchkit::step(tot);
        sqlite3_reset(tot);
    }
    sqlite3_finalize(tot);
    w.exec("COMMIT");
}

// The regional absolute championship of the Kordia region ("Command30"):
// every arrival of the season stamped as a prized regional result, a third
// of them designated, with the regional key the engine works out for it
// (club zone + the member's group field of the race's class). The layer is
// the window's run: the per-race rows and the totals with their positions,
// in one transaction. The floor: members, clubs and races read once, one
// select of the prized rows of the scope in member and race order, per race
// one grouped maximum by grupor, one insert per member and race, one totals
// row per member added up as the rows go by and one statement numbering the
// positions, in one transaction.
std::shared_ptr<CopiaTrabajo> copiaAbsoluto() {
    static std::shared_ptr<CopiaTrabajo> c = copiaTrabajo(
        u"absoluto"_s, u"Campre.mdb"_s,
        {"UPDATE coldeta SET veinte = 'S', nasofe = 'A', desid = CASE WHEN rowid % 3 = 0 "
         "THEN 'D' ELSE '' END WHERE comprobacion IS NOT NULL AND trim(comprobacion) NOT IN "
         "('', '00:00:00', ':  :')",
         "UPDATE concurso SET conasofe = 'A'"},
        kAnoClase, {kPorGrupor});
    return c;
}

void capaAbsoluto(CopiaTrabajo& c) {
    const campeonatos::DatosTemporada d = campeonatos::leerDatosTemporada(c.pal);
    const campeonatos::AjustesRegionales a;
    campeonatos::calcularRegional(
        c.pal, c.trabajo,
        campeonatos::campeonatoRegional(u"Command30"_s, campeonatos::ReglaRegion::Kor, a),
        campeonatos::EntradaRegional{u"A"_s, u"V"_s, kAnoClase, u"N"_s}, a, d);
}

void sueloAbsoluto(CopiaTrabajo& c) {
    Plain& p = *c.plano;
    QHash<QString, QString> zonas;
    sqlite3_stmt* q = p.prepare("SELECT ccodigo, czona FROM club");
    while (benchkit::step(q) == SQLITE_ROW) {
        zonas.insert(benchkit::columnText(q, 0).trimmed(), benchkit::columnText(q, 1).trimmed());
    }
    sqlite3_finalize(q);
    struct Socio {
        QString club, zona, zonaClub, sexo = u"H"_s, tanden, categ, lic2;
        QString grupos[3]; // grupor, gruporF, gruporGF; none when grupor is Null
    };
    QHash<QString, Socio> socios;
    q = p.prepare("SELECT slicencia, sclub, zonas, sexo, standen, scategoria, liccon2, grupor, "
                  "gruporF, gruporGF FROM socios");
    while (benchkit::step(q) == SQLITE_ROW) {
        Socio m;
        m.club = benchkit::columnText(q, 1);
        m.zona = benchkit::columnText(q, 2).trimmed();
        m.zonaClub = zonas.value(m.club.trimmed());
        const QString sexo = benchkit::columnText(q, 3).trimmed().left(1);
        if (!sexo.isEmpty()) {
            m.sexo = sexo;
        }
        m.tanden = benchkit::columnText(q, 4).trimmed().left(1);
        m.categ = benchkit::columnText(q, 5).trimmed().left(1);
        m.lic2 = m.tanden == u"N"_s ? QString() : benchkit::columnText(q, 6).trimmed();
        if (sqlite3_column_type(q, 7) != SQLITE_NULL) {
            for (int i = 0; i < 3; ++i) {
                m.grupos[i] = benchkit::columnText(q, 7 + i).trimmed();
            }
        }
        socios.insert(benchkit::columnText(q, 0).trimmed().toUpper(), m);
    }
    sqlite3_finalize(q);
    struct Carrera {
        QString clase = u" "_s;
        int grupo = 0, ano = 0;
    };
    QHash<QString, Carrera> carreras;
    q = p.prepare("SELECT cocodigo, mcampto, cofecha FROM concurso");
    while (benchkit::step(q) == SQLITE_ROW) {
        Carrera k;
        const QString clase = benchkit::columnText(q, 1).trimmed();
        if (!clase.isEmpty()) {
            k.clase = clase;
        }
        const QChar letra = clase.isEmpty() ? QChar() : clase[0];
        k.grupo = letra == u'F' ? 1 : letra == u'G' || letra == u'C' ? 2 : 0;
        k.ano = anoCarrera(q, 2);
        carreras.insert(benchkit::columnText(q, 0).trimmed(), k);
    }
    sqlite3_finalize(q);

    Plain& w = *c.planoTrabajo;
    w.exec("BEGIN");
    w.exec("DELETE FROM crabsoluto");
    w.exec("DELETE FROM crabsoluto1");
    sqlite3_stmt* ins = w.prepare(
        "INSERT INTO crabsoluto (licencia, club, codigo, modalidad, distancia, puntosv, puntos, "
        "coef, sexo, tanden, categ, ano, lic2, velo1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?)");
    sqlite3_stmt* tot = w.prepare(
        "INSERT INTO crabsoluto1 (licencia, club, ano, sexo, categ, tanden, lic2, Puntos, "
        "puntosv, Coef, vuelos, zona) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    Maximos mejores(p, "grupor");
    const Socio nadie;
    const Socio* m = &nadie;
    Carrera carrera;
    QString licencia, codigo;
    double puntos = 0, puntosv = 0, coef = 0, distancia = 0, velo1 = 0;
    double tPuntos = 0, tPuntosv = 0, tCoef = 0;
    int vuelos = 0, tAno = 0;
    const auto fila = [&] {
        if (codigo.isEmpty() || velo1 <= 0) {
            return;
        }
        benchkit::bindText(ins, 1, licencia);
        benchkit::bindText(ins, 2, m->club);
        benchkit::bindText(ins, 3, codigo);
        benchkit::bindText(ins, 4, carrera.clase);
        sqlite3_bind_double(ins, 5, distancia);
        sqlite3_bind_double(ins, 6, puntosv);
        sqlite3_bind_double(ins, 7, puntos);
        sqlite3_bind_double(ins, 8, coef);
        benchkit::bindText(ins, 9, m->sexo);
        benchkit::bindText(ins, 10, m->tanden);
        benchkit::bindText(ins, 11, m->categ);
        sqlite3_bind_int(ins, 12, carrera.ano);
        benchkit::bindText(ins, 13, m->lic2);
        sqlite3_bind_double(ins, 14, velo1);
        benchkit::step(ins);
        sqlite3_reset(ins);
        if (vuelos++ == 0) {
            tAno = carrera.ano;
        }
        tPuntos += puntos;
        tPuntosv += puntosv;
        tCoef += coef;
    };
    const auto totales = [&] {
        if (vuelos == 0) {
            return;
        }
        benchkit::bindText(tot, 1, licencia);
        benchkit::bindText(tot, 2, m->club);
        sqlite3_bind_int(tot, 3, tAno);
        benchkit::bindText(tot, 4, m->sexo);
        benchkit::bindText(tot, 5, m->categ);
        benchkit::bindText(tot, 6, m->tanden);
        benchkit::bindText(tot, 7, m->lic2);
        sqlite3_bind_double(tot, 8, tPuntos);
        sqlite3_bind_double(tot, 9, tPuntosv);
        sqlite3_bind_double(tot, 10, tCoef);
        sqlite3_bind_int(tot, 11, vuelos);
        benchkit::bindText(tot, 12, m->zona);
        benchkit::step(tot);
        sqlite3_reset(tot);
    };
    sqlite3_stmt* sel = p.prepare(
        "SELECT socio, codigo, desid, coeficiente, velocidad, distancia FROM coldeta WHERE "
        "veinte = 'S' AND trim(nasofe) = 'A' ORDER BY socio, codigo, provi, rowid");
    while (benchkit::step(sel) == SQLITE_ROW) {
        const QString s = benchkit::columnText(sel, 0).trimmed();
        const QString k = benchkit::columnText(sel, 1).trimmed();
        if (s != licencia || k != codigo) {
            fila();
            if (s != licencia) {
                totales();
                licencia = s;
                const auto it = socios.constFind(s.toUpper());
                m = it == socios.constEnd() ? &nadie : &it.value();
                tPuntos = tPuntosv = tCoef = 0;
                vuelos = 0;
            }
            codigo = k;
            carrera = carreras.value(k);
            velo1 = mejores.mejor(k, m->zonaClub + m->grupos[carrera.grupo]);
            puntos = puntosv = coef = 0;
        }
        distancia = sqlite3_column_double(sel, 5);
        if (velo1 > 0 && benchkit::columnText(sel, 2).trimmed() == u"D"_s) {
            puntosv += centesimas(sqlite3_column_double(sel, 4) * 1000.0 / velo1, velo1);
            coef += sqlite3_column_double(sel, 3);
            puntos += 1;
        }
    }
    fila();
    totales();
    sqlite3_finalize(sel);
    sqlite3_finalize(ins);
    sqlite3_finalize(tot);
    w.exec("UPDATE crabsoluto1 SET orden = n.o, ozona = n.z FROM (SELECT rowid AS id, "
           "row_number() OVER (ORDER BY puntosv DESC, vuelos, rowid) AS o, row_number() OVER "
           "(PARTITION BY zona ORDER BY puntosv DESC, vuelos, rowid) AS z FROM crabsoluto1) AS n "
           "WHERE crabsoluto1.rowid = n.id");
    w.exec("COMMIT");
}

// The category refresh run before the female and infantile-juvenile rows:
// every result's sexo and categ from its member. The floor: one UPDATE ...
// FROM socios joining each result to its member, in one transaction. Both
// columns are set back before each side, by a connection of neither side: a
// side that met its own last values would write no page.
benchkit::Pair categorias() {
    auto c = copiaAbsoluto();
    auto antes = std::make_shared<benchkit::SetBack>(c->pal.path());
    antes->keep("coldeta", "sexo, categ");
    const auto hecho = [c] {
        return made::tableRows(c->pal.path(), "coldeta", "rowid, sexo, categ");
    };
    return {[antes] { (*antes)(); },
            [c] { benchmark::DoNotOptimize(campeonatos::actualizarCategorias(c->pal)); },
            [c] {
                c->plano->exec("BEGIN");
                c->plano->exec("UPDATE coldeta SET sexo = substr(ltrim(s.sexo), 1, 1), categ = "
                               "coalesce(substr(ltrim(s.scategoria), 1, 1), '') FROM socios AS s "
                               "WHERE s.slicencia = coldeta.socio");
                c->plano->exec("COMMIT");
            },
            0,
            hecho,
            hecho};
}

// The provincial regularity of the champions' list (Cnprov): the national
// regularity before 2014 rules over the prized national results of the
// season (the national regularity's copy), each detail row with its club's
// zone, then one totals row per licence with the member's name and the
// club's. The floor: members, clubs and races read once, one select of the
// prized national rows by member and race, one insert per result, and the
// totals added up as the rows go by and written per licence in the layer's
// order (the licence's number first), in one transaction.
void capaProvincial(CopiaTrabajo& c) {
    campeonatos::calcularProvincial(c.pal, c.trabajo, campeonatos::Provincial::Seguridad,
                                    kAnoClase);
}

void sueloProvincial(CopiaTrabajo& c) {
    Plain& p = *c.plano;
    struct Club {
        QString zona, nombre;
    };
    QHash<QString, Club> clubes;
    sqlite3_stmt* q = p.prepare("SELECT ccodigo, czona, cnombrea FROM club");
    while (benchkit::step(q) == SQLITE_ROW) {
        clubes.insert(benchkit::columnText(q, 0).trimmed().toUpper(),
                      {benchkit::columnText(q, 1).trimmed(), benchkit::columnText(q, 2).trimmed()});
    }
    sqlite3_finalize(q);
    struct Socio {
        QString tanden, nombre;
    };
    QHash<QString, Socio> socios;
    q = p.prepare("SELECT slicencia, standen, snombre, snotanden FROM socios");
    while (benchkit::step(q) == SQLITE_ROW) {
        const QString tanden = benchkit::columnText(q, 1);
        const QString notanden = benchkit::columnText(q, 3);
        socios.insert(
            benchkit::columnText(q, 0).trimmed().toUpper(),
            {tanden, tanden.trimmed().toUpper() == u"SI"_s && !notanden.trimmed().isEmpty()
                         ? notanden.toUpper()
                         : benchkit::columnText(q, 2).toUpper()});
    }
    sqlite3_finalize(q);
    struct Carrera {
        QString clase;
        int enviada = 10, ano = 0;
    };
    QHash<QString, Carrera> carreras;
    q = p.prepare("SELECT cocodigo, mcampto, cofecha FROM concurso");
    while (benchkit::step(q) == SQLITE_ROW) {
        Carrera k;
        k.clase = benchkit::columnText(q, 1).trimmed();
        k.enviada = k.clase == u"G"_s ? 5 : 10;
        k.ano = anoCarrera(q, 2);
        carreras.insert(benchkit::columnText(q, 0).trimmed(), k);
    }
    sqlite3_finalize(q);

    struct Total {
        QString licencia, club, tanden, codigo;
        int ano = 0;
        qint64 clasif = 0, vuelo = 0, enviada = 0;
        double coef = 0;
    };
    std::vector<Total> totales;
    Plain& w = *c.planoTrabajo;
    w.exec("BEGIN");
    w.exec("DELETE FROM naseguridad");
    sqlite3_stmt* ins = w.prepare(
        "INSERT INTO naseguridad (licencia, club, codigo, modalidad, distancia, puntos, coefe, "
        "puesto, anilla, ano, porcentaje, enviada, tanden, Zona, Seguridad) VALUES (?, ?, ?, ?, "
        "?, 1, ?, ?, ?, ?, ?, ?, ?, ?, 0)");
    const Socio nadie;
    const Socio* m = &nadie;
    QString zona;
    sqlite3_stmt* sel = p.prepare(
        "SELECT socio, club, codigo, provi, coeficiente, distancia, anilla FROM coldeta WHERE "
        "veinte = 'S' AND nasofe = 'N' ORDER BY socio, codigo, rowid");
    while (benchkit::step(sel) == SQLITE_ROW) {
        const QString s = benchkit::columnText(sel, 0).trimmed();
        if (totales.empty() || s != totales.back().licencia) {
            Total t;
            t.licencia = s;
            t.club = benchkit::columnText(sel, 1);
            const auto it = socios.constFind(s.toUpper());
            m = it == socios.constEnd() ? &nadie : &it.value();
            t.tanden = m->tanden;
            zona = clubes.value(t.club.trimmed().toUpper()).zona;
            totales.push_back(t);
        }
        Total& t = totales.back();
        const QString codigo = benchkit::columnText(sel, 2).trimmed();
        const Carrera k = carreras.value(codigo);
        if (t.vuelo == 0 || codigo != t.codigo) {
            t.codigo = codigo;
            ++t.vuelo;
            t.enviada += k.enviada;
            if (t.vuelo == 1) {
                t.ano = k.ano;
            }
        }
        ++t.clasif;
        t.coef += sqlite3_column_double(sel, 4);
        benchkit::bindText(ins, 1, t.licencia);
        benchkit::bindText(ins, 2, t.club);
        benchkit::bindText(ins, 3, codigo);
        benchkit::bindText(ins, 4, k.clase);
        sqlite3_bind_double(ins, 5, sqlite3_column_double(sel, 5));
        sqlite3_bind_double(ins, 6, sqlite3_column_double(sel, 4));
        sqlite3_bind_int64(ins, 7, std::llround(sqlite3_column_double(sel, 3)));
        benchkit::bindText(ins, 8, benchkit::columnText(sel, 6));
        sqlite3_bind_int(ins, 9, k.ano);
        sqlite3_bind_double(ins, 10, 100.0 / k.enviada);
        sqlite3_bind_int(ins, 11, k.enviada);
        benchkit::bindText(ins, 12, t.tanden);
        benchkit::bindText(ins, 13, zona);
        benchkit::step(ins);
        sqlite3_reset(ins);
    }
    sqlite3_finalize(sel);
    sqlite3_finalize(ins);
    // The layer lists the licences by their number first.
    std::stable_sort(totales.begin(), totales.end(), [](const Total& a, const Total& b) {
        const double na = a.licencia.toDouble(), nb = b.licencia.toDouble();
        return na != nb ? na < nb : a.licencia < b.licencia;
    });
    w.exec("DELETE FROM nseguridad1");
    sqlite3_stmt* tot = w.prepare(
        "INSERT INTO nseguridad1 (licencia, club, clasif, ano, Coefs, porcentaje, vuelo, "
        "enviada, zona, tanden, socio, nclub, seguridad) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, 0)");
    for (const Total& t : totales) {
        const Club club = clubes.value(t.club.trimmed().toUpper());
        benchkit::bindText(tot, 1, t.licencia);
        benchkit::bindText(tot, 2, t.club);
        sqlite3_bind_int64(tot, 3, t.clasif);
        sqlite3_bind_int(tot, 4, t.ano);
        sqlite3_bind_double(tot, 5, benchkit::rounded(t.coef, 4));
        sqlite3_bind_double(tot, 6,
                            benchkit::rounded(100.0 * static_cast<double>(t.clasif) /
                                                  static_cast<double>(t.enviada),
                                              2));
        sqlite3_bind_int64(tot, 7, t.vuelo);
        sqlite3_bind_int64(tot, 8, t.enviada);
        benchkit::bindText(tot, 9, club.zona);
        benchkit::bindText(tot, 10, t.tanden);
        benchkit::bindText(tot, 11, socios.value(t.licencia.toUpper()).nombre);
        benchkit::bindText(tot, 12, club.nombre);
        benchkit::step(tot);
        sqlite3_reset(tot);
    }
    sqlite3_finalize(tot);
    w.exec("COMMIT");
}

// ---- The standings windows as the user waits for them: the window made
// over the copy with what the championship menu from 2014 leaves in the
// state (its work database, the configuration, the season's settings and
// zones), then its own computation as its timer runs it: compute, list into
// the window and stage what it stages. Each floor adds to the work of its
// pass what the listing reads and writes with plain SQLite: the totals in
// the list's order, the names once, and one staging row per listed row.
// What each side wrote into the work database is compared before the rounds;
// the rows listed in the window are not.

std::unique_ptr<benchkit::Program> programaCampeonatos(const QString& carpeta, db::Database pal,
                                                       db::Database trabajo, bool regional,
                                                       const QString& boton) {
    auto p = std::make_unique<benchkit::Program>(carpeta);
    ProgramState& s = p->state();
    const QString datos = carpeta + u"/Datos/"_s;
    s.dbPal = std::move(pal);
    s.dbConfig = db::Database::open(datos + u"Config.mdb"_s);
    s.rsConfig = s.dbConfig.openRecordset(u"select * from config"_s);
    s.rsCamptos = s.dbPal.openRecordset(u"select * from camptos"_s);
    s.dbComuzona = db::Database::open(datos + u"comuzona.mdb"_s);
    s.rsZona = s.dbComuzona.openRecordset(u"select * from zona order by codigo"_s);
    s.AnoTrabajo = u"26"_s;
    s.FormOrigen = u"Camptos14"_s;
    s.BotonPulsado = boton;
    s.campeonato.TipoCampeonato = u"P"_s;
    s.campeonato.TipoPuntuacion = u"V"_s;
    s.campeonato.ClaseConcursoRegional = u"A"_s;
    (regional ? s.campeonato.dbCampre : s.campeonato.dbCampna) = std::move(trabajo);
    return p;
}

// A window opened and computed as its timer does, then closed.
template <class W> void abrirYCalcular(benchkit::Program& p) {
    W w(p.state());
    w.calcular();
    benchmark::DoNotOptimize(w.lista()->rowCount());
}

// The names a listing shows: each member's name and club, each club's name,
// and as the national totals carry them each holder's name (the tandem's,
// when it has one) and each club's short name.
struct Nombres {
    QHash<QString, QString> socios, titulares, clubes, clubesTotales;
};
Nombres leerNombres(Plain& p) {
    Nombres n;
    sqlite3_stmt* q = p.prepare("SELECT slicencia, snombre, sclub, standen, snotanden FROM socios");
    while (benchkit::step(q) == SQLITE_ROW) {
        const QString licencia = benchkit::columnText(q, 0).trimmed().toUpper();
        const QString tanden = benchkit::columnText(q, 3);
        const QString notanden = benchkit::columnText(q, 4);
        n.socios.insert(licencia, benchkit::columnText(q, 1));
        n.titulares.insert(licencia,
                           tanden.trimmed().toUpper() == u"SI"_s && !notanden.trimmed().isEmpty()
                               ? notanden.toUpper()
                               : benchkit::columnText(q, 1).toUpper());
        benchmark::DoNotOptimize(benchkit::columnText(q, 2));
    }
    sqlite3_finalize(q);
    q = p.prepare("SELECT ccodigo, cnombre, czona, cnombrea FROM club");
    while (benchkit::step(q) == SQLITE_ROW) {
        n.clubes.insert(benchkit::columnText(q, 0).trimmed(), benchkit::columnText(q, 1));
        n.clubesTotales.insert(benchkit::columnText(q, 0).trimmed(),
                               benchkit::columnText(q, 3).trimmed());
    }
    sqlite3_finalize(q);
    return n;
}

// National adults ("Command1", the Fondo races): every designated adult
// prize of the national races read by member and race, the Fondo ones
// written with their speed points against the fastest of the member's group
// of the race's sector (the season's year keys by sector) and his tandem
// mark, one total per member as the rows go by with the holder's name and
// the club's short name, then the totals read in the list's order with
// their names.
const char* const kSeleccionAdultas =
    "SELECT socio, club, codigo, provi, coeficiente, velocidad, distancia, anilla, desid FROM "
    "coldeta WHERE veinte = 'S' AND adujov = 'A' AND nasofe = 'N' AND desid = 'D' AND "
    "comprobacion IS NOT NULL AND comprobacion NOT IN ('', ' ', '00:00:00', '  :  :  ') ORDER "
    "BY socio, codigo";

void ventanaAdultas(Copia& c) {
    auto p = programaCampeonatos(c.carpeta, c.pal, c.campna, false, u"Command1"_s);
    abrirYCalcular<campeonatos::CADULTAS14>(*p);
}

void sueloVentanaAdultas(Copia& c) {
    Plain& p = *c.plano;
    const Nombres nombres = leerNombres(p);
    QHash<QString, QString> zonas, clases, tandenes;
    // Each member's national group fields by sector (grupon, gruponF,
    // gruponGF, grupons4, grupons5), and each race's sector: from 2022 a
    // result keys by its race's sector, the season's year here.
    QHash<QString, std::array<QString, 5>> grupos;
    QHash<QString, int> sectores;
    sqlite3_stmt* q = p.prepare("SELECT ccodigo, czona FROM club");
    while (benchkit::step(q) == SQLITE_ROW) {
        zonas.insert(benchkit::columnText(q, 0).trimmed(), benchkit::columnText(q, 1).trimmed());
    }
    sqlite3_finalize(q);
    q = p.prepare(
        "SELECT slicencia, standen, grupon, gruponF, gruponGF, grupons4, grupons5 FROM socios");
    while (benchkit::step(q) == SQLITE_ROW) {
        const QString licencia = benchkit::columnText(q, 0).trimmed();
        tandenes.insert(licencia, benchkit::columnText(q, 1));
        std::array<QString, 5> g;
        for (int i = 0; i < 5; ++i) {
            g[static_cast<size_t>(i)] = benchkit::columnText(q, 2 + i).trimmed();
        }
        grupos.insert(licencia, g);
    }
    sqlite3_finalize(q);
    q = p.prepare("SELECT cocodigo, mcampto, nsector, cofecha, coadujov FROM concurso");
    while (benchkit::step(q) == SQLITE_ROW) {
        const QString codigo = benchkit::columnText(q, 0).trimmed();
        clases.insert(codigo, benchkit::columnText(q, 1).trimmed().left(1));
        const QString sector = benchkit::columnText(q, 2).trimmed();
        sectores.insert(codigo, sector.isEmpty() ? 1 : sector.toInt());
    }
    sqlite3_finalize(q);
    Plain& w = *c.planoCampna;
    w.exec("BEGIN");
    w.exec("DELETE FROM nadultas");
    w.exec("DELETE FROM nadulta1");
    sqlite3_stmt* ins = w.prepare(
        "INSERT INTO nadultas (licencia, club, codigo, modalidad, distancia, puntos, coef, "
        "puesto, anilla, tanden, ano, puntosv, sumaveloc, zinf, velo1) VALUES (?, ?, ?, 'F', ?, "
        "1, ?, ?, ?, ?, 2026, ?, ?, ?, ?)");
    sqlite3_stmt* tot = w.prepare(
        "INSERT INTO nadulta1 (licencia, club, zona, puntos, ano, coef, tanden, socio, nclub, "
        "distancia, puntostv) VALUES (?, ?, ?, ?, 2026, ?, ?, ?, ?, ?, ?)");
    Maximos mejores(p, "grupon");
    QString socio, club, tanden, grupo;
    double puntos = 0, coef = 0, distancia = 0, puntosv = 0;
    const auto total = [&] {
        if (puntos == 0) {
            return;
        }
        benchkit::bindText(tot, 1, socio);
        benchkit::bindText(tot, 2, club);
        benchkit::bindText(tot, 3, zonas.value(club.trimmed()));
        sqlite3_bind_double(tot, 4, puntos);
        sqlite3_bind_double(tot, 5, coef);
        benchkit::bindText(tot, 6, tanden);
        benchkit::bindText(tot, 7, nombres.titulares.value(socio.toUpper()));
        benchkit::bindText(tot, 8, nombres.clubesTotales.value(club.trimmed()));
        sqlite3_bind_double(tot, 9, distancia);
        sqlite3_bind_double(tot, 10, puntosv);
        benchkit::step(tot);
        sqlite3_reset(tot);
    };
    sqlite3_stmt* sel = p.prepare(kSeleccionAdultas);
    while (benchkit::step(sel) == SQLITE_ROW) {
        const QString s = benchkit::columnText(sel, 0).trimmed();
        if (s != socio) {
            total();
            socio = s;
            club = benchkit::columnText(sel, 1);
            tanden = tandenes.value(socio);
            grupo = zonas.value(club.trimmed()) + grupos.value(socio)[0];
            puntos = coef = distancia = puntosv = 0;
        }
        const QString codigo = benchkit::columnText(sel, 2).trimmed();
        // A sector past the fifth keys as the member's race before.
        if (const int sector = sectores.value(codigo); sector >= 1 && sector <= 5) {
            grupo =
                zonas.value(club.trimmed()) + grupos.value(socio)[static_cast<size_t>(sector - 1)];
        }
        if (clases.value(codigo) != u"F"_s) {
            continue;
        }
        const double mejor = mejores.mejor(codigo, grupo);
        const double v = sqlite3_column_double(sel, 5);
        const double pv = centesimas(v * 1000.0 / mejor, mejor);
        benchkit::bindText(ins, 1, socio);
        benchkit::bindText(ins, 2, club);
        benchkit::bindText(ins, 3, codigo);
        sqlite3_bind_double(ins, 4, sqlite3_column_double(sel, 6));
        sqlite3_bind_double(ins, 5, sqlite3_column_double(sel, 4));
        sqlite3_bind_int64(ins, 6, sqlite3_column_int64(sel, 3));
        benchkit::bindText(ins, 7, benchkit::columnText(sel, 7));
        benchkit::bindText(ins, 8, tanden);
        sqlite3_bind_double(ins, 9, pv);
        sqlite3_bind_double(ins, 10, v);
        benchkit::bindText(ins, 11, grupo);
        sqlite3_bind_double(ins, 12, mejor);
        benchkit::step(ins);
        sqlite3_reset(ins);
        puntos += 1;
        coef += sqlite3_column_double(sel, 4);
        distancia += sqlite3_column_double(sel, 6);
        puntosv += pv;
    }
    total();
    sqlite3_finalize(sel);
    sqlite3_finalize(ins);
    sqlite3_finalize(tot);
    w.exec("COMMIT");
    benchmark::DoNotOptimize(leer(w.prepare(
        "SELECT licencia, club, puntos, coef, distancia, tanden, puntostv, zona FROM nadulta1 "
        "ORDER BY puntostv DESC, coef")));
}

// A figure as the lists show it: `decimales` decimals after a comma.
QString cifra(double v, int decimales) {
    return QString::number(benchkit::rounded(v, decimales), 'f', decimales).replace(u'.', u',');
}

// The season and the federation's name, as the configuration gives them to
// a window's staging rows.
std::pair<QString, QString> anoYFederacion(const QString& carpeta) {
    Plain config(carpeta + u"/Datos/Config.mdb"_s);
    sqlite3_stmt* q = config.prepare("SELECT confano, confnosist FROM config");
    std::pair<QString, QString> r;
    if (benchkit::step(q) == SQLITE_ROW) {
        r = {benchkit::columnText(q, 0), benchkit::columnText(q, 1)};
    }
    sqlite3_finalize(q);
    return r;
}

// The regional ace pigeon window ("Command19", the federation's Kordia
// rules: its own pair of tables, the positions numbered overall and per
// zone, equal totals by ring as the pass adds them), then its list and
// staging (each ring as the list shows it, with its holder's name and its
// club's short name, and the window's titles).
void ventanaAsPaloma(CopiaTrabajo& c) {
    auto p = programaCampeonatos(c.carpeta, c.pal, c.trabajo, true, u"Command19"_s);
    abrirYCalcular<campeonatos::Craspalv>(*p);
}

void sueloVentanaAsPaloma(CopiaTrabajo& c) {
    Plain& p = *c.plano;
    Plain& w = *c.planoTrabajo;
    asPalomaPlano(c, "craspalotros", "craspalotros1", true);
    w.exec("UPDATE craspalotros1 SET orden = n.o, ozona = n.z FROM (SELECT rowid AS r, "
           "row_number() OVER (ORDER BY puntos DESC, puntosv DESC, anilla, rowid) AS o, "
           "row_number() OVER (PARTITION BY zona ORDER BY puntos DESC, puntosv DESC, anilla, "
           "rowid) AS z FROM "
           "craspalotros1) AS n WHERE craspalotros1.rowid = n.r");
    w.exec("COMMIT");
    // The staging: one row per ring as the list shows it, with its holder's
    // name (the tandem's, when it has one) and club's short name.
    struct Titular {
        QString nombre, club;
    };
    QHash<QString, QString> clubes;
    sqlite3_stmt* q = p.prepare("SELECT ccodigo, cnombrea FROM club");
    while (benchkit::step(q) == SQLITE_ROW) {
        const QString k = benchkit::columnText(q, 0).trimmed().toUpper();
        if (!clubes.contains(k)) {
            clubes.insert(k, benchkit::columnText(q, 1).trimmed());
        }
    }
    sqlite3_finalize(q);
    QHash<QString, Titular> titulares;
    q = p.prepare("SELECT slicencia, snombre, standen, snotanden, sclub FROM socios");
    while (benchkit::step(q) == SQLITE_ROW) {
        const QString k = benchkit::columnText(q, 0).trimmed().toUpper();
        if (titulares.contains(k)) {
            continue;
        }
        const QString notanden = benchkit::columnText(q, 3);
        const bool tanden = benchkit::columnText(q, 2).toUpper() == u"SI"_s;
        titulares.insert(
            k, {tanden && !notanden.trimmed().isEmpty() ? notanden : benchkit::columnText(q, 1),
                clubes.value(benchkit::columnText(q, 4).trimmed().toUpper())});
    }
    sqlite3_finalize(q);
    const auto [ano, fede] = anoYFederacion(c.carpeta);
    std::vector<std::array<QString, 7>> filas;
    q = w.prepare("SELECT anilla, pais, licencia, puntos, puntosv, coef FROM craspalotros1 ORDER "
                  "BY puntos DESC, puntosv DESC, rowid");
    while (benchkit::step(q) == SQLITE_ROW) {
        const auto t = titulares.constFind(benchkit::columnText(q, 2).trimmed().toUpper());
        filas.push_back({benchkit::columnText(q, 0), benchkit::columnText(q, 1),
                         t == titulares.cend() ? u" "_s : t->nombre,
                         t == titulares.cend() ? QString() : t->club,
                         QString::number(sqlite3_column_double(q, 3)),
                         cifra(sqlite3_column_double(q, 4), 2),
                         cifra(sqlite3_column_double(q, 5), 4)});
    }
    sqlite3_finalize(q);
    w.exec("BEGIN");
    w.exec("DELETE FROM camptos");
    sqlite3_stmt* ins = w.prepare(
        "INSERT INTO camptos (anilla, pais, socio, club, puntos, puntosv, Coef, titulo, año, fede, "
        "nconc) VALUES (?, ?, ?, ?, ?, ?, ?, 'As Paloma  Absoluta', ?, ?, 'Provincias - Todas')");
    for (const auto& f : filas) {
        for (int k = 0; k < 7; ++k) {
            benchkit::bindText(ins, k + 1, f[static_cast<size_t>(k)]);
        }
        benchkit::bindText(ins, 8, ano);
        benchkit::bindText(ins, 9, fede);
        benchkit::step(ins);
        sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    w.exec("COMMIT");
}

// The regional club championship window, then its list and staging (each
// club's row as the list shows it).
void ventanaClub(CopiaTrabajo& c) {
    auto p = programaCampeonatos(c.carpeta, c.pal, c.trabajo, true, u"Command16"_s);
    abrirYCalcular<campeonatos::CRClub18>(*p);
}

// The regional club window's staging: one row per club as the list shows it
// (its name, its figures as text), with the season and the federation's name
// of the configuration.
void sueloVentanaClub(CopiaTrabajo& c) {
    sueloClub(c, true);
    const auto [ano, fede] = anoYFederacion(c.carpeta);
    QHash<QString, QString> nombres;
    sqlite3_stmt* q = c.plano->prepare("SELECT ccodigo, cnombre FROM club");
    while (benchkit::step(q) == SQLITE_ROW) {
        nombres.insert(benchkit::columnText(q, 0).trimmed(), benchkit::columnText(q, 1));
    }
    sqlite3_finalize(q);
    Plain& w = *c.planoTrabajo;
    std::vector<std::array<QString, 4>> filas;
    q = w.prepare("SELECT club, puntos, puntosv, coef FROM crvelo ORDER BY puntosv DESC, rowid");
    while (benchkit::step(q) == SQLITE_ROW) {
        filas.push_back(
            {benchkit::columnText(q, 0).trimmed(), QString::number(sqlite3_column_int64(q, 1)),
             cifra(sqlite3_column_double(q, 2), 2), cifra(sqlite3_column_double(q, 3), 4)});
    }
    sqlite3_finalize(q);
    w.exec("BEGIN");
    w.exec("DELETE FROM camptos");
    sqlite3_stmt* ins = w.prepare(
        "INSERT INTO camptos (club, nclub, puntos, puntosv, Coef, titulo, año, fede) VALUES (?, "
        "?, ?, ?, ?, 'Campto Regional por Club', ?, ?)");
    for (const auto& f : filas) {
        benchkit::bindText(ins, 1, f[0]);
        benchkit::bindText(ins, 2, nombres.value(f[0]));
        benchkit::bindText(ins, 3, f[1]);
        benchkit::bindText(ins, 4, f[2]);
        benchkit::bindText(ins, 5, f[3]);
        benchkit::bindText(ins, 6, ano);
        benchkit::bindText(ins, 7, fede);
        benchkit::step(ins);
        sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    w.exec("COMMIT");
}

// The tables a pass writes into a work database, compared as both sides
// left them.
struct Hecho {
    QString archivo;
    std::vector<std::string> tablas;
};
template <const char*... tablas> Hecho trabajo(CopiaTrabajo& c) {
    return {c.trabajo.path(), {tablas...}};
}
const char kCraspalfondo[] = "craspalfondo", kCraspalfondo1[] = "craspalfondo1",
           kCraspalotros[] = "craspalotros", kCraspalotros1[] = "craspalotros1",
           kCamptos[] = "camptos", kCrvelor[] = "crvelor", kCrvelo1[] = "crvelo1",
           kCrvelo[] = "crvelo", kCrseguridad[] = "crseguridad", kCrseguridad1[] = "crseguridad1",
           kNaseguridad[] = "naseguridad", kNseguridad1[] = "nseguridad1",
           kCrabsoluto[] = "crabsoluto", kCrabsoluto1[] = "crabsoluto1";

Hecho hechoPrestigio(CopiaPrestigio& c) {
    return {c.campre.path(), {"crprest3", "crprest31"}};
}

Hecho hechoAdultas(Copia& c) {
    return {c.campna.path(), {"nadultas", "nadulta1"}};
}

// A pass whose input is a copy made once (`copia`), timed as the layer's
// work (`capa`) beside its floor (`suelo`); it grows with the season's race
// rows. With `hecho`, what both sides wrote into its tables (read the same
// way from each) is compared before the rounds: the tables are emptied
// between the program's first run and the floor's, so that the floor's rows
// are its own.
template <auto copia, auto capa, auto suelo, auto hecho = nullptr> benchkit::Pair par() {
    auto c = copia();
    benchkit::Pair pair{{}, [c] { capa(*c); }, [c] { suelo(*c); }, benchkit::seasonRows("coldeta")};
    if constexpr (hecho != nullptr) {
        pair.layerMade = [c] {
            const Hecho h = hecho(*c);
            return made::tableRows(h.archivo, h.tablas);
        };
        pair.floorMade = pair.layerMade;
        pair.clearMade = [c] {
            const Hecho h = hecho(*c);
            Plain p(h.archivo);
            for (const std::string& t : h.tablas) {
                p.exec(("DELETE FROM " + t).c_str());
            }
        };
    }
    return pair;
}

} // namespace

int main(int argc, char** argv) {
    benchkit::addPass("championship speed points, national adults of the season",
                      benchkit::kNearFloor, par<copia, capa, suelo>);
    benchkit::addPass("standings window: national adults, Fondo (CADULTAS14)", benchkit::kNearFloor,
                      par<copiaVentanaAdultas, ventanaAdultas, sueloVentanaAdultas, hechoAdultas>,
                      5);
    benchkit::addPass("standings window: regional ace pigeon (Command19)", benchkit::kNearFloor,
                      par<copiaVentanaAsPaloma, ventanaAsPaloma, sueloVentanaAsPaloma,
                          trabajo<kCraspalotros, kCraspalotros1, kCamptos>>,
                      5);
    benchkit::addPass("standings window: regional club championship (CRClub18)",
                      benchkit::kNearFloor,
                      par<copiaVentanaClub, ventanaClub, sueloVentanaClub,
                          trabajo<kCrvelor, kCrvelo1, kCrvelo, kCamptos>>,
                      5);
    benchkit::addPass(
        "regional ace pigeon of every prized result (Command19)", benchkit::kNearFloor,
        par<copiaAsPaloma, capaAsPaloma, sueloAsPaloma, trabajo<kCraspalfondo, kCraspalfondo1>>);
    benchkit::addPass(
        "regional club championship of the season", benchkit::kNearFloor,
        par<copiaClub, capaClub, sueloClubPorClase, trabajo<kCrvelor, kCrvelo1, kCrvelo>>);
    benchkit::addPass(
        "regional regularity championship of the season", benchkit::kNearFloor,
        par<copiaSeguridad, capaSeguridad, sueloSeguridad, trabajo<kCrseguridad, kCrseguridad1>>);
    benchkit::addPass("national regularity championship of the season (2014 rules)",
                      benchkit::kNearFloor,
                      par<copiaSeguridadNacional, capaSeguridadNacional, sueloSeguridadNacional,
                          trabajo<kNaseguridad, kNseguridad1>>);
    benchkit::addPass("regional three-season prestige over three seasons (Crpres3)",
                      benchkit::kNearFloor,
                      par<copiaPrestigio, capaPrestigio, sueloPrestigio, hechoPrestigio>);
    benchkit::addPass(
        "regional absolute championship rows and totals (Command30)", benchkit::kNearFloor,
        par<copiaAbsoluto, capaAbsoluto, sueloAbsoluto, trabajo<kCrabsoluto, kCrabsoluto1>>, 5);
    benchkit::addPass("regional championship category refresh", benchkit::kNearFloor, categorias,
                      5);
    benchkit::addPass("provincial regularity championship of the season (Cnprov)",
                      benchkit::kNearFloor,
                      par<copiaSeguridadNacional, capaProvincial, sueloProvincial,
                          trabajo<kNaseguridad, kNseguridad1>>,
                      5);
    return benchkit::runMain(argc, argv);
}
