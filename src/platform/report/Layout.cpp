#include "platform/report/Layout.h"

#include "platform/report/MemoryDataSource.h"
#include "platform/report/ReportError.h"
#include "platform/report/ValueFormat.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace report {

namespace {

constexpr double kFooterSize = 7;
constexpr double kRuleWidth = 0.3;
constexpr double kRowRuleWidth = 0.1;

struct Rows {
    QList<QVariantList> values;
    QHash<QString, qsizetype> index; // lower-case field name -> column
};

// Fields, counts and sums as one band sees them: `row` is the band's row (the
// first of its group or page, or the detail row), [begin, end) the rows that
// its counts and sums cover.
class BandContext final : public ExpressionContext {
public:
    BandContext(const Rows& rows, const Request& request, qsizetype row, qsizetype begin,
                qsizetype end)
        : rows_(rows), request_(request), row_(row), begin_(begin), end_(end) {}

    QVariant field(const QString& name) const override {
        if (row_ < 0 || row_ >= rows_.values.size()) {
            return {};
        }
        return rows_.values.at(row_).at(rows_.index.value(name.toLower()));
    }
    QString formula(const QString& name) const override { return request_.formula(name); }
    qint64 count() const override { return end_ - begin_; }
    double sum(const QString& name) const override {
        const qsizetype col = rows_.index.value(name.toLower());
        double total = 0;
        for (qsizetype r = begin_; r < end_; ++r) {
            total += numberOf(rows_.values.at(r).at(col)).value_or(0.0);
        }
        return total;
    }
    qint64 recordNumber() const override { return row_ + 1; }

private:
    const Rows& rows_;
    const Request& request_;
    qsizetype row_;
    qsizetype begin_;
    qsizetype end_;
};

class Run {
public:
    Run(const Template& t, const Request& r, Rows rows)
        : t_(t), request_(r), rows_(std::move(rows)) {
        doc_.templateName = t.name;
        doc_.windowTitle = r.windowTitle;
        doc_.fontFamily = t.fontFamily;
        doc_.pageSize = t.pageSize;
        footerHeight_ =
            bandHeight(t.pageFooter) + t.lineHeightFor(kFooterSize) + Layout::kFooterGap;
        bottom_ = t.pageSize.height() - t.marginBottom - footerHeight_;
        headingHeight_ = t.columns.isEmpty() ? 0 : t.lineHeightFor(headingSize()) + 0.6;
    }

    Document layOut() {
        const qsizetype n = rows_.values.size();
        startPage(0);
        placeBand(t_.title, 0, 0, n);
        if (n == 0) {
            placeHeadings();
        }
        QList<qsizetype> groupStart(t_.groups.size(), 0);
        for (qsizetype r = 0; r < n; ++r) {
            const qsizetype changed = r == 0 ? 0 : firstChangedLevel(r);
            for (qsizetype level = t_.groups.size() - 1; level >= changed && r > 0; --level) {
                placeGroupFooter(level, groupStart[level], r);
            }
            for (qsizetype level = changed; level < t_.groups.size(); ++level) {
                groupStart[level] = r;
                placeGroupHeader(level, r, groupEnd(level, r));
            }
            placeDetail(r);
        }
        for (qsizetype level = t_.groups.size() - 1; level >= 0 && n > 0; --level) {
            placeGroupFooter(level, groupStart[level], n);
        }
        placeBand(t_.summary, 0, 0, n);
        finishPage();
        numberPages();
        return std::move(doc_);
    }

private:
    double headingSize() const { return t_.headingSize > 0 ? t_.headingSize : t_.fontSize; }

    double lineHeight(const LineSpec& l) const {
        return l.height > 0 ? l.height : t_.lineHeightFor(l.size > 0 ? l.size : t_.fontSize);
    }

    double bandHeight(const Band& b) const {
        double h = 0;
        for (const LineSpec& l : b.lines) {
            h += lineHeight(l);
        }
        return h;
    }

    Page& page() { return doc_.pages.last(); }

    void rule(double y, double width) {
        page().lines.append(
            LineItem{t_.marginLeft, y, t_.pageSize.width() - t_.marginRight, y, width});
    }

    const ColumnSpec* column(const QString& field) const {
        for (const ColumnSpec& c : t_.columns) {
            const QStringList f = c.value.fields();
            if (f.size() == 1 && f.first().compare(field, Qt::CaseInsensitive) == 0) {
                return &c;
            }
        }
        return nullptr;
    }

    void placeLines(const Band& band, qsizetype row, qsizetype begin, qsizetype end) {
        const BandContext ctx(rows_, request_, row, begin, end);
        for (const LineSpec& l : band.lines) {
            const double h = lineHeight(l);
            if (l.ruleAbove) {
                rule(y_, kRuleWidth);
            }
            for (const TextSpec& item : l.items) {
                TextItem text;
                if (const ColumnSpec* c = item.column.isEmpty() ? nullptr : column(item.column)) {
                    text.x = t_.marginLeft + c->x + Layout::kCellPadding;
                    text.width = c->width - 2 * Layout::kCellPadding;
                    text.align = c->align;
                } else {
                    text.x = t_.marginLeft + item.x;
                    text.width = item.width > 0 ? item.width : t_.contentWidth() - item.x;
                    text.align = item.align;
                }
                text.y = y_;
                text.height = h;
                text.size = item.size.value_or(l.size > 0 ? l.size : t_.fontSize);
                text.bold = item.bold.value_or(l.bold);
                text.text = item.text.evaluate(ctx);
                page().texts.append(text);
            }
            y_ += h;
            if (l.ruleBelow) {
                rule(y_, kRuleWidth);
            }
        }
    }

    // Places a band, first moving to a new page when it does not fit together
    // with `keepWith` millimetres of what must follow it.
    void placeBand(const Band& band, qsizetype row, qsizetype begin, qsizetype end,
                   double keepWith = 0) {
        if (band.isEmpty()) {
            return;
        }
        if (y_ + bandHeight(band) + keepWith > bottom_ + 1e-6 && bodyStarted_) {
            newPage(row);
        }
        placeLines(band, row, begin, end);
        bodyStarted_ = true;
    }

    // A heading shows formula texts the print passes ("{@Nombre}"), nothing else.
    QString headingText(const QString& heading) const {
        if (!heading.contains(u"{@")) {
            return heading;
        }
        static const QRegularExpression formula(u"\\{@([^}]*)\\}"_s);
        QString out;
        qsizetype from = 0;
        for (auto it = formula.globalMatch(heading); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            out += heading.mid(from, m.capturedStart() - from) + request_.formula(m.captured(1));
            from = m.capturedEnd();
        }
        return out + heading.mid(from);
    }

    void placeHeadings() {
        if (t_.columns.isEmpty()) {
            return;
        }
        rule(y_, kRuleWidth);
        for (const ColumnSpec& c : t_.columns) {
            TextItem text;
            text.x = t_.marginLeft + c.x + Layout::kCellPadding;
            text.y = y_ + 0.3;
            text.width = c.width - 2 * Layout::kCellPadding;
            text.height = headingHeight_ - 0.6;
            text.align = c.align;
            text.size = headingSize();
            text.bold = true;
            text.text = headingText(c.heading);
            page().texts.append(text);
        }
        y_ += headingHeight_;
        rule(y_, kRuleWidth);
        needHeadings_ = false;
    }

    void placeDetail(qsizetype r) {
        const double h = t_.detailHeight();
        const double need = h + (needHeadings_ ? headingHeight_ : 0);
        if (y_ + need > bottom_ + 1e-6 && bodyStarted_) {
            newPage(r);
        }
        if (needHeadings_) {
            placeHeadings();
        }
        const BandContext ctx(rows_, request_, r, r, r + 1);
        for (const ColumnSpec& c : t_.columns) {
            TextItem text;
            text.x = t_.marginLeft + c.x + Layout::kCellPadding;
            text.y = y_;
            text.width = c.width - 2 * Layout::kCellPadding;
            text.height = h;
            text.align = c.align;
            text.size = t_.fontSize;
            text.text = c.value.evaluate(ctx);
            page().texts.append(text);
        }
        y_ += h;
        if (t_.rowLines) {
            rule(y_, kRowRuleWidth);
        }
        bodyStarted_ = true;
        rowsOnPage_ = true;
    }

    void placeGroupHeader(qsizetype level, qsizetype begin, qsizetype end) {
        const GroupSpec& g = t_.groups.at(level);
        if (g.newPage && rowsOnPage_) {
            newPage(begin);
        }
        placeBand(g.header, begin, begin, end, headingHeight_ + t_.detailHeight());
        if (!g.header.isEmpty()) {
            needHeadings_ = true;
        }
    }

    void placeGroupFooter(qsizetype level, qsizetype begin, qsizetype end) {
        placeBand(t_.groups.at(level).footer, begin, begin, end);
    }

    bool sameKey(qsizetype level, qsizetype a, qsizetype b) const {
        const qsizetype col = rows_.index.value(t_.groups.at(level).field.toLower());
        return compareValues(rows_.values.at(a).at(col), rows_.values.at(b).at(col)) == 0;
    }

    qsizetype firstChangedLevel(qsizetype r) const {
        for (qsizetype level = 0; level < t_.groups.size(); ++level) {
            if (!sameKey(level, r - 1, r)) {
                return level;
            }
        }
        return t_.groups.size();
    }

    qsizetype groupEnd(qsizetype level, qsizetype begin) const {
        qsizetype end = begin + 1;
        while (end < rows_.values.size()) {
            for (qsizetype l = 0; l <= level; ++l) {
                if (!sameKey(l, begin, end)) {
                    return end;
                }
            }
            ++end;
        }
        return end;
    }

    void startPage(qsizetype row) {
        doc_.pages.append(Page{});
        pageFirstRow_.append(row);
        y_ = t_.marginTop;
        const bool first = doc_.pages.size() == 1;
        if (!first || t_.pageHeader.firstPage) {
            placeLines(t_.pageHeader, row, 0, rows_.values.size());
        }
        bodyStarted_ = false;
        rowsOnPage_ = false;
        needHeadings_ = true;
    }

    void newPage(qsizetype row) {
        finishPage();
        startPage(row);
    }

    void finishPage() {
        const double footerTop = t_.pageSize.height() - t_.marginBottom - footerHeight_;
        y_ = footerTop;
        placeLines(t_.pageFooter, pageFirstRow_.last(), 0, rows_.values.size());
        y_ += Layout::kFooterGap;
        rule(y_ - 0.5, kRowRuleWidth);
        const double h = t_.lineHeightFor(kFooterSize);
        const double width = t_.contentWidth() / 2;
        page().texts.append(TextItem{t_.marginLeft, y_, width, h,
                                     generatedFooter(request_.generatedAt), Align::Left,
                                     kFooterSize, false});
        page().texts.append(TextItem{t_.marginLeft + width, y_, width, h,
                                     u"Página "_s + TextExpression::pageMark() + u" de "_s +
                                         TextExpression::pagesMark(),
                                     Align::Right, kFooterSize, false});
    }

    void numberPages() {
        const QString total = QString::number(doc_.pages.size());
        for (qsizetype p = 0; p < doc_.pages.size(); ++p) {
            const QString number = QString::number(p + 1);
            for (TextItem& t : doc_.pages[p].texts) {
                if (t.text.contains(TextExpression::pageMark()) ||
                    t.text.contains(TextExpression::pagesMark())) {
                    t.text.replace(TextExpression::pageMark(), number);
                    t.text.replace(TextExpression::pagesMark(), total);
                }
            }
        }
    }

    const Template& t_;
    const Request& request_;
    Rows rows_;
    Document doc_;
    QList<qsizetype> pageFirstRow_;
    double y_ = 0;
    double bottom_ = 0;
    double footerHeight_ = 0;
    double headingHeight_ = 0;
    bool bodyStarted_ = false; // something below the page header: a break may come
    bool rowsOnPage_ = false;  // rows on this page: a newPage group breaks
    bool needHeadings_ = true;
};

// The template with its columns that are empty on every row left out and
// their width shared among the columns that grow.
Template fitColumns(const Template& tmpl, const Request& request, const Rows& rows) {
    const bool grows = std::any_of(tmpl.columns.begin(), tmpl.columns.end(),
                                   [](const ColumnSpec& c) { return c.grow; });
    if (!grows) {
        return tmpl;
    }
    Template t = tmpl;
    double freed = 0;
    t.columns.clear();
    for (const ColumnSpec& c : tmpl.columns) {
        bool empty = c.omitWhenEmpty;
        for (qsizetype r = 0; empty && r < rows.values.size(); ++r) {
            empty = c.value.evaluate(BandContext(rows, request, r, r, r + 1)).trimmed().isEmpty();
        }
        if (empty) {
            freed += c.width;
        } else {
            t.columns.append(c);
        }
    }
    const auto growing = std::count_if(t.columns.begin(), t.columns.end(),
                                       [](const ColumnSpec& c) { return c.grow; });
    double x = 0;
    for (ColumnSpec& c : t.columns) {
        if (c.grow && growing > 0) {
            c.width += freed / double(growing);
        }
        c.x = x;
        x += c.width;
    }
    return t;
}

} // namespace

Document Layout::run(const Template& tmpl, const Request& request, RowSource& source,
                     SelectionFormula selection, const std::function<void(qint64)>& working) {
    Rows rows;
    const QStringList columns = source.columns();
    for (qsizetype i = 0; i < columns.size(); ++i) {
        rows.index.insert(columns.at(i).toLower(), i);
    }
    for (const QString& field : tmpl.fields()) {
        if (!rows.index.contains(field.toLower())) {
            throw ReportError(ReportError::Kind::MissingField,
                              u"La plantilla "_s + tmpl.name + u" usa el campo "_s + field +
                                  u", que no está en la tabla "_s + tmpl.table);
        }
    }
    selection.bind(columns, tmpl.name);
    QVariantList row;
    qint64 read = 0;
    while (source.next(row)) {
        if (working && ++read % kWorkingStep == 0) {
            working(read);
        }
        row.resize(columns.size());
        if (selection.matches(row)) {
            rows.values.append(row);
        }
    }
    const Template fitted = fitColumns(tmpl, request, rows);
    return Run(fitted, request, std::move(rows)).layOut();
}

} // namespace report
