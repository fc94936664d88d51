#pragma once

// Reading a Mega clock through the maker's library: the clock writes the
// race file into the program folder, a copy is kept in the race's folder
// under "Mega", the file is read into the Mega list and the program folder's
// copy removed. The basketed count and the store are the tab's.

#include "clocks/mega/ArchivoMega.h"
#include "platform/Fwd.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace vendor {
class MegaLibrary;
}

namespace relojes {

// What a Mega clock that does not open or answer on its port gives.
inline const QString kSinComunicacionMega =
    QStringLiteral("Error al abrir la comunicaci\u00f3n con el reloj");

// What the user has said to the clock reading window.
struct PeticionMega {
    QString rutaPrograma; // the program folder
    QString puerto;       // the port list's text
    QString text1;        // the race code as the race data window shows it
    QString text20;       // the member's clock licence as shown
    QString text6;        // the race number in the clock ("07")
    QString fsuel;        // the race date "dd/mm/YY"
};

struct LecturaRelojMega {
    QStringList mensajes;               // OK boxes without title, in the order they come
    std::optional<CarreraMega> carrera; // the race file read
    std::optional<FalloMega> fallo;     // a failure part way: one line of the error box
};

// The message the tab shows before the clock is contacted.
inline const QString kPonerRelojEnPC =
    QStringLiteral("Poga el Reloj en Comunicacion PC y despues pulse Aceptar");

// The library calls, the copy into the race folder and the reading. The
// program folder's file goes whenever nothing failed part way, read-only or
// not, also after a refused or failed reading.
LecturaRelojMega leerRelojMega(vendor::MegaLibrary& mega, const fs::Files& files, db::Database& pal,
                               const PeticionMega& p,
                               const std::function<void(int, int)>& avance = {});

} // namespace relojes
