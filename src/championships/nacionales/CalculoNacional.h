#pragma once

// The computation every national championship of prizes shares: the
// season's marked results of one age (prize-winning, national, designated)
// whose race class the championship counts go one row each into its detail
// table of Campna.mdb, scored 1 point and, where the championship measures
// speed, speed points against the fastest arrival of the race in the
// result's group; then one totals row per licence with the member's name
// and club. A championship gives its tables, age, classes and rules.

#include "championships/comun/ClaveGrupo.h"
#include "platform/Fwd.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace campeonatos {

struct ReglasNacional {
    QString detalle = QStringLiteral("nadultas"); // work tables in Campna.mdb
    QString totales = QStringLiteral("nadulta1");
    QString edad = QStringLiteral("A"); // adujov of the results counted
    int ano = 0;                        // the working season (confano)
    QVariant zczs = {};                 // the zone setting of the speed points' keys
    // The designation mark a counted result carries: desid "D" for the
    // adults, desip "P" for the young birds.
    QString marca = QStringLiteral("desid");
    QString valorMarca = QStringLiteral("D");
    QStringList clases;          // the race classes counted, compared exactly
    bool todasLasClases = false; // every class counts (the young birds)
    // The class of a race: the first letter of its trimmed mcampto, or the
    // whole trimmed mcampto (rules before 2014, where "Fondo" is no "F").
    bool claseLetra = true;
    // Speed points in the groups of that table; none: points only, and the
    // speed columns stay without value.
    std::optional<TablaGrupos> velocidad;
    // The detail's club: the member's own (sclub), or for every row of a
    // licence the Club of its first selected result.
    bool clubDelSocio = true;
    // The detail's column of the result's speed; whether it writes the
    // prized count (1 a row) and the totals the summed distance; whether
    // coefficients are kept at four decimals, each and summed.
    QString columnaVelocidad = QStringLiteral("sumaveloc");
    bool veinte = false;
    bool distanciaTotales = true;
    bool coefCuatroDecimales = false;
    // The detail's column of the point each counted result scores.
    QString columnaPuntos = QStringLiteral("puntos");
    // The prized count holds the result's ordinal among the member's
    // selected results of the race, in reading order (1, 2, 3 ...).
    bool veinteOrdinal = false;
    // Age letters of a race (first letter of its trimmed coadujov) that make
    // it count whatever its class.
    QStringList edadesConcurso;
    // A class that counts only in the member's first race of it (race code
    // order); empty: none.
    QString claseUnaVez;
    // The detail's speed column holds the running sum of the speeds of the
    // member's results in the race read so far that carry desid "D", also
    // without speed points.
    bool velocidadDesignadas = false;
    // The totals' coefficient and speed points are the sums rounded to
    // "0.0000" and "0.00".
    bool totalesRedondeados = false;
    // The totals' coefficient sum through "0.0000" while the detail keeps
    // each coefficient as it is.
    bool coefTotalesCuatroDecimales = false;
    // A result whose race the season does not hold counts nowhere (every
    // class counting, it would count without one).
    bool concursoRequerido = false;
    // Only members whose club has a zone get a totals row.
    bool soloConZona = false;
};

struct ResultadoNacional {
    qint64 seleccionados = 0; // results read
    qint64 detalle = 0;       // rows counted
    qint64 totales = 0;       // licences
    qint64 sinReferencia = 0; // results scored 0 for want of a reference
    qint32 ultimoSector = 0;  // sector of the race read last (from 2022)
};

// A detail's result completed once every result is read: the results scored
// 0 for want of a reference (when references were looked up) and the sector
// of the race read last.
ResultadoNacional cerrarDetalle(ResultadoNacional res,
                                const std::optional<VelocidadesReferencia>& refs,
                                const ClavesNacionales& claves);

// Called after every result read: the rows done and the total to do.
using ProgresoNacional = std::function<void(qint64 hecho, qint64 total)>;

// Empties and refills the detail table from the season (HacerDetalle), with
// the season's members, clubs and races as read.
ResultadoNacional hacerDetalle(db::Database& pal, db::Database& campna, const ReglasNacional& r,
                               const DatosTemporada& d, const ProgresoNacional& progreso = {});

// Empties and refills the totals table from the detail (HacerTotales):
// per licence, in licence order, the sums, the first row's club, year and
// tandem flag, the club's zone, the name in capitals (the tandem's name for
// a tandem) and the club's name by season (short name from 2004, the full
// name from its 18th character before). Returns the licences written.
qint64 hacerTotales(db::Database& pal, db::Database& campna, const ReglasNacional& r,
                    const DatosTemporada& d);

// Both, in one transaction on Campna.mdb: whole or not at all.
ResultadoNacional calcularNacional(db::Database& pal, db::Database& campna, const ReglasNacional& r,
                                   const ProgresoNacional& progreso = {});

} // namespace campeonatos
