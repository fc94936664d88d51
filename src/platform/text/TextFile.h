#pragma once

#include <QList>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <stdexcept>

// Exchange text files: CP1252, one record per line, lines ended by CRLF.
namespace text {

class FileError : public std::runtime_error {
public:
    FileError(const QString& path, const QString& problem);
    const QString& path() const { return path_; }
    const QString& problem() const { return problem_; }

private:
    QString path_;
    QString problem_;
};

// Lines of a text: CRLF, LF or a lone CR ends one, a last line without one
// accepted.
QStringList splitLines(const QString& content);

// The lines of a CP1252 file; FileError when it cannot be read.
QStringList readLines(const QString& path);

// Writes a CP1252 file line by line, each line ended by CRLF. The file is
// created or replaced only by close(), so a failed export leaves the old file
// as it was; dropping the writer without close() writes nothing.
class TextFileWriter {
public:
    explicit TextFileWriter(const QString& path);
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;
    ~TextFileWriter();

    void writeLine(const QString& line);
    void close();

    // Characters written as "?" because CP1252 cannot hold them, and the
    // numbers (1-based) of the lines that held them.
    qsizetype unmappableCount() const { return unmappable_; }
    const QList<qsizetype>& unmappableLines() const { return unmappableLines_; }
    qsizetype lineCount() const { return lines_; }

private:
    QString path_;
    QSaveFile file_;
    QByteArray buffer_;
    qsizetype lines_ = 0;
    qsizetype unmappable_ = 0;
    QList<qsizetype> unmappableLines_;
    bool closed_ = false;

    void flush();
};

struct WriteReport {
    qsizetype unmappable = 0;
    QList<qsizetype> unmappableLines;
};

// The whole file at once.
WriteReport writeLines(const QString& path, const QStringList& lines);

} // namespace text
