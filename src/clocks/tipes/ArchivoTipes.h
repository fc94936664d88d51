#pragma once

// The Tipes member file: the text file the Tipes program leaves for one
// member after reading his clock, one pigeon a line at fixed columns. The
// reading turns it into the rows of the Tipes tab's list, restricted to the
// clock's races that the race kind takes. Nothing here changes a database.

#include "platform/Fwd.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace relojes {

// The member file's name: "0", the club's region, ta and club as the clock
// registry holds them (neither filled out nor trimmed), ".", the member's
// clock licence without blanks around it (301, 07, 12, 055: 03010712.055).
QString nombreArchivoTipes(const QString& region, const QString& ta, const QString& club,
                           const QString& licencia);

// What steers which lines are listed and how.
struct FiltroTipes {
    QString clase;                  // the race kind letter (ClaseConcursoReloj)
    QString text9;                  // how many races the clock holds: "1".."3"
    QString text12, text13, text21; // the clock's race numbers, two digits
    QString marca;                  // Text7: the clock make; "" or "V..." reads column 37
    bool desigSociales = false;     // Check3 "Coger Desig. Sociales"
    QString confdes1;               // the first designation letter
    QDate fecha;                    // the race date (day 1)
};

// One listed pigeon, as the list's columns 1 to 8 show it.
struct FilaTipes {
    QString anilla;
    QString comprob;       // "hh:mm:ss", or " " for a basketed pigeon
    QString dia;           // race day, or " "
    QString s1, s2;        // designation marks; the file carries no second one
    QString sx;            // "H" or "M"
    QString observaciones; // the clock's race code ("0003")
    QString rosor;         // chip
    // The list's nine columns, the running number first.
    QStringList columnas(int orden) const;
};

struct LecturaTipes {
    QList<FilaTipes> filas;
    // Rings of arrived lines of the races asked for whose day or time could
    // not be read (not digits, or no date): left out of the list.
    QStringList ilegibles;
    // The notice of what was left out; empty when nothing was.
    QString aviso() const;
};

// The clock races a race kind takes, as the lines' race codes ("00" and the
// box); none for a kind no race filter names.
QStringList carrerasTipes(const FiltroTipes& f);

// An arrival as both Tipes readers show it. The time: six digits (leading
// blanks aside) as "hh:mm:ss", empty when it is not that. The race day of a
// day of month (blanks aside) after the race date, 0 when it is no day or
// gives no date.
QString horaTipes(const QString& hhmmss);
int diaTipes(const QDate& fecha, const QString& diaDelMes);

// The listing pass over the file's lines, in file order.
LecturaTipes leerLineasTipes(const QStringList& lineas, const FiltroTipes& f);

// Reading the member file of a club and a member.
struct ParametrosArchivoTipes {
    QString region, ta, club, rutat; // the club's row of reltipe
    bool unidadC = true;             // the tab's unit option "C"
    QString licencia;                // the race data window's clock licence (Text20)
    FiltroTipes filtro;
};

struct ArchivoTipes {
    enum class Fin {
        Leido,    // the file was read; `lectura` holds what it lists
        NoPasado, // no file, an empty one, or a drive the program cannot reach
        NoSeLee,  // the file is there but cannot be read: `mensaje` names it
    };
    Fin fin = Fin::Leido;
    QString carpeta; // the folder used, as the route box shows it: the club's
                     // rutat under the unit "C" when it has one, else "A:"
    QString ruta;    // the file's path as the program writes it
    QString mensaje;
    LecturaTipes lectura;
};

ArchivoTipes leerArchivoTipes(const fs::Files& files, const ParametrosArchivoTipes& p);

inline const QString kRelojNoPasado = QStringLiteral("El Reloj de este Socio no ha sido pasado");

} // namespace relojes
