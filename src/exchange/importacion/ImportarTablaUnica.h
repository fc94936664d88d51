#pragma once

// The imports of the single-table race files, "Concurso.Tir" (races),
// "Palclub.Tir" (club conditions) and "DatConc.Tir" (pigeon rows): each adds
// what the season lacks and never changes a stored row. The whole file is
// read and checked first, then written in one transaction.

#include <QString>

#include <functional>

namespace db {
class Database;
}

namespace importacion {

struct ResultadoTablaUnica {
    QString rechazo; // why nothing was stored, naming the file; empty when stored
    // The pigeon rows passed over, by line and why, to say after
    // "Proceso Terminado"; empty when every line was stored.
    QString aviso;
    // The lines shorter than their record (formatos::lineasCortas).
    qsizetype cortas = 0;
};

// Lines stored of all the file's records, after each one.
using AvanceTablaUnica = std::function<void(qsizetype hecho, qsizetype total)>;

// A race file's races: a stored race, a repeated code or an empty one is
// passed over; an added race has coefficient 1 and sector "1". A value
// that does not read stores nothing. Raises db::Error; nothing is stored then.
struct ImportarConcursoTir {
    static ResultadoTablaUnica run(db::Database& pal, const QString& ruta);
};

// The club conditions a race and club lack; a count blank or past the
// line's end is 0. An empty file or one of its caption alone is refused.
struct ImportarPalclubTir {
    static ResultadoTablaUnica run(db::Database& pal, const QString& ruta,
                                   const AvanceTablaUnica& avance = {});
};

struct OpcionesDatConc {
    // The club installation's file: a ring of 10, and the licence stored as
    // the number its column begins with ("00123" is "123"); one beginning
    // with no digit is stored trimmed as read and named in the notice.
    bool club = false;
    AvanceTablaUnica avance;
};

// The pigeon rows a race lacks, by race code and ring (in its seven-digit
// form), by the one arrival rule. A line whose values do not read or that the
// season refuses is passed over and named in the notice.
struct ImportarDatConcTir {
    static ResultadoTablaUnica run(db::Database& pal, const QString& ruta,
                                   const OpcionesDatConc& o = {});
};

} // namespace importacion
