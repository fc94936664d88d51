// The speed points of the national adults championship over the generated
// federation season: every designated prize of the national adult races
// (the update pass's marks, stamped on a copy: each arrival of a national
// race within the prizes, a third of them designated) scored against the
// fastest arrival of its race and group. The floor reads the same: the
// counted rows once, the members' groups, the clubs' zones and the races'
// classes once, and per race one grouped maximum of the arrivals by group,
// on the same index.

#include "bench/harness/Harness.h"
#include "championships/comun/ClaveGrupo.h"
#include "championships/comun/DatosTemporada.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"

#include <QFileInfo>
#include <memory>
#include <sqlite3.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using benchkit::Plain;

const char* const kSeleccion =
    "SELECT socio, codigo, velocidad FROM coldeta WHERE veinte = 'S' AND adujov = 'A' AND "
    "nasofe = 'N' AND desid = 'D' ORDER BY socio, codigo";

struct Copia {
    db::Database pal;
    std::unique_ptr<Plain> plano;
    qint64 contados = 0;
};

std::shared_ptr<Copia> copia() {
    static std::shared_ptr<Copia> c = [] {
        const QString folder = benchkit::copyInstallation(u"campeonatos"_s);
        const QString file =
            folder + u"/Datos/"_s + QFileInfo(benchkit::installation().seasonFile).fileName();
        auto k = std::make_shared<Copia>();
        k->plano = std::make_unique<Plain>(file);
        k->plano->exec(
            "UPDATE coldeta SET veinte = 'S', nasofe = 'N', adujov = 'A', desid = "
            "CASE WHEN rowid % 3 = 0 THEN 'D' ELSE '' END WHERE codigo IN (SELECT cocodigo FROM "
            "concurso WHERE conasofe = 'N') AND comprobacion IS NOT NULL AND trim(comprobacion) "
            "NOT IN ('', '00:00:00', ':  :')");
        k->plano->exec("UPDATE concurso SET mcampto = CASE abs(random()) % 3 WHEN 0 THEN 'F' "
                       "WHEN 1 THEN 'V' ELSE 'G' END WHERE conasofe = 'N'");
        k->pal = db::Database::open(file);
        // The index the layer keeps for its grouped maximum, there for both sides.
        k->pal.ensureIndex(u"coldeta"_s, QStringList{u"codigo"_s, u"grupon"_s});
        sqlite3_stmt* n = k->plano->prepare(
            "SELECT count(*) FROM coldeta WHERE veinte = 'S' AND desid = 'D' AND nasofe = 'N'");
        if (sqlite3_step(n) == SQLITE_ROW) {
            k->contados = sqlite3_column_int64(n, 0);
        }
        sqlite3_finalize(n);
        return k;
    }();
    return c;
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
        e.ano = 2021;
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
    const auto leer = [](sqlite3_stmt* s) {
        std::vector<QString> v;
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(s); ++i) {
                v.push_back(benchkit::columnText(s, i));
            }
        }
        sqlite3_finalize(s);
        return v;
    };
    benchmark::DoNotOptimize(leer(p.prepare(
        "SELECT slicencia, sclub, zonas, grupon, gruponF, gruponGF, grupons4, grupons5 FROM "
        "socios")));
    benchmark::DoNotOptimize(leer(p.prepare("SELECT ccodigo, czona FROM club")));
    benchmark::DoNotOptimize(leer(p.prepare("SELECT cocodigo, mcampto, nsector FROM concurso")));
    std::vector<QString> carreras;
    sqlite3_stmt* sel = p.prepare(kSeleccion);
    while (sqlite3_step(sel) == SQLITE_ROW) {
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
        while (sqlite3_step(max) == SQLITE_ROW) {
            benchmark::DoNotOptimize(benchkit::columnText(max, 0));
            benchmark::DoNotOptimize(sqlite3_column_double(max, 1));
        }
        sqlite3_reset(max);
    }
    sqlite3_finalize(max);
}

benchkit::Pair puntos() {
    auto c = copia();
    return {{}, [c] { capa(*c); }, [c] { suelo(*c); }};
}

} // namespace

int main(int argc, char** argv) {
    benchkit::addPass("championship speed points, national adults of the season", {2, 0}, puntos);
    return benchkit::runMain(argc, argv);
}
