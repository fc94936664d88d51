#pragma once

// A Benzing program's reading file: a header line on the clock holder, then
// one fixed-column line per pigeon in the clock, listed into the Benzing tab
// for the races named in its race-number boxes.

#include "clocks/benzing/RelojBenzing.h"
#include "clocks/common/ArchivoNoValido.h"
#include "platform/Fwd.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace relojes {

// The file the Benzing program leaves for a member, as the program writes
// paths: program folder, "\Bencing\", the race date as ddmmyyyy, "\0", the
// club and the clock licence, ".txt". Club and licence are taken trimmed.
QString rutaArchivoBenzing(const QString& rutaPrograma, const QString& fechaConcurso,
                           const QString& club, const QString& licenciaReloj);

struct LecturaArchivoBenzing {
    QString licencia; // the header's holder licence, as written
    QString nombre;   // the header's holder name, trimmed (nbsocio)
    QList<FilaBenzing> filas;
};

// The lines of a reading file: the header, then the pigeons of the races in
// `carreras` (the boxes as they stand; an empty box names none) up to the
// first empty line. `fechaConcurso` is the race date "dd/mm/YY". `avance`
// gets the progress bar's value after each listed row. A file of another
// layout lists nothing: LineaNoValida names its first line that is no text,
// a header without the holder's licence, or a pigeon line cut short or whose
// ring, time or race is of another form.
LecturaArchivoBenzing leerLineasBenzing(const Lineas& lineas, db::Database& pal,
                                        const QStringList& carreras, const QString& fechaConcurso,
                                        const std::function<void(int)>& avance = {});

// The same from the file at `rutaLocal`; text::FileError when it cannot be read.
LecturaArchivoBenzing leerArchivoBenzing(const QString& rutaLocal, db::Database& pal,
                                         const QStringList& carreras, const QString& fechaConcurso,
                                         const std::function<void(int)>& avance = {});

} // namespace relojes
