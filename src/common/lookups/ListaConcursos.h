#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class ProgramState;

// The race lookup's list, in code or date order.
namespace lookups {

enum class OrdenConcursos { Codigo, Fecha };

struct FilaConcurso {
    QString clave; // the race code as the "codigo" column shows it
    QStringList columnas;
};

// Reopens rsConcurso and builds one row per race: name, date (dd/mm/yy),
// kind, age class, release point, zone, pigeons entered over the clubs'
// conditions and members. `utm` is the configuration's confutm.
QList<FilaConcurso> filasConcursos(ProgramState& s, OrdenConcursos orden, bool utm);

// A typed date in the form of the "Fecha" column: dd/mm/yyyy, dd/mm/yy,
// ddmmyyyy and ddmmyy are understood; any other shape gives nothing.
std::optional<QString> fechaBuscada(const QString& tecleado);

} // namespace lookups
