#pragma once

// The group keys (grupon, grupor, grupos) of a member's row in a race: the
// member's zone followed by the letters of one of the member's five group sets,
// the set chosen by the season and the race's class or sector. Each caller has
// its own rule, named by ReglaGrupos.

#include "platform/Fwd.h"

#include <QString>
#include <array>
#include <optional>

namespace flight {

// The member fields the keys are made of.
struct SocioGrupos {
    QString sclub;
    QString zonas;
    // Set 1..5 (index 0..4): national, regional, social letters.
    std::array<std::array<QString, 3>, 5> sets;
};

// The fields of the current row of a recordset on `socios` (select * or
// the columns columnasSocioGrupos() names).
SocioGrupos leerSocioGrupos(const db::Recordset& socios);
SocioGrupos leerSocioGrupos(const db::Reader& socios);
// The same fields of a select whose list has columnasSocioGrupos() from
// column `primera` on, read by position: a whole member table goes by.
SocioGrupos leerSocioGrupos(const db::Reader& socios, int primera);
// The member columns leerSocioGrupos reads, as a select list.
QString columnasSocioGrupos();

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
    // The automatic classification's report rows: one key, the zone followed
    // by the member's national group in a race of kind "N" (in n) or regional
    // group in one of kind "A" (in r). The column goes by the season: kind "N"
    // set 1 up to 2017, kind "A" set 1 up to 2016, then the sector's set (an
    // empty sector counting as 1, one outside 1-5 giving no group). The zone:
    // none without the member's club; the club's with zczs "N" or empty, else
    // in a race of kind exactly "N" or "A" the member's own. The key stands
    // without the member too (the zone alone).
    GenerarClasifg,
    // The store of imported arrivals: the zone in front of the member's
    // trimmed letters, "M" and "V" taking set 1, "F" set 2, "G" set 3 and any
    // other class none (the keys are the zone alone). The zone is the club's,
    // trimmed, when zczs is exactly "N" (the caller passes "N" for a
    // configuration without a value), else the member's own as stored.
    Importacion,
    // The championship update pass: the zone in front of the letters as
    // stored, the club's when zczs is exactly "N" (the caller passes "N" for a
    // configuration without a value), else the member's own. Up to 2021 "V",
    // "M", "P" and "J" take set 1, "F" set 2, "G" set 3, and "C" no national
    // key, the zone and the regional letters of set 3 and the social letters
    // of set 3 alone; from 2022 the sector; any other class or sector none.
    Actualizacion,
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

// Which of a member's group fields the classification listings show. The
// family is 0 national, 1 regional, 2 social; the set 0..4 as in SocioGrupos.
struct CampoGrupo {
    int familia = 0;
    int conjunto = 0;
    bool operator==(const CampoGrupo&) const = default;
};

enum class ReglaListado {
    // Seasons 2014-2021: the row's class picks the set; national and regional
    // races switch to it from 2018 ("N") and 2017 ("A"), before that the
    // plain field. "J" and "P" take the plain field and "C" the "GF" one,
    // as the classification stores their keys.
    PorClase,
    // From 2022: the race's sector picks the set, whatever the class.
    PorSector,
    // Brezalia's national and regional races: by sector from 2018 ("N") and
    // 2017 ("A"), the plain field before.
    Brezalia,
    // The club classification list: after 2013 the plain field of the race's
    // kind (grupon "N", grupor "A", grupos any other), none before.
    Club,
    // The race data window's member list: from 2022 the race's sector picks
    // the set in a race of kind "N" or "R", else the class ("P" and "J" as
    // "V", "M" with it, "F", "G"); a class or sector outside that, none.
    DatosConcurso,
};

struct EntradaCampoGrupo {
    QString letra;                 // first letter of the race's kind
    bool nacionalRegional = false; // the list shows the national/regional columns
    int ano = 0;
    QString mcampto;          // the row's class
    bool ponerPuntos = false; // "Poner Puntos" (the other kinds only)
    int sector = 0;           // the race's sector
};

// The field, or none: then the group value is empty.
std::optional<CampoGrupo> campoGrupoListado(ReglaListado regla, const EntradaCampoGrupo& e);

// The sector number of a race: its text as a number, an empty one counting as 1.
int numeroSector(const QString& nsector);

} // namespace flight
