// Finds: the rows a criteria matches are read with one statement (by an index
// where the criteria is a simple equality on a large table) and kept until the
// data changes, so a FindNext loop costs one statement, not one per row.

#include "platform/db/Error.h"
#include "platform/db/JetTokenizer.h"
#include "platform/db/JetTranslator.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetData.h"

#include <algorithm>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace db {

namespace {

// Runs a criteria and moves the recordset to a matching row. The four public calls pass a
// direction to find(), which translates the criteria once per text, gets the matching positions
// from matches() and walks them until fetch() can read one. Positions are indexes into `keys`,
// kept in ascending order in `findCache`, and the directions search that order relative to `pos`.
// afterOwnChange() updates the same cache after a save, given stamps taken just before the change.
enum Direction { First, Next, Previous, Last };

// Below this many rows a scan is as fast as keeping an index up to date.
constexpr qint64 kIndexThreshold = 2000;

// The column of a criteria "name = value", or empty.
QString equalityColumn(const QString& criteria) {
    // Exactly three tokens pass: "code = 5" gives "code", while "5 = code" or "code = 5 AND x = 1"
    // gives an empty name, as does text that cannot be split into tokens.
    QList<jet::Token> t;
    try {
        t = jet::tokenize(criteria);
    } catch (const Error&) {
        return {};
    }
    if (t.size() != 3 || !t[1].isOperator(u"=")) {
        return {};
    }
    if (t[0].kind != jet::TokenKind::Word && t[0].kind != jet::TokenKind::Identifier) {
        return {};
    }
    const auto v = t[2].kind;
    if (v != jet::TokenKind::String && v != jet::TokenKind::Number &&
        v != jet::TokenKind::Parameter) {
        return {};
    }
    return t[0].text;
}

} // namespace

// The map is filled from all the keys on the first call and answers later calls by itself;
// forgetting the keys empties it. A rowid that is not among the keys gives -1.
qint64 RecordsetData::positionOfRowid(qint64 rowid) {
    if (positionOf.isEmpty() && !keys.empty()) {
        positionOf.reserve(qsizetype(keys.size()));
        for (size_t i = 0; i < keys.size(); ++i) {
            positionOf.insert(keys[i], qint64(i));
        }
    }
    return positionOf.value(rowid, -1);
}

// The result refers to the cache's own list, so the next call that misses the cache, or
// afterOwnChange(), changes it under the caller.
const std::vector<qint64>& RecordsetData::matches(const QString& sql, const Params& values,
                                                  Connection::ReadScope* scope) {
    Connection& c = *conn;
    // A criteria with a subquery reads other tables: any change counts.
    const bool wide = sql.contains(u"SELECT"_s, Qt::CaseInsensitive);
    // The values are compared as well as the text: "code = ?" with 5 and then with 6 is read
    // twice. Any criteria containing the letters SELECT, even inside a name, counts as wide, which
    // at worst means reading again more often.
    if (findCache.valid && findCache.sql == sql && findCache.params == values &&
        findCache.wide == wide && findCache.stamp == findStamp(wide)) {
        return findCache.positions;
    }
    // Marked invalid before reading, so an error halfway cannot leave a partial list that passes
    // for a complete one.
    findCache.valid = false;
    findCache.positions.clear();
    auto collect = [&](const QString& statement) {
        Connection::Query q = c.prepare(statement);
        q.bind(values);
        while (q.step()) {
            if (scope) {
                scope->keep();
            }
            const qint64 p = positionOfRowid(sqlite3_column_int64(q.stmt(), 0));
            // The statement looks at the whole table, so it can give rows outside the recordset's
            // own WHERE or added since its keys were read; these are dropped here.
            if (p >= 0) {
                findCache.positions.push_back(p);
            }
        }
    };
    if (findCache.selectOf != sql) {
        findCache.select =
            u"SELECT "_s + aliasSql + u".rowid FROM "_s + fromSql + u" WHERE ("_s + sql + u')';
        findCache.selectOf = sql;
    }
    try {
        collect(findCache.select);
    } catch (const Error& e) {
        // A name the table does not have is reported as a missing parameter. A temporary copy has
        // its computed columns as real ones, so a second try would not help there.
        if (e.number() != Error::FewParameters || temporary) {
            throw;
        }
        // The criteria names a computed column of the select list.
        findCache.positions.clear();
        collect(u"SELECT rid FROM (SELECT "_s + aliasSql + u".rowid AS rid, "_s + listSql +
                u" FROM "_s + fromSql + u") WHERE ("_s + sql + u')');
    }
    // The engine gives rows in whatever order suits it, while the binary searches in find() and
    // afterOwnChange() need ascending positions.
    std::sort(findCache.positions.begin(), findCache.positions.end());
    findCache.valid = true;
    findCache.wide = wide;
    findCache.sql = sql;
    findCache.params = values;
    findCache.stamp = findStamp(wide);
    return findCache.positions;
}

void RecordsetData::afterOwnChange(const Before& before, qint64 position) {
    // A change made through this recordset keeps the find results valid once
    // the changed row itself is checked again.
    Connection& c = *conn;
    // With the cache at stamp 40, a change that began at 40 can be accounted for; one that began
    // at 41 means something else changed in between, and the list is dropped.
    if (!findCache.valid || findCache.stamp != (findCache.wide ? before.all : before.table)) {
        findCache.valid = false;
        return;
    }
    // A negative position tests no row and just moves the stamp on.
    if (position >= 0) {
        auto it =
            std::lower_bound(findCache.positions.begin(), findCache.positions.end(), position);
        const bool listed = it != findCache.positions.end() && *it == position;
        Params values = findCache.params;
        // The rowid goes last because its placeholder follows those of the criteria.
        values << keys[size_t(position)];
        bool member = false;
        {
            Connection::Query q =
                c.prepare(u"SELECT 1 FROM "_s + fromSql + u" WHERE ("_s + findCache.sql +
                          u") AND "_s + aliasSql + u".rowid = ?"_s);
            q.bind(values);
            member = q.step();
        }
        if (member && !listed) {
            // `it` is the first position not below the new one, so the order holds: 6 goes into 2,
            // 5, 9 just before 9.
            findCache.positions.insert(it, position);
        } else if (!member && listed) {
            findCache.positions.erase(it);
        }
    }
    findCache.stamp = findStamp(findCache.wide);
}

bool RecordsetData::find(int direction, const QString& criteria, const Params& values) {
    // With deferred keys only the first row is known, and matches further on would be dropped as
    // unknown.
    ensureKeys();
    // A pending edit or new row is abandoned even when the find then fails or matches nothing.
    mode = Recordset::EditMode::None;
    Connection& c = *conn;
    QString sql = criteriaSql.value(criteria);
    // A criteria the engine cannot read is "Syntax error in expression" (3077).
    auto inCriteria = [](const Error& e) {
        return e.number() == Error::SyntaxError
                   ? Error(Error::SyntaxErrorInCriteria, e.description())
                   : e;
    };
    if (sql.isEmpty()) {
        try {
            sql = jet::translateExpression(criteria,
                                           [&c](const QString& n) { return c.resolveName(n); });
        } catch (const Error& e) {
            throw inCriteria(e);
        }
        // Considered only when a criteria text is first translated by this recordset, and only for
        // a column read straight from the table, since a computed one has no origin to index.
        if (!temporary && !handleReadOnly && size() >= kIndexThreshold) {
            const QString column = equalityColumn(criteria);
            const auto it = byName.constFind(column.toLower());
            if (!column.isEmpty() && it != byName.constEnd() &&
                !columns[it.value()].origin.isEmpty()) {
                c.ensureLookupIndex(table, columns[it.value()].origin);
            }
        }
        criteriaSql.insert(criteria, sql);
    }
    // The matching rows and the row moved onto are read under one lock.
    Connection::ReadScope lectura(c);
    const std::vector<qint64>* found = nullptr;
    try {
        found = &matches(sql, values, &lectura);
    } catch (const Error& e) {
        throw inCriteria(e);
    }
    const std::vector<qint64>& m = *found;
    // `pos` moves only once the row has been read. A match whose row is gone gives false, and the
    // walk goes on to the next one.
    auto tryAt = [this](qint64 p) {
        if (fetch(p)) {
            pos = p;
            noMatch = false;
            return true;
        }
        return false;
    };
    switch (direction) {
    case First:
        for (qint64 p : m) {
            if (tryAt(p)) {
                return true;
            }
        }
        break;
    case Last:
        for (auto it = m.rbegin(); it != m.rend(); ++it) {
            if (tryAt(*it)) {
                return true;
            }
        }
        break;
    case Next:
        // Strictly after the current row: from 5 in 2, 5, 9 it starts at 9, and from -1 at the
        // first match.
        for (auto it = std::upper_bound(m.begin(), m.end(), pos); it != m.end(); ++it) {
            if (tryAt(*it)) {
                return true;
            }
        }
        break;
    case Previous: {
        // Points at the first match not before the current row, so stepping back before each try
        // gives strictly earlier ones: from 5 in 2, 5, 9 that is 2.
        auto it = std::lower_bound(m.begin(), m.end(), pos);
        while (it != m.begin()) {
            --it;
            if (tryAt(*it)) {
                return true;
            }
        }
        break;
    }
    default:
        break;
    }
    // The recordset stays on the row it had before the find.
    noMatch = true;
    return false;
}

bool Recordset::findFirst(const QString& criteria, const Params& params) {
    return d().find(First, criteria, params);
}
bool Recordset::findNext(const QString& criteria, const Params& params) {
    return d().find(Next, criteria, params);
}
bool Recordset::findPrevious(const QString& criteria, const Params& params) {
    return d().find(Previous, criteria, params);
}
bool Recordset::findLast(const QString& criteria, const Params& params) {
    return d().find(Last, criteria, params);
}
// A find that throws leaves this as the find before it set it.
bool Recordset::noMatch() const {
    return d().noMatch;
}

} // namespace db
