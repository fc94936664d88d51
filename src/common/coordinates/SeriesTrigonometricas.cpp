#include "common/coordinates/SeriesTrigonometricas.h"

#include "common/coordinates/Fijacion.h"

#include <cmath>

namespace coords {

namespace {

double plegar(double a) {
    return a > 90 ? 180 - a : a;
}

// The Taylor series of the sine about 30 degrees, nine powers. The program
// carries it with two sets of constants.
struct ConstantesSeno {
    double pi;
    double punto; // expansion point, radians
    double c1, c2, c3, c4, c5, c6, c7, c8, c9;
};

// The sine itself. The expansion point is 0.5235987766, not pi/6, and h^7 has
// 0.00017184045: kept as the program has them.
constexpr ConstantesSeno kSeno{3.141592654,   0.5235987766,   0.8660254038, 0.25,
                               0.1443375673,  0.0208333333,   0.0072168783, 0.000694444,
                               0.00017184045, 0.000012400793, 0.00000238653};
// The shorter constants that the cosine and the tangent use.
constexpr ConstantesSeno kSenoCorto{3.141592,  0.5235986,    0.8660254,    0.25,
                                    0.1443375, 0.0208333,    0.00721687,   0.0006944,
                                    0.0001718, 0.0000124007, 0.00000238653};

double serieSeno(double a, const ConstantesSeno& k) {
    const double x = plegar(a) * k.pi / 180;
    const double h = x - k.punto;
    const double h2 = h * h;
    const double h3 = h2 * h;
    const double h4 = h3 * h;
    const double h5 = h4 * h;
    const double h6 = h5 * h;
    const double h7 = h6 * h;
    const double h8 = h7 * h;
    const double h9 = h8 * h;
    double s = ((h * k.c1 + 1.0 / 2) - h2 * k.c2) - h3 * k.c3;
    s = ((s + h4 * k.c4) + h5 * k.c5) - h6 * k.c6 - h7 * k.c7;
    s = (s + h8 * k.c8) + h9 * k.c9;
    return s;
}

bool cuadranteNegativo(double a) {
    return a > 90 && a < 270;
}

} // namespace

double wsen(double a) {
    return fijar(serieSeno(a, kSeno), 15);
}

double wcos(double a) {
    const double s = serieSeno(a, kSenoCorto);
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
    const double s = serieSeno(a, kSenoCorto);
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
