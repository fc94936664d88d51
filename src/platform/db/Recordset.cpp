#include "platform/db/Recordset.h"

#include "platform/db/Error.h"
#include "platform/db/FileErrors.h"
#include "platform/db/Reader.h"
#include "platform/db/RecordsetData.h"
#include "platform/db/Schema.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Numbers.h"

#include <QDateTime>
#include <cstring>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace db {

namespace {

[[noreturn]] void noCurrentRecord() {
    throw Error(Error::NoCurrentRecord, u"No hay ningún registro activo."_s);
}

[[noreturn]] void rowGone() {
    throw recordDeleted();
}

[[noreturn]] void dataChanged() {
    throw Error(Error::DataChanged,
                u"Otro usuario ha cambiado o borrado este registro desde que se leyó. No se han "
                u"guardado los cambios."_s);
}

[[noreturn]] void readOnly(const RecordsetData& r) {
    throw Error(Error::ReadOnly, readOnlyText(r.conn ? r.conn->path() : QString(), r.table));
}

// A recordset about to change: its keys read, a read-only one refused.
RecordsetData& changeable(RecordsetData& r) {
    r.ensureKeys();
    if (!r.updatable) {
        readOnly(r);
    }
    return r;
}

[[noreturn]] void noEdit() {
    throw Error(Error::UpdateWithoutEdit, u"Update o CancelUpdate sin AddNew o Edit."_s);
}

} // namespace

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(const Recordset&) = default;
Recordset& Recordset::operator=(const Recordset&) = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

Recordset::Recordset(std::shared_ptr<Connection> connection, bool readOnly,
                     const QString& sqlOrTable, const Params& params) {
    if (!connection) {
        throw Error(Error::ObjectClosed, u"Objeto no válido o ya no está definido."_s);
    }
    auto data = std::shared_ptr<RecordsetData>(new RecordsetData, [](RecordsetData* p) {
        p->dropTemporary();
        delete p;
    });
    data->conn = std::move(connection);
    data->handleReadOnly = readOnly;
    data->source = sqlOrTable;
    data->params = params;
    data->open();
    d_ = std::move(data);
}

RecordsetData& Recordset::d() const {
    if (!d_ || !d_->conn) {
        throw Error(Error::ObjectClosed, u"Objeto no válido o ya no está definido."_s);
    }
    return *d_;
}

bool Recordset::isOpen() const {
    return d_ && d_->conn;
}

void Recordset::close() {
    if (d_) {
        d_->dropTemporary();
        d_->conn.reset();
    }
    d_.reset();
}

bool Recordset::updatable() const {
    return d().updatable;
}

// --- navigation --------------------------------------------------------------

void Recordset::moveFirst() {
    RecordsetData& r = d();
    r.ensureKeys();
    r.mode = EditMode::None;
    if (r.live() == 0) {
        noCurrentRecord();
    }
    const qint64 p = r.seek(0, true);
    if (p >= r.size()) {
        r.pos = -1;
        noCurrentRecord();
    }
    r.pos = p;
}

bool Recordset::moveFirstIfAny() {
    RecordsetData& r = d();
    r.ensureKeys();
    r.mode = EditMode::None;
    r.pos = r.live() == 0 ? r.size() : r.seek(0, true);
    return r.pos < r.size();
}

void Recordset::moveLast() {
    RecordsetData& r = d();
    r.ensureKeys();
    r.mode = EditMode::None;
    if (r.live() == 0) {
        noCurrentRecord();
    }
    const qint64 p = r.seek(r.size() - 1, false);
    if (p < 0) {
        r.pos = r.size();
        noCurrentRecord();
    }
    r.pos = p;
}

void Recordset::moveNext() {
    RecordsetData& r = d();
    r.ensureKeys();
    if (eof()) {
        noCurrentRecord();
    }
    r.mode = EditMode::None;
    r.pos = r.seek(r.pos + 1, true);
}

void Recordset::movePrevious() {
    RecordsetData& r = d();
    r.ensureKeys();
    if (bof()) {
        noCurrentRecord();
    }
    r.mode = EditMode::None;
    r.pos = r.seek(r.pos - 1, false);
}

// A deleted current row stays current until the next move: BOF and EOF keep
// their values, even when it was the last row left.
bool Recordset::eof() const {
    const RecordsetData& r = d();
    return !r.onDeleted() && (r.live() == 0 || r.pos >= r.size());
}

bool Recordset::bof() const {
    const RecordsetData& r = d();
    return !r.onDeleted() && (r.live() == 0 || r.pos < 0);
}

qint64 Recordset::recordCount() const {
    RecordsetData& r = d();
    r.ensureKeys();
    return r.live();
}

bool Recordset::hasRows() const {
    RecordsetData& r = d();
    if (r.live() == 0) {
        r.ensureKeys(); // the first key read at open is gone: the others may not be
    }
    return r.live() > 0;
}

qint64 Recordset::absolutePosition() const {
    RecordsetData& r = d();
    r.ensureKeys();
    if (!r.hasCurrent()) {
        return -1;
    }
    if (r.deletedCount == 0) {
        return r.pos;
    }
    qint64 before = 0;
    for (qint64 i = 0; i < r.pos; ++i) {
        before += r.deleted[size_t(i)] ? 0 : 1;
    }
    return before;
}

void Recordset::setAbsolutePosition(qint64 position) {
    RecordsetData& r = d();
    r.ensureKeys();
    if (position < 0 || position >= r.live()) {
        throw Error(Error::InvalidArgument, u"Argumento no válido."_s);
    }
    qint64 seen = 0;
    for (qint64 i = 0; i < r.size(); ++i) {
        if (r.deleted[size_t(i)]) {
            continue;
        }
        if (seen++ == position) {
            if (!r.fetch(i)) {
                noCurrentRecord();
            }
            r.mode = EditMode::None;
            r.pos = i;
            return;
        }
    }
    noCurrentRecord();
}

Bookmark Recordset::bookmark() const {
    RecordsetData& r = d();
    r.ensureKeys();
    if (!r.hasCurrent()) {
        noCurrentRecord();
    }
    return Bookmark{r.pos};
}

void Recordset::setBookmark(const Bookmark& bookmark) {
    RecordsetData& r = d();
    r.ensureKeys();
    if (bookmark.position < 0 || bookmark.position >= r.size()) {
        throw Error(3159, u"Marcador no válido."_s);
    }
    if (!r.fetch(bookmark.position)) {
        rowGone();
    }
    r.mode = EditMode::None;
    r.pos = bookmark.position;
}

Bookmark Recordset::lastModified() const {
    const RecordsetData& r = d();
    if (r.lastModified < 0) {
        noCurrentRecord();
    }
    return Bookmark{r.lastModified};
}

void Recordset::requery() {
    RecordsetData& r = d();
    r.mode = EditMode::None;
    if (r.temporary) {
        r.conn->run(u"DELETE FROM "_s + r.tableSql);
        r.conn->run(u"INSERT INTO "_s + r.tableSql + u' ' + r.snapshotSql, r.params);
    }
    r.lastModified = -1;
    r.loadKeys();
}

// --- fields ------------------------------------------------------------------

int Recordset::fieldCount() const {
    return int(d().columns.size());
}

QList<Field> Recordset::fields() const {
    QList<Field> out;
    for (const RecordsetColumn& c : d().columns) {
        out << c.field;
    }
    return out;
}

bool Recordset::hasField(const QString& name) const {
    return d().byName.contains(name.toLower());
}

namespace {

int indexOf(const RecordsetData& r, const QString& name) {
    return r.indexOf(name);
}

} // namespace

int RecordsetData::indexOf(const QString& name) const {
    const QChar* text = name.constData();
    NameHit* slot = nullptr;
    for (NameHit& hit : nameHits) {
        if (hit.text == text) {
            // Compared in place: a name is a few letters, looked up row after row.
            const QString& field = columns.at(hit.index).field.name;
            if (field.size() == name.size() &&
                std::memcmp(field.constData(), text, size_t(name.size()) * sizeof(QChar)) == 0) {
                return hit.index;
            }
            slot = &hit; // another name now lies there
            break;
        }
    }
    auto it = byExactName.constFind(name);
    if (it != byExactName.constEnd()) {
        if (!slot) {
            slot = &nameHits[nextNameHit];
            nextNameHit = (nextNameHit + 1) % nameHits.size();
        }
        *slot = {text, it.value()};
        return it.value();
    }
    it = byName.constFind(name.toLower());
    if (it == byName.constEnd()) {
        throw Error(Error::ItemNotFound,
                    u"Elemento no encontrado en esta colección: '%1'."_s.arg(name));
    }
    return it.value();
}

QVariant Recordset::value(int index) const {
    RecordsetData& r = d();
    if (index < 0 || index >= r.columns.size()) {
        throw Error(Error::ItemNotFound, u"Elemento no encontrado en esta colección."_s);
    }
    if (r.mode != EditMode::None) {
        if (r.dirty[size_t(index)]) {
            return r.buffer.at(index);
        }
        return r.mode == EditMode::Edit
                   ? present(r.editRow.value(index), r.columns.at(index).field.type)
                   : QVariant();
    }
    if (const QString* t = r.currentText(index)) {
        return QVariant(*t);
    }
    return present(r.row.value(index, &r.lastText[size_t(index)]), r.columns.at(index).field.type);
}

const QString* RecordsetData::currentText(int index) {
    requireCurrent();
    lastText.resize(size_t(columns.size()));
    return row.text(index, lastText[size_t(index)]);
}

QVariant Recordset::value(const QString& name) const {
    return value(indexOf(d(), name));
}

QString Recordset::text(const QString& name) const {
    RecordsetData& r = d();
    const int i = r.indexOf(name);
    if (r.mode == EditMode::None) {
        // No value made on the way.
        if (const QString* t = r.currentText(i)) {
            return *t;
        }
    }
    return textOf(value(i));
}

double Recordset::number(const QString& name) const {
    return numberOf(value(name));
}

void RecordsetData::requireCurrent() {
    if (onDeleted()) {
        rowGone();
    }
    if (!hasCurrent()) {
        noCurrentRecord();
    }
    if (!fetch(pos)) {
        rowGone(); // by another handle since it was reached
    }
}

// --- editing -----------------------------------------------------------------

void Recordset::setValue(const QString& name, const QVariant& value) {
    setValue(name, QVariant(value));
}

void Recordset::setValue(const QString& name, QVariant&& value) {
    RecordsetData& r = d();
    const int i = indexOf(r, name);
    if (r.mode == EditMode::None) {
        noEdit();
    }
    const RecordsetColumn& col = r.columns[i];
    if (col.origin.isEmpty()) {
        throw Error(Error::FieldNotUpdatable,
                    u"No se puede actualizar el campo '%1'."_s.arg(col.field.name));
    }
    if (col.field.autoIncrement) {
        throw Error(Error::FieldNotUpdatable,
                    u"No se puede actualizar el campo '%1'."_s.arg(col.field.name));
    }
    // A text for a text field, as most saves give it, is taken as it is.
    const bool asGiven = (col.field.type == FieldType::Text || col.field.type == FieldType::Memo) &&
                         value.typeId() == QMetaType::QString;
    QVariant converted;
    if (!asGiven) {
        converted = convertForField(col.field, value);
    }
    const QVariant& v = asGiven ? value : converted;
    // A text too long for its field is refused as it is assigned, and the
    // field keeps what it held.
    if (col.field.type == FieldType::Text && col.field.size > 0 &&
        (v.typeId() == QMetaType::QString ? static_cast<const QString*>(v.constData())->size()
                                          : v.toString().size()) > col.field.size) {
        throw fieldTooSmall(col.field.name);
    }
    r.buffer[i] = asGiven ? std::move(value) : std::move(converted);
    r.dirty[size_t(i)] = 1;
}

void RecordsetData::clearBuffer() {
    settleLoaded();
    // The room of the last edit is kept; what it held is never read again
    // (nothing is dirty).
    buffer.resize(columns.size());
    dirty.assign(size_t(columns.size()), 0);
}

void Recordset::addNew() {
    RecordsetData& r = changeable(d());
    r.mode = EditMode::AddNew;
    r.clearBuffer();
    r.editRow = {};
}

void Recordset::edit() {
    RecordsetData& r = changeable(d());
    r.mode = EditMode::None;
    r.requireCurrent();
    r.clearBuffer();
    r.editRow = r.row;
    r.original = r.saveBase(&r.originalTransaction);
    r.mode = EditMode::Edit;
}

void Recordset::cancelUpdate() {
    RecordsetData& r = d();
    if (r.mode == EditMode::None) {
        noEdit();
    }
    r.mode = EditMode::None;
}

Recordset::EditMode Recordset::editMode() const {
    return d().mode;
}

namespace {

// Runs a save's statement with the values bound in place. They are bound
// where the recordset keeps them, so the statement lets go of them as it is
// given back.
template <typename Bind>
bool runSave(Connection& c, const QString& sql, Connection::KeptStatement& kept, Bind bind) {
    Connection::Query q = c.prepare(sql, kept);
    bind(q.stmt());
    const Connection::ChangeMark mark = c.changeMark();
    while (q.step()) {
    }
    const bool written = sqlite3_changes64(c.handle()) > 0;
    c.noteStatementChanges(mark);
    return written;
}

} // namespace

void Recordset::update() {
    RecordsetData& r = d();
    r.ensureKeys();
    if (r.mode == EditMode::None) {
        noEdit();
    }
    Connection& c = *r.conn;
    const bool adding = r.mode == EditMode::AddNew;
    const qsizetype n = r.columns.size();
    // A row read in the transaction still open is the file's: no other copy
    // can have written it since, so the save need not compare.
    const bool unchanged =
        !adding && r.originalTransaction >= 0 && r.originalTransaction == c.transactionSerial();
    // The statement for this set of changed columns is built once.
    QByteArray& mask = r.updateMask;
    mask.fill('0', n + 1);
    mask[0] = adding ? 'I' : unchanged ? 'u' : 'U';
    for (qsizetype i = 0; i < n; ++i) {
        if (r.dirty[size_t(i)]) {
            mask[i + 1] = '1';
        }
    }
    // Row after row a walk saves the same set: its statement is the last one.
    if (mask != r.lastUpdateMask) {
        auto known = r.updateSql.constFind(mask);
        if (known == r.updateSql.cend()) {
            QString sql;
            QStringList names;
            for (qsizetype i = 0; i < n; ++i) {
                if (r.dirty[size_t(i)]) {
                    names << quoteIdentifier(r.columns[i].origin);
                }
            }
            if (adding) {
                sql = names.isEmpty() ? u"INSERT INTO "_s + r.tableSql + u" DEFAULT VALUES"_s
                                      : u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(
                                            r.tableSql, names.join(u", "_s),
                                            QStringList(names.size(), u"?"_s).join(u", "_s));
            } else if (!names.isEmpty()) {
                // The row is written only if it is still the one read: another
                // copy of the program may have changed it, or deleted it and
                // added another under the same rowid.
                QString same;
                for (const RecordsetColumn& col : r.columns) {
                    if (col.origin.isEmpty() || unchanged) {
                        continue;
                    }
                    same += u" AND "_s + quoteIdentifier(col.origin) + u" IS ? COLLATE BINARY"_s;
                }
                sql = u"UPDATE %1 SET %2 = ? WHERE rowid = ?%3"_s.arg(
                    r.tableSql, names.join(u" = ?, "_s), same);
            }
            // A copy of its own as the key: the kept mask is filled again by the
            // next save.
            known = r.updateSql.insert(QByteArray(mask.constData(), mask.size()), sql);
        }
        r.lastUpdateMask = QByteArray(mask.constData(), mask.size());
        r.lastUpdateSql = *known;
        r.lastUpdateStatement = {};
    }
    const QString& sql = r.lastUpdateSql;
    r.boundText.resize(size_t(n));
    const auto bindChanged = [&r, n](sqlite3_stmt* s) {
        int k = 0;
        for (qsizetype i = 0; i < n; ++i) {
            if (r.dirty[size_t(i)]) {
                bindValueIn(s, ++k, r.buffer.at(i), r.boundText[size_t(i)]);
            }
        }
        return k;
    };
    const RecordsetData::Before before = r.before();
    if (adding) {
        runSave(c, sql, r.lastUpdateStatement, bindChanged);
        const qint64 rowid = sqlite3_last_insert_rowid(c.handle());
        // Added rows go to the end of the dynaset, whatever its order.
        r.keys.push_back(rowid);
        r.deleted.push_back(0);
        if (!r.positionOf.isEmpty()) {
            r.positionOf.insert(rowid, r.size() - 1);
        }
        r.lastModified = r.size() - 1;
        // Nothing reads an added row's values again: they are let go of, so
        // that a text read for the next row finds its room its own.
        QVariant* values = r.buffer.data();
        for (qsizetype i = 0; i < n; ++i) {
            if (r.dirty[size_t(i)]) {
                values[i].clear();
            }
        }
    } else {
        if (!sql.isEmpty()) {
            const bool written = runSave(c, sql, r.lastUpdateStatement, [&](sqlite3_stmt* s) {
                int k = bindChanged(s);
                sqlite3_bind_int64(s, ++k, r.keys[size_t(r.pos)]);
                for (qsizetype i = 0; i < n && !unchanged; ++i) {
                    if (!r.columns[i].origin.isEmpty()) {
                        r.original.bind(s, ++k, int(i));
                    }
                }
                return k;
            });
            if (written) {
                // What the next save compares with: the row as it was with
                // the values written. A value the column stores in another
                // form (a number given as text) compares equal to its stored
                // form as the check above compares it, so the row is not
                // read back.
                r.loadedSaved = true;
                r.loadedPos = r.pos;
                r.loadedCount = r.ownChanges->count;
                r.loadedTransaction = r.originalTransaction;
            }
            if (!written) {
                // Read again from the file: deleted since, or changed.
                r.window.start = -1;
                r.rowPos = -2;
                if (!r.fetch(r.pos)) {
                    r.mode = EditMode::None;
                    rowGone();
                }
                dataChanged(); // the edit stands: the caller keeps the typing
            }
        }
        r.lastModified = r.pos;
        r.rowPos = -2;
    }
    r.mode = EditMode::None;
    r.ownChangeInWindow(before.table, r.lastModified);
    r.afterOwnChange(before, r.lastModified);
}

void Recordset::deleteRecord() {
    RecordsetData& r = changeable(d());
    r.mode = EditMode::None;
    r.requireCurrent();
    Connection& c = *r.conn;
    const RecordsetData::Before before = r.before();
    c.run(u"DELETE FROM "_s + r.tableSql + u" WHERE rowid = ?"_s, {r.keys[size_t(r.pos)]});
    r.markDeleted(r.pos);
    r.ownChangeInWindow(before.table, -1);
    r.afterOwnChange(before, -1);
}

} // namespace db
