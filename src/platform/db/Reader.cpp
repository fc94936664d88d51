/*
 * Steps a prepared select one row at a time and hands out its columns as variants, texts, numbers
 * or raw bytes. The constructor takes a statement from the connection, binds the parameters and
 * settles a type for each column; next() must then succeed before a value can be read. The value
 * methods pass through one check of column and row, then choose by the storage class SQLite
 * reports for that row as well as by the column's type. textOf() and numberOf() convert finished
 * variants and need no reader.
 */
#include "platform/db/Reader.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/FileErrors.h"
#include "platform/db/JetTranslator.h"
#include "platform/db/Schema.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Numbers.h"

#include <QDateTime>
#include <QHash>
#include <optional>
#include <sqlite3.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace db {

// Holds the statement for the reader's whole life. types and lastText run parallel, one entry per
// result column, in the statement's order.
struct Reader::Data {
    std::shared_ptr<Connection> conn;
    QString sql;
    Connection::Owned owned;
    sqlite3_stmt* stmt = nullptr;
    std::vector<FieldType> types;
    // The last text read of each column: a column that repeats its value row
    // after row (a club, a mark, a day) gives one shared text, not a new one.
    std::vector<QString> lastText;
    QHash<QString, int> byName; // lower case
    bool onRow = false;
    bool done = false;

    // Also runs when the constructor throws after conn is set, so a refused or badly bound
    // statement still goes back to its connection. Without a connection there is nothing to
    // return.
    ~Data() {
        if (conn) {
            conn->giveBack(sql, owned);
        }
    }
};

Reader::Reader() = default;
Reader::~Reader() = default;
Reader::Reader(Reader&&) noexcept = default;
Reader& Reader::operator=(Reader&&) noexcept = default;

Reader::Reader(std::shared_ptr<Connection> connection, const QString& select, const Params& params)
    : d_(std::make_unique<Data>()) {
    if (!connection) {
        throw Error(Error::ObjectClosed, u"El objeto no es válido o no está establecido."_s);
    }
    d_->conn = std::move(connection);
    Connection& c = *d_->conn;
    d_->sql = c.selectSql(select);
    d_->owned = c.takeStatement(d_->sql);
    d_->stmt = d_->owned.stmt;
    // Both tests are needed: a plain write has no result columns, while a write with RETURNING has
    // columns but is not read-only.
    if (sqlite3_column_count(d_->stmt) == 0 || !sqlite3_stmt_readonly(d_->stmt)) {
        throw Error(3219, u"Operación no válida: solo una consulta de selección se lee."_s);
    }
    bindAll(d_->stmt, params);
    std::optional<jet::DateColumns> dates; // read only when a column is computed
    const int n = sqlite3_column_count(d_->stmt);
    d_->types.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const char* n8 = sqlite3_column_name(d_->stmt, i);
        const QString name = QString::fromUtf8(n8 ? n8 : "");
        const char* decl = sqlite3_column_decltype(d_->stmt, i);
        const char* origin = sqlite3_column_origin_name(d_->stmt, i);
        FieldType type = fieldFromDeclaredType(name, QString::fromUtf8(decl ? decl : "")).type;
        // SQLite names an origin only for a result that comes straight from a table column; an
        // expression such as a sum has none, and no declared type either.
        if (!origin || !*origin) {
            // A computed column: a date when the statement makes one.
            if (!dates) {
                dates = c.dateColumns(select);
            }
            type = dates->has(i, name) ? FieldType::Date : FieldType::Value;
        }
        d_->types.push_back(type);
        d_->lastText.emplace_back();
        // When two columns share a name, ignoring case, the later one replaces the earlier here;
        // the earlier can still be read by index.
        d_->byName.insert(name.toLower(), i);
    }
}

// Once done is set the statement is not stepped again: SQLite would restart a finished statement
// from its first row. A failed step sets it too, so only rebind() makes the reader usable again.
bool Reader::next() {
    if (!d_ || d_->done) {
        return false;
    }
    const int rc = sqlite3_step(d_->stmt);
    if (rc == SQLITE_ROW) {
        d_->onRow = true;
        return true;
    }
    d_->onRow = false;
    d_->done = true;
    if (rc != SQLITE_DONE) {
        sqlite3_reset(d_->stmt);
        d_->conn->fail(rc, lockContext(rc, d_->stmt));
    }
    return false;
}

void Reader::rebind(const Params& params) {
    if (!d_) {
        throw Error(Error::ObjectClosed, u"El objeto no es válido o no está establecido."_s);
    }
    // SQLite refuses to bind on a statement that is still mid-run, so the reset comes first. It
    // also ends the life of bytes given by storedText().
    sqlite3_reset(d_->stmt);
    sqlite3_clear_bindings(d_->stmt);
    bindAll(d_->stmt, params);
    d_->onRow = false;
    d_->done = false;
}

int Reader::fieldCount() const {
    return d_ ? static_cast<int>(d_->types.size()) : 0;
}

bool Reader::hasField(const QString& name) const {
    return d_ && d_->byName.contains(name.toLower());
}

int Reader::fieldIndex(const QString& name) const {
    // The keys are lower case, so "club" is found at once, while "Club" misses here and is found
    // by the second lookup.
    if (d_) {
        // Names are mostly given in small letters already: no lowered copy.
        auto it = d_->byName.constFind(name);
        if (it == d_->byName.cend()) {
            it = d_->byName.constFind(name.toLower());
        }
        if (it != d_->byName.cend()) {
            return *it;
        }
    }
    throw Error(Error::ItemNotFound,
                u"Elemento no encontrado en esta colección: '%1'."_s.arg(name));
}

// An unopened or moved-from reader fails as a missing column. The row test matters because
// SQLite's column reads are undefined before the first row, after the last and after a rebind().
void Reader::requireColumn(int index) const {
    if (!d_ || index < 0 || index >= fieldCount()) {
        throw Error(Error::ItemNotFound, u"Elemento no encontrado en esta colección."_s);
    }
    if (!d_->onRow) {
        throw Error(Error::NoCurrentRecord, u"No hay ningún registro activo."_s);
    }
}

// This and text() call each other without looping: value() passes on only stored texts, which
// text() answers itself. A real number in a date or boolean column leaves the switch for
// readColumn(), which takes the column's type into account.
QVariant Reader::value(int index) const {
    requireColumn(index);
    const FieldType type = d_->types[static_cast<size_t>(index)];
    // The common stored kinds as the typed reading gives them, read directly.
    switch (sqlite3_column_type(d_->stmt, index)) {
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_TEXT:
        return QVariant(text(index));
    case SQLITE_FLOAT:
        if (type == FieldType::Double || type == FieldType::Single || type == FieldType::Currency ||
            type == FieldType::Value) {
            return QVariant(sqlite3_column_double(d_->stmt, index));
        }
        break;
    default:
        break;
    }
    return readColumn(d_->stmt, index, type);
}

QString Reader::text(int index) const {
    requireColumn(index);
    // A stored text reads as itself and Null as empty, whatever the column's
    // type: only numbers go through the typed value.
    switch (sqlite3_column_type(d_->stmt, index)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_TEXT:
        return readText(d_->stmt, index, d_->lastText[static_cast<size_t>(index)]);
    default:
        return textOf(value(index));
    }
}

double Reader::number(int index) const {
    double x = 0.0;
    // This call also checks column and row, so it has to come before the direct SQLite read below.
    if (storedNumber(index, x)) {
        return x;
    }
    if (sqlite3_column_type(d_->stmt, index) == SQLITE_NULL) {
        return 0.0;
    }
    return numberOf(value(index));
}

// x is left untouched when the answer is false. Integers are widened to double, exact up to 2^53.
bool Reader::storedNumber(int index, double& x) const {
    requireColumn(index);
    const int stored = sqlite3_column_type(d_->stmt, index);
    if (stored != SQLITE_INTEGER && stored != SQLITE_FLOAT) {
        return false;
    }
    // Plain number columns give the stored number; booleans, dates and
    // texts keep their own reading.
    switch (d_->types[static_cast<size_t>(index)]) {
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long:
    case FieldType::Currency:
    case FieldType::Single:
    case FieldType::Double:
    case FieldType::Value:
        x = sqlite3_column_double(d_->stmt, index);
        return true;
    default:
        return false;
    }
}

bool Reader::storedText(int index, QByteArrayView& bytes) const {
    requireColumn(index);
    if (sqlite3_column_type(d_->stmt, index) != SQLITE_TEXT) {
        return false;
    }
    // The text is fetched before its length, since the byte count refers to the form last fetched.
    // An empty text gives true with a view of length 0.
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(d_->stmt, index));
    bytes = QByteArrayView(t, sqlite3_column_bytes(d_->stmt, index));
    return true;
}

QString textOf(const QVariant& v) {
    if (!v.isValid() || v.isNull()) {
        return QString();
    }
    switch (v.typeId()) {
    case QMetaType::Double:
        return vb::CStr(v.toDouble());
    case QMetaType::Bool:
        return v.toBool() ? u"Verdadero"_s : u"Falso"_s;
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        // Midnight is tested before the zero day, so 30/12/1899 00:00 gives "30/12/1899", not
        // "0:00:00". With 9:05 that day gives "9:05:00", and 3 May 2024 at 9:05 gives "03/05/2024
        // 9:05:00".
        if (dt.time() == QTime(0, 0)) {
            return dt.date().toString(u"dd/MM/yyyy"_s);
        }
        if (dt.date() == QDate(1899, 12, 30)) {
            return dt.time().toString(u"H:mm:ss"_s);
        }
        return dt.toString(u"dd/MM/yyyy H:mm:ss"_s);
    }
    default:
        return v.toString();
    }
}

double numberOf(const QVariant& v) {
    if (!v.isValid() || v.isNull()) {
        return 0.0;
    }
    switch (v.typeId()) {
    case QMetaType::QString:
        return vb::Val(v.toString());
    case QMetaType::Bool:
        // True counts as -1, as in Visual Basic, so a sum over booleans comes out negative.
        return v.toBool() ? -1.0 : 0.0;
    case QMetaType::QDateTime:
        return vb::toSerial(v.toDateTime());
    default:
        return v.toDouble();
    }
}

} // namespace db
