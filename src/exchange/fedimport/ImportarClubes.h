#pragma once

// The federation's import of the club file a club sends: every club line
// adds the club, or overwrites the stored club of its code with the file's
// spelling; the club's clock, coordinates, zone and kind stay as they are.
// The file is read whole first, then stored in one transaction, or nothing is.

#include "exchange/fedimport/ImportarSocios.h"

namespace fedimport {

struct OpcionesClubes {
    // The working season's year: from 2021 the loft registration is taken.
    int ano = 0;
};

struct ImportarClubes {
    static ResultadoSocios run(db::Database& pal, const QString& ruta, const OpcionesClubes& o,
                               const AvanceImportacion& avance = {});
};

} // namespace fedimport
