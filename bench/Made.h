#pragma once

// What a pass's sides made, read back untimed for the harness to compare
// (benchkit::Pair::layerMade / floorMade): the rows a side wrote, one line
// each. And, for a floor whose rows come from rules it does not repeat (a
// flight time, a classification's places and designations), the program's
// own values of those rows, taken once after the program's first run (before
// the timed rounds), for the floor to write as it writes its rows.

#include "bench/harness/Harness.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <sqlite3.h>
#include <vector>

namespace made {

// A column's value as a dump line shows it: NULL, the number (a real with all
// its digits) or the text between quotes, so that a value stored with
// another type is a difference.
inline QString value(sqlite3_stmt* s, int c) {
    using namespace Qt::StringLiterals;
    switch (sqlite3_column_type(s, c)) {
    case SQLITE_NULL:
        return u"NULL"_s;
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(s, c));
    case SQLITE_FLOAT:
        return QString::number(sqlite3_column_double(s, c), 'g', 17);
    case SQLITE_BLOB:
        return u"x'"_s +
               QString::fromLatin1(QByteArray(static_cast<const char*>(sqlite3_column_blob(s, c)),
                                              sqlite3_column_bytes(s, c))
                                       .toHex()) +
               u'\'';
    default:
        return u'\'' + benchkit::columnText(s, c) + u'\'';
    }
}

// The rows `sql` gives in `file` (its `?`s bound to `values` in turn), one
// line each: the columns' values joined by " | ".
inline QStringList rows(const QString& file, const char* sql, const QStringList& values = {}) {
    using namespace Qt::StringLiterals;
    benchkit::Plain p(file);
    sqlite3_stmt* s = p.prepare(sql);
    for (int i = 0; i < values.size(); ++i) {
        benchkit::bindText(s, i + 1, values[i]);
    }
    QStringList lines;
    const int n = sqlite3_column_count(s);
    QStringList cells;
    while (benchkit::step(s) == SQLITE_ROW) {
        cells.clear();
        for (int c = 0; c < n; ++c) {
            cells << value(s, c);
        }
        lines << cells.join(u" | "_s);
    }
    sqlite3_finalize(s);
    return lines;
}

// Some columns of some rows as a side left them, kept by rowid: a floor binds
// them as it writes each row, so that its rows are the program's where the
// values come from rules only the program has. Only the values are taken:
// the floor still reads what it reads and writes each row itself.
class Kept {
public:
    // Keeps the rows of `sql` in `file`: the rowid first, then the columns
    // kept, its `?`s bound to `values` in turn. Rows kept before stay.
    void keep(const QString& file, const char* sql, const QStringList& values = {}) {
        benchkit::Plain p(file);
        sqlite3_stmt* s = p.prepare(sql);
        for (int i = 0; i < values.size(); ++i) {
            benchkit::bindText(s, i + 1, values[i]);
        }
        columns_ = sqlite3_column_count(s) - 1;
        std::vector<std::pair<qint64, size_t>> added;
        while (benchkit::step(s) == SQLITE_ROW) {
            added.emplace_back(sqlite3_column_int64(s, 0), cells_.size());
            for (int c = 1; c <= columns_; ++c) {
                cells_.push_back(cell(s, c));
            }
        }
        sqlite3_finalize(s);
        rows_.insert(rows_.end(), added.begin(), added.end());
        std::sort(rows_.begin(), rows_.end());
    }
    // Binds the kept columns of `rowid` to `stmt` from parameter `first` on;
    // false when that row was not kept.
    bool bind(sqlite3_stmt* stmt, int first, qint64 rowid) const {
        const auto it = std::lower_bound(rows_.begin(), rows_.end(), std::pair{rowid, size_t(0)});
        if (it == rows_.end() || it->first != rowid) {
            return false;
        }
        for (int c = 0; c < columns_; ++c) {
            const Cell& v = cells_[it->second + size_t(c)];
            const int i = first + c;
            switch (v.type) {
            case SQLITE_INTEGER:
                sqlite3_bind_int64(stmt, i, v.integer);
                break;
            case SQLITE_FLOAT:
                sqlite3_bind_double(stmt, i, v.real);
                break;
            case SQLITE_TEXT: {
                const QByteArray& t = texts_[qsizetype(v.integer)];
                sqlite3_bind_text(stmt, i, t.constData(), int(t.size()), SQLITE_STATIC);
                break;
            }
            default:
                sqlite3_bind_null(stmt, i);
            }
        }
        return true;
    }
    int columns() const { return columns_; }

private:
    struct Cell {
        int type = SQLITE_NULL;
        union {
            qint64 integer = 0;
            double real;
        };
    };
    Cell cell(sqlite3_stmt* s, int c) {
        Cell v;
        v.type = sqlite3_column_type(s, c);
        if (v.type == SQLITE_INTEGER) {
            v.integer = sqlite3_column_int64(s, c);
        } else if (v.type == SQLITE_FLOAT) {
            v.real = sqlite3_column_double(s, c);
        } else if (v.type == SQLITE_TEXT) {
            // The texts a pass writes are few: each kept once.
            const QByteArray t(reinterpret_cast<const char*>(sqlite3_column_text(s, c)),
                               sqlite3_column_bytes(s, c));
            auto id = ids_.constFind(t);
            if (id == ids_.cend()) {
                id = ids_.insert(t, texts_.size());
                texts_ << t;
            }
            v.integer = *id;
        } else {
            v.type = SQLITE_NULL;
        }
        return v;
    }
    int columns_ = 0;
    std::vector<std::pair<qint64, size_t>> rows_; // rowid, first cell
    std::vector<Cell> cells_;
    QList<QByteArray> texts_;
    QHash<QByteArray, qint64> ids_;
};

} // namespace made
