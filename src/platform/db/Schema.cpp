#include "platform/db/Schema.h"

#include <QHash>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace db {

bool sameName(QStringView a, QStringView b) {
    // Letter case is folded letter by letter: names of two lengths differ.
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

QString quoteIdentifier(const QString& name) {
    QString escaped = name;
    escaped.replace(u'"', u"\"\""_s);
    return u'"' + escaped + u'"';
}

namespace {

struct TypeName {
    const char16_t* name;
    FieldType type;
    bool autoIncrement;
};

// Names the engine accepts in data definitions, with their synonyms. In its
// statements INTEGER is the 32-bit Long; SHORT and SMALLINT are the 16-bit
// Integer.
constexpr TypeName kJetTypes[] = {
    {u"TEXT", FieldType::Text, false},         {u"VARCHAR", FieldType::Text, false},
    {u"CHAR", FieldType::Text, false},         {u"ALPHANUMERIC", FieldType::Text, false},
    {u"STRING", FieldType::Text, false},       {u"MEMO", FieldType::Memo, false},
    {u"LONGTEXT", FieldType::Memo, false},     {u"LONGCHAR", FieldType::Memo, false},
    {u"NOTE", FieldType::Memo, false},         {u"BYTE", FieldType::Byte, false},
    {u"TINYINT", FieldType::Byte, false},      {u"SHORT", FieldType::Integer, false},
    {u"SMALLINT", FieldType::Integer, false},  {u"INTEGER", FieldType::Long, false},
    {u"INTEGER2", FieldType::Integer, false},  {u"LONG", FieldType::Long, false},
    {u"INT", FieldType::Long, false},          {u"INTEGER4", FieldType::Long, false},
    {u"SINGLE", FieldType::Single, false},     {u"FLOAT4", FieldType::Single, false},
    {u"REAL", FieldType::Single, false},       {u"DOUBLE", FieldType::Double, false},
    {u"FLOAT", FieldType::Double, false},      {u"FLOAT8", FieldType::Double, false},
    {u"NUMBER", FieldType::Double, false},     {u"NUMERIC", FieldType::Double, false},
    {u"CURRENCY", FieldType::Currency, false}, {u"MONEY", FieldType::Currency, false},
    {u"DATETIME", FieldType::Date, false},     {u"DATE", FieldType::Date, false},
    {u"TIME", FieldType::Date, false},         {u"TIMESTAMP", FieldType::Date, false},
    {u"YESNO", FieldType::Boolean, false},     {u"BIT", FieldType::Boolean, false},
    {u"LOGICAL", FieldType::Boolean, false},   {u"BOOLEAN", FieldType::Boolean, false},
    {u"COUNTER", FieldType::Long, true},       {u"AUTOINCREMENT", FieldType::Long, true},
};

} // namespace

bool fieldFromJetType(const QString& typeName, int size, bool hasSize, Field& out) {
    const QString upper = typeName.toUpper();
    for (const TypeName& t : kJetTypes) {
        if (upper == QStringView(t.name)) {
            out.type = t.type;
            out.autoIncrement = t.autoIncrement;
            if (t.type == FieldType::Text) {
                out.size = hasSize ? size : 255;
            } else {
                out.size = defaultSize(t.type);
            }
            return true;
        }
    }
    return false;
}

namespace {

Field fieldOfType(const QString& declared) {
    Field f;
    static const QRegularExpression re(u"^\\s*([A-Za-z_][A-Za-z_0-9]*)(?:\\s*\\(\\s*(\\d+))?"_s);
    const QRegularExpressionMatch m = re.match(declared);
    if (!m.hasMatch()) {
        f.type = FieldType::Value;
        f.size = 0;
        return f;
    }
    const QString word = m.captured(1).toUpper();
    const bool hasSize = m.capturedLength(2) > 0;
    // Written by another SQLite tool: the SQLite meaning of these names.
    if (word == u"TEXT"_s && !hasSize) {
        f.type = FieldType::Memo;
    } else if (word == u"INTEGER"_s || word == u"BIGINT"_s) {
        f.type = FieldType::Long;
        f.autoIncrement = declared.contains(u"AUTOINCREMENT"_s, Qt::CaseInsensitive);
    } else if (word == u"REAL"_s) {
        f.type = FieldType::Double;
    } else if (!fieldFromJetType(word, m.captured(2).toInt(), hasSize, f)) {
        f.type = FieldType::Value;
    }
    f.size = f.type == FieldType::Text ? m.captured(2).toInt() : defaultSize(f.type);
    return f;
}

} // namespace

Field fieldFromDeclaredType(const QString& name, const QString& declared) {
    // Every recordset that opens reads its columns' declared types again; the
    // few texts a database uses are read once per thread.
    thread_local QHash<QString, Field> known;
    auto it = known.constFind(declared);
    if (it == known.constEnd()) {
        it = known.insert(declared, fieldOfType(declared));
    }
    Field f = *it;
    f.name = name;
    return f;
}

QString declaredType(const Field& f) {
    if (f.autoIncrement) {
        return u"INTEGER PRIMARY KEY AUTOINCREMENT"_s;
    }
    switch (f.type) {
    case FieldType::Boolean:
        return u"YESNO"_s;
    case FieldType::Byte:
        return u"BYTE"_s;
    case FieldType::Integer:
        return u"SHORT"_s;
    case FieldType::Long:
        return u"LONG"_s;
    case FieldType::Currency:
        return u"CURRENCY"_s;
    case FieldType::Single:
        return u"SINGLE"_s;
    case FieldType::Double:
        return u"DOUBLE"_s;
    case FieldType::Date:
        return u"DATETIME"_s;
    case FieldType::Text:
        return u"TEXT(%1)"_s.arg(f.size);
    case FieldType::Memo:
        // LONGTEXT rather than MEMO: SQLite gives a type name without "TEXT"
        // numeric affinity, which would turn "0012" into 12.
        return u"LONGTEXT"_s;
    case FieldType::Value:
        return QString();
    }
    return QString();
}

QString columnDefinition(const Field& f) {
    const QString q = quoteIdentifier(f.name);
    QString def = q;
    const QString type = declaredType(f);
    if (!type.isEmpty()) {
        def += u' ' + type;
    }
    auto range = [&](qint64 lo, qint64 hi) {
        return u" CONSTRAINT %1 CHECK (%2 BETWEEN %3 AND %4)"_s.arg(
            quoteIdentifier(u"range:"_s + f.name), q, QString::number(lo), QString::number(hi));
    };
    switch (f.type) {
    case FieldType::Text:
        def += u" COLLATE JET CONSTRAINT %1 CHECK (length(%2) <= %3)"_s.arg(
            quoteIdentifier(u"size:"_s + f.name), q, QString::number(f.size));
        break;
    case FieldType::Memo:
    case FieldType::Value:
        def += u" COLLATE JET"_s;
        break;
    case FieldType::Byte:
        def += range(0, 255);
        break;
    case FieldType::Integer:
        def += range(-32768, 32767);
        break;
    case FieldType::Long:
        if (!f.autoIncrement) {
            def += range(-2147483648LL, 2147483647LL);
        }
        break;
    default:
        break;
    }
    return def;
}

bool parseCheckFailure(const QString& message, CheckFailure& out) {
    static const QString prefix = u"CHECK constraint failed: "_s;
    const qsizetype at = message.indexOf(prefix);
    if (at < 0) {
        return false;
    }
    const QString name = message.mid(at + prefix.size());
    if (name.startsWith(u"size:"_s)) {
        out.field = name.mid(5);
        out.width = true;
        return true;
    }
    if (name.startsWith(u"range:"_s)) {
        out.field = name.mid(6);
        out.width = false;
        return true;
    }
    return false;
}

} // namespace db
