#pragma once

#include <QList>
#include <QString>

namespace db {
class Database;
}

// The ranges of rings held by each federation, club and member, and each
// owner's ring total.
namespace pigeons {

enum class Dueno { Federacion, Club, Socio };

// Where one kind of owner keeps its ranges and its total.
struct TablaRangos {
    QString tabla, clave, desde, hasta; // range table, owner key, From and To fields
    bool cantidadTexto = false;         // anifed keeps the quantity as text
    QString tablaDueno, claveDueno;     // owner table and its key
};
TablaRangos tablaRangos(Dueno dueno);

// A range box's text on leaving it: the two-digit year, a dash and every
// typed digit of the number (a separator in third place becomes the dash;
// without one the dash goes after the year). Blanks around it are left aside.
QString NormalizarLimite(const QString& t);

// A ring a range can hold: a two-digit year, a dash and one to seven digits.
bool limiteValido(const QString& t);

// The rings from `desde` to `hasta`: the numbers after the dash, To minus
// From plus one (zero or negative when To comes first; years not compared).
qint32 cantidadRango(const QString& desde, const QString& hasta);

// Why the range from `desde` to `hasta` (both valid limits) cannot be stored
// for the owner `clave`, or empty: its To comes before its From, or it holds
// rings that a range of any owner of this kind already holds. The owner's
// range being modified (its first whose From is `desdeAnterior`) is left aside.
QString rechazoRango(db::Database& pal, const TablaRangos& t, const QString& clave,
                     const QString& desdeAnterior, const QString& desde, const QString& hasta);

struct Rango {
    QString desde, hasta;
    QString cantidad; // as text, as the list shows it
};

// The owner's ranges in stored order.
QList<Rango> rangosDe(db::Database& pal, const TablaRangos& t, const QString& clave);

// Adds a range (`desdeAnterior` empty) or changes the owner's first range
// whose From is `desdeAnterior`, with the owner's total (escribirTotal) in the
// same transaction.
void guardarRango(db::Database& pal, const TablaRangos& t, const QString& clave,
                  const QString& desdeAnterior, const QString& desde, const QString& hasta);

// Deletes the owner's first range whose From is `desde`, with the owner's
// total in the same transaction; false when none.
bool borrarRango(db::Database& pal, const TablaRangos& t, const QString& clave,
                 const QString& desde);

// Writes the sum of the owner's quantities into its `anillas`; an owner
// without ranges keeps its total (false, nothing written).
bool escribirTotal(db::Database& pal, const TablaRangos& t, const QString& clave);

} // namespace pigeons
