#pragma once

// What every reader of a clock's file or a clock program's export checks
// before it lists or stages anything: a file whose layout is not the one its
// reader expects (a binary file, a text in UTF-16, a line cut short, a time
// or a ring of another form) is refused whole, naming the file and the first
// line that does not match.

#include <QString>
#include <QStringList>

#include <initializer_list>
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

// The lines of a clock's file: held (a text already in memory, or a test's
// lines) or walked through the file's index, each read from the file again
// as it is asked, so that a file of any size is never held whole.
class Lineas {
public:
    Lineas() = default;
    Lineas(QStringList lineas) : lineas_(std::move(lineas)), n_(lineas_.size()) {}
    Lineas(std::initializer_list<QString> lineas) : Lineas(QStringList(lineas)) {}
    explicit Lineas(std::shared_ptr<const text::TextIndex> indice);

    qsizetype size() const { return n_; }
    bool isEmpty() const { return n_ == 0; }
    // Line i (from 0); text::FileError when the file can no longer be read.
    QString operator[](qsizetype i) const;
    QString first() const { return (*this)[0]; }
    // An empty line past the last.
    QString value(qsizetype i) const { return i >= 0 && i < n_ ? (*this)[i] : QString(); }
    // The lines were walked in the file, which checked them as text.
    bool indexadas() const { return indice_ != nullptr; }
    // The lines held, when they are not walked in the file.
    const QStringList& retenidas() const { return lineas_; }

    // The lines in order, for a range-for.
    class Cursor {
    public:
        Cursor(const Lineas* l, qsizetype i) : l_(l), i_(i) {}
        QString operator*() const { return (*l_)[i_]; }
        Cursor& operator++() {
            ++i_;
            return *this;
        }
        bool operator!=(const Cursor& o) const { return i_ != o.i_; }

    private:
        const Lineas* l_;
        qsizetype i_;
    };
    Cursor begin() const { return {this, 0}; }
    Cursor end() const { return {this, n_}; }

private:
    QStringList lineas_;
    std::shared_ptr<const text::TextIndex> indice_;
    qsizetype n_ = 0;
    // The line read last: a reader mostly asks one line several times.
    mutable qsizetype ultima_ = -1;
    mutable QString textoUltima_;
};

// No clock nor clock program keeps this many records in one file: a file of
// more lines is refused at the first line past them, as is a line longer
// than any record (the index refuses it), before either is held.
inline constexpr qsizetype kMaxLineasReloj = 100000;

// Throws LineaNoValida for the first line holding a character no line of
// these text files holds: a NUL or another control character, tab aside (and
// the end-of-file mark some old programs leave at the very end).
// A binary file shows one in its first line.
void comprobarTexto(const Lineas& lineas);

// The text of a clock program's export as the platform decodes it (UTF-8,
// UTF-16 or CP1252, or line by line when it mixes them); LineaNoValida "no
// es un archivo de texto" when it is none.
QString textoDe(const QByteArray& contenido);
QStringList lineasDe(const QByteArray& contenido);
// The lines of a file, walked through its index; LineaNoValida when it is no
// text, holds a line longer than any record (the index's bound, found before
// the line is held) or more lines than kMaxLineasReloj; text::FileError when
// it cannot be read.
Lineas lineasDeArchivo(const QString& rutaLocal);

// The same, refused as text::FileError when it cannot be read, is no text
// ("No es un archivo de texto (línea 1)"), holds too long a line or too many
// lines.
Lineas leerLineasDeTexto(const QString& rutaLocal);
// The file's index itself (the same refusals as leerLineasDeTexto).
std::shared_ptr<const text::TextIndex> indiceDeTexto(const QString& rutaLocal);

// No clock nor clock program writes a text file this long: a file shown
// whole as text is refused past it before a byte of it is held.
inline constexpr qint64 kMaxBytesTextoReloj = 16 * 1024 * 1024;

// The whole text of a clock's file to be shown, walked through its index,
// its lines ended by "\n"; text::FileError naming the file when it is
// longer than kMaxBytesTextoReloj ("Es mayor que el archivo de cualquier
// reloj") or for any refusal of leerLineasDeTexto.
QString textoDeArchivoReloj(const QString& rutaLocal);

// One or more of the digits 0-9 and nothing else.
bool soloCifras(const QString& texto);

// The motives the readers share.
QString motivoCorta(int columnas);          // the line ends before column `columnas`
QString motivoHora(const QString& valor);   // the arrival time is of no form the file uses
QString motivoAnilla(const QString& valor); // the ring is of no form the file uses
QString motivoLineaLarga();       // the line is longer than any record, and not read whole
QString motivoDemasiadasLineas(); // the file holds more lines than kMaxLineasReloj

} // namespace relojes
