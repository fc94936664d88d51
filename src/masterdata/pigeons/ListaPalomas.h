#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class ProgramState;
namespace db {
class Database;
}
namespace listas {
class FilasLeidas;
}

// The census of the working season as the pigeon list shows it.
namespace pigeons {

enum class Filtro { Todas, Club, Ano };

// The filter's query and its value: a club code, or a year typed as 2019 (its
// third and fourth characters are the rings' year).
struct Consulta {
    QString sql;
    QList<QVariant> params;
    QString desde; // what follows the statement's column list (from, where, order)
};
Consulta consultaLista(Filtro filtro, const QString& valor);

// One list row, its columns in order: ring (also the key), country, owner's
// name in capitals, sex, colour, owner's club, chip, owner licence.
struct FilaPaloma {
    QString anilla, pais, socio, sexo, color, club, chip, licencia;
};

// A pigeon row brought into shape by the list: its owner licence as the owner
// rule stores it, a chip or country beginning with "_" cleared, the country
// and club filled from the owner. Whether anything changed.
struct Arreglo {
    QString psocio, chip, pais, pclub;
    QString columnaPais; // what the "Pais" column shows
    bool cambia = false;
};

struct Progreso {
    std::function<void(qint64 total)> inicio;
    std::function<void(qint64 hecho)> paso;
};

// The fill: reopens rsSocios (every member by licence) and rsPaloma (the
// filter's pigeons by ring), reads both once and returns the rows. In the
// calendar season (`escribir`) the rows the shaping changes are stored, all in
// one transaction; in another season the same values are shown and nothing
// is written. `confano` is the season's year.
QList<FilaPaloma> llenarLista(ProgramState& s, Filtro filtro, const QString& valor, int confano,
                              bool escribir, const Progreso& progreso = {});

// The same fill for the window: the rows are read as the list shows them
// (only each row's rowid is held).
std::shared_ptr<listas::FilasLeidas> leerLista(ProgramState& s, Filtro filtro, const QString& valor,
                                               int confano, bool escribir,
                                               const Progreso& progreso = {});

// Whether any pigeon of the season holds `anilla` (blanks and letter case
// aside), leaving out a pigeon whose ring is `salvo` (the pigeon being changed).
bool existeAnilla(db::Database& pal, const QString& anilla, const QString& salvo = {});

// The season's year from the configuration row (confano), 0 without one.
int anoConfig(ProgramState& s);

} // namespace pigeons
