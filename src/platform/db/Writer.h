#pragma once

#include "platform/db/Value.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <string>
#include <vector>

struct sqlite3_stmt;

namespace db {

class Connection;

// An action statement (INSERT, UPDATE, DELETE) read once and run again and
// again: for writing many rows (a form's line per pigeon), where running its
// text once per row looks the text up and binds every value anew. The
// values stay bound between runs, so a row that changes only some of them
// binds only those.
class Writer {
public:
    Writer();
    Writer(std::shared_ptr<Connection> connection, const QString& sql);
    ~Writer();
    Writer(Writer&&) noexcept;
    Writer& operator=(Writer&&) noexcept;
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // The value of the statement's `index`-th parameter, from 0.
    void bind(int index, const QVariant& value);
    // Every parameter at once (their count must match).
    void bindAll(const Params& values);
    // Runs the statement with the values bound now; returns the rows it changed.
    qint64 run();

private:
    void giveBack();
    std::shared_ptr<Connection> conn_;
    QString sql_;
    sqlite3_stmt* stmt_ = nullptr;
    qint64 generation_ = -1; // the connection's when it was prepared
    // Each parameter's text, bound where it lies here (bindValueIn) until it
    // is bound again or the statement given back: no copy of the engine's
    // own, nor room taken and given back, per value.
    std::vector<std::string> rooms_;
};

} // namespace db
