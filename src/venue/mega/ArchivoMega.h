#pragma once

// The Mega venue arrivals file that the venue's clock software writes: one
// pigeon a line in fixed columns, no header, ended by the first empty line
// after the first. "Grabar Archivo" of the Mega venue window and the live
// cycle's Mega pass read it here, each row with its owner from the census,
// its race day and its flight by the venue's flight rule.

#include "platform/Fwd.h"
#include "venue/common/VueloColombodromo.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace colombodromo {

// One pigeon line with an arrival time, as the list shows it.
struct FilaMega {
    QString orden;      // columns 1-4
    QString pais;       // "Esp" for ES, otherwise the two letters as read
    QString codigoPais; // the two letters as read
    QString anilla;     // year + "-" + the number without leading zeros
    QString hora;       // columns 62-69, "hh:mm:ss"
    QString dia;        // race day
    QString velocidad;  // metres per minute, "0,0000"
    QString licencia;   // the owner's licence; " " when the ring is not in the census
    QString socio;      // the owner's name, or "No Asignada" for a ring not given out
    bool asignada = true;
    flight::Vuelo vuelo;
};

// The race frame the reading needs.
struct MarcoMega {
    QString codigo;        // the race chosen: its live rows keep their day
    QString Txt_fecha;     // release date; empty: today
    QString Txt_Distancia; // whole metres
    HorasReloj horas;
    QDate hoy;
    // The live cycle's reading: an empty line ends the file, the first too.
    bool enVivo = false;
};

struct LecturaMega {
    enum class Fin {
        Leida,      // the file was read (perhaps without a timed line)
        SinArchivo, // no path, no file there, or a file with no line
        Error,      // the file could not be read
    };
    Fin fin = Fin::SinArchivo;
    QList<FilaMega> filas;
    int leidas = 0;  // lines taken, with and without a time
    int lineas = 0;  // lines in the file (the progress runs to lineas + 1)
    QString mensaje; // why nothing was read, naming the file
    // Lines whose time is no clock time (a line still being written, "ab:cd:ef"):
    // no arrival yet, each named by its line number and what it holds.
    QStringList horasIlegibles;
    // Timed lines whose ring field holds no ring (its country no two letters,
    // its year no two digits: what a name read in the wrong encoding makes
    // of the columns after it): left out, each named by its line number and
    // what the field holds, with the encoding the line was read in where
    // the other would have read it.
    QStringList anillasIlegibles;
    // The notice naming them, one line for each kind; empty when there are
    // none.
    QString aviso() const;
};

// A line's pigeon: the ring field (columns 46-58, its blanks dropped) with its
// country shown ("Esp" for ES in any case, otherwise as read) and its ring
// as year + "-" + the number without leading zeros, and the time (62-69).
struct PalomaMega {
    QString campo; // the ring field as it stands, its blanks dropped
    QString pais, ano, numero, anilla, hora;
    QString codigoPais; // the two letters as read
};
PalomaMega palomaMega(const QString& linea);
// Whether the ring field reads as a ring: two letters of its country, two
// digits of its year.
bool anillaLegible(const PalomaMega& p);

// The local path of `aleer`, found whatever its letter case; empty when it
// names nothing.
QString rutaArchivoMega(const fs::Files& files, const QString& aleer);

// Reads the file `aleer` names through the exchange files' text reader. Only
// a line whose time reads whole as a clock time, or says the pigeon is not
// back, by the race store's arrival rule, is a row; a blank time is a pigeon
// not back, and any other a line not yet whole, taken at the pass that reads
// it whole. The owners come from `pal`'s pigeons; a ring
// the live reading already recorded for the race in `venue` (may be null)
// keeps the day stored there. `avance` hears the line index after each line
// and the file's number of lines.
LecturaMega LeerArchivoLlegadasMega(db::Database& pal, db::Database* venue, const fs::Files& files,
                                    const QString& aleer, const MarcoMega& m,
                                    const std::function<void(int linea, int lineas)>& avance = {});

} // namespace colombodromo
