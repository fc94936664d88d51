#pragma once

// The Championship of Spain of the seasons before 2009: per member and
// national race the designated pigeons within the prizes (one point each,
// their coefficients summed) into naespaña, per member the sums into
// nespaña1, ranked by points and then by the smaller coefficient sum; and
// its fixed-column text listing.

#include "platform/Fwd.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace campeonatos {

inline constexpr char16_t kTituloEspana[] = u"CAMPEONATO  DE ESPA\u00d1A";

struct ResultadoEspana {
    qint64 detalle = 0; // member and race rows
    qint64 totales = 0; // members
};

// Empties and refills naespaña and nespaña1 in one transaction: whole or
// not at all. `ano` is the season (the club name rule).
ResultadoEspana calcularEspana(db::Database& pal, db::Database& campna, int ano);

// The detail alone, inside the caller's transaction: naespaña emptied and
// refilled with a row per member and national race in which a prized
// pigeon of his is designated. `anoSinFecha` is the year written for a race
// the season lacks or that has no date. Returns the rows written.
qint64 detalleEspana(db::Database& pal, db::Database& campna, const QVariant& anoSinFecha = {});

// "cespaña" and the season's two digits (characters 3 and 4 of confano).
QString nombreListadoEspana(const QString& confano);

// The listing: owner and title centred in 91 columns, the heading, then a
// line per ranking row (position, licence, name, club, points,
// coefficient); a number wider than its column is written whole.
QStringList lineasEspana(const QString& fede, const QString& titulo, const QString& confano,
                         const QList<QStringList>& filas);

} // namespace campeonatos
