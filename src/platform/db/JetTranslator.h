#pragma once

#include <QString>
#include <QStringView>
#include <functional>

// Turns statements and criteria written in the engine's dialect into SQLite
// statements that behave the same over the layer's schema and functions.
namespace db::jet {

struct Translation {
    QString sql;
    // SELECT ... INTO <intoTable> FROM ...: sql holds the SELECT without INTO.
    QString intoTable;
};

// Gives the stored form of a name with letters beyond ASCII (SQLite folds only
// ASCII case, so "AÑO" would not find the column "año"); empty when unknown.
using NameResolver = std::function<QString(const QString&)>;

// Raises db::Error on a statement it cannot read.
Translation translateStatement(QStringView sql, const NameResolver& resolver = {});
QString translateExpression(QStringView criteria, const NameResolver& resolver = {});

// The SQLite name of a function of the dialect ("mid" -> "jet_mid"), or empty.
QString sqliteFunctionName(const QString& jetName);

} // namespace db::jet
