#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace db {
class Database;
}
namespace vb {
class Clock;
}

namespace socios {

struct OpcionesActualizacion {
    bool federacion = false; // the installation is the federation's
    int ano = 0;             // confano as a number
    QString nombre;          // configuration Nombre: "S" writes surnames first
};

struct ResultadoActualizacion {
    int socios = 0;
    // Licences whose letter was not taken off because the licence without it
    // is held by another member ("A305 -> 305").
    QStringList noCambiadas;
};

// Brings every member of the list's query (`where` over socios with its
// `valores`, empty for all) to a consistent state: the licence without its
// leading letter for ordinary clubs of a federation (carried to the rows that
// name it), the nine sector fields, the club code, the member's zone, the loft
// address, the display name, the dates, the category, the tandem mark, the
// label letters and the census count of pigeons. One transaction: a failure
// (db::Error) changes nothing. `avance` is told each member done.
ResultadoActualizacion actualizarSocios(db::Database& pal, const QString& where,
                                        const QList<QVariant>& valores,
                                        const OpcionesActualizacion& op, const vb::Clock& reloj,
                                        const std::function<void(int)>& avance = {});

} // namespace socios
