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

} // namespace db
