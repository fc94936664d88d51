/*
 * Records the transaction depth of the open connections when constructed, so that rollBackNewer()
 * can undo just the levels begun since.
 */
#include "platform/db/OpenTransactions.h"

#include "platform/db/Connection.h"

namespace db {

OpenTransactions::OpenTransactions() {
    for (const auto& c : Connection::openConnections()) {
        if (c->transactionDepth() > 0) {
            depths_.emplace_back(c, c->transactionDepth());
        }
    }
}

void OpenTransactions::rollBackNewer() noexcept {
    for (const auto& c : Connection::openConnections()) {
        // A connection opened later, or with no transaction then, has no entry and goes back to 0.
        int before = 0;
        for (const auto& [w, depth] : depths_) {
            if (w.lock() == c) {
                before = depth;
            }
        }
        // A failure ends the work on this connection only; the loop goes on with the next.
        try {
            while (c->transactionDepth() > before) {
                c->rollback();
            }
        } catch (...) {
            // The action's own error is the one the user is told.
        }
    }
}

} // namespace db
