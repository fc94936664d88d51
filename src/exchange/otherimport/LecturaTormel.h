#pragma once

// Another race program's race, read into the values the race import window
// shows: the race header, the pigeons that arrived and, for the joint
// workbook, its four clubs. Three kinds of file: the Tormel race workbook,
// the Ondravel joint workbook and the Tormel race table (dBASE).

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include <optional>

namespace db {
class Database;
}
namespace dbase {
class Table;
}
namespace sheet {
class Workbook;
}

namespace otherimport {

// The header boxes a reading fills; a box a kind of file does not fill is
// left as the user or an earlier reading had it (nullopt).
struct CabeceraTormel {
    std::optional<QString> codigo;    // Text3
    std::optional<QString> nombre;    // Text1
    std::optional<QString> fecha;     // Text2, dd/mm/yyyy
    std::optional<QString> suelta;    // Text6
    std::optional<QString> dias;      // Text7
    std::optional<QString> amanecer;  // Text8
    std::optional<QString> atardecer; // Text9
    std::optional<QString> ordenada;  // Text10
    std::optional<QString> abcisa;    // Text11
    std::optional<QString> ciento;    // Text12
    std::optional<QString> palomas;   // Text13
};

// One row of the pigeon list, its columns as texts.
struct PalomaTormel {
    QString orden; // "O", also the row's tag
    QString licencia, socio, club, pais, anilla, chip, enceste, hora, dia, distancia, tiempo,
        velocidad, ordenada, abcisa;

    // The 15 columns, "O" first, as the list shows them; and back.
    QStringList columnas() const;
    static PalomaTormel deColumnas(const QStringList& columnas);
};

// One row of the joint workbook's club summary.
struct ClubTormel {
    QString codigo, nombre, socios, palomas;
};

struct LecturaTormel {
    CabeceraTormel cabecera;
    QList<PalomaTormel> palomas;
    QList<ClubTormel> clubes;
};

// The captions of the pigeon list's columns.
QStringList columnasPalomas();

// The pigeon list's width in twips for the rows it holds: 14435 below the
// threshold and 14680 from it on, the threshold 23 rows for the workbooks
// and 24 for the table.
int anchoListaTormel(qsizetype filas, bool tabla);

// Each reader reads the whole file or throws: sheet::SheetError naming the
// file and the sheet (or the cell whose number does not read), dbase::Error
// naming the table.
// Each tells its progress, rows read against the rows it will read, from
// the first row on.
using AvanceTormel = std::function<void(int hecho, int total)>;
LecturaTormel leerConcursoExcel(const sheet::Workbook& libro, const AvanceTormel& avance = {});
// `hoja`: the sheet's name as typed; blanks alone read "Hoja1".
LecturaTormel leerConcursoHojas(const sheet::Workbook& libro, const QString& hoja,
                                const AvanceTormel& avance = {});
// Names and clubs of the listed licences come from the season's members.
LecturaTormel leerConcursoDBF(const dbase::Table& tabla, db::Database& pal,
                              const AvanceTormel& avance = {});

// The number as text with the decimal mark that "Sustituir Punto por Coma"
// asks for (the window keeps this rule, though no reading calls it).
QString coma(const QString& numero, bool haciaComa);

} // namespace otherimport
