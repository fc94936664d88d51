/*
 * Reads rows and tables whose columns may differ from file to file, turning what is absent into an
 * empty value, a shorter column list or a width of 0.
 */
#include "platform/db/FieldReader.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "platform/db/Recordset.h"

namespace db {

QVariant fieldOrEmpty(const Recordset& rs, const QString& name) {
    // isOpen() comes first, so a closed recordset is asked nothing else.
    if (!rs.isOpen() || rs.eof() || rs.bof() || !rs.hasField(name)) {
        return {};
    }
    return rs.value(name);
}

QString textOrEmpty(const Recordset& rs, const QString& name) {
    const QVariant v = fieldOrEmpty(rs, name);
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

QString presentColumns(Database& db, const QString& table, const QList<const char16_t*>& names) {
    // "where 0" matches no row, so only the column names are fetched. With names A, B, C and a
    // table lacking B the result is "A, C"; with none present it is empty. The table name goes
    // into the statement unquoted.
    const Reader r = db.read(QStringLiteral("select * from ") + table + QStringLiteral(" where 0"));
    QStringList present;
    for (const char16_t* n : names) {
        if (r.hasField(QString::fromUtf16(n))) {
            present << QString::fromUtf16(n);
        }
    }
    return present.join(QStringLiteral(", "));
}

namespace {

void addTextWidths(QHash<QString, int>& widths, const QList<Field>& fields) {
    for (const Field& f : fields) {
        if (f.type == FieldType::Text && f.size > 0) {
            widths.insert(f.name.toLower(), f.size);
        }
    }
}

} // namespace

TextWidths::TextWidths(const Database& db, const QString& table) {
    try {
        // tableDef raises 3265 for an absent table; caught here, it leaves each width at 0.
        addTextWidths(widths_, db.tableDef(table).fields());
    } catch (const Error&) {
        widths_.clear();
    }
}

TextWidths::TextWidths(const Recordset& rs) {
    try {
        if (rs.isOpen()) {
            addTextWidths(widths_, rs.fields());
        }
    } catch (const Error&) {
        widths_.clear();
    }
}

int TextWidths::operator()(const QString& column) const {
    return widths_.value(column.toLower(), 0);
}

} // namespace db
