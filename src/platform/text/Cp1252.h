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

// One byte's character; the five bytes the code page leaves undefined (81,
// 8D, 8F, 90, 9D) are the C1 controls of the same value.
char16_t decodeCp1252(unsigned char byte);
// Whether the code page gives the byte a character of its own: not one of
// those five, which no CP1252 text holds.
constexpr bool cp1252Defines(unsigned char byte) {
    return byte != 0x81 && byte != 0x8D && byte != 0x8F && byte != 0x90 && byte != 0x9D;
}

} // namespace text
