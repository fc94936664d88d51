#pragma once

// A pigeon's flight history: every race of every season kept in Datos in
// which the pigeon finished within the prizes, staged in informe, listed by
// date, and copied with its pedigree into pedigri for Pedigri.rpt.

#include "core/ProgramState.h"
#include "listings/participation/Participacion.h"
#include "platform/Fwd.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace listados {

// The race kinds taken, in the order S, P, N, F, A, D: each kind's letter
// when its box is ticked, a blank when not.
QString filtroClases(const ProgramState::Genealogia& g);
// Whether a race of kind `nasofe` is taken: an empty kind always, any other
// when the filter holds it, letter case aside (so never R, I, M or E).
bool clasePasa(const QString& filtro, const QString& nasofe);

struct BusquedaVuelos {
    int vuelos = 0;          // informe rows written
    QStringList descartadas; // the files that could not be read as seasons
};

// Empties informe and writes, whole or not at all, one row per prized row
// of the ring (blanks around it and letter case aside) whose race kind
// passes, from each season file of `temporadas` (full paths), each opened
// read-only on its own and read whole before anything of it is written. A
// race missing from its season gives an empty name and date and 0 counts.
// `avance` hears the seasons done and their number.
BusquedaVuelos buscarVuelosPaloma(db::Database& informe, const QStringList& temporadas,
                                  const QString& anilla, const QString& filtro,
                                  const QString& socio,
                                  const std::function<void(int, int)>& avance = {});

// The columns of a listed flight.
enum ColumnaVuelo {
    vCodigo = 0,
    vVuelo,
    vFecha,
    vPalomas,
    vPremios,
    vOrden,
    vKm,
    vCoef,
    vSocios,
    kColumnasVuelo
};

// informe's rows by date as the list shows them: the date "dd/mm/yy", the
// prizes (pigeons × percentage / 100, halves to the even number), the
// coefficient with four decimals.
std::vector<Fila> listarVuelos(db::Database& informe);

// Empties pedigri and writes one row per listed flight with the pedigree,
// whole or not at all; the kilometres and coefficient as the list shows them.
void escribirPedigri(db::Database& informe, const ProgramState::Genealogia& g,
                     const std::vector<Fila>& vuelos);

} // namespace listados
