#pragma once

// The Mega reading files, as the Mega tab lists them:
// - the race file the maker's library writes when the clock is read: a
//   header on the clock (holder, basketing and closing dates, basketed
//   count) and one fixed-column line per pigeon;
// - the Mega program's files, "E" (basketing) and "C" (clocking) per
//   member, race and race number: a header, comma-separated pigeon lines
//   and an end line starting with "*".
// Each line read becomes one row of the tab's list. The race day of an
// arrival comes from its day of month and the race date.

#include "clocks/common/ArchivoNoValido.h"
#include "platform/Fwd.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace relojes {

// One row of the Mega list (ListView4), in column order.
struct FilaMega {
    QString numero;  // "Nº"
    QString pais;    // "Esp" for a Spanish ring, else empty
    QString anilla;  // year, "-", number as written
    QString chip;    // program files: the chip; race file: one blank
    QString hora;    // "hh:mm:ss"; empty without arrival
    QString dia;     // race day of the arrival; empty without arrival
    QString carrera; // program files: the race number typed; race file: empty
    QString observ;  // "No Censado" when the census has no such ring
    // The list's columns, the row's number first.
    QStringList columnas() const {
        return {numero, pais, anilla, chip, hora, dia, carrera, observ};
    }
};

// A failure that stops a reading part way; the tab logs it in its error box
// as " Error: <numero> . <descripcion>".
struct FalloMega {
    int numero = 0;
    QString descripcion;
    QString linea() const;
};

// The arrival date of a day of month (`dlleg`, "05") for a race of date
// `fsuel` ("dd/mm/YY", read by position): in the race's month when the day
// is at or after the race's, else in the next. Invalid when either is no
// day or no date.
QDate flleg(const QString& dlleg, const QString& fsuel);

// The race day of an arrival on day of month `dlleg`: 1 on the race date;
// 0 when it cannot be dated.
int diaMega(const QString& dlleg, const QString& fsuel);

// ---- The race file the library writes.

// Its name: the race code as shown, the clock licence as shown, the race
// number and ".txt", nothing between them; made a name inside its folder
// (fs::nombreDentro).
QString nombreCarreraMega(const QString& text1, const QString& text20, const QString& text6);

struct CarreraMega {
    enum class Fin {
        Leida,     // the rows of the clock's race are listed
        OtroReloj, // "El Reloj no es de ese socio,Pon el correcto": nothing listed
        NoCerrado, // "Concurso no cerrado,Cierrelo": nothing listed
    };
    Fin fin = Fin::Leida;
    bool cabecera = false; // the header was read: the labels below hold it
    QString Label58, Label59, Label60, Label65, Label66;
    int cesto = 0; // the pigeons basketed as the clock counts them
    QList<FilaMega> filas;
    QList<int> sinDia; // numbers of the lines with an arrival and no day to date it
    std::optional<FalloMega> fallo;
    // The message for Fin other than Leida.
    QString mensaje() const;
};

// The race file's lines. `text20` the member's clock licence; `fsuel` the
// race date ("dd/mm/YY"), whose year the header's dates take. `avance` gets
// the number of each pigeon line read and the file's line count.
CarreraMega leerCarreraMega(const Lineas& lineas, db::Database& pal, const QString& text20,
                            const QString& fsuel, const std::function<void(int, int)>& avance = {});
// The same from the file at `rutaLocal`; a file that cannot be read is a
// failure of the reading.
CarreraMega leerArchivoCarreraMega(const QString& rutaLocal, db::Database& pal,
                                   const QString& text20, const QString& fsuel,
                                   const std::function<void(int, int)>& avance = {});

// ---- The Mega program's files.

// "E" (basketing) or "C" (clocking), race code, clock licence (five
// digits), race number and ".Txt".
QString nombreArchivoMega(bool comprobacion, const QString& concurso, const QString& wlicreloj,
                          const QString& text6);
// Where the basketing-file source looks: the club's Mega folder (relmega's
// rutam), the race code and "\", then the name; with no folder, the name
// alone (relative to the program folder).
QString rutaArchivoMega(const std::optional<QString>& rutam, const QString& concurso,
                        const QString& nombre);
// The race number a chosen file's name carries: the two characters before
// its first "."; none with no "." or fewer than two characters before it.
std::optional<QString> carreraDeNombre(const QString& sfichero);
// A name starting with a capital "C" is a clocking file.
bool esArchivoComprobacion(const QString& sfichero);

struct ArchivoMega {
    QString Label58, Label59, Label60;
    QString enceste; // the header's basketing date, "." turned into the date separator
    QList<FilaMega> filas;
    QList<int> omitidas; // numbers of the pigeon lines left out: no day or too few fields
};

// A program file's lines. `comprobacion` reads arrival times; `text6` the
// race number typed; `fsuel` the race date; `separador` the date separator.
ArchivoMega leerArchivoMega(const Lineas& lineas, db::Database& pal, bool comprobacion,
                            const QString& text6, const QString& fsuel, const QString& separador,
                            const std::function<void(int, int)>& avance = {});

// The notice naming lines left out of a file; empty when none.
QString avisoOmitidas(const QString& archivo, const QList<int>& lineas);

} // namespace relojes
