#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

// What the Format functions share about reading a pattern.
namespace vb::detail {

// A pattern's sections separated by ";" (quoted and escaped ";" excluded).
QStringList splitSections(const QString& pattern);

// The pattern with its quoted and escaped literals removed, so that letters
// inside them do not count as placeholders.
QString placeholdersOnly(const QString& pattern);

// A quoted ("...") or escaped (\x) literal starting at pattern[i]: its text
// goes into *text and the index of its last character is returned; -1 when
// no literal starts there.
qsizetype readLiteral(const QString& pattern, qsizetype i, QString* text);

// A pattern for texts ("@", "&", "<", ">", "!").
bool isTextPattern(const QString& pattern);

// A pattern for dates and times: a named one, or date letters and no digit placeholders.
bool isDatePattern(const QString& pattern);

// Both of the above, read once per pattern and kept: a listing formats every
// row's texts with the same few patterns.
struct PatternKinds {
    bool text = false;
    bool date = false;
};
PatternKinds patternKinds(const QString& pattern);

// A pattern read into what Format needs of it, kept per pattern.
struct CompiledPattern;
std::shared_ptr<const CompiledPattern> compiledPattern(const QString& pattern);
PatternKinds patternKinds(const CompiledPattern& compiled);
// Format(value, pattern), `compiled` being the pattern's.
QString formatNumber(double value, const CompiledPattern& compiled, const QString& pattern);
QString formatText(const QString& text, const CompiledPattern& compiled, const QString& pattern);
QString formatValue(const QVariant& value, const CompiledPattern& compiled, const QString& pattern,
                    QChar dateSeparator);

} // namespace vb::detail
