#pragma once

#include "platform/Fwd.h"

#include <QString>
#include <QtGlobal>

// Writes a whole federation installation (configuration, clock registry,
// report staging and the other shared databases, and one season database)
// from the schema catalogue, filled deterministically from a seed: the data
// the benchmarks and the start-up tests run on.
namespace seasongen {

struct Sizes {
    int clubs = 0;
    int members = 0;
    int pigeons = 0;
    int races = 0;
    int largestRace = 0;   // race rows of each national race
    int nationalRaces = 0; // races of that size
    int ordinaryRace = 0;  // the other races have 1/60 to 1/6 of it (of largestRace when 0)
};

// The national races' prize list is 30 % of their entered pigeons, and its
// size (copalclasf) is a 16-bit column: a national race of more than this
// many pigeons is refused by the championship update pass
// ("Desbordamiento del campo numérico 'copalclasf'").
inline constexpr int kLargestNationalRace = 109223;

// Every member holds his zones of influence for each of the five release
// sectors, and each result the keys of its race's sector, so that every
// arrival is scored against the arrivals of its group, as in a real season.
//
// "small": 3 clubs, 40 members, 400 pigeons, 4 races, for tests.
// "federation": 60 clubs, 5,000 members, 200,000 pigeons, 150 races of 500 to
// 5,000 rows and 20 national races of 30,000, about a million race rows.
// "national": four times the federation's members and pigeons: 240 clubs,
// 20,000 members, 800,000 pigeons, 580 races of 500 to 5,000 rows and 20
// national races of 100,000 (under kLargestNationalRace), about 3.6 million
// race rows.
// False for any other name.
bool presetSizes(const QString& preset, Sizes& out);

struct Options {
    Sizes sizes;
    quint32 seed = 2026;
    int year = 2026; // the season: Pal<yy>.mdb and confano
};

// What was written.
struct Summary {
    QString seasonFile; // full path of Pal<yy>.mdb
    qint64 clubs = 0;
    qint64 members = 0;
    qint64 pigeons = 0;
    qint64 races = 0;
    qint64 palclub = 0;
    qint64 raceRows = 0;
    qint64 arrivals = 0;
    QString largestRaceCode; // cocodigo of the first race with the most rows
    qint64 largestRaceRows = 0;
};

// Creates <programFolder>/Datos with Config.mdb (one configuration row for
// the season), the other shared databases (Reloj, Informe, Puertos, ...)
// and Pal<yy>.mdb filled with clubs, members, pigeons, races, their per-club
// conditions, race rows and the championship counts. Files already there are
// replaced. False with the reason in error.
bool generateInstallation(const QString& programFolder, const QString& catalogueFolder,
                          const Options& options, Summary& summary, QString& error);

// Stamps the stored keys (grupon, grupor, grupos) of every result of the
// season open in `db` as the championship update pass stamps them in season
// `year`: the club's zone and the member's zone fields of the race's sector,
// or before 2022 of its class. For a copy whose races or rules are not the
// season's; a result of no member or no race keeps its keys.
void stampGroups(db::Database& db, int year);

} // namespace seasongen
