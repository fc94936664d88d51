#pragma once

// One print of the program: a staging table of Informe.mdb emptied and filled
// whole or not at all, then a template run to the report presenter. Every
// listing and classification prints through here, so a failure reads the same
// everywhere: a missing template as "Actualice los Reportes ", anything else
// in a message box naming what could not be done.

#include "platform/Fwd.h"
#include "platform/report/Request.h"

#include <QString>
#include <functional>

class ProgramState;
namespace report {
class Presenter;
}

namespace impresion {

// Empties and fills the print's staging table in Informe.mdb in one
// transaction; throws when it cannot (the table then keeps what it held).
using Llenado = std::function<void(db::Database& informe)>;

struct Informe {
    QString region;                  // whose template folder is looked in first
    QString plantilla;               // template file; empty: fill the table, print nothing
    QList<report::Formula> formulas; // texts the template shows as {@Nombre}
    QString errorPreparar;           // what heads the reason when the table cannot be filled
    QString errorImprimir;           // what heads the reason when the report fails
    // The staging database, when not Informe.mdb: an open work database (the
    // championships' Campna.mdb), which the template then reads.
    db::Database* datos = nullptr;
    // Where below the template folders the template lies.
    report::Folder carpeta = report::Folder::Region;
};

// A listing's print from `plantilla` in `region`'s folder, with the listings'
// two error heads.
Informe informeListado(const QString& region, const QString& plantilla);

// Opens Informe.mdb when it is not open yet (unless the print names its own
// staging database), fills the staging table and runs
// the template to the presenter. False when the table could not be filled
// or the report failed (a missing template included).
bool imprimirInforme(ProgramState& s, const Informe& informe, const Llenado& llenar,
                     report::Presenter& presenter);

} // namespace impresion
