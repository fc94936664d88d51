// .xls workbooks (BIFF5/8) through FreeXL.
#include "platform/sheet/Readers.h"

#include <QFile>
#include <freexl.h>

using namespace Qt::StringLiterals;

namespace sheet::detail {

namespace {

// Closes the FreeXL handle when readXls is left. A failed open can leave h null, and then there is
// nothing to close.
struct Handle {
    const void* h = nullptr;
    ~Handle() {
        if (h) {
            freexl_close(h);
        }
    }
};

// Gives a date cell as days since 1899-12-30, with the time of day as the fraction: "1900-01-01
// 12:00:00" becomes 2.5. Text that does not parse is kept as a text value, so no cell content is
// lost.
Value dateValue(const char* text, unsigned char type) {
    // FreeXL gives dates as "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or "HH:MM:SS".
    const QString t = QString::fromLatin1(text);
    // A cell holding a time alone keeps this base date, so its day count is 0 and "06:00:00"
    // becomes 0.25.
    QDate date(1899, 12, 30);
    QTime time(0, 0);
    if (type == FREEXL_CELL_TIME) {
        time = QTime::fromString(t, u"HH:mm:ss"_s);
    } else {
        date = QDate::fromString(t.left(10), u"yyyy-MM-dd"_s);
        if (type == FREEXL_CELL_DATETIME) {
            // Position 11 is just past the ten characters of the date and the space. If the time
            // is missing, it parses as invalid and the whole cell falls back to text.
            time = QTime::fromString(t.mid(11, 8), u"HH:mm:ss"_s);
        }
    }
    if (!date.isValid() || !time.isValid()) {
        return Value::text(t);
    }
    const double days = static_cast<double>(QDate(1899, 12, 30).daysTo(date));
    return Value::date(days + time.msecsSinceStartOfDay() / 86400000.0);
}

} // namespace

QList<Sheet> readXls(const QString& path, const QString& shown) {
    Handle file;
    const int rc = freexl_open(QFile::encodeName(path).constData(), &file.h);
    switch (rc) {
    case FREEXL_OK:
        break;
    case FREEXL_FILE_NOT_FOUND:
        // fail must not return: these cases have no break and would run on into the next one.
        fail(SheetError::Kind::NotFound, shown);
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
        fail(SheetError::Kind::NotWorkbook, shown);
    default:
        fail(SheetError::Kind::Damaged, shown);
    }
    unsigned int info = 0;
    if (freexl_get_info(file.h, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK &&
        info == FREEXL_BIFF_OBFUSCATED) {
        fail(SheetError::Kind::Protected, shown);
    }
    unsigned int count = 0;
    if (freexl_get_info(file.h, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) {
        fail(SheetError::Kind::Damaged, shown);
    }
    QList<Sheet> sheets;
    for (unsigned short i = 0; i < count; ++i) {
        const char* name = nullptr;
        // The calls for dimensions and cell values below take no sheet index. They work on the
        // active worksheet, so the selection has to come first.
        if (freexl_get_worksheet_name(file.h, i, &name) != FREEXL_OK ||
            freexl_select_active_worksheet(file.h, i) != FREEXL_OK) {
            fail(SheetError::Kind::Damaged, shown);
        }
        Sheet sheet(QString::fromUtf8(name));
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (freexl_worksheet_dimensions(file.h, &rows, &columns) != FREEXL_OK) {
            fail(SheetError::Kind::Damaged, shown);
        }
        for (unsigned int r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < columns; ++c) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(file.h, r, c, &v) != FREEXL_OK) {
                    fail(SheetError::Kind::Damaged, shown);
                }
                // FreeXL counts rows and columns from 0, Cell from 1: r = 0, c = 2 is stored at
                // row 1, column 3.
                const Cell at{static_cast<int>(r) + 1, c + 1};
                switch (v.type) {
                case FREEXL_CELL_INT:
                    sheet.put(at, Value::number(v.value.int_value));
                    break;
                case FREEXL_CELL_DOUBLE:
                    sheet.put(at, Value::number(v.value.double_value));
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    sheet.put(at, Value::text(QString::fromUtf8(v.value.text_value)));
                    break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    sheet.put(at, dateValue(v.value.text_value, v.type));
                    break;
                // Empty cells and other types put nothing into the sheet.
                default:
                    break;
                }
            }
        }
        sheets.append(sheet);
    }
    return sheets;
}

} // namespace sheet::detail
