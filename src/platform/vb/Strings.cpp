#include "platform/vb/Strings.h"

#include "platform/vb/Error.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vb {

namespace {

void requireNonNegative(qsizetype n, const char16_t* what) {
    if (n < 0)
        throw Error(Error::InvalidProcedureCall, QString::fromUtf16(what));
}

} // namespace

qsizetype Len(const QString& s) {
    return s.size();
}

QString Mid(const QString& s, qsizetype start) {
    if (start < 1)
        throw Error(Error::InvalidProcedureCall, u"Mid"_s);
    if (start > s.size())
        return QString();
    return s.mid(start - 1);
}

QString Mid(const QString& s, qsizetype start, qsizetype length) {
    if (length < 0)
        throw Error(Error::InvalidProcedureCall, u"Mid"_s);
    return Mid(s, start).left(length);
}

QString Left(const QString& s, qsizetype length) {
    requireNonNegative(length, u"Left");
    return s.left(length);
}

QString Right(const QString& s, qsizetype length) {
    requireNonNegative(length, u"Right");
    return s.right(length);
}

qsizetype InStr(qsizetype start, const QString& s, const QString& find, Qt::CaseSensitivity cs) {
    if (start < 1)
        throw Error(Error::InvalidProcedureCall, u"InStr"_s);
    if (start > s.size())
        return 0;
    if (find.isEmpty())
        return start;
    const qsizetype at = s.indexOf(find, start - 1, cs);
    return at < 0 ? 0 : at + 1;
}

qsizetype InStr(const QString& s, const QString& find, Qt::CaseSensitivity cs) {
    return InStr(1, s, find, cs);
}

qsizetype InStrRev(const QString& s, const QString& find, qsizetype start, Qt::CaseSensitivity cs) {
    if (start == 0 || start < -1)
        throw Error(Error::InvalidProcedureCall, u"InStrRev"_s);
    if (s.isEmpty())
        return 0;
    if (start == -1)
        start = s.size();
    if (find.isEmpty())
        return start > s.size() ? 0 : start;
    if (start > s.size())
        return 0;
    const qsizetype from = start - find.size(); // the match must end by start
    if (from < 0)
        return 0;
    const qsizetype at = s.lastIndexOf(find, from, cs);
    return at < 0 ? 0 : at + 1;
}

QString Replace(const QString& s, const QString& find, const QString& with, qsizetype start,
                qsizetype count, Qt::CaseSensitivity cs) {
    if (start < 1 || count < -1)
        throw Error(Error::InvalidProcedureCall, u"Replace"_s);
    if (start > s.size())
        return QString();
    QString rest = s.mid(start - 1);
    if (find.isEmpty() || count == 0)
        return rest;
    QString out;
    out.reserve(rest.size());
    qsizetype pos = 0;
    qsizetype done = 0;
    while (count == -1 || done < count) {
        const qsizetype at = rest.indexOf(find, pos, cs);
        if (at < 0)
            break;
        out += QStringView(rest).mid(pos, at - pos);
        out += with;
        pos = at + find.size();
        ++done;
    }
    out += QStringView(rest).mid(pos);
    return out;
}

QString LTrim(const QString& s) {
    qsizetype b = 0;
    while (b < s.size() && s[b] == u' ')
        ++b;
    return s.mid(b);
}

QString RTrim(const QString& s) {
    qsizetype e = s.size();
    while (e > 0 && s[e - 1] == u' ')
        --e;
    return s.left(e);
}

QString Trim(const QString& s) {
    return LTrim(RTrim(s));
}

QByteArrayView TrimBytes(QByteArrayView s) {
    while (!s.isEmpty() && s.front() == ' ')
        s = s.sliced(1);
    while (!s.isEmpty() && s.back() == ' ')
        s.chop(1);
    return s;
}

QString UCase(const QString& s) {
    return s.toUpper();
}

QString LCase(const QString& s) {
    return s.toLower();
}

QString Space(qsizetype n) {
    requireNonNegative(n, u"Space");
    return QString(n, u' ');
}

QString String(qsizetype n, QChar c) {
    requireNonNegative(n, u"String");
    return QString(n, c);
}

QString LSet(const QString& s, qsizetype width) {
    requireNonNegative(width, u"LSet");
    return s.size() == width ? s : LSet(QStringView(s), width);
}

QString LSet(QStringView s, qsizetype width) {
    requireNonNegative(width, u"LSet");
    // One text of the width, the blanks laid first.
    QString r(width, u' ');
    if (const qsizetype n = std::min(s.size(), width); n > 0) {
        std::copy_n(s.data(), n, r.data());
    }
    return r;
}

QString RSet(const QString& s, qsizetype width) {
    requireNonNegative(width, u"RSet");
    return s.size() >= width ? s.left(width) : QString(width - s.size(), u' ') + s;
}

} // namespace vb
