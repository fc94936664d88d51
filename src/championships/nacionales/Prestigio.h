#pragma once

// The national prestige championships: a ring's prizes in the national Fondo
// or Gran Fondo races of several seasons (two or three), one detail row per
// counted prize and one totals row per ring in Campna.mdb. From 2014 each
// prize is weighed by speed points within the pigeon's group; before, prizes
// are only counted.

#include "platform/Fwd.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace campeonatos {

struct DatosTemporada;

enum class GeneracionPrestigio {
    Desde2014, // speed points, and after 2019 only rings with prizes in every season
    Anterior,  // prizes counted
};

// The work tables of a championship by its number of seasons.
struct TablasPrestigio {
    QString detalle;   // naprest2, naprest3
    QString totales;   // nprest12, nprest13
    QString modalidad; // the detail's class column: modalidad, modalida
    QString cuenta;    // the totals' prize count: punto, puntos
};
TablasPrestigio tablasPrestigio(int temporadas);
// The regional championship's tables in Campre.mdb: crprest2/crprest21,
// crprest3/crprest31.
TablasPrestigio tablasPrestigioRegional(int temporadas);

struct ReglasPrestigio {
    int temporadas = 2;
    bool velocidad = false; // speed points and season counts (from 2014)
    int ano = 0;            // the working season (confano)
    // First character of a result's own class that selects it; none: any.
    QStringList seleccion;
    // The race's class counted, trimmed and compared whole: either the first
    // letter of the race's class or its whole class, as `claseLetra` says.
    QStringList clases;
    bool claseLetra = false;
    // The detail's class as read: the race's class as stored, or trimmed.
    bool modalidadComoEsta = false;
    // ano is the season as typed; otherwise the year of the race's date.
    bool anoTecleado = false;
    // The regional championship: the adult results of the regional race kind
    // (`clase`, "A" or "S"), measured in the regional or social groups against
    // the stored key in every season; a later season's result of a member its
    // own members lack counts nowhere; each row keeps the member's name and
    // its season as the two-digit number.
    bool regional = false;
    QString clase;
    QVariant zczs; // configuration: "N" or Null the club's zone, else the member's own
    // The provincial champions' runs: tables of their own (the Gran Fondo
    // ones), the results of one age, the ring as written (trimmed, never
    // brought to a common form), and only rings whose club has a zone in the
    // season `clubes` names (none: the first season).
    std::optional<TablasPrestigio> tablas; // none: by the number of seasons
    QString edad;                          // adujov of the results read; empty: any
    bool anillaNormal = true;
    bool pais = true; // the ring's country written
    bool soloConZona = false;
    db::Database* clubes = nullptr;
};

// The rules of a championship: generation, seasons, working season and the
// menu button that opened it ("Command8"/"Command9" the Fondo variant).
//   from 2014    the variant's letter, the race's class trimmed exactly (two
//                seasons) or its first letter (three);
//   before 2014  two seasons: the race's class letter, "F" and "G" before
//                2010, the variant's from 2010; three seasons: the race's
//                whole class, "Fondo" and "Gran Fondo" before 2009, the
//                variant's letter from 2009.
ReglasPrestigio reglasPrestigio(GeneracionPrestigio g, int temporadas, int ano,
                                const QString& boton);

// The regional rules: Fondo and Gran Fondo results written when their race
// is "F", "G" or "C", with speed points, whatever the working season.
ReglasPrestigio reglasPrestigioRegional(int temporadas, int ano, const QString& clase,
                                        const QVariant& zczs);

// The window's title by the same choice.
QString tituloPrestigio(int temporadas, int ano, const QString& boton);

// One season of a run: the year as typed in its box and its database.
struct TemporadaPrestigio {
    QString ano;
    db::Database* pal = nullptr;
};

// Each year typed with its season's database, in the years' order; `bases`
// holds the databases (one a year) and outlives the list.
QList<TemporadaPrestigio> temporadasPrestigio(const QStringList& anos,
                                              std::vector<db::Database>& bases);

struct ResultadoPrestigio {
    qint64 detalle = 0;       // prizes counted
    qint64 totales = 0;       // rings written
    qint64 sinReferencia = 0; // prizes scored 0 for want of a reference
    qint32 ultimoSector = 0;  // sector of the race read last (from 2022)
};

// Called as results are read: the season, the results done and to do.
using ProgresoPrestigio = std::function<void(int temporada, qint64 hecho, qint64 total)>;

// Empties the detail table and adds every counted prize of the seasons, in
// their order, each in its selection's order (by trimmed ring, then race).
// Every season's members, clubs and races come from its own tables; a race
// missing from them counts nowhere. The first season is measured against its
// stored group keys, the later ones against the keys their members would be
// stamped with; nothing is written into a season.
ResultadoPrestigio hacerDetallePrestigio(const QList<TemporadaPrestigio>& temporadas,
                                         db::Database& campna, const ReglasPrestigio& r,
                                         const ProgresoPrestigio& progreso = {});

// Empties the totals table and adds one row per trimmed ring: the first row's
// country, licence and club (three seasons: of its earliest season), the
// count, the sums, the zone and name of the club and the member's name as
// the first season holds them, `año1` the seasons caption; from 2014 the
// count of each season, and after 2019 only rings with prizes in each.
qint64 hacerTotalesPrestigio(const QList<TemporadaPrestigio>& temporadas, db::Database& campna,
                             const ReglasPrestigio& r, const QString& caption);

// Both in one transaction on Campna.mdb: whole or not at all.
ResultadoPrestigio calcularPrestigio(const QList<TemporadaPrestigio>& temporadas,
                                     db::Database& campna, const ReglasPrestigio& r,
                                     const QString& caption,
                                     const ProgresoPrestigio& progreso = {});

// The regional totals in one pass over the detail: per ring (within a ring
// its latest season first) the first row's country, licence and club, the
// count, the coefficients ("0.0000") and points summed (two seasons through
// "0.00"), the zone of the working season's member, the member's name (two
// seasons of the latest season, three of the oldest) and the rows of each
// season; after 2019 only rings with rows in every season. Kor numbers them.
qint64 hacerTotalesPrestigioRegional(const QList<TemporadaPrestigio>& temporadas,
                                     db::Database& campre, const ReglasPrestigio& r,
                                     const DatosTemporada& trabajo, bool numerar);

// Detail and totals in one transaction on Campre.mdb: whole or not at all.
ResultadoPrestigio calcularPrestigioRegional(const QList<TemporadaPrestigio>& temporadas,
                                             db::Database& campre, const ReglasPrestigio& r,
                                             const DatosTemporada& trabajo, bool numerar,
                                             const ProgresoPrestigio& progreso = {});

// Why a run over the seasons of `anos` wrote no ring: none of their results
// scored, or no ring has prizes in each of them; empty when rings were written.
QString motivoSinAnillas(const ResultadoPrestigio& r, const QStringList& anos);

// The seasons caption: "Años : 2021-2020" (two), "Años : 2021 - 2020 - 2019"
// (three).
QString captionPrestigio(const QStringList& anos);

} // namespace campeonatos
