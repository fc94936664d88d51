#pragma once

// The one walk of an exchange file's lines. A format is told here as its
// kind (the test of its first line and the word the refusal names it by),
// its sections in their order (caption line, data lines, the record each
// data line holds) and whether an end line closes it; the walk gives the
// records of each section with their line numbers, or one refusal naming the
// file, the line and why. No import walks the lines of a file itself.

#include "platform/text/RecordLayout.h"
#include "platform/text/TextFile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace text {
class RecordReader;
}

namespace formatos {

using PruebaLinea = std::function<bool(const QString& linea)>;

// A test for a line that begins with `inicio`.
PruebaLinea empiezaPor(const QString& inicio);

struct Seccion {
    // Its caption line; none: the data follow the file's caption line (or
    // begin at line 1 when the format has none).
    PruebaLinea cabecera;
    // Its data lines; none: every line that is not the next section's
    // caption or the end line.
    PruebaLinea dato;
    // What each data line holds. A data line shorter than its record length
    // (its fields' width when it has none) only lacks its trailing blanks,
    // as an editor leaves it: its missing columns are blank. A file that is
    // not whole (no end line, or a last line without its line end) is
    // refused as cut all the same.
    text::RecordLayout registro;
    // The data lines are CSV records: read by their ";" separators, never
    // held to a length; the fields a line lacks at its end are blank (a
    // spreadsheet drops the separators of empty last cells).
    bool csv = false;
    // The section may be missing: the next section's caption, or the end
    // line, stands where its caption would.
    bool opcional = false;
    // Blank lines inside it are passed over; else one refuses the file.
    bool blancos = false;
    // The data lines are read by `registro` into records; else only kept.
    bool leer = true;
};

struct Formato {
    // The kind the refusal names: "El fichero ... no es un fichero de <clase>".
    QString clase;
    // The test of line 1, the file's caption. When the first section has a
    // caption of its own, line 1 must be that caption too; else the data
    // begin at line 2. None: the file has no caption line.
    PruebaLinea esDeClase;
    QList<Seccion> secciones;
    // The end line ("*" and the day it was written) closes the file after
    // its last section; a file without it cannot be told from a cut one.
    bool fin = true;
    // Another test of the end line than "*" and a date.
    PruebaLinea esFin;
    // A printout: its form feeds are page breaks, not what no text holds.
    bool saltosPagina = false;
};

struct Linea {
    qsizetype numero = 0; // 1-based
    QString texto;
    // The line as the other encoding reads it, where it does
    // (text::TextIndex::otherReading).
    std::optional<text::TextIndex::OtherReading> otra = {};
};

// Line numbers kept as runs of consecutive ones: a section's data lines
// mostly follow one another, so a section of millions of lines keeps a few
// numbers.
class Numeros {
public:
    void add(qsizetype numero) {
        if (!tramos_.isEmpty() && tramos_.last().second + 1 == numero)
            tramos_.last().second = numero;
        else
            tramos_.append({numero, numero});
        ++size_;
    }
    qsizetype size() const { return size_; }
    bool isEmpty() const { return size_ == 0; }
    // The number added first, and last; not when empty.
    qsizetype first() const { return tramos_.first().first; }
    qsizetype last() const { return tramos_.last().second; }
    // f(numero) for each number, in the order they were added.
    template <class F> void forEach(F&& f) const {
        for (const auto& [desde, hasta] : tramos_) {
            for (qsizetype n = desde; n <= hasta; ++n)
                f(n);
        }
    }

    // The numbers in the order they were added.
    class const_iterator {
    public:
        qsizetype operator*() const { return numero_; }
        const_iterator& operator++() {
            if (numero_ < (*tramos_)[tramo_].second) {
                ++numero_;
            } else if (++tramo_ < tramos_->size()) {
                numero_ = (*tramos_)[tramo_].first;
            } else {
                numero_ = 0;
            }
            return *this;
        }
        bool operator==(const const_iterator& o) const {
            return tramo_ == o.tramo_ && numero_ == o.numero_;
        }

    private:
        friend class Numeros;
        using Tramos = QList<std::pair<qsizetype, qsizetype>>;
        const_iterator(const Tramos* tramos, qsizetype tramo)
            : tramos_(tramos), tramo_(tramo),
              numero_(tramo < tramos->size() ? (*tramos)[tramo].first : 0) {}
        const Tramos* tramos_;
        qsizetype tramo_;
        qsizetype numero_;
    };
    const_iterator begin() const { return {&tramos_, 0}; }
    const_iterator end() const { return {&tramos_, tramos_.size()}; }

private:
    QList<std::pair<qsizetype, qsizetype>> tramos_; // first and last of each run
    qsizetype size_ = 0;
};

struct SeccionLeida {
    bool presente = false;         // its caption was there, or it has none
    qsizetype cabecera = 0;        // its caption line's number; 0 without one
    QList<Linea> lineas;           // left empty by a walk through a file's index
    Numeros numeros;               // the data lines' numbers of a walk through a file's index
    QList<text::Record> registros; // each with its line's number
};

struct Lectura {
    // The one refusal, naming the file, the line and why; empty when read.
    QString rechazo;
    QList<SeccionLeida> secciones;
    QStringList lineas; // every line of the file
    qsizetype fin = 0;  // the end line's number; 0 without one
    // The data lines shorter than their record, read with their missing
    // columns blank (a CSV line: with fewer cells than its record's fields).
    QList<qsizetype> cortas;
    bool ok() const { return rechazo.isEmpty(); }
};

// The file's lines as they were read: `terminada` when its last line had its
// line end, which a cut file lacks.
struct Texto {
    QStringList lineas;
    bool terminada = true;
};

// The characters of a record line where the layout places field `nombre`,
// as they stand; a shorter line's missing columns as blanks, and the value
// the reader `lector` takes for a line that ends before the field
// (text::RecordReader::columnText).
QString columna(const QString& linea, const text::RecordLayout& l, const QString& nombre,
                QStringView lector = {});

// The records of lines a walk gave, read by `registro`, each with its line's
// number; a value the record reader refuses raises text::RecordError.
QList<text::Record> leerRegistros(const QList<Linea>& lineas, const text::RecordLayout& registro);

// Line `l`'s record by `lector`; where a field does not read and the line
// read in the other encoding would, the refusal adds the encoding the line
// was read in ("... no es un número entero (línea leída como UTF-8)"), so
// that a user sees the cause.
text::Record leerLinea(const text::RecordReader& lector, const Linea& l);
// The same of line `numero` (from 1) of a file's index.
text::Record leerLinea(const text::RecordReader& lector, const text::TextIndex& texto,
                       qsizetype numero);

// The file read as text, or the refusal naming it when it cannot be read or
// is no text file.
QString leerTexto(const QString& ruta, Texto& texto, text::TextOptions opciones = {});

// "No se puede leer el fichero <ruta>: <why>": a file that cannot be read
// or is no text file.
QString ficheroIlegible(const QString& ruta, const text::FileError& e);

// Reads the file and walks it.
Lectura leerSecciones(const QString& ruta, const Formato& f);
// Walks lines already read.
Lectura leerSecciones(const QString& ruta, const Texto& texto, const Formato& f);
// Walks a file's lines through its index, for a file too big to hold: the
// data lines come as their numbers alone in each section's `numeros` (read
// each again from `texto` by its number), the sections' `lineas` and the
// walk's are left empty; the records of sections read by their layout are
// given as ever.
Lectura leerSecciones(const QString& ruta, const text::TextIndex& texto, const Formato& f);

// The file's path as the user's system writes it.
QString nativo(const QString& ruta);
// "No se ha importado nada del fichero " and the file: the head of a refusal.
QString rechazoFichero(const QString& ruta);
// "El fichero <ruta> no es un fichero de <clase>".
QString noEsDeClase(const QString& ruta, const QString& clase);
// "El fichero <ruta> está vacío".
QString ficheroVacio(const QString& ruta);
// The line and field a file's value failed at, as the tail of a refusal.
QString faltaDeLectura(const text::RecordError& e);
// Whether a data line is shorter than its record: a fixed-column line than
// the record's length (its fields' width when it has none), a CSV line in
// its cells than the record's fields.
bool lineaCorta(const QString& linea, const text::RecordLayout& registro, bool csv = false);
// What a closing message adds for the data lines shorter than their record:
// "; 3.605 líneas más cortas que su registro"; empty for none.
QString lineasCortas(qsizetype n);

// "*" and a date, day, month and year, the end line of the race file and the
// flight plan: "dd/mm/yyyy" as the exports write it, "dd/mm/yy" as the
// race-code rewrite does.
bool lineaFinFecha(const QString& linea);

} // namespace formatos
