#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class ProgramState;
namespace db {
class Database;
}

// The member list of the season: its query, its rows, the search and the
// new-licence test.
namespace socios {

// listc and listn: two fills that differ in the order when the club filter
// does not apply, in how the club code is compared (trimmed or as stored) and
// in the rewrite of one-letter categories (listn only).
enum class Relleno { listc, listn };

// The list's query: filter and order as the list window's controls give them.
struct ConsultaLista {
    Relleno relleno = Relleno::listc;
    bool porLicencia = true; // the "&Lic Conc" option
    QString combo;           // the club filter's text: "Todos" or "code   name"
};

struct FilaSocio {
    QString clave;        // trimmed slicencia: the row's text and tag
    QStringList columnas; // the eight columns, the licence first
};

struct ListaSocios {
    std::optional<QString> titulo; // Label1, when the club filter applies
    qint64 total = 0;
    double anchoNombre = 4460.0633; // "Nombre" column, twips
    QList<FilaSocio> filas;
};

// The where clause and order of the list's query over socios, with its values.
struct Sql {
    QString where; // empty: every member
    QString orden;
    QList<QVariant> valores;
};
Sql sqlLista(ProgramState& s, const ConsultaLista& c);

// Reopens rsSocios on the list's query and builds the rows (listn rewrites the
// one-letter categories of the members it lists first).
ListaSocios llenarLista(ProgramState& s, const ConsultaLista& c);

// The licences of the list's query, in its order (what the actions that walk
// the list work on).
QStringList licenciasLista(ProgramState& s, const ConsultaLista& c);

// Opens rsClub on every club in code order (the list's filter and its add
// test read it).
void abrirClubes(ProgramState& s);

// Opens rsAnisoci on the member's ring ranges, for the rings window.
void abrirAnillasSocio(ProgramState& s, const QString& licencia);

// Club short names by trimmed code; the first club in code order wins.
QHash<QString, QString> nombresCortosClubes(db::Database& pal);

// The club filter: "Todos", then "code   name" per club in code order.
QStringList entradasFiltro(db::Database& pal);

// Whether any member of the season holds the licence (blanks aside, whatever
// club the list shows).
bool licenciaExiste(db::Database& pal, const QString& licencia);

// Search. By national licence: the licence of the first member (licence
// order) with that national licence, or the typed text when none has it. By
// name: reopens rsSocios on every member in name order and gives the name of
// the first whose name begins with the typed text ("*" stays a wildcard),
// nothing when none does.
QString licenciaPorNacional(ProgramState& s, const QString& texto);
std::optional<QString> nombrePorPatron(ProgramState& s, const QString& texto);

// Modificar and the name search reopen rsSocios on every member.
void abrirTodos(ProgramState& s, bool porLicencia);

} // namespace socios

namespace socios {
// The licence whose pigeons "Palomas" shows: a tandem member's pigeons are
// kept under the pair's recorded licence (its own when that is blank).
QString licenciaPalomas(db::Database& pal, const QString& licencia);
} // namespace socios
