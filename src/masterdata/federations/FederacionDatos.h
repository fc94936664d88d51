#pragma once

#include "platform/db/Recordset.h"

#include <QList>
#include <QString>
#include <QStringList>

class ProgramState;

namespace db {
class Database;
}

// The federations of the season database (table federaciones).
namespace federaciones {

enum class Orden { Codigo, Nombre };

struct FilaFederacion {
    QString clave;        // ccodigo
    QStringList columnas; // the list's columns, the code first
};

QString consulta(Orden orden);

// Reopens rsFederaciones on the season database and builds the rows: name in
// capitals, telephone, number of clubs (one grouped query) and rings.
QList<FilaFederacion> filasFederaciones(ProgramState& s, Orden orden);

bool existeFederacion(db::Database& pal, const QString& codigo);

// The full name of the first federation in name order whose name matches the
// typed text with "*" around it (a "*" typed stands for any run of
// characters); empty when none does. Leaves rsFederaciones in name order.
QString buscarNombreFederacion(ProgramState& s, const QString& texto);

// Changes the code of the federation's own row only (clubs and ring ranges
// keep the old code, as the federation windows have always done).
void cambiarCodigoFederacion(db::Database& pal, const QString& anterior, const QString& nuevo);
void borrarFederacion(db::Database& pal, const QString& codigo);

// The row of that code, for the list's detail panel (at its end when none).
db::Recordset leerFilaFederacion(db::Database& pal, const QString& codigo);

// The record window's fields, in the order of its boxes.
struct Federacion {
    QString codigo, nombre, calle, poblacion, codpostal, provincia, correo, telefono, nif;
};
Federacion leerFederacion(db::Database& pal, const QString& codigo);
// The fields of the row `rs` stands on (empty at its end).
Federacion leerFederacion(const db::Recordset& rs);
// Adds the row (`anterior` empty) or changes the row `anterior`; the code of a
// changed row is kept. Texts are stored in upper case but the postal code.
// `fila`, when given, is that row as it was read to be shown: it is the one
// edited, so a change made to it since by another copy is refused (3197).
void guardarFederacion(db::Database& pal, const QString& anterior, const Federacion& f,
                       db::Recordset* fila = nullptr);

} // namespace federaciones
