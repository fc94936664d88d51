#pragma once

#include <QString>
#include <QStringList>

class ProgramState;

// The working season as the configuration window chooses it: the seasons
// whose database is in Datos, and the check of a typed year.
namespace config {

// One entry per file "pal*.mdb" of Datos: "20" and the fourth and fifth
// characters of its name ("Pal24.mdb" gives "2024"), in ascending order.
QStringList entradasTemporadas(ProgramState& state);

// The check of a typed working season. The year is the number at the start of
// the text (0 without one). Empty when it passes; otherwise the message:
// "Año Incorrecto" for a year past next year, or "La Base de Datos Pal<YY> no
// existe " when the season database of its third and fourth digits is missing.
QString mensajeAnoTrabajo(ProgramState& state, const QString& texto);

} // namespace config
