#pragma once

// The records of a Deroru clock's race answer and the Deroru tab's list made
// of them: the header of each race in the clock, the pigeon records, and the
// rows of the races the user names that were released on the date typed.

#include "clocks/common/ArchivoNoValido.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace relojes::deroru {

// A header record: the clock's club code, the race's number in the clock and
// its release date "dd.mm" as the clock keeps them.
struct Cabecera {
    QString club;   // positions 1-3
    QString numero; // positions 55-56
    QString fecha;  // positions 58-62
};

// A pigeon record's fields as they stand.
struct RegistroPaloma {
    QString marca;  // position 1: "B" for a ring of the home country
    QString ano;    // positions 2-3
    QString numero; // the text after the last blank of positions 2-12
    QString chip;   // positions 14-23
    QString hora;   // positions 25-30, HHMMSS
    QString fecha;  // positions 31-34, DDMM
};

RegistroPaloma registroPaloma(const QString& registro);
// The ring as the system writes it: year, "-", number (leading zeros kept).
QString anillaDeroru(const RegistroPaloma& r);

// One row of the Deroru reading list, its eight columns as the reader fills
// them and the store reads them.
struct FilaDeroru {
    QString orden;   // "Orden": the row's number (also its tag)
    QString pais;    // "Pais": the installation's country for a home ring
    QString anilla;  // "Anilla"
    QString hora;    // "Hora": "hh:mm:ss"; empty when not clocked
    QString dia;     // "Dia": 1 for the release day; " " when not clocked
    QString carrera; // "Carr": the race's number in the clock
    QString observ;  // "Observ": "No Censado" out of the census, for F, N, S races
    QString rosor;   // "Rosor": the chip number
    QStringList columnas() const {
        return {orden, pais, anilla, hora, dia, carrera, observ, rosor};
    }
};

// What the listing reads of the window and of the race data window.
struct PeticionListado {
    QString suelta;        // the release date typed, "dd.mm"
    QStringList carreras;  // the race-number boxes Text3, Text4, Text8 as they stand
    QString fechaConcurso; // the race date "dd/mm/YY"
    QString clase;         // the race kind word ("Nacional"...): its first letter counts
    QString pais;          // the configuration's country
};

struct ListadoDeroru {
    QList<FilaDeroru> filas;
    // A national race: the second race-number box never counts and is emptied.
    bool vaciarText4 = false;
    // Rings listed with a blank day: their day and month make no date.
    QStringList sinFecha;
};

// The progress bar of the listing stops at this value; the listing goes on.
constexpr int kMaximoProgreso = 300;

// The list of the records of one answer. `enCenso` says whether a ring is in
// the season's pigeons (asked only for races of class F, N and S);
// `avance` gets each row's counter as it is listed.
ListadoDeroru listarRegistros(const QList<QByteArray>& registros, const PeticionListado& p,
                              const std::function<bool(const QString&)>& enCenso,
                              const std::function<void(int)>& avance = {});

// What the listing of a reading file reads of the window and of the race
// data window.
struct PeticionArchivo {
    QString club;          // Text5: the club code in the clock, as typed
    QString suelta;        // the release date typed, "dd.mm"
    QString carrera1;      // Text3
    QString carrera2;      // Text4 (counts for a national race too)
    QString fechaConcurso; // the race date "dd/mm/YY"
};

constexpr int kMaximoProgresoArchivo = 200;

// A reading file's ring: year, "-", the number read from its first seven
// characters (leading zeros dropped).
QString anillaArchivo(const QString& registro);

// The list of a reading file's lines. Headers are the lines of the club in
// `p.club`; every row out of the census (`enCenso`) is marked "No Censado";
// an empty line ends the file.
ListadoDeroru listarArchivo(const relojes::Lineas& lineas, const PeticionArchivo& p,
                            const std::function<bool(const QString&)>& enCenso,
                            const std::function<void(int)>& avance = {});

// The name the reader window writes a reading under, from the first record:
// club code and licence, trimmed, then ".Txt". None when they are empty or
// hold anything but ASCII letters, digits and blanks.
std::optional<QString> nombreArchivoEscrito(const QString& primerRegistro);
// The name the clock window looks for (in any letter case).
QString nombreArchivoBuscado(const QString& text5, const QString& licencia);
// The member's licence that names the file: the clock licence for the clock
// make "V" or none, else the member's licence.
QString licenciaArchivo(const QString& marcaReloj, const QString& licenciaReloj,
                        const QString& licenciaSocio);

// The count label after a reading ("Palomas Leidas : 12").
QString textoLeidas(int leidas);
// The notice for rings listed without a day; empty when there is none.
QString avisoSinFecha(const QStringList& anillas);

} // namespace relojes::deroru
