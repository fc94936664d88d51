#pragma once

// The group a championship result is measured in, and its speed points: the
// member's zone followed by one of his five group fields (national, or for the
// regional championships regional or social), the field chosen by the race's
// sector from 2022 and by its class before; the points are the result's speed
// against the fastest arrival of the race whose stored group (the one the
// update pass stamped) is that key.

#include "platform/Fwd.h"
#include "races/flight/GruposSocio.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <optional>

namespace campeonatos {

// Which field a race's class picks before 2022, by championship:
//   Adultas   "M" "V" "J" "P" grupon, "F" gruponF, "G" gruponGF;
//   Pichones  "M" "V" "P" grupon, "F" gruponF, "G" gruponGF;
//   Estandar  "V" "M" grupon, "F" gruponF, "G" gruponGF.
// A class or sector that picks none: Adultas keeps the member's previous key,
// the others take zone + grupon, the set the update pass stamps for "J" and "P".
//
// The regional tables read the regional fields (grupor family) when the
// regional championships take the regional races ("A"), else the social ones
// (grupos family); a member whose first field of the family is Null has the
// zone alone as key in every race, and a class or sector that picks no field
// gives zone + that first field:
//   Regional  from 2022 the sector 1-5 (empty counts as 1); before, "V" "M"
//             "J" "P" the first field, "F" the second, "G" "C" the third. On
//             social races class "C" keys the bare gruposGF, without the zone,
//             as the update pass stamps it. The club championship uses it too.
//   Equipo    the class in every season ("P" and "J" as "V"), always the
//             zone of the member's club.
//   Brezalia  one key per member: the club's zone + the first field.
enum class TablaGrupos { Adultas, Pichones, Estandar, Regional, Equipo, Brezalia };

// The zone setting zczs: Null or exactly "N" puts the zone of the member's
// club in front of his keys, any other value his own zone. The update pass
// stamps the keys by it and every championship measures them by it.
bool zonaDelClub(const QVariant& zczs);

struct EntradaClave {
    int ano = 0;     // the working season (confano)
    QString mcampto; // the race's class; its first letter after trimming counts
    QString nsector; // the race's sector, read from 2022 (empty: sector 1)
    QVariant zczs;   // configuration, as zonaDelClub reads it
    const flight::SocioGrupos* socio = nullptr; // nullptr: not a member (no groups)
    QString czona;                              // zone of the member's club; empty when none
    // Regional tables: the race kind of the regional championships, "A" the
    // regional groups, any other the social ones.
    QString clase;
    // Regional tables: the member's grupor (or grupos) is Null.
    bool baseNula = false;
};

struct DatosTemporada;
struct SocioTemporada;

// A regional result's entry: the member (nullptr: none), his club's zone,
// the race's class and sector, the season, the zone setting and the kind of
// the regional races.
EntradaClave entradaRegional(const DatosTemporada& temporada, const SocioTemporada* socio,
                             const QString& mcampto, const QString& nsector, int ano,
                             const QVariant& zczs, const QString& clase);

// The member family a table reads: 0 national, 1 regional, 2 social.
int familiaGrupo(TablaGrupos tabla, const EntradaClave& e);

// The member set (0..4) the race picks, or none.
std::optional<int> conjuntoGrupo(TablaGrupos tabla, const EntradaClave& e);

// The zone in front of a key (national tables; the regional ones trim it,
// and Equipo and Brezalia always take the club's).
QString zonaClave(const EntradaClave& e);
QString zonaClave(TablaGrupos tabla, const EntradaClave& e);

// The key: zone followed by the trimmed field (an empty or Null field gives
// the zone alone); none when the race picks no field.
std::optional<QString> claveGrupo(TablaGrupos tabla, const EntradaClave& e);

// The key a result is scored in: claveGrupo, or the table's rule when the
// race picks no field (`anterior`: the member's previous key, for Adultas;
// every other table zone + the family's first field).
QString claveResultado(TablaGrupos tabla, const EntradaClave& e, const QString& anterior);

struct SocioTemporada;
struct ConcursoTemporada;

// The keys of a national run's results, one run of rows at a time (a
// member's, or a ring's): the member's groups behind the zone zczs picks, his
// club's or his own, as the update pass stamps them.
class ClavesNacionales {
public:
    ClavesNacionales(TablaGrupos tabla, int ano, const QVariant& zczs);
    // A new run: its member (nullptr: none) and the zone of the club it
    // counts for. Until a race picks a set, the key a race that picks none
    // keeps (Adultas) is the zone and the member's first field.
    void socio(const SocioTemporada* socio, const QString& zonaClub);
    // The key the run's result in that race is scored in (nullptr: a race
    // the season does not hold).
    const QString& clave(const ConcursoTemporada* concurso);
    // The sector of the race keyed last, from 2022 (0 before).
    qint32 ultimoSector() const { return ultimoSector_; }

private:
    TablaGrupos tabla_;
    EntradaClave e_;
    QString clave_;
    qint32 ultimoSector_ = 0;
    bool conClave_ = false; // clave_ is the key of ultimo_ for this run
    const ConcursoTemporada* ultimo_ = nullptr;
};

// Speed points: 1000 x velocidad / referencia through "0.00" (halves away
// from zero). Without a reference (none found, or 0) the points and the
// reference are 0 and the result is counted as such.
struct PuntosVelocidad {
    double puntos = 0;
    double velo1 = 0;
    bool sinReferencia = false;
};
PuntosVelocidad puntosVelocidad(double velocidad, double referencia);

// The stored group a reference is read by: grupon for the national
// championships, grupor or grupos for the regional ones.
enum class ColumnaClave { Grupon, Grupor, Grupos };

// grupor when the regional championships take the regional races ("A"),
// grupos when they take the social ones.
ColumnaClave columnaClaveRegional(const QString& clase);

// The fastest arrival of each race per stored group, read once per race of
// a run (one grouped query by the race code, on an index of its own).
class VelocidadesReferencia {
public:
    explicit VelocidadesReferencia(db::Database& pal, ColumnaClave columna = ColumnaClave::Grupon);

    // A key the member's arrivals in the race are measured under instead of
    // the stored one: a past season's results as the update pass would stamp
    // them, without writing into that season. Given before the race's first
    // reference is read.
    void sellar(const QString& codigo, const QString& socio, const QString& clave);

    // 0 when no arrival of the race carries that key.
    double referencia(const QString& codigo, const QString& clave);
    // points and reference of a result, counting those without a reference.
    PuntosVelocidad puntos(const QString& codigo, const QString& clave, double velocidad);
    qint64 sinReferencia() const { return sinReferencia_; }

private:
    // A member's best speed in a race under one stored key.
    struct Mejor {
        QString socio, clave;
        double velocidad = 0;
    };
    void leerTodas();

    db::Database& pal_;
    QString columna_;
    // A file the run may not index (a past season, opened read-only) is read
    // once for every race instead of once a race.
    bool sinIndice_ = false;
    std::optional<QHash<QString, QList<Mejor>>> todas_; // race -> its bests
    QHash<QString, QHash<QString, double>> porConcurso_;
    QHash<QString, QHash<QString, QString>> sellos_; // race -> member -> key
    qint64 sinReferencia_ = 0;
};

// The closing notice of a run with results scored without a reference.
QString avisoSinReferencia(qint64 resultados);

} // namespace campeonatos
