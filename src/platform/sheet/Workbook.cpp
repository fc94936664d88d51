/*
 * Opens a workbook by its first bytes, passes it to the .xls or .xlsx reader and holds the
 * resulting sheets in memory. A Sheet is filled through put, which also grows the used range, and
 * is read back from a hash keyed by row and column. A Value carries its kind with a text or a
 * number, and its conversions choose by that kind; dates stay day numbers until fromDayNumber
 * makes a calendar date of them.
 */
#include "platform/sheet/Workbook.h"

#include "platform/sheet/Readers.h"
#include "platform/sheet/SheetError.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

using namespace Qt::StringLiterals;

namespace sheet {

namespace {

// Day 0 is 30 December 1899 and the fraction is the time, rounded to whole seconds: 1.5 is 31
// December at 12:00. floor keeps the time positive before day 0: -0.25 is day -1 plus 0.75, so 29
// December at 18:00.
QDateTime fromDayNumber(double serial) {
    double days = std::floor(serial);
    qint64 seconds = std::llround((serial - days) * 86400.0);
    // A fraction just under one rounds to 86400 seconds, which QTime cannot hold, so it becomes
    // midnight of the next day.
    if (seconds >= 86400) {
        days += 1;
        seconds -= 86400;
    }
    return QDateTime(QDate(1899, 12, 30).addDays(static_cast<qint64>(days)),
                     QTime::fromMSecsSinceStartOfDay(static_cast<int>(seconds * 1000)));
}

} // namespace

// ---- Value -------------------------------------------------------------------

QString Value::toText() const {
    switch (kind_) {
    case Kind::Empty:
    case Kind::Text:
    case Kind::Error:
        return toVariant().toString();
    case Kind::Number:
        return vb::CStr(number_);
    case Kind::Boolean:
        return number_ != 0 ? u"Verdadero"_s : u"Falso"_s;
    case Kind::Date: {
        const QDateTime dt = fromDayNumber(number_);
        const bool hasTime = dt.time() != QTime(0, 0);
        // Day 0 with a time is a bare time: 0.5 shows "12:00:00", while 0 itself shows
        // "30/12/1899".
        if (std::floor(number_) == 0 && hasTime) {
            return dt.time().toString(u"HH:mm:ss"_s);
        }
        return hasTime ? dt.toString(u"dd/MM/yyyy HH:mm:ss"_s) : dt.toString(u"dd/MM/yyyy"_s);
    }
    }
    return {};
}

std::optional<double> Value::toNumber() const {
    switch (kind_) {
    case Kind::Number:
    case Kind::Date:
        return number_;
    case Kind::Boolean:
        // -1 stands for true, as in SheetWriter::setValue.
        return number_ != 0 ? -1.0 : 0.0;
    case Kind::Text: {
        bool ok = false;
        // A text without a comma does not get the Spanish reading, so the point in "1.234" is a
        // decimal mark, not a thousands mark.
        const QString t = text_.trimmed();
        const double n =
            t.contains(u',') ? vb::parseSpanishNumber(t, &ok) : vb::parseFileNumber(t, &ok);
        if (ok) {
            return n;
        }
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<QDateTime> Value::toDateTime() const {
    switch (kind_) {
    case Kind::Number:
    case Kind::Date:
        return fromDayNumber(number_);
    case Kind::Text:
        if (vb::IsDate(text_.trimmed())) {
            return vb::CDate(text_.trimmed());
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

QVariant Value::toVariant() const {
    switch (kind_) {
    case Kind::Empty:
        return {};
    case Kind::Text:
    case Kind::Error:
        return text_;
    case Kind::Number:
        return number_;
    case Kind::Boolean:
        return number_ != 0;
    case Kind::Date:
        return fromDayNumber(number_);
    }
    return {};
}

// ---- Sheet -------------------------------------------------------------------

Value Sheet::value(const QString& text) const {
    return value(cellAt(text));
}

// An empty value is neither stored nor counted: an empty text does not widen the used range, and a
// value put there earlier stays.
void Sheet::put(const Cell& at, const Value& v) {
    if (v.isEmpty()) {
        return;
    }
    cells_.insert(key(at), v);
    // The first cell is the whole range; later ones push its corners outward. B3 and then A5 give
    // A3:B5.
    if (!used_) {
        used_ = Range{at, at};
        return;
    }
    used_->first.row = std::min(used_->first.row, at.row);
    used_->first.column = std::min(used_->first.column, at.column);
    used_->last.row = std::max(used_->last.row, at.row);
    used_->last.column = std::max(used_->last.column, at.column);
}

CellFormat Sheet::format(const Cell& at) const {
    return formats_.value(key(at), CellFormat{u"General"_s});
}

std::optional<double> Sheet::columnWidth(int column) const {
    const auto it = widths_.constFind(column);
    if (it == widths_.constEnd()) {
        return std::nullopt;
    }
    return it.value();
}

// ---- Workbook ----------------------------------------------------------------

namespace detail {

// The kinds without a sentence of their own share the "dañado" text, but the error thrown keeps
// the kind passed in.
void fail(SheetError::Kind k, const QString& shown, const QString& detail) {
    QString text;
    switch (k) {
    case SheetError::Kind::NotFound:
        text = u"No se puede abrir el archivo '%1'."_s;
        break;
    case SheetError::Kind::NotWorkbook:
        text = u"El archivo '%1' no es un libro de hoja de cálculo."_s;
        break;
    case SheetError::Kind::Protected:
        text = u"El libro '%1' está protegido con contraseña."_s;
        break;
    default:
        text = u"El libro '%1' está dañado y no se puede leer."_s;
        break;
    }
    // The name goes in before the detail is added, so a "%1" inside the detail stays as it is.
    text = text.arg(shown);
    if (!detail.isEmpty()) {
        text += u" ("_s + detail + u')';
    }
    throw SheetError(k, text);
}

} // namespace detail

Workbook Workbook::open(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    // isFile makes a folder end as NotFound, like a path that does not exist.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        detail::fail(SheetError::Kind::NotFound, shown);
    }
    // An empty file matches neither signature and ends as NotWorkbook.
    const QByteArray head = file.read(8);
    if (head.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
        // An encrypted .xlsx is kept inside a compound file, like a .xls.
        const QByteArray marker =
            QByteArray::fromRawData("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32);
        // The whole file is searched, since the name can lie anywhere in it. Its 16 letters take
        // two bytes each, and the length of 32 is given outright because every second byte is
        // zero.
        file.seek(0);
        const QByteArray all = file.readAll();
        if (all.contains(marker)) {
            detail::fail(SheetError::Kind::Protected, shown);
        }
        file.close();
        return Workbook(path, detail::readXls(path, shown));
    }
    file.close();
    if (head.startsWith("PK\x03\x04")) {
        return Workbook(path, detail::readXlsx(path, shown));
    }
    detail::fail(SheetError::Kind::NotWorkbook, shown);
}

QStringList Workbook::sheetNames() const {
    QStringList names;
    for (const Sheet& s : sheets_) {
        names << s.name();
    }
    return names;
}

bool Workbook::hasSheet(const QString& name) const {
    return std::any_of(sheets_.begin(), sheets_.end(), [&](const Sheet& s) {
        return s.name().compare(name, Qt::CaseInsensitive) == 0;
    });
}

// The first match in workbook order wins. The reference points into sheets_, so it must not
// outlive the Workbook.
const Sheet& Workbook::sheet(const QString& name) const {
    for (const Sheet& s : sheets_) {
        if (s.name().compare(name, Qt::CaseInsensitive) == 0) {
            return s;
        }
    }
    throw SheetError(SheetError::Kind::NoSheet, u"El libro '%1' no tiene la hoja '%2'."_s.arg(
                                                    QDir::toNativeSeparators(path_), name));
}

} // namespace sheet
