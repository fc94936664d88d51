#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

class ProgramState;
namespace db {
class Recordset;
}

namespace app {

// Season-year tests use the number that the leading digits of confano form;
// 0 when it is empty, has no value or does not begin with a digit.
int valorAno(const QVariant& confano);

// The working season's two digits from confano: the calendar year's when
// confano is empty, else its third and fourth characters (so "25" gives "").
QString anoTrabajoDe(const QVariant& confano, const QDate& today);

// confano of the configuration row rsConfig stands on (no value when it has none).
QVariant confanoActual(const ProgramState& state);

// Full path of the season database of the two-digit year `yy`.
QString rutaTemporada(const ProgramState& state, const QString& yy);
// Whether the file exists, letter case aside.
bool existeTemporada(ProgramState& state, const QString& yy);

// The program version as "major.minor.revision", each a plain decimal number.
QString textoVersion(int major, int minor, int revision);
// This build's version.
QString versionPrograma();

} // namespace app
