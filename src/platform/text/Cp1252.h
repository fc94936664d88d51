#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Windows-1252, the single-byte code page of every exchange file.
namespace text {

QString decodeCp1252(const QByteArray& bytes);

// Characters the code page cannot hold become "?"; *unmappable counts them.
QByteArray encodeCp1252(QStringView text, qsizetype* unmappable = nullptr);
// The same added to the end of `out`; the number of characters written "?".
qsizetype appendCp1252(QByteArray& out, QStringView text);

bool fitsCp1252(QChar c);

} // namespace text
