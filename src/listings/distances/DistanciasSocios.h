#pragma once

// The straight-line distance from each member's loft to a release point, the
// race's or one typed, in the installation's coordinate working, and the
// rows the distance print stages.

#include "common/coordinates/UtmAGeograficas.h"
#include "platform/Fwd.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace distancias {

// The installation's coordinates: confutm true, false, or never set.
enum class Trabajo { Utm, Geograficas, SinDefinir };
Trabajo trabajoDe(const QVariant& confutm);

// A box read as a number in the Spanish form, blanks around allowed;
// nothing when it holds no number (an empty box included).
std::optional<double> numeroCaja(const QString& texto);

// The geographic boxes of a point: latitude degrees, minutes, seconds and
// N/S letter, longitude degrees, minutes, seconds and E/W letter.
struct CajasGms {
    QString latG, latM, latS, latNS, lonG, lonM, lonS, lonEW;
};
CajasGms cajasDe(const coords::PosicionGms& p);

// The race's boxes as the window fills them when its code is left.
struct CajasConcurso {
    QString nombre;
    QString ordenada, abcisa, huso;      // the UTM boxes (decimal degrees in geographic working)
    std::optional<CajasGms> geograficas; // nothing when they stay as they were
};

// The first race of the season whose code equals `codigo` trimmed (as a
// value). UTM working: the UTM boxes with two decimals and the geographic
// ones converted from them; geographic working: the race's degrees as
// stored and their decimal degrees; never set: the name alone (the other
// boxes nothing). Nothing when no race has that code.
std::optional<CajasConcurso> buscarConcurso(db::Database& pal, const QString& codigo, Trabajo t);

// "W" or "w": each part whose value is above 0 takes a leading "-"; other
// letters, and parts that are 0, negative or no number, stay as they are.
void signoOeste(const QString& letra, QString& grados, QString& minutos, QString& segundos);

// The members the club combo chooses: every one when its text begins with
// "-", else those whose club is its first four characters.
struct Fila {
    QString clave;        // the trimmed licence, also the row's text
    QStringList columnas; // the licence, name, club, zone, northing, easting, zone, distance
};

enum class Calculo {
    Calcular, // the release point and the working decide
    Segundo,  // the option alone decides: loft positions with the race, UTM with a point
};

struct Peticion {
    Calculo calculo = Calculo::Calcular;
    Trabajo trabajo = Trabajo::Utm;
    bool concurso = true; // "Concurso" chosen, else "Punto Suelta"
    QString combo;        // the club combo's text
    double ordenada = 0;  // the release point's northing (or latitude) and
    double abcisa = 0;    // easting (or longitude), as the boxes hold them
    QString husoSuelta;   // the release point's zone, trimmed
    double latitud = 0;   // the race's latitude and longitude in degrees,
    double longitud = 0;  // for the second calculation's great circle
};

struct Resultado {
    bool socios = false; // the club chose at least one member
    std::vector<Fila> filas;
    int otrosHusos = 0; // lofts measured whose zone is not the release point's
};

Resultado calcular(db::Database& pal, const Peticion& p);

// The great-circle distance in metres between two points in decimal degrees.
double distanciaGranCirculo(double latitud1, double longitud1, double latitud2, double longitud2);

// The release point a list was calculated for, as the print names it.
struct SueltaImpresa {
    QString nombre;
    QString ordenada, abcisa, huso; // the boxes' texts
    bool utm = false;               // the zone printed only in UTM working
};

// Empties the staging table socio and writes one row per listed member, in
// one transaction.
void escribirDistancias(db::Database& informe, const SueltaImpresa& suelta,
                        const std::vector<Fila>& filas);

} // namespace distancias
