/*
 * Keeps one prepared action statement out of the connection's store for as long as the object
 * lives, and hands it back at the end. The constructor translates the text, takes the statement
 * and refuses those that only read; bind or bindAll then lay values in rooms_, and run steps the
 * statement and resets it for the next round. The statement points into rooms_, so the two have to
 * move and end together.
 */
#include "platform/db/Writer.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/FileErrors.h"
#include "platform/db/JetDdl.h"
#include "platform/db/JetTranslator.h"

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace db {

Writer::Writer() = default;

Writer::~Writer() {
    giveBack();
}

// Clearing stmt_ makes a second call do nothing. conn_, sql_ and generation_ must still be those
// the statement was taken with.
void Writer::giveBack() {
    if (stmt_) {
        conn_->giveBack(sql_, {stmt_, generation_});
        stmt_ = nullptr;
    }
}

// Moving the vector hands over its storage, so the strings stay at the addresses the statement has
// bound.
Writer::Writer(Writer&& o) noexcept
    : conn_(std::move(o.conn_)), sql_(std::move(o.sql_)), stmt_(o.stmt_),
      generation_(o.generation_), rooms_(std::move(o.rooms_)) {
    o.stmt_ = nullptr;
}

Writer& Writer::operator=(Writer&& o) noexcept {
    if (this != &o) {
        // First of all, while the old connection, text and rooms are still in place.
        giveBack();
        conn_ = std::move(o.conn_);
        sql_ = std::move(o.sql_);
        stmt_ = o.stmt_;
        generation_ = o.generation_;
        rooms_ = std::move(o.rooms_);
        o.stmt_ = nullptr;
    }
    return *this;
}

Writer::Writer(std::shared_ptr<Connection> connection, const QString& sql)
    : conn_(std::move(connection)) {
    if (!conn_) {
        throw Error(Error::ObjectClosed, u"El objeto no es válido o no está establecido."_s);
    }
    Connection& c = *conn_;
    jet::Translation t;
    if (const jet::Translation* known = c.knownTranslation(sql)) {
        t = *known;
    } else {
        if (jet::parseDdl(sql).kind != jet::DdlStatement::Kind::None) {
            throw Error(Error::InvalidArgument,
                        u"Una instrucción de definición de datos no se prepara."_s);
        }
        t = jet::translateStatement(sql, [&c](const QString& n) { return c.resolveName(n); });
        c.rememberTranslation(sql, t);
    }
    if (!t.intoTable.isEmpty()) {
        throw Error(Error::InvalidArgument, u"Una consulta de creación de tabla no se prepara."_s);
    }
    sql_ = t.sql;
    const Connection::Owned owned = c.takeStatement(sql_);
    stmt_ = owned.stmt;
    generation_ = owned.generation;
    if (sqlite3_stmt_readonly(stmt_)) {
        // A constructor that throws runs no destructor, so the statement is handed back by hand.
        giveBack();
        throw Error(3065, u"No se puede ejecutar una consulta de selección."_s);
    }
    // Sized once: growing it later could move strings that are already bound.
    rooms_.resize(size_t(sqlite3_bind_parameter_count(stmt_)));
}

void Writer::bind(int index, const QVariant& value) {
    if (!stmt_ || index < 0 || index >= sqlite3_bind_parameter_count(stmt_)) {
        throw Error(Error::ItemNotFound, u"Elemento no encontrado en esta colección."_s);
    }
    bindValueIn(stmt_, index + 1, value, rooms_[size_t(index)]);
}

void Writer::bindAll(const Params& values) {
    if (!stmt_) {
        throw Error(Error::ObjectClosed, u"El objeto no es válido o no está establecido."_s);
    }
    db::bindAllIn(stmt_, values, rooms_);
}

qint64 Writer::run() {
    if (!stmt_) {
        throw Error(Error::ObjectClosed, u"El objeto no es válido o no está establecido."_s);
    }
    Connection& c = *conn_;
    const Connection::ChangeMark mark = c.changeMark();
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW) {
        // Steps past any rows the statement returns, since it is complete only at SQLITE_DONE.
        rc = sqlite3_step(stmt_);
    }
    if (rc != SQLITE_DONE) {
        const QString context = lockContext(rc, stmt_);
        // A reset keeps the bindings, here and after success, and SQLite accepts new ones only
        // once it is done.
        sqlite3_reset(stmt_);
        c.noteStatementChanges(mark);
        c.fail(rc, context);
    }
    c.noteStatementChanges(mark);
    sqlite3_reset(stmt_);
    return sqlite3_changes64(c.handle());
}

} // namespace db
