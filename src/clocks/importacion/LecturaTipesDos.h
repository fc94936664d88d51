#pragma once

// The reading of a club race's arrivals from the TipesDos program's member
// files: one file per member clock of the club, named "0" + region + TA +
// club number, the clock licence as extension. Every pigeon line of the race
// becomes a row of the staging table (Informe.mdb), with its distance, flight
// time and speed. A file is staged whole or not at all; the table is emptied
// and filled in one transaction.

#include "clocks/arrivals/CarreraImportacion.h"
#include "platform/Fwd.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class ProgramState;
namespace llegadas {
class TablaImportacion;
}

namespace importacion {

// What the window hands the reading.
struct OpcionesTipesDos {
    QString carpeta;            // "Ruta": a folder ending in a separator, or a drive "A:"
    QString region, ta, club;   // the club's numbers in the Tipes programs
    QStringList codigos;        // the code boxes as they read; an empty one takes no part
    bool comprobacion = false;  // "Comprobacion": flight times; "Enceste": zeros
    bool desigSociales = false; // "Coger Desig Sociales"
    QString clubCodigo;         // the club box: its members are sought
};

// The installation's settings the reading follows.
struct AjustesTipesDos {
    bool confutm = true;
    QString comunidad; // "Kordia": a national row only for a ring of the census
    QString confdes1;  // the designation mark of social rows
};
AjustesTipesDos leerAjustes(ProgramState& s);

// Where the files are sought: the folder and the pattern of their names.
struct BusquedaTipesDos {
    QString carpeta, patron;
};
// The folder text and the stem joined with nothing between them, as the
// clock program names its files ("A:" gives "A:0102003.*").
BusquedaTipesDos busquedaTipesDos(const OpcionesTipesDos& o);

struct ArchivoTipesDos {
    QString nombre;
    int cuenta = 0;           // lines of the race that found no row staged before
    bool leido = true;        // false: nothing of it is staged
    QString motivo;           // why it was not read
    QString licenciaSinSocio; // its clock licence when it is no member's of the club
    // Its line of the file list: the name, two blanks and the count, or why.
    QString linea() const;
};

// Reads every file into `tabla` (already emptied), each file inside a
// transaction of its own. `avance` (may be empty) hears each file's name.
QList<ArchivoTipesDos> LeerTipesDos(const fs::Files& files, db::Database& pal,
                                    llegadas::TablaImportacion& tabla,
                                    const llegadas::ContextoCarrera& c, const OpcionesTipesDos& o,
                                    const AjustesTipesDos& a,
                                    const std::function<void(const QString&)>& avance = {});

struct ResultadoTipesDos {
    bool detenida = false; // the staging table could not be opened or emptied
    QString mensaje;       // then why; nothing was changed
    QList<ArchivoTipesDos> archivos;
    // The closing notice naming every file not read and why; empty when none.
    QString aviso() const;
};

// "Co&menzar" without its window: Informe.mdb opened, its staging table
// emptied and filled from the files in one transaction.
ResultadoTipesDos ComenzarTipesDos(ProgramState& s, const llegadas::ContextoCarrera& c,
                                   const OpcionesTipesDos& o,
                                   const std::function<void(const QString&)>& avance = {});

} // namespace importacion
