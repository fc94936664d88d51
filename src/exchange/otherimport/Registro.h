#pragma once

// The loft registry workbook of one club: its members' licences, names,
// registry numbers, towns and lofts, read into the list the registry import
// window shows, and each member's registry number and town stored.

#include "platform/Fwd.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace otherimport {

struct FilaRegistro {
    QString orden;
    QString licencia; // as read
    QString socio;    // in capitals, then a blank; likewise the rest
    QString registro, poblacion, ordenada, abcisa, huso;

    QStringList columnas() const;
    static FilaRegistro deColumnas(const QStringList& columnas);
};

struct LecturaRegistro {
    QString club, nombreClub, registroClub; // the header row, trimmed
    QList<FilaRegistro> filas;
};

// Progress of a reading: the row reached and the sheet's last used row.
using Avance = std::function<void(int valor, int maximo)>;

// Sheet "Hoja1": the header from row 4 ("Hoja Nueva") or 5 ("Hoja Antigua"),
// members from `primeraFila` to the row before an empty first cell or the
// "*" that ends the export's list. A first cell that is no whole number is
// left out. Throws sheet::SheetError naming the file and the sheet.
LecturaRegistro LeerRegistroExcel(const sheet::Workbook& libro, bool hojaNueva, int primeraFila,
                                  const Avance& avance = {});

// Stores every row in one transaction: a member whose licence has the
// row's value (leading zeros aside) gets its registry number and town; a
// licence no member has adds one with the row's name and the club `club`.
// Throws Rechazo for a value longer than its field, naming the row, and
// db::Error when the database refuses; either way nothing is stored.
void GrabarRegistro(db::Database& pal, const QList<FilaRegistro>& filas, const QString& club);

// The licence's value when it is a whole number ("0004711" gives 4711).
std::optional<qint64> licenciaEntera(const QString& licencia);

} // namespace otherimport
