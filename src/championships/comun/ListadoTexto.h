#pragma once

// The fixed-column text listings of the championships: a head centred in 91
// columns, rows of fixed columns, written as every exchange file (CP1252,
// CRLF) into the folder the user typed.

#include <QString>
#include <QStringList>

class ProgramState;

namespace campeonatos {

inline constexpr int kAnchoListado = 91;

// The text after (width - length) / 2 blanks, the half rounded to even:
// 12 characters after 40 blanks, 13 after 39.
QString centrar(const QString& texto, int ancho = kAnchoListado);
// A line of dashes.
QString raya(int ancho = kAnchoListado);

enum class Alineacion { Izquierda, Derecha };

// A text in its column: padded with blanks, cut when longer.
QString columnaTexto(const QString& texto, int ancho, Alineacion a = Alineacion::Izquierda);
// A number in its column: padded with blanks, never cut (the line widens).
QString columnaNumero(const QString& texto, int ancho, Alineacion a = Alineacion::Derecha);

// Where a listing goes: the folder as typed (empty or "A:\" is "A:", final
// separators off but a drive's root), the file inside it (fs::destino) and
// its PDF beside it, as the program writes paths. A path typed as a file's
// ("C:\listas\socios.txt") is that file in the folder it names
// (fs::lugarDocumento).
struct RutaListado {
    QString carpeta;
    QString archivo; // carpeta, a separator (none after one or a bare drive), the name
    QString pdf;     // the same with ".pdf" for its extension
    QString nombre;  // the name alone
};
// `nombrePdf` names the PDF when it is not the listing's own name.
RutaListado rutaListado(const QString& carpetaTecleada, const QString& nombre,
                        const QString& nombrePdf = {});

// Creates the folder when missing and writes the lines, replacing the file
// only once all are written (impresion::grabarDocumento); the notes of the
// lines written with the nearest letters. Throws text::FileError naming the
// file.
QStringList escribirListado(ProgramState& s, const RutaListado& ruta, const QStringList& lineas);

} // namespace campeonatos
