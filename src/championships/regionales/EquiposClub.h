#pragma once

// The club teams of the seasons before 2018: the season's team table crclub
// (a club code and three member licences per row, "0" for a member not
// given), each team's members' race rows joined race by race into crclub of
// Campre.mdb, one total per team in crclub1 and the standings by points,
// speed points and coefficient.

#include "championships/regionales/ClubRegional.h"
#include "platform/Fwd.h"

#include <QList>
#include <QString>

namespace campeonatos {

struct DatosTemporada;

// A row of the season's team table, its values as typed.
struct EquipoClub {
    QString club, licencia1, licencia2, licencia3;
    qint64 fila = 0; // the row's rowid
};

// Every team by the club code's leading number, teams of equal number as
// stored.
QList<EquipoClub> leerEquiposClub(db::Database& pal);

// The first team, in that order, whose club is `club`; fila 0 when none.
EquipoClub equipoDeClub(db::Database& pal, const QString& club);

// Whether a row other than `salvo` (0: any row) holds `club`.
bool clubEnEquipos(db::Database& pal, const QString& club, qint64 salvo = 0);

// A new row, or the row `fila` rewritten (nothing when it is gone).
void guardarEquipoClub(db::Database& pal, qint64 fila, const EquipoClub& e);

// Deletes the row `fila`.
void borrarEquipoClub(db::Database& pal, qint64 fila);

// The member line of a licence: " " for no member, the tandem's licence and
// name for a member racing in a tandem, else the licence and his name.
QString lineaSocioEquipo(db::Database& pal, const QString& licencia);

// crclub of Campre.mdb: per team and race that any of its members flew, the
// three members' points, speed points and coefficients (zeros for a member
// who did not fly it), the drop columns empty.
void hacerEquipos(db::Database& pal, db::Database& campre);

// crclub1: per team, its club's crclub rows added up; the speed points as a
// whole number, rounded (halves to even) after the first and the second
// member and the third member's rounded before it is added.
void hacerTotalesEquipos(db::Database& pal, db::Database& campre);

// The standings as listed: by points, speed points, then the smaller
// coefficient (teams alike as they were added), with the clubs' names.
QList<ClubListado> clasificacionEquipos(db::Database& pal, db::Database& campre);

// "Hacer Campto": the members' rows and totals, the teams' rows and totals
// and the report's staging rows of the standings, as one transaction (a
// failure leaves every table as it was). Returns the standings as listed.
QList<ClubListado> calcularEquipos(db::Database& pal, db::Database& campre, const EntradaClub& e,
                                   const DatosTemporada& temporada, const QString& ano,
                                   const QString& fede, const ProgresoClub& progreso = {});

// A team's row of one race.
struct CarreraEquipo {
    QString vuelo;
    qint64 punto[3] = {0, 0, 0};
    double puntov[3] = {0, 0, 0};
    double coef[3] = {0, 0, 0};
    QString q[3];
};

// The crclub rows of a club, by race.
QList<CarreraEquipo> carrerasEquipo(db::Database& campre, const QString& club);

} // namespace campeonatos
