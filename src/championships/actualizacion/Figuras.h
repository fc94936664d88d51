#pragma once

#include <QString>

#include <optional>

// The figures the championship update pass gives each race and each of its
// arrival rows: places with shared ties, the coefficient, the prize flag, the
// classified count and the modality of the mean distance.
namespace campeonatos::actualizacion {

// Places in speed order: an equal speed shares the place of the first of
// them, the next different speed takes its position (1, 1, 3). A row without
// speed never equals its neighbours.
class Puestos {
public:
    int siguiente(std::optional<double> velocidad);

private:
    int filas_ = 0;
    int ultimo_ = 0;
    std::optional<double> anterior_;
};

// place x 1000 / (N x km); N is capped at 500 for national races ("N") of a
// peninsular championship. 0 without pigeons, nearest distance or distance.
double coeficiente(int puesto, double palomas, double cercano, double distancia,
                   const QString& conasofe, const QString& tcampto);
// The same with the cap chosen by the caller: N is at most 500 when `tope`.
double coeficiente(int puesto, double palomas, double cercano, double distancia, bool tope);

// "S" while the place is within the classified count, else one blank.
QString veinte(int puesto, double clasificadas);

// The classified count: the percentage of the pigeons rounded half to even,
// never more than the arrivals.
double clasificadas(double porcentaje, double palomas, int llegadas);

// The 12-character modality of the unrounded mean distance in metres; none
// below `desdeVelocidad` metres.
QString modalidadMedia(double media, double desdeVelocidad = 10000);

} // namespace campeonatos::actualizacion
