#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

// Turns statements and criteria written in the engine's dialect into SQLite
// statements that behave the same over the layer's schema and functions.
namespace db::jet {

// The columns of a SELECT that hold dates though SQLite gives them no
// declared type (d + 1, Max(d), DateAdd(...)): by their place in the list
// (unknown when the list has a "*") and by the names given with AS.
struct DateColumns {
    QList<bool> byPlace;
    QStringList names; // lower case
    bool has(int place, const QString& name) const {
        return (place < byPlace.size() && byPlace[place]) || names.contains(name.toLower());
    }
};

struct Translation {
    QString sql;
    // SELECT ... INTO <intoTable> FROM ...: sql holds the SELECT without INTO.
    QString intoTable;
    DateColumns intoDates;
};

// Gives the stored form of a name with letters beyond ASCII (SQLite folds only
// ASCII case, so "AÑO" would not find the column "año"); empty when unknown.
using NameResolver = std::function<QString(const QString&)>;

// Raises db::Error on a statement it cannot read.
Translation translateStatement(QStringView sql, const NameResolver& resolver = {});
QString translateExpression(QStringView criteria, const NameResolver& resolver = {});
// Whether a column of that name, in a table the statement reads, is a date.
using DateField = std::function<bool(const QString& name)>;
// The computed columns of a SELECT that are dates, as the engine types them:
// a date plus or minus a number, Max/Min/First/Last of a date, the date
// functions, IIf of two dates, Nz of a date.
DateColumns dateColumns(QStringView select, const DateField& isDateField);
// Names in a statement that may be tables (for DateField).
QStringList namesIn(QStringView sql);

// The LIMIT that a SELECT TOP n statement ends with (rows tied with the n-th
// included); empty without TOP. Its parameters are numbered from the FROM on.
QString topLimit(QStringView select, const NameResolver& resolver = {});

// The SQLite name of a function of the dialect ("mid" -> "jet_mid"), or empty.
QString sqliteFunctionName(const QString& jetName);

} // namespace db::jet
