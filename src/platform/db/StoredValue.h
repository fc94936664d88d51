#pragma once

// Stored values as the layer's own readers make them (Value.cpp), for the
// rows a dynaset keeps as the engine stored them.

#include <QString>
#include <QVariant>

namespace db {

// A whole number as readStored gives it: an int when it fits.
QVariant storedNumber(qint64 n);
// UTF-8 text as QString, given as `last` (the column's text read before)
// when it is the same, instead of a new copy; `last` becomes the text read.
const QString& sharedText(const char* bytes, int size, QString& last);

} // namespace db
