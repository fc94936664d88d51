#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <memory>

namespace vb {

namespace detail {
struct CompiledPattern;
}

// Number by pattern, in the program's Spanish form (decimal comma, thousands
// dot). Patterns: "0", "0.00", "#,##0", "##,##0.00", "00:00:00" (digits spread
// over literals), sections "pos;neg;zero", and the named "Fixed", "Standard",
// "General Number", "Percent". Halves round away from zero, judged on the 15
// significant digits of the value, which is also the most digits ever shown;
// a value that rounds to zero shows no sign. "@" patterns lay out the CStr
// text, date patterns the date of the day number. An empty pattern gives CStr.
QString Format(double value, const QString& pattern);

// Text by pattern: "@" places are filled from the right (a blank where the text
// runs out, extra characters kept at the left), "&" places likewise without
// blanks; "!" fills from the left; "<" and ">" change the letter case. A text
// that is a number or a date under a number or date pattern is formatted as such.
QString Format(const QString& text, const QString& pattern);

// Date and time by pattern: d dd ddd dddd, m mm mmm mmmm, yy yyyy, h hh, n nn,
// s ss ("m" after an hour means minutes), letters in any case; "/" gives the
// date separator. Named: "Short Date", "Long Date", "Short Time", "Medium Time",
// "Long Time", "General Date".
QString Format(const QDateTime& value, const QString& pattern, QChar dateSeparator = u'/');
QString Format(const QDate& value, const QString& pattern, QChar dateSeparator = u'/');
QString Format(const QTime& value, const QString& pattern, QChar dateSeparator = u'/');

// A value of any kind by its pattern: numbers, dates and texts as above,
// booleans as -1 and 0; a missing value (null) gives an empty text.
QString Format(const QVariant& value, const QString& pattern, QChar dateSeparator = u'/');

// A pattern read once and applied to many values: f(value) is what
// Format(value, pattern) gives, without finding the pattern again for each
// value (a list formats every row's columns with the same few patterns).
class CompiledFormat {
public:
    explicit CompiledFormat(const QString& pattern);
    QString operator()(double value) const;
    QString operator()(const QString& text) const;
    QString operator()(const QVariant& value) const;

private:
    QString pattern_;
    std::shared_ptr<const detail::CompiledPattern> compiled_;
};

} // namespace vb
