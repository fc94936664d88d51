#pragma once

// The season's flight plan: the races of one kind, all or those of one
// province, as the listing shows them.

#include "platform/Fwd.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace listados {

// The kinds of plan: national, regional and social races.
enum class TipoPlan { Nacional, Regional, Social };

// "- Todas", then each zone as its code, a blank and its name, in code order
// (an empty list when the zones cannot be read: the caller shows the error).
QStringList provinciasPlan(db::Database& comuzona);

// The title over the plan of `tipo` for the province text chosen.
QString tituloPlan(TipoPlan tipo, const QString& provincia);

struct FilaPlan {
    QString clave;
    QStringList columnas;
};

// The races of `tipo` in code order: every one when the province text begins
// with "-", else those whose code begins with its first character. Columns:
// code, name, province, date, northing and easting with two decimals, zone,
// kind and age class in words.
std::vector<FilaPlan> filasPlan(db::Database& pal, TipoPlan tipo, const QString& provincia);

// Kind and age class in words: "Nacional ; Adulto"; a letter not known as stored.
QString observacionPlan(const QString& conasofe, const QString& coadujov);

} // namespace listados
