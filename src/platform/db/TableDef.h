#pragma once

#include <QList>
#include <QString>

namespace db {

// Column types, with the engine's type codes the program's table creations use.
enum class FieldType : int {
    Boolean = 1,
    Byte = 2,
    Integer = 3, // 16-bit
    Long = 4,    // 32-bit
    Currency = 5,
    Single = 6,
    Double = 7,
    Date = 8,
    Text = 10,
    Memo = 12,
    Value = 0, // a computed column of a query: no declared type
};

struct Field {
    QString name; // as stored: its own letters and case
    FieldType type = FieldType::Text;
    int size = 0; // a text's maximum characters; the byte size of the others
    bool autoIncrement = false;
};

// The default size of each type, as the engine reports it.
int defaultSize(FieldType type, int textSize = 255);

// A table's definition: its fields in stored order. Built by
// Database::tableDef() or, for a new table, by Database::createTableDef().
class TableDef {
public:
    TableDef() = default;
    explicit TableDef(QString name) : name_(std::move(name)) {}

    const QString& name() const { return name_; }
    // By value (shared, cheap): `for (f : db.tableDef(t).fields())` stays safe.
    QList<Field> fields() const { return fields_; }

    // Looked up without regard to letter case; field() raises 3265 when absent.
    bool hasField(const QString& name) const;
    const Field& field(const QString& name) const;
    qsizetype indexOf(const QString& name) const;

    // Adds a field at the end (3191 when the name is already there).
    Field& appendField(const QString& name, FieldType type, int size = 0);
    void append(const Field& field);

private:
    QString name_;
    QList<Field> fields_;
};

} // namespace db
