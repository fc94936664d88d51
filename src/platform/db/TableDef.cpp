#include "platform/db/TableDef.h"

#include "platform/db/Error.h"
#include "platform/db/Schema.h"

using namespace Qt::StringLiterals;

namespace db {

int defaultSize(FieldType type, int textSize) {
    switch (type) {
    case FieldType::Boolean:
    case FieldType::Byte:
        return 1;
    case FieldType::Integer:
        return 2;
    case FieldType::Long:
    case FieldType::Single:
        return 4;
    case FieldType::Currency:
    case FieldType::Double:
    case FieldType::Date:
        return 8;
    case FieldType::Text:
        return textSize;
    case FieldType::Memo:
    case FieldType::Value:
        return 0;
    }
    return 0;
}

qsizetype TableDef::indexOf(const QString& name) const {
    for (qsizetype i = 0; i < fields_.size(); ++i) {
        if (sameName(fields_[i].name, name)) {
            return i;
        }
    }
    return -1;
}

bool TableDef::hasField(const QString& name) const {
    return indexOf(name) >= 0;
}

const Field& TableDef::field(const QString& name) const {
    const qsizetype i = indexOf(name);
    if (i < 0) {
        throw Error(Error::ItemNotFound, u"Elemento no encontrado en esta colección."_s);
    }
    return fields_[i];
}

Field& TableDef::appendField(const QString& name, FieldType type, int size) {
    Field f;
    f.name = name;
    f.type = type;
    f.size = type == FieldType::Text ? (size > 0 ? size : 50) : defaultSize(type);
    append(f);
    return fields_.last();
}

void TableDef::append(const Field& field) {
    if (hasField(field.name)) {
        throw Error(3191, u"No se puede definir el campo '%1' más de una vez."_s.arg(field.name));
    }
    fields_.append(field);
}

} // namespace db
