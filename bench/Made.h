#pragma once

// What a pass's sides made, read back untimed for the harness to compare
// (benchkit::Pair::layerMade / floorMade): the rows a side wrote, one line
// each, every side's lines laid by the same functions here. And, for a floor whose rows come from
// rules it does not repeat (a flight time, a classification's places and designations), the
// program's own values of those rows, taken once after the program's first run (before the timed
// rounds), for the floor to write as it writes its rows.

#include "bench/harness/Harness.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDataStream>
#include <QHash>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace made {

// A column's value as a dump line shows it: NULL, the number after its
// storage class's letter (i 3, r 2.5, a real with all its digits), the blob
// in hex (x'..') or the text between quotes, so that a value stored with
// another type is a difference.
inline QString value(sqlite3_stmt* s, int c) {
    using namespace Qt::StringLiterals;
    switch (sqlite3_column_type(s, c)) {
    case SQLITE_NULL:
        return u"NULL"_s;
    case SQLITE_INTEGER:
        return u'i' + QString::number(sqlite3_column_int64(s, c));
    case SQLITE_FLOAT:
        return u'r' + QString::number(sqlite3_column_double(s, c), 'g', 17);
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

// Adds the rows of `s` to `lines`, each a line of `head` and its columns'
// values, "|" between them. With `key`, for a table of a million rows, the
// rows that share their first `key` columns are one line: that key, their
// count and a digest of their lines (a list of a million lines held through
// the rounds would slow both sides' allocations).
inline void addRows(QStringList& lines, sqlite3_stmt* s, int key = 0, const QString& head = {}) {
    using namespace Qt::StringLiterals;
    const int n = sqlite3_column_count(s);
    QString l, group;
    QCryptographicHash digest(QCryptographicHash::Sha1);
    qint64 grouped = 0;
    const auto close = [&] {
        if (grouped > 0)
            lines << group + u" rows "_s + QString::number(grouped) + u' ' +
                         QString::fromLatin1(digest.result().toHex());
        digest.reset();
        grouped = 0;
    };
    while (benchkit::step(s) == SQLITE_ROW) {
        l = head;
        qsizetype k = 0; // where the digested columns begin
        for (int c = 0; c < n; ++c) {
            if (c > 0 || !head.isEmpty())
                l += u'|';
            l += value(s, c);
            if (c + 1 == key)
                k = l.size();
        }
        if (key == 0) {
            lines << l;
            continue;
        }
        if (grouped == 0 || QStringView(l).left(k) != group) {
            close();
            group = l.left(k);
        }
        digest.addData(QStringView(l).mid(k).toUtf8());
        ++grouped;
    }
    close();
}

// The rows `sql` gives in `file` (its `?`s bound to `values` in turn), read
// by a connection of its own, one line each (as addRows lays them).
inline QStringList rows(const QString& file, const char* sql, const QStringList& values = {}) {
    benchkit::Plain p(file);
    sqlite3_stmt* s = p.prepare(sql);
    for (int i = 0; i < values.size(); ++i) {
        benchkit::bindText(s, i + 1, values[i]);
    }
    QStringList lines;
    addRows(lines, s);
    sqlite3_finalize(s);
    return lines;
}

// What a side wrote, read back by a connection of its own: the rows each of
// `queries` selects (the touched tables' rows in key order), in turn, as
// addRows lays them (with `key`, grouped on their first `key` columns).
inline QStringList queryRows(const QString& file, std::initializer_list<std::string> queries,
                             int key = 0) {
    benchkit::Plain p(file);
    QStringList lines;
    for (const std::string& sql : queries) {
        sqlite3_stmt* s = p.prepare(sql.c_str());
        addRows(lines, s, key);
        sqlite3_finalize(s);
    }
    return lines;
}

// The rows of race `code` in `file` (its race row, its clubs', its pigeons'
// and its baskets'), in key order, as queryRows gives them.
inline QStringList raceRows(const QString& file, const QString& code) {
    const char* queries[] = {"SELECT * FROM concurso WHERE cocodigo = ?",
                             "SELECT * FROM palclub WHERE pcccodigo = ? ORDER BY pcclub, rowid",
                             "SELECT * FROM coldeta WHERE codigo = ? ORDER BY anilla, rowid",
                             "SELECT * FROM cesta WHERE codigo = ? ORDER BY club, ncesta, rowid"};
    QStringList lines;
    for (const char* sql : queries) {
        lines << rows(file, sql, {code});
    }
    return lines;
}

// What a pass wrote into a table of `file`: its rows as lines of the table's
// name and their values (as addRows lays them), in the order of their values
// (two sides may write the same rows in another order), read through a
// connection of its own opened for the purpose, so neither side finds its
// pages cached by the reading. `columns` names the columns to read (every
// column when empty), `where` the rows (every row when empty).
inline QStringList tableRows(const QString& file, const std::string& table,
                             const std::string& columns, const std::string& where = {}) {
    benchkit::Plain p(file);
    const std::string from = "SELECT " + (columns.empty() ? std::string("*") : columns) + " FROM " +
                             table + (where.empty() ? "" : " WHERE " + where);
    sqlite3_stmt* s = p.prepare(from.c_str());
    const int n = sqlite3_column_count(s);
    sqlite3_finalize(s);
    std::string order;
    for (int i = 1; i <= n; ++i) {
        order += (i > 1 ? ", " : " ORDER BY ") + std::to_string(i);
    }
    s = p.prepare((from + order).c_str());
    QStringList lines;
    addRows(lines, s, 0, QString::fromStdString(table));
    sqlite3_finalize(s);
    return lines;
}

// Every row of each of `tables`, in turn, as tableRows gives them.
inline QStringList tableRows(const QString& file, const std::vector<std::string>& tables) {
    QStringList lines;
    for (const std::string& t : tables) {
        lines << tableRows(file, t, {});
    }
    return lines;
}

// What a side made, as the harness holds it through the rounds: a list of
// more than 20,000 lines as one line per thousand (their numbers, the first
// one's start and a digest of them all, then the lines themselves packed),
// since a list of a million texts held through the rounds slows both sides'
// allocations. Where two blocks differ the harness unpacks them and names
// the first line that differs (unpackBlock).
inline constexpr QChar kPacked = u'\x01'; // between a block's head and its packed lines

inline QStringList inBlocks(const QStringList& lines) {
    using namespace Qt::StringLiterals;
    constexpr qsizetype kBlock = 1000;
    if (lines.size() <= 20 * kBlock)
        return lines;
    QStringList r;
    for (qsizetype i = 0; i < lines.size(); i += kBlock) {
        QCryptographicHash d(QCryptographicHash::Sha1);
        const qsizetype end = std::min(lines.size(), i + kBlock);
        const QStringList block = lines.mid(i, end - i);
        for (const QString& l : block) {
            d.addData(l.toUtf8());
            d.addData("\n");
        }
        QByteArray packed;
        QDataStream out(&packed, QIODevice::WriteOnly);
        out << block;
        r << u"lines %1-%2 from \"%3\": %4"_s.arg(i + 1).arg(end).arg(
                 lines[i].left(60), QString::fromLatin1(d.result().toHex())) +
                 kPacked + QString::fromLatin1(qCompress(packed, 1));
    }
    return r;
}

// A line as a refusal shows it: a block's head without its packed lines.
inline QString blockHead(const QString& line) {
    const qsizetype k = line.indexOf(kPacked);
    return k < 0 ? line : line.left(k);
}

// The numbers of the first and last lines of a block of inBlocks; false for
// any other line.
inline bool blockRange(const QString& line, qsizetype& first, qsizetype& last) {
    using namespace Qt::StringLiterals;
    if (!line.startsWith(u"lines "_s) || !line.contains(kPacked)) {
        return false;
    }
    const qsizetype dash = line.indexOf(u'-');
    bool a = false, b = false;
    first = line.mid(6, dash - 6).toLongLong(&a);
    last = line.mid(dash + 1, line.indexOf(u' ', dash) - dash - 1).toLongLong(&b);
    return a && b;
}

// The lines a block of inBlocks packs.
inline QStringList unpackBlock(const QString& line) {
    QStringList lines;
    QDataStream in(qUncompress(line.mid(line.indexOf(kPacked) + 1).toLatin1()));
    in >> lines;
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
