#pragma once

// The Benzing Live program's exports of one clock, listed into the Benzing
// tab: the CSV export (CsvLive.h), the D00 and the d61 files (FijoLive.h).
// What the three kinds share is here: the kind by the file's name, the part
// of the name that says whose clock it is, the ring form with its two
// country sets, the questions asked before listing another member's file,
// what a reading gives back to the tab, and the one entry over a chosen file.

#include "clocks/benzing/RelojBenzing.h"
#include "clocks/common/ArchivoNoValido.h"
#include "platform/Fwd.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace ui {
class Dialogs;
}

namespace relojes {

enum class TipoLive { Ninguno, Csv, D00, D61 };

// The kind by the text after the first "." of the file's name, compared
// exactly: "csv", "d00" or "D00", "d61"; anything else is no kind.
TipoLive tipoArchivoLive(const QString& nombre);

// The part of the name that names the clock's holder: the CSV export's
// licence and the d61 file's serial number stand between the first and the
// second "_"; the D00 file's serial number follows the second "_", less the
// name's last four characters (".D00"). None when the name has not two "_".
std::optional<QString> parteNombreLive(const QString& nombre, TipoLive tipo);

// Which country codes write a three-part ring. The first set: a code
// beginning with "S", "SK", "Ck", "TR", "DE" or "PL"; the second: beginning
// with "S", "DE" or "PL", or exactly "SK", "CZ" or "TR".
enum class ConjuntoPaises { Primero, Segundo };
bool paisTresPartes(const QString& pais, ConjuntoPaises conjunto);

// The ring of a listed pigeon: first part trimmed, "-", middle part, "-",
// number for a three-part country; first part trimmed, "-", number trimmed
// for any other. The middle part and the number go as given.
QString anillaLive(const QString& pais, ConjuntoPaises conjunto, const QString& primera,
                   const QString& media, const QString& numero);

// The questions before listing a file of another member (title "Atencion",
// Yes or No): the CSV export by licence, the D00 and d61 files by the
// clock's serial number. True on Yes.
inline const QString kNoEsDelSocioSerie =
    QStringLiteral("El Nº de Serie del Reloj leido no es del Reloj del Socio,desea leerlo aun");
bool preguntarArchivoLive(ui::Dialogs& dialogos, TipoLive tipo);

// The race box Text2 as a D00 reading leaves it.
struct CajaCarrera {
    QString texto;
    bool bloqueada = true;
};

// What a reading gives the tab. Rows are listed in order; a row without an
// arrival has one blank for its time and for its day.
struct LecturaLive {
    QList<FilaBenzing> filas;
    std::optional<QString> titular; // Label37
    std::optional<QString> carrera; // Label80 (D00)
    std::optional<QString> enceste; // Label82 (D00)
    std::optional<CajaCarrera> caja;
    int sinFecha = 0; // pigeons left out: their arrival date is no date
    QString error;    // why the file cannot be read as its kind; nothing listed

    // The notice after a reading that left pigeons out; empty when none.
    QString aviso() const;
};

// The count label after a reading ("3 Palomas Leidas").
QString textoLeidasLive(int leidas);

// What the entry needs besides the file.
struct PeticionLive {
    QString ruta;          // the file, as the program can open it
    QString nombre;        // its name without folder (sfichero)
    QString licencia;      // the member of the race data window (Text3)
    QString fechaConcurso; // the race date "dd/mm/YY"
    QString caja;          // the race box Text2 as it stands
};

struct ResultadoLive {
    enum class Fin {
        Leido,   // the file was read (the list may still be empty)
        Nada,    // no kind, or the user said No: nothing read
        Mensaje, // a file that cannot be read: `lectura.error` names it
    };
    Fin fin = Fin::Nada;
    LecturaLive lectura;
};

// One reading: the kind by name, the holder's part of the name against the
// member's licence (CSV) or clock serial number (nservi, D00 and d61), the
// question when they differ, then the file's reading. `avance` gets the
// progress bar's value after each listed row.
ResultadoLive leerArchivoLive(db::Database& pal, ui::Dialogs& dialogos, const PeticionLive& p,
                              const std::function<void(int)>& avance = {});

} // namespace relojes
