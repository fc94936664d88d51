#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace fs {
class WholeFile;
}

// Exchange text files: one record per line, lines ended by CRLF. Written in
// CP1252; read as the bytes tell (UTF-8, UTF-16 or CP1252), since a file an
// editor saved again is still the same file.
namespace text {

class FileError : public std::runtime_error {
public:
    FileError(const QString& path, const QString& problem);
    const QString& path() const { return path_; }
    const QString& problem() const { return problem_; }

private:
    QString path_;
    QString problem_;
};

// The one message of a file that could not be written: "No se ha podido
// grabar el archivo <path>: <problem>", the path in the system's form; with
// `enCarpeta`, `path` is the folder the file was to go to ("... el archivo
// en <folder>: ..."). After a drive letter alone ("Z:") no second colon.
QString notWrittenMessage(const QString& path, const QString& problem, bool enCarpeta = false);

// A file refused because it holds what no text holds: a control character
// (line() is its line, from 1) or a UTF-8/UTF-16 text broken off (line() 0).
class NotTextError : public FileError {
public:
    NotTextError(const QString& path, const QString& problem, qsizetype line);
    qsizetype line() const { return line_; }

private:
    qsizetype line_;
};

// A file refused at a line longer than any line of an exchange file, found
// before the line is read whole.
class LineTooLongError : public NotTextError {
public:
    using NotTextError::NotTextError;
};

// Why line `line` (from 1) of a file is no line of a text, as messages say
// it: "la línea <n> tiene un carácter de control", "... es demasiado larga".
QString controlLineProblem(qsizetype line);
QString longLineProblem(qsizetype line);

// A character no line of a text file holds: the controls but tab, and DEL
// (line ends are split off before). Inline: every reader asks it of every
// character.
inline bool isControlCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t') || u == 0x7F;
}

// Whether a line holds such a character.
inline bool hasControlCharacter(QStringView line) {
    for (const QChar c : line)
        if (isControlCharacter(c))
            return true;
    return false;
}

// The line (from 1) of the first control character in `lines`, a Ctrl-Z
// ending the last line aside; 0 when there is none.
qsizetype firstControlLine(const QStringList& lines);

// Lines of a text: CRLF, LF or a lone CR ends one, a last line without one
// accepted; *lastEnded tells whether it had one (true for an empty text).
QStringList splitLines(const QString& content, bool* lastEnded = nullptr);

enum class Encoding { Cp1252, Utf8, Utf16LE, Utf16BE };

struct TextLines {
    // Line n of the file (from 1) is lines[n - 1], without its line end.
    QStringList lines;
    // The last line had a line end after it; false when the file stops
    // inside its last line, as a cut copy does.
    bool lastLineEnded = true;
    // ... and that end was CR LF.
    bool lastLineCrLf = true;
    Encoding encoding = Encoding::Cp1252;
};

// How a text is read besides its encoding.
struct TextOptions {
    // A form feed is where a printout's page breaks: it is left out of the
    // text, the line it stands in kept, instead of making the file no text.
    bool pageBreaks = false;
    // The length the file's fixed-column records are filled to (0: none):
    // of a line either encoding reads as text, and nothing else in the file
    // tells, the reading as long as its record (decodeText).
    int recordLength = 0;
    // A line holding a control character is read as it stands and named
    // (TextIndex::controlLines) instead of making the file no text, for a
    // reader that leaves each such line out by itself (hasControlCharacter):
    // a file damaged in a few lines. A file is no text all the same when its
    // first line holds one, or more than half of its lines, or its last line
    // without a line end: what a binary file's lines do.
    bool keepControlLines = false;
};

// One line of a file without a byte-order mark, its line end aside, read
// alone as its bytes tell by the one rule every reader of text takes (see
// decodeText): plain ASCII as it stands; bytes above 0x7F that form UTF-8 as
// UTF-8 where what they read is text a person writes, every letter CP1252
// lacks, of whatever script, in a whole word of its own script and case form
// ("ŁUKASZ", "Ștefan", "ԱՐԱՄ", "ƆSEI") and every accent mark over the letter
// it belongs to; else CP1252. So a CP1252 line whose accents happen to form
// UTF-8 ("JOS\xC9\x85", "É" and "…", would read "JOSɅ", a letter of no name
// alphabet where CP1252 reads a capital and a sign after it) is CP1252, and
// a line an editor saved in the other encoding is read as it was saved. A
// line that reads as text either way, alone, is CP1252, unless its UTF-8
// reading is as long as its record (`recordLength`, when the reader knows
// it) and its bytes are not.
QString decodeLine(QByteArrayView bytes, int recordLength = 0);

// The text of a file an outside program or the other side wrote, by the one
// rule every reader of text takes: a UTF-8 or UTF-16 byte-order mark read as
// that; otherwise by all the file shows, since a file has nearly always one
// author and one encoding. Each line is judged as decodeLine judges it: read
// only as UTF-8 (a CP1252 reading would hold a byte the code page leaves
// undefined, or read as UTF-8 read wrongly, "PEÃ‘A"), only as CP1252, or
// either way. A line either way reads is read as the more of the file's
// lines read one way only are; where they are as many each way, in the
// encoding whose reading is as long as its record (`options`), else in
// CP1252, the exchange files' encoding. Every other line is read as its
// bytes show, so a file with lines of both is read line by line and no
// column after their characters moves. The encoding is Utf8 when every
// line above ASCII was read as UTF-8, else Cp1252. A last Ctrl-Z is dropped.
// FileError when it cannot be read or holds control characters (no text
// file); `path` names the file in the error.
TextLines decodeText(const QByteArray& bytes, const QString& path, TextOptions options = {});
// The bytes as one text by that rule and nothing else checked (but a
// broken UTF-8 or UTF-16 text, NotTextError), for a reader that takes the
// control characters it holds as they stand: a printout's form feeds.
QString decodeBytes(const QByteArray& bytes, const QString& path, Encoding* encoding = nullptr);
// The same as one text, line ends kept.
QString decodeContent(const QByteArray& bytes, const QString& path, Encoding* encoding = nullptr,
                      TextOptions options = {});
// The file's lines as TextIndex finds them, so that a line longer than its
// kMaxLineBytes refuses the file before it is held.
TextLines readText(const QString& path, TextOptions options = {});

// The lines of readText().
QStringList readLines(const QString& path);

// A text file's lines found in one pass over its bytes by the rules of
// decodeText (encoding, control characters, a last Ctrl-Z), the place of every
// kLinesPerMark-th line kept instead of the texts: line(i) reads it from the
// file again. For files of any size: what it holds is a small part of the
// file whatever its lines, and a line longer than kMaxLineBytes (which no
// exchange file has) refuses the file rather than be read whole
// (LineTooLongError, naming the line). Otherwise throws as decodeText does;
// `options` as it takes them.
class TextIndex {
public:
    static constexpr qsizetype kLinesPerMark = 64;
    static constexpr qint64 kMaxLineBytes = 1 << 20;

    explicit TextIndex(const QString& path, TextOptions options = {});
    TextIndex(const TextIndex&) = delete;
    TextIndex& operator=(const TextIndex&) = delete;

    const QString& path() const { return path_; }
    qsizetype size() const { return count_; }
    bool isEmpty() const { return count_ == 0; }
    // Line i (from 0) without its line end; FileError when the file can no
    // longer be read.
    QString line(qsizetype i) const;
    QString operator[](qsizetype i) const { return line(i); }
    bool lastLineEnded() const { return lastLineEnded_; }
    bool lastLineCrLf() const { return lastLineCrLf_; }
    Encoding encoding() const { return encoding_; }
    // The lines (from 1, ascending) holding a control character, kept by
    // keepControlLines.
    const QList<qsizetype>& controlLines() const { return controlLines_; }

    // Line i as the other of UTF-8 and CP1252 reads it, beside the one it
    // was read in: for the message of a field that does not read, where the
    // other reading would (readInNote). None for a line of plain ASCII, one
    // whose bytes form no UTF-8 read in CP1252, and a file with a byte-order
    // mark.
    struct OtherReading {
        Encoding readIn = Encoding::Cp1252;
        QString text;
    };
    std::optional<OtherReading> otherReading(qsizetype i) const;

private:
    QString path_;
    mutable QFile file_;
    QList<qint64> marks_; // the first byte of lines 0, kLinesPerMark, 2 * kLinesPerMark...
    qsizetype count_ = 0;
    QList<qsizetype> controlLines_;
    qint64 end_ = 0; // past the last line's end (a last Ctrl-Z left out)
    int unit_ = 1;   // bytes of a character unit: 2 in UTF-16
    Encoding encoding_ = Encoding::Cp1252;
    bool lastLineEnded_ = true;
    bool lastLineCrLf_ = true;
    bool markedUtf8_ = false; // a UTF-8 mark: every line UTF-8
    int leaning_ = 0;         // how the lines either encoding reads are read
    TextOptions options_;
    // The bytes read last, from bufferStart_: lines are mostly asked in order.
    mutable QByteArray buffer_;
    mutable qint64 bufferStart_ = 0;
    // The lines' first bytes between two marks, found again when asked.
    mutable qsizetype block_ = -1;
    mutable QList<qint64> blockStarts_;

    QByteArrayView bytes(qint64 from, qint64 to) const;
    // Line i's bytes, without its line end in a file of one byte a unit.
    QByteArrayView rawLine(qsizetype i) const;
    // Defined here so that the scans over every byte inline it.
    char16_t unitAt(QByteArrayView b, qsizetype i) const {
        if (unit_ == 1)
            return static_cast<unsigned char>(b[i]);
        const auto x = static_cast<unsigned char>(b[i]);
        const auto y = static_cast<unsigned char>(b[i + 1]);
        return encoding_ == Encoding::Utf16BE ? char16_t((x << 8) | y) : char16_t(x | (y << 8));
    }
    void findBlock(qsizetype block) const;
};

// What the message that a field of a line does not read adds where the line
// read in the other encoding (`other`, TextIndex::otherReading) would have
// read it, as `reads` tells: the encoding it was read in, " (línea leída
// como UTF-8)", so that a user sees the cause; empty otherwise.
QString readInNote(const std::optional<TextIndex::OtherReading>& other,
                   const std::function<bool(const QString&)>& reads);

// A line written with the nearest letters CP1252 holds in place of those it
// lacks (fitCp1252): its number (from 1), and its words that changed, as
// given and as written (the whole line where its words did not stay one for
// one).
struct ChangedLine {
    qsizetype line = 0;
    QString whole;
    QString written;
};

// The closing words' notes of such lines, one each: "Letras cambiadas en la
// línea 2: "ȘTEFAN" escrito "STEFAN"".
QStringList changedLineNotes(const QList<ChangedLine>& lines);

// A window's closing words `closing` and, where a file written holds values
// otherwise than they stand, its `notes` one a line after "Valores cambiados
// al escribir el fichero:"; `closing` alone when there are none.
QString changedValuesText(const QStringList& notes, const QString& closing = {});

// Writes a CP1252 file line by line, each line ended by CRLF; a character
// the code page lacks is written as the nearest one it holds (fitCp1252),
// each line so written noted. The file is
// created or replaced only by close(), once every byte is on the disk, so a
// failed export leaves the old file as it was; dropping the writer without
// close() writes nothing. FileError names the file and why ("no queda
// espacio en el disco").
class TextFileWriter {
public:
    explicit TextFileWriter(const QString& path);
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;
    ~TextFileWriter();

    void writeLine(const QString& line);
    void close();
    // The file given `path`, a name of the same folder, instead of the one
    // it was made for.
    void closeAs(const QString& path);

    // The lines written with the nearest letters, in order.
    const QList<ChangedLine>& changedLines() const { return changed_; }
    qsizetype lineCount() const { return lines_; }

private:
    QString path_;
    std::unique_ptr<fs::WholeFile> file_;
    QByteArray buffer_;
    qsizetype lines_ = 0;
    QList<ChangedLine> changed_;
    bool closed_ = false;

    void flush();
};

// The whole file at once; the lines written with the nearest letters.
QList<ChangedLine> writeLines(const QString& path, const QStringList& lines);

} // namespace text
