#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <memory>
#include <stdexcept>

// Fixed-column records described as data: every exchange format is a layout
// read and written by the one RecordReader and RecordWriter.
namespace text {

enum class Align { Left, Right };
enum class FieldKind { Text, Integer, Decimal, Date };

struct Field {
    Field(QString name, int width, Align align = Align::Left, FieldKind kind = FieldKind::Text)
        : name(std::move(name)), width(width), align(align), kind(kind) {}

    // Decimal: places written; -1 as many as the value needs.
    Field& withDecimals(int places) {
        decimals = places;
        return *this;
    }
    // Date: the pattern written and read ("dd/mm/yyyy", "yymmdd"...).
    Field& withDatePattern(QString pattern) {
        datePattern = std::move(pattern);
        return *this;
    }
    // The caption word when it is not the name.
    Field& withCaption(QString text) {
        caption = std::move(text);
        return *this;
    }

    // The caption made up with "-" to the width (whole when it is longer).
    QString captionText() const;

    QString name;
    int width = 0;
    Align align = Align::Left;
    FieldKind kind = FieldKind::Text;
    int decimals = -1;
    QString datePattern = QStringLiteral("dd/mm/yyyy");
    QString caption;
};

// Where the file's records went wrong: the line number and the field.
class RecordError : public std::runtime_error {
public:
    RecordError(qsizetype lineNumber, const QString& fieldName, const QString& problem);
    qsizetype lineNumber() const { return lineNumber_; }
    const QString& fieldName() const { return fieldName_; }
    const QString& problem() const { return problem_; }
    // "Línea 12, campo Nombre: ..."
    QString message() const;

private:
    qsizetype lineNumber_;
    QString fieldName_;
    QString problem_;
};

class RecordLayout {
public:
    RecordLayout() = default;
    RecordLayout(std::initializer_list<Field> fields);

    RecordLayout& add(Field field);
    const QList<Field>& fields() const { return fields_; }
    qsizetype size() const { return fields_.size(); }
    const Field& field(qsizetype i) const { return fields_[i]; }
    // -1 when the layout has no such field.
    qsizetype indexOf(const QString& name) const;
    // The sum of the widths.
    int recordWidth() const;

    // The captions one after the other, each made up with "-" to its width (a
    // caption longer than its column is written whole).
    QString captionLine() const;

    // The same fields with the widths that a caption line shows; RecordError
    // (line 1) when it shows another number of columns.
    RecordLayout withWidthsFrom(const QString& captionLine) const;

private:
    QList<Field> fields_;
    std::shared_ptr<QHash<QString, qsizetype>> index_ =
        std::make_shared<QHash<QString, qsizetype>>();

    friend class Record;
};

// The column widths a caption line shows: a column begins where a caption
// word follows dashes; the last one runs to the end of the line.
QList<int> captionWidths(const QString& captionLine);

// The values of one record, by field name. Null values are empty fields.
class Record {
public:
    explicit Record(const RecordLayout& layout);

    QVariant value(const QString& name) const;
    QVariant value(qsizetype i) const { return values_[i]; }
    void set(const QString& name, const QVariant& value);
    void set(qsizetype i, const QVariant& value) { values_[i] = value; }
    qsizetype size() const { return values_.size(); }

    // Convenience reads: text (empty for null), number (0 for null), date.
    QString text(const QString& name) const;
    double number(const QString& name) const;
    qint64 integer(const QString& name) const;
    QDate date(const QString& name) const;

    qsizetype lineNumber() const { return lineNumber_; }
    void setLineNumber(qsizetype n) { lineNumber_ = n; }

    bool operator==(const Record& other) const { return values_ == other.values_; }

private:
    std::shared_ptr<const QHash<QString, qsizetype>> index_;
    QVariantList values_;
    qsizetype lineNumber_ = 0;

    qsizetype at(const QString& name) const;
};

} // namespace text
