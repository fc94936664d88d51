#pragma once

// The regional ace-pigeon championships: single pigeons ranked by ring over
// their prized results. A menu button (and the region) gives the results
// taken, the race classes written and the work tables; every result taken
// gets a row with its speed points against its group's fastest in the race
// (Brezalia: its own speed, or points by place in the long-distance races),
// then the rows add up per ring, with positions in Kordia. One engine; the
// button and the region are values of it.

#include "championships/comun/Contexto.h"
#include "championships/regionales/Distancias.h"
#include "platform/Fwd.h"

#include <QString>
#include <QStringList>

namespace campeonatos {

struct DatosTemporada;

// The venue buttons of the 2014 menu.
bool botonColombodromo(const QString& boton);

// The season's settings and the window's options a run reads.
struct OpcionesAsPaloma {
    bool unir = false;       // setting unir on: Fondo and Gran Fondo together
    bool fondo = false;      // Option1 "As Paloma de Fondo" (else Gran Fondo)
    QString uvmf = {};       // setting uvmf as stored ("S" joins Velocidad and Medio Fondo)
    bool velocidad = false;  // Option3 "As Paloma de Velocidad"
    bool medioFondo = false; // Option4 "As Paloma de M.Fondo"
};

struct AsPalomaRegional {
    QString detalle = QStringLiteral("craspalfondo");  // per-race table
    QString totales = QStringLiteral("craspalfondo1"); // totals table
    bool seleccion = true; // false: nothing is read, the table stays empty
    QString condicion;     // the further condition on coldeta, or empty
    QStringList escritas;  // race classes written; empty: every race, also a missing one
    bool brezalia = false; // Brezalia's scoring: own speed, or points by place
    bool numerar = false;  // positions stored (Kordia)
};

// What `boton` (compared exactly) computes in the region. In Kordia the
// absolute and venue championships use craspalotros/craspalotros1, so no
// run writes another championship's tables. A Brezalia button other than
// Command17, Command18 and Command36 reads nothing.
AsPalomaRegional asPalomaRegional(const QString& boton, ReglaRegion regla,
                                  const OpcionesAsPaloma& o);

// The title on opening, by the opening window ("Camptos14", "Camptos10",
// "RColmega") and the button; "Label3" for a pair outside the table.
QString tituloAsPaloma(const QString& origen, const QString& boton, const QString& ambito);

// The title a Brezalia run sets (Command17 and Command18); empty: none.
QString tituloBrezalia(const QString& boton, const OpcionesAsPaloma& o);

struct ResultadoAsPaloma {
    qint64 filas = 0;         // per-race rows written
    qint64 sinReferencia = 0; // written with 0 points: no fastest of their group
};

// Empties the per-race table and writes one row per result taken. One
// transaction.
ResultadoAsPaloma hacerDetalleAsPaloma(db::Database& pal, db::Database& campre,
                                       const AsPalomaRegional& c, const EntradaRegional& e,
                                       const DatosTemporada& temporada);

// One totals row per ring (its rows counted into puntos, coef and puntosv
// summed, the zone of the working season's member) and in Kordia the
// positions by count, then speed points.
void hacerTotalesAsPaloma(db::Database& campre, const AsPalomaRegional& c,
                          const DatosTemporada& temporada);

// Both passes as one transaction: a failure leaves the tables as they were.
ResultadoAsPaloma calcularAsPalomaRegional(db::Database& pal, db::Database& campre,
                                           const AsPalomaRegional& c, const EntradaRegional& e,
                                           const DatosTemporada& temporada);

// The order a standings layout lists the totals in: speed ("V") by count
// then speed points, any other by count then coefficient.
QString ordenAsPaloma(const QString& tipoPuntuacion);

} // namespace campeonatos
