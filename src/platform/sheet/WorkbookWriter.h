#pragma once

#include "platform/sheet/CellAddress.h"
#include "platform/sheet/Style.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariant>
#include <map>
#include <memory>
#include <vector>

struct lxw_worksheet;

namespace sheet {

class WorkbookWriter;

// What a written cell holds.
struct CellContent {
    enum class Kind : quint8 { Empty, Text, Number, Date };
    Kind kind = Kind::Empty;
    QString text;
    double number = 0; // the number, or the day number of a date
    Style style;
};

// How a sheet prints: across or down the paper, and scaled so its columns
// take `pagesWide` pages across (0: printed at its own size).
struct PageSetup {
    bool landscape = false;
    int pagesWide = 0;
};

// One sheet of a workbook being written. Everything is kept in memory until
// the workbook is saved, so cells, styles, merges and sizes may be set in any
// order, as a program filling a spreadsheet does. Rows and columns count from
// 1; a cell outside the sheet's limits, a text longer than a cell holds or a
// number that is not finite throws SheetError (BadValue) naming the cell.
class SheetWriter {
public:
    const QString& name() const { return name_; }

    void setText(const Cell& at, const QString& text);
    void setNumber(const Cell& at, double value);
    // Dates are day numbers shown "dd/mm/yyyy" (with the time, "dd/mm/yyyy
    // hh:mm:ss"; a time alone "hh:mm:ss") unless the cell has a number format.
    void setDate(const Cell& at, const QDate& date);
    void setDateTime(const Cell& at, const QDateTime& value);
    void setTime(const Cell& at, const QTime& time);
    // By the value's type: texts, numbers, booleans (as -1/0 numbers), dates;
    // a null value empties the cell.
    void setValue(const Cell& at, const QVariant& value);
    // A text as a user would type it into the cell: a number in the Spanish
    // form ("1234,568", "-3", "1.250") becomes a number, a "dd/mm/yyyy" date
    // a date and a "hh:mm:ss" time a time; a code with leading zeros ("007"),
    // an empty text and anything else stay texts (the empty text empties it).
    void enter(const Cell& at, const QString& typed);
    // A number as a list or a box shows it goes in as that number with a
    // format that shows it alike: "1234,568" is 1234.568 shown "0.000",
    // "05" is 5 shown "00", "1.250,5" is 1250.5 shown "#,##0.0"; "1234.5678"
    // (a "." decimal) is read too. Any other text goes in as enter() takes it.
    void enterAsShown(const Cell& at, const QString& shown);
    void clear(const Cell& at);

    // Adds the attributes of `style` to every cell of the range.
    void setStyle(const Range& range, const Style& style);
    // Merges the range; its value is the top-left cell's. Overlapping merges
    // throw SheetError (BadValue).
    void merge(const Range& range);
    // Widths in the spreadsheet's character units; heights in points.
    void setColumnWidth(int first, int last, double width);
    void setColumnWidth(int column, double width) { setColumnWidth(column, column, width); }
    void setRowHeight(int row, double height);
    void setPageSetup(const PageSetup& setup) { page_ = setup; }
    const PageSetup& pageSetup() const { return page_; }

    // What the sheet holds so far (an empty content for an untouched cell).
    CellContent cell(const Cell& at) const;
    const QList<Range>& merges() const { return merges_; }

    // The rows above `row` are complete: a change to one of them, or a
    // merge or height that reaches above `row`, throws SheetError (BadValue).
    // In a workbook that knows its file (WorkbookWriter's destination) they
    // go to that file as the sheet is filled and the sheet keeps none of
    // them, so a sheet of any number of rows takes little memory: from then
    // on the whole workbook is written as it is filled (its texts kept in
    // their cells, not in a table shared by the sheets), the library's files
    // of rows made beside the destination, and cell() shows such a row empty
    // once it is in the file (a few complete rows are kept to be written
    // together). A failed write of them throws SheetError (Write) naming the
    // destination. A workbook that does not know its file keeps them until
    // save().
    void completeRowsBefore(int row);

private:
    friend class WorkbookWriter;
    // A cell as kept, small since a sheet may hold millions: its style is an
    // index into styles_ (0 the empty style), so each distinct style is kept once.
    struct Slot {
        quint16 column = 0;
        CellContent::Kind kind = CellContent::Kind::Empty;
        quint32 style = 0;
        double number = 0;
        QString text;
    };
    // A row's cells in column order.
    using Row = std::vector<Slot>;

    SheetWriter(QString name, WorkbookWriter& book) : name_(std::move(name)), book_(&book) {}
    Slot& slot(const Cell& at);
    void checkOpen(int row) const;
    // Writes the complete rows still kept to the workbook's file.
    void writeOut();
    Slot& slotUnchecked(int row, int column);
    const Slot* find(const Cell& at) const;
    quint32 styleIndex(const Style& style);

    QString name_;
    std::map<int, Row> rows_;
    int lastRow_ = 0; // trimmed to its size once another row is written
    std::vector<Style> styles_{Style{}};
    QList<Range> merges_;
    std::map<int, double> widths_;
    std::map<int, double> heights_;
    PageSetup page_;
    WorkbookWriter* book_;
    // Rows above complete_ are complete; those above written_ are in the file.
    int complete_ = 1;
    int written_ = 1;
    lxw_worksheet* out_ = nullptr;
    std::vector<quint32> mergeStyles_; // each written merge's top-left style
};

// A new .xlsx workbook of one or more sheets.
class WorkbookWriter {
public:
    WorkbookWriter();
    // A workbook that will be saved as `destination` (save() takes no other
    // path): complete rows go to the disk beside it as they are made.
    explicit WorkbookWriter(const QString& destination);
    ~WorkbookWriter();
    WorkbookWriter(const WorkbookWriter&) = delete;
    WorkbookWriter& operator=(const WorkbookWriter&) = delete;

    // Adds a sheet after the others. The name must be one a spreadsheet
    // accepts (see safeSheetName) and differ from the others' regardless of
    // letter case; otherwise SheetError (BadValue).
    SheetWriter& addSheet(const QString& name);
    SheetWriter& sheet(int index) { return *sheets_.at(static_cast<size_t>(index)); }
    int sheetCount() const { return static_cast<int>(sheets_.size()); }

    // Writes the workbook to `path`. The file is written beside the target and
    // renamed over it at the end, so a failed save leaves an earlier file
    // whole. A workbook without sheets gets one empty sheet "Hoja1". Throws
    // SheetError (Write) naming the file.
    void save(const QString& path) const;

private:
    friend class SheetWriter;
    struct Stream;
    // Starts writing the workbook as it is filled, once.
    Stream& stream();

    std::vector<std::unique_ptr<SheetWriter>> sheets_;
    QString destination_;
    std::unique_ptr<Stream> stream_;
};

// A sheet name a spreadsheet accepts made from any text: the characters
// : \ / ? * [ ] become "_", leading and trailing apostrophes go, and the name
// is cut to 31 characters; an empty result is "Hoja1".
QString safeSheetName(const QString& text);
// Whether a spreadsheet accepts `name` as it is.
bool isValidSheetName(const QString& name);

} // namespace sheet
