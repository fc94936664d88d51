#pragma once

#include "platform/db/Value.h"

#include <QByteArrayView>
#include <QString>
#include <QVariant>
#include <memory>

namespace db {

class Connection;

// A forward-only pass over the rows of a statement, read as it steps: for
// reading many rows once (a listing over a whole race), where a dynaset's
// keys and its reads of each row by its key cost more than the rows
// themselves. Read-only; each value is given as a dynaset gives it.
class Reader {
public:
    Reader();
    Reader(std::shared_ptr<Connection> connection, const QString& select, const Params& params);
    ~Reader();
    Reader(Reader&&) noexcept;
    Reader& operator=(Reader&&) noexcept;
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Moves onto the next row (the first one on the first call); false past
    // the last row, after which there is no current row.
    bool next();
    // The same statement from its first row again with other values: a
    // lookup made once a line reads its statement once.
    void rebind(const Params& params);

    int fieldCount() const;
    bool hasField(const QString& name) const;
    // The place of a column by its name, letter case aside (3265 when none):
    // taken once, it spares a lookup per row.
    int fieldIndex(const QString& name) const;

    // Values of the current row, as Recordset gives them.
    QVariant value(int index) const;
    QVariant value(const QString& name) const { return value(fieldIndex(name)); }
    QString text(int index) const;
    QString text(const QString& name) const { return text(fieldIndex(name)); }
    double number(int index) const;
    double number(const QString& name) const { return number(fieldIndex(name)); }
    // The UTF-8 bytes of a value stored as text, valid until next(): a long
    // pass lays them where they go without a QString each. False for a value
    // stored otherwise (Null, a number), which value() reads.
    bool storedText(int index, QByteArrayView& bytes) const;
    // The number of a value stored as a number in a column of numbers, as
    // number() reads it, without a QVariant. False for any other value
    // (Null, a text, a boolean or a date), which value() reads.
    bool storedNumber(int index, double& x) const;

private:
    void requireColumn(int index) const;

    struct Data;
    std::unique_ptr<Data> d_;
};

// The habitual reads of a value: text, empty for Null (numbers as CStr,
// booleans as "Verdadero"/"Falso", dates without a zero time or day);
// number, 0 for Null (a text gives its leading number).
QString textOf(const QVariant& value);
double numberOf(const QVariant& value);

} // namespace db
