#pragma once

// The reading of a race file (".Tir"), of the national race file (".TXT",
// the race file under the caption "*F") and of the flight plan: the file's
// kind by its first line, its column set by its captions, then its sections
// walked in their order, each from its caption, up to the end line. Every
// import and preview of these files takes its lines from here.

#include "exchange/formatos/FicheroConcurso.h"
#include "exchange/formatos/Secciones.h"

#include <functional>
#include <memory>
#include <optional>

namespace text {
class RecordReader;
}

namespace formatos {

// The column sets a race file is read in.
enum class JuegoFichero {
    Actual,            // six-character codes, the pigeon rows' check field eleven wide
    FilaAntigua,       // six-character codes, the check field eight wide; baskets may be missing
    CodigoCinco,       // the short codes of seasons up to 2013: five characters, no baskets
    CodigoCuatro,      // the combined file of four-character codes, no baskets
    CincoSinProvincia, // five-character codes under race lines without province, no baskets
    AnillaDiez,        // the pigeon rows' ring ten wide (the race-code rewrite)
};

struct OpcionesLectura {
    // A file of five- or four-character codes is refused: "es del formato
    // antiguo, con códigos de concurso de cinco caracteres".
    bool rechazarCortos = false;
    // A file of five-character codes is the one whose race lines have no
    // province (the import without baskets reads only that one).
    bool sinProvincia = false;
    // A file of six-character codes whose "*D" caption is the
    // ten-character-ring layout's holds ten-character rings (only the
    // race-code rewrite reads them).
    bool anillaDiez = false;
    // The national race file (".TXT") is read too: a race file whose first
    // line, the race lines' caption, is "*F" in place of "*C".
    bool nacional = false;
};

// The word the refusal of another kind names a race file by.
inline constexpr char16_t kClaseConcursos[] = u"concursos";
inline constexpr char16_t kClasePlanVuelo[] = u"plan de vuelo";

struct LecturaConcurso {
    // The one refusal naming the file, the line and why; empty when read.
    QString rechazo;
    JuegoFichero juego = JuegoFichero::Actual;
    // The layouts of the set, each record's columns where the file has them.
    const FicheroConcurso* fichero = nullptr;
    // The data lines of the races, the club conditions and the baskets,
    // with their texts; empty when the file was refused.
    QList<Linea> concursos, palclub, cestas;
    // The pigeon rows' line numbers alone: a season's file holds millions,
    // each read from the file again by texto().
    Numeros filas;
    qsizetype numeroDatos() const { return filas.size(); }
    // f(const Linea&) for each pigeon row in the file's order, without its
    // text (texto() reads it).
    template <class F> void porDato(F&& f) const {
        filas.forEach([&](qsizetype n) { f(Linea{n, QString()}); });
    }
    bool conCestas = false; // the file has its basket section
    bool nacional = false;  // its caption is the national race file's "*F"
    QString marcaFilas;     // the "*D" caption's columns 35 to 45, trimmed
    QString cabeceraFilas;  // the "*D" caption line as it stands
    qsizetype lineas = 0;   // lines of the file
    // The data lines shorter than their record, read with their missing
    // columns blank (an editor dropped their trailing blanks).
    QList<qsizetype> cortas;
    // The file's index, which its lines are read from again.
    std::shared_ptr<const text::TextIndex> indice;
    // A data line's text, from the file again; text::FileError when the
    // file can no longer be read.
    QString texto(const Linea& l) const { return texto(l.numero); }
    QString texto(qsizetype numero) const;
    bool ok() const { return rechazo.isEmpty(); }
    bool seisCaracteres() const {
        return juego == JuegoFichero::Actual || juego == JuegoFichero::FilaAntigua ||
               juego == JuegoFichero::AnillaDiez;
    }
};

// The file walked through its line index, whatever its size: what the
// reading holds is a small part of the file, and a line longer than any
// record refuses it without being held whole.
LecturaConcurso leerFicheroConcurso(const QString& ruta, const OpcionesLectura& o = {});

// The lines of a race file that tell its column set, as leerFicheroConcurso
// takes them from the file's index: its first two and the pigeon rows'
// caption, which follows the races and the club conditions.
QStringList cabezaConcurso(const text::TextIndex& t);

// The records of a race file's pigeon rows in the file's order, each read
// from the file again as the walk comes to it, so that no walk holds them
// all. `ajuste` (none: the record as read) is done to each record as it is
// read. A walk raises text::RecordError where a value is refused and
// text::FileError when the file can no longer be read. A file of a race's
// rows (up to kGuardadas) keeps the records comprobar() read, and the walks
// after it read no line again.
class FilasFichero {
public:
    using Ajuste = std::function<void(text::Record&)>;

    FilasFichero() = default;
    FilasFichero(const LecturaConcurso& l, const text::RecordLayout& registro, Ajuste ajuste = {});

    qsizetype size() const { return numeros_.size(); }
    bool isEmpty() const { return numeros_.isEmpty(); }

    class const_iterator {
    public:
        const text::Record& operator*() const { return *registro_; }
        const text::Record* operator->() const { return &*registro_; }
        const_iterator& operator++() {
            ++n_;
            ++i_;
            leer();
            return *this;
        }
        bool operator==(const const_iterator& o) const { return n_ == o.n_; }

    private:
        friend class FilasFichero;
        const_iterator(const FilasFichero* f, Numeros::const_iterator n) : f_(f), n_(n) {}
        void leer();
        const FilasFichero* f_;
        Numeros::const_iterator n_;
        qsizetype i_ = 0;
        std::optional<text::Record> registro_;
    };
    const_iterator begin() const;
    const_iterator end() const { return {this, numeros_.end()}; }

    // Every record read once: the refusal of the first value refused comes
    // here, before anything is stored.
    void comprobar() const;

    // The most rows whose records comprobar() keeps: a race's file of
    // thousands of pigeons, a few megabytes.
    static constexpr qsizetype kGuardadas = 10000;

private:
    std::shared_ptr<const text::TextIndex> indice_;
    Numeros numeros_;
    std::shared_ptr<const text::RecordReader> lector_;
    Ajuste ajuste_;
    // The records comprobar() read, when it keeps them.
    mutable std::shared_ptr<const QList<text::Record>> guardadas_;
};

// The layouts of a race file's column set, told by its lines (its caption,
// race line and "*D" caption among them) as leerFicheroConcurso tells them,
// for a window that shows a race line of lines it has read.
const FicheroConcurso& ficheroDeLineas(const QStringList& lineas, const OpcionesLectura& o = {});

// The tail of the refusal of a race file of five-character codes.
QString codigoCorto();

// The flight plan: its caption line ("*C"), its race lines and the end line.
// The file is walked through its index: the race lines are kept as their
// numbers, each read from the file again by texto().
struct LecturaPlanVuelo {
    QString rechazo;
    Numeros concursos;
    QList<qsizetype> cortas; // race lines without their trailing blanks
    std::shared_ptr<const text::TextIndex> indice;
    bool ok() const { return rechazo.isEmpty(); }
    // Race line `numero` (from 1); text::FileError when the file can no
    // longer be read.
    QString texto(qsizetype numero) const { return indice->line(numero - 1); }
};

LecturaPlanVuelo leerPlanVuelo(const QString& ruta);

// A field of a data line where the layout places it, trimmed.
QString campoLinea(const QString& linea, const text::RecordLayout& l, const QString& nombre);

} // namespace formatos
