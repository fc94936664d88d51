// The championship update pass over the generated federation season (150
// races, about 975,000 race rows) in three of its generations, each beside
// its floor: plain SQLite reading, when the generation writes group keys, the
// members' group columns and the clubs' zones once and, per race in its own
// transaction, the race's rows in one ordered select, the race row written
// once and each arrival written once by one prepared update. Then the pass
// as the championship menu runs it on a season it passed before: unchanged,
// and with one race changed.

#include "bench/Made.h"
#include "bench/harness/Harness.h"
#include "bench/harness/Program.h"
#include "championships/actualizacion/ActualizarCamptos.h"
#include "platform/db/Database.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <sqlite3.h>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using benchkit::bindText;
using benchkit::Plain;

struct Copia {
    db::Database pal;
    std::unique_ptr<Plain> plano;
};

std::shared_ptr<Copia> copia(const QString& nombre) {
    const QString folder = benchkit::copyInstallation(nombre);
    const QString file = benchkit::seasonIn(folder);
    auto c = std::make_shared<Copia>();
    c->pal = db::Database::open(file);
    c->plano = std::make_unique<Plain>(file);
    return c;
}

void leerTodo(sqlite3_stmt* s) {
    while (benchkit::step(s) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(s); ++i) {
            benchmark::DoNotOptimize(benchkit::columnText(s, i));
        }
    }
    sqlite3_finalize(s);
}

// An arrival: something besides blanks and colons, and not "00:00:00".
bool llegada(sqlite3_stmt* s, int columna) {
    if (sqlite3_column_type(s, columna) == SQLITE_NULL) {
        return false;
    }
    QString t = benchkit::columnText(s, columna);
    while (t.endsWith(u' ')) {
        t.chop(1);
    }
    return t != u"00:00:00" &&
           std::any_of(t.cbegin(), t.cend(), [](QChar x) { return x != u' ' && x != u':'; });
}

// The stamps of an earlier pass forgotten, so that the pass goes over every race.
void olvidarSellos(Plain& p) {
    sqlite3_stmt* s =
        p.prepare("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'tirsel_stamps'");
    const bool hay = benchkit::step(s) == SQLITE_ROW;
    sqlite3_finalize(s);
    if (hay) {
        p.exec("DELETE FROM tirsel_stamps");
    }
}

// The members' group columns and the clubs' zones read once, their values
// hashed (what tells that the group keys would come out as they are): each
// value's stored bytes after their count, seven bits a byte, a few
// kilobytes at a time into the hash, as the pass hashes them.
void leerMaestros(Plain& p, QCryptographicHash* huella) {
    QByteArray pendiente;
    for (const char* sql :
         {"SELECT slicencia, sclub, zonas, grupon, grupor, grupos, gruponF, gruporF, gruposF, "
          "gruponGF, gruporGF, gruposGF, grupons4, grupors4, gruposs4, grupons5, grupors5, "
          "gruposs5 FROM socios",
          "SELECT ccodigo, czona FROM club"}) {
        sqlite3_stmt* s = p.prepare(sql);
        while (benchkit::step(s) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(s); ++i) {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
                const int n = sqlite3_column_bytes(s, i);
                if (huella) {
                    for (quint64 k = static_cast<quint64>(n);; k >>= 7) {
                        if (k < 0x80) {
                            pendiente.append(static_cast<char>(k));
                            break;
                        }
                        pendiente.append(static_cast<char>((k & 0x7f) | 0x80));
                    }
                    pendiente.append(t, n);
                    if (pendiente.size() >= 4096) {
                        huella->addData(pendiente);
                        pendiente.resize(0);
                    }
                }
                benchmark::DoNotOptimize(t);
            }
        }
        sqlite3_finalize(s);
    }
    if (huella) {
        huella->addData(pendiente);
    }
}

// What the pass compares before it passes any race: the file's triggers
// for its stamps, the stamps, the configuration row and the season's
// counts, the members and clubs hashed, and the races.
void leerSellos(Plain& p, Plain& config) {
    leerTodo(p.prepare("SELECT type, name, sql FROM sqlite_schema WHERE (type = 'table' AND "
                       "name = 'tirsel_stamps') OR (type = 'trigger' AND substr(name, 1, 28) = "
                       "'tirsel_stamps_actualizacion_')"));
    leerTodo(p.prepare("SELECT item, stamp FROM tirsel_stamps WHERE pass = 'actualizacion'"));
    leerTodo(config.prepare("SELECT tcampto, confdesE, zczs FROM config"));
    leerTodo(p.prepare("SELECT * FROM camptos"));
    QCryptographicHash huella(QCryptographicHash::Sha256);
    leerMaestros(p, &huella);
    benchmark::DoNotOptimize(huella.result());
    leerTodo(p.prepare("SELECT rowid, cocodigo, nsector, copalomas, cociento, conasofe, "
                       "coadujov, mcampto FROM concurso ORDER BY cocodigo"));
}

// The designation marks a race's arrivals take, walked member by member:
// each block applies to the races of its kinds, age classes and class
// (nullptr: any) and writes its columns, its letter within its count (the
// member's rows so far, fastest first) and another beyond it.
enum Columna { kDesid, kDesip, kDesir, kMacom, kNorva, kColumnas };
struct Marca {
    int columna = -1;
    const char* dentro = nullptr; // nullptr: the configuration's mark
    const char* fuera = nullptr;
};
struct Bloque {
    const char* clases;
    const char* mcampto;
    bool recortado;
    const char* edades;
    int clasificacion::Cupos::*cupo;
    Marca marcas[2];
    int fijo = -1; // a count of its own, where it reads none of the settings
};
using C = clasificacion::Cupos;
constexpr Marca letra(int columna, const char* dentro = nullptr) {
    return {columna, dentro, " "};
}
constexpr Marca vacia(int columna) {
    return {columna, "", ""};
}
constexpr Bloque kBlancoR{nullptr, nullptr, false, nullptr, nullptr, {{kDesir, " ", " "}}};
constexpr Bloque kNacionalR{"N", nullptr, false, nullptr, &C::nr, {letra(kDesir, "R")}};
constexpr Bloque kFna{"FNA", nullptr, false, nullptr, nullptr, {vacia(kMacom), vacia(kNorva)}};
constexpr Bloque kSociales[] = {
    {"N", "V", true, nullptr, &C::nv, {letra(kDesid)}},
    {"N", "M", true, nullptr, &C::nm, {letra(kDesid)}},
    {"N", "F", true, nullptr, &C::nf, {letra(kDesid)}},
    {"N", "G", true, nullptr, &C::ngf, {letra(kDesid)}},
    {"FSR", "V", false, nullptr, &C::rv, {letra(kDesid)}},
    {"FSR", "M", false, nullptr, &C::rm, {letra(kDesid)}},
    {"FSR", "F", false, nullptr, &C::rf, {letra(kDesid)}},
    {"FSR", "G", false, nullptr, &C::rgf, {letra(kDesid)}},
    kFna,
    {"N", nullptr, false, "J", &C::np, {letra(kDesip, "P"), letra(kDesid, "D")}},
    {"N", nullptr, false, "P", &C::npa, {letra(kDesip, "P"), letra(kDesid, "D")}},
    {"S", nullptr, false, "J", &C::rp, {letra(kDesip, "P"), letra(kDesid, "D")}},
    {"S", nullptr, false, "P", &C::rpa, {letra(kDesip, "P"), letra(kDesid, "D")}},
    kBlancoR,
    kNacionalR,
};
constexpr Bloque kDe2010[] = {
    {"N", "F", true, nullptr, &C::nf, {letra(kDesid)}},
    {"N", "G", true, nullptr, &C::ngf, {letra(kDesid)}},
    {"N", "V", true, nullptr, &C::nv, {letra(kDesid)}},
    {"N", "M", true, nullptr, &C::nm, {letra(kDesid)}},
    {"FAR", "V", false, nullptr, &C::rv, {letra(kDesid)}},
    {"FAR", "M", false, nullptr, &C::rm, {letra(kDesid)}},
    {"FAR", "F", false, nullptr, &C::rf, {letra(kDesid)}},
    {"FAR", "G", false, nullptr, &C::rgf, {letra(kDesid)}},
    kFna,
    {"NA", nullptr, false, nullptr, nullptr, {{kDesip, " ", " "}}},
    {"N", nullptr, false, "J", &C::np, {letra(kDesip, "P")}},
    {"A", nullptr, false, "J", &C::rp, {letra(kDesip, "P")}},
    kBlancoR,
    kNacionalR,
};
constexpr Bloque kAntes2009[] = {
    {nullptr, nullptr, false, nullptr, nullptr, {{kDesid, " ", " "}}},
    {"NFAR", nullptr, false, nullptr, nullptr, {letra(kDesid)}, 3},
    kFna,
    {nullptr, nullptr, false, nullptr, nullptr, {{kDesip, " ", " "}}},
    {nullptr, nullptr, false, "J", nullptr, {letra(kDesip, "P")}, 5},
    kBlancoR,
    {"N", nullptr, false, nullptr, nullptr, {letra(kDesir, "R")}, 3},
};

bool una(const char* letras, const QString& v) {
    return letras == nullptr || (v.size() == 1 && std::strchr(letras, v[0].toLatin1()) != nullptr &&
                                 v[0].unicode() < 128 && v[0] != QChar());
}

// What a floor of the update pass is given: the pass's input, and the
// options and designation table of its generation.
struct Reglas {
    campeonatos::actualizacion::Entrada e;
    campeonatos::actualizacion::OpcionesGeneracion o;
    std::span<const Bloque> bloques;
};

Reglas reglas(const campeonatos::actualizacion::Entrada& e) {
    using campeonatos::actualizacion::Generacion;
    Reglas r{e, campeonatos::actualizacion::opcionesGeneracion(e.generacion), {}};
    r.bloques = e.generacion == Generacion::De2010a2013 ? std::span<const Bloque>(kDe2010)
                : e.generacion == Generacion::Antes2009 ? std::span<const Bloque>(kAntes2009)
                                                        : std::span<const Bloque>(kSociales);
    return r;
}

// A member's group fields (grupon, grupor, grupos of each of the five
// sets) and his club's zone, as the keys take them.
struct Socio {
    std::array<QString, 15> campos;
    std::optional<QString> zona;
};

QHash<QString, Socio> leerSocios(Plain& p) {
    QHash<QString, QString> zonas;
    sqlite3_stmt* s = p.prepare("SELECT ccodigo, czona FROM club");
    while (benchkit::step(s) == SQLITE_ROW) {
        const QString k = benchkit::columnText(s, 0).trimmed().toCaseFolded();
        if (!zonas.contains(k)) {
            zonas.insert(k, benchkit::columnText(s, 1));
        }
    }
    sqlite3_finalize(s);
    QHash<QString, Socio> socios;
    s = p.prepare("SELECT slicencia, sclub, grupon, grupor, grupos, gruponF, gruporF, gruposF, "
                  "gruponGF, gruporGF, gruposGF, grupons4, grupors4, gruposs4, grupons5, "
                  "grupors5, gruposs5 FROM socios");
    while (benchkit::step(s) == SQLITE_ROW) {
        QString k = benchkit::columnText(s, 0);
        while (k.endsWith(u' ')) {
            k.chop(1);
        }
        k = k.toCaseFolded();
        if (socios.contains(k)) {
            continue;
        }
        Socio m;
        for (int i = 0; i < 15; ++i) {
            m.campos[static_cast<size_t>(i)] = benchkit::columnText(s, 2 + i);
        }
        const auto z = zonas.constFind(benchkit::columnText(s, 1).trimmed().toCaseFolded());
        if (z != zonas.cend()) {
            m.zona = *z;
        }
        socios.insert(k, m);
    }
    sqlite3_finalize(s);
    return socios;
}

// A number as the pass reads it, half to even.
double redondeoPar(double v) {
    return std::nearbyint(v);
}

// The floor of a generation: the races in code order, each in its own
// transaction: its rows read once and sorted fastest first (equal speeds by
// the earlier check, then as stored), the marks of a row that is no arrival
// cleared, the race's figures written, and each arrival written once with
// its place, coefficient, prize mark, its race's kind and age, its
// designation marks (walked member by member) and, where the generation
// writes them, its group keys by the race's sector and the national speed
// coefficient. With `solo`, only that race is passed, its stamp written
// with its rows.
void suelo(Plain& p, const Reglas& r, const QString& solo = {}) {
    const auto& o = r.o;
    QHash<QString, Socio> socios;
    if (o.claves) {
        socios = leerSocios(p);
    }
    struct Carrera {
        qint64 rid;
        QString codigo, conasofe, coadujov, mcampto, nsector;
        std::optional<double> palomas, ciento;
        bool conasofeNulo = false, coadujovNulo = false;
    };
    std::vector<Carrera> carreras;
    sqlite3_stmt* rc = p.prepare(
        "SELECT rowid, cocodigo, nsector, copalomas, cociento, conasofe, coadujov, mcampto "
        "FROM concurso ORDER BY cocodigo");
    while (benchkit::step(rc) == SQLITE_ROW) {
        Carrera c{sqlite3_column_int64(rc, 0),
                  benchkit::columnText(rc, 1),
                  benchkit::columnText(rc, 5),
                  benchkit::columnText(rc, 6),
                  benchkit::columnText(rc, 7),
                  benchkit::columnText(rc, 2),
                  {},
                  {}};
        if (sqlite3_column_type(rc, 3) != SQLITE_NULL) {
            c.palomas = sqlite3_column_double(rc, 3);
        }
        if (sqlite3_column_type(rc, 4) != SQLITE_NULL) {
            c.ciento = sqlite3_column_double(rc, 4);
        }
        c.conasofeNulo = sqlite3_column_type(rc, 5) == SQLITE_NULL;
        c.coadujovNulo = sqlite3_column_type(rc, 6) == SQLITE_NULL;
        carreras.push_back(c);
    }
    sqlite3_finalize(rc);
    if (!solo.isEmpty()) {
        std::erase_if(carreras, [&](const Carrera& c) { return c.codigo != solo; });
    }
    sqlite3_stmt* sel = p.prepare(
        "SELECT rowid, socio, comprobacion, velocidad, distancia, provi, coeficiente, veinte, "
        "desid, desip, desir FROM coldeta WHERE codigo = ?");
    sqlite3_stmt* ur = p.prepare("UPDATE concurso SET cocercano = ?, colejano = ?, "
                                 "comodalidad = ?, copalreales = ?, copalclasf = ? "
                                 "WHERE rowid = ?");
    sqlite3_stmt* limpiar =
        p.prepare("UPDATE coldeta SET provi = 0, coeficiente = 0, veinte = '', desid = '', "
                  "desip = '', desir = '' WHERE rowid = ?");
    // One update per set of marks a row takes, prepared when first met.
    std::array<sqlite3_stmt*, 1 << kColumnas> updates{};
    const char* const nombres[] = {"desid", "desip", "desir", "macom", "Norva"};
    const auto update = [&](int marcas) {
        sqlite3_stmt*& u = updates[static_cast<size_t>(marcas)];
        if (!u) {
            std::string sql = "UPDATE coldeta SET coeficiente = ?, veinte = ?, nasofe = ?, "
                              "adujov = ?, provi = ?";
            sql += o.coeficienten ? ", coeficienten = ?" : "";
            sql += o.claves ? ", grupon = ?, grupor = ?, grupos = ?" : "";
            for (int k = 0; k < kColumnas; ++k) {
                if (marcas & (1 << k)) {
                    sql.append(", ").append(nombres[k]).append(" = ?");
                }
            }
            u = p.prepare((sql + " WHERE rowid = ?").c_str());
        }
        return u;
    };
    struct Fila {
        qint64 rid;
        QString socio, clave, desid;
        bool sinSocio;
        std::optional<double> velocidad, distancia;
        double hora;
    };
    const bool topeNacional = r.e.tcampto.startsWith(u'P');
    for (const Carrera& c : carreras) {
        p.exec("BEGIN");
        bindText(sel, 1, c.codigo);
        std::vector<Fila> filas;
        while (benchkit::step(sel) == SQLITE_ROW) {
            if (!llegada(sel, 2)) {
                bool marcada = false;
                for (int i = 5; i <= 6; ++i) {
                    marcada = marcada || (sqlite3_column_type(sel, i) != SQLITE_NULL &&
                                          sqlite3_column_double(sel, i) != 0);
                }
                for (int i = 7; i <= 10; ++i) {
                    marcada = marcada || (sqlite3_column_type(sel, i) != SQLITE_NULL &&
                                          sqlite3_column_bytes(sel, i) > 0);
                }
                if (marcada) {
                    sqlite3_bind_int64(limpiar, 1, sqlite3_column_int64(sel, 0));
                    benchkit::step(limpiar);
                    sqlite3_reset(limpiar);
                }
                continue;
            }
            Fila f{sqlite3_column_int64(sel, 0),
                   benchkit::columnText(sel, 1),
                   {},
                   benchkit::columnText(sel, 8),
                   sqlite3_column_type(sel, 1) == SQLITE_NULL,
                   {},
                   {},
                   benchkit::checkMinutes(benchkit::columnText(sel, 2))};
            f.clave = f.socio;
            while (f.clave.endsWith(u' ')) {
                f.clave.chop(1);
            }
            f.clave = f.clave.toCaseFolded();
            if (sqlite3_column_type(sel, 3) != SQLITE_NULL) {
                f.velocidad = sqlite3_column_double(sel, 3);
            }
            if (sqlite3_column_type(sel, 4) != SQLITE_NULL) {
                f.distancia = sqlite3_column_double(sel, 4);
            }
            filas.push_back(std::move(f));
        }
        sqlite3_reset(sel);
        // Fastest first (a row without speed last), equal speeds by the
        // earlier check, then as stored.
        std::stable_sort(filas.begin(), filas.end(), [](const Fila& x, const Fila& y) {
            if (x.velocidad != y.velocidad) {
                return x.velocidad.value_or(-INFINITY) > y.velocidad.value_or(-INFINITY);
            }
            return x.hora < y.hora;
        });
        const int n = static_cast<int>(filas.size());
        double cercano = 0, lejano = 0, suma = 0;
        int medidas = 0;
        for (const Fila& f : filas) {
            if (f.distancia) {
                cercano = medidas == 0 ? *f.distancia : std::min(cercano, *f.distancia);
                lejano = std::max(lejano, *f.distancia);
                suma += *f.distancia;
                ++medidas;
            }
        }
        QString modalidad(12, u' ');
        if (medidas > 0) {
            const double media = redondeoPar(suma / medidas);
            modalidad = (media < o.velocidadDesde ? QString()
                         : media < 300000         ? u"Velocidad"_s
                         : media < 500000         ? u"Medio Fondo"_s
                         : media <= 700000        ? u"Fondo"_s
                                                  : u"Gran Fondo"_s)
                            .leftJustified(12, u' ');
        }
        const double palomas = c.palomas.value_or(0);
        const double porcentaje = o.ciento30Nacional && c.conasofe == u"N" ? 30
                                  : c.ciento                               ? redondeoPar(*c.ciento)
                                                                           : 0;
        const double x = porcentaje * palomas / 100;
        const double clasif = x > n ? n : redondeoPar(x);
        sqlite3_bind_double(ur, 1, n ? cercano : 0);
        sqlite3_bind_double(ur, 2, n ? lejano : 0);
        if (n) {
            bindText(ur, 3, modalidad);
        } else {
            sqlite3_bind_null(ur, 3);
        }
        sqlite3_bind_int(ur, 4, n);
        sqlite3_bind_double(ur, 5, n ? clasif : 0);
        sqlite3_bind_int64(ur, 6, c.rid);
        benchkit::step(ur);
        sqlite3_reset(ur);

        // The walk: rows without a member first, then the members in the
        // order of their fastest rows, each one's rows fastest first.
        std::vector<size_t> orden;
        {
            QHash<QString, size_t> grupo;
            std::vector<std::vector<size_t>> grupos(1);
            for (size_t i = 0; i < filas.size(); ++i) {
                if (filas[i].sinSocio) {
                    grupos[0].push_back(i);
                    continue;
                }
                auto g = grupo.constFind(filas[i].clave);
                if (g == grupo.cend()) {
                    g = grupo.insert(filas[i].clave, grupos.size());
                    grupos.emplace_back();
                }
                grupos[*g].push_back(i);
            }
            for (const auto& g : grupos) {
                orden.insert(orden.end(), g.begin(), g.end());
            }
        }
        std::vector<const Bloque*> activos;
        for (const Bloque& b : r.bloques) {
            if (una(b.clases, c.conasofe) && una(b.edades, c.coadujov) &&
                (b.mcampto == nullptr ||
                 (b.recortado ? c.mcampto.trimmed() : c.mcampto) == QLatin1StringView(b.mcampto))) {
                activos.push_back(&b);
            }
        }
        std::vector<std::array<std::optional<QString>, kColumnas>> marcas(filas.size());
        int enSocio = 0;
        for (size_t k = 0; k < orden.size(); ++k) {
            const Fila& f = filas[orden[k]];
            const bool mismo = k > 0 && !f.sinSocio && !filas[orden[k - 1]].sinSocio &&
                               f.socio == filas[orden[k - 1]].socio;
            enSocio = mismo ? enSocio + 1 : 1;
            for (const Bloque* b : activos) {
                const int cupo = b->cupo ? r.e.cupos.*(b->cupo) : b->fijo;
                const bool dentro = (!b->cupo && b->fijo < 0) || enSocio <= cupo;
                for (const Marca& m : b->marcas) {
                    if (m.columna >= 0) {
                        const char* v = dentro ? m.dentro : m.fuera;
                        marcas[orden[k]][static_cast<size_t>(m.columna)] =
                            v ? QString::fromLatin1(v) : r.e.confdesE;
                    }
                }
            }
        }

        // The keys' set by the race's sector (a sector that is no whole
        // number keys none).
        int conjunto = -1;
        if (o.claves) {
            const QString t = c.nsector.trimmed();
            bool ok = t.isEmpty();
            const double v = ok ? 1 : QLocale::c().toDouble(t, &ok);
            if (ok && v == std::floor(v) && v >= 1 && v <= 5) {
                conjunto = static_cast<int>(v) - 1;
            }
        }
        const double mejor = n ? filas.front().velocidad.value_or(0) : 0;
        const bool tope = o.topeTodas || (c.conasofe == u"N" && topeNacional);
        int puesto = 0;
        std::optional<double> anterior;
        for (size_t i = 0; i < filas.size(); ++i) {
            const Fila& f = filas[i];
            if (!(i > 0 && f.velocidad && anterior && *f.velocidad == *anterior)) {
                puesto = static_cast<int>(i) + 1;
            }
            anterior = f.velocidad;
            int bits = 0;
            for (int k = 0; k < kColumnas; ++k) {
                bits |= marcas[i][static_cast<size_t>(k)] ? 1 << k : 0;
            }
            sqlite3_stmt* u = update(bits);
            int k = 0;
            const double distancia = f.distancia.value_or(0);
            double coef = 0;
            if (cercano * palomas != 0 && distancia > 0) {
                const double divisor = tope && palomas > 500 ? 500 : palomas;
                coef = benchkit::rounded(puesto * 1000.0 / (divisor * distancia / 1000.0), 4);
            }
            sqlite3_bind_double(u, ++k, coef);
            bindText(u, ++k, puesto <= clasif ? u"S"_s : u" "_s);
            if (c.conasofeNulo) {
                sqlite3_bind_null(u, ++k);
            } else {
                bindText(u, ++k, c.conasofe);
            }
            if (c.coadujovNulo) {
                sqlite3_bind_null(u, ++k);
            } else {
                bindText(u, ++k, c.coadujov);
            }
            sqlite3_bind_int(u, ++k, puesto);
            if (o.coeficienten) {
                const bool designada = c.conasofe == u"N" && f.desid == u"D" && mejor > 0;
                sqlite3_bind_double(u, ++k, designada ? f.velocidad.value_or(0) * 1000 / mejor : 0);
            }
            if (o.claves) {
                const auto s = f.sinSocio ? socios.cend() : socios.constFind(f.clave);
                for (int j = 0; j < 3; ++j) {
                    if (s == socios.cend()) {
                        sqlite3_bind_null(u, ++k);
                    } else if (conjunto < 0) {
                        sqlite3_bind_null(u, ++k);
                    } else {
                        bindText(u, ++k,
                                 s->zona.value_or(QString()) +
                                     s->campos[static_cast<size_t>(conjunto * 3 + j)]);
                    }
                }
            }
            for (int m = 0; m < kColumnas; ++m) {
                if (const auto& v = marcas[i][static_cast<size_t>(m)]) {
                    bindText(u, ++k, *v);
                }
            }
            sqlite3_bind_int64(u, ++k, f.rid);
            benchkit::step(u);
            sqlite3_reset(u);
        }
        if (!solo.isEmpty()) {
            sqlite3_stmt* sello = p.prepare("INSERT OR REPLACE INTO tirsel_stamps (pass, item, "
                                            "stamp) VALUES ('actualizacion', ?, ?)");
            bindText(sello, 1, c.codigo);
            bindText(sello, 2, QString(64, u'0'));
            benchkit::step(sello);
            sqlite3_finalize(sello);
        }
        p.exec("COMMIT");
    }
    sqlite3_finalize(sel);
    sqlite3_finalize(ur);
    sqlite3_finalize(limpiar);
    for (sqlite3_stmt* u : updates) {
        sqlite3_finalize(u);
    }
}

// The columns the pass writes: of the race's pigeon rows, and of the race.
#define FILA_PASADA                                                                                \
    "provi, coeficiente, coeficienten, veinte, nasofe, adujov, grupon, grupor, grupos, desid, "    \
    "desip, desir, macom, Norva"
#define CONCURSO_PASADO "cocercano, colejano, comodalidad, copalreales, copalclasf"

// The program's pass; a race it refuses fails the pass with its message.
void pasar(const campeonatos::actualizacion::Resultado& r) {
    if (!r.fallidas.isEmpty()) {
        benchkit::refused(campeonatos::actualizacion::textoAviso(r));
    }
    benchmark::DoNotOptimize(r.carreras);
}

// What the pass wrote: the columns it writes of every pigeon row and race
// (of one race's, with `carrera`).
QStringList pasado(const QString& file, const QString& carrera = {}) {
    std::string fila, concurso;
    if (!carrera.isEmpty()) {
        const std::string codigo = carrera.toStdString(); // a race code: no quote in it
        fila.append("codigo = '").append(codigo).append("'");
        concurso.append("cocodigo = '").append(codigo).append("'");
    }
    return made::tableRows(file, "coldeta", "codigo, rowid, " FILA_PASADA, fila) +
           made::tableRows(file, "concurso", "cocodigo, " CONCURSO_PASADO, concurso);
}

// Every round passes the season as the copy held it: before each side the
// columns the pass writes are set back, and the stamps forgotten.
benchkit::Pair pase(campeonatos::actualizacion::Generacion g, const char* nombre) {
    auto c = copia(QString::fromLatin1(nombre));
    auto antes = std::make_shared<benchkit::SetBack>(c->pal.path());
    antes->keep("coldeta", FILA_PASADA);
    antes->keep("concurso", CONCURSO_PASADO);
    campeonatos::actualizacion::Entrada e;
    e.generacion = g;
    e.tcampto = u"Peninsular"_s;
    e.confdesE = u"D"_s;
    e.zczs = u"N"_s;
    e.claseConcursoRegional = u"S"_s;
    e.cupos = clasificacion::leerCupos(c->pal);
    return {[c, antes] {
                (*antes)();
                olvidarSellos(antes->plain());
            },
            [c, e] { pasar(campeonatos::actualizacion::ActualizarCamptos(c->pal, e)); },
            [c, r = reglas(e)] { suelo(*c->plano, r); },
            0,
            [c] { return pasado(c->pal.path()); },
            [c] { return pasado(c->pal.path()); }};
}

// The menu's pass on a season it passed before, through the program's state
// as the menu calls it (the configuration of Config.mdb, the counts of the
// season). With `cambiada`, one arrival of the largest race is written
// before each side (the same value again: its stamp goes, its rows stay).
// Before that the race's columns the pass writes are set back to what the
// copy held before the menu's first opening: figures neither side writes,
// so each side rewrites the race.
benchkit::Pair menu(const char* nombre, bool cambiada) {
    const QString folder = benchkit::copyInstallation(QString::fromLatin1(nombre));
    struct Menu {
        std::unique_ptr<benchkit::Program> programa;
        std::unique_ptr<Plain> plano, config;
        std::unique_ptr<benchkit::SetBack> antes;
        QString carrera;
        Reglas reglas;
    };
    auto m = std::make_shared<Menu>();
    m->programa = std::make_unique<benchkit::Program>(folder);
    ProgramState& s = m->programa->state();
    const QString file = benchkit::seasonIn(folder);
    s.dbPal = db::Database::open(file);
    s.dbConfig = db::Database::open(folder + u"/Datos/Config.mdb"_s);
    m->carrera = benchkit::largestRace(s.dbPal);
    if (cambiada) {
        m->antes = std::make_unique<benchkit::SetBack>(file);
        m->antes->keep("coldeta", FILA_PASADA, "codigo", m->carrera);
        m->antes->keep("concurso", CONCURSO_PASADO, "cocodigo", m->carrera);
    }
    using campeonatos::actualizacion::Generacion;
    // The season as the menu's first opening leaves it.
    pasar(campeonatos::actualizacion::ActualizarCamptos(s, Generacion::Desde2022));
    m->plano = std::make_unique<Plain>(file);
    m->config = std::make_unique<Plain>(folder + u"/Datos/Config.mdb"_s);
    // The pass's input as the menu gives it: the configuration's settings,
    // the championship's regional class and the season's counts.
    campeonatos::actualizacion::Entrada e;
    e.generacion = Generacion::Desde2022;
    e.claseConcursoRegional = s.campeonato.ClaseConcursoRegional;
    sqlite3_stmt* q = m->config->prepare("SELECT tcampto, confdesE, zczs FROM config");
    if (benchkit::step(q) == SQLITE_ROW) {
        e.tcampto = benchkit::columnText(q, 0);
        e.confdesE = benchkit::columnText(q, 1);
        e.zczs = benchkit::columnText(q, 2);
    }
    sqlite3_finalize(q);
    e.cupos = clasificacion::leerCupos(s.dbPal);
    m->reglas = reglas(e);
    std::function<void()> preparar;
    if (cambiada) {
        preparar = [m] {
            (*m->antes)();
            sqlite3_stmt* u = m->antes->plain().prepare(
                "UPDATE coldeta SET velocidad = velocidad WHERE rowid = (SELECT min(rowid) "
                "FROM coldeta WHERE codigo = ?)");
            bindText(u, 1, m->carrera);
            benchkit::step(u);
            sqlite3_finalize(u);
        };
    }
    benchkit::Pair pair{preparar,
                        [m] {
                            pasar(campeonatos::actualizacion::ActualizarCamptos(
                                m->programa->state(), Generacion::Desde2022));
                        },
                        [m, cambiada] {
                            leerSellos(*m->plano, *m->config);
                            if (cambiada) {
                                suelo(*m->plano, m->reglas, m->carrera);
                            }
                        }};
    // Unchanged, the menu writes nothing; with one race changed, that race.
    if (cambiada) {
        pair.layerMade = [m, file] { return pasado(file, m->carrera); };
        pair.floorMade = pair.layerMade;
    }
    return pair;
}

} // namespace

int main(int argc, char** argv) {
    using campeonatos::actualizacion::Generacion;
    benchkit::addPass(
        "championship update pass of the season, from 2022", benchkit::kNearFloor,
        [] { return pase(Generacion::Desde2022, "actualizacion22"); }, 3);
    benchkit::addPass(
        "championship update pass of the season, 2010-2013", benchkit::kNearFloor,
        [] { return pase(Generacion::De2010a2013, "actualizacion10"); }, 3);
    benchkit::addPass(
        "championship update pass of the season, before 2009", benchkit::kNearFloor,
        [] { return pase(Generacion::Antes2009, "actualizacion09"); }, 3);
    benchkit::addPass("championship menu, unchanged season", benchkit::nearFloorAnd(1),
                      [] { return menu("menu-sin-cambios", false); });
    benchkit::addPass("championship menu, one race changed", benchkit::kNearFloor,
                      [] { return menu("menu-una-carrera", true); });
    return benchkit::runMain(argc, argv);
}
