#pragma once

// The general classification list of one race: the race's clocked rows,
// fastest first, down to the classified count, each with its place, group
// place, designation order and count, group, marks, member, club, arrival
// time, day, distance, speed, points and coefficient. The race is read once
// (leerCarrera); listarClasificacion is a pure function of what was read and
// of the window's values, in four variants:
// - General: the seasons 2014-2021, the group field by the row's class;
// - Sectores: from 2022, the group field by the race's sector;
// - Brezalia: the national and regional races of the Brezalia region;
// - Antigua: the window of the seasons up to 2013 (one layout, no groups).

#include "platform/Fwd.h"
#include "races/flight/GruposSocio.h"
#include "races/generalclass/ReglasListado.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace clasifgeneral {

// One clocked row of the race.
struct FilaCarrera {
    QString anilla, pais, socio, club, mcampto, comprobacion, veinte, desid, desigc, macom, norva;
    QString nasofe;               // the kind the row was classified under (LecturaCarrera::clase)
    std::array<QString, 3> grupo; // stored grupon, grupor, grupos
    QVariant orsoc, dia, distancia, velocidad;
};

struct SocioListado {
    QString snombre, standen, snotanden;
    flight::SocioGrupos grupos; // zonas and the fifteen group fields
};

struct ClubListado {
    QString cnombre, cnombrea, czona;
};

// What the listings read of a race, once.
struct DatosCarrera {
    // Clocked rows (a non-empty arrival): fastest first, equal speeds by the
    // earlier arrival time, then as stored.
    std::vector<FilaCarrera> filas;
    // Members and clubs by their code without blanks or letter case; the
    // first in code order when two codes read alike.
    QHash<QString, SocioListado> socios;
    QHash<QString, ClubListado> clubes;
    Designados designados;
    QVariant coef;   // the race's points coefficient
    QString nsector; // the race's sector
    // With LecturaCarrera::distancias: every row of the race, clocked or
    // not, as its club and distance, in the order read.
    struct Distancia {
        QString club;
        double distancia = 0;
    };
    std::vector<Distancia> distancias;
};

// What a listing reads of the race's rows besides the general list's: the
// club list takes the kind of its first arrival and the distances of every
// row in the same read of the race.
struct LecturaCarrera {
    bool clase = false;      // each clocked row's nasofe
    bool distancias = false; // DatosCarrera::distancias
};

// The key a member or club is found by.
QString claveCodigo(const QString& codigo);

DatosCarrera leerCarrera(db::Database& pal, const QString& codigo, const LecturaCarrera& l = {});

enum class Variante { General, Sectores, Brezalia, Antigua };

struct EntradaListado {
    Variante variante = Variante::General;
    QString clase;       // the race's kind, trimmed and in capitals (claseCarrera)
    QString wnasofe;     // the race's kind as stored
    double wpalomas = 0; // pigeons sent
    double wciento = 0;  // prize percentage
    int ano = 0;         // the season
    QString comunidad;   // the installation's region
    QString zczs;        // where zones come from
    bool ponerPuntos = false;
    int sector = 0;  // the race's sector (NSectorConcurso)
    double coef = 1; // the race's points coefficient (Brezalia)
};

struct FilaListada {
    qint32 lugar = 0;
    QStringList columnas; // column 0 is the place
};

struct Listado {
    std::vector<FilaListada> filas;
    double wdistancia = 0; // the last listed row's whole distance
};

// The column captions of the two layouts of Clasifg14 and the one of Clasifg.
QStringList columnasNacionalRegional();
QStringList columnasOtras();

// progreso(i) after the i-th listed row.
Listado listarClasificacion(const EntradaListado& e, const DatosCarrera& d,
                            const std::function<void(int)>& progreso = {});

} // namespace clasifgeneral
