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

// A number too wide for its field, cut to it: the field, the number's text
// whole and as the line holds it.
struct CutNumber {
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
    QList<CutNumber>* cutNumbers = nullptr;
};

// Writes records as lines. Each value is put in the form a CP1252 file holds
// (composed, a character the code page lacks as one "?"), then padded to its
// width on the side its alignment says and, when it is text, cut to it; a
// number too wide for its field is refused, save one in its plain text form,
// which is cut (or, where the options ask, any number, each one noted). Numbers carry the regional
// decimal mark, dates are day, month and year joined by the regional separator (a text that is no
// date, such as an entry mask left unfilled, is written as it is and cut), null values are blanks.
// Line ends would break the file's structure and are written as blanks; so would ";" inside the
// values of a CSV record that is split at its separators, written as "," (in one whose fields keep
// their columns only where the field says so). Data lines are filled with blanks to the layout's
// record length.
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
// first, each character the code page lacks (an emoji: one) as "?".
QString fitCp1252(const QString& value);

} // namespace text
