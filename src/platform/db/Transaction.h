#pragma once

namespace db {

class Database;

// One transaction for the life of the guard: begun on construction, rolled
// back on destruction unless commit() was called. A change over several rows
// or tables is then whole or not at all, whatever way the code leaves:
//
//     db::Transaction t(pal);
//     pal.execute(...);
//     pal.execute(...);
//     t.commit();
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database& db_;
    bool open_ = true;
};

} // namespace db
