#pragma once

// dBASE tables (.dbf) read through shapelib: the fields of the header and
// the rows that are not deleted, in file order, as values. A row's values
// are read from the file when asked, so what a table holds is its records'
// numbers whatever its size.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <stdexcept>

namespace dbase {

// The single-byte code pages a table's texts come in.
enum class CodePage { Cp437, Cp850, Cp1252 };

// What went wrong with a table; the message names the file (and the row and
// field when one value is at fault), to be shown as it is.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message);
    const QString& message() const { return message_; }

private:
    QString message_;
};

struct Field {
    QString name;  // as the header writes it
    char type = 0; // 'C', 'N', 'F', 'D', 'L', or another letter (kept as text)
    int width = 0;
    int decimals = 0;
};

// What a value that does not read (a number field holding "ab", a date
// 20090230) does to the table: refuses it whole, or reads as Null and is
// kept among the table's faults.
enum class BadValues { Refuse, Keep };

// A value that did not read, kept as Null.
struct Fault {
    int row = 0;     // as value() counts rows
    int field = 0;   // as fields() counts them
    QString value;   // as the file writes it
    QString reason;  // "no es un número", "no es una fecha", "no es un valor lógico"
    QString message; // names the value, field, record and file
};

class Table {
public:
    // Reads the file through once. Texts are decoded by the code page the
    // header marks (CP437, CP850 or CP1252); a table that marks none, or
    // another, is read in `unmarked`. Throws Error naming the file when it
    // cannot be opened, a record cannot be read, or (under BadValues::Refuse)
    // a value of it does not read; the same Error when a row asked later can
    // no longer be read.
    static Table open(const QString& path, CodePage unmarked = CodePage::Cp1252,
                      BadValues bad = BadValues::Refuse);

    const QString& path() const { return path_; }
    CodePage codePage() const { return codePage_; }
    const QList<Field>& fields() const { return fields_; }
    // The field's place, letter case aside; -1 when the table has none.
    int fieldIndex(const QString& name) const;
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }

    // The records of the file less the deleted ones.
    int rowCount() const { return static_cast<int>(records_.size()); }
    // A value of row `row` (from 0, in file order, deleted rows left out):
    // C a text without its right padding; N and F a double (read as the
    // exchange files' numbers are); D a QDate ("YYYYMMDD"); L a bool. A
    // blank number, date or logical, and a field the table lacks, are Null.
    QVariant value(int row, const QString& field) const;
    QVariant value(int row, int field) const;
    // The values of row `row` read as Null under BadValues::Keep.
    QList<Fault> faults(int row) const;
    // Those of every row, in file order.
    QList<Fault> faults() const;

private:
    QString path_;
    CodePage codePage_ = CodePage::Cp1252;
    QList<Field> fields_;
    QList<int> offsets_; // each field's first byte in a record
    QList<int> records_; // the file's record of each row
    std::shared_ptr<void> handle_;
    // The row read last, with its faults.
    mutable int row_ = -1;
    mutable QList<QVariant> values_;
    mutable QList<Fault> rowFaults_;

    // The record's values (`record` as the file counts them, from 0).
    QList<QVariant> readRecord(int record, int row, QList<Fault>& faults) const;
    void readRow(int row) const;
};

// Bytes of a code page as text.
QString decode(const QByteArray& bytes, CodePage page);

} // namespace dbase
