#pragma once

// The reading of a club race's arrivals from a Tauris export file: member
// blocks (a "1" header with the basketed count, the member line with the
// clock number, then one "3" line per pigeon). Only a file whose name begins
// with "A" holds arrivals. The whole file is read into values first: a line
// that cannot be read refuses the file, naming it; then the staging table is
// emptied and filled in one transaction.

#include "clocks/arrivals/CarreraImportacion.h"
#include "clocks/arrivals/TablaImportacion.h"
#include "clocks/common/ArchivoNoValido.h"
#include "platform/Fwd.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class ProgramState;

namespace importacion {

struct LecturaTauris {
    QList<llegadas::FilaImportacion> filas; // in file order, one per race, member and ring
    QStringList lineas;                     // List1: one per member block
};

// Reads the lines of the file titled `titulo` (its name without folder) for
// the race `c` and the club box `club`. Throws relojes::LineaNoValida for an
// empty or binary file, one that does not begin with a member block, and the
// first pigeon line whose ring, arrival time or date cannot be read.
// `avance` gets each block header and pigeon line as it is read.
LecturaTauris leerTauris(const relojes::Lineas& lineas, const QString& titulo, db::Database& pal,
                         const llegadas::ContextoCarrera& c, const QString& club, bool confutm,
                         const std::function<void(const QString&)>& avance = {});

struct ResultadoTauris {
    bool detenida = false; // nothing staged; mensaje says why
    QString mensaje;
    QStringList lineas;
};

// "Co&menzar" without its window, once the file is chosen: read whole, then
// Informe.mdb's staging table emptied and filled in one transaction.
ResultadoTauris ComenzarTauris(ProgramState& s, const llegadas::ContextoCarrera& c,
                               const QString& club, const QString& ruta,
                               const std::function<void(const QString&)>& avance = {});

} // namespace importacion
