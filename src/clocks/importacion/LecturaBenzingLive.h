#pragma once

// The reading of a club race's arrivals from the Benzing Live exports of its
// members: every pigeon of an export that was basketed in the race becomes a
// row of the staging table (Informe.mdb) with the member, distance and marks
// of its basketing row and its flight time and speed. A file is staged whole
// or not at all; the table is emptied and filled in one transaction.

#include "clocks/arrivals/CarreraImportacion.h"
#include "clocks/arrivals/TablaImportacion.h"
#include "clocks/common/ArchivoNoValido.h"
#include "platform/Fwd.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class ProgramState;

namespace importacion {

// Whether a folder entry is read as an export: the text after its first "."
// is exactly "csv" and its name holds two "_".
bool esExportacionLive(const QString& nombre);

// The folder box's text is a prefix of the names: the folder and the
// pattern sought there.
struct BusquedaLive {
    QString carpeta, patron;
};
BusquedaLive busquedaLive(const QString& prefijo, const QString& patron);

// The file list of the window: the names matching "*.csv" in any case whose
// first letter is a lower-case "e". A folder that cannot be listed gives none.
QStringList ListarArchivosBenzingLive(const fs::Files& files, const QString& prefijo);

// One export's rows, ready to be staged.
struct ExportacionLive {
    QList<llegadas::FilaImportacion> filas;
    QStringList sinVuelo; // "licence ring" of arrivals with no flight time
};

// Reads one export, walking its lines twice (checked whole before any row
// is made), never holding its text; throws FalloLive when the file cannot be staged
// (cut record, arrival date that is no date, ...).
struct FalloLive {
    QString motivo;
};
ExportacionLive CargarArchivoBenzingLive(const relojes::Lineas& lineas, db::Database& pal,
                                         const llegadas::ContextoCarrera& c, const QString& club);

struct ArchivoLeidoLive {
    QString nombre;
    int filas = 0;
    bool leido = true;
    QString motivo; // why nothing of it was staged
};

struct ResultadoBenzingLive {
    bool detenida = false; // the staging table could not be opened or emptied
    QString mensaje;       // then why; nothing was changed
    QList<ArchivoLeidoLive> archivos;
    QStringList sinVuelo;
    // The closing notice naming the files not read and the arrivals without
    // flight time; empty when there is nothing to tell.
    QString aviso() const;
};

struct OpcionesBenzingLive {
    QString carpeta; // the folder box: a prefix of the names
    QString club;    // the club box as typed
};

// Reads every export of the folder into `tabla` (already emptied), each file
// inside a transaction of its own. `avance` (may be empty) hears each name.
ResultadoBenzingLive LeerBenzingLive(const fs::Files& files, db::Database& pal,
                                     llegadas::TablaImportacion& tabla,
                                     const llegadas::ContextoCarrera& c,
                                     const OpcionesBenzingLive& o,
                                     const std::function<void(const QString&)>& avance = {});

// The pigeon list of a member as the Live window rebuilds it: the staged
// rows of `licencia` in race `codigo`, fastest first (by the number the
// speed text starts with; none counts 0), numbered from 1, "D" in column N on
// lines 1 to 5 and the race code in column Carrera. The arrow keys' fill is
// llegadas::palomasImportacion.
QList<QStringList> ListarPalomasLlegadas(db::Database& informe, const QString& codigo,
                                         const QString& licencia);

// "Co&menzar" without its window: Informe.mdb opened, its staging table
// emptied and filled from the exports in one transaction.
ResultadoBenzingLive ComenzarBenzingLive(ProgramState& s, const llegadas::ContextoCarrera& c,
                                         const OpcionesBenzingLive& o,
                                         const std::function<void(const QString&)>& avance = {});

} // namespace importacion
