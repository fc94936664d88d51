#pragma once

#include <QString>

namespace fs {

// A file named inside a folder as the user typed it, in the program's form of
// paths (PathResolver turns it into a path on this machine): one "\" between
// them when the folder ends in no separator and is no bare drive ("A:",
// "C:"), which names the file on that drive as it stands. An empty folder
// gives the name alone.
QString destino(const QString& carpeta, const QString& nombre);

// A part of a file name taken from data (a code, a club's short name): the
// characters a file name cannot hold (\ / : * ? " < > | and control
// characters) become "_".
QString nombreSeguro(const QString& parte);

} // namespace fs
