#include "platform/db/FieldReader.h"

#include "platform/db/Recordset.h"

namespace db {

QVariant fieldOrEmpty(const Recordset& rs, const QString& name) {
    if (!rs.isOpen() || rs.eof() || rs.bof() || !rs.hasField(name)) {
        return {};
    }
    return rs.value(name);
}

QString textOrEmpty(const Recordset& rs, const QString& name) {
    const QVariant v = fieldOrEmpty(rs, name);
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

} // namespace db
