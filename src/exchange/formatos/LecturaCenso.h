#pragma once

// The reading of the census-side exchange files: the member census file and
// its CSV form, the older member layouts, the tandem file, the club file, the
// pigeon census and its CSV form, the older pigeon layout, the loft registry
// file and the single-table race files. Each is a caption line that tells the
// file's kind and then one record a line, the records filled with blanks to
// their length by the writers; the file ends with its last record's line end
// (the pigeon CSV with its end line "*****"). A file read wrong never reaches
// an import: it is refused whole, naming the file and the line. A line
// damaged by a control character (a NUL...) that no such file holds is
// left to the import, which leaves that line out alone and names it
// (apartarDeControl); a file that is no text all the same, such as a binary
// one, is refused (text::TextOptions::keepControlLines).

#include "exchange/formatos/Secciones.h"
#include "platform/text/AvisosLineas.h"
#include "platform/text/RecordLayout.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace text {
class TextIndex;
}

namespace formatos {

// The lines a census-side reader gives, read again from the file by its
// index when asked, so a file of any size is never held whole: line n of the
// file is operator[](n - 1), up to size() (what the reader leaves out after
// the last record, such as an end line, is not among them).
class LineasFichero {
public:
    LineasFichero() = default;
    LineasFichero(std::shared_ptr<const text::TextIndex> indice, qsizetype n,
                  QList<qsizetype> deControl = {})
        : indice_(std::move(indice)), n_(n), deControl_(std::move(deControl)) {}

    qsizetype size() const { return n_; }
    bool isEmpty() const { return n_ == 0; }
    // FileError when the file can no longer be read.
    QString operator[](qsizetype i) const;
    QString first() const { return (*this)[0]; }
    // The file's index, for a list that reads its rows as it shows them.
    const std::shared_ptr<const text::TextIndex>& indice() const { return indice_; }
    // The numbers (from 1, ascending) of the lines holding a control
    // character, each left out by the import.
    const QList<qsizetype>& deControl() const { return deControl_; }
    // Whether line i (as operator[]) is one of them.
    bool esDeControl(qsizetype i) const;

private:
    std::shared_ptr<const text::TextIndex> indice_;
    qsizetype n_ = 0;
    QList<qsizetype> deControl_;
};

// "Línea 7: tiene un carácter de control, no se guarda"
QString lineaDeControl(qsizetype numero);

// Whether line i of `lineas` (as its operator[]) is left out for a control
// character: named in `avisos` then, once. Every import asks it of each line
// it walks before reading the line.
bool apartarDeControl(const LineasFichero& lineas, qsizetype i, text::AvisosLineas& avisos);

enum class ClaseCenso {
    Socios,         // "SOCIOS....TIR"
    SociosCsv,      // "SOCIOS....csv"
    SociosAntiguo,  // the older member layouts: caption free, no record length
    Tanden,         // "Tanden....TIR"
    Clubes,         // "AClub....Tir"
    Palomas,        // "PALOMAS....TIR", "CENSO..."
    PalomasCsv,     // "CENSOS....csv"
    PalomasAntiguo, // the older pigeon layout: caption free, no record length
    Registro,       // "Registro....TIR"
    ConcursoTir,    // "Concurso.Tir": races, caption free
    PalclubTir,     // "Palclub.Tir": club conditions, caption free
    DatConcTir,     // "DatConc.Tir": pigeon rows, caption free
    CensoImpreso,   // the national census printout: no caption, blank lines, read by line number
};

// Why a file was refused, for the imports that answer some cases in words of
// their own.
enum class EstadoLectura { Leido, Ilegible, Vacio, OtraClase, Cortado };

struct LecturaCenso {
    EstadoLectura estado = EstadoLectura::Leido;
    // The one refusal, naming the file (and the line); empty when read.
    QString rechazo;
    // Line n of the file is lineas[n - 1]: the caption line, then the records
    // (the pigeon CSV's end line left out); every line of the printout.
    LineasFichero lineas;
    // The records shorter than their length, by line number: an editor
    // dropped their trailing blanks. A line holding a control character is
    // not among them: it is left out (LineasFichero::deControl).
    QList<qsizetype> cortas;
    bool ok() const { return estado == EstadoLectura::Leido; }
    // The records after the caption line.
    qsizetype registros() const { return lineas.isEmpty() ? 0 : lineas.size() - 1; }
};

// Reads the file at `ruta` as a file of `clase`: a file that cannot be read
// or is no text, an empty one, one whose caption line is another kind's, and
// a cut one (a last line without its line end, the pigeon CSV without its
// end line) are refused. The CSV kinds are read by their separators: the
// blanks that pad their fields and lines may be missing.
LecturaCenso leerCenso(const QString& ruta, ClaseCenso clase);

// Whether `cabecera` is a caption line of `clase`: the writer's caption,
// trailing blanks aside; for the kinds of free caption, any line that is no
// other kind's caption and opens no race file.
bool esCabeceraDe(ClaseCenso clase, const QString& cabecera);

// The caption line the kind's writer writes; empty for the kinds of free
// caption.
QString cabeceraDe(ClaseCenso clase);

// The words that name the kind in a refusal: "socios", "t\u00e1ndems"...
QString nombreClase(ClaseCenso clase);

// "El fichero X no es un fichero de socios"
QString noEsFicheroDe(const QString& ruta, ClaseCenso clase);

// The records' length of `clase`; 0 for the kinds that have none.
int largoRegistro(ClaseCenso clase);

} // namespace formatos
