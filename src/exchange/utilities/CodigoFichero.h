#pragma once

// A race file (".Tir") written again under another race code and, when one
// is chosen, another race kind: every race line, club condition, pigeon row
// and basket row takes the new code, the headers of the last three groups
// their fixed captions, the end line today's date. The new file lies beside
// the chosen one, named by the new code; the chosen one goes once the new
// one is in place. No widgets: the window CcConA is a thin face over this.

#include <QDate>
#include <QString>
#include <QStringList>

namespace fs {
class Files;
}

namespace utilities {

// The kind box left holding one capital letter of a kind: its name ("N"
// "Nacional", "P" "Pichones"); any other text stays as typed.
QString nombreClaseEscrita(const QString& texto);

// The kind letter the new file takes from the kind box in the season `ano`;
// empty (each line keeps its own) for an empty box. Letter case counts.
QString letraClaseFichero(const QString& clase, int ano);

// The race a file shows, read from its second line by the columns of its
// kind (the first letter of its name: "C" the club program's file, whose
// race line is a "Concurso.Tir" record) and of its column set (the short
// codes' race lines place their fields further left).
struct ConcursoFichero {
    QString codigo, nombre, fecha, clase;
};
ConcursoFichero concursoFichero(const QStringList& lineas, QChar letraNombre);

// The new file's name: the chosen name's first letter, "conc", the code in 6
// characters, the 4 characters before the first "." trimmed in 4, ".Tir".
// Empty when the name has fewer than 4 characters before its first ".".
QString nombreFicheroNuevo(const QString& nombre, const QString& codigo);

// The rewrite of the file at `ruta` (a path as the program writes it): read
// whole by the race-file reader, which refuses a damaged file naming its
// line, and by the chosen file's name when it holds more than one race code;
// then written whole to its new name (a file made aside and put in place
// only once complete), and the chosen file deleted only then (a new name
// that is the chosen one, letter case aside, replaces it). `error` says why
// nothing was written, naming the file; `ruta` is then untouched. A letter
// the code page lacks (a file saved in UTF-8) is written as the nearest one
// it holds, and each field so written named in `letras`.
struct CambioFichero {
    QString error;
    QString nuevo;        // path of the file written
    QString nombreNuevo;  // its name
    qsizetype cortas = 0; // lines read without their trailing blanks
    QStringList letras{}; // the fields written with the nearest letters, named
};
CambioFichero cambiarCodigoFichero(const fs::Files& files, const QString& ruta,
                                   const QString& codigo, const QString& letra, const QDate& hoy,
                                   QChar separador);

} // namespace utilities
