#pragma once

#include <QString>
#include <stdexcept>

namespace sheet {

// What went wrong with a workbook. The message always names the file (or the
// cell) so it can be shown to the user as it is.
class SheetError : public std::runtime_error {
public:
    enum class Kind {
        NotFound,    // the file does not exist or cannot be opened
        NotWorkbook, // the file is not a spreadsheet we can read
        Protected,   // the file is protected with a password
        Damaged,     // the file is a workbook but its content is broken
        NoSheet,     // the workbook has no sheet of that name
        BadValue,    // a cell, range or sheet name the format cannot hold
        Write,       // the workbook cannot be written
    };

    SheetError(Kind kind, const QString& message);

    Kind kind() const { return kind_; }
    const QString& message() const { return message_; }

private:
    Kind kind_;
    QString message_;
};

} // namespace sheet
