#pragma once

namespace db {

// While one of these lives, a table recordset opened on this thread reads
// only its first key when it opens (enough to stand on its first row, tell
// EOF and read that row) and the rest of its keys when it first moves, finds,
// counts, gives a bookmark or changes a row. Its keys are then those of that
// moment, not of the open. For the recordsets the program keeps open on big
// tables at start and after every window, which are mostly read on their
// first row or reopened before anything walks them.
class DeferredKeys {
public:
    DeferredKeys();
    ~DeferredKeys();
    DeferredKeys(const DeferredKeys&) = delete;
    DeferredKeys& operator=(const DeferredKeys&) = delete;

private:
    bool before_;
};

} // namespace db
