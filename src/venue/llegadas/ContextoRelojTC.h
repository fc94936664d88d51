#pragma once

// What the venue race arrivals window (relojTC) knows of one reading, as one
// value: the vendor whose database it reads (Tipes or Benzing, by the hub's
// button), the venue club its opener names, and the season's race looked up
// with its times, release point and the club's conditions. The readings,
// the lists and the store take the race from here; a race looked up replaces
// the whole race part, so nothing of an earlier race is ever used.

#include "clocks/arrivals/CarreraImportacion.h"
#include "platform/Fwd.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace colombodromo {

enum class ModoRelojTC { Tipes, Benzing };

// "Command7" in any letter case is the Tipes venue; anything else Benzing.
ModoRelojTC modoRelojTC(const QString& botonPulsado);

// The club of the opener's club box.
struct ClubRelojTC {
    QString codigo;      // as the opener's box holds it, kept when no club has it
    bool existe = false; // a club of the season has it
    QString nombre;      // cnombre
    QString letral;      // the club's venue letter
    QString tipo;        // ntipo, empty when Null
    QString ordenada;    // a venue ("Colombodromo"): its loft, "0.00"
    QString abcisa;      // likewise
    QString huso;        // likewise, the zone
    bool colombodromo() const { return tipo == QStringLiteral("Colombodromo"); }
    bool normal() const { return tipo == QStringLiteral("Normal"); }
};

ClubRelojTC leerClubRelojTC(db::Database& pal, const QString& codigo);

// A season race as the window shows it and the readings take it.
struct CarreraRelojTC {
    // Code (upper case), kind, Social mark, age, release date and time,
    // days, sunrise and sunset (as stored, at every lookup) and the release
    // point in the installation's system (UTM or Lambert by confutm).
    llegadas::ContextoCarrera carrera;
    QString nombre;                 // Text8
    QString clase, edad;            // Label8, Label9; empty: the caption stays
    QString enceste, suelta, hora;  // Label12, Label13, Label14 as shown
    QString ordenadaUtm, abcisaUtm; // the release point the venue's distance is from, "0.00"
    QString cticesta, chorema;      // the club's basket time and clock check, or empty
    bool conCondiciones = false;    // the club has its palclub row for the race
};

// The race `codigo` (already upper case) for the venue club `club`; nothing
// when the season has no such race.
std::optional<CarreraRelojTC> leerCarreraRelojTC(db::Database& pal, const QString& codigo,
                                                 const QString& club, bool confutm,
                                                 const QDate& hoy);

struct ContextoRelojTC {
    ModoRelojTC modo = ModoRelojTC::Benzing;
    bool confutm = true;
    ClubRelojTC club;
    std::optional<CarreraRelojTC> carrera; // the last race found

    // The venue's whole metres to the release point: a venue club and a race
    // with both points; none otherwise.
    std::optional<qint64> distanciaVenue() const;
};

// The vendor's races (or trainings) for the list, in the numeric order of
// their identifiers: Tipes races "ID  ort   auflass", Tipes trainings
// "strainingid  Info  datum", Benzing races "ID  name". Benzing has no
// trainings: an empty list.
QStringList listaCarrerasVendedor(db::Database& vendedor, ModoRelojTC modo, bool entrenamiento);

// Whether the flight code boxes let "Co&menzar" on: one of them not exactly "0".
bool codigosHabilitan(const QStringList& codigos);

} // namespace colombodromo
