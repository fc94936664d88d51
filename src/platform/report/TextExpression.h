#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace report {

// What a text expression can ask while it is evaluated.
class ExpressionContext {
public:
    virtual ~ExpressionContext() = default;
    virtual QVariant field(const QString& name) const = 0;
    virtual QString formula(const QString& name) const = 0;
    virtual qint64 count() const = 0;
    virtual double sum(const QString& field) const = 0;
    virtual qint64 recordNumber() const = 0;
};

// A template text with placeholders:
//   {campo}  {campo|0.00}   a field of the staging table, optionally formatted
//   {@Nombre}               a formula text handed over by the print
//   {=count} {=sum:campo|#,##0}   rows and sums of the group (or of the report)
//   {=recno}                the running number of the row in the report
//   {=page} {=pages}        this page's number and the number of pages
//   {{ and }}               literal braces
class TextExpression {
public:
    struct Part {
        enum class Kind { Literal, Field, Formula, Count, Sum, RecordNumber, Page, Pages };
        Kind kind = Kind::Literal;
        QString text; // literal text, field or formula name
        QString format;
    };

    TextExpression() = default;
    // Throws ReportError (BadTemplate) on an unclosed or unknown placeholder.
    static TextExpression parse(const QString& source);
    static TextExpression ofField(const QString& field, const QString& format = {});

    bool isEmpty() const { return parts_.isEmpty(); }
    const QList<Part>& parts() const { return parts_; }
    QStringList fields() const; // fields read, sums included
    bool usesPageNumbers() const;

    QString evaluate(const ExpressionContext& context) const;

    // Page numbers are known only when the layout is done: evaluation leaves
    // these marks, which the layout replaces at the end.
    static QChar pageMark() { return QChar(0xE000); }
    static QChar pagesMark() { return QChar(0xE001); }

private:
    QList<Part> parts_;
};

} // namespace report
