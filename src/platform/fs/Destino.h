#pragma once

#include <QString>

namespace fs {

// A file named inside a folder as the user typed it, in the program's form of
// paths (PathResolver turns it into a path on this machine): one "\" between
// them when the folder ends in no separator and is no bare drive ("A:",
// "C:"), which names the file on that drive as it stands. An empty folder
// gives the name alone.
QString destino(const QString& carpeta, const QString& nombre);

class Files;

// Where a document goes from the folder box the user typed and the
// document's own name: an empty box or "A:\" is the drive "A:"; a box whose
// last part names a file (an extension of up to four letters and digits
// after a dot, "C:\listas\socios.txt") is that file, in the folder the path
// names, not a folder of that name.
struct LugarDocumento {
    QString carpeta; // as typed, without the file's name
    QString nombre;  // the file's name
    QString ruta;    // the two joined (destino)
};
LugarDocumento lugarDocumento(const QString& tecleado, const QString& nombre);
// Whether `carpeta` has to be made before a file is written there: it does
// not exist and is more than a drive's own folder (that one is made as the
// file is written).
bool carpetaPorCrear(const Files& files, const QString& carpeta);

// The closing message of a file written: "EL Archivo <name> ha sido Grabado
// en " and the folder as Files::shownFolder shows it.
QString archivoGrabado(const Files& files, const QString& nombre, const QString& carpeta);

// A part of a file name taken from data (a code, a club's short name): the
// characters a file name cannot hold (\ / : * ? " < > | and control
// characters) become "_".
QString nombreSeguro(const QString& parte);

} // namespace fs
