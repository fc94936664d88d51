#pragma once

// The ranking a regional distance-class championship lists from its totals:
// which list the button asks for, the table and order by region and
// scoring, the order number (Kordia's stored positions, a running count
// elsewhere) and the row's columns.

#include "championships/comun/Clasificacion.h"
#include "championships/comun/Contexto.h"
#include "platform/Fwd.h"

#include <QList>
#include <QString>

namespace campeonatos {

// The female list keeps the women, the junior list the infantile and
// juvenile members; the general and venue lists keep every row.
enum class ListaRegional { General, Femenina, Juvenil, Colombodromo, Ninguna };
ListaRegional listaRegional(const QString& boton);

struct ListadoRegional {
    QString tabla = QStringLiteral("crvelo1"); // the totals table
    ListaRegional lista = ListaRegional::Ninguna;
    ReglaRegion regla = ReglaRegion::Otras;
    bool puntos = false; // TipoPuntuacion exactly "P"; anything else is speed
};
ListadoRegional listadoRegional(const QString& boton, ReglaRegion regla,
                                const QString& tipoPuntuacion);

// The listed rows of a zone (empty: every zone): the order number first
// (then "OZona" in Kordia), "Licencia", "Socio", "Club", "Puntos", "PVeloc",
// "Vuelos", "T", "Lic2", "Coef", "Z".
QList<FilaClasificacion> clasificarRegional(db::Database& campre, const ListadoRegional& l,
                                            const QString& zona, const Miembros& m);

} // namespace campeonatos
