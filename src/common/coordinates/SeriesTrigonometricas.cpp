#include "common/coordinates/SeriesTrigonometricas.h"

#include "common/coordinates/Fijacion.h"

#include <cmath>

namespace coords {

namespace {

double plegar(double a) {
    return a > 90 ? 180 - a : a;
}

// The sine series with the shorter constants that the cosine and the tangent use.
double senoCorto(double a) {
    const double x = plegar(a) * 3.141592 / 180;
    const double h = x - 0.5235986;
    const double h2 = h * h;
    const double h3 = h2 * h;
    const double h4 = h3 * h;
    const double h5 = h4 * h;
    const double h6 = h5 * h;
    const double h7 = h6 * h;
    const double h8 = h7 * h;
    const double h9 = h8 * h;
    double s = ((h * 0.8660254 + 1.0 / 2) - h2 * 0.25) - h3 * 0.1443375;
    s = ((s + h4 * 0.0208333) + h5 * 0.00721687) - h6 * 0.0006944 - h7 * 0.0001718;
    s = (s + h8 * 0.0000124007) + h9 * 0.00000238653;
    return s;
}

bool cuadranteNegativo(double a) {
    return a > 90 && a < 270;
}

} // namespace

double wsen(double a) {
    const double x = plegar(a) * 3.141592654 / 180;
    // The expansion point is 0.5235987766, not pi/6: kept as the program has it.
    const double h = x - 0.5235987766;
    const double h2 = h * h;
    const double h3 = h2 * h;
    const double h4 = h3 * h;
    const double h5 = h4 * h;
    const double h6 = h5 * h;
    const double h7 = h6 * h;
    const double h8 = h7 * h;
    const double h9 = h8 * h;
    double s = ((h * 0.8660254038 + 1.0 / 2) - h2 * 0.25) - h3 * 0.1443375673;
    s = ((s + h4 * 0.0208333333) + h5 * 0.0072168783) - h6 * 0.000694444 - h7 * 0.00017184045;
    s = (s + h8 * 0.000012400793) + h9 * 0.00000238653;
    return fijar(s, 15);
}

double wcos(double a) {
    const double s = senoCorto(a);
    const double q = fijar(s * s, 8);
    double c = comprobar(std::sqrt(1 - q));
    if (cuadranteNegativo(a)) {
        c = fijar(-c, 15);
    } else {
        c = fijar(c, 14);
    }
    return fijar(c, 15);
}

double wtan(double a) {
    const double s = senoCorto(a);
    double c = comprobar(std::sqrt(1 - s * s));
    if (cuadranteNegativo(a)) {
        c = -c;
    }
    return fijar(s / c, 15);
}

double atan(double t) {
    double suma = 0;
    for (int k = 0; k < 22; ++k) {
        const int exponente = 2 * k + 1;
        const double termino = std::pow(t, static_cast<double>(exponente)) / exponente;
        suma = k % 2 == 0 ? suma + termino : suma - termino;
    }
    // 0.7853981 stands for pi/4.
    return fijar((suma * 45) / 0.7853981, 15);
}

} // namespace coords
