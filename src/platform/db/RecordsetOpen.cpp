// Opening a recordset: telling an updatable single-table statement from one
// that joins or aggregates, and building the statements that read its keys and
// its rows.

#include "platform/db/DeferredKeys.h"
#include "platform/db/Error.h"
#include "platform/db/JetTokenizer.h"
#include "platform/db/JetTranslator.h"
#include "platform/db/RecordsetData.h"
#include "platform/db/Schema.h"
#include "platform/db/StoredValue.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace db {

namespace {

thread_local bool tDeferKeys = false;

using jet::Token;
using jet::TokenKind;

constexpr const char16_t* kAggregates[] = {u"COUNT", u"SUM",   u"AVG",    u"MIN", u"MAX", u"FIRST",
                                           u"LAST",  u"STDEV", u"STDEVP", u"VAR", u"VARP"};

bool isAggregate(const Token& t) {
    for (const char16_t* a : kAggregates) {
        if (t.isWord(a)) {
            return true;
        }
    }
    return false;
}

struct Shape {
    bool single = false; // reads one table, no grouping: updatable
    QString table;
    QString alias;
    QString list;                 // select list text (dialect)
    QString rest;                 // FROM ... to the end (dialect)
    QString limit;                // TOP n
    bool orderByPosition = false; // "order by 2": a place in the select list
    bool filtered = false;        // has a WHERE of its own
};

Shape analyse(const QString& sql, const QList<Token>& t) {
    Shape s;
    if (t.isEmpty() || !t.first().isWord(u"SELECT")) {
        return s;
    }
    qsizetype i = 1;
    bool distinct = false;
    for (;;) {
        if (i < t.size() && t[i].isWord(u"DISTINCTROW")) {
            ++i;
        } else if (i < t.size() && t[i].isWord(u"DISTINCT")) {
            distinct = true;
            ++i;
        } else if (i + 1 < t.size() && t[i].isWord(u"TOP") && t[i + 1].kind == TokenKind::Number) {
            s.limit = t[i + 1].text;
            i += 2;
        } else {
            break;
        }
    }
    const qsizetype listStart = i;
    qsizetype from = -1;
    int depth = 0;
    bool aggregate = false;
    for (qsizetype k = listStart; k < t.size(); ++k) {
        const TokenKind kind = t[k].kind;
        if (kind == TokenKind::LeftParen) {
            ++depth;
        } else if (kind == TokenKind::RightParen) {
            --depth;
        } else if (depth == 0 && t[k].isWord(u"FROM")) {
            from = k;
            break;
        } else if (depth == 0 && isAggregate(t[k]) && k + 1 < t.size() &&
                   t[k + 1].kind == TokenKind::LeftParen) {
            aggregate = true;
        } else if (depth == 0 && t[k].isWord(u"INTO")) {
            return s;
        }
    }
    if (from < 0 || from == listStart || from + 1 >= t.size()) {
        return s;
    }
    s.list = sql.mid(t[listStart].position, t[from].position - t[listStart].position);
    s.rest = sql.mid(t[from].position);
    const Token& table = t[from + 1];
    if (distinct || aggregate ||
        (table.kind != TokenKind::Word && table.kind != TokenKind::Identifier)) {
        return s;
    }
    s.table = table.text;
    qsizetype k = from + 2;
    if (k < t.size() && t[k].isWord(u"AS")) {
        ++k;
    }
    if (k < t.size() &&
        (t[k].kind == TokenKind::Identifier ||
         (t[k].kind == TokenKind::Word && !t[k].isWord(u"WHERE") && !t[k].isWord(u"ORDER") &&
          !t[k].isWord(u"GROUP") && !t[k].isWord(u"IN") && !t[k].isWord(u"INNER") &&
          !t[k].isWord(u"LEFT") && !t[k].isWord(u"RIGHT") && !t[k].isWord(u"HAVING") &&
          !t[k].isWord(u"UNION")))) {
        s.alias = t[k].text;
        ++k;
    }
    if (k < t.size() && !t[k].isWord(u"WHERE") && !t[k].isWord(u"ORDER")) {
        return s; // a join, a second table or an outside database
    }
    depth = 0;
    bool inOrder = false;
    for (; k < t.size(); ++k) {
        const TokenKind kind = t[k].kind;
        depth += kind == TokenKind::LeftParen ? 1 : kind == TokenKind::RightParen ? -1 : 0;
        if (depth == 0 && t[k].isWord(u"WHERE")) {
            s.filtered = true;
        } else if (depth == 0 && t[k].isWord(u"ORDER")) {
            inOrder = true;
        } else if (depth == 0 && inOrder && kind == TokenKind::Number && k > 0 &&
                   (t[k - 1].isWord(u"BY") || t[k - 1].kind == TokenKind::Comma)) {
            s.orderByPosition = true;
        }
        if (depth == 0 && (t[k].isWord(u"GROUP") || t[k].isWord(u"HAVING") ||
                           t[k].isWord(u"UNION") || t[k].isWord(u"JOIN"))) {
            return s;
        }
    }
    s.single = true;
    return s;
}

QString text(const char* s) {
    return QString::fromUtf8(s ? s : "");
}

// Whether the engine sorts the rows of `sql` itself (no index gives its
// order): it then reads every row of the table.
bool sortsRows(Connection& c, const QString& sql) {
    sqlite3_stmt* s = nullptr;
    try {
        s = c.prepareOwned(u"EXPLAIN QUERY PLAN "_s + sql);
    } catch (const Error&) {
        return false;
    }
    bool sorts = false;
    while (!sorts && sqlite3_step(s) == SQLITE_ROW) {
        const char* detail = reinterpret_cast<const char*>(sqlite3_column_text(s, 3));
        sorts = detail && std::strstr(detail, "TEMP B-TREE") && std::strstr(detail, "ORDER BY");
    }
    sqlite3_finalize(s);
    return sorts;
}

constexpr qint64 kWindow = 200;
// Rows read with the keys are kept up to this many bytes; past them the keys
// are read alone and the rows as the recordset reaches them.
constexpr size_t kRowsWithKeys = size_t(48) << 20;
// The first read after the keys is short: a recordset opened to look at its
// first row reads little more than that row; a walk soon reads kWindow.
constexpr qint64 kFirstWindow = 8;

} // namespace

void RecordsetData::open() {
    Connection& c = *conn;
    const QString shapeKey = (handleReadOnly ? u"r|"_s : u"w|"_s) + source;
    if (const auto shape = c.knownShape(shapeKey)) {
        static_cast<RecordsetShape&>(*this) = *shape;
        changes = c.changeCounter(table);
        ownChanges = c.tableChanges(table);
        openKeys();
        return;
    }
    const auto resolver = [&c](const QString& n) { return c.resolveName(n); };
    QString sql = source.trimmed();
    while (sql.endsWith(u';')) {
        sql.chop(1);
    }
    QList<Token> tokens = jet::tokenize(sql);
    if (tokens.size() > 1 &&
        (tokens.first().isWord(u"INSERT") || tokens.first().isWord(u"UPDATE") ||
         tokens.first().isWord(u"DELETE") || tokens.first().isWord(u"CREATE") ||
         tokens.first().isWord(u"ALTER") || tokens.first().isWord(u"DROP"))) {
        throw Error(3219, u"Operación no válida: solo una consulta de selección abre un "
                          u"conjunto de registros."_s);
    }
    if (tokens.isEmpty() || !tokens.first().isWord(u"SELECT")) {
        // A table by its name ("socios", "[Asset Items]", "Asset Items").
        QString name = sql;
        if (name.startsWith(u'[') && name.endsWith(u']')) {
            name = name.mid(1, name.size() - 2);
        }
        const QString stored = c.storedTableName(name);
        if (stored.isEmpty()) {
            throw Error(Error::TableNotFound,
                        u"El motor de base de datos no encuentra la tabla o consulta de entrada "
                        u"'%1'. Asegúrese de que existe y que su nombre está escrito "
                        u"correctamente."_s.arg(name));
        }
        sql = u"SELECT * FROM ["_s + stored + u']';
        tokens = jet::tokenize(sql);
    }
    if (tokens.isEmpty() || !tokens.first().isWord(u"SELECT")) {
        throw Error(3219, u"Operación no válida: solo una consulta de selección abre un "
                          u"conjunto de registros."_s);
    }
    const Shape shape = analyse(sql, tokens);
    const QString stored = shape.single ? c.storedTableName(shape.table) : QString();
    QString rest; // FROM ... to the end, translated
    if (!stored.isEmpty()) {
        table = stored;
        tableSql = quoteIdentifier(stored);
        aliasSql = shape.alias.isEmpty() ? tableSql : quoteIdentifier(shape.alias);
        fromSql = tableSql + (shape.alias.isEmpty() ? QString() : u" AS "_s + aliasSql);
        listSql = jet::translateExpression(shape.list, resolver);
        rest = jet::translateExpression(shape.rest, resolver) +
               (shape.limit.isEmpty() ? QString() : u' ' + jet::topLimit(sql, resolver));
        keysetSql = u"SELECT "_s + aliasSql + u".rowid "_s + rest;
        try {
            if (shape.orderByPosition) {
                throw Error(Error::Unexpected, QString());
            }
            c.prepare(keysetSql);
        } catch (const Error&) {
            // The order names a column of the select list ("order by n" for
            // "val(x) as n", or "order by 2"): the keys are read with the list.
            keysetSql = u"SELECT "_s + listSql + u", "_s + aliasSql + u".rowid "_s + rest;
        }
        updatable = !handleReadOnly && c.kind() == Connection::Kind::Sqlite;
    } else {
        // Joins and aggregates: the rows are copied into a temporary table at
        // open (and at requery), and the recordset reads that copy.
        const jet::Translation t = jet::translateStatement(sql, resolver);
        temporary = true;
        snapshotSql = t.sql;
        table = c.newTempTableName();
        tableSql = u"temp."_s + quoteIdentifier(table);
        aliasSql = tableSql;
        fromSql = tableSql;
        listSql = u"*"_s;
        keysetSql = u"SELECT rowid FROM "_s + tableSql + u" ORDER BY rowid"_s;
        const jet::DateColumns dates = c.dateColumns(sql);
        c.selectInto(table, snapshotSql, params, true, &dates);
        updatable = false;
    }
    changes = c.changeCounter(table);
    ownChanges = c.tableChanges(table);
    std::optional<jet::DateColumns> dates; // read only when a column is computed
    // The columns, as the statement that reads one row gives them.
    fetchSql =
        u"SELECT "_s + listSql + u" FROM "_s + fromSql + u" WHERE "_s + aliasSql + u".rowid = ?"_s;
    {
        Connection::Query q = c.prepare(fetchSql);
        sqlite3_stmt* s = q.stmt();
        for (int i = 0; i < sqlite3_column_count(s); ++i) {
            RecordsetColumn col;
            const QString name = text(sqlite3_column_name(s, i));
            col.field = fieldFromDeclaredType(name, text(sqlite3_column_decltype(s, i)));
            if (!temporary) {
                col.origin = text(sqlite3_column_origin_name(s, i));
            }
            if (!temporary && col.origin.isEmpty()) {
                if (!dates) {
                    dates = c.dateColumns(sql);
                }
                col.field.type = dates->has(i, name) ? FieldType::Date : FieldType::Value;
            }
            byName.insert(name.toLower(), int(columns.size()));
            byExactName.insert(name, int(columns.size()));
            columns.append(col);
        }
    }
    // Only the table's own columns, each under its own name: the order reads
    // the same columns in either statement, and a row read with the keys
    // holds nothing that another table's changes would make stale.
    const bool plainColumns = std::all_of(columns.cbegin(), columns.cend(), [](const auto& col) {
        return !col.origin.isEmpty() &&
               col.origin.compare(col.field.name, Qt::CaseInsensitive) == 0;
    });
    if (!temporary && plainColumns && (shape.filtered || sortsRows(c, keysetSql))) {
        const QString wide = u"SELECT "_s + listSql + u", "_s + aliasSql + u".rowid "_s;
        keysetRowsSql = keysetSql.startsWith(wide) ? keysetSql : wide + rest;
    }
    if (!temporary && shape.single && shape.limit.isEmpty()) {
        c.keepShape(shapeKey,
                    std::make_shared<RecordsetShape>(static_cast<const RecordsetShape&>(*this)));
    }
    if (!temporary && shape.limit.isEmpty()) {
        openKeys();
    } else {
        loadKeys();
    }
}

void RecordsetData::openKeys() {
    if (tDeferKeys) {
        loadFirstKey();
    } else {
        loadKeys();
    }
}

DeferredKeys::DeferredKeys() : before_(tDeferKeys) {
    tDeferKeys = true;
}

DeferredKeys::~DeferredKeys() {
    tDeferKeys = before_;
}

namespace {

void forgetKeys(RecordsetData& r) {
    r.keysPending = false;
    r.keys.clear();
    r.deleted.clear();
    r.deletedCount = 0;
    r.positionOf.clear();
    r.loadedPos = -2;
    r.loadedSaved = false;
    r.findCache.valid = false;
    r.window.start = -1;
    if (r.window.whole) {
        r.window.rows.reset();
        r.window.whole = false;
    }
    r.window.length = kFirstWindow;
    r.rowPos = -2;
}

} // namespace

void RecordsetData::loadFirstKey() {
    forgetKeys(*this);
    Connection::Query q = conn->prepare(keysetSql + u" LIMIT 1"_s);
    q.bind(params);
    sqlite3_stmt* s = q.stmt();
    if (q.step()) {
        keys.push_back(sqlite3_column_int64(s, sqlite3_column_count(s) - 1));
    }
    deleted.assign(keys.size(), 0);
    pos = keys.empty() ? -1 : 0;
    keysPending = true;
}

void RecordsetData::loadPendingKeys() {
    const bool on = hasCurrent();
    const qint64 rowid = on ? keys[size_t(pos)] : -1;
    loadKeys();
    // Back on the row it stood on, wherever rows added since put it.
    if (on && (keys.empty() || keys[0] != rowid)) {
        const qint64 p = positionOfRowid(rowid);
        if (p >= 0) {
            pos = p;
        }
    }
}

void RecordsetData::loadKeys() {
    forgetKeys(*this);
    // A copy's keys are its own; a table's are those the statement gave last
    // time when nothing has changed since.
    const Connection::KeysStamp stamp = temporary ? Connection::KeysStamp{} : conn->keysStamp();
    Connection::Keys kept = temporary ? nullptr : conn->reuseKeys(keysetSql, params, stamp);
    if (!kept) {
        kept = std::make_shared<std::vector<qint64>>();
        // As many as last time, else room for a small table.
        const size_t expected = std::max<size_t>(*lastKeyCount, 64);
        kept->reserve(expected);
        // In a transaction no other copy can change the rows until it ends:
        // the rows the engine reads to pick or sort the keys are kept as
        // read, instead of read again as the recordset reaches them.
        const qint64 transaction = keysetRowsSql.isEmpty() ? -1 : conn->transactionSerial();
        std::shared_ptr<StoredRows> rows;
        if (transaction >= 0) {
            rows = std::make_shared<StoredRows>();
            rows->clear(int(columns.size()));
            const size_t cells = expected * size_t(columns.size());
            if (cells * sizeof(StoredRows::Cell) + *lastRowBytes <= kRowsWithKeys) {
                rows->cells.reserve(cells);
                rows->bytes.reserve(*lastRowBytes); // their texts, as many as last time
            }
        }
        Connection::Query q = conn->prepare(rows ? keysetRowsSql : keysetSql);
        q.bind(temporary ? Params() : params);
        sqlite3_stmt* s = q.stmt();
        const int last = sqlite3_column_count(s) - 1; // the rowid comes last
        while (q.step()) {
            kept->push_back(sqlite3_column_int64(s, last));
            if (rows) {
                rows->append(s, 0);
                if (rows->bytes.size() + rows->cells.size() * sizeof(StoredRows::Cell) >
                    kRowsWithKeys) {
                    rows.reset();
                }
            }
        }
        // Far fewer than last time (other values bound): what is kept holds
        // only its own room.
        if (kept->capacity() > 2 * std::max<size_t>(kept->size(), 64)) {
            kept->shrink_to_fit();
            if (rows) {
                rows->cells.shrink_to_fit();
                rows->bytes.shrink_to_fit();
            }
        }
        if (!temporary) {
            conn->keepKeys(keysetSql, params, stamp, kept);
        }
        if (rows) {
            *lastRowBytes = rows->bytes.size();
            window.rows = std::move(rows);
            window.whole = true;
            window.start = 0;
            window.at.resize(kept->size());
            for (size_t i = 0; i < kept->size(); ++i) {
                window.at[i] = i;
            }
            window.state.assign(kept->size(), 1);
            window.stamp = this->stamp();
            window.transaction = transaction;
        }
    }
    *lastKeyCount = kept->size();
    keys.share(std::move(kept));
    deleted.assign(keys.size(), 0);
    pos = -1;
    const qint64 first = seek(0, true);
    pos = first < size() ? first : -1;
}

void RecordsetData::dropTemporary() {
    if (temporary && conn) {
        try {
            conn->run(u"DROP TABLE IF EXISTS "_s + tableSql);
        } catch (const Error&) {
            // The copy goes with the connection anyway.
        }
    }
}

void RecordsetData::readAhead(qint64 p, bool forward) {
    const qint64 length = window.length;
    window.length = std::min(kWindow, window.length * 5);
    const qint64 start = forward ? p : std::max<qint64>(0, p - length + 1);
    const qint64 end = std::min(size(), start + length);
    qint64 low = std::numeric_limits<qint64>::max();
    qint64 high = std::numeric_limits<qint64>::min();
    for (qint64 i = start; i < end; ++i) {
        low = std::min(low, keys[size_t(i)]);
        high = std::max(high, keys[size_t(i)]);
    }
    // Rows stored one after another (a race's rows, a table in its own
    // order) are read as one run of rowids, which costs the engine one seek
    // instead of one per row; scattered rows are named one by one.
    const bool run = end > start && high - low < 2 * (end - start);
    QString& sql = run ? rangeSql : windowSql;
    if (sql.isEmpty()) {
        const QString head = u"SELECT "_s + aliasSql + u".rowid, "_s + listSql + u" FROM "_s +
                             fromSql + u" WHERE "_s;
        sql = run ? QString(head + aliasSql + u".rowid BETWEEN ? AND ?"_s)
                  : QString(head + aliasSql + u".rowid IN ("_s +
                            QStringList(kWindow, u"?"_s).join(u',') + u')');
    }
    // Where each wanted rowid goes in the window: by its offset from the
    // lowest for a run, by a search among the wanted rowids in order
    // otherwise.
    std::vector<int> slotOfOffset;
    std::vector<std::pair<qint64, int>> wanted;
    Connection::Query q = conn->prepare(sql);
    if (run) {
        slotOfOffset.assign(size_t(high - low + 1), -1);
        for (qint64 i = start; i < end; ++i) {
            slotOfOffset[size_t(keys[size_t(i)] - low)] = int(i - start);
        }
        sqlite3_bind_int64(q.stmt(), 1, low);
        sqlite3_bind_int64(q.stmt(), 2, high);
    } else {
        wanted.reserve(size_t(end - start));
        int bound = 0;
        for (qint64 i = start; i < end; ++i) {
            sqlite3_bind_int64(q.stmt(), ++bound, keys[size_t(i)]);
            wanted.emplace_back(keys[size_t(i)], int(i - start));
        }
        std::sort(wanted.begin(), wanted.end());
    }
    window.start = start;
    window.whole = false;
    // The rows keep their room from the last read unless the current row
    // still stands on them (or they were every row).
    if (!window.rows || window.rows.use_count() > 1 || window.whole) {
        window.rows = std::make_shared<StoredRows>();
    }
    window.rows->clear(int(columns.size()));
    window.at.assign(size_t(end - start), 0);
    window.state.assign(size_t(end - start), 0);
    size_t kept = 0;
    while (q.step()) {
        const qint64 rowid = sqlite3_column_int64(q.stmt(), 0);
        qint64 at = -1;
        if (run) {
            at = rowid >= low && rowid <= high ? slotOfOffset[size_t(rowid - low)] : -1;
        } else {
            const auto it =
                std::lower_bound(wanted.begin(), wanted.end(), std::pair<qint64, int>(rowid, -1));
            at = it != wanted.end() && it->first == rowid ? it->second : -1;
        }
        if (at < 0) {
            continue;
        }
        window.rows->append(q.stmt(), 1);
        window.at[size_t(at)] = kept++;
        window.state[size_t(at)] = 1;
    }
    window.stamp = stamp();
    window.transaction = conn->transactionSerial();
}

void RecordsetData::ownChangeInWindow(qint64 before, qint64 p) {
    if (window.stamp != before) {
        window.start = -1;
        return;
    }
    window.stamp = stamp();
    if (p >= window.start && p < window.start + qint64(window.state.size()) &&
        window.state[size_t(p - window.start)] == 1) {
        window.state[size_t(p - window.start)] = 2;
    }
}

bool RecordsetData::fetch(qint64 p) {
    const qint64 now = stamp();
    if (p == rowPos && rowStamp == now) {
        return true;
    }
    if (p < 0 || p >= size() || deleted[size_t(p)]) {
        return false;
    }
    if (windowHolds(p, now)) {
        const char state = window.state[size_t(p - window.start)];
        if (state == 0) {
            markDeleted(p);
            return false;
        }
        if (state == 1) {
            row = StoredRow(window.rows, window.at[size_t(p - window.start)]);
            rowPos = p;
            rowStamp = now;
            rowTransaction = window.transaction;
            keepLoaded(p);
            return true;
        }
    }
    Connection::Query q = conn->prepare(fetchSql);
    sqlite3_bind_int64(q.stmt(), 1, keys[size_t(p)]);
    if (!q.step()) {
        markDeleted(p); // deleted by another handle, or rolled back
        return false;
    }
    if (p != loadedPos) {
        // Let go of the row loaded before, so this one is read in place.
        loaded = {};
        loadedSaved = false;
        loadedPos = -2;
    }
    row = {};
    if (!single || single.use_count() > 1) {
        single = std::make_shared<StoredRows>();
    }
    single->clear(int(columns.size()));
    single->append(q.stmt(), 0);
    row = StoredRow(single, 0);
    rowPos = p;
    rowStamp = now;
    rowTransaction = conn->transactionSerial();
    keepLoaded(p);
    return true;
}

void RecordsetData::keepLoaded(qint64 p) {
    // Read again while it stays current, the row keeps what it was loaded as.
    if (p != loadedPos) {
        loaded = row;
        loadedSaved = false;
        loadedPos = p;
        loadedCount = ownChanges->count;
        loadedTransaction = rowTransaction;
    }
}

const StoredRow& RecordsetData::saveBase(qint64* transaction) const {
    using Touched = Connection::TableChanges::Touched;
    // This copy wrote to the table since: its own change to this very row
    // stands, anything else found changed is another copy's.
    const bool current =
        loadedPos != pos || (loadedCount != ownChanges->count &&
                             ownChanges->touched(loadedCount, keys[size_t(pos)]) == Touched::Yes);
    *transaction = current ? rowTransaction : loadedTransaction;
    return current ? row : loaded;
}

void StoredRows::clear(int columnCount) {
    columns = columnCount;
    cells.clear();
    bytes.clear();
}

void StoredRows::append(sqlite3_stmt* s, int first) {
    for (int c = first; c < first + columns; ++c) {
        Cell& cell = cells.emplace_back();
        // Read through the column's value: one look-up of the column for
        // its type, its value and its size.
        sqlite3_value* v = sqlite3_column_value(s, c);
        cell.type = sqlite3_value_type(v);
        switch (cell.type) {
        case SQLITE_INTEGER:
            cell.integer = sqlite3_value_int64(v);
            break;
        case SQLITE_FLOAT:
            cell.real = sqlite3_value_double(v);
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const char* data = cell.type == SQLITE_TEXT
                                   ? reinterpret_cast<const char*>(sqlite3_value_text(v))
                                   : static_cast<const char*>(sqlite3_value_blob(v));
            cell.size = sqlite3_value_bytes(v);
            cell.offset = bytes.size();
            bytes.append(data ? data : "", size_t(cell.size));
            break;
        }
        default:
            break;
        }
    }
}

QVariant StoredRow::value(int column, QString* lastText) const {
    if (written_ && (*written_)[size_t(column)]) {
        return *(*written_)[size_t(column)];
    }
    if (!rows_) {
        return {};
    }
    const StoredRows::Cell& cell = rows_->cells[index_ * size_t(rows_->columns) + size_t(column)];
    const char* data = rows_->bytes.data() + (cell.size > 0 ? cell.offset : 0);
    switch (cell.type) {
    case SQLITE_INTEGER:
        return storedNumber(cell.integer);
    case SQLITE_FLOAT:
        return QVariant(cell.real);
    case SQLITE_TEXT:
        if (lastText && cell.size > 0) {
            return QVariant(sharedText(data, cell.size, *lastText));
        }
        return QVariant(QString::fromUtf8(data, cell.size));
    case SQLITE_BLOB:
        // An empty blob reads as the engine gives it: no bytes at all.
        return QVariant(cell.size > 0 ? QByteArray(data, cell.size) : QByteArray());
    default:
        return QVariant();
    }
}

const QString* StoredRow::text(int column, QString& lastText) const {
    if ((written_ && (*written_)[size_t(column)]) || !rows_) {
        return nullptr;
    }
    const StoredRows::Cell& cell = rows_->cells[index_ * size_t(rows_->columns) + size_t(column)];
    if (cell.type != SQLITE_TEXT || cell.size == 0) {
        return nullptr;
    }
    return &sharedText(rows_->bytes.data() + cell.offset, cell.size, lastText);
}

void StoredRow::bind(sqlite3_stmt* s, int index, int column) const {
    if ((written_ && (*written_)[size_t(column)]) || !rows_) {
        bindValue(s, index, value(column));
        return;
    }
    const StoredRows::Cell& cell = rows_->cells[index_ * size_t(rows_->columns) + size_t(column)];
    const char* data = rows_->bytes.data() + (cell.size > 0 ? cell.offset : 0);
    switch (cell.type) {
    case SQLITE_INTEGER:
        sqlite3_bind_int64(s, index, cell.integer);
        return;
    case SQLITE_FLOAT:
        sqlite3_bind_double(s, index, cell.real);
        return;
    case SQLITE_TEXT:
        sqlite3_bind_text(s, index, data, cell.size, SQLITE_STATIC);
        return;
    case SQLITE_BLOB:
        sqlite3_bind_blob(s, index, data, cell.size, SQLITE_STATIC);
        return;
    default:
        sqlite3_bind_null(s, index);
        return;
    }
}

StoredRow StoredRow::overwritten(const std::vector<char>& changed,
                                 const QList<QVariant>& values) const {
    auto written = std::make_shared<std::vector<std::optional<QVariant>>>(
        written_ ? *written_ : std::vector<std::optional<QVariant>>(changed.size()));
    for (size_t i = 0; i < changed.size(); ++i) {
        if (changed[i]) {
            (*written)[i] = values.at(qsizetype(i));
        }
    }
    StoredRow out = *this;
    out.written_ = std::move(written);
    return out;
}

void RecordsetData::markDeleted(qint64 p) {
    if (!deleted[size_t(p)]) {
        deleted[size_t(p)] = 1;
        ++deletedCount;
    }
    if (rowPos == p) {
        rowPos = -2;
    }
}

qint64 RecordsetData::seek(qint64 p, bool forward) {
    while (p >= 0 && p < size()) {
        if (!windowHolds(p, stamp()) && !deleted[size_t(p)] && p != rowPos) {
            readAhead(p, forward);
        }
        if (fetch(p)) {
            return p;
        }
        p += forward ? 1 : -1;
    }
    return forward ? size() : -1;
}

} // namespace db
