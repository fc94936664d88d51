// .xlsx workbooks: the zip container through libzip, the parts through
// QXmlStreamReader. Only what a reader of cell values needs is taken: sheet
// names, shared strings, cell values, the number formats that make a number a
// date, bold/italic/size, column widths and merged ranges.
#include "platform/sheet/Readers.h"

#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace sheet::detail {

namespace {

// No part of a workbook we read comes near this; a larger one is refused
// rather than filling the memory (a zip bomb).
constexpr zip_uint64_t kMaxPartSize = 256ull * 1024 * 1024;

// Owns the zip handle and hands out whole parts as bytes. Failures are reported with the shown
// name, not the path that was opened.
class Archive {
public:
    Archive(const QString& path, const QString& shown) : shown_(shown) {
        int error = 0;
        zip_ = zip_open(path.toUtf8().constData(), ZIP_RDONLY, &error);
        if (!zip_) {
            // These errors mean the file could not be opened or read at all. Anything else, such
            // as a file that is no zip, counts as damaged.
            if (error == ZIP_ER_OPEN || error == ZIP_ER_NOENT || error == ZIP_ER_READ) {
                fail(SheetError::Kind::NotFound, shown);
            }
            fail(SheetError::Kind::Damaged, shown);
        }
    }
    ~Archive() {
        if (zip_) {
            // Discarding closes the archive without writing to the file.
            zip_discard(zip_);
        }
    }
    // A copy would hold the same zip_ and discard it a second time.
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool has(const QString& name) const { return locate(name) >= 0; }

    // The part's bytes; an absent part gives nothing.
    QByteArray read(const QString& name) const {
        const zip_int64_t index = locate(name);
        if (index < 0) {
            return {};
        }
        zip_stat_t st;
        zip_stat_init(&st);
        // The size sets the buffer's length below, so an entry whose size libzip does not report
        // is refused.
        if (zip_stat_index(zip_, static_cast<zip_uint64_t>(index), 0, &st) != 0 ||
            !(st.valid & ZIP_STAT_SIZE)) {
            fail(SheetError::Kind::Damaged, shown_, name);
        }
        // Has to stand before the buffer is allocated, since st.size comes from the file.
        if (st.size > kMaxPartSize) {
            fail(SheetError::Kind::Damaged, shown_, name);
        }
        zip_file_t* f = zip_fopen_index(zip_, static_cast<zip_uint64_t>(index), 0);
        if (!f) {
            fail(SheetError::Kind::Damaged, shown_, name);
        }
        QByteArray data(static_cast<qsizetype>(st.size), Qt::Uninitialized);
        const zip_int64_t got = zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        // The buffer starts uninitialized, so a short read would leave stray bytes at its end.
        if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) {
            fail(SheetError::Kind::Damaged, shown_, name);
        }
        return data;
    }

private:
    zip_int64_t locate(const QString& name) const {
        // Ignoring case lets a relationship target find its entry when the two are spelled with
        // different capitals.
        return zip_name_locate(zip_, name.toUtf8().constData(), ZIP_FL_NOCASE);
    }
    zip_t* zip_ = nullptr;
    QString shown_;
};

// The attribute by local name, whatever its namespace prefix.
QString attr(const QXmlStreamReader& x, QStringView name) {
    // The local name of r:id is id, so asking for "id" finds it on a sheet element, while sheetId
    // does not match. A missing attribute and an empty one both come back as an empty string.
    for (const QXmlStreamAttribute& a : x.attributes()) {
        if (a.name() == name) {
            return a.value().toString();
        }
    }
    return {};
}

// A part path relative to the folder of `base` ("xl/workbook.xml").
QString resolvePart(const QString& base, const QString& target) {
    // A leading slash counts from the root of the package. Entry names in the zip carry no such
    // slash, so it is dropped.
    if (target.startsWith(u'/')) {
        return target.mid(1);
    }
    // Drops the file name and keeps the folders: base "xl/workbook.xml" with target
    // "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml", and "../a.xml" gives "a.xml". A
    // ".." beyond the root is ignored.
    QStringList parts =
        base.section(u'/', 0, -2, QString::SectionSkipEmpty).split(u'/', Qt::SkipEmptyParts);
    for (const QString& p : target.split(u'/', Qt::SkipEmptyParts)) {
        if (p == u"..") {
            if (!parts.isEmpty()) {
                parts.removeLast();
            }
        } else if (p != u".") {
            parts << p;
        }
    }
    return parts.join(u'/');
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". Without a slash lastIndexOf returns -1, so
// the folder is empty and the whole name follows "_rels/".
QString relsOf(const QString& part) {
    const qsizetype slash = part.lastIndexOf(u'/');
    return part.left(slash + 1) + u"_rels/"_s + part.mid(slash + 1) + u".rels"_s;
}

// The type is compared by its ending, so the namespace in front of it does not matter. The target
// is kept as written and must go through resolvePart before it names a part.
struct Relationship {
    QString type;
    QString target;
};

// Reads the workbook part first, then shared strings and styles, then the sheets. Cells refer to
// strings_ and xfs_ by index, so both lists must be complete before readSheet runs. The Archive is
// held by reference and must outlive the parser.
class Parser {
public:
    Parser(const Archive& zip, const QString& shown) : zip_(zip), shown_(shown) {}

    QList<Sheet> run() {
        const QString book = workbookPart();
        const QHash<QString, Relationship> rels = relationships(book);
        struct Entry {
            QString name;
            QString part;
        };
        // Keeps the sheets in the order of the workbook part; the relationships sit in a hash,
        // which has no useful order.
        QList<Entry> entries;
        {
            QXmlStreamReader x(zip_.read(book));
            bool isWorkbook = false;
            while (!x.atEnd()) {
                if (x.readNext() != QXmlStreamReader::StartElement) {
                    continue;
                }
                // The root element decides: if the first element is not workbook, the loop ends
                // and the file is refused as no workbook.
                if (x.name() == u"workbook") {
                    isWorkbook = true;
                } else if (!isWorkbook) {
                    break;
                } else if (x.name() == u"workbookPr") {
                    const QString d = attr(x, u"date1904");
                    date1904_ = d == u"1" || d == u"true";
                } else if (x.name() == u"sheet") {
                    // An unknown id gives a Relationship with an empty type. Such a sheet is left
                    // out, as are chart sheets and other kinds that are not worksheets.
                    const auto r = rels.value(attr(x, u"id"));
                    if (r.type.endsWith(u"/worksheet")) {
                        entries.append({attr(x, u"name"), resolvePart(book, r.target)});
                    }
                }
            }
            check(x, book);
            if (!isWorkbook) {
                fail(SheetError::Kind::NotWorkbook, shown_);
            }
        }
        // The order of the hash does not matter here, because strings and styles do not depend on
        // each other. A workbook without either relationship is accepted and leaves that list
        // empty.
        for (const Relationship& r : rels) {
            if (r.type.endsWith(u"/sharedStrings")) {
                readStrings(resolvePart(book, r.target));
            } else if (r.type.endsWith(u"/styles")) {
                readStyles(resolvePart(book, r.target));
            }
        }
        QList<Sheet> sheets;
        for (const Entry& e : entries) {
            sheets.append(readSheet(e.name, e.part));
        }
        return sheets;
    }

private:
    // One entry for each xf of cellXfs. Its position in xfs_ is the number a cell gives in its s
    // attribute.
    struct Xf {
        bool date = false;
        CellFormat format;
    };

    void check(const QXmlStreamReader& x, const QString& part) const {
        if (x.hasError()) {
            fail(SheetError::Kind::Damaged, shown_, part);
        }
    }

    // Follows the package's root relationships to the workbook, and tries the usual path when they
    // name none.
    QString workbookPart() const {
        const auto rels = relationships(QString());
        for (const Relationship& r : rels) {
            if (r.type.endsWith(u"/officeDocument")) {
                // Root relationships count from the top of the package, hence the empty base.
                return resolvePart(QString(), r.target);
            }
        }
        if (zip_.has(u"xl/workbook.xml"_s)) {
            return u"xl/workbook.xml"_s;
        }
        fail(SheetError::Kind::NotWorkbook, shown_);
    }

    QHash<QString, Relationship> relationships(const QString& part) const {
        const QString name = part.isEmpty() ? u"_rels/.rels"_s : relsOf(part);
        QHash<QString, Relationship> rels;
        QXmlStreamReader x(zip_.read(name));
        while (!x.atEnd()) {
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == u"Relationship") {
                rels.insert(attr(x, u"Id"), {attr(x, u"Type"), attr(x, u"Target")});
            }
        }
        // An absent part is read as empty bytes, which the XML reader reports as a premature end.
        // That means no relationships here, so this error is let through and other errors are
        // damage.
        if (x.hasError() && x.error() != QXmlStreamReader::PrematureEndOfDocumentError) {
            fail(SheetError::Kind::Damaged, shown_, name);
        }
        return rels;
    }

    // The text of a string item (<si> or <is>): its <t> elements joined,
    // phonetic runs left out. The reader stands on the item's start.
    static QString itemText(QXmlStreamReader& x) {
        QString text;
        // Copied to a string because the view from name() does not stay valid once the reader
        // moves on.
        const QString end = x.name().toString();
        int skip = 0;
        while (!x.atEnd()) {
            const auto token = x.readNext();
            if (token == QXmlStreamReader::StartElement) {
                if (x.name() == u"rPh") {
                    ++skip;
                } else if (x.name() == u"t" && skip == 0) {
                    // readElementText also consumes the closing tag of the t element. Rich text
                    // has several runs, each with its own t: "Hel" and "lo" become "Hello".
                    text += x.readElementText();
                }
            } else if (token == QXmlStreamReader::EndElement) {
                if (x.name() == u"rPh") {
                    --skip;
                } else if (x.name() == end) {
                    break;
                }
            }
        }
        return text;
    }

    void readStrings(const QString& part) {
        QXmlStreamReader x(zip_.read(part));
        while (!x.atEnd()) {
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == u"si") {
                // An empty item is appended too; skipping it would shift the index of every string
                // after it.
                strings_.append(itemText(x));
            }
        }
        check(x, part);
    }

    static bool isDateFormat(int id, const QString& code) {
        // Built-in ids in these ranges are dates or times without a look at the code, which the
        // file often does not contain.
        if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
            (id >= 50 && id <= 58)) {
            return true;
        }
        if (code.isEmpty()) {
            return false;
        }
        // Quoted texts, escaped characters and bracketed colours or
        // conditions say nothing of dates; [h] and [mm] do.
        static const QRegularExpression noise(
            u"\"[^\"]*\"|\\\\.|_.|\\*.|\\[(?![hms]+\\])[^\\]]*\\]"_s,
            QRegularExpression::CaseInsensitiveOption);
        // In "[Red]0.00" the d of the colour would pass for a day, but the noise pattern removes
        // the bracket and "0.00" is left, a plain number. "[h]:mm" keeps its bracket and counts as
        // a time.
        QString bare = code;
        bare.remove(noise);
        // The first section decides (positive numbers).
        bare = bare.section(u';', 0, 0);
        static const QRegularExpression dateLetters(u"[dmyhs]"_s,
                                                    QRegularExpression::CaseInsensitiveOption);
        return bare.contains(dateLetters) && !bare.contains(u"General"_s, Qt::CaseInsensitive);
    }

    // Works in one pass: an xf looks up its number format and font while it is read, so numFmts
    // and fonts have to come before cellXfs in the part.
    void readStyles(const QString& part) {
        QHash<int, QString> codes;
        struct Font {
            bool bold = false, italic = false;
            double size = 0;
        };
        QList<Font> fonts;
        QXmlStreamReader x(zip_.read(part));
        // Names the list the reader is in. xf also occurs in cellStyleXfs and font in dxfs;
        // counting those would shift the indexes that cells and xf entries refer to.
        QString section;
        while (!x.atEnd()) {
            const auto token = x.readNext();
            if (token == QXmlStreamReader::EndElement &&
                (x.name() == u"fonts" || x.name() == u"cellXfs" || x.name() == u"numFmts")) {
                section.clear();
                continue;
            }
            if (token != QXmlStreamReader::StartElement) {
                continue;
            }
            const auto name = x.name();
            if (name == u"fonts" || name == u"cellXfs" || name == u"numFmts" ||
                name == u"cellStyleXfs" || name == u"dxfs") {
                section = name.toString();
            } else if (name == u"numFmt" && section == u"numFmts") {
                codes.insert(attr(x, u"numFmtId").toInt(), attr(x, u"formatCode"));
            } else if (name == u"font" && section == u"fonts") {
                fonts.append(Font{});
            } else if (section == u"fonts" && !fonts.isEmpty()) {
                // An element without val, such as a bare b, switches the property on; val="0"
                // switches it off.
                const QString val = attr(x, u"val");
                const bool on = val.isEmpty() || val == u"1" || val == u"true";
                if (name == u"b") {
                    fonts.last().bold = on;
                } else if (name == u"i") {
                    fonts.last().italic = on;
                } else if (name == u"sz") {
                    fonts.last().size = val.toDouble();
                }
            } else if (name == u"xf" && section == u"cellXfs") {
                const int id = attr(x, u"numFmtId").toInt();
                const int fontId = attr(x, u"fontId").toInt();
                Xf xf;
                xf.date = isDateFormat(id, codes.value(id));
                // A code from the file wins over the built-in one for the same id.
                xf.format.numberFormat = codes.value(id, id == 0 ? u"General"_s : builtin(id));
                // A missing fontId reads as 0 and takes the first font. An index outside the list
                // leaves the font properties at their defaults.
                if (fontId >= 0 && fontId < fonts.size()) {
                    xf.format.bold = fonts[fontId].bold;
                    xf.format.italic = fonts[fontId].italic;
                    xf.format.fontSize = fonts[fontId].size;
                }
                xfs_.append(xf);
            }
        }
        check(x, part);
    }

    // Codes for built-in ids that the file does not spell out; an id not listed gives General.
    static QString builtin(int id) {
        static const QHash<int, QString> known{{1, u"0"_s},           {2, u"0.00"_s},
                                               {3, u"#,##0"_s},       {4, u"#,##0.00"_s},
                                               {9, u"0%"_s},          {10, u"0.00%"_s},
                                               {14, u"dd/mm/yyyy"_s}, {20, u"h:mm"_s},
                                               {21, u"h:mm:ss"_s},    {22, u"dd/mm/yyyy h:mm"_s},
                                               {49, u"@"_s}};
        return known.value(id, u"General"_s);
    }

    // Turns the raw text of a cell into a value by its t attribute. An absent or unlisted type is
    // read as a number, and the style then decides whether that number is a date.
    Value cellValue(const QString& type, const QString& v, const QString& inline_, int style,
                    bool hasV) const {
        // Stands before the test of hasV, because an inline string keeps its text in an is element
        // and has no v.
        if (type == u"inlineStr") {
            return Value::text(inline_);
        }
        if (!hasV) {
            return {};
        }
        if (type == u"s") {
            bool ok = false;
            const int i = v.toInt(&ok);
            // The text of such a cell is an index into strings_. One outside the list is damage,
            // as there is no text to show for it.
            if (!ok || i < 0 || i >= strings_.size()) {
                fail(SheetError::Kind::Damaged, shown_);
            }
            return Value::text(strings_[i]);
        }
        if (type == u"str") {
            return Value::text(v);
        }
        if (type == u"b") {
            return Value::boolean(v.trimmed() == u"1");
        }
        if (type == u"e") {
            return Value::error(v);
        }
        if (type == u"d") {
            // The first 19 characters hold date and time; fractions of a second and a zone are cut
            // off. "2024-01-31T12:00:00Z" becomes 45322.5. Text that is no date stays text.
            QDateTime dt = QDateTime::fromString(v.left(19), Qt::ISODate);
            if (!dt.isValid()) {
                dt = QDateTime(QDate::fromString(v.left(10), Qt::ISODate), QTime(0, 0));
            }
            if (!dt.isValid()) {
                return Value::text(v);
            }
            // Counted from a calendar date, so the 1904 shift below does not apply.
            return Value::date(QDate(1899, 12, 30).daysTo(dt.date()) +
                               dt.time().msecsSinceStartOfDay() / 86400000.0);
        }
        bool ok = false;
        double n = v.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(n)) {
            fail(SheetError::Kind::Damaged, shown_);
        }
        if (style >= 0 && style < xfs_.size() && xfs_[style].date) {
            // Workbooks with the 1904 system count from 1904-01-01, which is day 1462 counted from
            // 1899-12-30. Their day 0 thus becomes 1462, and all readers deliver the same count.
            if (date1904_) {
                n += 1462;
            }
            return Value::date(n);
        }
        return Value::number(n);
    }

    Sheet readSheet(const QString& name, const QString& part) {
        Sheet sheet(name);
        if (!zip_.has(part)) {
            fail(SheetError::Kind::Damaged, shown_, part);
        }
        QXmlStreamReader x(zip_.read(part));
        // The position carries over between elements, since the r attribute may be left out: after
        // row 3 a row without r is row 4, and after cell C5 a cell without r is D5.
        int row = 0;
        int column = 0;
        while (!x.atEnd()) {
            if (x.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            const auto el = x.name();
            if (el == u"row") {
                const QString r = attr(x, u"r");
                // Text that is no number converts to 0 and is refused by the range test below.
                row = r.isEmpty() ? row + 1 : r.toInt();
                column = 0;
                if (row < 1 || row > kMaxRows) {
                    fail(SheetError::Kind::Damaged, shown_, part);
                }
            } else if (el == u"c") {
                const QString ref = attr(x, u"r");
                if (ref.isEmpty()) {
                    ++column;
                } else {
                    const auto at = parseCell(ref);
                    if (!at) {
                        fail(SheetError::Kind::Damaged, shown_, part);
                    }
                    // The reference of the cell wins over the number of the row around it.
                    row = at->row;
                    column = at->column;
                }
                // row is still 0 when a cell without a reference stands before any row.
                if (row < 1 || column < 1 || column > kMaxColumns) {
                    fail(SheetError::Kind::Damaged, shown_, part);
                }
                const QString type = attr(x, u"t");
                const QString s = attr(x, u"s");
                const int style = s.isEmpty() ? 0 : s.toInt();
                QString v;
                QString inlineText;
                bool hasV = false;
                // Consumes everything up to the closing tag of the cell, so the outer loop goes on
                // with the next element. Formulas and other children are skipped whole.
                while (!x.atEnd()) {
                    const auto token = x.readNext();
                    if (token == QXmlStreamReader::StartElement) {
                        if (x.name() == u"v") {
                            v = x.readElementText();
                            hasV = true;
                        } else if (x.name() == u"is") {
                            inlineText = itemText(x);
                        } else {
                            x.skipCurrentElement();
                        }
                    } else if (token == QXmlStreamReader::EndElement && x.name() == u"c") {
                        break;
                    }
                }
                const Cell at{row, column};
                // A cell without a value still passes through here with an empty Value, and may
                // get a format below.
                sheet.put(at, cellValue(type, v, inlineText, style, hasV));
                // Style 0 is not stored as a format, yet cellValue still uses its date flag.
                if (style > 0 && style < xfs_.size()) {
                    sheet.putFormat(at, xfs_[style].format);
                }
            } else if (el == u"col") {
                bool okMin = false, okMax = false, okWidth = false;
                const int first = attr(x, u"min").toInt(&okMin);
                const int last = attr(x, u"max").toInt(&okMax);
                const double width = attr(x, u"width").toDouble(&okWidth);
                // Column widths are only looks, so an unusable entry is ignored instead of failing
                // the file. Both ends count: min 2 and max 4 set columns 2, 3 and 4.
                if (okMin && okMax && okWidth && first >= 1 && last <= kMaxColumns) {
                    for (int c = first; c <= last; ++c) {
                        sheet.setColumnWidth(c, width);
                    }
                }
            } else if (el == u"mergeCell") {
                // A range that cannot be parsed is dropped and the rest of the sheet is kept.
                if (const auto r = parseRange(attr(x, u"ref"))) {
                    sheet.addMerge(*r);
                }
            }
        }
        // An XML error also ends the loops above, so one test here covers the whole part. Without
        // it a broken sheet would come back cut short.
        check(x, part);
        return sheet;
    }

    const Archive& zip_;
    QString shown_;
    QStringList strings_;
    QList<Xf> xfs_;
    // Set while the workbook part is read, before any cell value is converted.
    bool date1904_ = false;
};

} // namespace

// The content types part belongs to every package of this format, so a zip without it is refused
// as no workbook. zip is a named local because the Parser keeps a reference to it.
QList<Sheet> readXlsx(const QString& path, const QString& shown) {
    const Archive zip(path, shown);
    if (!zip.has(u"[Content_Types].xml"_s)) {
        fail(SheetError::Kind::NotWorkbook, shown);
    }
    return Parser(zip, shown).run();
}

} // namespace sheet::detail
