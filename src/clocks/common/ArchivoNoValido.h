#pragma once

// What every reader of a clock's file or a clock program's export checks
// before it lists or stages anything: a file whose layout is not the one its
// reader expects (a binary file, a text in UTF-16, a line cut short, a time
// or a ring of another form) is refused whole, naming the file and the first
// line that does not match.

#include <QString>
#include <QStringList>

#include <memory>

namespace text {
class TextIndex;
}

namespace relojes {

// The first line that does not match its file's layout; readers throw it.
struct LineaNoValida {
    int linea = 0; // counted from 1
    QString motivo;
};

// "No se ha leído el archivo <archivo>: línea <linea>: <motivo>".
QString textoArchivoNoValido(const QString& archivo, int linea, const QString& motivo);

// Throws LineaNoValida for the first line holding a character no line of
// these text files holds: a NUL or another control character, tab aside (and
// the end-of-file mark some old programs leave at the very end).
// A binary file shows one in its first line.
void comprobarTexto(const QStringList& lineas);

// The text of a clock program's export as the platform decodes it (UTF-8,
// UTF-16 or CP1252); LineaNoValida "no es un archivo de texto" when it is none.
QString textoDe(const QByteArray& contenido);
QStringList lineasDe(const QByteArray& contenido);
// The same for a file; text::FileError when it cannot be read.
QStringList lineasDeArchivo(const QString& rutaLocal);

// The lines of the text file at `rutaLocal`, refused as text::FileError when
// it cannot be read or is no text: "No es un archivo de texto (línea 1)".
QStringList leerLineasDeTexto(const QString& rutaLocal);
// The same file walked through its index, its lines read from the file again
// as they are asked: for a file of any size.
std::unique_ptr<const text::TextIndex> indiceDeTexto(const QString& rutaLocal);

// One or more of the digits 0-9 and nothing else.
bool soloCifras(const QString& texto);

// The motives the readers share.
QString motivoCorta(int columnas);          // the line ends before column `columnas`
QString motivoHora(const QString& valor);   // the arrival time is of no form the file uses
QString motivoAnilla(const QString& valor); // the ring is of no form the file uses

} // namespace relojes
