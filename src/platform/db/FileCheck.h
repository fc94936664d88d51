#pragma once

#include "platform/db/Error.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <mutex>
#include <thread>

struct sqlite3;

namespace db {

class Database;

// 3049: the file at `path` is a database with damaged pages. Said the same
// wherever it is found (opening, checking, any statement), naming the file
// and where a sound copy comes from.
inline constexpr int kDamaged = 3049;
Error damagedFile(const QString& path);

// Whether the open file is a database of this program's own (Database::create
// marks the files it makes), not one of another program: an Access file, or
// an SQLite file some other program made.
bool isOwnFile(const Database& d);

// The first `bytes` bytes of the database file at `path`, read without
// opening it as a database; empty when it cannot be read or is shorter. Read
// through the engine's own file layer, so that a file this program holds
// open keeps its locks (closing any other handle on it would drop them).
QByteArray fileHeader(const QString& path, int bytes);

// While `reason` is not empty, every change to the file through any handle on
// it is refused with error 3051 and that text (a check of the whole file still
// running, or one that found it damaged); reading goes on.
void holdWrites(const Database& d, const QString& reason);

// A transaction that takes the file for writing from its start (waiting
// while another copy of the program writes), so that what is read in it
// cannot change before its own writes: a check and the write it decides are
// one step for every other copy. Rolled back unless committed.
class WriteTransaction {
public:
    explicit WriteTransaction(Database& db);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;
    void commit();

private:
    Database& db_;
    bool open_ = true;
};

// A check of a whole database file (SQLite's quick_check) run on a thread of
// its own over a read-only connection of its own, so the program goes on
// meanwhile: a federation season takes seconds. Progress is told as the part
// of the file's pages read so far. Dropping the check stops it.
class FileCheck {
public:
    enum class Outcome { Running, Whole, Damaged, Failed };

    explicit FileCheck(QString path);
    ~FileCheck();
    FileCheck(const FileCheck&) = delete;
    FileCheck& operator=(const FileCheck&) = delete;

    const QString& path() const { return path_; }
    Outcome outcome() const { return outcome_.load(); }
    // Thousandths of the file read, 0 to 1000.
    int progress() const { return progress_.load(); }
    // What is wrong (Damaged) or why the file could not be checked (Failed).
    // Read once outcome() is no longer Running.
    const QString& problems() const { return problems_; }

private:
    void run();

    QString path_;
    std::atomic<Outcome> outcome_{Outcome::Running};
    std::atomic<int> progress_{0};
    std::atomic<bool> stop_{false};
    // The check's connection while it is open, for stopping it from another
    // thread: the whole-file check is one step of the engine, which stops
    // on an interruption but between steps only hears the progress handler.
    std::mutex connectionMutex_;
    sqlite3* connection_ = nullptr;
    QString problems_;
    std::thread thread_;
};

} // namespace db
