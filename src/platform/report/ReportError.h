#pragma once

#include <QString>
#include <stdexcept>

namespace report {

// What went wrong while preparing or sending a report. Callers test number():
// a template file that cannot be found keeps the number the prints have always
// answered with "Actualice los Reportes ".
class ReportError : public std::runtime_error {
public:
    enum class Kind {
        MissingTemplate, // the report file cannot be found or opened
        BadTemplate,     // the file is not a template we can read
        MissingField,    // the template names a field the staging table lacks
        BadFormula,      // the selection formula cannot be read
        Data,            // the staging table cannot be read
        Output,          // the PDF file or the printer cannot be written
    };

    static constexpr int kMissingTemplateNumber = 20507;

    ReportError(Kind kind, const QString& message);

    Kind kind() const { return kind_; }
    // The report control's error number: 20507 for a missing template, 0 otherwise.
    int number() const { return kind_ == Kind::MissingTemplate ? kMissingTemplateNumber : 0; }
    const QString& message() const { return message_; }

private:
    Kind kind_;
    QString message_;
};

// The message the prints show for a missing template (trailing blank included).
QString missingTemplateMessage();

} // namespace report
