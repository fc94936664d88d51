#pragma once

#include "platform/sheet/CellAddress.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace sheet {

// The value of a cell as a spreadsheet holds it.
class Value {
public:
    enum class Kind { Empty, Text, Number, Boolean, Date, Error };

    Value() = default;
    static Value text(const QString& t) { return Value(Kind::Text, t, 0); }
    static Value number(double n) { return Value(Kind::Number, {}, n); }
    static Value boolean(bool b) { return Value(Kind::Boolean, {}, b ? 1 : 0); }
    // A date and time as its day number (see vb::toSerial).
    static Value date(double serial) { return Value(Kind::Date, {}, serial); }
    static Value error(const QString& code) { return Value(Kind::Error, code, 0); }

    Kind kind() const { return kind_; }
    bool isEmpty() const {
        return kind_ == Kind::Empty || (kind_ == Kind::Text && text_.isEmpty());
    }

    // The value in its text form, as the program shows values: texts as they
    // are, numbers in the Spanish form ("1234,5"), dates "dd/mm/yyyy", with
    // " hh:mm:ss" when they carry a time ("hh:mm:ss" alone for a bare time),
    // booleans "Verdadero"/"Falso", errors as the spreadsheet shows them
    // ("#N/A"); an empty cell gives the empty text.
    QString toText() const;
    // The value as a number: numbers, dates (their day number), booleans (-1
    // and 0), and texts holding a number in either decimal form ("1234,5",
    // "1.234,5", "1234.5"; a text with a comma is read in the Spanish form,
    // one without in the "." form). nullopt for anything else.
    std::optional<double> toNumber() const;
    // The value as a date: dates, numbers as day numbers, and texts holding a
    // Spanish date ("15/06/2014", "15-06-2014 10:25:35"). nullopt otherwise.
    std::optional<QDateTime> toDateTime() const;
    // A null QVariant, a QString, a double, a bool or a QDateTime.
    QVariant toVariant() const;

    friend bool operator==(const Value&, const Value&) = default;

private:
    Value(Kind k, QString t, double n) : kind_(k), text_(std::move(t)), number_(n) {}
    Kind kind_ = Kind::Empty;
    QString text_;
    double number_ = 0;
};

// What is known of a cell's look; read from .xlsx files only.
struct CellFormat {
    QString numberFormat; // "General" when none
    bool bold = false;
    bool italic = false;
    double fontSize = 0; // 0 when not known
};

// One sheet of a workbook read into memory.
class Sheet {
public:
    const QString& name() const { return name_; }
    Value value(const Cell& at) const { return cells_.value(key(at)); }
    Value value(int row, int column) const { return value(Cell{row, column}); }
    // By address ("E10", "AL8"); throws SheetError (BadValue) when it is not one.
    Value value(const QString& address) const;

    // The smallest range holding every cell with a value; nullopt when the
    // sheet has none.
    std::optional<Range> usedRange() const { return used_; }
    // Merged ranges; their value is read at the top-left cell (.xlsx only).
    const QList<Range>& merges() const { return merges_; }
    CellFormat format(const Cell& at) const;
    // A column's width in character units, when the file sets one (.xlsx only).
    std::optional<double> columnWidth(int column) const;

    // Filled by the readers.
    explicit Sheet(QString name = {}) : name_(std::move(name)) {}
    void put(const Cell& at, const Value& v);
    void putFormat(const Cell& at, const CellFormat& f) { formats_.insert(key(at), f); }
    void addMerge(const Range& r) { merges_.append(r); }
    void setColumnWidth(int column, double width) { widths_.insert(column, width); }

private:
    static quint64 key(const Cell& c) {
        return (quint64(quint32(c.row)) << 32) | quint32(c.column);
    }
    QString name_;
    QHash<quint64, Value> cells_;
    QHash<quint64, CellFormat> formats_;
    QHash<int, double> widths_;
    QList<Range> merges_;
    std::optional<Range> used_;
};

// A workbook read whole from a .xls (BIFF5/8) or .xlsx file, told apart by
// their content, not their name. The file is only read, never written.
class Workbook {
public:
    // Throws SheetError naming the file: NotFound, NotWorkbook (another kind
    // of file, or a .xls too old to read), Protected, Damaged.
    static Workbook open(const QString& path);

    const QString& path() const { return path_; }
    QStringList sheetNames() const;
    int sheetCount() const { return static_cast<int>(sheets_.size()); }
    // Sheets from 0, in the workbook's order.
    const Sheet& sheet(int index) const { return sheets_.at(index); }
    // By name, letter case aside; throws SheetError (NoSheet) naming the
    // sheet and the file.
    const Sheet& sheet(const QString& name) const;
    bool hasSheet(const QString& name) const;

    // Filled by the readers.
    Workbook(QString path, QList<Sheet> sheets)
        : path_(std::move(path)), sheets_(std::move(sheets)) {}

private:
    QString path_;
    QList<Sheet> sheets_;
};

} // namespace sheet
