#include "platform/db/JetTokenizer.h"

#include "platform/db/Error.h"

using namespace Qt::StringLiterals;

namespace db::jet {

namespace {

bool isNameStart(QChar c) {
    return c.isLetter() || c == u'_';
}
bool isNamePart(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

[[noreturn]] void syntax(QStringView sql, qsizetype at) {
    throw Error(Error::SyntaxError,
                u"Error de sintaxis en la consulta (cerca de '%1')."_s.arg(sql.mid(at, 20)));
}

} // namespace

QList<Token> tokenize(QStringView sql) {
    QList<Token> out;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        if (isNameStart(c)) {
            while (i < n && isNamePart(sql[i])) {
                ++i;
            }
            out.append({TokenKind::Word, sql.mid(start, i - start).toString(), start});
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && sql[i + 1].isDigit())) {
            while (i < n && (sql[i].isDigit() || sql[i] == u'.')) {
                ++i;
            }
            if (i < n && (sql[i] == u'e' || sql[i] == u'E') && i + 1 < n &&
                (sql[i + 1].isDigit() || ((sql[i + 1] == u'+' || sql[i + 1] == u'-') && i + 2 < n &&
                                          sql[i + 2].isDigit()))) {
                i += 2;
                while (i < n && sql[i].isDigit()) {
                    ++i;
                }
            }
            if (i < n && isNameStart(sql[i])) {
                // A name that begins with digits (a column "30cien").
                while (i < n && isNamePart(sql[i])) {
                    ++i;
                }
                out.append({TokenKind::Word, sql.mid(start, i - start).toString(), start});
                continue;
            }
            out.append({TokenKind::Number, sql.mid(start, i - start).toString(), start});
        } else if (c == u'\'' || c == u'"') {
            QString text;
            ++i;
            for (;;) {
                if (i >= n) {
                    syntax(sql, start);
                }
                if (sql[i] == c) {
                    if (i + 1 < n && sql[i + 1] == c) {
                        text += c;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                text += sql[i++];
            }
            out.append({TokenKind::String, text, start});
        } else if (c == u'[') {
            const qsizetype close = sql.indexOf(u']', i + 1);
            if (close < 0) {
                syntax(sql, start);
            }
            out.append({TokenKind::Identifier, sql.mid(i + 1, close - i - 1).toString(), start});
            i = close + 1;
        } else if (c == u'#') {
            const qsizetype close = sql.indexOf(u'#', i + 1);
            if (close < 0) {
                syntax(sql, start);
            }
            out.append(
                {TokenKind::Date, sql.mid(i + 1, close - i - 1).trimmed().toString(), start});
            i = close + 1;
        } else if (c == u'?') {
            out.append({TokenKind::Parameter, u"?"_s, start});
            ++i;
        } else if (c == u'(') {
            out.append({TokenKind::LeftParen, u"("_s, start});
            ++i;
        } else if (c == u')') {
            out.append({TokenKind::RightParen, u")"_s, start});
            ++i;
        } else if (c == u',') {
            out.append({TokenKind::Comma, u","_s, start});
            ++i;
        } else if (c == u'<' || c == u'>' || c == u'!') {
            QString op(c);
            ++i;
            if (i < n && (sql[i] == u'=' || (c == u'<' && sql[i] == u'>'))) {
                op += sql[i++];
            }
            out.append({TokenKind::Operator, op, start});
        } else if (QStringView(u"=+-*/\\&.;%|").contains(c)) {
            QString op(c);
            ++i;
            if (c == u'|' && i < n && sql[i] == u'|') {
                op += sql[i++];
            }
            out.append({TokenKind::Operator, op, start});
        } else {
            syntax(sql, start);
        }
    }
    return out;
}

} // namespace db::jet
