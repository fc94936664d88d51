#pragma once

// The group keys (grupon, grupor, grupos) of a member's row in a race: the
// member's zone followed by the letters of one of the member's five group sets,
// the set chosen by the season and the race's class or sector. Each caller has
// its own rule, named by ReglaGrupos.

#include <QString>
#include <array>
#include <optional>

namespace db {
class Recordset;
}

namespace flight {

// The member fields the keys are made of.
struct SocioGrupos {
    QString sclub;
    QString zonas;
    // Set 1..5 (index 0..4): national, regional, social letters.
    std::array<std::array<QString, 3>, 5> sets;
};

// The fields of the current row of a recordset on `socios` (select *).
SocioGrupos leerSocioGrupos(const db::Recordset& socios);

enum class ReglaGrupos {
    // The race-wide recompute: the zone in front of all three keys; up to 2013
    // no keys; 2014-2021 the class picks the set, from 2022 the sector.
    Recalculo,
    // The race classification (from 2014): in a regional race ("A") with
    // zczs other than "N" the member's own zone; "C" and "G" take set 3;
    // up to 2021 grupos is the zone alone (no value without a zone).
    Clasificacion,
    // The race data window's member frame: the letters alone (the store puts
    // the zone in front); before 2022 "M", "V" and "P" take set 1, "F" set 2,
    // "G" set 3 and any other class (also "J") none; from 2022 the sector,
    // an empty or 0 sector counting as 1.
    DatosConcur,
};

struct EntradaGrupos {
    int ano = 0;      // the season year
    QString conasofe; // the race's kind
    QString mcampto;  // the race's championship class
    QString nsector;  // the race's sector text; empty counts as sector 1
    QString zczs;     // "N" or empty: the zone is the club's; else the member's own
    const SocioGrupos* socio = nullptr; // nullptr: the licence is not a member
    std::optional<QString> zonaClub;    // czona of the member's club; none when not found
};

struct Grupos {
    QString n;
    QString r;
    QString s;
    bool sNulo = false; // grupos is left without a value
    bool operator==(const Grupos&) const = default;
};

Grupos CalcularGruposSocio(ReglaGrupos regla, const EntradaGrupos& e);

// The sector number of a race: its text as a number, an empty one counting as 1.
int numeroSector(const QString& nsector);

} // namespace flight
