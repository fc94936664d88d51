#pragma once

// Storing a clock reading into the race: every listed row becomes the
// member's row of that ring in coldeta, found by race code and member, added
// when the race has none. One function serves every clock make; a make's
// profile names where its store differs from the model (the Deroru store).
// The store does not classify: the race data window does when it closes.

#include "common/anillas/Anillas.h"
#include "platform/Fwd.h"
#include "races/entry/EstadoDatosConcur.h"
#include "races/entry/GrabarPaloma.h"
#include "races/flight/TiempoVuelo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace relojes {

// One row of a clock tab's reading list, as the stores read it.
struct LlegadaReloj {
    QString pais;
    QString anilla;        // as listed
    QString hora;          // "hh:mm:ss"; empty, " ", "00:00:00" or "  :  :  ": no arrival
    QString dia;           // race day as listed (1 = release day)
    QString carrera;       // the race's number in the clock
    QString chip;          // electronic ring, stored in rosor
    QString licencia = {}; // the owner's licence (venue readings; blank: not in the census)
};

struct PerfilReloj {
    anillas::FormaAnillaReloj anilla = anillas::FormaAnillaReloj::NumeroReloj;

    // Tipes: the country comes from the ring, kept only when `importarPais`
    // (the tab's "Importar Pais de la Anilla"); the others store the column.
    bool paisDeAnilla = false;
    bool importarPais = false;

    // Tipes: the member's groups and a new row's basket only in seasons
    // above 2013.
    bool gruposDesde2014 = false;

    enum class Palenv {
        Filas,           // the rows of the list, on every row
        Cesto,           // `cesto`: the count of basketed pigeons the reading gives
        Caja,            // the race data window's pigeons-sent box (Text12(2)); empty is 0
        FilasNuevasCero, // the rows of the list on a row found, 0 on a new one
    } palenv = Palenv::Filas;
    int cesto = 0;

    bool licreg = false; // the member's regional licence, trimmed

    // Benzing: desigC "D" in a "Brezalia" installation for a race that is
    // not national when `designacionMarcada` (the tab's "Designacion Reg").
    bool designacion = false;
    bool designacionMarcada = false;

    enum class Rosor {
        Siempre,
        NuevasOEncestar, // an existing row keeps its chip while clocking
        VaciaOBlanco,    // no chip: empty on a new row, a blank on a row found
    } rosor = Rosor::Siempre;

    enum class Carrera {
        Columna,
        TerceraYCuarta, // characters 3 and 4 of the trimmed column ("0003": "03")
        NoSeEscribe,
        Valor, // the column read as a number, without leading zeros ("00000003": "3")
    } carrera = Carrera::Columna;

    // Bricon: only the rows whose race number (the column read as a number)
    // is one of `carreras` are stored; the others are left out, uncounted,
    // and a row of theirs in the race keeps what it holds. A number 0 (an
    // empty column, a letter, zeros) is never among them.
    bool filtrarCarreras = false;
    QList<double> carreras;

    enum class Apertura {
        VaciaOSi,    // empty while basketing, "Si" while clocking
        NuevasConNo, // as VaciaOSi, but a new row basketed gets "No"
    } apertura = Apertura::VaciaOSi;

    // One-loft venue: each row is its owner's, by its licence (a blank one is
    // left out, uncounted), with the owner's licreg and licnac; the flight of
    // every arrival, basketing too, by the import rule keeping a time below
    // zero with its negative speed; a day of more than two characters stored
    // as " "; the race's basketing date and the venue clock on every row; no
    // groups and no race number; a new row's macom and Norva empty.
    bool colombodromo = false;

    // Mega: the reading's basketing date ("12/05/24"), which must be the
    // race's (Text29) before anything is stored.
    bool comprobarEnceste = false;
    QString encesteLectura;
};

// The race data window's frame, read once before the store.
struct ContextoGrabacion {
    entrada::MarcoSocio marco; // codigo (Text1) and socio (SocioActual) find the rows
    entrada::Modo modo = entrada::Modo::Comprobar;
    flight::HorarioConcurso horario; // release, sunrise, sunset, days
    QString mcampto;                 // CampeonatoReloj
    int temporada = 0;               // confano
    QString reloj, numeroReloj;      // one-loft venue: the venue's clock make and number
};

struct ResultadoGrabacion {
    enum class Fin {
        Grabada,      // the rows are stored (or there was none to store)
        FechaEnceste, // the basketing dates differ: nothing stored
        Rechazada,    // a value its column cannot take: nothing stored
        Error,        // the database refused: nothing stored
    };
    Fin fin = Fin::Grabada;
    int grabadas = 0;               // rings stored, new or rewritten, each once
    QString mensaje;                // why nothing was stored
    QStringList sinNumero;          // rings left out as listed: their number has no digit
    QStringList tiemposNoPositivos; // rings stored with flight time and speed 0
    QStringList tiemposNegativos;   // rings stored with a negative time and speed (venue)
    QStringList ilegibles;          // rings left out: their time or date does not read
    QStringList repetidas;          // rings listed more than once: one row, the last listed
    QStringList sinSocio;           // venue rings left out: no owner's licence
    // The closing notice of what was left out or zeroed; empty when nothing.
    QString aviso() const;
};

// `avance` gets the count of rows written so far, after each one.
ResultadoGrabacion GrabarLlegadasReloj(db::Database& pal, const QList<LlegadaReloj>& filas,
                                       const ContextoGrabacion& c, const PerfilReloj& p,
                                       const std::function<void(int)>& avance = {});

// The make profiles as their tabs use them.
PerfilReloj perfilDeroru();
PerfilReloj perfilTipes(bool importarPais);
PerfilReloj perfilTipesCom(bool importarPais);
PerfilReloj perfilBenzing(bool designacionMarcada); // the region from the frame
PerfilReloj perfilColombodromo();
PerfilReloj perfilColombodromoMega(); // the Mega venue window's
PerfilReloj perfilMega(int cesto, const QString& encesteLectura);
// `carreras`: the race numbers typed in the tab's boxes (zeros are dropped).
PerfilReloj perfilBricon(const QList<double>& carreras);

} // namespace relojes
