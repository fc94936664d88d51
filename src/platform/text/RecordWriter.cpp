#include "platform/text/RecordWriter.h"

#include "platform/text/Cp1252.h"
#include "platform/text/RecordReader.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace text {

namespace {

[[noreturn]] void unsuitable(const Field& field, const QVariant& value, const QString& what) {
    throw RecordError(0, field.name, u'"' + value.toString() + u"\" no es "_s + what);
}

double numberOf(const Field& field, const QVariant& value) {
    if (vb::holdsNumber(value))
        return value.toDouble();
    const std::optional<double> v = leerNumero(value.toString());
    if (!v)
        unsuitable(field, value, u"un número"_s);
    return *v;
}

QString withMark(QString s, QChar decimal) {
    return s.replace(u',', decimal);
}

bool isEmpty(const QVariant& value) {
    return !value.isValid() || value.isNull() ||
           (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty());
}

} // namespace

QString fitCp1252(const QString& value) {
    // Plain ASCII is composed and in the code page as it stands.
    if (std::all_of(value.cbegin(), value.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return value;
    QString s = value.normalized(QString::NormalizationForm_C);
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (fitsCp1252(c)) {
            out += c;
            continue;
        }
        out += u'?';
        if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
            ++i;
    }
    return out;
}

RecordWriter::RecordWriter(RecordLayout layout, WriteOptions options)
    : layout_(std::move(layout)), options_(options) {}

QString RecordWriter::captionLine() const {
    if (options_.style == RecordStyle::Fixed)
        return layout_.captionLine();
    QString line;
    const auto& fields = layout_.fields();
    for (qsizetype i = 0; i < fields.size(); ++i) {
        line += fields[i].captionText();
        if (options_.separatorAfterLast || i + 1 < fields.size())
            line += u';';
    }
    return line;
}

QString RecordWriter::valueText(const Field& field, const QVariant& value,
                                const Regional& regional) {
    if (!value.isValid() || value.isNull())
        return QString();
    // A blank text stands for no value in a number or date column too.
    if (field.kind != FieldKind::Text && value.typeId() == QMetaType::QString &&
        value.toString().trimmed().isEmpty())
        return QString();
    switch (field.kind) {
    case FieldKind::Text:
        return value.toString();
    case FieldKind::Integer: {
        const double d = numberOf(field, value);
        if (d != std::trunc(d) || !std::isfinite(d) || std::abs(d) > 9.0e15)
            unsuitable(field, value, u"un número entero"_s);
        return QString::number(static_cast<qlonglong>(d));
    }
    case FieldKind::WholeMetres: {
        const double d = vb::Fix(numberOf(field, value));
        if (!std::isfinite(d) || std::abs(d) > 9.0e15)
            unsuitable(field, value, u"un número"_s);
        return QString::number(static_cast<qlonglong>(d));
    }
    case FieldKind::Decimal: {
        const double v = numberOf(field, value);
        if (field.decimals < 0)
            return withMark(vb::CStr(v), regional.decimal);
        const QString pattern =
            field.decimals == 0 ? u"0"_s : u"0."_s + QString(field.decimals, u'0');
        return withMark(vb::Format(v, pattern), regional.decimal);
    }
    case FieldKind::Date: {
        const QChar sep =
            field.slashForPointDates && regional.date == u'.' ? QChar(u'/') : regional.date;
        if (value.typeId() == QMetaType::QDate)
            return vb::Format(value.toDate(), field.datePattern, sep);
        if (value.typeId() == QMetaType::QDateTime)
            return vb::Format(value.toDateTime(), field.datePattern, sep);
        // A text that is no date (an entry mask left half filled) is the
        // stored value: written as it stands, cut to the field, rather than
        // stopping the whole file.
        const QString s = value.toString().trimmed();
        if (!vb::IsDate(s))
            return s;
        return vb::Format(vb::CDate(s), field.datePattern, sep);
    }
    }
    return QString();
}

QString RecordWriter::line(const Record& record) const {
    QString out;
    const auto& fields = layout_.fields();
    const bool csv = options_.style == RecordStyle::Csv;
    out.reserve(
        std::max(layout_.recordWidth() + (csv ? int(fields.size()) : 0), layout_.recordLength()));
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const Field& f = fields[i];
        const QVariant& v = record.value(i);
        QString t = fitCp1252(valueText(
            f, isEmpty(v) && f.defaultValue.isValid() ? f.defaultValue : v, options_.regional));
        t.replace(u'\r', u' ').replace(u'\n', u' ');
        if (csv)
            t.replace(u';', u',');
        if (f.width != Field::kAsWide && t.size() > f.width) {
            const bool cut = f.kind == FieldKind::Text || f.kind == FieldKind::Date ||
                             (f.kind == FieldKind::Decimal && f.decimals < 0);
            if (!cut)
                throw RecordError(0, f.name,
                                  u'"' + t + u"\" no cabe en "_s + QString::number(f.width) +
                                      u" caracteres"_s);
            t.truncate(f.width);
        }
        const QString pad(f.width == Field::kAsWide ? 0 : f.width - t.size(), u' ');
        if (!csv) {
            const qsizetype at = layout_.start(i) - 1;
            if (out.size() < at)
                out += QString(at - out.size(), u' ');
            else
                out.truncate(at);
        }
        out += f.align == Align::Left ? t + pad : pad + t;
        if (csv && (options_.separatorAfterLast || i + 1 < fields.size()))
            out += u';';
    }
    if (out.size() < layout_.recordLength())
        out += QString(layout_.recordLength() - out.size(), u' ');
    return out;
}

} // namespace text
