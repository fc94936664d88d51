// The member list's census prints on the generated federation season: the
// census register forms of every member (one censo line per pigeon) and the
// census summary of every member, beside their floor: the same rows read and
// written with plain SQLite, in one transaction each; and the season lists of
// the national races, read and laid by both sides. Before the rounds the
// staging rows each side wrote, or the lists' rows, are compared.

#include "bench/Made.h"
#include "bench/harness/Harness.h"
#include "listings/members/CensosSocios.h"
#include "listings/participation/Envios.h"
#include "platform/db/Collation.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <unordered_set>

using namespace Qt::StringLiterals;

namespace {

using benchkit::Plain;

struct Copia {
    QString informeFichero;
    db::Database pal, informe;
    std::unique_ptr<Plain> plano, planoInforme;
    std::vector<listados::FilaSocios> filas;
};

std::shared_ptr<Copia> copia(const QString& nombre) {
    const QString folder = benchkit::copyInstallation(nombre);
    const QString file = benchkit::seasonIn(folder);
    auto c = std::make_shared<Copia>();
    c->pal = db::Database::open(file);
    c->informeFichero = folder + u"/Datos/Informe.mdb"_s;
    c->informe = db::Database::open(c->informeFichero);
    c->plano = std::make_unique<Plain>(file);
    c->planoInforme = std::make_unique<Plain>(folder + u"/Datos/Informe.mdb"_s);
    // Every member as the list shows it, each with pigeons.
    db::Reader rd = c->pal.read(u"select slicencia, snombre, licnac from socios"_s);
    while (rd.next()) {
        listados::FilaSocios f;
        f.clave = rd.text(0).trimmed();
        for (int i = 0; i < listados::kColumnasSocio; ++i) {
            f.columnas << QString();
        }
        f.columnas[listados::cNombre] = rd.text(1);
        f.columnas[listados::cLicNac] = rd.text(2);
        f.columnas[listados::cPalomas] = u"1"_s;
        c->filas.push_back(std::move(f));
    }
    return c;
}

// The census register forms with plain SQLite: the members' columns the form
// prints by licence, the clubs' names and every pigeon in ring order read
// once; one censo row of the form's values written per pigeon of a listed
// member, in one transaction.
void sueloCensos(Plain& pal, Plain& informe, const std::vector<listados::FilaSocios>& filas) {
    struct Socio {
        QString licnac, sdni, snombre, sclub, liccon2, calle, poblap, provinp;
    };
    const auto clave = [](const QString& t) { return t.trimmed().toUpper(); };
    QHash<QString, Socio> socios;
    sqlite3_stmt* s = pal.prepare("SELECT slicencia, licnac, sdni, snombre, sclub, liccon2, "
                                  "callep, poblap, provinp FROM socios ORDER BY slicencia "
                                  "COLLATE JET");
    while (benchkit::step(s) == SQLITE_ROW) {
        const auto t = [s](int i) { return benchkit::columnText(s, i); };
        const QString callep = t(6);
        const qsizetype barra = callep.indexOf(u'/');
        socios.insert(clave(t(0)), {t(1), t(2), t(3).trimmed(), t(4).trimmed(), t(5).trimmed(),
                                    barra < 0 ? callep : callep.mid(barra + 1), t(7), t(8)});
    }
    sqlite3_finalize(s);
    QHash<QString, QString> clubes;
    s = pal.prepare("SELECT ccodigo, cnombre FROM club");
    while (benchkit::step(s) == SQLITE_ROW) {
        clubes.insert(clave(benchkit::columnText(s, 0)), benchkit::columnText(s, 1));
    }
    sqlite3_finalize(s);
    struct Paloma {
        QString anilla, pais, color, sexo;
    };
    QHash<QString, std::vector<Paloma>> palomas;
    s = pal.prepare("SELECT psocio, panilla, pais, pcolor, psexo FROM paloma ORDER BY panilla "
                    "COLLATE JET");
    while (benchkit::step(s) == SQLITE_ROW) {
        const auto t = [s](int i) { return benchkit::columnText(s, i); };
        palomas[clave(t(0))].push_back({t(1), t(2), t(3), t(4)});
    }
    sqlite3_finalize(s);

    informe.exec("BEGIN");
    informe.exec("DELETE FROM censo");
    s = informe.prepare("INSERT INTO censo (club, lsocio1, nsocio1, lsocio2, nsocio2, DNI1, DNI2, "
                        "calle, poblacion, provincia, pais, color, sexo, numero, año, añoc, "
                        "orden, ordenp, total, pag, fecha) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const QString anoCenso = u"2025"_s;
    for (const listados::FilaSocios& f : filas) {
        const auto m = socios.constFind(clave(f.clave));
        const auto suyas = palomas.constFind(clave(f.clave));
        if (m == socios.cend() || suyas == palomas.cend()) {
            continue;
        }
        const auto pareja = socios.constFind(clave(m->liccon2));
        const bool hay = !m->liccon2.isEmpty() && pareja != socios.cend();
        const QString fecha = u"En "_s + m->poblap + u" a 31 de Diciembre de "_s + anoCenso;
        benchkit::bindText(s, 1, clubes.value(clave(m->sclub)));
        benchkit::bindText(s, 2, m->licnac);
        benchkit::bindText(s, 3, m->snombre);
        benchkit::bindText(s, 4, hay ? pareja->licnac : QString());
        benchkit::bindText(s, 5, hay ? pareja->snombre : QString());
        benchkit::bindText(s, 6, m->sdni);
        benchkit::bindText(s, 7, hay ? pareja->sdni : QString());
        benchkit::bindText(s, 8, m->calle);
        benchkit::bindText(s, 9, m->poblap);
        benchkit::bindText(s, 10, m->provinp);
        benchkit::bindText(s, 16, anoCenso);
        sqlite3_bind_int(s, 18, 0);
        sqlite3_bind_int(s, 19, int(suyas->size()));
        benchkit::bindText(s, 21, fecha);
        int linea = 1;
        for (const Paloma& p : *suyas) {
            benchkit::bindText(s, 11, p.pais);
            benchkit::bindText(s, 12, p.color.left(12));
            benchkit::bindText(s, 13, p.sexo.left(1));
            benchkit::bindText(s, 14, p.anilla.mid(3));
            benchkit::bindText(s, 15, p.anilla.left(2));
            sqlite3_bind_int(s, 17, linea);
            sqlite3_bind_int(s, 20, listados::paginaRegistro(linea));
            benchkit::step(s);
            sqlite3_reset(s);
            ++linea;
        }
    }
    sqlite3_finalize(s);
    informe.exec("COMMIT");
}

// The rows a print left in its staging table of Informe, in their order.
std::function<QStringList()> hechas(const std::shared_ptr<Copia>& c, const char* sql) {
    return [c, sql] { return made::rows(c->informeFichero, sql); };
}

benchkit::Pair censos() {
    auto c = copia(u"listings-censos"_s);
    const auto hecho = hechas(c, "SELECT * FROM censo ORDER BY rowid");
    return {{},
            [c] {
                listados::Censos k;
                k.confano = 2026;
                listados::escribirCensos(c->informe, c->pal, k, c->filas);
            },
            [c] { sueloCensos(*c->plano, *c->planoInforme, c->filas); },
            0,
            hecho,
            hecho};
}

// The census summary with plain SQLite: each member's tandem mark and loft
// read once by licence; resumencenso emptied and one row written per row of
// the list, in its order, with the national federation, the member's
// national licence and name as the list holds them and his pigeons (the
// list's count, halved to the even number for a tandem), in one transaction.
void sueloResumen(Plain& pal, Plain& informe, const std::vector<listados::FilaSocios>& filas) {
    struct Socio {
        QString standen, callep, poblap;
    };
    const auto clave = [](const QString& t) { return t.trimmed().toUpper(); };
    QHash<QString, Socio> socios;
    sqlite3_stmt* s = pal.prepare("SELECT slicencia, standen, callep, poblap FROM socios ORDER BY "
                                  "slicencia COLLATE JET");
    while (benchkit::step(s) == SQLITE_ROW) {
        const QString k = clave(benchkit::columnText(s, 0));
        if (!socios.contains(k)) {
            socios.insert(k, {benchkit::columnText(s, 1), benchkit::columnText(s, 2),
                              benchkit::columnText(s, 3)});
        }
    }
    sqlite3_finalize(s);
    informe.exec("BEGIN");
    informe.exec("DELETE FROM resumencenso");
    s = informe.prepare("INSERT INTO resumencenso (fede, lsocio, club, socio, palomas, poblacion, "
                        "nclub, npalomas, ppalomar) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    benchkit::bindText(s, 1, QString::fromUtf16(listados::kFederacionNacional));
    sqlite3_bind_text(s, 3, "", 0, SQLITE_STATIC);
    sqlite3_bind_int(s, 7, int(std::min<size_t>(filas.size(), 32767)));
    for (const listados::FilaSocios& f : filas) {
        const auto m =
            f.clave.trimmed().isEmpty() ? socios.cend() : socios.constFind(clave(f.clave));
        const bool hay = m != socios.cend();
        const double pal = f.columnas[listados::cPalomas].trimmed().toDouble();
        const int palomas =
            int(std::nearbyint(hay && m->standen == u"Si"_s ? std::nearbyint(pal / 2) : pal));
        benchkit::bindText(s, 2, f.columnas[listados::cLicNac]);
        benchkit::bindText(s, 4, f.columnas[listados::cNombre]);
        sqlite3_bind_int(s, 5, palomas);
        benchkit::bindText(s, 6, hay ? m->callep : QString());
        sqlite3_bind_int(s, 8, palomas);
        benchkit::bindText(s, 9, hay ? m->poblap : QString());
        benchkit::step(s);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    informe.exec("COMMIT");
}

benchkit::Pair resumen() {
    auto c = copia(u"listings-resumen"_s);
    const auto hecho = hechas(c, "SELECT * FROM resumencenso ORDER BY rowid");
    return {{},
            [c] {
                listados::ResumenCenso r;
                listados::escribirResumenCenso(c->informe, c->pal, r, c->filas);
            },
            [c] { sueloResumen(*c->plano, *c->planoInforme, c->filas); },
            0,
            hecho,
            hecho};
}

// The season lists of one category read from a copy of the season: the
// members with their races and pigeons, the races with their zones; the
// floor reads the same rows in the same order and the names beside them.
struct Lectura {
    db::Database pal;
    std::unique_ptr<Plain> plano;
};

std::shared_ptr<Lectura> lectura(const QString& nombre) {
    const QString file = benchkit::seasonIn(benchkit::copyInstallation(nombre));
    auto c = std::make_shared<Lectura>();
    c->pal = db::Database::open(file, db::Database::Mode::ReadOnly);
    c->plano = std::make_unique<Plain>(file);
    return c;
}

// A list's rows as lines: each row's key and columns, then its rows below.
QString linea(const QString& clave, const QStringList& columnas) {
    return clave + u" | "_s + columnas.join(u" | "_s);
}

QStringList lineasEnvios(const std::vector<listados::SocioEnvios>& socios) {
    QStringList l;
    for (const listados::SocioEnvios& s : socios) {
        l << linea(s.socio.clave, s.socio.columnas);
        for (const listados::Fila& f : s.concursos) {
            l << u"  "_s + linea(f.clave, f.columnas);
        }
    }
    return l;
}

QStringList lineasZonas(const std::vector<listados::ConcursoZonas>& concursos) {
    QStringList l;
    for (const listados::ConcursoZonas& c : concursos) {
        l << linea(c.concurso.clave, c.concurso.columnas);
        for (const listados::Fila& z : c.zonas) {
            l << u"  "_s + linea(z.clave, z.columnas);
        }
    }
    return l;
}

// The first row of each code (trimmed, in capitals) of `sql`: its other columns.
QHash<QString, QStringList> primeros(Plain& p, const char* sql) {
    QHash<QString, QStringList> r;
    sqlite3_stmt* s = p.prepare(sql);
    const int n = sqlite3_column_count(s);
    while (benchkit::step(s) == SQLITE_ROW) {
        const QString k = benchkit::columnText(s, 0).trimmed().toUpper();
        if (!r.contains(k)) {
            QStringList v;
            for (int i = 1; i < n; ++i) {
                v << benchkit::columnText(s, i);
            }
            r.insert(k, v);
        }
    }
    sqlite3_finalize(s);
    return r;
}

// The pigeons per member with plain SQLite: the members' names, the clubs'
// short names and the races' names and kinds read once by code, then the
// national rows by member and race; each member's row (licence, name, club,
// club's name, the races' short numbers and pigeons) and one row per race of
// his, with its pigeons, laid as the rows go by.
QStringList sueloEnvios(Plain& p) {
    const auto socios = primeros(p, "SELECT slicencia, snombre FROM socios ORDER BY slicencia "
                                    "COLLATE JET");
    const auto clubes = primeros(p, "SELECT ccodigo, cnombrea FROM club ORDER BY ccodigo COLLATE "
                                    "JET");
    const auto concursos = primeros(p, "SELECT cocodigo, conombre, conasofe FROM concurso ORDER "
                                       "BY cocodigo COLLATE JET");
    const auto blanco = [](const QString& t) { return t.isEmpty() ? u" "_s : t; };
    sqlite3_stmt* s = p.prepare("SELECT socio, club, codigo FROM coldeta WHERE nasofe = 'N' "
                                "COLLATE JET ORDER BY socio COLLATE JET, codigo COLLATE JET");
    QStringList lineas;
    QString licencia, codigo, socio, cortos;
    QStringList carreras; // the member's races, each but its count
    std::vector<qint64> palomas;
    bool hay = false;
    const auto cerrar = [&] {
        if (hay) {
            QString cuentas;
            for (const qint64 n : palomas) {
                cuentas += u" "_s + QString::number(n);
            }
            lineas << socio + cortos + u" | "_s + cuentas;
            for (qsizetype i = 0; i < carreras.size(); ++i) {
                lineas << carreras[i] + QString::number(palomas[size_t(i)]);
            }
        }
        cortos.clear();
        carreras.clear();
        palomas.clear();
    };
    while (benchkit::step(s) == SQLITE_ROW) {
        const QString l = benchkit::columnText(s, 0).trimmed();
        const QString k = benchkit::columnText(s, 2).trimmed();
        if (!hay || l != licencia) {
            cerrar();
            hay = true;
            licencia = l;
            codigo.clear();
            const QString club = benchkit::columnText(s, 1).trimmed();
            socio = l + u" | "_s + l + u" | "_s + blanco(socios.value(l.toUpper()).value(0)) +
                    u" | "_s + club + u" | "_s + blanco(clubes.value(club.toUpper()).value(0)) +
                    u" | "_s;
        }
        if (palomas.empty() || k != codigo) {
            codigo = k;
            const QStringList datos = concursos.value(k.toUpper());
            carreras << u"  "_s + k + u" | "_s + k + u" | "_s + blanco(datos.value(0)) + u" | "_s +
                            blanco(datos.value(1)) + u" | "_s;
            palomas.push_back(0);
            cortos += u" "_s + k.mid(4, 1);
        }
        ++palomas.back();
    }
    sqlite3_finalize(s);
    cerrar();
    return lineas;
}

benchkit::Pair envios() {
    auto c = lectura(u"listings-envios"_s);
    auto hechas = std::make_shared<std::pair<QStringList, QStringList>>();
    return {{},
            [c, hechas] {
                hechas->first = lineasEnvios(
                    listados::enviosSocios(c->pal, listados::CategoriaEnvio::Nacional));
            },
            [c, hechas] { hechas->second = sueloEnvios(*c->plano); },
            0,
            [hechas] { return hechas->first; },
            [hechas] { return hechas->second; }};
}

// The members per zone with plain SQLite: the races, then their rows as the
// race index gives them, each zone's (grupon trimmed, alike as the engine
// compares texts) distinct licences (trimmed) kept in a hash and the zones
// of each race that has a national row put in the engine's order, each with
// its count and "*" below 10 members.
QStringList sueloZonas(Plain& p) {
    struct Zona {
        QString nombre;
        std::unordered_set<std::string> socios;
    };
    struct Carrera {
        QString codigo, nombre;
        std::map<std::string, Zona> zonas; // by the zone's trimmed text in capitals
        bool conClase = false;
    };
    std::vector<Carrera> carreras;
    QHash<QString, size_t> porCodigo;
    sqlite3_stmt* s = p.prepare("SELECT cocodigo, conombre FROM concurso WHERE conasofe = 'N' "
                                "COLLATE JET ORDER BY cocodigo COLLATE JET");
    while (benchkit::step(s) == SQLITE_ROW) {
        const QString k = benchkit::columnText(s, 0).trimmed();
        porCodigo.insert(k.toUpper(), carreras.size());
        carreras.push_back({k, benchkit::columnText(s, 1), {}, false});
    }
    sqlite3_finalize(s);
    s = p.prepare("SELECT codigo, grupon, socio, nasofe FROM coldeta WHERE codigo COLLATE JET IN "
                  "(SELECT cocodigo FROM concurso WHERE conasofe = 'N' COLLATE JET)");
    const auto texto = [s](int i) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
        return std::string(t ? t : "", size_t(sqlite3_column_bytes(s, i)));
    };
    const auto recortado = [](std::string t) {
        const auto blanco = [](char x) { return x == ' ' || (x >= '\t' && x <= '\r'); };
        while (!t.empty() && blanco(t.back())) {
            t.pop_back();
        }
        t.erase(t.begin(), std::find_if_not(t.begin(), t.end(), blanco));
        return t;
    };
    std::string codigo, grupo;
    Carrera* carrera = nullptr;
    Zona* zona = nullptr;
    bool primera = true;
    while (benchkit::step(s) == SQLITE_ROW) {
        const std::string k = texto(0);
        if (primera || k != codigo) {
            primera = false;
            codigo = k;
            const auto it = porCodigo.constFind(QString::fromStdString(k).trimmed().toUpper());
            carrera = it == porCodigo.cend() ? nullptr : &carreras[*it];
            zona = nullptr;
        }
        if (!carrera) {
            continue;
        }
        const std::string g = texto(1);
        if (!zona || g != grupo) {
            grupo = g;
            const std::string nombre = recortado(g);
            Zona& z = carrera->zonas[QString::fromStdString(nombre).toUpper().toStdString()];
            if (z.socios.empty()) {
                z.nombre = QString::fromStdString(nombre);
            }
            zona = &z;
        }
        zona->socios.insert(recortado(texto(2)));
        carrera->conClase = carrera->conClase || texto(3) == "N";
    }
    sqlite3_finalize(s);
    QStringList lineas;
    for (const Carrera& c : carreras) {
        lineas << c.codigo + u" | "_s + c.codigo + u" | "_s + c.nombre;
        if (!c.conClase) {
            continue;
        }
        std::vector<const Zona*> orden;
        for (const auto& [clave, z] : c.zonas) {
            orden.push_back(&z);
        }
        std::sort(orden.begin(), orden.end(), [](const Zona* a, const Zona* b) {
            const QByteArray x = a->nombre.toUtf8(), y = b->nombre.toUtf8();
            return db::collation::compareUtf8(x.constData(), int(x.size()), y.constData(),
                                              int(y.size())) < 0;
        });
        for (const Zona* z : orden) {
            const auto n = qsizetype(z->socios.size());
            lineas << u"  "_s + z->nombre + u" | "_s + z->nombre + u" | "_s + QString::number(n) +
                          u" | "_s + (n < 10 ? u"*"_s : u" "_s);
        }
    }
    return lineas;
}

benchkit::Pair zonas() {
    auto c = lectura(u"listings-zonas"_s);
    auto hechas = std::make_shared<std::pair<QStringList, QStringList>>();
    return {{},
            [c, hechas] {
                hechas->first = lineasZonas(
                    listados::zonasConcursos(c->pal, listados::CategoriaEnvio::Nacional));
            },
            [c, hechas] { hechas->second = sueloZonas(*c->plano); },
            0,
            [hechas] { return hechas->first; },
            [hechas] { return hechas->second; }};
}

} // namespace

int main(int argc, char** argv) {
    benchkit::addPass("member list: census register forms of every member", benchkit::kNearFloor,
                      [] { return censos(); });
    benchkit::addPass("member list: census summary of every member", benchkit::kNearFloor,
                      [] { return resumen(); });
    // The season lists read every national race's rows, so their time grows
    // with the season's: held to their floor alone (on the national season
    // the floor of the members per zone alone took more than a second).
    benchkit::addPass("season lists: national races' pigeons per member", benchkit::kNearFloor,
                      [] { return envios(); });
    benchkit::addPass("season lists: national races' members per zone", benchkit::kNearFloor,
                      [] { return zonas(); });
    return benchkit::runMain(argc, argv);
}
