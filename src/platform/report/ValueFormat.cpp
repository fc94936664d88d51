#include "platform/report/ValueFormat.h"

#include "platform/vb/Vb.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace report {

namespace {

QString plain(const QVariant& value) {
    if (isNumber(value)) {
        return vb::CStr(value.toDouble());
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? u"Sí"_s : u"No"_s;
    case QMetaType::QDate:
        return vb::Format(value.toDate(), u"dd/mm/yyyy"_s);
    case QMetaType::QTime:
        return vb::Format(value.toTime(), u"hh:nn:ss"_s);
    case QMetaType::QDateTime: {
        const QDateTime at = value.toDateTime();
        return vb::Format(at,
                          at.time() == QTime(0, 0) ? u"dd/mm/yyyy"_s : u"dd/mm/yyyy hh:nn:ss"_s);
    }
    default:
        return value.toString();
    }
}

} // namespace

bool isNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

std::optional<double> numberOf(const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        return std::nullopt;
    }
    if (isNumber(value)) {
        return value.toDouble();
    }
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool() ? -1.0 : 0.0;
    }
    // Staged texts are what the windows showed: Spanish form.
    bool ok = false;
    const double n = vb::parseSpanishNumber(value.toString(), &ok);
    return ok ? std::optional<double>(n) : std::nullopt;
}

QString formatValue(const QVariant& value, const QString& pattern) {
    if (!value.isValid() || value.isNull()) {
        return {};
    }
    if (pattern.isEmpty()) {
        return plain(value);
    }
    if (isNumber(value)) {
        return vb::Format(value.toDouble(), pattern);
    }
    switch (value.typeId()) {
    case QMetaType::QDate:
        return vb::Format(value.toDate(), pattern);
    case QMetaType::QTime:
        return vb::Format(value.toTime(), pattern);
    case QMetaType::QDateTime:
        return vb::Format(value.toDateTime(), pattern);
    default:
        return vb::Format(value.toString(), pattern);
    }
}

} // namespace report
