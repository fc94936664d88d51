#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

class ProgramState;
namespace db {
class Database;
class Error;
class Recordset;
} // namespace db

namespace core {

// The text of a database error for the user; a file that is no database (or
// a damaged one) also says how to get its data back.
QString textoErrorBase(const db::Error& e);

// Season-year tests use the number that the leading digits of confano form;
// 0 when it is empty, has no value or does not begin with a digit.
int valorAno(const QVariant& confano);

// The working season's two digits from confano: the calendar year's when
// confano is empty, else its third and fourth characters (so "25" gives "").
QString anoTrabajoDe(const QVariant& confano, const QDate& today);

// The working season is the calendar season: the only one whose rows are
// added, changed or deleted.
bool temporadaAbierta(const ProgramState& state);

// The working season's recordsets on club, socios, concurso, Palclub, Paloma
// and coldeta opened with their start-up queries, each replacing what its
// slot held: the start-up opens them so, and the hubs give them back so as
// they open.
void reabrirRecordsets(ProgramState& state);

// confano of the configuration row rsConfig stands on (no value when it has none).
QVariant confanoActual(const ProgramState& state);

// Full path of the season database of the two-digit year `yy`.
QString rutaTemporada(const ProgramState& state, const QString& yy);
// Whether the file exists, letter case aside.
bool existeTemporada(ProgramState& state, const QString& yy);

// The season's large tables get the layer's own index on the column their
// start-up recordset is ordered by: the activation reopens these recordsets
// after every window that closes, and without the index each reopening sorts
// the whole table again (a second on a federation's season). Made when a
// season is made or closed, so no start waits for them.
void indicesDeOrden(db::Database& db);

// The program version as "major.minor.revision", each a plain decimal number.
QString textoVersion(int major, int minor, int revision);
// This build's version.
QString versionPrograma();

} // namespace core
