/*
 * Keeps the running place of a speed-ordered walk in Puestos and works out the other race figures
 * as functions of their arguments alone; only Puestos holds state, so each race needs a fresh one.
 */
#include "championships/actualizacion/Figuras.h"

#include "championships/comun/Totales.h"
#include "platform/vb/Numbers.h"
#include "races/classification/ClasificarConcurso.h"

using namespace Qt::StringLiterals;

namespace campeonatos::actualizacion {

int Puestos::siguiente(std::optional<double> velocidad) {
    ++filas_;
    const bool igual = filas_ > 1 && velocidad && anterior_ && *velocidad == *anterior_;
    // A row without speed also clears the comparison, so speeds 1200, none, 1200 give places 1, 2,
    // 3.
    if (!igual) {
        ultimo_ = filas_;
    }
    anterior_ = velocidad;
    return ultimo_;
}

double coeficiente(int puesto, double palomas, double cercano, double distancia,
                   const QString& conasofe, const QString& tcampto) {
    return coeficiente(puesto, palomas, cercano, distancia,
                       conasofe == u"N"_s && tcampto.startsWith(u'P'));
}

double coeficiente(int puesto, double palomas, double cercano, double distancia, bool tope) {
    if (cercano * palomas == 0 || distancia <= 0) {
        return 0;
    }
    double n = palomas;
    if (tope && palomas > 500) {
        n = 500;
    }
    // With place 3, 800 pigeons, the cap and 300000 metres, n is 500 and the result 3000 / 150000
    // = 0.02.
    const double c = puesto * 1000.0 / (n * distancia / 1000.0);
    return redondearDecimales(c, 4);
}

QString veinte(int puesto, double clasificadas) {
    return puesto <= clasificadas ? u"S"_s : u" "_s;
}

double clasificadas(double porcentaje, double palomas, int llegadas) {
    const double x = porcentaje * palomas / 100;
    // The unrounded figure is compared, so 10.4 against 10 arrivals gives 10.
    return x > llegadas ? llegadas : vb::Round(x);
}

QString modalidadMedia(double media, double desdeVelocidad) {
    return clasificacion::modalidad(vb::Round(media), 700000, desdeVelocidad);
}

} // namespace campeonatos::actualizacion
