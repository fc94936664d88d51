#pragma once

// The TipesCom program's database: its fanciers (Zuechter), its clock
// records (Tipesdaten, one per pigeon and race place) and its pigeons
// (Tauben). The reading lists one member's records of up to three race
// places as the TipesCom tab shows them. The database is only read.

#include "platform/Fwd.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace relojes {

// What the TipesCom tab's set-up shows and hands on, from the race data
// window's boxes and the member's and club's rows.
struct CajasTipesCom {
    QString licencia;       // Text3
    QString nombre;         // Text4
    QString concurso;       // Text1
    QString nombreConcurso; // Text2(0)
    QString clase;          // Text8, the race kind's name
    QString edad;           // Text37, the age class's name
    QString reloj;          // Text28, the member's clock
    QString modelo;         // Text32, the member's clock model
};

struct PreparacionTipesCom {
    QString label68, label69, label70, label71;
    QString text28;           // the clock model
    QString clubActual;       // the member's club (sclub)
    QString licenciaRelojPal; // the member's clock licence as a number, "0" for none
};

// Reads the member's row of socios and his club's row of club (values bound).
PreparacionTipesCom prepararTipesCom(db::Database& pal, const CajasTipesCom& c);

// A clock licence as a number text without leading zeros; "0" for none.
QString licenciaComoNumero(const QString& slicenreloj);

struct ParametrosTipesCom {
    QString licenciaRelojPal;                // "0": the member has no clock licence
    QString concurso1, concurso2, concurso3; // Text23, Text26, Text27: race places
    QString modelo;                          // Text28; "" or "V..." reads flag 1, else 6
    bool desigSociales = false;              // Check3 of the Tipes tab
    QString clase;                           // the race kind letter
    QDate fecha;                             // the race date (day 1)
    QString confdes1;
};

// One listed record, as the list's columns 1 to 9 show it.
struct FilaTipesCom {
    QString anilla;  // year of birth, "-", the association ring's number
    QString comprob; // "hh:mm:ss", or " " for a basketed pigeon
    QString dia;     // race day, or " "
    QString s1, s2;
    QString sx;      // "H" or "M"
    QString carrera; // ortsid
    QString chip;    // the record's electronic ring
    QString observ;  // Wettdaten
    QStringList columnas(int orden) const;
};

struct LecturaTipesCom {
    enum class Fin {
        Leida,
        SinConcurso,    // no race box filled: nothing read
        SinLicencia,    // the member has no clock licence: nothing read
        SinRuta,        // the configuration names no database: nothing read
        NoSeLee,        // the file does not open or lacks a table: empty list
        SinColombofilo, // no fancier has the member's licence: empty list
    };
    Fin fin = Fin::Leida;
    QString mensaje;
    QList<FilaTipesCom> filas;
    QStringList sinPaloma; // chips of records whose ring no pigeon has
    QStringList ilegibles; // chips of arrivals whose day or time could not be read
    QString aviso() const;
};

// The reading over an open database; `archivo` names it in messages.
LecturaTipesCom leerBaseTipesCom(db::Database& stamm, const QString& archivo,
                                 const ParametrosTipesCom& p);

// The same from the configuration's path (rutat), opened read-only.
LecturaTipesCom leerBaseTipesCom(const fs::Files& files, const QString& rutat,
                                 const ParametrosTipesCom& p);

// The race number a TipesCom row stores: the place as listed when it fits the
// two characters of carrera, else its value in two digits ("0003": "03");
// a value of more than two digits is kept as it is, so the store refuses it.
QString carreraTipesCom(const QString& ortsid);

} // namespace relojes
