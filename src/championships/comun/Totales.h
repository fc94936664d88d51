#pragma once

// The totals of every championship: one walk over a per-race table in key
// order (licence or ring), one totals row per key with the sums over its
// counted rows, the number of all its rows and of its races, the fields of
// its first row, the zone and the holder's and club's names; then, where
// the region numbers its standings, the position over the whole table and
// within each zone.

#include "platform/Fwd.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace campeonatos {

struct DatosTemporada;
struct Miembros;
struct SocioCampeonato;

// Where a totals row's zone comes from.
enum class ZonaTotales {
    Socio,        // zonas of the member with the first row's licencia
    Club,         // czona of the first row's club
    ClubComoEsta, // czona of the first row's club as stored, blanks and all
    Ninguna,      // empty text
};

// How the rows of one key come together.
enum class AgruparTotales {
    Seguidas,       // one after another in the reading order, letter case aside
    SeguidasExacta, // the same, a key in other letters' case another key
    // Wherever they stand; the keys written in the order of their texts
    // character by character (letter case counting), each with its first
    // row in the reading order.
    PorTexto,
    CadaFila, // every row a key of its own, written in the reading order
};

// Which per-race rows add to the sums (all of them count as flights).
enum class FilasContadas {
    Todas,
    SinQuitar, // quitado " " or empty; a "Q" row (a dropped flight) adds nothing
    // By position in the reading order: the key's first four rows, five when
    // its first row is the class-700 race marked "Q" (distancia 700).
    Mejores,
};

struct Suma {
    QString origen;     // per-race column
    QString destino;    // totals column
    int decimales = -1; // written through "0.00" (2) or "0.0000" (4); -1 as added up
    // The running mean of a percentage: each row adds its value / divisor
    // and the running value goes through the format at every row.
    double divisor = 1.0;
    bool cadaPaso = false;
    bool porCarrera = false; // added once per race of the key, at its first row
};

struct Totales {
    QString detalle;                            // per-race table
    QString clave = QStringLiteral("licencia"); // licencia or anilla, trimmed
    QString filtro;                             // a fixed condition on the per-race rows, or empty
    bool porClave = true; // read by the key; false: in the order the rows were added
    QString ordenFilas;   // a key's rows in this order (an order by list), or as added
    QString totales;      // totals table, emptied first
    QStringList primeras; // columns copied from the key's first row
    QList<Suma> sumas;
    QString vuelos; // column that gets the number of rows; empty: none
    FilasContadas contadas = FilasContadas::Todas;
    ZonaTotales zona = ZonaTotales::Socio;
    QString columnaZona = QStringLiteral("zona"); // empty: no zone written
    // Columns copied from the key's first row, or its last, under another name.
    struct Copia {
        QString origen, destino;
        bool ultima = false;
    };
    QList<Copia> copias{};
    // The key's rows counted by a column's value (a season's year), one
    // column each; with `todasLasCuentas` a key lacking one is not written.
    QString columnaCuenta{};
    QList<double> valoresCuenta{};
    QStringList destinosCuenta{};
    bool todasLasCuentas = false;
    // With two values or more: a row counts under the first value it
    // matches, and a row matching none of the others under the last.
    bool cuentaResto = false;
    bool soloConZona = false; // a key whose zone (trimmed) is empty gets no totals row
    AgruparTotales agrupar = AgruparTotales::Seguidas;
    // The key's races: a new one where this column changes from the row
    // before; `carreras` gets how many (empty: not written).
    QString carrera{};
    QString carreras{};
    // A column with the key's rows as a percentage of the sum written in
    // `suma`, through "0.00".
    struct Porcentaje {
        QString destino, suma;
    };
    QList<Porcentaje> porcentajes{};
    // Columns every totals row gets with the same value.
    QList<QPair<QString, QVariant>> fijas{};
    // The holder's name (by the first row's licencia) and the club's (by its
    // club) from `miembros`; empty texts when there is none.
    const Miembros* miembros = nullptr;
    QString columnaNombre = QStringLiteral("socio");
    QString columnaClub = QStringLiteral("nclub");
    QString (*nombre)(const SocioCampeonato&) = nullptr; // none: nombreTitular
    // Called after each totals row written, with how many so far.
    std::function<void(qint64 escritas)> avance{};
};

// A value through "0.00" (2) or "0.0000" (4): halves away from zero; -1 as it is.
double redondearDecimales(double v, int decimales);

// Empties the totals table and fills it from the per-race rows, in one
// transaction. A licence that no member holds (or a club that does not
// exist) gets an empty zone. Returns the totals rows written.
qint64 hacerTotales(db::Database& campre, const Totales& t, const DatosTemporada& temporada);

// The positions: `orden` 1, 2, 3 ... over the whole table and `ozona` from 1
// within each zone (the empty zone first), by `criterio` (an order by list
// such as "puntosv desc, vuelos"); rows alike on it stand in the order they
// were added. One transaction.
void numerarPuestos(db::Database& campre, const QString& totales, const QString& criterio);

} // namespace campeonatos
