#include "platform/db/JetFunctions.h"

#include "platform/db/Collation.h"
#include "platform/db/Connection.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Vb.h"

#include <QRegularExpression>
#include <cmath>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace db {

namespace {

// Function errors travel through SQLite as "jet:<number>:<description>" and
// come back out of Connection::fail as a db::Error with that number.
void error(sqlite3_context* ctx, int number, const QString& description) {
    const QByteArray msg = u"jet:%1:%2"_s.arg(number).arg(description).toUtf8();
    sqlite3_result_error(ctx, msg.constData(), int(msg.size()));
}

bool isNull(sqlite3_value* v) {
    return sqlite3_value_type(v) == SQLITE_NULL;
}

QString text(sqlite3_value* v) {
    const int type = sqlite3_value_type(v);
    if (type == SQLITE_FLOAT) {
        return vb::CStr(sqlite3_value_double(v));
    }
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                             sqlite3_value_bytes(v));
}

void resultText(sqlite3_context* ctx, const QString& s) {
    const QByteArray u = s.toUtf8();
    sqlite3_result_text(ctx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

void resultNumber(sqlite3_context* ctx, double d) {
    if (std::trunc(d) == d && std::fabs(d) < 9.0e15) {
        sqlite3_result_int64(ctx, qint64(d));
    } else {
        sqlite3_result_double(ctx, d);
    }
}

// A number argument: numbers as they are, texts in the Spanish form.
double number(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return double(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    default:
        return vb::CDbl(text(v));
    }
}

// A date argument: a day number, or a text in the Spanish form.
QDateTime date(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return vb::fromSerial(sqlite3_value_double(v));
    default:
        return vb::CDate(text(v));
    }
}

const vb::Clock& clockOf(sqlite3_context* ctx) {
    static const vb::SystemClock system;
    const auto* c = static_cast<Connection*>(sqlite3_user_data(ctx));
    return c && c->clock() ? *c->clock() : system;
}

// Wraps a function body: Null in gives Null out (where `nullIn` says so), vb
// errors become function errors.
template <typename F>
void guarded(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool nullIn, F&& body) {
    if (nullIn) {
        for (int i = 0; i < argc; ++i) {
            if (isNull(argv[i])) {
                sqlite3_result_null(ctx);
                return;
            }
        }
    }
    try {
        body();
    } catch (const vb::Error& e) {
        error(ctx, e.number(), vb::Error::description(e.number()));
    } catch (const std::exception& e) {
        error(ctx, 3000, QString::fromUtf8(e.what()));
    }
}

using Fn = void (*)(sqlite3_context*, int, sqlite3_value**);

struct Def {
    const char* name;
    int args; // -1: any
    Fn fn;
    bool deterministic;
};

#define JET_FN(NAME, NULLIN, BODY)                                                                 \
    void NAME(sqlite3_context* ctx, int argc, sqlite3_value** argv) {                              \
        guarded(ctx, argc, argv, NULLIN, [&] { BODY; });                                           \
    }

// A number stays itself: its text form has a decimal comma, which Val would
// stop at (Val(12.5) giving 12 would lose data silently).
JET_FN(fnVal, true,
       sqlite3_value_type(argv[0]) == SQLITE_INTEGER || sqlite3_value_type(argv[0]) == SQLITE_FLOAT
           ? sqlite3_result_value(ctx, argv[0])
           : resultNumber(ctx, vb::Val(text(argv[0]))))
JET_FN(fnTrim, true, resultText(ctx, vb::Trim(text(argv[0]))))
JET_FN(fnLTrim, true, resultText(ctx, vb::LTrim(text(argv[0]))))
JET_FN(fnRTrim, true, resultText(ctx, vb::RTrim(text(argv[0]))))
JET_FN(fnUCase, true, resultText(ctx, vb::UCase(text(argv[0]))))
JET_FN(fnLCase, true, resultText(ctx, vb::LCase(text(argv[0]))))
JET_FN(fnMid, true,
       resultText(ctx, argc > 2 ? vb::Mid(text(argv[0]), qsizetype(number(argv[1])),
                                          qsizetype(number(argv[2])))
                                : vb::Mid(text(argv[0]), qsizetype(number(argv[1])))))
JET_FN(fnLeft, true, resultText(ctx, vb::Left(text(argv[0]), qsizetype(number(argv[1])))))
JET_FN(fnRight, true, resultText(ctx, vb::Right(text(argv[0]), qsizetype(number(argv[1])))))
JET_FN(fnLen, true, sqlite3_result_int64(ctx, vb::Len(text(argv[0]))))
JET_FN(fnInt, true, resultNumber(ctx, vb::Int(number(argv[0]))))
JET_FN(fnFix, true, resultNumber(ctx, vb::Fix(number(argv[0]))))
JET_FN(fnAbs, true, resultNumber(ctx, std::fabs(number(argv[0]))))
JET_FN(fnCDbl, true, sqlite3_result_double(ctx, number(argv[0])))
JET_FN(fnCLng, true, sqlite3_result_int64(ctx, vb::CLng(number(argv[0]))))
JET_FN(fnCInt, true, sqlite3_result_int64(ctx, vb::CInt(number(argv[0]))))
JET_FN(fnCStr, true,
       sqlite3_value_type(argv[0]) == SQLITE_INTEGER
           ? resultText(ctx, QString::number(sqlite3_value_int64(argv[0])))
           : resultText(ctx, text(argv[0])))
JET_FN(fnStr, true, resultText(ctx, vb::Str(number(argv[0]))))
JET_FN(fnRound, true,
       resultNumber(ctx, vb::Round(number(argv[0]), argc > 1 ? int(number(argv[1])) : 0)))
JET_FN(fnCDate, true, sqlite3_result_double(ctx, vb::toSerial(date(argv[0]))))
JET_FN(fnDateValue, true, resultNumber(ctx, vb::toSerial(date(argv[0]).date())))
JET_FN(fnYear, true, sqlite3_result_int(ctx, date(argv[0]).date().year()))
JET_FN(fnMonth, true, sqlite3_result_int(ctx, date(argv[0]).date().month()))
JET_FN(fnDay, true, sqlite3_result_int(ctx, date(argv[0]).date().day()))
JET_FN(fnDate, false, resultNumber(ctx, vb::toSerial(clockOf(ctx).today())))
JET_FN(fnNow, false, sqlite3_result_double(ctx, vb::toSerial(clockOf(ctx).now())))
JET_FN(fnDateSerial, true,
       resultNumber(ctx, vb::toSerial(vb::DateSerial(int(number(argv[0])), int(number(argv[1])),
                                                     int(number(argv[2]))))))
JET_FN(fnDateAdd, true,
       sqlite3_result_double(ctx, vb::toSerial(vb::DateAdd(text(argv[0]), number(argv[1]),
                                                           date(argv[2])))))
JET_FN(fnDateDiff, true,
       sqlite3_result_int64(ctx, vb::DateDiff(text(argv[0]), date(argv[1]), date(argv[2]))))

void fnInStr(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // InStr([start,] text, find): text compare, as statements do by default.
    guarded(ctx, argc, argv, true, [&] {
        const bool hasStart = argc >= 3;
        const qsizetype start = hasStart ? qsizetype(number(argv[0])) : 1;
        const QString s = text(argv[hasStart ? 1 : 0]);
        const QString find = text(argv[hasStart ? 2 : 1]);
        sqlite3_result_int64(ctx, vb::InStr(start, s, find, Qt::CaseInsensitive));
    });
}

void fnStrComp(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // StrComp(a, b[, compare]): compare 0 (the default) is binary, letter
    // case and trailing blanks counting; 1 compares as text does.
    guarded(ctx, argc, argv, true, [&] {
        const QString a = text(argv[0]);
        const QString b = text(argv[1]);
        const int c = argc > 2 && number(argv[2]) != 0 ? collation::compare(a, b) : a.compare(b);
        sqlite3_result_int(ctx, c < 0 ? -1 : (c > 0 ? 1 : 0));
    });
}

bool isDatePattern(const QString& pattern) {
    static const QRegularExpression named(
        u"^(short date|long date|medium date|general date|short time|medium time|long time)$"_s,
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tokens(u"[dDyYhHnNsS]|[mM]{3,}"_s);
    if (pattern.trimmed().compare(u"General Number"_s, Qt::CaseInsensitive) == 0) {
        return false;
    }
    return named.match(pattern).hasMatch() ||
           (tokens.match(pattern).hasMatch() && !pattern.contains(u'0') && !pattern.contains(u'#'));
}

void fnFormat(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    guarded(ctx, argc, argv, false, [&] {
        if (isNull(argv[0])) {
            sqlite3_result_null(ctx);
            return;
        }
        const QString pattern = argc > 1 && !isNull(argv[1]) ? text(argv[1]) : QString();
        const int type = sqlite3_value_type(argv[0]);
        if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
            const double v = sqlite3_value_double(argv[0]);
            // Dates are stored as day numbers: a date pattern formats the date.
            if (isDatePattern(pattern)) {
                resultText(ctx, vb::Format(vb::fromSerial(v), pattern));
            } else {
                resultText(ctx, vb::Format(v, pattern));
            }
            return;
        }
        resultText(ctx, vb::Format(text(argv[0]), pattern));
    });
}

bool truthy(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return false;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return sqlite3_value_double(v) != 0.0;
    default:
        return vb::Val(text(v)) != 0.0;
    }
}

void fnIIf(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_result_value(ctx, truthy(argv[0]) ? argv[1] : argv[2]);
}

void fnNz(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (!isNull(argv[0])) {
        sqlite3_result_value(ctx, argv[0]);
    } else if (argc > 1) {
        sqlite3_result_value(ctx, argv[1]);
    } else {
        sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
    }
}

// "&": Null counts as empty text; numbers take their text form.
void fnConcat(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    guarded(ctx, argc, argv, false, [&] {
        QString out;
        for (int i = 0; i < argc; ++i) {
            if (isNull(argv[i])) {
                continue;
            }
            if (sqlite3_value_type(argv[i]) == SQLITE_INTEGER) {
                out += QString::number(sqlite3_value_int64(argv[i]));
            } else {
                out += text(argv[i]);
            }
        }
        resultText(ctx, out);
    });
}

// x LIKE pattern arrives as like(pattern, x).
void fnLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (isNull(argv[0]) || isNull(argv[1])) {
        sqlite3_result_null(ctx);
        return;
    }
    Q_UNUSED(argc);
    sqlite3_result_int(ctx, collation::like(text(argv[1]), text(argv[0])) ? 1 : 0);
}

int collate(void*, int na, const void* a, int nb, const void* b) {
    return collation::compareUtf8(static_cast<const char*>(a), na, static_cast<const char*>(b), nb);
}

// First and Last aggregates: the value of the first and the last row.
void firstStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto** slot = static_cast<sqlite3_value**>(sqlite3_aggregate_context(ctx, sizeof(void*)));
    if (slot && !*slot) {
        *slot = sqlite3_value_dup(argv[0]);
    }
}
void lastStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto** slot = static_cast<sqlite3_value**>(sqlite3_aggregate_context(ctx, sizeof(void*)));
    if (slot) {
        sqlite3_value_free(*slot);
        *slot = sqlite3_value_dup(argv[0]);
    }
}
void pickFinal(sqlite3_context* ctx) {
    auto** slot = static_cast<sqlite3_value**>(sqlite3_aggregate_context(ctx, 0));
    if (slot && *slot) {
        sqlite3_result_value(ctx, *slot);
        sqlite3_value_free(*slot);
    } else {
        sqlite3_result_null(ctx);
    }
}

constexpr Def kDefs[] = {
    {"jet_val", 1, fnVal, true},
    {"jet_trim", 1, fnTrim, true},
    {"jet_ltrim", 1, fnLTrim, true},
    {"jet_rtrim", 1, fnRTrim, true},
    {"jet_ucase", 1, fnUCase, true},
    {"jet_lcase", 1, fnLCase, true},
    {"jet_mid", 2, fnMid, true},
    {"jet_mid", 3, fnMid, true},
    {"jet_left", 2, fnLeft, true},
    {"jet_right", 2, fnRight, true},
    {"jet_len", 1, fnLen, true},
    {"jet_instr", 2, fnInStr, true},
    {"jet_instr", 3, fnInStr, true},
    {"jet_strcomp", 2, fnStrComp, true},
    {"jet_strcomp", 3, fnStrComp, true},
    {"jet_format", 1, fnFormat, true},
    {"jet_format", 2, fnFormat, true},
    {"jet_iif", 3, fnIIf, true},
    {"jet_nz", 1, fnNz, true},
    {"jet_nz", 2, fnNz, true},
    {"jet_int", 1, fnInt, true},
    {"jet_fix", 1, fnFix, true},
    {"jet_abs", 1, fnAbs, true},
    {"jet_cdbl", 1, fnCDbl, true},
    {"jet_clng", 1, fnCLng, true},
    {"jet_cint", 1, fnCInt, true},
    {"jet_cstr", 1, fnCStr, true},
    {"jet_str", 1, fnStr, true},
    {"jet_round", 1, fnRound, true},
    {"jet_round", 2, fnRound, true},
    {"jet_cdate", 1, fnCDate, true},
    {"jet_datevalue", 1, fnDateValue, true},
    {"jet_year", 1, fnYear, true},
    {"jet_month", 1, fnMonth, true},
    {"jet_day", 1, fnDay, true},
    {"jet_date", 0, fnDate, false},
    {"jet_now", 0, fnNow, false},
    {"jet_dateserial", 3, fnDateSerial, true},
    {"jet_dateadd", 3, fnDateAdd, true},
    {"jet_datediff", 3, fnDateDiff, true},
    {"jet_datediff", 4, fnDateDiff, true},
    {"jet_concat", -1, fnConcat, true},
    {"like", 2, fnLike, true},
    {"like", 3, fnLike, true},
};

} // namespace

void registerJetFunctions(Connection& c) {
    sqlite3* db = c.handle();
    sqlite3_create_collation_v2(db, "JET", SQLITE_UTF8, nullptr, collate, nullptr);
    for (const Def& d : kDefs) {
        const int flags = SQLITE_UTF8 | (d.deterministic ? SQLITE_DETERMINISTIC : 0);
        sqlite3_create_function_v2(db, d.name, d.args, flags, &c, d.fn, nullptr, nullptr, nullptr);
    }
    sqlite3_create_function_v2(db, "jet_first", 1, SQLITE_UTF8, nullptr, nullptr, firstStep,
                               pickFinal, nullptr);
    sqlite3_create_function_v2(db, "jet_last", 1, SQLITE_UTF8, nullptr, nullptr, lastStep,
                               pickFinal, nullptr);
}

} // namespace db
