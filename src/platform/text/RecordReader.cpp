/*
 * Turns the lines of an exchange file into records, by fixed columns or as CSV, following a
 * RecordLayout. RecordReader::read first settles where each field's characters lie: at the
 * layout's columns, at columns checked against the separators of a CSV line, or in the cells that
 * splitCsv parts. Each piece then goes through convert, which applies the field's kind and read
 * rule, unless the line ends before the field and the layout has a value for that case. Blank
 * numbers and dates become null values, while malformed ones throw a RecordError with the line
 * number and field name.
 */
#include "platform/text/RecordReader.h"

#include "platform/vb/Numbers.h"

#include <QDate>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace text {

namespace {

// Only the ASCII digits, because parseDate works out values by subtracting '0'; QChar::isDigit
// would also accept digits of other scripts.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isDateSeparator(QChar c) {
    return c == u'/' || c == u'-' || c == u'.';
}

QString quoted(const QString& s) {
    return u'"' + s + u'"';
}

// The `width` characters of `line` from `from`, those it lacks as blanks.
QString conBlancos(const QString& line, qsizetype from, qsizetype width) {
    QString t = from < line.size() ? line.mid(from, width) : QString();
    if (t.size() < width)
        t += QString(width - t.size(), u' ');
    return t;
}

// What `reader` takes for a field from `from` of a line that ends before
// it: the field's value past a line's end, if it has one (else invalid).
QVariant antesDelCampo(const Field& f, qsizetype from, const QString& line, QStringView reader) {
    // An invalid result means either that the line reaches the field or that the field has no such
    // value; callers then read the characters as usual.
    return from >= line.size() ? f.pastLineEndFor(reader) : QVariant();
}

} // namespace

QString noCabe(const QString& texto, int ancho) {
    return quoted(texto) + u" no cabe en su columna de "_s + QString::number(ancho) +
           u" caracteres"_s;
}

// There are three outcomes: a number with ok true, nothing with ok true for blank text, and
// nothing with ok false for malformed text. Callers need ok to tell the last two apart.
std::optional<double> leerNumero(const QString& texto, bool* ok) {
    const QString s = texto.trimmed();
    if (ok)
        *ok = s.isEmpty();
    if (s.isEmpty())
        return std::nullopt;
    qsizetype marks = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'.' || c == u',')
            ++marks;
        else if (!isDigit(c) && !(i == 0 && (c == u'-' || c == u'+')))
            return std::nullopt;
    }
    // Point and comma are both decimal marks and there is no thousands mark: "1234,5" and "1234.5"
    // read alike, while "1.234,56" is refused.
    if (marks > 1)
        return std::nullopt;
    bool read = false;
    const double v = vb::parseFileNumber(QString(s).replace(u',', u'.'), &read);
    if (!read)
        return std::nullopt;
    if (ok)
        *ok = true;
    return v;
}

// There is one cell more than there are separators outside quotes, so an empty line gives one
// empty cell and a;"b;c"; gives three: a, b;c and an empty one.
QStringList splitCsv(QStringView line, QChar separator, qsizetype* unclosed) {
    QStringList cells;
    if (unclosed)
        *unclosed = -1;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (true) {
        // Blanks are skipped only to look for an opening quote; an unquoted cell is still cut from
        // i and keeps them.
        qsizetype q = i;
        while (q < n && line[q] == u' ')
            ++q;
        if (q < n && line[q] == u'"') {
            QString cell;
            qsizetype k = q + 1;
            bool closed = false;
            while (k < n) {
                if (line[k] == u'"') {
                    // A doubled quote inside quotes stands for one quote mark and does not close
                    // the cell.
                    if (k + 1 < n && line[k + 1] == u'"') {
                        cell += u'"';
                        k += 2;
                        continue;
                    }
                    closed = true;
                    ++k;
                    break;
                }
                cell += line[k++];
            }
            // An unclosed cell has swallowed the rest of the line, separators included, so it is
            // the last one and its index is the count of cells before it.
            if (!closed && unclosed && *unclosed < 0)
                *unclosed = cells.size();
            // What follows the closing quote up to the separator is kept,
            // its blanks aside.
            const qsizetype end = line.indexOf(separator, k);
            const QStringView rest = line.mid(k, (end < 0 ? n : end) - k);
            cell += rest.trimmed();
            cells << cell;
            if (end < 0)
                break;
            i = end + 1;
            continue;
        }
        const qsizetype end = line.indexOf(separator, i);
        cells << line.mid(i, (end < 0 ? n : end) - i).toString();
        if (end < 0)
            break;
        i = end + 1;
    }
    return cells;
}

QString csvCell(const QString& cell, QChar separator) {
    // Trimmed because splitCsv looks past leading blanks for a quote, so a value that opens with
    // blanks and a quote must be quoted too. A quote further in, as in 5" x 3, needs nothing.
    const QString opening = cell.trimmed();
    if (!cell.contains(separator) && !opening.startsWith(u'"'))
        return cell;
    QString quoted = cell;
    return u'"' + quoted.replace(u'"', u"\"\""_s) + u'"';
}

RecordReader::RecordReader(RecordLayout layout, ReadOptions options)
    : layout_(std::move(layout)), options_(options) {}

bool RecordReader::columnsOf(QStringView line, Columns& columns) const {
    return options_.style == RecordStyle::Csv && columnsOf(layout_, line, columns);
}

// Fills n + 1 offsets from 0, such that field i runs from columns[i] for columns[i + 1] - 1 -
// columns[i] characters. Widths 3 and 5 on "abc;12345" give 0, 4 and 10. The offsets are
// meaningful only when the result is true.
bool RecordReader::columnsOf(const RecordLayout& layout, QStringView line, Columns& columns) {
    if (!layout.csvColumns())
        return false;
    const qsizetype n = layout.size();
    columns.resize(n + 1);
    qsizetype at = 0;
    for (qsizetype i = 0; i < n; ++i) {
        columns[i] = at;
        if (i + 1 == n)
            break;
        const int width = layout.field(i).width;
        const qsizetype end = width == Field::kAsWide ? line.indexOf(u';', at) : at + width;
        // One separator out of place rejects the whole line, which read then parts with splitCsv
        // instead.
        if (end < 0 || end >= line.size() || line[end] != u';')
            return false;
        at = end + 1;
    }
    // The last field as wide as it is, or to the line's end.
    const int last = layout.field(n - 1).width;
    // The extra 1 stands for the separator the last field lacks, so that its width comes out by
    // the same subtraction as the others.
    columns[n] = last == Field::kAsWide ? std::max(at, line.size()) + 1 : at + last + 1;
    return true;
}

bool RecordReader::byColumns(QStringView line) const {
    Columns columns;
    return columnsOf(line, columns);
}

qsizetype RecordReader::fieldsIn(QStringView line) const {
    return csvFields(layout_, line);
}

// For a;"b;c;d the unclosed cell is number 1 and holds two separators, so the count is 1 + 1 + 2 =
// 4. Here an unclosed quote is only counted around; read refuses it when it falls in one of the
// layout's fields.
qsizetype RecordReader::csvFields(const RecordLayout& layout, QStringView line) {
    Columns columns;
    if (columnsOf(layout, line, columns))
        return layout.size();
    qsizetype unclosed = -1;
    const QStringList cells = splitCsv(line, u';', &unclosed);
    // A quote the line never closes quotes nothing: the separators after it
    // still part its cells.
    return unclosed < 0 ? cells.size() : unclosed + 1 + cells[unclosed].count(u';');
}

Record RecordReader::read(const QString& line, qsizetype lineNumber) const {
    Record record(layout_);
    record.setLineNumber(lineNumber);
    const auto& fields = layout_.fields();
    // A CSV line of fixed columns as its writer wrote it is read by them,
    // every value as it stands: quote marks and ";" in a value are its own.
    Columns columns;
    const bool byColumns = columnsOf(line, columns);
    if (options_.style == RecordStyle::Csv && !byColumns) {
        qsizetype unclosed = -1;
        const QStringList parts = splitCsv(line, u';', &unclosed);
        // An unclosed quote in a cell beyond the last field is let through, as no field takes its
        // text.
        if (unclosed >= 0 && unclosed < fields.size())
            throw RecordError(lineNumber, fields[unclosed].name,
                              u"abre unas comillas que no se cierran"_s);
        // A line that ends with a separator ends before the field after it.
        const qsizetype reached =
            !parts.isEmpty() && parts.last().isEmpty() ? parts.size() - 1 : parts.size();
        // "a;b;" parts into three cells but reaches only two fields, so the third takes its value
        // past the line's end when it has one. Otherwise it is converted from empty text, as is a
        // field with no cell at all.
        for (qsizetype i = 0; i < fields.size(); ++i) {
            const QVariant beyond =
                i >= reached ? fields[i].pastLineEndFor(options_.reader) : QVariant();
            if (beyond.isValid())
                record.set(i, beyond);
            else
                record.set(i, convert(fields[i], parts.value(i), lineNumber));
        }
        return record;
    }
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const Field& f = fields[i];
        // Offsets into the line count from 0, while the layout's columns count from 1.
        const qsizetype from = byColumns ? columns[i] : layout_.start(i) - 1;
        if (from >= line.size()) {
            if (QVariant beyond = antesDelCampo(f, from, line, options_.reader); beyond.isValid()) {
                record.set(i, std::move(beyond));
                continue;
            }
        }
        // In a CSV line a field runs up to the next one's separator.
        const qsizetype width = byColumns                   ? columns[i + 1] - 1 - from
                                : f.width == Field::kAsWide ? line.size()
                                                            : f.width;
        // Only a text read as it stands keeps the blanks a short line lacks;
        // every other rule drops them.
        if (f.kind == FieldKind::Text && f.readRule == ReadRule::AsRead &&
            f.width != Field::kAsWide && from + width > line.size()) {
            // The padded text is a temporary that lives until the call ends, long enough for the
            // view convert takes of it.
            record.set(i, convert(f, conBlancos(line, from, width), lineNumber));
            continue;
        }
        const QStringView raw =
            from < line.size() ? QStringView(line).mid(from, width) : QStringView();
        record.set(i, convert(f, raw, lineNumber));
    }
    return record;
}

// Gives a field's characters without conversion, trimming or a width check, blanks included. The
// columns are the layout's own, so CSV separators play no part.
QString RecordReader::columnText(const QString& line, const RecordLayout& layout, qsizetype i,
                                 QStringView reader) {
    const Field& f = layout.field(i);
    const qsizetype from = layout.start(i) - 1;
    if (const QVariant beyond = antesDelCampo(f, from, line, reader); beyond.isValid())
        return beyond.toString();
    if (f.width == Field::kAsWide)
        return line.mid(from);
    return conBlancos(line, from, f.width);
}

QList<Record> RecordReader::readAll(const QStringList& lines, qsizetype first) const {
    QList<Record> records;
    records.reserve(lines.size() - first);
    for (qsizetype i = first; i < lines.size(); ++i)
        records << read(lines[i], i + 1);
    return records;
}

// The field's text is cut from the line as a view, so only the value it
// gives is made: one text per field of every line read.
QVariant RecordReader::convert(const Field& field, QStringView raw, qsizetype lineNumber) const {
    // Left empty for a text read as it stands, whose blanks matter; that case below takes raw
    // instead.
    const QStringView v = field.kind == FieldKind::Text && field.readRule == ReadRule::AsRead
                              ? QStringView()
                              : raw.trimmed();
    switch (field.kind) {
    case FieldKind::Text: {
        QString t = field.readRule == ReadRule::AsRead  ? raw.toString()
                    : field.readRule == ReadRule::Upper ? v.toString().toUpper()
                                                        : v.toString();
        // Only a text longer than its column can overflow it, blanks aside.
        if (field.columnWidth > 0 && t.size() > field.columnWidth) {
            // With a column of 5, "abcde" and two blanks passes and is returned with its blanks,
            // while "abc def" uses 7 and is refused.
            qsizetype used = t.size();
            while (used > 0 && t.at(used - 1) == u' ')
                --used;
            if (used > field.columnWidth)
                throw RecordError(lineNumber, field.name, noCabe(t.left(used), field.columnWidth));
        }
        return t;
    }
    case FieldKind::Integer: {
        const QString s = v.toString();
        bool ok = false;
        const std::optional<double> n = leerNumero(s, &ok);
        // Blank text gives a null value, not 0, so the record keeps the difference between an
        // empty field and a zero.
        if (ok && !n)
            return QVariant();
        // "12,0" is accepted as 12 and "12,5" is refused. Up to 9.0e15 a double holds whole
        // numbers exactly, so the cast below neither rounds nor overflows.
        if (!ok || *n != std::trunc(*n) || std::abs(*n) > 9.0e15)
            throw RecordError(lineNumber, field.name, quoted(s) + u" no es un número entero"_s);
        return static_cast<qlonglong>(*n);
    }
    case FieldKind::Decimal:
    case FieldKind::WholeMetres: {
        const QString s = v.toString();
        bool ok = false;
        const std::optional<double> n = leerNumero(s, &ok);
        if (!ok)
            throw RecordError(lineNumber, field.name, quoted(s) + u" no es un número"_s);
        // Whole metres keep their fraction when read.
        return n ? QVariant(*n) : QVariant();
    }
    case FieldKind::Date: {
        const QString s = v.toString();
        if (s.isEmpty())
            return QVariant();
        const QDate d = parseDate(s, field.datePattern);
        if (!d.isValid())
            throw RecordError(lineNumber, field.name, quoted(s) + u" no es una fecha"_s);
        return d;
    }
    }
    return QVariant();
}

// Walks pattern and text together, i in the one and t in the other, and returns an invalid date at
// the first mismatch. "5/3/19" under "dd/mm/yyyy" gives day 5, month 3 and year 19, which becomes
// 2019.
QDate RecordReader::parseDate(const QString& text, const QString& pattern) {
    int day = -1, month = -1, year = -1;
    bool twoDigitYear = false;
    qsizetype t = 0;
    const QString p = pattern.toLower();
    for (qsizetype i = 0; i < p.size();) {
        const QChar c = p[i];
        if (c == u'd' || c == u'm' || c == u'y') {
            qsizetype j = i;
            while (j < p.size() && p[j] == c)
                ++j;
            const qsizetype count = j - i;
            // Before a separator or at the end the digits may be fewer or more
            // ("5/3/2019", a four-digit year under "yy"); else exactly count.
            const bool free = j == p.size() || !(p[j] == u'd' || p[j] == u'm' || p[j] == u'y');
            // In "yymmdd" the year and month must have exactly two digits, since no separator
            // shows where they end; only the day, at the end, may have one.
            const qsizetype maxDigits = free ? (c == u'y' ? 4 : 2) : count;
            qsizetype n = 0;
            int value = 0;
            while (t < text.size() && n < maxDigits && isDigit(text[t])) {
                value = value * 10 + (text[t].unicode() - u'0');
                ++t;
                ++n;
            }
            // A year has two digits or four: one of three, as in "5/3/201", is refused rather than
            // taken as the year 201.
            if (n == 0 || (!free && n != count) || (c == u'y' && n != 2 && n != 4))
                return QDate();
            if (c == u'd')
                day = value;
            else if (c == u'm')
                month = value;
            else {
                year = value;
                twoDigitYear = n <= 2;
            }
            i = j;
        } else {
            if (t >= text.size())
                return QDate();
            // A date separator in the pattern matches any of the three, so "5-3-2019" fits
            // "dd/mm/yyyy"; other characters must be the same.
            if (isDateSeparator(c) ? !isDateSeparator(text[t]) : text[t] != pattern[i])
                return QDate();
            ++t;
            ++i;
        }
    }
    // Text left over after the pattern is refused, and so is a pattern that lacks the day, month
    // or year, whose value is still -1.
    if (t != text.size() || day < 0 || month < 0 || year < 0)
        return QDate();
    // Two digits from 00 to 29 fall in 2000 to 2029, and from 30 to 99 in 1930 to 1999.
    if (twoDigitYear)
        year += year < 30 ? 2000 : 1900;
    // QDate itself checks the ranges: 31/02/2019 gives an invalid date, which convert reports as
    // an error.
    return QDate(year, month, day);
}

} // namespace text
