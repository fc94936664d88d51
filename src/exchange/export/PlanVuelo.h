#pragma once

// The flight plan of the window MCcclub: the zone entries, the season's
// races listed in code order (a zone's) or in release-date order, and the
// file of the ticked races for the clubs, fixed-column or CSV. The window
// shows the rows and writes the lines (escribir).

#include "exchange/export/ExportarConcurso.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Database;
class Recordset;
} // namespace db

namespace exportar {

// "Todos", then one entry per zone of rsZona: its code, three blanks and its
// name; nothing when rsZona holds no zone. rsZona is left past its last row.
QStringList entradasZona(db::Recordset& rsZona);

// "Plan de Vuelo ", the zone box's text, two blanks and the season.
QString tituloPlan(const QString& zona, const QString& confano);

// The races a fill lists: by code those of the zone box (its first
// character c: "T" every race, else the codes beginning with c, "N" and c,
// or "T", letter case aside); else every race by release date.
struct Relleno {
    bool porCodigo = false;
    QString zona; // the zone box's text
};

struct FilaPlan {
    QString clave;      // the code, trimmed, in capitals: the row's text and key
    QStringList celdas; // the cells under the list's other 13 columns
};

struct VistaPlan {
    bool utm = true;        // confutm: the release point in UTM, else geographic
    QChar separador = u'/'; // of the dates
};

// The rows of a fill, in its order.
QList<FilaPlan> filasPlan(db::Database& pal, const Relleno& r, const VistaPlan& v);

// What "Grabar Archivo" writes.
struct PeticionPlan {
    Relleno relleno;      // the fill the list shows
    QStringList marcadas; // the keys of the ticked rows, in list order
    QString zona;         // the zone box's text
    QString destino;      // "Grabar en"
    bool csv = false;     // "Exportar a csv"
};

inline constexpr char16_t kSinMarcados[] = u"No hay ning\u00fan concurso marcado";

// "VCONC", the zone part ("Todo" for a zone text beginning with "T", else
// the text whole, made safe for a file name), the season and ".Tir"; the CSV
// form "VCONC", the season and ".csv".
QString nombrePlan(const QString& zona, const QString& confano, bool csv);

// The flight plan of the ticked rows' races: each the first race of its
// code among the fill's, one line per ticked row in list order. sinConcurso
// when no ticked row finds its race (nothing to write). text::RecordError
// names the line of a value that does not suit its column.
Exportacion exportarPlanVuelo(db::Database& pal, const Entorno& e, const PeticionPlan& p);

} // namespace exportar
