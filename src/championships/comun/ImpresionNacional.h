#pragma once

// The prints of the national championships: the staging table camptonac of
// Campna.mdb emptied and filled whole or not at all, then a template of the
// national folder the menu set (or of the reportes folder itself).

#include "platform/Fwd.h"
#include "platform/report/Request.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class ProgramState;
namespace report {
class Presenter;
}

namespace campeonatos {

struct ConcursoTemporada;

// One staged row: each column the print writes with its value; the others
// stay empty.
using FilaInforme = QList<QPair<QString, QVariant>>;

// What every staged print row repeats: the title (trimmed), the season's
// year and the federation's name of the configuration, and the zone shown.
struct CabeceraInforme {
    QString titulo, ano, fede, zona;
};

// The staged row of a standings row by licence whose place is followed by
// the licence, member, club, points and coefficient, with the print's title
// and year.
FilaInforme filaPuntosCoef(const QStringList& columnas, const QString& titulo, const QString& ano);

// One row of a revision listing: a standings row with one of its counted
// results and that result's race.
struct ResultadoRevision {
    // The standings row: its holder, his club's code and name, its place
    // and totals.
    QVariant socio{}, club{}, nclub{};
    int orden = 0;
    QVariant puntost{}, coeft{};
    // The result: its coefficient (staged through "0.0000" under
    // `columnaCoef`), ring, place, the club's zone, the race and its class.
    QString columnaCoef = QStringLiteral("coef");
    double coef = 0;
    QVariant anilla{}, puesto{}, zona{}, codigo{}, modalidad{};
    bool punto = true; // puntos 1: the result scores its point
    // The race: its pigeons, the percentage that wins a prize (30cien),
    // its name and date.
    double palc = 0, porcentaje = 30.0;
    QVariant ncodigo{}, fecconc{};
    bool conZonaMostrada = true; // tzona staged
};

// The race's part of a revision row from the season's race (a race no
// longer there reads as empty texts and 0): the prize percentage its own
// (`cociento`) or 30.
void carreraRevision(ResultadoRevision& r, const ConcursoTemporada* k, bool cociento);

// The staged fields of a revision row; a window appends its own.
FilaInforme filaRevision(const CabeceraInforme& cab, const ResultadoRevision& r);

// Empties a staging table of a championship work database and adds the rows,
// in their order, in one transaction: a failure leaves the table as it was
// and throws. `base` names the file in the message of a closed database.
// `avance` hears each row written, with the rows written and to write.
using AvanceFilas = std::function<void(qint64 hecho, qint64 total)>;
void escribirPreparacion(db::Database& base, const QString& nombreBase, const QString& tabla,
                         const QList<FilaInforme>& filas, const AvanceFilas& avance = {});
// The same for `total` rows each made when it is written, so a long list's
// staged rows are never all held at once.
void escribirPreparacion(db::Database& base, const QString& nombreBase, const QString& tabla,
                         qint64 total, const std::function<FilaInforme(qint64)>& fila,
                         const AvanceFilas& avance = {});

// camptonac of Campna.mdb.
void escribirCamptonac(db::Database& campna, const QList<FilaInforme>& filas,
                       const AvanceFilas& avance = {});

// A query's rows by their first column, trimmed (and in capitals when
// `mayusculas`), each row as its other columns, in the query's order: the
// counted races of every listed licence or ring, read at once for a print.
QHash<QString, QList<QVariantList>> filasPorClave(db::Database& base, const QString& sql,
                                                  bool mayusculas = true);

// Stages the rows in the open Campna.mdb (dbCampna) and prints `plantilla`
// from `carpeta`. A missing template says "Actualice los Reportes " with
// the rows staged; a table that cannot be filled is said and nothing
// prints. False when the rows could not be staged or the report failed.
bool imprimirNacional(ProgramState& s, const QString& plantilla, report::Folder carpeta,
                      const QList<FilaInforme>& filas, report::Presenter& presentador,
                      const AvanceFilas& avance = {});

} // namespace campeonatos
