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

// Reads under one lock of the file for the life of the guard: a run of
// statements that only read (opening the recordsets a start keeps open)
// takes the file's shared lock and checks it for changes once, not once per
// statement, and sees one state of it. It is meant for reads: a write made
// in it (an index a first opening adds) is committed at its end, as in any
// transaction, but may be refused at once while another copy writes. An
// error leaving the guard ends it as a commit does. Inside a transaction
// already it does nothing.
class SharedRead {
public:
    explicit SharedRead(Database& db);
    ~SharedRead();
    SharedRead(const SharedRead&) = delete;
    SharedRead& operator=(const SharedRead&) = delete;

private:
    Database& db_;
    bool begun_ = false;
};

} // namespace db
