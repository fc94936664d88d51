#pragma once

// The reading of a club race's arrivals from the TipesCom program's database
// (read only): its clock records of the race's Tipes codes, each with its
// fancier, the member of the fancier's clock licence and the pigeon of the
// record's electronic ring, become rows of the staging table with their
// distance, flight time and speed. The database is read whole into values
// first; the table is then emptied and filled in one transaction.

#include "clocks/arrivals/CarreraImportacion.h"
#include "clocks/importacion/LecturaTipesDos.h"
#include "platform/Fwd.h"

#include <QString>
#include <QStringList>

class ProgramState;
namespace llegadas {
class TablaImportacion;
}

namespace importacion {

struct OpcionesTipesCom {
    QStringList codigos;        // the code boxes as they read; an empty one takes no part
    bool comprobacion = false;  // "Comprobacion": flight times; "Enceste": zeros
    bool desigSociales = false; // "Coger Desig Sociales"
    QString clubCodigo;         // the club box: the club of a fancier who is no member
};

struct ResultadoTipesCom {
    bool detenida = false; // nothing staged; mensaje says why
    QString mensaje;
    QStringList lineas;    // one per record read: two blanks and the rows it staged
    QStringList omitidas;  // records left out, and why
    QStringList sinSocio;  // fanciers' clock licences that are no member's
    QString aviso() const; // the closing notice; empty when nothing was left out
};

// Reads the records of the race from `stamm` and stages them into `tabla`
// (already emptied, inside the caller's transaction).
ResultadoTipesCom LeerTipesCom(db::Database& stamm, db::Database& pal,
                               llegadas::TablaImportacion& tabla,
                               const llegadas::ContextoCarrera& c, const OpcionesTipesCom& o,
                               const AjustesTipesDos& a);

// "Co&menzar" without its window: the database of the configuration's
// `rutat` opened read only, Informe.mdb's staging table emptied and filled
// in one transaction; any failure leaves it as it was.
ResultadoTipesCom ComenzarTipesCom(ProgramState& s, const llegadas::ContextoCarrera& c,
                                   const OpcionesTipesCom& o);

} // namespace importacion
