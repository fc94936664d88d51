#pragma once

// A club's licence budget from its counts in the federation's club list, the
// season's prices and the club's rings, and the invoice staged from it into
// factura of Informe.mdb.

#include "platform/Fwd.h"

#include <QHash>
#include <QString>
#include <optional>

namespace listados {

// The season's price row.
struct PreciosLicencia {
    double lnaca = 0, lnacj = 0, lrega = 0, lregj = 0, cuotan = 0, cuota = 0, seguro = 0;
    QString panilla; // one ring, in the Spanish form
};

// The price row `licencia` stands on; none when it is closed or has no row.
// Empty prices count as 0.
std::optional<PreciosLicencia> leerPrecios(const db::Recordset& licencia);
// The rings of the club's ranges.
qint64 anillasClub(db::Database& pal, const QString& club);

// National and regional counts of a count cell ("3 - 2"): split at its first
// "-", each side trimmed.
struct Cuenta {
    int nacional = 0, regional = 0;
};
Cuenta partirCuenta(const QString& celda);

// The boxes of the budget panel by name (Text1 ... Text26) with the texts they
// show: counts whole, prices, amounts and totals in the general number form,
// the ring amount rounded to cents, the base and the total as "0.00". Infants
// pay the juvenile prices; insurance is charged on the regional licences only.
QHash<QString, QString> presupuesto(const QString& adultas, const QString& juvenil,
                                    const QString& infantil, const PreciosLicencia& precios,
                                    qint64 anillas);

// What the invoice carries beside the panel's boxes.
struct CabeceraFactura {
    QString fede;   // the owner's name
    QString codfed; // the installation's federation
    QString club;   // the club's code
};

// Empties factura and writes the one invoice row: the federation's and the
// club's identity (empty when not found), the boxes' texts as they stand.
// `federaciones` is where the season keeps its federations (not open: none).
void escribirFactura(db::Database& informe, db::Database& pal, db::Database& federaciones,
                     const CabeceraFactura& c, const QHash<QString, QString>& cajas);

} // namespace listados
