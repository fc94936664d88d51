#pragma once

// One loft's census as the national federation issues it: the header
// (year, holders, loft address, number censused, date of issue) and its
// pigeon lines, read from the federation's workbook or its text printout,
// and stored into the season's members and pigeons.

#include "platform/text/AvisosLineas.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace db {
class Database;
}
namespace sheet {
class Workbook;
}

namespace census {

// One pigeon line, as listed: "Orden", "Pais", "Año", "Anilla", "Sexo",
// "Color". The list's readers trim each value.
struct FilaCenso {
    int orden = 0;
    QString pais, ano, anilla, sexo, color;

    // The five values after "Orden", each followed by one blank.
    QStringList columnas() const;
    static FilaCenso deColumnas(int orden, const QStringList& columnas);
};

struct Censo {
    QString ano;                            // Text2
    QString titular1, dni1, licencia1;      // Text3, Text4, Text5
    QString titular2, dni2, licencia2;      // Text6, Text7, Text8
    QString calle, localidad, codigoPostal; // Text9, Text10, Text11
    QString palomas;                        // Text12
    QString fecha;                          // Text13
    QList<FilaCenso> filas;
    // The printout's pigeon lines left out for a control character, each
    // named; the others are listed.
    text::AvisosLineas apartadas;
};

// Progress of a reading: the line reached and the bar's top.
using Avance = std::function<void(int valor, int maximo)>;

// The sheet "censo" (letter case aside). `anoAnilla`: the ring number in D
// and the year in E ("Año-Anilla"), otherwise the other way round. Lines
// from row 26 until F24 lines with a ring number are listed (row 26 always;
// lines without number listed, not counted); a B that is no whole number
// ends the reading with the lines before it. An F24 above the lines stops
// at the sheet's last used row. Throws sheet::SheetError for a file that
// does not read or lacks the sheet, otherimport::Rechazo for an F24 that
// is no number or negative.
Censo LeerCensoExcel(const sheet::Workbook& libro, bool anoAnilla, const Avance& avance = {});

// The same sheet read as its second layout does: year in D, number in E
// whatever the order, the country whole, a line counted by D.
Censo LeerCensoLibro(const sheet::Workbook& libro, const Avance& avance = {});

// Which column of line 15 holds the printout's count.
enum class CuentaTexto { ImportarCenso, CensoPRN };

// The census printout (a text file, CRLF): holders on lines 8 and 9,
// address on 12 to 14, the count on 15, pigeons from 17. `ano` stays empty.
// A pigeon line holding a control character is left out, named in
// `apartadas`. Throws otherimport::Rechazo naming the file when it cannot be
// read, is no text, is empty, is an exchange file of another kind, is cut in
// its last line, ends before line 16 or before its count, when the count is
// no whole number, or when a line above the pigeons holds a control
// character.
Censo LeerCensoTexto(const QString& ruta, CuentaTexto cuenta = CuentaTexto::ImportarCenso);

// The printout's line that holds the pigeon of running number `orden` (the
// first pigeon stands on line 17).
int lineaImpreso(int orden);

// The ring the printout's window lists for a line: the year as printed,
// "-", the number (21-517; "-" for an empty line).
QString anillaListada(const FilaCenso& f);

// The ring stored for a line: the year's last two when it has four, "-",
// the number as listed, in the ring normal form (21 and 0517 give 21-517).
// Empty when the year is not two or four digits or the ring rule cannot
// read the number whole.
QString anillaCenso(const FilaCenso& f);

// A member found by his competition licence (blanks at the ends aside),
// among all the season's members.
struct SocioCenso {
    QString licencia, nombre, club;
    QString reloj, licenciaReloj; // the clock make and his code in it
};
std::optional<SocioCenso> socioCenso(db::Database& pal, const QString& licencia);

// Rings of the list already stored for a member other than `licencia1`.
QStringList anillasDeOtros(db::Database& pal, const QList<FilaCenso>& filas,
                           const QString& licencia1);

// What a census store did: the pigeons it stored, and the place in the
// list (from 0) of each line it left out for want of a ring.
struct CensoGrabado {
    int palomas = 0;
    QList<int> sinAnilla;
};

// The closing words' note of the file's lines left out for want of a ring:
// "; sin anilla, no se ha grabado la línea 1729 de CENSO.PRN" (or "las
// líneas 1729 y 1800", the first ten and how many more); empty for none.
QString lineasSinAnilla(const QList<int>& numeros, const QString& ruta);

// Where the census came from: a printout's line is named by its pigeon's
// running number (lineaImpreso), a workbook's by its row of the sheet (the
// first line on row 26).
enum class Origen { Impreso, Libro };

// The note for what `grabado` left out of the list `filas` read from `ruta`.
QString lineasSinAnilla(const CensoGrabado& grabado, const QList<FilaCenso>& filas,
                        const QString& ruta, Origen origen);

// Stores the census whole, in one transaction: the holders' members marked
// censused (tandem with two), every line with a ring number a pigeon of the
// first holder; an existing ring keeps its chip, birth date and parents.
// `tomarAjenas` false leaves the rings of other members as they are.
// Throws otherimport::Rechazo (first holder no member, a ring that cannot
// be formed, a value longer than its field, each naming the line and the
// file at `ruta`; nothing stored) and db::Error.
CensoGrabado GrabarCenso(db::Database& pal, const QList<FilaCenso>& filas, const QString& ruta,
                         const QString& licencia1, const QString& licencia2,
                         const QString& separadorFecha, bool tomarAjenas);

// The printout's store for one member, in one transaction: each line with
// a ring number whose ring (anillaCenso) the season lacks becomes his
// pigeon; a stored ring, whoever keeps it, stays as it is, and a ring twice
// in the file is added once; `palomas` counts those added. Throws
// otherimport::Rechazo for a ring that cannot be formed or a value longer
// than its field, naming the line and the file at `ruta` (nothing stored),
// and db::Error.
CensoGrabado GrabarCensoPRN(db::Database& pal, const QList<FilaCenso>& filas, const QString& ruta,
                            const QString& licencia, const QString& nombre, const QString& club);

// The second layout's store: sheet "Hoja2", the member whose licence has
// K17's value; only rings not yet stored are added. Returns the pigeons
// added (0 without the member).
int GrabarCensoLicencias(db::Database& pal, const sheet::Workbook& libro);

} // namespace census
