#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QString>

// Text functions with 1-based positions. Arguments out of range raise Error 5
// as the platform did (a start below 1, a negative length); positions past the
// end give empty results.
namespace vb {

qsizetype Len(const QString& s);
// Mid(s, start) is the rest of the text; any negative length is Error 5.
QString Mid(const QString& s, qsizetype start);
QString Mid(const QString& s, qsizetype start, qsizetype length);
QString Left(const QString& s, qsizetype length);
QString Right(const QString& s, qsizetype length);

// Position (1-based) of find in s from start, 0 when absent.
qsizetype InStr(qsizetype start, const QString& s, const QString& find,
                Qt::CaseSensitivity cs = Qt::CaseSensitive);
qsizetype InStr(const QString& s, const QString& find, Qt::CaseSensitivity cs = Qt::CaseSensitive);
// Last position of find that ends at or before start (-1: the end of s).
qsizetype InStrRev(const QString& s, const QString& find, qsizetype start = -1,
                   Qt::CaseSensitivity cs = Qt::CaseSensitive);

// Replaces count occurrences (-1: all); the result begins at start, as the
// platform's Replace does.
QString Replace(const QString& s, const QString& find, const QString& with, qsizetype start = 1,
                qsizetype count = -1, Qt::CaseSensitivity cs = Qt::CaseSensitive);

// Only blanks are trimmed, not tabs or line ends.
QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);
// Trim over stored bytes (UTF-8), read without a text of their own.
QByteArrayView TrimBytes(QByteArrayView s);
QString UCase(const QString& s);
QString LCase(const QString& s);
QString Space(qsizetype n);
QString String(qsizetype n, QChar c);

// Left- and right-aligned in width places, blanks filling; a longer text keeps
// its leftmost width characters. A view (part of a text) is laid without a
// copy of its own first.
QString LSet(const QString& s, qsizetype width);
QString LSet(QStringView s, qsizetype width);
QString RSet(const QString& s, qsizetype width);

} // namespace vb
