#include "platform/text/TextFile.h"

#include "platform/text/Cp1252.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace text {

namespace {

constexpr qsizetype kFlushSize = 1 << 16;

std::string describe(const QString& path, const QString& problem) {
    return QString(problem + u": "_s + path).toStdString();
}

} // namespace

FileError::FileError(const QString& path, const QString& problem)
    : std::runtime_error(describe(path, problem)), path_(path), problem_(problem) {}

QStringList splitLines(const QString& content) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = content.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = content[i];
        if (c != u'\n' && c != u'\r')
            continue;
        lines << content.mid(start, i - start);
        if (c == u'\r' && i + 1 < n && content[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // A last line without its end still counts; the end of the last line is
    // not an empty line.
    if (start < n)
        lines << content.mid(start);
    return lines;
}

QStringList readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(path, u"No se puede abrir el archivo"_s);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(path, u"No se puede leer el archivo"_s);
    return splitLines(decodeCp1252(bytes));
}

TextFileWriter::TextFileWriter(const QString& path) : path_(path), file_(path) {
    if (!file_.open(QIODevice::WriteOnly))
        throw FileError(path, u"No se puede crear el archivo"_s);
}

TextFileWriter::~TextFileWriter() {
    if (!closed_)
        file_.cancelWriting();
}

void TextFileWriter::writeLine(const QString& line) {
    if (closed_)
        throw FileError(path_, u"El archivo ya está cerrado"_s);
    ++lines_;
    qsizetype bad = 0;
    buffer_ += encodeCp1252(line, &bad);
    buffer_ += "\r\n";
    if (bad > 0) {
        unmappable_ += bad;
        unmappableLines_ << lines_;
    }
    if (buffer_.size() >= kFlushSize)
        flush();
}

void TextFileWriter::flush() {
    if (!buffer_.isEmpty() && file_.write(buffer_) != buffer_.size())
        throw FileError(path_, u"No se puede escribir el archivo"_s);
    buffer_.clear();
}

void TextFileWriter::close() {
    if (closed_)
        return;
    flush();
    closed_ = true;
    if (!file_.commit())
        throw FileError(path_, u"No se puede escribir el archivo"_s);
}

WriteReport writeLines(const QString& path, const QStringList& lines) {
    TextFileWriter writer(path);
    for (const QString& line : lines)
        writer.writeLine(line);
    writer.close();
    return {writer.unmappableCount(), writer.unmappableLines()};
}

} // namespace text
