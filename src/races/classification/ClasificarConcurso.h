#pragma once

// Race classification: ranks a race's clocked rows by speed and writes the
// race summary (nearest and farthest loft, modality, counts), each clocked
// row's place, coefficient, prize flag and group keys, and each member's
// designated pigeons. One engine, three callers, told apart by Variante:
// - Concurso1: the race list's classification button "so16" and its
//   "Borrar Palomas" frame (Concurso1::ClasificarConcurso);
// - DatosConcur: every close of the race data window
//   (DatosConcur::ClasificarConcurso, which also takes the window's class
//   and counts each club's members and pigeons while nothing is clocked);
// - Reclasificacion: the whole season again (ReclasificarConcursos).
// They take the season database and the configuration values below
// (parametrosClasificacion() reads them from the program state). A race is
// classified in one transaction: on failure nothing of it is stored.

#include "platform/Fwd.h"
#include "races/flight/Recalculo.h"

#include <QString>
#include <QStringList>
#include <optional>

class ProgramState;

namespace clasificacion {

enum class Variante { Concurso1, DatosConcur, Reclasificacion };

// Championship counts of the camptos row, read as the number their text begins with.
struct Cupos {
    int nv = 0, npa = 0, nm = 0, nf = 0, ngf = 0;
    int rv = 0, rpa = 0, rm = 0, rf = 0, rgf = 0, rpe = 0;
    int np = 0, rp = 0, nr = 0;
};

struct Parametros {
    int ano = 0;       // confano as a number
    bool club = false; // a club's installation
    QString confdesE;  // the designation mark
    QString zczs;      // where zones come from
    QString tcampto;   // championship type of the configuration
    Cupos cupos;
};

Parametros parametrosClasificacion(const ProgramState& state);
Cupos leerCupos(db::Database& pal);

// How each caller's rules differ; opciones(v) gives a caller's set.
struct Opciones {
    Variante variante = Variante::Concurso1;
    bool codigoRecortado = false;         // the stored code compared without blanks
    bool cercanoPositivo = false;         // nearest loft among distances over 0
    bool mediaExacta = false;             // the mean distance not rounded
    double limiteFondo = 700000;          // the largest mean that is still "Fondo"
    bool corteFraccion = false;           // prize limit c * P / 100 unrounded
    bool copalrealesClasificadas = false; // copalreales: clocked rows, else copalomas
    QString veinteFuera;                  // veinte of a row beyond the prize limit
    bool grupos = false;                  // group keys from 2014
    bool sector = false;                  // nsector from 2022
    bool clasePropia = false;             // mcampto and an empty cesta of the window
    bool cuentasClub = false;             // club counts while nothing is clocked
};
Opciones opciones(Variante v);

struct Resultado {
    bool ok = true;
    QString error;
    int clasificadas = 0;      // clocked rows ranked
    std::optional<int> sector; // NSectorConcurso, when stored
    QString clubActual;        // club of the last member group of a short designation
};

// The modality of a mean distance in metres, padded to 12 characters; below
// `desdeVelocidad` there is none (12 blanks).
QString modalidad(double media, double limiteFondo, double desdeVelocidad = 10000);

Resultado clasificar(db::Database& pal, const QString& codigo, const Parametros& p,
                     const Opciones& o, const QString& mcamptoVentana = {});

namespace Concurso1 {
Resultado ClasificarConcurso(db::Database& pal, const QString& codigo, const Parametros& p);
// On the working season, with the configuration, installation and camptos
// of the program state; from 2022 NSectorConcurso takes the race's sector.
Resultado ClasificarConcurso(ProgramState& state, const QString& codigo);
} // namespace Concurso1
namespace DatosConcur {
Resultado ClasificarConcurso(db::Database& pal, const QString& codigo, const Parametros& p,
                             const QString& mcamptoVentana);
// The same on the program state; ConcursoReloj takes the race code first.
Resultado ClasificarConcurso(ProgramState& state, const QString& codigo,
                             const QString& mcamptoVentana);
} // namespace DatosConcur

// Every race of the season, each in its own transaction; the codes of the
// races that could not be classified come back with their errors.
struct ResultadoTemporada {
    int carreras = 0;
    QString clubActual;
    QStringList fallidas;
    QStringList errores;
};
ResultadoTemporada ReclasificarConcursos(db::Database& pal, const Parametros& p,
                                         const flight::Progreso& progreso = {});
// The same on the program state; ClubActual takes what the short designation leaves.
ResultadoTemporada ReclasificarConcursos(ProgramState& state,
                                         const flight::Progreso& progreso = {});

} // namespace clasificacion
