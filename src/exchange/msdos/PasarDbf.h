#pragma once

// The imports of the MS-DOS program's dBASE tables (COLCLUB, COLSOCI,
// COLPALO, COLCONC, COLDETA, COLPACL) into the working season: each adds the
// rows whose key the season lacks and never changes a stored row. The file
// is read whole and checked first, then written in one transaction.
// A record whose texts hold a control character (a NUL of a damaged table)
// is named and left out, as a text file's such line is.

#include "platform/text/AvisosLineas.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace db {
class Database;
}

namespace msdos {

struct OpcionesDbf {
    // The file's rows (deleted ones aside), once it has read whole, and the
    // first one's codigo (empty when it has none).
    std::function<void(int filas, const QString& codigo)> leido;
    // The rows stored so far, after each one stored.
    std::function<void(int pasados)> pasado;
};

struct ResultadoDbf {
    // The file did not read whole (a damaged row or header): nothing stored.
    bool malas = false;
    // Why the file could not be read, naming it; empty when it read.
    QString rechazo;
    int filas = 0;   // the file's rows
    int pasados = 0; // rows stored
    // A value that does not read or that its column cannot take (left
    // unset) or a record not stored, each by its record and field.
    text::AvisosLineas avisos;
    // The notice of `avisos` for the file, empty when there are none.
    QString aviso(const QString& ruta) const;
};

// Each import raises db::Error when the season refuses a write; nothing of
// the file is stored then.

// COLCLUB into club, by code.
struct PasarClubesDbf {
    static ResultadoDbf run(db::Database& pal, const QString& ruta, const OpcionesDbf& o = {});
};
// COLPACL into palclub, by race and club; the times in the basket and of the
// clock check as "hh:mm" by position, an empty member count 0.
struct PasarPalclubDbf {
    static ResultadoDbf run(db::Database& pal, const QString& ruta, const OpcionesDbf& o = {});
};
// COLDETA into coldeta, by race, licence and ring (kept as the file writes
// it); the check time as "hh:mm:ss" by position.
struct PasarDatosConcursoDbf {
    static ResultadoDbf run(db::Database& pal, const QString& ruta, const OpcionesDbf& o = {});
};
// COLSOCI into socios, by licence (an empty one passes the record over); the
// loft's Lambert coordinates also in UTM, zone "30", unless the file gives
// the member's own.
struct PasarSociosDbf {
    static ResultadoDbf run(db::Database& pal, const QString& ruta, const OpcionesDbf& o = {});
};
// COLPALO into paloma, by ring.
struct PasarPalomasDbf {
    static ResultadoDbf run(db::Database& pal, const QString& ruta, const OpcionesDbf& o = {});
};
// COLCONC into concurso, by race code; the release point's Lambert
// coordinates also in UTM, zone "30".
struct PasarConcursosDbf {
    static ResultadoDbf run(db::Database& pal, const QString& ruta, const OpcionesDbf& o = {});
};

// The six tables: the file's name, the kind the window lists it as, the
// word of the closing count and the import.
struct ClaseDbf {
    QString fichero; // "Colclub.dbf"
    QString texto;   // "Club"
    QString palabra; // " Club": "Pasados 3 Club"
    ResultadoDbf (*run)(db::Database& pal, const QString& ruta, const OpcionesDbf& o);
};
const QList<ClaseDbf>& clasesDbf();
// The kind of a file by its name, letter case aside; nullptr for another name.
const ClaseDbf* claseDeFichero(const QString& nombre);
// The kind of a listed text, exactly; nullptr for another text.
const ClaseDbf* claseDeTexto(const QString& texto);

// A time by the characters' places: "1030" gives "10:30", "930" "93:0",
// "" ":".
QString horaPorPosicion(const QString& texto);
// A clock time the same way: "081502" gives "08:15:02", "0815" "08:15:".
QString comprobacionPorPosicion(const QString& texto);

} // namespace msdos
