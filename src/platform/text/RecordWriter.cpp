#include "platform/text/RecordWriter.h"

#include "platform/vb/Dates.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace text {

namespace {

[[noreturn]] void unsuitable(const Field& field, const QVariant& value, const QString& what) {
    throw RecordError(0, field.name, u'"' + value.toString() + u"\" no es "_s + what);
}

double decimalOf(const Field& field, const QVariant& value) {
    if (vb::holdsNumber(value))
        return value.toDouble();
    bool ok = false;
    const QString s = value.toString().trimmed();
    double v = vb::parseFileNumber(s, &ok);
    if (!ok)
        v = vb::parseSpanishNumber(s, &ok);
    if (!ok)
        unsuitable(field, value, u"un número"_s);
    return v;
}

QString pointDecimals(QString s) {
    return s.replace(u',', u'.');
}

} // namespace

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

QString RecordWriter::valueText(const Field& field, const QVariant& value) {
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
        if (vb::holdsNumber(value)) {
            const double d = value.toDouble();
            if (d != std::trunc(d) || !std::isfinite(d))
                unsuitable(field, value, u"un número entero"_s);
            return QString::number(value.toLongLong());
        }
        const QString s = value.toString().trimmed();
        bool ok = false;
        const qlonglong v = s.toLongLong(&ok);
        if (!ok)
            unsuitable(field, value, u"un número entero"_s);
        return QString::number(v);
    }
    case FieldKind::Decimal: {
        const double v = decimalOf(field, value);
        if (field.decimals < 0)
            return pointDecimals(vb::CStr(v));
        const QString pattern =
            field.decimals == 0 ? u"0"_s : u"0."_s + QString(field.decimals, u'0');
        return pointDecimals(vb::Format(v, pattern));
    }
    case FieldKind::Date: {
        if (value.typeId() == QMetaType::QDate)
            return vb::Format(value.toDate(), field.datePattern);
        if (value.typeId() == QMetaType::QDateTime)
            return vb::Format(value.toDateTime(), field.datePattern);
        const QString s = value.toString();
        if (!vb::IsDate(s))
            unsuitable(field, value, u"una fecha"_s);
        return vb::Format(vb::CDate(s), field.datePattern);
    }
    }
    return QString();
}

QString RecordWriter::line(const Record& record) const {
    QString out;
    const auto& fields = layout_.fields();
    out.reserve(layout_.recordWidth() + (options_.style == RecordStyle::Csv ? fields.size() : 0));
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const Field& f = fields[i];
        QString t = valueText(f, record.value(i));
        t.replace(u'\r', u' ').replace(u'\n', u' ');
        if (options_.style == RecordStyle::Csv)
            t.replace(u';', u',');
        if (t.size() > f.width)
            t.truncate(f.width);
        const QString pad(f.width - t.size(), u' ');
        out += f.align == Align::Left ? t + pad : pad + t;
        if (options_.style == RecordStyle::Csv &&
            (options_.separatorAfterLast || i + 1 < fields.size()))
            out += u';';
    }
    return out;
}

} // namespace text
