#pragma once

#include "platform/db/Recordset.h"

#include <QString>

// The season's licence and ring prices (table licencia) as the prices window
// shows and stores them.
namespace config {

// The ten boxes, as the user reads and types them (Spanish form, "12,50").
struct DatosLicencia {
    QString lnaca, lnacj, lnaci, cuotan; // national
    QString lrega, lregj, lregi, cuota;  // regional
    QString seguro;
    QString panilla; // ring price
};

// The row's amounts in the program's number form ("12,5"); every box empty
// when the table has no row, and a box empty for a column without a value.
DatosLicencia leerLicencia(const db::Recordset& rs);

// An amount typed as it is stored: two decimals in the program's form ("1"
// gives "1,00"); empty for an empty box or a text that is no amount.
QString importe(const QString& tecleado);

// Stores the amounts with two decimals (the ring price as that text); an empty
// box stores no value. A new row when the table has none.
void guardarLicencia(db::Recordset& rs, const DatosLicencia& d);

} // namespace config
