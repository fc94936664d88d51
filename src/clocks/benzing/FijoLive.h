#pragma once

// The fixed-column exports of Benzing Live: the D00 file (a heading, then
// race lines, each followed by its pigeon lines) and the d61 file (three
// heading lines, one line per pigeon, a closing line). Columns count from 1.

#include "clocks/benzing/ArchivoLive.h"

#include <QByteArray>
#include <QDate>
#include <QString>

namespace relojes {

// A D00 file. `serie` is the serial number of the file's name; `coincide`
// whether it is the member's (otherwise the user accepted it): the two
// readings walk the lines differently, the matching one leaving the last
// line aside, the other line 2 as a pigeon. `caja` is the race box as it
// stands; a race line of a number above 0 puts its number there. Throws
// LineaNoValida for a file that is no text and for the first pigeon line
// cut short or whose ring or time is of another form.
LecturaLive leerD00Live(const Lineas& lineas, const QString& serie, bool coincide,
                        const QDate& concurso, const QString& caja,
                        const std::function<void(int)>& avance = {});
// The same of a text in memory.
LecturaLive leerD00Live(const QByteArray& contenido, const QString& serie, bool coincide,
                        const QDate& concurso, const QString& caja,
                        const std::function<void(int)>& avance = {});

// A d61 file: lines 4 to the last but one are pigeons, whose arrival is
// given by its day of the month and its time. Throws LineaNoValida as the
// D00 reading does; a time is up to six digits making a time of the day.
LecturaLive leerD61Live(const Lineas& lineas, const QDate& concurso,
                        const std::function<void(int)>& avance = {});
LecturaLive leerD61Live(const QByteArray& contenido, const QDate& concurso,
                        const std::function<void(int)>& avance = {});

} // namespace relojes
