#include "platform/db/Transaction.h"

#include "platform/db/Database.h"

namespace db {

Transaction::Transaction(Database& db) : db_(db) {
    db_.begin();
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
