#pragma once

// The flight time and speed of one pigeon: arrival clock time and day, the
// member's clock number and deviations, the race's timing context and the
// loft's distance in; flight time in minutes, speed in metres per minute and
// their texts out. Pure: the race data window and the recompute runs feed it.

#include <QString>
#include <QVariant>

namespace flight {

// How the parts of an arrival text "hh:mm:ss" are read.
enum class LecturaLlegada {
    // Leading number of each part, "." the decimal point, 0 when nothing reads;
    // seconds from up to five characters at position 7 ("30.50" counts the half).
    Flexible,
    // Each part must be a number in the user's notation; a "." or "," fraction
    // of the seconds both count. A part that is no number is an error.
    Estricta,
    // As Flexible, but the seconds are the two characters at positions 7 and 8.
    SegundosDosCifras,
};

// The race's times as their texts hold them ("hh:mm"; T.Re.Mar may pass 24 hours).
struct HorarioConcurso {
    QString suelta;
    QString amanecer;
    QString atardecer;
    double dias = 0; // days the race lasts
    QString cesta;   // T.Cesta of the member's club
    QString remar;   // T.Re.Mar of the member's club
};

// The timing context in minutes.
struct MinutosConcurso {
    double suelta = 0;
    double cesta = 0;
    double remar = 0;
    double noche = 0; // night length; 0 in a race of one day
    double amanecer = 0;
    double atardecer = 0;
    bool conSol = true; // sunrise and sunset both given
};

// Who counts the flight. The race data window, its recompute runs and the
// clock stores count the distance in whole metres, cut. The import of a
// vendor program's arrivals rounds it to the nearest metre (halves to the
// even one) and, for a race stored without sunrise and sunset, moves no
// arrival to the edges of the day.
enum class VarianteVuelo { Concurso, Importacion };

// What a flight time below zero (an arrival read before the release) gives:
// speed 0, or the negative speed the distance over that time works out.
// Exactly zero gives speed 0 either way.
enum class TiempoNegativo { SinVelocidad, ConVelocidad };

MinutosConcurso prepararHorasConcurso(const HorarioConcurso& h);

// Minutes after midnight of an "hh:mm" text (characters 1-2 and 4-5, each read
// leniently; the separator is not looked at).
double minutosHora(const QString& hhmm);

// Minutes after midnight of an arrival text, seconds as a fraction. The strict
// reader raises vb::Error 13 for a part that is no number.
double minutosLlegada(const QString& llegada, LecturaLlegada lectura);

// The arrival rule of a race row. True for the check times that mean the
// pigeon has not arrived: "00:00:00" and a time holding nothing but blanks
// and colons ("", " ", "  :  :  ", the "::" of an empty imported time),
// trailing blanks aside as the database compares texts.
bool sinLlegada(const QString& comprobacion);

// The other half of the arrival rule: a check time that is an arrival is a
// clock time "hh:mm:ss", two digits each, below 24, 60 and 60, as the clock
// readings give it; a fraction of the second after "." or "," and trailing
// blanks aside. A time that is neither this nor sinLlegada() ("??:??:??",
// "25:61:00", "1:2") does not read: no flight can be worked out from it.
bool horaLlegadaValida(const QString& comprobacion);

// The same for a stored check time: Null has not arrived either. Every reader
// of a race's arrivals goes through this or its twin in a query below.
bool hayLlegada(const QVariant& comprobacion);

// The arrival rule as a query condition on a check-time column (the rows
// that hayLlegada() takes), for the queries that read arrivals only.
QString condicionLlegada(const QString& columna = QStringLiteral("comprobacion"));

// The deviation in seconds of the clock the member uses: the first clock's
// only when the clock number is exactly "1".
template <typename T>
const T& desviacionDelReloj(const QString& nreloj, const T& primera, const T& segunda) {
    return nreloj == u"1" ? primera : segunda;
}

// A deviation text read strictly (user's notation); vb::Error 13 when it is no number.
double leerDesviacion(const QString& texto);

struct Vuelo {
    bool llegada = false;          // false: not arrived, time and speed 0
    bool tiempoNoPositivo = false; // arrived, but the flight time is 0 or less: speed 0
    double tiempo = 0;             // minutes, unrounded
    double velocidad = 0;          // metres per minute, unrounded
    QString textoTiempo;           // "0.00" in the program's notation
    QString textoVelocidad;        // "0.0000"
    double tiempoGuardado = 0;     // the texts read back: what the race rows store
    double velocidadGuardada = 0;
};

// One pigeon. `arrival` is minutes after midnight as read (see minutosLlegada);
// `dia` the arrival day text (read leniently); `desviacion` in seconds, signed.
// A negative deviation corrects by its share of the time since basketing over
// T.Re.Mar; a positive one adds exactly one minute when that share exceeds 1.
// A T.Re.Mar of 0 corrects nothing. The speed divides the whole metres.
Vuelo calcularVuelo(const MinutosConcurso& m, double llegada, const QString& dia, double desviacion,
                    double distancia, VarianteVuelo variante = VarianteVuelo::Concurso,
                    TiempoNegativo negativo = TiempoNegativo::SinVelocidad);

// The same from the arrival text: not arrived when sinLlegada() says so.
Vuelo calcularTiempoVuelo(const MinutosConcurso& m, const QString& comprobacion,
                          LecturaLlegada lectura, const QString& dia, double desviacion,
                          double distancia, VarianteVuelo variante = VarianteVuelo::Concurso,
                          TiempoNegativo negativo = TiempoNegativo::SinVelocidad);

// A number as a stored race row holds it: formatted by pattern in the
// program's notation (halves away from zero) and read back.
double guardado(double valor, const QString& patron);

} // namespace flight
