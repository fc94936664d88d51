#pragma once

// Reading a Benzing clock through the maker's library into the Benzing tab's
// list, and what every Benzing reader shares: the list's row, the holder and
// count labels and the check that the clock or file is the member's.

#include "platform/Fwd.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace vendor {
class BenzingLibrary;
}

namespace relojes {

// One row of the Benzing reading list, its nine columns as every Benzing
// reader fills them and the store reads them.
struct FilaBenzing {
    QString orden;        // "Orden": the row's number (also its tag)
    QString pais;         // "Pais": "Esp", "BEL", "POR" or as the source gives it
    QString anilla;       // "Anilla": year, "-", number
    QString comprobacion; // "Comprobacion": "hh:mm:ss"; empty when not clocked
    QString dia;          // "Dia": 1 for the race date, 2 the day after...
    QString carrera;      // "Car": the race's number in the clock
    QString sx;           // "Sx"
    QString observ;       // "Observ": "NC" out of the census, two blanks in it
    QString rosor;        // "Rosor": the clock's code of the pigeon

    QStringList columnas() const {
        return {orden, pais, anilla, comprobacion, dia, carrera, sx, observ, rosor};
    }
};

// The progress bars of the Benzing tab stop at this value; the reading goes on.
constexpr int kMaximoProgresoBenzing = 300;
// The value a progress bar shows for `n` (n capped at the maximum).
int progresoBenzing(int n);
// The same while a file is read, at line `linea` of `lineas`: the row count
// `n` for a file that fits the bar, the share of lines read for a longer one,
// so that a large file shows how far it has gone.
int progresoBenzing(int n, qsizetype linea, qsizetype lineas);

// The numeric value of a licence: its leading digits, blanks ignored; 0 when
// it has none.
qint64 valorLicencia(const QString& texto);

// The holder label: the licence's numeric value, two blanks and the name as
// given ("321  GARCIA").
QString etiquetaTitular(const QString& licencia, const QString& nombre);

// The count label after a reading ("12 Palomas Leidas ").
QString textoLeidas(int leidas);

// Whether the holder's licence of a clock or file is the member's: its
// numeric value is that of the member's licence or of the member's clock
// licence.
bool titularEsSocio(const QString& licenciaTitular, const QString& licenciaSocio,
                    const QString& licenciaRelojSocio);

// The question asked before listing a clock or file of another holder.
inline const QString kNoEsDelSocio =
    QStringLiteral("El Archivo leido no es del Socio,desea leerlo aun");
inline const QString kTituloNoEsDelSocio = QStringLiteral("Atencion");

// ---- The library reading.

// The ring of an evaluation record: the year of field 2, "-" and what
// follows the last ":" of field 4 (all of it when it holds none).
QString anillaEvaluacion(const QString& registro);
// The country of an evaluation record's mark (field 1): "<" Spain; in the
// request loop "2" Belgium, ";" Portugal and nothing for another mark; for
// the single row of a reading ended at once the mark itself.
QString paisEvaluacion(const QString& marca, bool bucle);

// The clock holder of a system record: licence (field 8) and name (field 2),
// as they stand.
struct TitularBenzing {
    QString licencia; // bsocio
    QString nombre;   // nbsocio
};
TitularBenzing titularSistema(const QByteArray& registroSistema);

struct PeticionBenzing {
    int puerto = 1;
    QStringList carreras;  // the race-number boxes Text2, Text1, Text20 as they stand
    QString fechaConcurso; // FechaConcursoReloj: the race date "dd/mm/YY"
    QString clase;         // the race kind word ("Nacional", "Pichon"...)
};

struct LecturaBenzing {
    QList<FilaBenzing> filas;
    int leidas = 0; // rows read; 0 for the single row of a reading ended at once
    int estado = 0; // the last status: above 0 an error to show
    int indice = 0; // evaluation requests made
};

// The race evaluation of the clock on `p.puerto`: the records of the races in
// the boxes listed in order, census marks for national, federal and social
// races. A first request that ends the reading gives that record as one row.
// `avance` gets the progress bar's value after each request.
LecturaBenzing leerEvaluacion(vendor::BenzingLibrary& biblioteca, db::Database& pal,
                              const PeticionBenzing& p,
                              const std::function<void(int)>& avance = {});

} // namespace relojes
