/*
 * Turns tokens of the engine's dialect into SQLite text and works out which columns of a SELECT
 * hold dates. The entry points call tokenize() and give the whole list to a Translator, whose
 * level(), single() and word() call one another for nested parentheses and collect fragments that
 * join() makes into one string. TOP n is held back while a level is translated and comes out as a
 * LIMIT at its end, built by topLimit(). The date analysis at the end writes no SQL: isDate() goes
 * through the same tokens by index ranges, asking a callback about plain column names.
 */
#include "platform/db/JetTranslator.h"

#include "platform/db/Error.h"
#include "platform/db/JetTokenizer.h"
#include "platform/db/Schema.h"
#include "platform/vb/Dates.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace db::jet {

namespace {

// Decides how word() wraps a call: Number becomes CAST(... AS NUMERIC), Text gets COLLATE JET
// after it.
enum class Returns { Text, Number };

struct FunctionInfo {
    const char16_t* name;
    Returns returns;
};

// Functions of the dialect, served by the layer's own SQLite functions.
// Results that are texts compare through the engine's collation, results
// that are numbers get numeric affinity, so val(x) = '12' compares numbers.
constexpr FunctionInfo kFunctions[] = {
    {u"val", Returns::Number},      {u"trim", Returns::Text},         {u"ltrim", Returns::Text},
    {u"rtrim", Returns::Text},      {u"ucase", Returns::Text},        {u"lcase", Returns::Text},
    {u"mid", Returns::Text},        {u"left", Returns::Text},         {u"right", Returns::Text},
    {u"len", Returns::Number},      {u"instr", Returns::Number},      {u"format", Returns::Text},
    {u"iif", Returns::Text},        {u"nz", Returns::Text},           {u"int", Returns::Number},
    {u"fix", Returns::Number},      {u"abs", Returns::Number},        {u"cdbl", Returns::Number},
    {u"clng", Returns::Number},     {u"cint", Returns::Number},       {u"cstr", Returns::Text},
    {u"cdate", Returns::Number},    {u"datevalue", Returns::Number},  {u"year", Returns::Number},
    {u"month", Returns::Number},    {u"day", Returns::Number},        {u"date", Returns::Number},
    {u"now", Returns::Number},      {u"dateserial", Returns::Number}, {u"dateadd", Returns::Number},
    {u"datediff", Returns::Number}, {u"str", Returns::Text},          {u"round", Returns::Number},
    {u"first", Returns::Text},      {u"last", Returns::Text},         {u"strcomp", Returns::Number},
};

// Points into the constant table, so the result stays valid; null means the name is not a function
// of the dialect.
const FunctionInfo* findFunction(const QString& name) {
    for (const FunctionInfo& f : kFunctions) {
        if (sameName(name, f.name)) {
            return &f;
        }
    }
    return nullptr;
}

// Words passed to SQLite as keywords; every other word is a name and is quoted.
constexpr const char16_t* kKeywords[] = {
    u"SELECT", u"FROM",   u"WHERE",  u"AND",     u"OR",       u"NOT",    u"IN",
    u"IS",     u"NULL",   u"LIKE",   u"BETWEEN", u"ORDER",    u"BY",     u"GROUP",
    u"HAVING", u"ASC",    u"DESC",   u"AS",      u"DISTINCT", u"INSERT", u"INTO",
    u"VALUES", u"UPDATE", u"SET",    u"DELETE",  u"INNER",    u"LEFT",   u"RIGHT",
    u"OUTER",  u"JOIN",   u"ON",     u"UNION",   u"ALL",      u"EXISTS", u"CASE",
    u"WHEN",   u"THEN",   u"ELSE",   u"END",     u"LIMIT",    u"CREATE", u"TABLE",
    u"DROP",   u"INDEX",  u"UNIQUE", u"ESCAPE",  u"OFFSET",   u"CROSS",  u"DEFAULT",
};

// The kind is checked first, so a bracketed [Order] or a quoted 'from' does not count as a
// keyword.
bool isKeyword(const Token& t) {
    if (t.kind != TokenKind::Word) {
        return false;
    }
    for (const char16_t* k : kKeywords) {
        if (sameName(t.text, k)) {
            return true;
        }
    }
    return false;
}

// Being noreturn, it lets skipGroup() end without a return value and the stray ")" case in
// single() stop before the next label.
[[noreturn]] void syntax(const QString& detail) {
    throw Error(Error::SyntaxError, u"Error de sintaxis en la consulta: %1."_s.arg(detail));
}

// A #date# literal of the dialect: month first with "/", or ISO; time optional.
double dateLiteral(const QString& text) {
    // The separators of this form may be "/" or "-", and the month comes first: 3/4/2024 is the
    // 4th of March.
    static const QRegularExpression us(u"^(\\d{1,2})[/-](\\d{1,2})[/-](\\d{2,4})(?:\\s+(.*))?$"_s);
    static const QRegularExpression iso(u"^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:\\s+(.*))?$"_s);
    static const QRegularExpression time(
        u"^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*([AaPp][Mm])?$"_s);
    // Day zero of the serial dates. A literal with only a time, such as #12:30#, matches neither
    // date form and keeps this day, so its serial is just the fraction of the day.
    QDate date(1899, 12, 30);
    QString rest = text;
    QRegularExpressionMatch m = iso.match(text);
    if (m.hasMatch()) {
        date = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        rest = m.captured(4);
    } else if ((m = us.match(text)).hasMatch()) {
        int year = m.captured(3).toInt();
        if (m.capturedLength(3) <= 2) {
            // Two-digit years turn at 30: 29 gives 2029 and 30 gives 1930.
            year += year < 30 ? 2000 : 1900;
        }
        date = QDate(year, m.captured(1).toInt(), m.captured(2).toInt());
        rest = m.captured(4);
    }
    QTime t(0, 0);
    // Text that matched no date form arrives here whole, so anything that is not a time either
    // ends as a syntax error.
    if (!rest.trimmed().isEmpty()) {
        const QRegularExpressionMatch tm = time.match(rest.trimmed());
        if (!tm.hasMatch()) {
            syntax(u"fecha #%1#"_s.arg(text));
        }
        int hour = tm.captured(1).toInt();
        const QString ampm = tm.captured(4).toUpper();
        // On the 12-hour clock 12 PM stays 12 and 12 AM becomes 0; 1 PM becomes 13. Seconds left
        // out are captured as empty text, which toInt() reads as 0.
        if (ampm == u"PM"_s && hour < 12) {
            hour += 12;
        } else if (ampm == u"AM"_s && hour == 12) {
            hour = 0;
        }
        t = QTime(hour, tm.captured(2).toInt(), tm.captured(3).toInt());
    }
    // The patterns check only the count of digits; a date like 2024-02-30 or a minute of 75 is
    // caught here, since QDate and QTime turn invalid.
    if (!date.isValid() || !t.isValid()) {
        syntax(u"fecha #%1#"_s.arg(text));
    }
    return vb::toSerial(QDateTime(date, t));
}

// Doubles the quotes inside the text, so O'Brien becomes 'O''Brien' and cannot end the literal
// early.
QString quoteString(const QString& s) {
    QString e = s;
    e.replace(u'\'', u"''"_s);
    return u'\'' + e + u'\'';
}

// Puts a blank between fragments except before "." "," ")" and after "." "(". The comparison is
// with whole fragments, so a text literal holding a comma is still set apart by blanks.
QString join(const QStringList& parts) {
    QString s;
    for (const QString& p : parts) {
        const bool tight = p == u"."_s || p == u","_s || p == u")"_s ||
                           (!s.isEmpty() && (s.endsWith(u'.') || s.endsWith(u'(')));
        if (!s.isEmpty() && !tight) {
            s += u' ';
        }
        s += p;
    }
    return s;
}

// Walks the tokens by index ranges and appends fragments to `out`. The ranges must index the whole
// token list, not a slice of it: word() looks at the token before its own, and numbered parameters
// are counted from index 0.
class Translator {
public:
    explicit Translator(const NameResolver& resolver) : resolver_(resolver) {}

    // Output fragments, joined with blanks at the end.
    QStringList out;

    // Names wholly in ASCII skip the resolver. When the resolver gives nothing, the name is quoted
    // as it was written.
    QString name(const QString& n) const {
        if (resolver_) {
            bool ascii = true;
            for (QChar c : n) {
                if (c.unicode() >= 0x80) {
                    ascii = false;
                    break;
                }
            }
            if (!ascii) {
                const QString stored = resolver_(n);
                if (!stored.isEmpty()) {
                    return quoteIdentifier(stored);
                }
            }
        }
        return quoteIdentifier(n);
    }

    // Translates tokens [b, e) of one parenthesis level into `out`.
    void level(const QList<Token>& t, qsizetype b, qsizetype e) {
        // TOP n right after SELECT [DISTINCT]: a LIMIT at the end of this level.
        QString limit;
        // First SELECT of this level, from which topLimit() reads the select list again.
        qsizetype select = -1;
        // Split at the "&" of this level; each run between boundaries that
        // holds one becomes a jet_concat(...) call.
        qsizetype i = b;
        while (i < e) {
            if (t[i].isWord(u"SELECT")) {
                if (select < 0) {
                    select = i;
                }
                out << u"SELECT"_s;
                ++i;
                // DISTINCT, DISTINCTROW and TOP are taken in whatever order they come. DISTINCTROW
                // is dropped, as SQLite has no such word, and TOP leaves only its number in
                // `limit`.
                for (;;) {
                    if (i < e && t[i].isWord(u"DISTINCTROW")) {
                        ++i;
                    } else if (i < e && t[i].isWord(u"DISTINCT")) {
                        out << u"DISTINCT"_s;
                        ++i;
                    } else if (i + 1 < e && t[i].isWord(u"TOP") &&
                               t[i + 1].kind == TokenKind::Number) {
                        limit = t[i + 1].text;
                        i += 2;
                        if (i < e && t[i].isWord(u"PERCENT")) {
                            syntax(u"TOP PERCENT"_s);
                        }
                    } else {
                        break;
                    }
                }
                continue;
            }
            // SQLite's DELETE takes no column list, so the "*" or "t.*" before FROM is left out.
            if (t[i].isWord(u"DELETE")) {
                out << u"DELETE"_s;
                ++i;
                // DELETE * FROM t / DELETE t.* FROM t
                if (i < e && t[i].isOperator(u"*")) {
                    ++i;
                } else if (i + 2 < e && t[i + 1].isOperator(u".") && t[i + 2].isOperator(u"*")) {
                    i += 3;
                }
                continue;
            }
            // A run of operands and operators up to the next boundary.
            const qsizetype runEnd = boundaryAfter(t, i, e);
            // The token at i is itself a boundary, such as a comma, a comparison or a keyword, and
            // is written alone. Without this branch i would not advance and the loop would not
            // end.
            if (runEnd == i) {
                single(t, i, e);
                continue;
            }
            // Groups are stepped over whole, so an "&" inside parentheses is left to the inner
            // level. In a + 1 & b = c the run is a + 1 & b, which becomes jet_concat(a + 1, b)
            // COLLATE JET before the "=".
            QList<qsizetype> amps;
            for (qsizetype k = i; k < runEnd; k = skipGroup(t, k, e) + 1) {
                if (t[k].isOperator(u"&")) {
                    amps << k;
                }
            }
            if (amps.isEmpty()) {
                while (i < runEnd) {
                    single(t, i, e);
                }
                continue;
            }
            out << u"jet_concat("_s;
            qsizetype from = i;
            // The end of the run acts as one more "&", so the last operand goes through the same
            // loop and closes the call with ")". Two marks with nothing between them, as in "a & &
            // b" or "a &", are a syntax error.
            amps << runEnd;
            for (qsizetype a : amps) {
                if (a == from) {
                    syntax(u"&"_s);
                }
                qsizetype k = from;
                while (k < a) {
                    single(t, k, e);
                }
                out << (a == runEnd ? u")"_s : u","_s);
                from = a + 1;
            }
            out << u"COLLATE JET"_s;
            i = runEnd;
        }
        // LIMIT must follow ORDER BY in SQLite, so it is written only once the rest of the level
        // is out. The shift is 0 because the parameters are numbered from the start of the
        // statement.
        if (!limit.isEmpty()) {
            out << topLimit(t, select, e, limit, 0);
        }
    }

    // TOP n keeps the rows tied with the n-th on the ORDER BY: the LIMIT is
    // the count of rows ranked n or better. Parameters in the count are
    // numbered as in the whole statement (less `shift`), so they take the
    // values already bound to the same places.
    QString topLimit(const QList<Token>& t, qsizetype select, qsizetype e, const QString& n,
                     qsizetype shift) const {
        // The fallback for statements whose ties cannot be worked out: exactly n rows at most.
        const QString plain = u"LIMIT "_s + n;
        qsizetype listStart = select + 1;
        bool distinct = false;
        for (;;) {
            if (listStart < e && t[listStart].isWord(u"DISTINCTROW")) {
                ++listStart;
            } else if (listStart < e && t[listStart].isWord(u"DISTINCT")) {
                distinct = true;
                ++listStart;
            } else if (listStart + 1 < e && t[listStart].isWord(u"TOP")) {
                listStart += 2;
            } else {
                break;
            }
        }
        // Looks for FROM and ORDER BY outside parentheses only, so those of a subquery, or an
        // ORDER BY inside a call, are passed over.
        qsizetype from = -1;
        qsizetype order = -1;
        int depth = 0;
        for (qsizetype k = listStart; k < e; ++k) {
            depth += t[k].kind == TokenKind::LeftParen    ? 1
                     : t[k].kind == TokenKind::RightParen ? -1
                                                          : 0;
            if (depth == 0 && from < 0 && t[k].isWord(u"FROM")) {
                from = k;
            } else if (depth == 0 && from >= 0 && t[k].isWord(u"ORDER") && k + 1 < e &&
                       t[k + 1].isWord(u"BY")) {
                order = k;
            } else if (depth == 0 && t[k].isWord(u"UNION")) {
                // The ORDER BY after a UNION sorts the combined rows, which a count over a single
                // FROM cannot rank.
                return plain;
            }
        }
        // Without ORDER BY there are no ties to keep, and with DISTINCT the count would include
        // the duplicate rows that the result leaves out.
        if (distinct || from < 0 || order < 0) {
            return plain;
        }
        struct Item {
            qsizetype b, e;
            QString alias;
        };
        // Splits [b, e) at its own commas. The test k == e comes first, so the token at e, which
        // may lie past the end of the list, is not read.
        const auto split = [&t](qsizetype b, qsizetype e) {
            QList<Item> items;
            int d = 0;
            qsizetype start = b;
            for (qsizetype k = b; k <= e; ++k) {
                if (k == e || (d == 0 && t[k].kind == TokenKind::Comma)) {
                    items.append({start, k, {}});
                    start = k + 1;
                } else {
                    d += t[k].kind == TokenKind::LeftParen    ? 1
                         : t[k].kind == TokenKind::RightParen ? -1
                                                              : 0;
                }
            }
            return items;
        };
        QList<Item> list = split(listStart, from);
        // Takes "AS name" off the item: the alias is kept for matching ORDER BY names, and the
        // range shrinks to the bare expression that can be repeated inside rank().
        for (Item& it : list) {
            if (it.e - it.b >= 3 && t[it.e - 2].isWord(u"AS")) {
                it.alias = t[it.e - 1].text;
                it.e -= 2;
            }
        }
        // Uses a fresh Translator, so the repeated parts do not mix with the main output, while
        // the token list stays the same and the parameter numbers still hold.
        const auto sub = [&](qsizetype b, qsizetype e) {
            Translator tr(resolver_);
            tr.paramShift_ = shift;
            tr.level(t, b, e);
            return join(tr.out);
        };
        QStringList keys;
        for (Item key : split(order + 2, e)) {
            QString direction;
            // The direction is taken off before the key is looked at, so "ORDER BY total DESC" is
            // still seen as a single name, and is put back after the translated key.
            if (key.e > key.b && (t[key.e - 1].isWord(u"ASC") || t[key.e - 1].isWord(u"DESC"))) {
                direction = t[key.e - 1].text.toUpper();
                --key.e;
            }
            if (key.e - key.b == 1) {
                // "ORDER BY 2" or a name given in the select list: its expression.
                const Token& k = t[key.b];
                const Item* named = nullptr;
                if (k.kind == TokenKind::Number) {
                    // Places count from 1. Inside OVER (ORDER BY 2) SQLite would take the 2 as a
                    // constant and rank all rows equal, so the place is replaced by its
                    // expression.
                    const int place = k.text.toInt();
                    if (place < 1 || place > list.size()) {
                        return plain;
                    }
                    named = &list[place - 1];
                } else if (k.kind == TokenKind::Word || k.kind == TokenKind::Identifier) {
                    for (const Item& it : list) {
                        // An alias does not exist yet inside the counting SELECT, whose only
                        // column is jet_rank, so its expression stands in for it. A name that
                        // matches no alias is kept as a column.
                        if (it.alias.compare(k.text, Qt::CaseInsensitive) == 0) {
                            named = &it;
                        }
                    }
                }
                if (named) {
                    // A "*" is not an expression that can be ranked.
                    if (named->e - named->b == 1 && t[named->b].isOperator(u"*")) {
                        return plain;
                    }
                    key.b = named->b;
                    key.e = named->e;
                }
            }
            keys << sub(key.b, key.e) + (direction.isEmpty() ? QString() : u' ' + direction);
        }
        // With keys 10, 20, 20, 30 and TOP 2 the ranks are 1, 2, 2, 4; three rows have rank 2 or
        // better, so the LIMIT is 3 and both 20s stay. The three values go into one arg() call, so
        // a "%1" inside translated text, as in a LIKE pattern, is not taken for a place to fill.
        return u"LIMIT (SELECT count(*) FROM (SELECT rank() OVER (ORDER BY %1) AS jet_rank %2) "
               u"WHERE jet_rank <= %3)"_s.arg(keys.join(u", "_s), sub(from, order), n);
    }

    // From 0 up, each parameter is written as ?N, where N is its place in the token list less this
    // value.
    qsizetype paramShift_ = -1; // < 0: parameters stay "?"

private:
    // Held by reference, so the resolver must outlive the Translator.
    const NameResolver& resolver_;

    // Tokens that end a run of operands. They bind more loosely than "&" or separate expressions,
    // so a jet_concat() must not reach across them; arithmetic operators are absent because they
    // bind tighter and belong to an operand.
    static bool isBoundary(const Token& t) {
        switch (t.kind) {
        case TokenKind::Comma:
        case TokenKind::RightParen:
            return true;
        case TokenKind::Operator:
            return t.text == u"="_s || t.text == u"<>"_s || t.text == u"<"_s || t.text == u">"_s ||
                   t.text == u"<="_s || t.text == u">="_s || t.text == u";"_s || t.text == u"!="_s;
        case TokenKind::Word:
            return isKeyword(t) || t.isWord(u"TOP") || t.isWord(u"DISTINCTROW");
        default:
            return false;
        }
    }

    // Index of the token closing the group opened at k, or k itself.
    static qsizetype skipGroup(const QList<Token>& t, qsizetype k, qsizetype e) {
        // Callers step with skipGroup(...) + 1, which moves past one plain token or one whole
        // group.
        if (t[k].kind != TokenKind::LeftParen) {
            return k;
        }
        int depth = 0;
        for (qsizetype j = k; j < e; ++j) {
            if (t[j].kind == TokenKind::LeftParen) {
                ++depth;
            } else if (t[j].kind == TokenKind::RightParen && --depth == 0) {
                return j;
            }
        }
        syntax(u"falta ')'"_s);
    }

    // Gives i itself when t[i] is a boundary. Commas and comparisons inside parentheses do not end
    // the run, and neither does Left( or Right(, which would otherwise stop it as a keyword.
    static qsizetype boundaryAfter(const QList<Token>& t, qsizetype i, qsizetype e) {
        qsizetype k = i;
        while (k < e && (!isBoundary(t[k]) || isCall(t, k, e))) {
            k = skipGroup(t, k, e) + 1;
        }
        return k;
    }

    // Left( and Right( are functions, not the joins' keywords.
    static bool isCall(const QList<Token>& t, qsizetype k, qsizetype e) {
        return t[k].kind == TokenKind::Word && k + 1 < e && t[k + 1].kind == TokenKind::LeftParen &&
               findFunction(t[k].text);
    }

    // Translates one token (or a whole parenthesised group) at i; advances i.
    void single(const QList<Token>& t, qsizetype& i, qsizetype e) {
        const Token& tok = t[i];
        switch (tok.kind) {
        case TokenKind::LeftParen: {
            const qsizetype close = skipGroup(t, i, e);
            out << u"("_s;
            // The inside is a level of its own, so a subquery with TOP gets its LIMIT before the
            // closing parenthesis.
            level(t, i + 1, close);
            out << u")"_s;
            i = close + 1;
            return;
        }
        case TokenKind::RightParen:
            syntax(u"')' de más"_s);
        case TokenKind::String:
            out << quoteString(tok.text);
            break;
        case TokenKind::Number:
            out << tok.text;
            break;
        case TokenKind::Date:
            // Seventeen significant digits read back as the same double, so a literal with a time
            // of day keeps its exact value in comparisons.
            out << QString::number(dateLiteral(tok.text), 'g', 17);
            break;
        case TokenKind::Parameter:
            if (paramShift_ < 0) {
                out << u"?"_s;
            } else {
                qsizetype ordinal = 0;
                // A bare "?" gets the next free number in SQLite, so the first one is parameter 1.
                // In SELECT TOP 3 a FROM t WHERE b = ? ORDER BY a the copy inside the count is
                // written ?1 and shares that value instead of asking for a second one.
                for (qsizetype k = 0; k <= i; ++k) {
                    ordinal += t[k].kind == TokenKind::Parameter ? 1 : 0;
                }
                out << u"?"_s + QString::number(ordinal - paramShift_);
            }
            break;
        case TokenKind::Comma:
            out << u","_s;
            break;
        case TokenKind::Identifier:
            out << name(tok.text);
            break;
        case TokenKind::Operator:
            if (tok.text == u"!"_s) {
                out << u"."_s; // table!field
            } else if (tok.text == u"\\"_s) {
                // SQLite has no such operator, so integer division is refused here with the
                // layer's own error.
                syntax(u"\\"_s);
            } else {
                out << tok.text;
            }
            break;
        case TokenKind::Word:
            word(t, i, e);
            return;
        }
        ++i;
    }

    void word(const QList<Token>& t, qsizetype& i, qsizetype e) {
        const Token& tok = t[i];
        // After "." or "!" a word is a field name even if it reads like a keyword or a function,
        // as in t.Date or t!Order.
        const bool afterDot = i > 0 && (t[i - 1].isOperator(u".") || t[i - 1].isOperator(u"!"));
        const bool call = !afterDot && i + 1 < e && t[i + 1].kind == TokenKind::LeftParen;
        // In INSERT INTO t (a, b) the table name stands before a parenthesis just as a function
        // does; the word before it tells the two apart.
        const bool tableContext = i > 0 && (t[i - 1].isWord(u"INTO") || t[i - 1].isWord(u"TABLE") ||
                                            t[i - 1].isWord(u"FROM") || t[i - 1].isWord(u"JOIN") ||
                                            t[i - 1].isWord(u"UPDATE") || t[i - 1].isWord(u"ON"));
        // A keyword before "(" stays a keyword, as in IN (1, 2) or VALUES (1), unless it is also a
        // function of the dialect, as Left and Right are.
        if (call && !tableContext && (!isKeyword(tok) || findFunction(tok.text))) {
            const FunctionInfo* f = findFunction(tok.text);
            const qsizetype close = skipGroup(t, i + 1, e);
            if (f && f->returns == Returns::Number) {
                out << u"CAST("_s;
            }
            // Mid(a, 1, 2) gives jet_mid(a, 1, 2) COLLATE JET, and Len(a) gives CAST(jet_len(a) AS
            // NUMERIC). A function outside the table, such as Count or Max, keeps its name
            // unquoted and goes to SQLite as it is.
            out << (f ? u"jet_"_s + tok.text.toLower() : tok.text) + u"("_s;
            level(t, i + 2, close);
            out << u")"_s;
            if (f && f->returns == Returns::Number) {
                out << u"AS NUMERIC)"_s;
            } else if (f) {
                out << u"COLLATE JET"_s;
            }
            i = close + 1;
            return;
        }
        if (!afterDot) {
            // True is -1 in the dialect but 1 in SQLite, so the words are replaced by numbers. A
            // bracketed [Yes] is an Identifier and does not come through here.
            if (tok.isWord(u"TRUE") || tok.isWord(u"YES")) {
                out << u"-1"_s;
                ++i;
                return;
            }
            if (tok.isWord(u"FALSE") || tok.isWord(u"NO")) {
                out << u"0"_s;
                ++i;
                return;
            }
            if (tok.isWord(u"MOD")) {
                out << u"%"_s;
                ++i;
                return;
            }
            if (isKeyword(tok)) {
                out << tok.text.toUpper();
                ++i;
                return;
            }
        }
        out << name(tok.text);
        ++i;
    }
};

} // namespace

// Builds the name the same way as word() does, from the same table; the two must stay alike, or
// translated statements would call functions under names that do not exist.
QString sqliteFunctionName(const QString& jetName) {
    return findFunction(jetName) ? u"jet_"_s + jetName.toLower() : QString();
}

Translation translateStatement(QStringView sql, const NameResolver& resolver) {
    QList<Token> tokens = tokenize(sql);
    // A closing ";" has to go before translation, or the LIMIT of a TOP would be written after it.
    while (!tokens.isEmpty() && tokens.last().isOperator(u";")) {
        tokens.removeLast();
    }
    Translation result;
    // SELECT ... INTO target FROM: take the target out; the caller creates it.
    if (!tokens.isEmpty() && tokens.first().isWord(u"SELECT")) {
        int depth = 0;
        // Stops one short of the end, so that the token after INTO exists. The search ends at the
        // first FROM outside parentheses, and an INTO within parentheses is ignored.
        for (qsizetype k = 0; k + 1 < tokens.size(); ++k) {
            const TokenKind kind = tokens[k].kind;
            depth += kind == TokenKind::LeftParen ? 1 : kind == TokenKind::RightParen ? -1 : 0;
            if (depth == 0 && tokens[k].isWord(u"INTO")) {
                const Token& target = tokens[k + 1];
                if (target.kind != TokenKind::Word && target.kind != TokenKind::Identifier) {
                    syntax(u"SELECT INTO"_s);
                }
                // The text is copied before remove(), which leaves `target` referring to a token
                // that has moved. It is the bare name, neither resolved nor quoted.
                result.intoTable = target.text;
                tokens.remove(k, 2);
                break;
            }
            if (depth == 0 && tokens[k].isWord(u"FROM")) {
                break;
            }
        }
    }
    Translator tr(resolver);
    tr.level(tokens, 0, tokens.size());
    result.sql = join(tr.out);
    return result;
}

// Works from the tokens alone and gives empty text unless TOP follows SELECT, with only DISTINCT
// or DISTINCTROW between them.
QString topLimit(QStringView select, const NameResolver& resolver) {
    const QList<Token> tokens = tokenize(select);
    if (tokens.size() < 3 || !tokens.first().isWord(u"SELECT")) {
        return {};
    }
    qsizetype k = 1;
    while (k < tokens.size() &&
           (tokens[k].isWord(u"DISTINCT") || tokens[k].isWord(u"DISTINCTROW"))) {
        ++k;
    }
    if (k + 1 >= tokens.size() || !tokens[k].isWord(u"TOP")) {
        return {};
    }
    const QString n = tokens[k + 1].text;
    // Parameters are counted from the FROM on.
    qsizetype shift = 0;
    int depth = 0;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        depth += tokens[i].kind == TokenKind::LeftParen    ? 1
                 : tokens[i].kind == TokenKind::RightParen ? -1
                                                           : 0;
        if (depth == 0 && tokens[i].isWord(u"FROM")) {
            break;
        }
        shift += tokens[i].kind == TokenKind::Parameter ? 1 : 0;
    }
    Translator tr(resolver);
    return tr.topLimit(tokens, 0, tokens.size(), n, shift);
}

namespace {

// Unlike skipGroup() it gives e for an unclosed group instead of raising an error; the loops that
// jump to the result then simply end.
qsizetype closeOf(const QList<Token>& t, qsizetype k, qsizetype e) {
    int depth = 0;
    for (qsizetype j = k; j < e; ++j) {
        if (t[j].kind == TokenKind::LeftParen) {
            ++depth;
        } else if (t[j].kind == TokenKind::RightParen && --depth == 0) {
            return j;
        }
    }
    return e;
}

// [b, e) split at the commas of its own level.
QList<std::pair<qsizetype, qsizetype>> splitCommas(const QList<Token>& t, qsizetype b,
                                                   qsizetype e) {
    QList<std::pair<qsizetype, qsizetype>> parts;
    qsizetype start = b;
    for (qsizetype k = b; k < e; ++k) {
        if (t[k].kind == TokenKind::LeftParen) {
            k = closeOf(t, k, e);
        } else if (t[k].kind == TokenKind::Comma) {
            parts.append({start, k});
            start = k + 1;
        }
    }
    // The last part is added even when it is empty, so there is at least one and args[0] in
    // isDate() can be read without a check.
    parts.append({start, e});
    return parts;
}

// Works by recursion: takes off outer parentheses, splits sums into terms, then judges a single
// term as a literal, a call or a column name. Whatever it does not recognise is not a date.
bool isDate(const QList<Token>& t, qsizetype b, qsizetype e, const DateField& field) {
    // Peels a pair only if the first "(" closes at the last token, so (a) + (b) is left whole.
    while (e - b >= 2 && t[b].kind == TokenKind::LeftParen && closeOf(t, b, e) == e - 1) {
        ++b;
        --e;
    }
    if (b >= e) {
        return false;
    }
    // Terms joined by + and -: a date is one date more than dates taken away.
    struct Term {
        qsizetype b, e;
        int sign;
    };
    QList<Term> terms;
    int sign = 1;
    qsizetype start = b;
    // Tells a joining sign from a leading one: in d - -1 the first "-" ends a term, while the
    // second finds no operand before it and only flips the sign of the term that follows.
    bool operand = false; // the token before ends an operand
    for (qsizetype k = b; k < e; ++k) {
        const Token& tok = t[k];
        if (tok.kind == TokenKind::LeftParen) {
            k = closeOf(t, k, e);
            operand = true;
        } else if (tok.isOperator(u"+") || tok.isOperator(u"-")) {
            if (operand) {
                terms.append({start, k, sign});
                sign = tok.text == u"-"_s ? -1 : 1;
                start = k + 1;
                operand = false;
            } else if (k == start) {
                sign = tok.text == u"-"_s ? -sign : sign;
                start = k + 1;
            }
        } else if (tok.kind == TokenKind::Operator && !tok.isOperator(u".") &&
                   !tok.isOperator(u"!")) {
            return false; // * / \ & or a comparison
        } else if (tok.kind == TokenKind::Word && isKeyword(tok)) {
            return false; // AND, OR, LIKE, ...
        } else {
            operand = tok.kind != TokenKind::Operator;
        }
    }
    terms.append({start, e, sign});
    if (terms.size() > 1) {
        int dates = 0;
        for (const Term& term : terms) {
            // d + 1 counts 1 and is a date; d1 - d2 counts 0 and is a number of days; d1 - d2 + d3
            // counts 1 and is a date again.
            dates += isDate(t, term.b, term.e, field) ? term.sign : 0;
        }
        return dates == 1;
    }
    if (sign < 0 || start >= e) {
        return false;
    }
    b = start;
    const Token& first = t[b];
    if (first.kind == TokenKind::Date) {
        return e - b == 1;
    }
    if (first.kind == TokenKind::Word && b + 1 < e && t[b + 1].kind == TokenKind::LeftParen &&
        closeOf(t, b + 1, e) == e - 1) {
        const QString f = first.text.toLower();
        static const QStringList dateFunctions = {
            u"dateadd"_s,    u"dateserial"_s, u"datevalue"_s, u"cdate"_s, u"cvdate"_s,
            u"timeserial"_s, u"timevalue"_s,  u"now"_s,       u"date"_s,  u"time"_s};
        if (dateFunctions.contains(f)) {
            return true;
        }
        const auto args = splitCommas(t, b + 2, e - 1);
        if (f == u"max"_s || f == u"min"_s || f == u"first"_s || f == u"last"_s || f == u"nz"_s) {
            // Nz(d, 0) is judged by its first argument alone. A call with no arguments gives an
            // empty range, which is not a date.
            return isDate(t, args[0].first, args[0].second, field);
        }
        if (f == u"iif"_s && args.size() == 3) {
            // Both results must be dates, since either may be the value; the condition does not
            // matter.
            return isDate(t, args[1].first, args[1].second, field) &&
                   isDate(t, args[2].first, args[2].second, field);
        }
        return false;
    }
    // A name, maybe qualified: t.d, [t]![d].
    for (qsizetype k = b; k < e; ++k) {
        // Names and separators must alternate, so a valid name has an odd count of tokens. Only
        // the last part goes to the callback, which is asked for d in t.d; an empty callback means
        // not a date.
        const bool name = (k - b) % 2 == 0;
        if (name ? (t[k].kind != TokenKind::Word && t[k].kind != TokenKind::Identifier)
                 : !(t[k].isOperator(u".") || t[k].isOperator(u"!"))) {
            return false;
        }
    }
    return (e - b) % 2 == 1 && field && field(t[e - 1].text);
}

} // namespace

DateColumns dateColumns(QStringView select, const DateField& isDateField) {
    DateColumns out;
    const QList<Token> t = tokenize(select);
    if (t.isEmpty() || !t.first().isWord(u"SELECT")) {
        return out;
    }
    qsizetype b = 1;
    while (b < t.size()) {
        if (t[b].isWord(u"DISTINCT") || t[b].isWord(u"DISTINCTROW")) {
            ++b;
        } else if (t[b].isWord(u"TOP") && b + 1 < t.size()) {
            b += 2;
        } else {
            break;
        }
    }
    qsizetype e = b;
    // Jumps over parentheses, so the FROM of a subquery in the select list does not end the list
    // early.
    while (e < t.size() && !t[e].isWord(u"FROM") && !t[e].isWord(u"INTO")) {
        e = t[e].kind == TokenKind::LeftParen ? closeOf(t, e, t.size()) + 1 : e + 1;
    }
    bool star = false;
    for (auto [ib, ie] : splitCommas(t, b, e)) {
        if (ie > ib && t[ie - 1].isOperator(u"*")) {
            star = true;
        }
        QString alias;
        // The alias must come off before isDate(), which would meet the keyword AS and answer no.
        // It is stored in lower case because DateColumns::has() looks names up that way.
        if (ie - ib >= 3 && t[ie - 2].isWord(u"AS")) {
            alias = t[ie - 1].text.toLower();
            ie -= 2;
        }
        const bool date = isDate(t, ib, ie, isDateField);
        out.byPlace << date;
        if (date && !alias.isEmpty()) {
            out.names << alias;
        }
    }
    // A "*" stands for an unknown number of columns, so places no longer match the list; the
    // aliases found remain usable.
    if (star) {
        out.byPlace.clear();
    }
    return out;
}

// Function names and aliases are returned as well as tables and columns. Names differing only in
// case are kept once, in the spelling met first.
QStringList namesIn(QStringView sql) {
    QStringList names;
    for (const Token& tok : tokenize(sql)) {
        if ((tok.kind == TokenKind::Word && !isKeyword(tok)) || tok.kind == TokenKind::Identifier) {
            if (!names.contains(tok.text, Qt::CaseInsensitive)) {
                names << tok.text;
            }
        }
    }
    return names;
}

// Criteria go through the same level() as statements, but without the handling of a closing ";" or
// of INTO.
QString translateExpression(QStringView criteria, const NameResolver& resolver) {
    const QList<Token> tokens = tokenize(criteria);
    Translator tr(resolver);
    tr.level(tokens, 0, tokens.size());
    return join(tr.out);
}

} // namespace db::jet
