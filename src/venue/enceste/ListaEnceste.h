#pragma once

// The basketing list of the Mega venue window ("Subir Enceste"): every pigeon
// of the venue's arrivals file that the clock software registered, with its
// country, its ring and its owner, ordered by owner for the basketing page.
// It reads the season's pigeons and members and stores nothing.

#include "platform/Fwd.h"

#include <QList>
#include <QString>

#include <functional>

namespace colombodromo {

struct FilaEnceste {
    QString pais;   // "Esp" for ES, otherwise as read
    QString anilla; // year + "-" + the number without leading zeros
    QString socio;  // the owner: " " for a ring not in the census, "No Censada"
                    // when the pigeon's member is missing
};

struct LecturaEnceste {
    enum class Fin {
        Leida,      // the file was read (perhaps without a registered pigeon)
        SinArchivo, // no path, or no file there
        Error,      // the file could not be read
    };
    Fin fin = Fin::SinArchivo;
    QList<FilaEnceste> filas; // by owner, as the list orders names, blanks first
    int lineas = 0;           // lines in the file (the progress runs to lineas + 1)
    QString mensaje;          // why it could not be read, naming the file
};

// Reads every line of the file `aleer` names: an empty line or one with a
// blank time lists nothing, and the reading goes on to the end. `avance`
// hears the number of each line once it is done, and the file's lines.
LecturaEnceste leerEnceste(db::Database& pal, const fs::Files& files, const QString& aleer,
                           const std::function<void(int linea, int lineas)>& avance = {});

} // namespace colombodromo
