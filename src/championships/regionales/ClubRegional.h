#pragma once

// The regional club championship: each member's race results (points for his
// designated pigeons, speed points against his group's fastest, coefficient
// sum), in every race the best members of each club counted for it, and one
// total per club. The club team championship of the seasons before 2018
// scores the same results with its own key and no member left out, drops
// each member's tenth best race and totals per member. The work tables of
// Campre.mdb are shared with the distance-class championships: each run
// empties them and writes its own.

#include "championships/comun/ImpresionNacional.h"
#include "platform/Fwd.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

namespace campeonatos {

struct DatosTemporada;

// What one run reads besides the season's rows.
struct EntradaClub {
    QString clase; // ClaseConcursoRegional: "A" regional races and groups, else social
    int ano = 0;   // confano
    QVariant zczs; // "N" or Null: the zone of the member's club, else his own
    QVariant csp;  // members counted per club and race, as the settings store it
    // The club team championship: the team key (the race's class in every
    // season, the zone of the member's club), every member scored, the drop
    // marks of crvelor and the totals per member in crvelo1.
    bool equipos = false;
    bool quitar = false; // the season's "quitar": each member's tenth best race dropped
};

// Rows read so far and rows in all, after each row.
using ProgresoClub = std::function<void(qint64 hecho, qint64 total)>;

// csp read as a number: empty, Null or not a number count nobody.
int sociosQuePuntuan(const QVariant& csp);

// crvelor: one row per member and race of the kind (prized or not), except
// for members left out of the club championship; for the club teams with
// the drop marks.
void hacerDetalleClub(db::Database& pal, db::Database& campre, const EntradaClub& e,
                      const DatosTemporada& temporada, const ProgresoClub& progreso = {});

// crvelo1: the first `csp` members of each club and race by speed points;
// then crvelo: one total per club, its races counted in `puesto`.
void hacerTotalesClub(db::Database& campre, const QVariant& csp);

// The club teams' crvelo1: one row per member, the sums of his rows not
// dropped and all his rows counted in `vuelos`.
void hacerTotalesSocios(db::Database& campre, const DatosTemporada& temporada);

// Both (the club teams' totals for `equipos`), as one transaction: a
// failure leaves the tables as they were.
void calcularClub(db::Database& pal, db::Database& campre, const EntradaClub& e,
                  const DatosTemporada& temporada, const ProgresoClub& progreso = {});

// Why a run listed no club: the season has no race of the class, no member
// of a club counts (csp, outside the club teams) or nothing scored.
QString motivoSinClubes(db::Database& pal, const DatosTemporada& temporada, const EntradaClub& e);

// One club of the standings, in crvelo's order by speed points (equal ones
// as they were added).
struct TotalClub {
    QString club; // trimmed
    qint64 puntos = 0;
    double puntosv = 0, coef = 0;
    qint64 vuelos = 0;
};
QList<TotalClub> clasificacionClub(db::Database& campre);

// A counted member of a club in a race.
struct SocioContado {
    QString licencia;
    qint64 puntos = 0;
    double puntosv = 0, coef = 0;
};

// One race of a club: its first three counted members by speed points.
struct CarreraClub {
    QString codigo;
    QList<SocioContado> socios; // at most three
};
QList<CarreraClub> carrerasClub(db::Database& campre, const QString& club);

// cnombre of every club by its trimmed code.
QHash<QString, QString> nombresClubes(db::Database& pal);

// A listed club as the standings show it: its running number and texts.
struct ClubListado {
    int orden = 0;
    QString club, nombre, puntos, puntosv, coef, vuelos;
};

// The standings report's rows of camptos ("Campto Regional por Club").
QList<FilaInforme> filasCampeonatoClub(const QList<ClubListado>& clubes, const QString& ano,
                                       const QString& fede);

// The revision rows of crclub: per listed club, one row per race with its
// first three counted members (the positions a race lacks left empty).
QList<FilaInforme> filasRevisionClub(db::Database& campre, const QList<ClubListado>& clubes,
                                     const DatosTemporada& temporada, const QString& ano,
                                     const QString& fede);

} // namespace campeonatos
