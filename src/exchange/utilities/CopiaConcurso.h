#pragma once

// A race of the working season copied under another code: its race row, its
// clubs' conditions and its pigeon rows, with the kind chosen for the copy.
// Nothing is computed again: times, speeds, places and marks travel as they
// stand. No widgets: the window Ccncs is a thin face over this.

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace db {
class Database;
}

namespace utilities {

// The kind box's names and the letter each gives the copy, in the box's order.
struct ClaseCopia {
    QString nombre;
    QString letra;
};
const QList<ClaseCopia>& clasesCopia();
// The letter of one of the nine names, compared exactly; nothing for any other text.
std::optional<QString> letraCopia(const QString& nombre);
// The kind box's name for a letter ("P" "Pichon"); empty for a letter none has.
QString nombreCopia(const QString& letra);
// The origin's kind as the window shows it ("P" "Pichones"); nothing for another letter.
std::optional<QString> nombreClaseOrigen(const QString& letra);

// Whether the season has any race.
bool hayConcursos(db::Database& pal);
struct ConcursoOrigen {
    QString nombre;
    QString clase; // conasofe
};
// The race of that code (as the database compares codes), or nothing.
std::optional<ConcursoOrigen> buscarConcurso(db::Database& pal, const QString& codigo);

struct ResultadoCopia {
    bool concurso = false; // the race row was written
    qint64 clubes = 0;     // club conditions added
    qint64 palomas = 0;    // pigeon rows added
};
// Called now and then while the pigeon rows are copied.
using AvanceCopia = std::function<void(qint64 hechas, qint64 total)>;

// Copies the race `origen` (which must exist) under `destino` with the kind
// letter `letra`, in one transaction: the race row unless a race of that code
// exists, each club condition the destination lacks for its club, each pigeon
// row the destination lacks for its ring (rows added in the pass count, so
// two rows of one ring give one: the first). `ano` is the season's year: the
// group keys and the basket travel only after 2013. Raises db::Error; then
// nothing is stored.
ResultadoCopia copiarConcurso(db::Database& pal, const QString& origen, const QString& destino,
                              const QString& letra, int ano, const AvanceCopia& avance = {});

} // namespace utilities
