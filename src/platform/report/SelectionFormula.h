#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace report {

// A print's selection formula: comparisons joined by "and", as
//   {clasifg.club} = "0012" and {puntosv} >= 10
// Operators = <> < > <= >=; values are quoted texts ("..." or '...') or
// numbers. Texts compare without regard to case, as the data files do.
// An empty formula selects every row.
class SelectionFormula {
public:
    // Throws ReportError (BadFormula) when the text cannot be read.
    static SelectionFormula parse(const QString& text);

    bool isEmpty() const { return terms_.isEmpty(); }
    QStringList fields() const;
    // Binds the field names to the table's columns; MissingField when absent.
    void bind(const QStringList& columns, const QString& templateName);
    bool matches(const QVariantList& row) const;

private:
    enum class Op { Eq, Ne, Lt, Gt, Le, Ge };
    struct Term {
        QString field;
        Op op = Op::Eq;
        QVariant value;
        qsizetype column = -1;
    };
    QList<Term> terms_;
};

} // namespace report
