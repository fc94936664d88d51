/*
 * Collects cells, styles, merges, widths and heights for each sheet and writes them as .xlsx
 * through libxlsxwriter. Without a destination everything stays in memory until save. With one,
 * completeRowsBefore can hand finished rows to the library in blocks, after which they can be
 * neither changed nor read back, and save writes the rest. Either way the library works on a
 * scratch file beside the target, put in place once it is whole. Rows and columns count from 1
 * here and from 0 in the library.
 */
#include "platform/sheet/WorkbookWriter.h"

#include "platform/fs/WholeFile.h"
#include "platform/sheet/SheetError.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <new>
#include <string>
#include <xlsxwriter.h>

using namespace Qt::StringLiterals;

namespace sheet {

namespace {

// The longest text setText takes, counted in UTF-16 units, so a character outside the basic plane
// counts as two.
constexpr qsizetype kMaxTextLength = 32767;

void checkCell(const Cell& at) {
    if (at.row < 1 || at.row > kMaxRows || at.column < 1 || at.column > kMaxColumns) {
        throw SheetError(SheetError::Kind::BadValue,
                         u"La celda (%1, %2) está fuera de la hoja."_s.arg(at.row).arg(at.column));
    }
}

void checkRange(const Range& r) {
    checkCell(r.first);
    checkCell(r.last);
}

// The format of a date whose style names none: 0.5 is a bare time and gets "hh:mm:ss", 100.5 gets
// day and time, 100 the day alone.
QString defaultFormat(double serial) {
    const double days = std::floor(serial);
    const bool hasTime = serial != days;
    if (days == 0 && hasTime) {
        return u"hh:mm:ss"_s;
    }
    return hasTime ? u"dd/mm/yyyy hh:mm:ss"_s : u"dd/mm/yyyy"_s;
}

} // namespace

// ---- SheetWriter -----------------------------------------------------------

SheetWriter::Slot& SheetWriter::slot(const Cell& at) {
    // The bounds are checked here; setStyle checks its whole range once and then goes straight to
    // slotUnchecked.
    checkCell(at);
    return slotUnchecked(at.row, at.column);
}

// complete_ is the first row still open: when it is 10, row 9 is refused and row 10 taken. This
// holds even while the finished rows still wait in memory.
void SheetWriter::checkOpen(int row) const {
    if (row < complete_) {
        throw SheetError(SheetError::Kind::BadValue,
                         u"La fila %1 ya está escrita en el libro."_s.arg(row));
    }
}

// The mark moves forward only, so a smaller row changes nothing. It stops at kMaxRows + 1, one
// past the last row, which lets a full sheet be complete. Without a destination the rows are
// closed but stay in memory.
void SheetWriter::completeRowsBefore(int row) {
    if (row <= complete_) {
        return;
    }
    complete_ = std::min(row, kMaxRows + 1);
    // A few rows at a time: each write out sets the number format aside.
    constexpr int kRowsAtATime = 1024;
    // With written_ at 1, completing the rows before 1025 makes 1024 of them and writes them out;
    // completing those before 1000 leaves them for a later call or for save.
    if (!book_->destination_.isEmpty() && complete_ - written_ >= kRowsAtATime) {
        writeOut();
    }
}

// Finds the slot of a cell or makes one. A row's slots stay sorted by column, one for each column,
// which the binary searches here and in find rely on. The reference is good until another slot is
// added to the same row, since that can move them.
SheetWriter::Slot& SheetWriter::slotUnchecked(int row, int column) {
    static_assert(kMaxColumns <= std::numeric_limits<quint16>::max());
    checkOpen(row);
    if (row != lastRow_) {
        // Rows are mostly written one after another: the one left is done
        // and needs no room to grow.
        if (const auto done = rows_.find(lastRow_); done != rows_.end()) {
            done->second.shrink_to_fit();
        }
        lastRow_ = row;
    }
    Row& cells = rows_[row];
    const auto col = static_cast<quint16>(column);
    // Most rows are filled left to right: the new cell goes at the end.
    if (cells.empty() || cells.back().column < col) {
        return cells.emplace_back(Slot{.column = col, .text = {}});
    }
    const auto it = std::lower_bound(cells.begin(), cells.end(), col,
                                     [](const Slot& c, quint16 at) { return c.column < at; });
    if (it != cells.end() && it->column == col) {
        return *it;
    }
    return *cells.insert(it, Slot{.column = col, .text = {}});
}

// Rows before written_ have been handed to the library and dropped, so they give null here and an
// empty CellContent from cell.
const SheetWriter::Slot* SheetWriter::find(const Cell& at) const {
    if (at.row < written_) {
        return nullptr;
    }
    const auto row = rows_.find(at.row);
    if (row == rows_.end()) {
        return nullptr;
    }
    const Row& cells = row->second;
    const auto col = static_cast<quint16>(at.column);
    const auto it = std::lower_bound(cells.begin(), cells.end(), col,
                                     [](const Slot& c, quint16 at) { return c.column < at; });
    return it != cells.end() && it->column == col ? &*it : nullptr;
}

// Slots hold an index into styles_ rather than a Style, so equal looks are stored once per sheet.
// New styles go at the end, which keeps the indexes already given out valid.
quint32 SheetWriter::styleIndex(const Style& style) {
    const auto it = std::find(styles_.begin(), styles_.end(), style);
    if (it != styles_.end()) {
        return static_cast<quint32>(it - styles_.begin());
    }
    styles_.push_back(style);
    return static_cast<quint32>(styles_.size() - 1);
}

// The length is checked before the slot is made, so a refused text leaves the cell as it was.
// Setting a value does not touch the slot's style; the same goes for the other setters.
void SheetWriter::setText(const Cell& at, const QString& text) {
    if (text.size() > kMaxTextLength) {
        throw SheetError(SheetError::Kind::BadValue,
                         u"El texto de la celda %1 es demasiado largo."_s.arg(address(at)));
    }
    Slot& c = slot(at);
    c.kind = CellContent::Kind::Text;
    c.text = text;
}

void SheetWriter::setNumber(const Cell& at, double value) {
    if (!std::isfinite(value)) {
        throw SheetError(SheetError::Kind::BadValue,
                         u"El valor de la celda %1 no es un número."_s.arg(address(at)));
    }
    Slot& c = slot(at);
    c.kind = CellContent::Kind::Number;
    c.number = value;
    c.text.clear();
}

void SheetWriter::setDate(const Cell& at, const QDate& date) {
    setDateTime(at, QDateTime(date, QTime(0, 0)));
}

void SheetWriter::setDateTime(const Cell& at, const QDateTime& value) {
    Slot& c = slot(at);
    c.kind = CellContent::Kind::Date;
    // The cell holds a plain day number; the Date kind is what makes writeCell add a date format
    // when the style has none.
    c.number = vb::toSerial(value);
    c.text.clear();
}

void SheetWriter::setTime(const Cell& at, const QTime& time) {
    Slot& c = slot(at);
    c.kind = CellContent::Kind::Date;
    // The part of the day gone by: 18:00 is 64800000 / 86400000 = 0.75. With no whole days, it
    // counts as a bare time in defaultFormat.
    c.number = time.msecsSinceStartOfDay() / 86400000.0;
    c.text.clear();
}

void SheetWriter::setValue(const Cell& at, const QVariant& value) {
    if (value.isNull()) {
        clear(at);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::QString:
        setText(at, value.toString());
        return;
    case QMetaType::Bool:
        // True goes in as the number -1, not as a spreadsheet boolean.
        setNumber(at, value.toBool() ? -1 : 0);
        return;
    case QMetaType::QDate:
        setDate(at, value.toDate());
        return;
    case QMetaType::QDateTime:
        setDateTime(at, value.toDateTime());
        return;
    case QMetaType::QTime:
        setTime(at, value.toTime());
        return;
    default:
        break;
    }
    if (vb::holdsNumber(value)) {
        setNumber(at, value.toDouble());
    } else {
        setText(at, value.toString());
    }
}

// Reads the text as if typed into a cell: a number first, then a date, then a time, and plain text
// when none fits. "12,5" becomes 12.5 and "15/06/2014" a date. Blank input clears the cell.
void SheetWriter::enter(const Cell& at, const QString& typed) {
    static const QRegularExpression leadingZero(u"^[+-]?0\\d"_s);
    static const QRegularExpression date(u"^\\d{1,2}/\\d{1,2}/(\\d{2}|\\d{4})$"_s);
    static const QRegularExpression time(u"^\\d{1,2}:\\d{2}(:\\d{2})?$"_s);
    const QString t = typed.trimmed();
    if (t.isEmpty()) {
        clear(at);
        return;
    }
    // A zero with another digit after it marks a code, whose zeros a number would lose: "007"
    // stays text. "0,5" has a comma there and is read as a number, and "01/02/2014" skips this
    // step but is still tried as a date.
    if (!leadingZero.match(t).hasMatch()) {
        bool ok = false;
        const double n = vb::parseSpanishNumber(t, &ok);
        if (ok && std::isfinite(n)) {
            setNumber(at, n);
            return;
        }
    }
    // The pattern asks for day, month and year, so a short "3/4" stays text whatever IsDate says
    // of it.
    if (date.match(t).hasMatch() && vb::IsDate(t)) {
        setDate(at, vb::DateValue(t));
        return;
    }
    if (time.match(t).hasMatch() && vb::IsDate(t)) {
        const QTime tm = vb::TimeValue(t);
        // An hour of 24 or more is no time of day and is kept as text.
        if (tm.isValid() && t.section(u':', 0, 0).toInt() < 24) {
            setTime(at, tm);
            return;
        }
    }
    // The text goes in as typed, outer blanks included; the trimmed form served the tests alone.
    setText(at, typed);
}

// Stores a number together with a format that shows it as it was written, so "3,50" keeps its last
// zero. The Spanish reading comes first, and the point becomes the decimal mark when that one
// fails and the other succeeds. What is not a plain number goes to enter.
void SheetWriter::enterAsShown(const Cell& at, const QString& shown) {
    static const QRegularExpression plain(u"^[+-]?\\d[\\d.,]*$"_s);
    const QString t = shown.trimmed();
    bool ok = false;
    double n = 0;
    QChar decimalMark = u',';
    if (plain.match(t).hasMatch()) {
        n = vb::parseSpanishNumber(t, &ok);
        if (!ok) {
            n = vb::parseFileNumber(t, &ok);
            decimalMark = u'.';
        }
    }
    if (!ok || !std::isfinite(n)) {
        enter(at, shown);
        return;
    }
    // The sign is left out so that it does not count as a digit: "-007" has a whole part of three
    // characters.
    const QString digits = t.startsWith(u'-') || t.startsWith(u'+') ? t.mid(1) : t;
    const QString whole = digits.section(decimalMark, 0, 0);
    const QString decimals = digits.section(decimalMark, 1);
    // "1.234,50" has the whole part "1.234" and the decimals "50", which gives "#,##0.00"; "007"
    // gives "000" and "3,5" gives "0.0". Format codes in the file use the comma for thousands and
    // the point for decimals whatever the language, so the marks of the text are not copied.
    QString format;
    if (whole.contains(u'.') || whole.contains(u',')) {
        format = u"#,##0"_s;
    } else if (whole.size() > 1 && whole.startsWith(u'0')) {
        format = QString(whole.size(), u'0');
    } else {
        format = u"0"_s;
    }
    if (!decimals.isEmpty()) {
        format += u'.' + QString(decimals.size(), u'0');
    }
    setNumber(at, n);
    setStyle(Range{at, at}, Style{.numberFormat = format});
}

// Removes the value but keeps the slot and its style, so a border stays. The row is checked before
// the search, because find gives null for a row already written and the call would then pass
// without effect.
void SheetWriter::clear(const Cell& at) {
    checkCell(at);
    checkOpen(at.row);
    auto* c = const_cast<Slot*>(find(at));
    if (!c) {
        return;
    }
    c->kind = CellContent::Kind::Empty;
    c->text.clear();
    c->number = 0;
}

// Gives each cell of the range a slot, with or without a value, so styling one whole column would
// make 1,048,576 of them.
void SheetWriter::setStyle(const Range& range, const Style& style) {
    checkRange(range);
    for (int r = range.first.row; r <= range.last.row; ++r) {
        for (int c = range.first.column; c <= range.last.column; ++c) {
            Slot& cell = slotUnchecked(r, c);
            const Style& now = styles_[cell.style];
            // `now` refers into styles_ and must not be used after styleIndex, which may move the
            // array; `both` is a copy and can be passed to it.
            const Style both = now.overlaid(style);
            if (!(both == now)) {
                cell.style = styleIndex(both);
            }
        }
    }
}

void SheetWriter::merge(const Range& range) {
    checkRange(range);
    // writeOut lists a merge in the file when it reaches the merge's first row, so that row must
    // still be open.
    checkOpen(std::min(range.first.row, range.last.row));
    for (const Range& m : merges_) {
        // Two ranges are apart when one ends before the other begins, by rows or by columns. A1:B2
        // and C1:D2 are apart by columns; A1:B2 and B2:C3 share B2 and are refused.
        const bool apart = range.last.row < m.first.row || range.first.row > m.last.row ||
                           range.last.column < m.first.column || range.first.column > m.last.column;
        if (!apart) {
            throw SheetError(SheetError::Kind::BadValue,
                             u"Las celdas %1 ya están combinadas con otras (%2)."_s.arg(
                                 address(range), address(m)));
        }
    }
    // A single cell needs no merge and is dropped without an error, though one inside an earlier
    // merge has been refused above.
    if (range.rows() > 1 || range.columns() > 1) {
        merges_.append(range);
    }
}

// The ends may come in either order. Rows already written do not matter, since widths reach the
// library during save. A width of 300 is kept as 255.
void SheetWriter::setColumnWidth(int first, int last, double width) {
    checkCell({1, first});
    checkCell({1, last});
    for (int c = std::min(first, last); c <= std::max(first, last); ++c) {
        widths_[c] = std::clamp(width, 0.0, 255.0);
    }
}

void SheetWriter::setRowHeight(int row, double height) {
    checkCell({row, 1});
    // A height goes to the library together with its row, so it cannot be set once the row is
    // complete.
    checkOpen(row);
    heights_[row] = std::clamp(height, 0.0, 409.0);
}

CellContent SheetWriter::cell(const Cell& at) const {
    const Slot* c = find(at);
    if (!c) {
        return {};
    }
    return {c->kind, c->text, c->number, styles_[c->style]};
}

// ---- names -----------------------------------------------------------------

QString safeSheetName(const QString& text) {
    QString name;
    for (const QChar ch : text) {
        const bool bad = ch == u':' || ch == u'\\' || ch == u'/' || ch == u'?' || ch == u'*' ||
                         ch == u'[' || ch == u']' || ch.unicode() < 0x20;
        name += bad ? u'_' : ch;
    }
    while (name.startsWith(u'\'')) {
        name.remove(0, 1);
    }
    // Leading apostrophes go before the cut and trailing ones after it, because cutting at 31
    // characters can leave an apostrophe at the end.
    name.truncate(31);
    while (name.endsWith(u'\'')) {
        name.chop(1);
    }
    return name.trimmed().isEmpty() ? u"Hoja1"_s : name;
}

// A name is valid when safeSheetName has nothing to change in it, which keeps the rules in one
// place: "Serie/1" would become "Serie_1", so it is refused.
bool isValidSheetName(const QString& name) {
    return !name.isEmpty() && safeSheetName(name) == name;
}

// ---- WorkbookWriter ----------------------------------------------------------

WorkbookWriter::WorkbookWriter() = default;

// Made absolute so that save can compare it with a path given relative to the current folder.
WorkbookWriter::WorkbookWriter(const QString& destination)
    : destination_(QFileInfo(destination).absoluteFilePath()) {}

namespace {

// A workbook not written: the one message of a file that could not be.
[[noreturn]] void failWrite(const QString& path, const QString& why) {
    throw SheetError(SheetError::Kind::Write, text::notWrittenMessage(path, why));
}

// One lxw_format per distinct style, as the library wants them shared.
class Formats {
public:
    Formats(lxw_workbook* wb, QString path) : wb_(wb), path_(std::move(path)) {}

    // An empty style gives null, which the library takes as no format. The formats belong to the
    // workbook, which frees them, so the pointers in made_ are good until it is closed.
    lxw_format* get(const Style& s) {
        if (s.isEmpty()) {
            return nullptr;
        }
        for (const auto& [style, format] : made_) {
            if (style == s) {
                return format;
            }
        }
        lxw_format* f = workbook_add_format(wb_);
        if (!f) {
            failWrite(path_, u"no hay memoria"_s);
        }
        if (s.bold.value_or(false)) {
            format_set_bold(f);
        }
        if (s.italic.value_or(false)) {
            format_set_italic(f);
        }
        if (s.fontName) {
            format_set_font_name(f, s.fontName->toUtf8().constData());
        }
        if (s.fontSize) {
            format_set_font_size(f, *s.fontSize);
        }
        if (s.align) {
            static constexpr uint8_t kAlign[] = {LXW_ALIGN_NONE, LXW_ALIGN_LEFT, LXW_ALIGN_CENTER,
                                                 LXW_ALIGN_RIGHT};
            // The array follows the order of Align: Left is 1 and picks LXW_ALIGN_LEFT. An
            // enumerator added or moved needs the same change here; the two arrays below depend on
            // their enums in the same way.
            format_set_align(f, kAlign[static_cast<int>(*s.align)]);
        }
        if (s.verticalAlign) {
            static constexpr uint8_t kVertical[] = {
                LXW_ALIGN_VERTICAL_BOTTOM, LXW_ALIGN_VERTICAL_CENTER, LXW_ALIGN_VERTICAL_TOP};
            format_set_align(f, kVertical[static_cast<int>(*s.verticalAlign)]);
        }
        if (s.wrap.value_or(false)) {
            format_set_text_wrap(f);
        }
        if (s.border) {
            static constexpr uint8_t kBorder[] = {LXW_BORDER_NONE, LXW_BORDER_THIN,
                                                  LXW_BORDER_MEDIUM, LXW_BORDER_THICK};
            format_set_border(f, kBorder[static_cast<int>(*s.border)]);
        }
        if (s.numberFormat) {
            format_set_num_format(f, s.numberFormat->toUtf8().constData());
        }
        made_.emplace_back(s, f);
        return f;
    }

private:
    lxw_workbook* wb_;
    QString path_;
    std::vector<std::pair<Style, lxw_format*>> made_;
};

// Why the library failed, in the program's words: for a file it could not
// write, the system's reason (`systemError`, its errno then).
QString libraryProblem(lxw_error err, int systemError) {
    switch (err) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return u"no hay memoria"_s;
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_PARAMETER_ERROR:
    case LXW_ERROR_ZIP_BAD_ZIP_FILE:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        // These are failures of files, where errno holds the cause; when it is 0 they are told as
        // a general input/output error.
        return fs::writeProblem(systemError != 0 ? systemError : EIO);
    default:
        return u"el libro no admite un valor (error %1)"_s.arg(static_cast<int>(err));
    }
}

void check(lxw_error err, const QString& path) {
    if (err != LXW_NO_ERROR) {
        failWrite(path, libraryProblem(err, errno));
    }
}

// The library's closing, which writes the whole file: errno is cleared
// first so that what it holds after a failure is the failure's own.
void closeWorkbook(lxw_workbook* wb, const QString& path) {
    // workbook_close frees the workbook even when it fails, so `wb` must not be used after this
    // function, whatever the outcome.
    errno = 0;
    check(workbook_close(wb), path);
}

void writeCell(lxw_worksheet* ws, Formats& formats, lxw_row_t r, lxw_col_t col, const auto& c,
               const Style& style, const QString& path) {
    switch (c.kind) {
    case CellContent::Kind::Empty:
        // A cell with neither value nor style is left out of the file.
        if (!style.isEmpty()) {
            check(worksheet_write_blank(ws, r, col, formats.get(style)), path);
        }
        break;
    case CellContent::Kind::Text:
        // The library ignores a blank without a format, so an empty text leaves a trace in the
        // file just when its cell has a style.
        if (c.text.isEmpty()) {
            check(worksheet_write_blank(ws, r, col, formats.get(style)), path);
        } else {
            check(
                worksheet_write_string(ws, r, col, c.text.toUtf8().constData(), formats.get(style)),
                path);
        }
        break;
    case CellContent::Kind::Number:
        check(worksheet_write_number(ws, r, col, c.number, formats.get(style)), path);
        break;
    case CellContent::Kind::Date: {
        // A date is a mere number in the file and would show as one without a date format. The
        // format goes into a copy, so the sheet's stored style, which other cells may share, is
        // not changed.
        Style s = style;
        if (!s.numberFormat) {
            s.numberFormat = defaultFormat(c.number);
        }
        check(worksheet_write_number(ws, r, col, c.number, formats.get(s)), path);
        break;
    }
    }
}

lxw_worksheet* newWorksheet(lxw_workbook* wb, const QString& name, const QString& path) {
    lxw_worksheet* ws = workbook_add_worksheet(wb, name.toUtf8().constData());
    if (!ws) {
        failWrite(path, u"la hoja '%1' no se puede crear"_s.arg(name));
    }
    return ws;
}

// The sheet's column widths and how it prints.
void setUp(lxw_worksheet* ws, const SheetWriter& sheet, const std::map<int, double>& widths,
           const QString& path) {
    for (const auto& [column, width] : widths) {
        check(worksheet_set_column(ws, column - 1, column - 1, width, nullptr), path);
    }
    if (sheet.pageSetup().landscape) {
        worksheet_set_landscape(ws);
    }
    if (sheet.pageSetup().pagesWide > 0) {
        // As many pages down as the rows need.
        worksheet_fit_to_pages(ws, static_cast<uint16_t>(sheet.pageSetup().pagesWide), 0);
    }
}

void writeSheet(lxw_workbook* wb, Formats& formats, const SheetWriter& sheet, const auto& rows,
                const std::vector<Style>& styles, const std::map<int, double>& widths,
                const std::map<int, double>& heights, const QString& path) {
    lxw_worksheet* ws = newWorksheet(wb, sheet.name(), path);
    setUp(ws, sheet, widths, path);
    for (const auto& [row, height] : heights) {
        check(worksheet_set_row(ws, row - 1, height, nullptr), path);
    }
    // Merges come before the cells: worksheet_merge_range writes an empty top-left cell and blanks
    // in the rest of the range, and the cells written below then put their values over them. In
    // the other order the merge would wipe the values.
    for (const Range& m : sheet.merges()) {
        const Style topLeft = sheet.cell(m.first).style;
        check(worksheet_merge_range(ws, m.first.row - 1, m.first.column - 1, m.last.row - 1,
                                    m.last.column - 1, "", formats.get(topLeft)),
              path);
    }
    for (const auto& [row, cells] : rows) {
        for (const auto& c : cells) {
            writeCell(ws, formats, row - 1, static_cast<lxw_col_t>(c.column - 1), c,
                      styles[c.style], path);
        }
    }
}

} // namespace

namespace {

// The library prints numbers, widths and margins with the C library's printf,
// which follows the process locale: under a Spanish one every number would be
// written with a decimal comma, and spreadsheet programs refuse such a file.
// The thread that writes uses the C locale meanwhile; the rest of the program
// keeps its own.
class CNumbersOnThisThread {
public:
    CNumbersOnThisThread() {
#ifdef _WIN32
        // The thread gets a locale of its own before setlocale is called, which would otherwise
        // change the whole process.
        previousMode_ = _configthreadlocale(_ENABLE_PER_THREAD_LOCALE);
        if (const char* now = std::setlocale(LC_NUMERIC, nullptr)) {
            // Copied at once, since the next setlocale may overwrite the text returned.
            previous_ = now;
        }
        std::setlocale(LC_NUMERIC, "C");
#else
        // A null c_ tells the destructor that there is nothing to restore.
        c_ = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        if (c_) {
            previous_ = uselocale(c_);
        }
#endif
    }
    ~CNumbersOnThisThread() {
#ifdef _WIN32
        // Undone in reverse: first the locale, while it still belongs to this thread alone, and
        // then the mode.
        std::setlocale(LC_NUMERIC, previous_.c_str());
        _configthreadlocale(previousMode_);
#else
        if (c_) {
            // The thread has to leave the locale before it is freed.
            uselocale(previous_);
            freelocale(c_);
        }
#endif
    }
    // A copy would restore the locale a second time and free it twice.
    CNumbersOnThisThread(const CNumbersOnThisThread&) = delete;
    CNumbersOnThisThread& operator=(const CNumbersOnThisThread&) = delete;

private:
#ifdef _WIN32
    int previousMode_ = 0;
    std::string previous_ = "C";
#else
    locale_t c_ = nullptr;
    locale_t previous_ = nullptr;
#endif
};

// The workbook the library wrote whole to `scratch`, beside its target,
// made durable and put in its place in one step.
void putWorkbook(const QString& scratch, const QFileInfo& target, const QString& path) {
    try {
        fs::putInPlace(scratch, target.absoluteFilePath());
    } catch (const fs::WriteError& e) {
        failWrite(path, e.reason());
    }
}

} // namespace

// A workbook written as it is filled: the library keeps one row of each
// sheet and writes the others to its scratch files.
struct WorkbookWriter::Stream {
    QString path; // the workbook's own file
    QString scratch;
    lxw_workbook* wb = nullptr;
    std::unique_ptr<Formats> formats;
    // Set when the library is told to close wb, which frees it. It keeps the destructor from
    // freeing wb again and stream() from giving it out for more rows.
    bool closed = false;
    QString lost; // why rows given to the library did not reach its file

    lxw_worksheet* addWorksheet(const QString& name) const {
        // The library makes the sheet's file of rows here: errno says why
        // it could not.
        errno = 0;
        lxw_worksheet* ws = workbook_add_worksheet(wb, name.toUtf8().constData());
        if (!ws) {
            failWrite(path, errno != 0 ? fs::writeProblem(errno) : u"no hay memoria"_s);
        }
        return ws;
    }
    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    // A book dropped before its save gives back the library's memory and removes its scratch file.
    // formats is destroyed after this body, when its pointers are already dead, so it must not
    // follow them then.
    ~Stream() {
        if (wb && !closed) {
            lxw_workbook_free(wb);
        }
        QFile::remove(scratch);
    }
};

// Opens the library's workbook on first use and gives the same one afterwards. `st` becomes
// stream_ once every step has worked, so a failure on the way is cleaned up by its destructor and
// a later call starts afresh.
WorkbookWriter::Stream& WorkbookWriter::stream() {
    if (stream_) {
        if (stream_->closed) {
            throw SheetError(SheetError::Kind::BadValue, u"El libro ya está grabado."_s);
        }
        return *stream_;
    }
    // The library's files of rows are made beside the workbook's file, as
    // the whole file is: a full temporary folder is no matter, and a full
    // disk there is said of the book.
    const QFileInfo target(destination_);
    const QString folder = target.absolutePath();
    if (!QFileInfo(folder).isDir()) {
        failWrite(destination_, fs::writeProblem(ENOENT));
    }
    fs::removeLeftovers(folder);
    auto st = std::make_unique<Stream>();
    st->scratch = fs::temporaryBeside(destination_);
    lxw_workbook_options options{};
    // In this mode the library holds just the current row of a sheet, so rows must reach it in
    // ascending order and cannot be revisited. writeOut sorts them for that reason.
    options.constant_memory = LXW_TRUE;
    const QByteArray tempFolder = QFile::encodeName(folder);
    options.tmpdir = const_cast<char*>(tempFolder.constData());
    st->wb = workbook_new_opt(QFile::encodeName(st->scratch).constData(), &options);
    if (!st->wb) {
        failWrite(destination_, u"no hay memoria"_s);
    }
    st->formats = std::make_unique<Formats>(st->wb, destination_);
    st->path = destination_;
    // Sheets added before the stream existed get their worksheets now, in the order they were
    // added; later ones get theirs in addSheet.
    for (const auto& s : sheets_) {
        s->out_ = st->addWorksheet(s->name());
    }
    stream_ = std::move(st);
    return *stream_;
}

// Sheets are held by pointer, so the reference returned stays good when more are added; it dies
// with the book.
SheetWriter& WorkbookWriter::addSheet(const QString& name) {
    if (!isValidSheetName(name)) {
        throw SheetError(SheetError::Kind::BadValue,
                         u"'%1' no es un nombre válido para una hoja."_s.arg(name));
    }
    // Spreadsheets do not tell sheet names apart by letter case, so "Datos" and "DATOS" clash.
    for (const auto& s : sheets_) {
        if (s->name().compare(name, Qt::CaseInsensitive) == 0) {
            throw SheetError(SheetError::Kind::BadValue,
                             u"Ya hay una hoja llamada '%1'."_s.arg(name));
        }
    }
    sheets_.push_back(std::unique_ptr<SheetWriter>(new SheetWriter(name, *this)));
    if (stream_) {
        sheets_.back()->out_ = stream_->addWorksheet(name);
    }
    return *sheets_.back();
}

WorkbookWriter::~WorkbookWriter() = default;

// Hands over the complete rows not yet written, from written_ to complete_ - 1, and drops their
// cells from memory.
void SheetWriter::writeOut() {
    if (written_ >= complete_) {
        return;
    }
    WorkbookWriter::Stream& st = book_->stream();
    const CNumbersOnThisThread cNumbers;
    const int end = complete_;
    // The library writes the rows to its file without a word of a failure:
    // the file is asked after them.
    errno = 0;
    // In row order, the rows with cells, a height or a merge.
    std::vector<int> order;
    // Rows already written were taken out of rows_, so this starts at its beginning. heights_
    // keeps its entries and has to start from written_.
    for (auto r = rows_.begin(); r != rows_.end() && r->first < end; ++r) {
        order.push_back(r->first);
    }
    for (auto h = heights_.lower_bound(written_); h != heights_.end() && h->first < end; ++h) {
        order.push_back(h->first);
    }
    for (const Range& m : merges_) {
        // A merge can begin in an earlier block or go on into a later one, and just its part in
        // this block counts. With written_ 1025 and end 2049, a merge over rows 1000 to 1030 adds
        // rows 1025 to 1030.
        for (int r = std::max(m.first.row, written_); r <= std::min(m.last.row, end - 1); ++r) {
            order.push_back(r);
        }
    }
    // A row can come from several of the three sources, but the library must get it once and in
    // ascending order.
    std::sort(order.begin(), order.end());
    order.erase(std::unique(order.begin(), order.end()), order.end());
    // One style index for each merge, kept between calls because the first row of a merge and its
    // later rows can fall in different blocks. Merges are added at the end, so the positions stay
    // matched.
    mergeStyles_.resize(static_cast<size_t>(merges_.size()));
    for (const int r : order) {
        if (const auto h = heights_.find(r); h != heights_.end()) {
            check(worksheet_set_row(out_, lxw_row_t(r - 1), h->second, nullptr), st.path);
        }
        Row cells;
        // Moves the row out of rows_, so its memory goes at the end of this turn. A row known just
        // by its height or a merge starts with no cells.
        if (auto kept = rows_.extract(r)) {
            cells = std::move(kept.mapped());
        }
        // A merged range's cells without a value of their own take its
        // top-left cell's style, as when the whole workbook is written at once.
        for (qsizetype i = 0; i < merges_.size(); ++i) {
            const Range& m = merges_[i];
            if (r < m.first.row || r > m.last.row) {
                continue;
            }
            if (r == m.first.row) {
                const auto topLeft = std::find_if(cells.begin(), cells.end(), [&](const Slot& c) {
                    return c.column == m.first.column;
                });
                mergeStyles_[size_t(i)] = topLeft != cells.end() ? topLeft->style : 0;
                // The library lists the range for the file as its own merge
                // does, without the cells it would write out of row order.
                auto* range = static_cast<lxw_merged_range*>(calloc(1, sizeof(lxw_merged_range)));
                if (!range) {
                    failWrite(st.path, u"no hay memoria"_s);
                }
                range->first_row = lxw_row_t(m.first.row - 1);
                range->last_row = lxw_row_t(m.last.row - 1);
                range->first_col = lxw_col_t(m.first.column - 1);
                range->last_col = lxw_col_t(m.last.column - 1);
                // The worksheet takes the range over and releases it with free, which is why it
                // comes from calloc. The count has to be raised by hand, since the library's own
                // merge call is not used.
                STAILQ_INSERT_TAIL(out_->merged_ranges, range, list_pointers);
                ++out_->merged_range_count;
            }
            // Fills the gaps of the merge in this row and keeps the cells sorted: for columns 2 to
            // 4 with a slot at 3, slots are added at 2 and 4. A cell with a slot keeps its own
            // value and style.
            for (int c = m.first.column; c <= m.last.column; ++c) {
                const auto col = static_cast<quint16>(c);
                const auto at = std::lower_bound(
                    cells.begin(), cells.end(), col,
                    [](const Slot& s, quint16 column) { return s.column < column; });
                if (at == cells.end() || at->column != col) {
                    cells.insert(at, Slot{.column = col,
                                          .kind = CellContent::Kind::Empty,
                                          .style = mergeStyles_[size_t(i)],
                                          .number = 0,
                                          .text = {}});
                }
            }
        }
        for (const Slot& c : cells) {
            writeCell(out_, *st.formats, lxw_row_t(r - 1), static_cast<lxw_col_t>(c.column - 1), c,
                      styles_[c.style], st.path);
        }
    }
    // Moved on before the file is checked, because the library has these rows now and must not be
    // given them again.
    written_ = end;
    FILE* rowsFile = out_->optimize_tmpfile;
    // fflush brings out a failure in what was still buffered, such as a full disk; ferror reports
    // a write that failed earlier in the block.
    if (rowsFile && (std::fflush(rowsFile) != 0 || std::ferror(rowsFile))) {
        // The book lacks those rows for good: a later save is refused too.
        st.lost = fs::writeProblem(errno != 0 ? errno : EIO);
        failWrite(st.path, st.lost);
    }
}

// A book whose rows have begun to go out is finished from its stream. One still wholly in memory
// is written in one go, which leaves its sheets as they were, so it can be saved again.
void WorkbookWriter::save(const QString& path) const {
    const QFileInfo target(path);
    // A book made for one file goes to that file alone, as its rows may already lie in scratch
    // files beside it.
    if (!destination_.isEmpty() && target.absoluteFilePath() != destination_) {
        throw SheetError(SheetError::Kind::BadValue,
                         u"El libro se graba en %1."_s.arg(QDir::toNativeSeparators(destination_)));
    }
    if (!target.absoluteDir().exists()) {
        failWrite(path, u"la carpeta no existe"_s);
    }
    if (stream_) {
        if (!stream_->lost.isEmpty()) {
            failWrite(path, stream_->lost);
        }
        if (!stream_->closed) {
            for (const auto& s : sheets_) {
                // Completes every row, so writeOut hands over what is left, down to a last block
                // of fewer than 1024 rows.
                s->complete_ = kMaxRows + 1;
                s->writeOut();
            }
            const CNumbersOnThisThread cNumbers;
            for (const auto& s : sheets_) {
                // Widths and page setup are taken at this point, so they can change until the save
                // even though rows have gone out.
                setUp(s->out_, *s, s->widths_, path);
            }
            // Set before the call: the library frees wb even when closing fails, and the
            // destructor would otherwise free it again.
            stream_->closed = true;
            closeWorkbook(stream_->wb, path);
        }
        putWorkbook(stream_->scratch, target, path);
        return;
    }
    // The library writes the workbook by its name into a scratch file beside
    // its target, as every file is written, so a full disk never leaves half
    // a workbook under its name; it then takes the name in one step.
    const QString scratchFolder = target.absolutePath();
    fs::removeLeftovers(scratchFolder);
    const QString scratch = fs::temporaryBeside(target.absoluteFilePath());
    // Outlives the block below, so the scratch file is removed after the library has closed it,
    // however the function is left.
    struct Cleanup {
        QString file;
        ~Cleanup() { QFile::remove(file); }
    } cleanup{scratch};

    {
        // Lasts to the end of the block and so covers closeWorkbook, where the library prints the
        // sheets.
        const CNumbersOnThisThread cNumbers;
        lxw_workbook_options options{};
        const QByteArray tempFolder = QFile::encodeName(scratchFolder);
        options.tmpdir = const_cast<char*>(tempFolder.constData());
        lxw_workbook* wb = workbook_new_opt(QFile::encodeName(scratch).constData(), &options);
        if (!wb) {
            failWrite(path, u"no hay memoria"_s);
        }
        try {
            Formats formats(wb, path);
            if (sheets_.empty()) {
                // A spreadsheet file needs at least one sheet, so a book with none gets an empty
                // one.
                workbook_add_worksheet(wb, "Hoja1");
            }
            for (const auto& s : sheets_) {
                writeSheet(wb, formats, *s, s->rows_, s->styles_, s->widths_, s->heights_, path);
            }
        } catch (...) {
            // Closing is the way the workbook is freed here. Its result is ignored so that the
            // first error is the one reported, and whatever file it makes is removed by cleanup.
            workbook_close(wb);
            throw;
        }
        closeWorkbook(wb, path);
    }

    // Reached after the library has closed the file without an error, so a half-written one does
    // not take the target's name.
    putWorkbook(scratch, target, path);
}

} // namespace sheet
