#pragma once

#include <QString>
#include <optional>

namespace db {
class Database;
}

namespace coords {

struct PaseSocios {
    int convertidos = 0;
    // Licence of a member whose Lambert coordinates cannot be converted; when
    // set, no member was changed.
    QString rechazado;
    // The last member converted, in licence order, for the window to show.
    struct Ultimo {
        double sabcisa = 0;
        double sordenada = 0;
        QString shuso;
    };
    std::optional<Ultimo> ultimo;
};

// Gives every member of the season whose Lambert loft coordinates (`sabcisl`,
// `sordenadl`) are both above zero its UTM coordinates (`sabcisa`, `sordenada`,
// `shuso`), in the numeric order of the licence. The stored numbers go to the
// conversion as they are. All members are converted before anything is
// written; then the rows are written in one transaction. Raises db::Error when
// the database refuses a write (nothing is changed then).
PaseSocios PasarSociosLambertAUtm(db::Database& dbPal);

} // namespace coords
