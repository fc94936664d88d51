#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Database;
class Recordset;
} // namespace db

// The club rules that the club list and record windows share.
namespace clubs {

enum class Orden { Codigo, Nombre };

struct FilaClub {
    QString clave;        // ccodigo
    QStringList columnas; // the list's columns, the code first
};

// Reopens `rsClub` on the season's clubs in that order and builds the list's
// rows: code, name in capitals, federation code, NIF, telephone, rings,
// province and members, the counts from one grouped query each. In code
// order the counts are also stored in the club rows (anillas, csocio), in one
// transaction: all of them or, on a failure (raised), none.
QList<FilaClub> filasClubes(db::Database& pal, db::Recordset& rsClub, Orden orden);

// The full name of the first club in name order whose name contains `texto`
// (letter case aside; "*" and "?" are plain letters); empty when none.
// Leaves `rsClub` in name order.
QString buscarNombreClub(db::Database& pal, db::Recordset& rsClub, const QString& texto);

// The row of that code, for the list's detail panel (at its end when none).
db::Recordset leerFilaClub(db::Database& pal, const QString& codigo);

// The record window's boxes as texts, in the order they are shown. Numbers
// are shown with two decimals ("4500000,50").
struct DatosClub {
    QString codigo, nombre, nombreAbrev, registro, federacion, codFed, nif, telefono, zona;
    QString tipo = QStringLiteral("Normal");
    QString y = QStringLiteral("0,00"), x = QStringLiteral("0,00"), huso = QStringLiteral("30");
    QString letra, reloj, nreloj;
    QString calle, poblacion, codPostal, provincia, fax, correo, observaciones;
    QString anillas, socios = QStringLiteral("0"), clubWeb;
};
// The fields a season stores: the register number from 2021, the web club from 2022.
bool conRegistro(int temporada);
bool conClubWeb(int temporada);

// The club of that code as the record window shows it, or false when there
// is no such club. An ordinary club ("Normal" or no type) shows no venue data.
bool leerClub(db::Database& pal, const QString& codigo, int temporada, DatosClub& club);
// The same, of the row `rs` stands on.
bool leerClub(const db::Recordset& rs, int temporada, DatosClub& club);
// The club's members and rings as they stand, as the club list counts them
// (the stored counts are rewritten only by the list's code-order fill); a
// season without the ring table keeps the stored ones.
void contarClub(db::Database& pal, const QString& codigo, DatosClub& club);
// Adds the club (`anterior` empty) or changes the club `anterior`; false when
// that club is gone meanwhile (nothing stored). Name, street, town and
// province are stored in capitals, the coordinates as numbers to two decimals.
// `fila`, when given, is the row `anterior` as it was read to be shown: it is
// the one edited, so a change made to it since by another copy is refused
// (3197) and a row deleted since gives 3167.
bool guardarClub(db::Database& pal, const QString& anterior, const DatosClub& club, int temporada,
                 db::Recordset* fila = nullptr);
// A coordinate box as a number with two decimals; a text that is no number is 0.
double coordenada(const QString& texto);

// True when the season's club table has a club with that code.
bool existeClub(db::Database& pal, const QString& codigo);

// Gives a club a new code in every table that holds it (members, pigeons,
// race club conditions, race rows, baskets, club and member ring ranges and
// the club itself), in one transaction: every table carries the new code or,
// on any failure, none does (the error is rethrown).
void cambiarCodigoClub(db::Database& pal, const QString& anterior, const QString& nuevo);

enum class Borrado { Borrado, TieneSocios, NoExiste };
// Whether the club can be deleted: not while a member belongs to it.
bool tieneSocios(db::Database& pal, const QString& codigo);
// Deletes the club row alone (its ring ranges and race rows stay).
Borrado borrarClub(db::Database& pal, const QString& codigo);

// The NIF with its check letter: eight digits, "-" and the letter of the
// remainder by 23. A text that is not eight digits comes back unchanged.
QString calcul(const QString& nif);

} // namespace clubs
