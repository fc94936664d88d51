#pragma once

#include "platform/text/RecordLayout.h"
#include "platform/text/RecordStyle.h"

#include <QStringList>
#include <QVarLengthArray>

#include <optional>

namespace text {

// The one reading of a number in an exchange file: a sign, digits and one
// decimal mark, "." or ",", with blanks around it left aside; no grouping, no
// exponent, no "&H". A blank text is no value (*ok true); anything else that
// is not such a number is no value with *ok false ("1.234,5", "1E3").
std::optional<double> leerNumero(const QString& texto, bool* ok = nullptr);

// The refusal of a text longer than the column it is stored in:
// "\"ABC\" no cabe en su columna de 2 caracteres".
QString noCabe(const QString& texto, int ancho);

// The cells of a CSV line as a spreadsheet writes them: split at the
// separators, a cell in double quotes may hold the separator and "" stands
// for one quote mark; the blanks around a quoted cell are no part of it. A
// quote a cell opens and the line never closes sets *unclosed to that cell's
// index (its cell runs to the line's end); -1 when every quote is closed.
QStringList splitCsv(QStringView line, QChar separator = u';', qsizetype* unclosed = nullptr);
// A cell written so that splitCsv reads it back as it is: in double quotes,
// each quote mark doubled, when it holds the separator or opens with a quote
// mark (blanks before it aside); as it is otherwise.
QString csvCell(const QString& cell, QChar separator = u';');

struct ReadOptions {
    RecordStyle style = RecordStyle::Fixed;
    // Which reader of the format reads: the one whose values past a line's
    // end (Field::pastLineEnd) it takes beside every reader's.
    QString reader = {};
};

// Reads lines into records: text fields by their read rule, numbers by
// leerNumero, dates by the field's pattern; an empty number or date is null.
// A line shorter than its fields lacks only its trailing blanks, as an
// editor leaves it: a field it ends inside or before reads its columns as
// blanks (Field::pastLineEnd: the value the reader takes where the line ends
// before the field). CSV lines are read by splitCsv: a cell the line lacks
// is empty, or its pastLineEnd value; but a line of a layout withCsvColumns
// whose separators stand at its columns is read by those columns as a
// fixed-column line is.
// A field that does not convert, or a text longer than the column it is
// stored in, is a RecordError naming the line and the field.
class RecordReader {
public:
    explicit RecordReader(RecordLayout layout, ReadOptions options = {});

    const RecordLayout& layout() const { return layout_; }
    // The reader whose values past a line's end this one takes.
    QStringView reader() const { return options_.reader; }

    Record read(const QString& line, qsizetype lineNumber) const;
    // Whether a CSV line is read by its columns: its layout keeps them and a
    // ";" stands after each field but the last (a field as wide as its value
    // ends at the first ";" after its start).
    bool byColumns(QStringView line) const;
    // The fields a CSV line holds: all of them in a line read by its
    // columns, else its cells; from a quote the line never closes on, its
    // cells as its separators part them.
    qsizetype fieldsIn(QStringView line) const;
    // The same for a CSV line of `layout`, whoever reads it.
    static qsizetype csvFields(const RecordLayout& layout, QStringView line);
    // lines[first..] read as records; line numbers count from 1 at lines[0].
    QList<Record> readAll(const QStringList& lines, qsizetype first = 0) const;

    // A date text read by a pattern such as "dd/mm/yyyy" or "yymmdd"; the
    // separators of the text may be "/", "-" or ".". Invalid QDate when it is no date.
    static QDate parseDate(const QString& text, const QString& pattern);

    // The characters of fixed-column field i of `layout` on `line` as the
    // reader `reader` takes them, before its read rule: the field's columns,
    // the ones the line lacks as blanks; the reader's pastLineEnd value, as
    // text, for a line that ends before the field.
    static QString columnText(const QString& line, const RecordLayout& layout, qsizetype i,
                              QStringView reader = {});

private:
    RecordLayout layout_;
    ReadOptions options_;

    // Where each field of a line starts (from 0), and past the last one's
    // end (its separator's place).
    using Columns = QVarLengthArray<qsizetype, 64>;
    // The columns of a CSV line of fixed columns; false when its layout
    // keeps none or a separator does not stand where they put it.
    bool columnsOf(QStringView line, Columns& columns) const;
    static bool columnsOf(const RecordLayout& layout, QStringView line, Columns& columns);

    QVariant convert(const Field& field, QStringView raw, qsizetype lineNumber) const;
};

} // namespace text
