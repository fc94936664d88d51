#pragma once

// A Benzing clock read outside any race into a reading file: the clock's
// system data as a header, every evaluation record as one row, and the file
// the clock reading window's Benzing tab takes into a race later.

#include "platform/Fwd.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace vendor {
class BenzingLibrary;
}

namespace relojes {

// The header boxes from a system record.
struct CabeceraBenzing {
    QString reloj;    // field 1 as it stands: the clock number
    QString licencia; // field 8's value without leading zeros ("000123": "123")
    QString nombre;   // field 2 trimmed
    QString club;     // field 3 trimmed
    QString enceste;  // field 5's date as DD/MM/20YY
    QString apertura; // field 7's date as DD/MM/20YY
};
CabeceraBenzing cabeceraBenzing(const QByteArray& registroSistema);

// One row of the reading list, its nine columns.
struct FilaCarreraBenzing {
    QString orden;        // "orden": the row's number
    QString pais;         // "Pais": "Esp", "BEL", "POR" or blank
    QString anilla;       // "Anilla": year, "-", number
    QString rosor;        // "Rosor": field 10 as it stands
    QString comprobacion; // "Comprobacion": "hh:mm:ss", or " "
    QString dia;          // "Dia": "dd/mm/yyyy", or " "
    QString carrera;      // "Car": field 6
    QString sn;           // "SN": "S" with a date, "N" without
    QString enst;         // "enst": field 8

    QStringList columnas() const {
        return {orden, pais, anilla, rosor, comprobacion, dia, carrera, sn, enst};
    }
};

// The row of evaluation record `registro` numbered `n`. `unica`: the single
// row of a reading whose first request already ended it, filled with 0xFF
// where the clock gave nothing, and whose country is the mark itself but for
// Spain.
FilaCarreraBenzing filaCarreraBenzing(const QByteArray& registro, int n, bool unica);

enum class FinLectura { Leida, PuertoNoHabilitado, TiempoAgotado };

struct LecturaCarrerasBenzing {
    FinLectura fin = FinLectura::Leida;
    CabeceraBenzing cabecera;
    QList<FilaCarreraBenzing> filas;
    int estado = 0; // the evaluation's last status: above 0 an error to show
};

// The clock on `puerto`: its system data, then every evaluation record in
// the order the clock gives them. Ports 149 and 153 at the system data end
// the reading with no rows. `cabecera` gets the header before the evaluation
// is asked for; `avance` the progress bar's value after each request (it
// stops at the bar's maximum; the reading goes on).
LecturaCarrerasBenzing
leerCarrerasBenzing(vendor::BenzingLibrary& biblioteca, int puerto,
                    const std::function<void(const CabeceraBenzing&)>& cabecera = {},
                    const std::function<void(int)>& avance = {});

// The status of a clock that did not answer in time.
constexpr int kTiempoAgotadoBenzing = 153;

// ---- The reading file.

// The boxes of the window as "Crear Archivo" finds them.
struct CajasArchivoBenzing {
    QString licencia; // Text1
    QString socio;    // Text2
    QString club;     // Text3
    QString enceste;  // Text4
    QString apertura; // Text5
};

// The date folder of the release date typed ("12/05/2026": "12052026");
// none when the box does not hold a whole date.
std::optional<QString> carpetaFechaBenzing(const QString& suelta);

// The file's name: club and licence, each trimmed and made safe for a file
// name, then ".Txt".
QString nombreArchivoBenzing(const CajasArchivoBenzing& c);

// Where the file goes, as the program writes paths: the program folder,
// "Bencing", the date folder and the file's name.
QString rutaArchivoCarreras(const QString& rutaPrograma, const QString& carpetaFecha,
                            const CajasArchivoBenzing& c);

// The lines: the header (licence in 10, name in 30, club, basketing and
// opening dates in 10 each), then one 55-character "P" line per row.
QStringList lineasArchivoBenzing(const CajasArchivoBenzing& c,
                                 const QList<FilaCarreraBenzing>& filas);

// Writes the file at `ruta` (program form), its folders made first, replacing
// one already there only once it is whole; the notes of the lines written
// with the nearest letters (text::changedLineNotes). text::FileError when a
// folder or the file cannot be made.
QStringList escribirArchivoBenzing(const fs::Files& archivos, const QString& ruta,
                                   const QStringList& lineas);

} // namespace relojes
