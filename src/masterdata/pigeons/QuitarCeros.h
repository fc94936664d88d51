#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace db {
class Database;
}

// The leading-zero pass over the census and the season's race rows.
namespace pigeons {

struct ResultadoCeros {
    qint64 anillasCenso = 0;     // census rows whose ring changed
    qint64 anillasConcursos = 0; // race rows whose ring changed
    QStringList sinCambiar;      // rings left because their new form is taken
};

// Each stored ring without the leading zeros of its number (and trimmed), in
// `paloma` and then in `coldeta`, with numeric owner licences as their plain
// number under the owner rule; only rows that change are written, all in one
// transaction (on a failure nothing changes and db::Error is raised). A ring
// whose new form another pigeon already holds stays as it is in both tables,
// as does a race row whose race already holds the new form; those rings are
// listed. `paso` is told which pass runs (1 census, 2 race rows) and how far
// it has gone.
ResultadoCeros
quitarCeros(db::Database& pal,
            const std::function<void(int pase, qint64 hecho, qint64 total)>& paso = {});

} // namespace pigeons
