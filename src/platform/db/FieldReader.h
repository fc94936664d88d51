#pragma once

#include <QString>
#include <QVariant>

namespace db {

class Recordset;

// A field of the row `rs` stands on, or no value (an invalid QVariant) when
// the recordset is closed, has no current row or no field of that name.
// For rows whose fields depend on the file's age (a column added in a later
// season): the caller takes "missing" as "empty" without a try block.
QVariant fieldOrEmpty(const Recordset& rs, const QString& name);
// The same as text: a missing field or one without a value reads as "".
QString textOrEmpty(const Recordset& rs, const QString& name);

} // namespace db
