#include "platform/report/TextExpression.h"

#include "platform/report/ReportError.h"
#include "platform/report/ValueFormat.h"

using namespace Qt::StringLiterals;

namespace report {

namespace {

using Kind = TextExpression::Part::Kind;

TextExpression::Part placeholder(const QString& source, const QString& inner) {
    TextExpression::Part part;
    QString body = inner;
    const qsizetype bar = inner.indexOf(u'|');
    if (bar >= 0) {
        part.format = inner.mid(bar + 1);
        body = inner.left(bar);
    }
    body = body.trimmed();
    if (body.startsWith(u'@')) {
        part.kind = Kind::Formula;
        part.text = body.mid(1).trimmed();
    } else if (body.startsWith(u'=')) {
        const QString what = body.mid(1).trimmed();
        if (what.compare(u"count"_s, Qt::CaseInsensitive) == 0) {
            part.kind = Kind::Count;
        } else if (what.compare(u"recno"_s, Qt::CaseInsensitive) == 0) {
            part.kind = Kind::RecordNumber;
        } else if (what.compare(u"page"_s, Qt::CaseInsensitive) == 0) {
            part.kind = Kind::Page;
        } else if (what.compare(u"pages"_s, Qt::CaseInsensitive) == 0) {
            part.kind = Kind::Pages;
        } else if (what.startsWith(u"sum:"_s, Qt::CaseInsensitive)) {
            part.kind = Kind::Sum;
            part.text = what.mid(4).trimmed();
        } else {
            throw ReportError(ReportError::Kind::BadTemplate,
                              u"Texto no válido en la plantilla: "_s + source);
        }
    } else {
        part.kind = Kind::Field;
        part.text = body;
    }
    if ((part.kind == Kind::Field || part.kind == Kind::Formula || part.kind == Kind::Sum) &&
        part.text.isEmpty()) {
        throw ReportError(ReportError::Kind::BadTemplate,
                          u"Texto no válido en la plantilla: "_s + source);
    }
    return part;
}

} // namespace

TextExpression TextExpression::parse(const QString& source) {
    TextExpression expr;
    QString literal;
    auto flush = [&] {
        if (!literal.isEmpty()) {
            expr.parts_.append(Part{Kind::Literal, literal, {}});
            literal.clear();
        }
    };
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source.at(i);
        const QChar next = i + 1 < source.size() ? source.at(i + 1) : QChar();
        if ((c == u'{' && next == u'{') || (c == u'}' && next == u'}')) {
            literal += c;
            ++i;
        } else if (c == u'{') {
            const qsizetype close = source.indexOf(u'}', i + 1);
            if (close < 0) {
                throw ReportError(ReportError::Kind::BadTemplate,
                                  u"Falta \"}\" en el texto de la plantilla: "_s + source);
            }
            flush();
            expr.parts_.append(placeholder(source, source.mid(i + 1, close - i - 1)));
            i = close;
        } else {
            literal += c;
        }
    }
    flush();
    return expr;
}

TextExpression TextExpression::ofField(const QString& field, const QString& format) {
    TextExpression expr;
    expr.parts_.append(Part{Kind::Field, field, format});
    return expr;
}

QStringList TextExpression::fields() const {
    QStringList out;
    for (const Part& p : parts_) {
        if (p.kind == Kind::Field || p.kind == Kind::Sum) {
            out << p.text;
        }
    }
    return out;
}

bool TextExpression::usesPageNumbers() const {
    for (const Part& p : parts_) {
        if (p.kind == Kind::Page || p.kind == Kind::Pages) {
            return true;
        }
    }
    return false;
}

QString TextExpression::evaluate(const ExpressionContext& context) const {
    QString out;
    for (const Part& p : parts_) {
        switch (p.kind) {
        case Kind::Literal:
            out += p.text;
            break;
        case Kind::Field:
            out += formatValue(context.field(p.text), p.format);
            break;
        case Kind::Formula:
            out += context.formula(p.text);
            break;
        case Kind::Count:
            out += formatValue(QVariant(context.count()), p.format);
            break;
        case Kind::Sum:
            out += formatValue(QVariant(context.sum(p.text)), p.format);
            break;
        case Kind::RecordNumber:
            out += formatValue(QVariant(context.recordNumber()), p.format);
            break;
        case Kind::Page:
            out += pageMark();
            break;
        case Kind::Pages:
            out += pagesMark();
            break;
        }
    }
    return out;
}

} // namespace report
