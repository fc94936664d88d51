#pragma once

#include "platform/text/RecordLayout.h"
#include "platform/text/RecordStyle.h"

namespace text {

// The marks the user's regional settings give numbers and dates in the files
// we write; never the process locale.
struct Regional {
    QChar decimal = u'.';
    QChar date = u'/';
};

// A value the line holds otherwise than it was given: the field, the value's
// text whole and as the line holds it. A number too wide for its field, cut
// to it; a text with letters the code page lacks, written with the nearest
// ones it holds.
struct ChangedText {
    QString field;
    QString whole;
    QString written;
};

struct WriteOptions {
    RecordStyle style = RecordStyle::Fixed;
    // CSV: whether the last field is followed by ";" too.
    bool separatorAfterLast = true;
    Regional regional;
    // Where given, a number too wide for its field is cut to the field as a
    // text is, and noted here, instead of refused (one in its plain text
    // form, cut in any case, is noted too).
    QList<ChangedText>* cutNumbers = nullptr;
    // Where given, each value holding a letter the code page lacks, written
    // as the nearest one it holds (or "?"), is noted here as it is put in its
    // field: a LineWriter's field kept for many lines is noted once.
    QList<ChangedText>* nearLetters = nullptr;
};

// Writes records as lines. Each value is put in the form a CP1252 file holds
// (fitCp1252), then padded to its width on the side its alignment says and,
// when it is text, cut to it; a number too wide for its field is refused, save one in its plain
// text form, which is cut (or, where the options ask, any number, each one noted). Numbers carry
// the regional decimal mark, dates are day, month and year joined by the regional separator (a text
// that is no date, such as an entry mask left unfilled, is written as it is and cut), null values
// are blanks. Line ends would break the file's structure and are written as blanks; so would ";"
// inside the values of a CSV record that is split at its separators, written as "," (in one whose
// fields keep their columns only where the field says so). Data lines are filled with blanks to the
// layout's record length.
class RecordWriter {
public:
    explicit RecordWriter(RecordLayout layout, WriteOptions options = {});

    const RecordLayout& layout() const { return layout_; }

    // The caption line, never filled; in CSV each caption followed by ";".
    QString captionLine() const;
    // RecordError (line 0) when a value does not suit its field's kind or a
    // number does not fit its field.
    QString line(const Record& record) const;

    // The text of one value before padding.
    static QString valueText(const Field& field, const QVariant& value,
                             const Regional& regional = {});

private:
    friend class LineWriter;
    void start(QString& out) const;
    void lay(QString& out, qsizetype i, QStringView text) const;
    void end(QString& out) const;
    // Whether a ";" in field i is written as ",".
    bool comma(qsizetype i) const;

    RecordLayout layout_;
    WriteOptions options_;
};

// The lines of one writer made field by field, for a file of many lines:
// each value is put in its field as RecordWriter::line() puts it, and kept
// (with its room) until the field is set again, so that a line is laid
// without a Record and a value shared by many lines is converted once.
// A field not yet set holds no value. RecordError (line 0) as line() when a
// value does not suit its field.
class LineWriter {
public:
    explicit LineWriter(const RecordWriter& writer);

    void set(qsizetype i, const QVariant& value);
    // A text value; the same as set() with the text.
    void setText(qsizetype i, QStringView text);
    // A text value given as UTF-8; the same as set() with its text.
    void setUtf8(qsizetype i, QByteArrayView text);
    void clear(qsizetype i);

    // The line of the fields as they are set, valid until the next call.
    const QString& line();

private:
    const RecordWriter& w_;
    QList<QString> texts_;
    QList<QString> empty_; // each field's text without a value
    bool sequential_ = false;
    qsizetype length_ = 0;
    QString line_;
};

// A value in the characters a CP1252 file can hold, one for one: composed
// first, then each character the code page lacks as the nearest letter it
// holds: the letter without the marks the code page has no room for ("Ș"
// "S", "ệ" "ê", a full-width "Ａ" "A"), or for a letter with none to take
// off, the plain one it is written as ("Ł" "L", "Đ" "D", "ı" "i"); "?" where
// none is near (a Greek or Chinese letter, an emoji: one). `changed`, where
// given, tells whether any character was written so.
QString fitCp1252(const QString& value, bool* changed = nullptr);

// A whole line so, as wide as it was: the columns of a fixed-column line
// stay where the line was laid out. Where a letter and its accent marks
// compose into one ("E" and U+0301 is "É"), or a character of two halves
// becomes one, the room taken out is given back as blanks at the next blank
// after it (a field's padding, the gap between words), or at the line's end.
QString fitLineCp1252(const QString& line, bool* changed = nullptr);

// A text written so, as the closing words name it with its place `where`
// ("socio A75", "la línea 2") and its field, where it has one: Letras
// cambiadas en socio A75, campo nombre: "ȘTEFAN" escrito "STEFAN".
QString nearLettersNote(const QString& where, const ChangedText& c);

} // namespace text
