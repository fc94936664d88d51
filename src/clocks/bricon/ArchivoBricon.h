#pragma once

// The files a Bricon serial reading leaves: the reading log under
// "C:\Bricon", one folder per race and one file per member, and the ".Bri"
// file of the second reading routine in the program folder's "Bricon".

#include "platform/Fwd.h"

#include <QString>
#include <QStringList>

namespace relojes {

// "C:\Bricon\" + the race code trimmed + "\" + the member's licence; code
// and licence without path separators, so the file stays in its folder.
QString rutaRegistroBricon(const QString& concurso, const QString& licencia);

// The reading log's lines as its box shows them: a log ending in CR LF has
// one more, empty line.
QStringList lineasRegistro(const QString& registro);

// What a file write came to: written, or why not and where.
struct EscrituraBricon {
    bool escrito = false;
    QString ruta;  // the file on this machine, or the path as written when it maps to none
    QString error; // why it failed
};

// Writes the reading log to its file, replacing an earlier one, the race
// folder created first. Nothing is written for an empty log.
EscrituraBricon formarArchivoBricon(const fs::Files& files, const QString& concurso,
                                    const QString& licencia, const QString& registro);

// The second routine's file: "Bricon\" + licence + ".Bri" in the program
// folder, one line each (the folder's creation may fail: the write says so).
EscrituraBricon escribirArchivoBri(const fs::Files& files, const QString& licencia,
                                   const QStringList& lineas);

} // namespace relojes
