#pragma once

#include "platform/text/RecordLayout.h"
#include "platform/text/RecordStyle.h"

#include <QStringList>

namespace text {

struct ReadOptions {
    RecordStyle style = RecordStyle::Fixed;
    // Files written with the system's decimal comma: read "," as well as "."
    // as the decimal separator of Decimal fields.
    bool commaDecimals = false;
};

// Reads lines into records: text fields trimmed of blanks, numbers with "."
// decimals, dates by the field's pattern; an empty number or date is null.
// A line shorter than the layout, or a field that does not convert, is a
// RecordError naming the line and the field.
class RecordReader {
public:
    explicit RecordReader(RecordLayout layout, ReadOptions options = {});

    const RecordLayout& layout() const { return layout_; }

    Record read(const QString& line, qsizetype lineNumber) const;
    // lines[first..] read as records; line numbers count from 1 at lines[0].
    QList<Record> readAll(const QStringList& lines, qsizetype first = 0) const;

    // A date text read by a pattern such as "dd/mm/yyyy" or "yymmdd"; the
    // separators of the text may be "/", "-" or ".". Invalid QDate when it is no date.
    static QDate parseDate(const QString& text, const QString& pattern);

private:
    RecordLayout layout_;
    ReadOptions options_;

    QVariant convert(const Field& field, const QString& raw, qsizetype lineNumber) const;
};

} // namespace text
