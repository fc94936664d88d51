#pragma once

// The readings of the venue race arrivals window: a vendor's venue database
// (read only) read into rows of the staging table coldeta of Informe.mdb,
// each with its member, ring, arrival, distance, flight time and speed.
//  - Benzing races: the results of the vendor race chosen in the list;
//  - Tipes races: the flight data of the flights typed in the code boxes;
//  - Tipes trainings: the training data of those flights.
// A row whose pigeon the vendor lacks, or whose ring has no number, is left
// out and named; a fancier who is no member of the club is staged under the
// fancier's number, without a loft. Nothing is carried from one row to the
// next. A table or field the database lacks, an arrival that is no date or a
// ring longer than its column stops the reading: nothing is staged.

#include "platform/Fwd.h"
#include "venue/llegadas/ContextoRelojTC.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

class ProgramState;
namespace llegadas {
class TablaImportacion;
}

namespace colombodromo {

struct EntradaLectura {
    ContextoRelojTC contexto;
    QString carreraVendedor; // the list's entry chosen (Benzing races)
    QStringList codigos;     // the code boxes as typed; compared as text, an empty one matches none
    QDate hoy;               // the two-digit year of a Tipes number without one
};

struct ResultadoLectura {
    bool detenida = false; // nothing staged; mensaje says why
    QString mensaje;
    int palomas = 0;      // rows staged
    QStringList omitidas; // rows left out, and why
    // The closing notice; empty when nothing was left out.
    QString aviso() const;
};

// `avance(hechas, total)` after each row read.
using AvanceLectura = std::function<void(qint64, qint64)>;

// Each stages into `tabla` (already emptied, inside the caller's
// transaction) and raises db::Error where the reading stops.
ResultadoLectura LeerResultadosBenzing(db::Database& vendedor, db::Database& pal,
                                       llegadas::TablaImportacion& tabla, const EntradaLectura& e,
                                       const AvanceLectura& avance = {});
ResultadoLectura LeerEntrenamientoTipes(db::Database& vendedor, db::Database& pal,
                                        llegadas::TablaImportacion& tabla, const EntradaLectura& e,
                                        const AvanceLectura& avance = {});
ResultadoLectura LeerVuelosTipes(db::Database& vendedor, db::Database& pal,
                                 llegadas::TablaImportacion& tabla, const EntradaLectura& e,
                                 const AvanceLectura& avance = {});

enum class LectorRelojTC { ResultadosBenzing, EntrenamientoTipes, VuelosTipes };

// The reader of the window's mode and choice: Tipes races read the flight
// data, Tipes trainings the training data, Benzing races their results.
LectorRelojTC lectorDe(ModoRelojTC modo, bool entrenamiento);

// The vendor's races for the window's list; raises db::Error naming the file.
QStringList carrerasVendedor(db::Database& vendedor, ModoRelojTC modo, bool entrenamiento);

// "Co&menzar" without its window: the vendor's database (open read only)
// read into Informe.mdb's staging table, emptied and filled in one
// transaction; a reading stopped or failed leaves the table as it was and
// names the file.
ResultadoLectura ComenzarRelojTC(ProgramState& s, db::Database& vendedor, LectorRelojTC lector,
                                 const EntradaLectura& e, const AvanceLectura& avance = {});

} // namespace colombodromo
