#pragma once

// Members' clocks, licence numbers, clubs and names from a CN1 listing (a
// text file of licences with their clocks) or from a member licence workbook,
// listed first and then stored into the season's members.

#include "clocks/common/ArchivoNoValido.h"
#include "platform/Fwd.h"
#include "platform/text/AvisosLineas.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace sheet {
class Workbook;
}

namespace relojes {

// One row of the list: its text (first column) and its positions 1 to 10.
struct FilaLicencia {
    QString texto;
    QStringList posiciones; // positions 1 to 10 at 0 to 9
    // A listing row: its clock was read inside its own licence's block, not
    // carried over from the member before.
    bool relojDelBloque = false;

    // Position `n` (from 1); empty past what the row holds.
    QString posicion(int n) const { return posiciones.value(n - 1); }
};

// The club's name of a listing: characters 57 to 106 of its last line whose
// characters 51 to 54 are "Club"; empty when none is.
QString clubListadoCN1(const Lineas& lineas);

// The listing's rows: from the second line on, the licence of the last
// "licencia" line (characters 28 to 32 as read) and the clock and number of
// the last "Reloj" line (8 to 15 and 24 to 31, trimmed), one row per line
// from the first line that leaves a licence. `avance` gets each line read.
// A row says whether its clock was read after its licence's own line.
QList<FilaLicencia> leerListadoCN1(const Lineas& lineas,
                                   const std::function<void(qsizetype, qsizetype)>& avance = {});

// A licence value with its mark: "T" or "t" first gives "T" and the licence
// number, "X" or "x" first "R" and the number (the number trimmed); any
// other value is the licence itself.
QString licenciaMarcada(const QString& valor, const QString& numero);

// The rows of sheet "Hoja1" from row 6 to the first whose column C is empty:
// the row's number, columns C, D, F, G, H, O, P, Q and R as text and "S" or
// "N" by whether a member has the licence the marks make of column D.
// sheet::SheetError when the workbook has no such sheet.
QList<FilaLicencia> leerSociosExcel(db::Database& pal, const sheet::Workbook& libro,
                                    const std::function<void(int)>& avance = {});

// A value its column cannot take: nothing was stored.
class ValorDemasiadoLargo : public std::runtime_error {
public:
    explicit ValorDemasiadoLargo(const QString& mensaje);
    const QString& mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

struct ResultadoLicencias {
    int grabados = 0;
    text::AvisosLineas avisos; // the rows passed over, each named
};

// The notice after a store naming the rows passed over; empty when none was.
QString textoAvisosLicencias(const text::AvisosLineas& avisos);

// Workbook rows into the members: the member of the licence the marks make
// is edited, or added when none has it, with the licence number, the club of
// the federation code and the name. A row whose code finds no club or that
// leaves no licence is passed over. Whole or nothing: every row is checked
// against its columns first (ValorDemasiadoLargo), then all are stored in one
// transaction. `avance` gets each row stored (from 1).
ResultadoLicencias grabarLicenciasSocios(db::Database& pal, const QList<FilaLicencia>& filas,
                                         const std::function<void(int)>& avance = {});

// Listing rows into the members: the clock into `reloj` and its number into
// `snreloj`, in capitals, of the member with the row's licence. Only a clock
// read inside the licence's own block is stored: a member whose block has none
// is left as he is and named, as is a licence no member has; a row with
// neither clock nor number is passed over. In list order, so a licence's last
// row stays; whole or nothing as above.
ResultadoLicencias grabarRelojesCN1(db::Database& pal, const QList<FilaLicencia>& filas,
                                    const std::function<void(int)>& avance = {});

} // namespace relojes
