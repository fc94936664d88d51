#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <stdexcept>

class QFile;

// The one way the program writes a file: whole or not at all. Every writer
// (exchange files, workbooks, PDFs, backups, the venue page) goes through it.
namespace fs {

// A file that could not be written: its path on this machine (in the
// system's own form) and why, in the words of the program's messages
// ("no queda espacio en el disco").
class WriteError : public std::runtime_error {
public:
    WriteError(const QString& path, const QString& reason);
    const QString& path() const { return path_; }
    const QString& reason() const { return reason_; }
    // "<path>: <reason>".
    QString text() const;

private:
    QString path_;
    QString reason_;
};

// Why a call of the system failed (its errno), or kReadOnlyFile, as a
// message says it.
QString writeProblem(int systemError);
// A file that may not be replaced: marked read-only by its user (whoever
// runs the program), or immutable.
constexpr int kReadOnlyFile = -2;
// The file is there and its user may not write it, by its own mode.
bool markedReadOnly(const QString& path);

// A file written into a temporary file beside its destination, each write
// checked. commit() makes the bytes durable, checks that the disk holds
// every one of them and only then puts the file in place of any file of
// its name, in one step. Any shortfall, or the object dropped without
// commit(), removes the temporary: an earlier file of the name stays as it
// was, byte for byte.
//
// Usable as a QIODevice (open for writing) by a library that writes to a
// device; a failed write then fails that write and commit() too.
class WholeFile : public QIODevice {
public:
    // `path` on this machine. WriteError when its folder does not exist, no
    // file can be made there or the file of that name is read-only (it is
    // never replaced). What killed writes left in the folder is
    // removed first (removeLeftovers).
    explicit WholeFile(const QString& path);
    ~WholeFile() override;
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    const QString& path() const { return path_; }
    const QString& temporary() const { return temporary_; }
    qint64 written() const { return written_; }

    // Appends bytes; WriteError at once when they do not all reach the file.
    void put(QByteArrayView bytes);
    // The file given its name. WriteError naming the file.
    void commit();
    // The same under `path`, a name of the same folder chosen once the
    // contents are known.
    void commitAs(const QString& path);

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    QString path_;
    QString temporary_;
    qint64 written_ = 0;
    int error_ = 0;   // the first failed write's errno, or -1 for a short one
    QString failure_; // why the file was given up
    bool done_ = false;
#ifdef Q_OS_UNIX
    int fd_ = -1;
#else
    QFile* file_ = nullptr;
#endif

    bool append(const char* data, qint64 size);
    [[noreturn]] void fail(const QString& path, const QString& reason);
    void discard();
};

// `bytes` as the whole of the file `path`, through a WholeFile. False when
// they could not be written, the earlier file as it was and `why` (when
// given) the WriteError's text.
bool writeWhole(const QString& path, const QByteArray& bytes, QString* why = nullptr);

// `bytes` added at the end of the file `path`, which is there, in one
// write: copies adding to one file at once each add theirs whole, one after
// another. WriteError naming the file when they cannot all be added (the
// file then as it was), or when it is not there (writeProblem(ENOENT)).
void appendWhole(const QString& path, QByteArrayView bytes);

// For tests: the room left on every disk the program writes to, in bytes.
// Each byte a WholeFile writes and each file put in place takes its share;
// once it is spent a write fails as on a full disk. Negative (the start):
// the disks' own room.
void setRoomLeft(qint64 bytes);

// A name beside `path` for a file a library writes by its name (a database
// copy): the same kind of name a WholeFile's temporary has, so that what a
// killed copy left is removed as theirs is.
QString temporaryBeside(const QString& path);
// A temporary written by name, made durable and put in place of `path` in
// one step. WriteError naming `path`; the temporary is removed then.
void putInPlace(const QString& temporary, const QString& path);

// Removes what writes cut short (a killed program) left in `folder`: the
// temporaries of a program that is no longer running, and workbook locks
// nobody holds. The temporaries of a write under way are kept.
void removeLeftovers(const QString& folder);

} // namespace fs
