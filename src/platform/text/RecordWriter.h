#pragma once

#include "platform/text/RecordLayout.h"
#include "platform/text/RecordStyle.h"

namespace text {

struct WriteOptions {
    RecordStyle style = RecordStyle::Fixed;
    // CSV: whether the last field is followed by ";" too.
    bool separatorAfterLast = true;
};

// Writes records as lines: each value padded to its width on the side its
// alignment says and cut to its width, numbers with "." decimals, dates by the
// field's pattern, null values as blanks. Line ends and, in CSV records, ";"
// inside values would break the file's structure and are written as blank and ",".
class RecordWriter {
public:
    explicit RecordWriter(RecordLayout layout, WriteOptions options = {});

    const RecordLayout& layout() const { return layout_; }

    // The caption line; in CSV each caption followed by ";".
    QString captionLine() const;
    // RecordError (line 0) when a value does not suit its field's kind.
    QString line(const Record& record) const;

    // The text of one value before padding.
    static QString valueText(const Field& field, const QVariant& value);

private:
    RecordLayout layout_;
    WriteOptions options_;
};

} // namespace text
