/*
 * Carries values between QVariant and SQLite in both directions, and fits a value to a field's
 * type before it is saved. On the way in, convertForField shapes an assigned value, then bindValue
 * or bindValueIn gives a statement its stored form: -1/0 for booleans, day numbers for dates. On
 * the way out, readStored takes a column as SQLite holds it and present turns it into what the
 * field's type promises, so a caller may keep the first and put off the second. Two ways of
 * binding text differ in who owns the bytes: SQLite copies them, or the caller's room holds them.
 */
#include "platform/db/Value.h"

#include "platform/db/Error.h"
#include "platform/db/StoredValue.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace db {

namespace {

// SQLITE_TRANSIENT makes SQLite take its copy during the call, so both the stack buffer and the
// QByteArray may go when this returns.
void bindText(sqlite3_stmt* stmt, int index, QStringView text) {
    // Bound with its terminating zero (length -1), so a size check's length()
    // reads the bound text as it is instead of copying it to end it; a text
    // holding a zero keeps its length.
    // Short texts of plain letters and digits (codes, rings, licences: most of
    // what rows hold) are bound without a converted copy of their own.
    constexpr qsizetype kShort = 128;
    // The buffer has one byte more than the longest short text, which leaves place for the ending
    // zero at 128 characters.
    if (text.size() <= kShort) {
        char bytes[kShort + 1];
        qsizetype i = 0;
        // One comparison accepts 1 to 127: 'A' gives 64, while a zero wraps round to the largest
        // unsigned and 0x80 gives 0x7f, so both stop the loop.
        for (; i < text.size() && unsigned(text[i].unicode()) - 1u < 0x7fu; ++i) {
            bytes[i] = char(text[i].unicode());
        }
        // Reached in full only by plain text; an empty one ends here too and is bound as an empty
        // text, not as Null. A loop that stopped early falls through to the UTF-8 conversion.
        if (i == text.size()) {
            bytes[i] = 0;
            sqlite3_bind_text(stmt, index, bytes, -1, SQLITE_TRANSIENT);
            return;
        }
    }
    const QByteArray u = text.toUtf8();
    // The length up to the first zero is set against the whole: "a", zero, "b" gives 1 against 3,
    // so the size is passed or the text would be cut at "a".
    const bool sinCero = qstrlen(u.constData()) == size_t(u.size());
    sqlite3_bind_text(stmt, index, u.constData(), sinCero ? -1 : int(u.size()), SQLITE_TRANSIENT);
}

// The same, its bytes laid in `room` and bound where they lie: no copy of
// the engine's own, no room taken and given back per value.
void bindTextIn(sqlite3_stmt* stmt, int index, QStringView text, std::string& room) {
    // Sized for one byte per character, which holds as long as the text is ASCII; the conversion
    // below replaces the contents when it is not.
    room.resize(size_t(text.size()));
    qsizetype i = 0;
    for (; i < text.size() && unsigned(text[i].unicode()) - 1u < 0x7fu; ++i) {
        room[size_t(i)] = char(text[i].unicode());
    }
    bool sinCero = true; // plain letters and digits hold no zero
    if (i < text.size()) {
        const QByteArray u = text.toUtf8();
        room.assign(u.constData(), size_t(u.size()));
        sinCero = std::strlen(room.c_str()) == room.size();
    }
    // SQLITE_STATIC has SQLite keep this pointer, so changing `room` without binding again would
    // change or lose the bound text.
    sqlite3_bind_text(stmt, index, room.c_str(), sinCero ? -1 : int(room.size()), SQLITE_STATIC);
}

} // namespace

// `index` counts from 1, as SQLite does. The variant's type alone picks the stored form; the
// field's type is not known here, so convertForField has to come first where it matters.
void bindValue(sqlite3_stmt* stmt, int index, const QVariant& v) {
    if (!v.isValid() || v.isNull()) {
        sqlite3_bind_null(stmt, index);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        sqlite3_bind_int(stmt, index, v.toBool() ? -1 : 0);
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        sqlite3_bind_int64(stmt, index, v.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(stmt, index, v.toDouble());
        return;
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        if (d.isValid()) {
            sqlite3_bind_double(stmt, index, vb::toSerial(d));
        } else {
            // A QVariant holding a QDate without a date is not itself null, so it passes the test
            // at the top and has to become Null here.
            sqlite3_bind_null(stmt, index);
        }
        return;
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        if (dt.isValid()) {
            sqlite3_bind_double(stmt, index, vb::toSerial(dt));
        } else {
            sqlite3_bind_null(stmt, index);
        }
        return;
    }
    case QMetaType::QTime: {
        const QTime t = v.toTime();
        // A time is the fraction of a day: 06:00 is 21600000 ms, bound as 0.25.
        sqlite3_bind_double(stmt, index, t.msecsSinceStartOfDay() / 86400000.0);
        return;
    }
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        sqlite3_bind_blob(stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QString:
        // Read in place inside the variant, which spares the QString that toString() would give
        // back.
        bindText(stmt, index, *static_cast<const QString*>(v.constData()));
        return;
    default:
        // Types without a form of their own are bound as whatever text QVariant makes of them.
        bindText(stmt, index, v.toString());
        return;
    }
}

// Only a text uses `room`; for other values it is left as it was, and SQLite holds the value or
// its own copy.
void bindValueIn(sqlite3_stmt* stmt, int index, const QVariant& v, std::string& room) {
    if (v.typeId() == QMetaType::QString && !v.isNull()) {
        bindTextIn(stmt, index, *static_cast<const QString*>(v.constData()), room);
    } else {
        bindValue(stmt, index, v);
    }
}

namespace {

// Runs before the first value is bound, so a wrong count leaves the statement's earlier bindings
// untouched.
void checkCount(sqlite3_stmt* stmt, const Params& params) {
    const int expected = sqlite3_bind_parameter_count(stmt);
    if (expected != params.size()) {
        throw Error(Error::FewParameters,
                    u"Número de parámetros incorrecto. Se esperaba %1."_s.arg(expected));
    }
}

} // namespace

void bindAll(sqlite3_stmt* stmt, const Params& params) {
    checkCount(stmt, params);
    for (int i = 0; i < params.size(); ++i) {
        bindValue(stmt, i + 1, params[i]);
    }
}

// `rooms` is indexed without a check: it needs at least as many entries as the statement has
// parameters.
void bindAllIn(sqlite3_stmt* stmt, const Params& params, std::vector<std::string>& rooms) {
    checkCount(stmt, params);
    for (int i = 0; i < params.size(); ++i) {
        bindValueIn(stmt, i + 1, params[i], rooms[size_t(i)]);
    }
}

namespace {

QString text(sqlite3_stmt* s, int c) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)),
                             sqlite3_column_bytes(s, c));
}

} // namespace

// Gives the narrower type when it fits: 2147483647 comes as int, 2147483648 as qlonglong.
// present() knows both as numbers.
QVariant storedNumber(qint64 n) {
    if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
        return QVariant(int(n));
    }
    return QVariant(qlonglong(n));
}

// The type is asked before the value, since SQLite's reading functions may convert the column and
// its type is then no longer defined.
QVariant readStored(sqlite3_stmt* s, int c) {
    switch (sqlite3_column_type(s, c)) {
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_INTEGER:
        return storedNumber(sqlite3_column_int64(s, c));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(s, c));
    case SQLITE_TEXT:
        return QVariant(text(s, c));
    default:
        return QVariant(QByteArray(reinterpret_cast<const char*>(sqlite3_column_blob(s, c)),
                                   sqlite3_column_bytes(s, c)));
    }
}

namespace {

// Whether the UTF-8 bytes are all ASCII and spell the text.
bool sameAscii(const QString& text, const char* bytes, int size) {
    // UTF-8 has as many bytes as the text has characters only when it is ASCII (surrogate pairs
    // aside), so most differing texts end here.
    if (text.size() != size) {
        return false;
    }
    const QChar* t = text.constData();
    for (int i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // The 0x80 test is needed besides the comparison: "é" is stored as bytes C3 A9, which
        // would otherwise equal the two characters U+00C3 U+00A9.
        if (b >= 0x80 || t[i].unicode() != b) {
            return false;
        }
    }
    return true;
}

} // namespace

// The reference is to `last` itself, so the next call with the same `last` may change what it
// shows; whoever keeps the text must copy the QString. That copy shares the data and so also keeps
// the room from being written over below.
const QString& sharedText(const char* bytes, int size, QString& last) {
    if (sameAscii(last, bytes, size)) {
        return last;
    }
    // A text no one else holds any more (what was read of the row before
    // was let go of) takes the new one in its own room when it is plain
    // ASCII: a walk reads one new text per row and field.
    if (size > 0 && last.isDetached() && size <= last.capacity() &&
        std::all_of(bytes, bytes + size,
                    [](char b) { return static_cast<unsigned char>(b) < 0x80; })) {
        // Within the capacity tested above, so the room is kept and no other QString sees the
        // change.
        last.resize(size);
        QChar* out = last.data();
        for (int i = 0; i < size; ++i) {
            out[i] = QChar(char16_t(static_cast<unsigned char>(bytes[i])));
        }
        return last;
    }
    // Assigning a new string only lets go of the old data; values of earlier rows that share it
    // keep their text.
    last = QString::fromUtf8(bytes, size);
    return last;
}

const QString& readText(sqlite3_stmt* s, int c, QString& last) {
    // The text is asked for before its size, because the size is that of the form last asked for.
    // A Null column gives a null pointer and size 0, hence an empty text: Null has to be told
    // apart by the caller.
    const char* bytes = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
    return sharedText(bytes, sqlite3_column_bytes(s, c), last);
}

QVariant present(QVariant v, FieldType type) {
    if (!v.isValid()) {
        return v;
    }
    const int id = v.typeId();
    // SQLite lets a column hold any kind of value, so a text found in a Date or Boolean field
    // passes through unchanged instead of failing the read.
    const bool numeric =
        id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::Double;
    // What stays as stored is given back as it is, not copied.
    if (!numeric) {
        return v;
    }
    switch (type) {
    case FieldType::Boolean:
        // Any number but zero is true, so 1 reads the same as the -1 that bindValue writes.
        return QVariant(v.toDouble() != 0.0);
    case FieldType::Date:
        try {
            return QVariant(vb::fromSerial(v.toDouble()));
        } catch (const vb::Error&) {
            return QVariant(v.toDouble()); // beyond the years a date can hold
        }
    case FieldType::Text:
    case FieldType::Memo:
        // Fractions go through vb::CStr for their written form; whole numbers need only their
        // digits.
        if (id == QMetaType::Double) {
            return QVariant(vb::CStr(v.toDouble()));
        }
        return QVariant(v.toString());
    case FieldType::Currency:
    case FieldType::Single:
    case FieldType::Double:
        // A whole amount may be stored as an integer; the field still gives a double, 5 as 5.0.
        return QVariant(v.toDouble());
    default:
        return v;
    }
}

QVariant readColumn(sqlite3_stmt* s, int c, FieldType type) {
    return present(readStored(s, c), type);
}

// The counterpart of readStored for a sqlite3_value, with the same choice of types, so a value
// looks alike from either source.
QVariant readValue(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_INTEGER:
        return storedNumber(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(v));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                                          sqlite3_value_bytes(v)));
    default:
        return QVariant(QByteArray(reinterpret_cast<const char*>(sqlite3_value_blob(v)),
                                   sqlite3_value_bytes(v)));
    }
}

namespace {

// Does not return, which is why callers need no value after it.
[[noreturn]] void conversionError(const Field& f) {
    throw Error(3421, u"Error en la conversión del tipo de datos del campo '%1'."_s.arg(f.name));
}

// `f` serves only to name the field in the error. Booleans and dates give the same numbers as
// bindValue stores, so true is -1 here as well.
double toDouble(const Field& f, const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? -1.0 : 0.0;
    case QMetaType::QDate:
        return vb::toSerial(v.toDate());
    case QMetaType::QDateTime:
        return vb::toSerial(v.toDateTime());
    case QMetaType::Int:
        return *static_cast<const int*>(v.constData());
    case QMetaType::LongLong:
        return double(*static_cast<const qlonglong*>(v.constData()));
    case QMetaType::Double:
        return *static_cast<const double*>(v.constData());
    case QMetaType::QString: {
        bool ok = false;
        const double d = vb::parseSpanishNumber(v.toString(), &ok);
        if (!ok) {
            conversionError(f);
        }
        return d;
    }
    default: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok) {
            conversionError(f);
        }
        return d;
    }
    }
}

// Leaves out the part that says nothing: midnight gives the date alone, and day zero of the serial
// numbers (30/12/1899) the time alone. Midnight is tested first, so day zero at 00:00 reads
// "30/12/1899". With both parts, 5 March 2024 at 14:07 gives "05/03/2024 14:07:00".
QString dateText(const QDateTime& dt) {
    if (dt.time() == QTime(0, 0)) {
        return dt.date().toString(u"dd/MM/yyyy"_s);
    }
    if (dt.date() == QDate(1899, 12, 30)) {
        return dt.time().toString(u"H:mm:ss"_s);
    }
    return dt.toString(u"dd/MM/yyyy H:mm:ss"_s);
}

} // namespace

// The result is still a QVariant for bindValue, not the stored form: a bool or a date stays one
// until it is bound. Null is accepted for every type; whether the field allows it is not decided
// here.
QVariant convertForField(const Field& f, const QVariant& v) {
    // A text for a text field, as most saves give it, stays as it is.
    if ((f.type == FieldType::Text || f.type == FieldType::Memo) &&
        v.typeId() == QMetaType::QString) {
        return v;
    }
    if (!v.isValid() || v.isNull()) {
        return QVariant();
    }
    switch (f.type) {
    case FieldType::Text:
    case FieldType::Memo:
        switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            return QVariant(vb::CStr(v.toDouble()));
        case QMetaType::Bool:
            return QVariant(v.toBool() ? u"Verdadero"_s : u"Falso"_s);
        case QMetaType::QDate:
            return QVariant(dateText(QDateTime(v.toDate(), QTime(0, 0))));
        case QMetaType::QDateTime:
            return QVariant(dateText(v.toDateTime()));
        case QMetaType::QString:
            return v;
        default:
            return QVariant(v.toString());
        }
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long: {
        const double low = f.type == FieldType::Byte      ? 0.0
                           : f.type == FieldType::Integer ? -32768.0
                                                          : -2147483648.0;
        const double high = f.type == FieldType::Byte      ? 255.0
                            : f.type == FieldType::Integer ? 32767.0
                                                           : 2147483647.0;
        // A whole number, as most saves give a number, needs no rounding.
        double rounded = 0;
        if (v.typeId() == QMetaType::Int) {
            rounded = double(*static_cast<const int*>(v.constData()));
        } else if (v.typeId() == QMetaType::LongLong) {
            rounded = double(*static_cast<const qlonglong*>(v.constData()));
        } else {
            const double d = toDouble(f, v);
            // Infinity and NaN skip the rounding and are refused below.
            rounded = std::isfinite(d) ? vb::Round(d) : d;
        }
        // Out of the type's range is refused here, as the value is assigned,
        // not later when the row is written.
        if (!std::isfinite(rounded) || rounded < low || rounded > high) {
            throw Error(Error::NumericOverflow,
                        u"Desbordamiento del campo numérico '%1'."_s.arg(f.name));
        }
        return QVariant(qlonglong(rounded));
    }
    case FieldType::Boolean:
        return QVariant(toDouble(f, v) != 0.0);
    case FieldType::Date:
        if (v.typeId() == QMetaType::QString) {
            try {
                return QVariant(vb::CDate(v.toString()));
            } catch (const vb::Error&) {
                // Turns the conversion's own error into db::Error 3421, which names the field.
                conversionError(f);
            }
        }
        if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime ||
            v.typeId() == QMetaType::QTime) {
            return v;
        }
        // A number is taken as a day number and stays a double; present() makes the date when it
        // is read back.
        return QVariant(toDouble(f, v));
    case FieldType::Currency:
        // Keeps four decimals: 1.23456 becomes 12345.6, then 12346, then 1.2346.
        return QVariant(std::round(toDouble(f, v) * 10000.0) / 10000.0);
    case FieldType::Single:
        // Passing through float drops the digits a Single cannot hold, so 0.1 is kept as about
        // 0.100000001.
        return QVariant(double(float(toDouble(f, v))));
    case FieldType::Double:
        return QVariant(toDouble(f, v));
    case FieldType::Value:
        return v;
    }
    return v;
}

} // namespace db
