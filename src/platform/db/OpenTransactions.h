#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace db {

class Connection;

// The transactions open on every database of the program at one moment. A
// user action's guard takes it before the action runs; when the action fails,
// rollBackNewer() undoes whatever transaction the action began and left open,
// so nothing half done stays in a file.
class OpenTransactions {
public:
    OpenTransactions();
    // Rolls back, on every connection, the transactions begun since; never throws.
    void rollBackNewer() noexcept;

private:
    std::vector<std::pair<std::weak_ptr<Connection>, int>> depths_;
};

} // namespace db
