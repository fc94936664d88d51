#pragma once

// The federation's updates of its members from the member census file a
// club sends: the member import, which adds or overwrites every member of
// the file, and the clock update, which only changes the clock and clock
// number of members already stored. The file is read and checked whole
// first, then stored in one transaction, or nothing is.

#include "core/Instalacion.h"
#include "exchange/importacion/Resultado.h"

#include <QString>
#include <QStringList>

namespace db {
class Database;
}

namespace fedimport {

struct OpcionesSocios {
    core::Instalacion instalacion = core::Instalacion::Club;
};

using importacion::AvanceImportacion;
using importacion::ResultadoSocios;
using importacion::textoAvisos;

// The member import: every member line adds the member, or overwrites the
// stored member of its licence. Raises db::Error; nothing is stored then.
struct ImportarSocios {
    static ResultadoSocios run(db::Database& pal, const QString& ruta, const OpcionesSocios& o,
                               const AvanceImportacion& avance = {});
};

// The clock and clock number of the members already stored.
struct ActualizarRelojNumero {
    static ResultadoSocios run(db::Database& pal, const QString& ruta, const OpcionesSocios& o,
                               const AvanceImportacion& avance = {});
};

// The members of an older member census file (licences five wide) in place
// of those of its club, or of every club: the club is the four characters
// from the 7th of the file's title, one beginning with "0" naming a club.
// A licence read twice keeps its first line; a file without members
// deletes nothing.
struct ImportarSociosClub {
    static ResultadoSocios run(db::Database& pal, const QString& ruta, const QString& titulo,
                               const AvanceImportacion& avance = {});
};

// The club, birth date, sex and disability of the members already stored; a
// birth date that is no date "dd/mm/yyyy" keeps the stored one.
struct ActualizarClubFNacSexo {
    static ResultadoSocios run(db::Database& pal, const QString& ruta, const OpcionesSocios& o,
                               const AvanceImportacion& avance = {});
};

// The nine group codes and the zone of the members already stored, found by
// the licence as read.
struct ActualizarZonas {
    static ResultadoSocios run(db::Database& pal, const QString& ruta, const OpcionesSocios& o,
                               const AvanceImportacion& avance = {});
};

} // namespace fedimport
