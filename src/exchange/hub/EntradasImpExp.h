#pragma once

// The export list of the utilities hub: each entry's text, the description
// shown beside the list and the status text while it is highlighted, and the
// window it opens.

#include <QLatin1String>
#include <QString>
#include <vector>

namespace impexp {

struct EntradaExportar {
    QString texto;       // as the list shows it, blanks included
    QString descripcion; // the caption beside the list
    QString estado;      // the main window's status text
    QLatin1String ventana;
};

// The club installation's nine entries or the federation's ten, in list order.
std::vector<EntradaExportar> entradasExportar(bool federacion);

// A one-loft venue club: a kind other than none or "Normal", letter case aside.
bool esTipoColombodromo(const QString& ntipo);

} // namespace impexp
