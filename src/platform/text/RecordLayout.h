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
// How a value is written: text; a whole number; a decimal number (through
// "0.00" with withDecimals(2), in its plain text form with no decimals set);
// whole metres (the fraction dropped); a date.
enum class FieldKind { Text, Integer, Decimal, WholeMetres, Date };
// What the reader makes of a field's characters. Numbers and dates are always
// read without their blanks.
enum class ReadRule { AsRead, Trimmed, Upper };

struct Field {
    Field(QString name, int width, Align align = Align::Left, FieldKind kind = FieldKind::Text)
        : name(std::move(name)), width(width), align(align), kind(kind) {}

    // Width 0: a field as wide as its value (the last of a CSV line).
    static constexpr int kAsWide = 0;

    // The 1-based column the field starts at; without it, the column after
    // the previous field.
    Field& from(int column) {
        start = column;
        return *this;
    }
    Field& read(ReadRule rule) {
        readRule = rule;
        return *this;
    }
    // The width of the column the value is stored in: a longer value read
    // (its trailing blanks aside) is refused rather than cut.
    Field& storedIn(int columnWidth) {
        this->columnWidth = columnWidth;
        return *this;
    }
    // Written when the record holds no value (null or blank text).
    Field& withDefault(QVariant value) {
        defaultValue = std::move(value);
        return *this;
    }
    // Read when the line ends before the field's first column (a line an
    // editor trimmed, or an older writer's shorter one): the format's value
    // for a field the line does not reach, where every reader of the format
    // takes that value and it is not the blanks the line lacks.
    Field& pastLineEnd(QVariant value) {
        beyondLine = std::move(value);
        return *this;
    }
    // In a CSV line whose fields keep their columns, a ";" in the value
    // written as "," (elsewhere a CSV line's every value has it so).
    Field& withSeparatorAsComma() {
        separatorAsComma = true;
        return *this;
    }
    // The same for one reader of the format alone (ReadOptions::reader),
    // where the readers of one format give the field different values; an
    // invalid value: that reader reads the blanks the line lacks.
    Field& pastLineEnd(QStringView reader, QVariant value) {
        beyondLineOf.append({reader.toString(), std::move(value)});
        return *this;
    }
    // What `reader` takes for the field on a line that ends before it: its
    // own value, else every reader's; invalid for the blanks the line lacks.
    QVariant pastLineEndFor(QStringView reader) const;
    // A date written with "/" where the date separator is ".".
    Field& withSlashForPointDates() {
        slashForPointDates = true;
        return *this;
    }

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
    // The caption as the format writes it, whatever its width (captions of
    // some formats do not line up with their columns); an empty one writes
    // nothing (a field under the caption of the field before it).
    Field& withCaption(QString text) {
        caption = std::move(text);
        captionGiven = true;
        return *this;
    }

    // The caption given, else the name made up with "-" to the width (whole
    // when it is longer).
    QString captionText() const;

    QString name;
    int width = 0;
    Align align = Align::Left;
    FieldKind kind = FieldKind::Text;
    int decimals = -1;
    QString datePattern = QStringLiteral("dd/mm/yyyy");
    QString caption;
    bool captionGiven = false;
    int start = 0;
    ReadRule readRule = ReadRule::Trimmed;
    int columnWidth = 0;
    QVariant defaultValue;
    QVariant beyondLine;
    // The values of the readers that take one of their own.
    QList<std::pair<QString, QVariant>> beyondLineOf;
    bool separatorAsComma = false;
    bool slashForPointDates = false;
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
    // "Fichero X, línea 12, campo Nombre: ..."
    QString message(const QString& fileName) const;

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
    // The 1-based column field i starts at.
    int start(qsizetype i) const { return starts_[i]; }
    // The columns the fields cover, up to the end of the last.
    int recordWidth() const;

    // Data lines filled with blanks to this length (0: not filled).
    RecordLayout& withRecordLength(int length) {
        recordLength_ = length;
        return *this;
    }
    int recordLength() const { return recordLength_; }

    // CSV: each field at a fixed column, its value padded to its width and
    // followed by ";", so that a line is read by its columns and a ";" or a
    // quote mark in a value is written as it stands (save in a field
    // withSeparatorAsComma, as a field as wide as its value must be: the
    // next field's column is where it ends).
    RecordLayout& withCsvColumns() {
        csvColumns_ = true;
        return *this;
    }
    bool csvColumns() const { return csvColumns_; }

    // The captions one after the other (Field::captionText), or the line given.
    QString captionLine() const;
    RecordLayout& withCaptionLine(QString line) {
        captionLine_ = std::move(line);
        return *this;
    }

    // The same fields with the widths that a caption line shows; RecordError
    // (line 1) when it shows another number of columns.
    RecordLayout withWidthsFrom(const QString& captionLine) const;

private:
    QList<Field> fields_;
    QList<int> starts_;
    int recordLength_ = 0;
    bool csvColumns_ = false;
    QString captionLine_;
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
    // Whether the record's layout has a field of that name.
    bool has(const QString& name) const { return index_->contains(name); }
    void set(const QString& name, const QVariant& value);
    void set(qsizetype i, const QVariant& value) { values_[i] = value; }
    void set(qsizetype i, QVariant&& value) { values_[i] = std::move(value); }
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
