/*
 * Gives each field a 1-based start column and a position, and lets records find their values by
 * field name. RecordLayout::add keeps the field list, the start columns and the name index in
 * step, one position for all three. A Record holds the index by shared pointer and its values by
 * position, so a lookup by name goes through Record::at. Errors carry line, field and problem
 * apart, so that a message can be put together with or without a file name.
 */
#include "platform/text/RecordLayout.h"

#include <QDate>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace text {

namespace {

QString errorText(qsizetype line, const QString& field, const QString& problem) {
    QString s = u"Línea "_s + QString::number(line);
    if (!field.isEmpty())
        s += u", campo "_s + field;
    return s + u": "_s + problem;
}

} // namespace

RecordError::RecordError(qsizetype lineNumber, const QString& fieldName, const QString& problem)
    : std::runtime_error(errorText(lineNumber, fieldName, problem).toStdString()),
      lineNumber_(lineNumber), fieldName_(fieldName), problem_(problem) {}

QString RecordError::message() const {
    return errorText(lineNumber_, fieldName_, problem_);
}

QString RecordError::message(const QString& fileName) const {
    QString s = errorText(lineNumber_, fieldName_, problem_);
    s[0] = s[0].toLower();
    return u"Fichero "_s + fileName + u", "_s + s;
}

// The first entry for the reader settles it even when its value is invalid, which is how one
// reader opts out of beyondLine.
QVariant Field::pastLineEndFor(QStringView reader) const {
    for (const auto& [who, value] : beyondLineOf)
        if (who == reader)
            return value;
    return beyondLine;
}

RecordLayout::RecordLayout(std::initializer_list<Field> fields) {
    for (const Field& f : fields)
        add(f);
}

RecordLayout& RecordLayout::add(Field field) {
    // Checked before anything changes, so a refused field leaves the layout as it was. Width 0
    // passes, being Field::kAsWide.
    if (field.width < 0 || index_->contains(field.name))
        throw std::invalid_argument("campo repetido o de ancho negativo");
    // Records made from this layout share the index; later fields get a fresh one.
    auto index = std::make_shared<QHash<QString, qsizetype>>(*index_);
    // The size before the append is the new field's position.
    index->insert(field.name, fields_.size());
    index_ = std::move(index);
    // A field with no column of its own follows the one added before it: after one from column 20
    // with width 5 comes column 25.
    const int after = fields_.isEmpty() ? 1 : starts_.last() + fields_.last().width;
    starts_ << (field.start > 0 ? field.start : after);
    fields_ << std::move(field);
    return *this;
}

qsizetype RecordLayout::indexOf(const QString& name) const {
    return index_->value(name, -1);
}

int RecordLayout::recordWidth() const {
    int w = 0;
    // The maximum, not the last field's end, because from() may place fields out of order. Start
    // 11 with width 5 covers 15 columns.
    for (qsizetype i = 0; i < fields_.size(); ++i)
        w = std::max(w, starts_[i] - 1 + fields_[i].width);
    return w;
}

QString Field::captionText() const {
    if (captionGiven)
        return caption;
    return name.size() < width ? name + QString(width - name.size(), u'-') : name;
}

QString RecordLayout::captionLine() const {
    if (!captionLine_.isEmpty())
        return captionLine_;
    QString line;
    for (const Field& f : fields_)
        line += f.captionText();
    return line;
}

// Columns set with from() are dropped: the new starts run on from 1 without gaps. The copy can
// share the name index, since names and order stay the same.
RecordLayout RecordLayout::withWidthsFrom(const QString& captionLine) const {
    const QList<int> widths = captionWidths(captionLine);
    if (widths.size() != fields_.size())
        throw RecordError(1, QString(),
                          u"la línea de títulos muestra "_s + QString::number(widths.size()) +
                              u" columnas y el formato tiene "_s + QString::number(fields_.size()));
    RecordLayout out = *this;
    int start = 1;
    for (qsizetype i = 0; i < widths.size(); ++i) {
        out.fields_[i].width = widths[i];
        out.starts_[i] = start;
        start += widths[i];
    }
    return out;
}

QList<int> captionWidths(const QString& captionLine) {
    QList<int> widths;
    qsizetype start = 0;
    for (qsizetype i = 1; i < captionLine.size(); ++i) {
        // "Codigo--Nombre----" splits at the N, giving widths 8 and 10. An empty line gives no
        // widths.
        if (captionLine[i - 1] == u'-' && captionLine[i] != u'-') {
            widths << int(i - start);
            start = i;
        }
    }
    if (start < captionLine.size())
        widths << int(captionLine.size() - start);
    return widths;
}

Record::Record(const RecordLayout& layout)
    : index_(layout.index_), values_(layout.size(), QVariant()) {}

// Unlike RecordLayout::indexOf, an unknown name throws here, so the callers can index values_ with
// the result directly.
qsizetype Record::at(const QString& name) const {
    const qsizetype i = index_->value(name, -1);
    if (i < 0)
        throw std::out_of_range("campo desconocido: " + name.toStdString());
    return i;
}

QVariant Record::value(const QString& name) const {
    return values_[at(name)];
}

void Record::set(const QString& name, const QVariant& value) {
    values_[at(name)] = value;
}

QString Record::text(const QString& name) const {
    const QVariant& v = values_[at(name)];
    return v.isNull() ? QString() : v.toString();
}

double Record::number(const QString& name) const {
    const QVariant& v = values_[at(name)];
    return v.isNull() ? 0.0 : v.toDouble();
}

qint64 Record::integer(const QString& name) const {
    const QVariant& v = values_[at(name)];
    return v.isNull() ? 0 : v.toLongLong();
}

QDate Record::date(const QString& name) const {
    return values_[at(name)].toDate();
}

} // namespace text
