// The clock pigeon-stock store on the generated federation season (200,000
// pigeons): a stock of 1,000 pigeons stored as one member's, half of them
// rings the season holds under other members (moved to him), half new. Its
// floor does the same lookups and writes with plain SQLite: per ring one
// lookup of another owner, one of the ring, then one update or insert, all
// in one transaction. The rows a round changes are put back before the next;
// the pigeons both sides left are compared before the rounds.

#include "bench/Made.h"
#include "bench/harness/Harness.h"
#include "clocks/existencias/Existencias.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"

#include <QFileInfo>
#include <QStringList>
#include <memory>
#include <sqlite3.h>
#include <string>

using namespace Qt::StringLiterals;

namespace {

using benchkit::Plain;
using existencias::FilaExistencia;

QString temporadaDe(const QString& folder) {
    return benchkit::seasonIn(folder);
}

struct Existencias {
    db::Database pal;
    std::unique_ptr<Plain> plano;
    std::unique_ptr<benchkit::SetBack> antes;
    QList<FilaExistencia> filas;
    existencias::ContextoGrabacion contexto;
};

constexpr int kPalomas = 1000;

// The pigeons a side moves take back their owner and the ones it adds go,
// before each side, by a connection of neither side.
std::unique_ptr<benchkit::SetBack> guardar(const QString& file, const QStringList& tenidas) {
    auto antes = std::make_unique<benchkit::SetBack>(file);
    antes->dropAdded("paloma");
    antes->keepWhere("paloma", "psocio, pclub, psexo, pcolor, psnombre, pais, chip",
                     "panilla IN (" +
                         QStringList(tenidas.size(), u"?"_s).join(u", "_s).toStdString() + ")",
                     tenidas);
    return antes;
}

void suelo(Existencias& e) {
    Plain& p = *e.plano;
    const existencias::Variante& v = existencias::variante(existencias::Origen::Bricon);
    const QString socio = e.contexto.socio.licencia;
    QStringList anillas;
    for (const FilaExistencia& f : e.filas) {
        anillas << existencias::anillaGrabada(f, v);
    }
    sqlite3_stmt* ajena =
        p.prepare("SELECT 1 FROM paloma WHERE panilla = ? AND psocio <> ? LIMIT 1");
    int ajenas = 0;
    for (const QString& a : anillas) {
        benchkit::bindText(ajena, 1, a);
        benchkit::bindText(ajena, 2, socio);
        ajenas += benchkit::step(ajena) == SQLITE_ROW;
        sqlite3_reset(ajena);
    }
    sqlite3_finalize(ajena);
    benchmark::DoNotOptimize(ajenas);
    p.exec("BEGIN");
    sqlite3_stmt* existe = p.prepare("SELECT 1 FROM paloma WHERE panilla = ? LIMIT 1");
    sqlite3_stmt* cambia =
        p.prepare("UPDATE paloma SET psocio = ?, pclub = ?, psexo = ?, psnombre = ?, pais = ?, "
                  "pcolor = iif(? = '', pcolor, ?), chip = iif(? = '', chip, ?) WHERE panilla = ?");
    sqlite3_stmt* nueva = p.prepare(
        "INSERT INTO paloma (psocio, pclub, psexo, pcolor, ppadre, pmadre, pobserv, panilla, "
        "psnombre, pfechanac, pais, chip) VALUES (?, ?, ?, ?, '', '', '', ?, ?, '', ?, ?)");
    for (qsizetype i = 0; i < e.filas.size(); ++i) {
        const FilaExistencia& f = e.filas[i];
        benchkit::bindText(existe, 1, anillas[i]);
        const bool hay = benchkit::step(existe) == SQLITE_ROW;
        sqlite3_reset(existe);
        // The row's values trimmed, as the store keeps them.
        const QString club = e.contexto.socio.club.trimmed(), nombre = e.contexto.socio.nombreDueno,
                      color = f.color.trimmed(), chip = f.chip.trimmed(), pais = f.pais.trimmed(),
                      sexo = f.sexo.trimmed();
        if (hay) {
            const QStringList vals{socio, club,  sexo, nombre, pais,
                                   color, color, chip, chip,   anillas[i]};
            for (int c = 0; c < vals.size(); ++c) {
                benchkit::bindText(cambia, c + 1, vals[c]);
            }
            benchkit::step(cambia);
            sqlite3_reset(cambia);
        } else {
            const QStringList vals{socio, club, sexo, color, anillas[i], nombre, pais, chip};
            for (int c = 0; c < vals.size(); ++c) {
                benchkit::bindText(nueva, c + 1, vals[c]);
            }
            benchkit::step(nueva);
            sqlite3_reset(nueva);
        }
    }
    sqlite3_finalize(existe);
    sqlite3_finalize(cambia);
    sqlite3_finalize(nueva);
    p.exec("COMMIT");
}

// Every pigeon each side left, in ring order.
QStringList palomas(const Existencias& e) {
    return made::inBlocks(
        made::queryRows(e.pal.path(), {"SELECT * FROM paloma ORDER BY panilla, rowid"}));
}

benchkit::Pair existenciasReloj() {
    const QString folder = benchkit::copyInstallation(u"clocks-stock"_s);
    auto e = std::make_shared<Existencias>();
    e->pal = db::Database::open(temporadaDe(folder));
    e->pal.ensureIndex(u"paloma"_s, u"panilla"_s);
    QString socio;
    {
        db::Reader r = e->pal.read(u"select slicencia from socios order by slicencia"_s);
        r.next();
        socio = r.text(0);
    }
    e->contexto.socio = existencias::buscarSocio(e->pal, socio);
    QStringList tenidas;
    {
        db::Reader r =
            e->pal.read(u"select panilla from paloma where psocio <> ? and panilla like '__-%' "
                        "order by panilla"_s,
                        {socio});
        for (int n = 0; tenidas.size() < kPalomas / 2 && r.next(); ++n) {
            if (n % 97 == 0) {
                tenidas << r.text(0).trimmed();
            }
        }
    }
    for (const QString& a : tenidas) {
        e->filas << FilaExistencia{u"Esp"_s, a, u"Macho"_s, u" "_s, u"CHIP"_s};
    }
    for (int i = 0; e->filas.size() < kPalomas; ++i) {
        e->filas << FilaExistencia{u"Esp"_s, u"98-%1"_s.arg(1000000 + i), u"Hembra"_s, u" "_s,
                                   u""_s};
    }
    e->plano = std::make_unique<Plain>(temporadaDe(folder));
    e->antes = guardar(temporadaDe(folder), tenidas);
    return {[e] { (*e->antes)(); },
            [e] {
                const auto r = existencias::grabarPalomasReloj(
                    e->pal, e->filas, existencias::Origen::Bricon, e->contexto,
                    [](const QStringList&) { return true; });
                benchmark::DoNotOptimize(r.contadas);
            },
            [e] { suelo(*e); },
            0,
            [e] { return palomas(*e); },
            [e] { return palomas(*e); }};
}

} // namespace

int main(int argc, char** argv) {
    benchkit::addPass("clocks: a stock of 1,000 pigeons stored into the season",
                      benchkit::kNearFloor, existenciasReloj);
    return benchkit::runMain(argc, argv);
}
