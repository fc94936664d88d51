#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class ProgramState;

// The club list as the club list window and the club lookup show it: one row
// per club in code order (numeric value of the code) or name order.
namespace lookups {

enum class OrdenClubes { Codigo, Nombre };

struct FilaClub {
    QString clave;        // ccodigo as stored
    QStringList columnas; // every column after the code
};

QString consultaClubes(OrdenClubes orden);

// Reopens rsClub in that order and builds the rows: name in capitals, code in
// the federation, NIF, telephone, ring total, zone and member count. The
// code-order fill stores the counts in csocio and anillas of each club.
QList<FilaClub> filasClubes(ProgramState& s, OrdenClubes orden);

// The name search: the name of the first club in name order that contains
// `texto` (letter case aside); empty when none does. Leaves rsClub in name
// order.
QString buscarNombreClub(ProgramState& s, const QString& texto);

} // namespace lookups
