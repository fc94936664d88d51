#include "platform/db/Transaction.h"

#include "platform/db/Connection.h"
#include "platform/db/Database.h"

namespace db {

Transaction::Transaction(Database& db) : db_(db) {
    // A transaction that will write takes the file's write lock at once, on
    // a file this handle may write: behind another copy's write it waits its
    // turn as a single statement does. Begun to read first, its first write
    // would be refused at once while another copy writes.
    // Inside a transaction already it is a savepoint of that one.
    const std::shared_ptr<Connection> c = db_.isOpen() && !db_.isReadOnly() && !db_.inTransaction()
                                              ? Connection::findOpen(db_.path())
                                              : nullptr;
    if (!c) {
        db_.begin();
        return;
    }
    c->begin(true);
    if (!db_.inTransaction()) {
        // The path now names another file than the handle's (replaced
        // meanwhile): the handle's own connection begins, as before.
        c->rollback();
        db_.begin();
    }
}

Transaction::~Transaction() {
    if (!open_) {
        return;
    }
    try {
        db_.rollback();
    } catch (...) {
        // Leaving through an error already: the first error is the one to report.
    }
}

void Transaction::commit() {
    db_.commit();
    open_ = false;
}

SharedRead::SharedRead(Database& db) : db_(db) {
    if (!db_.isOpen() || db_.inTransaction()) {
        return;
    }
    db_.begin();
    begun_ = true;
}

SharedRead::~SharedRead() {
    if (!begun_) {
        return;
    }
    // Ending it gives the lock back whatever way the reads ended (a statement
    // that failed has undone itself). A rollback would make the connection
    // forget its rows and schema for nothing.
    try {
        db_.commit();
    } catch (...) {
        try {
            db_.rollback();
        } catch (...) {
            // The connection is broken already; its next use says so.
        }
    }
}

} // namespace db
