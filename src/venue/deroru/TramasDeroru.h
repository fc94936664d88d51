#pragma once

// The venue's reading of its Deroru clock: the clock's whole reply cut into
// records by the clock platform, and the records of the chosen race (or of
// the training) listed with their owners from the season's census. The
// clock keeps several races and sections; the race frame says which count.

#include "platform/Fwd.h"
#include "venue/common/CicloLlegadasOnline.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace colombodromo {

// One listed pigeon, its nine columns as "Leer Reloj" lists them and the
// store reads them.
struct FilaDeroru {
    QString orden;    // "O": the row's number (also its tag)
    QString pais;     // "Pais": "Esp" for a Spanish ring
    QString anilla;   // "Anilla": year, "-", number as the clock gives it
    QString hora;     // "Hora": "hh:mm:ss"; empty when not clocked
    QString dia;      // "Dia": 1 for the release day; " " when not clocked
    QString carrera;  // "Carrera": the section's race number
    QString chip;     // "Chip"
    QString licencia; // "Licencia": the owner's; " " out of the census
    QString socio;    // "Socio": the owner's name, "No Censada", "No Asignada" or " "
    QStringList columnas() const {
        return {orden, pais, anilla, hora, dia, carrera, chip, licencia, socio};
    }
};

struct LecturaDeroru {
    QList<FilaDeroru> filas;
    // A national race passed the date test: the release place is emptied.
    bool vaciarLugar = false;
};

// The rows of a reply. `avance` gets each row's number as it is listed.
LecturaDeroru ProcesarTramasDeroru(db::Database& pal, const QByteArray& respuesta,
                                   const MarcoLectura& m,
                                   const std::function<void(int)>& avance = {});

} // namespace colombodromo
