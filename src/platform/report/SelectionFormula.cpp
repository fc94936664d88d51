#include "platform/report/SelectionFormula.h"

#include "platform/report/MemoryDataSource.h"
#include "platform/report/ReportError.h"
#include "platform/report/ValueFormat.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace report {

namespace {

[[noreturn]] void bad(const QString& text) {
    throw ReportError(ReportError::Kind::BadFormula, u"Fórmula de selección no válida: "_s + text);
}

} // namespace

SelectionFormula SelectionFormula::parse(const QString& text) {
    SelectionFormula f;
    const QString source = text.trimmed();
    if (source.isEmpty()) {
        return f;
    }
    // One comparison, then optionally " and " and the next one.
    static const QRegularExpression term(
        uR"(\s*\{\s*(?:[^.{}]+\.)?([^.{}]+?)\s*\}\s*(<>|<=|>=|=|<|>)\s*("[^"]*"|'[^']*'|-?\d+(?:[.,]\d+)?)\s*)"_s);
    static const QRegularExpression conjunction(uR"(and\s+)"_s,
                                                QRegularExpression::CaseInsensitiveOption);
    qsizetype at = 0;
    while (true) {
        const QRegularExpressionMatch m = term.match(source, at, QRegularExpression::NormalMatch,
                                                     QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch()) {
            bad(text);
        }
        Term t;
        t.field = m.captured(1).trimmed();
        const QString op = m.captured(2);
        t.op = op == u"="_s    ? Op::Eq
               : op == u"<>"_s ? Op::Ne
               : op == u"<"_s  ? Op::Lt
               : op == u">"_s  ? Op::Gt
               : op == u"<="_s ? Op::Le
                               : Op::Ge;
        const QString literal = m.captured(3);
        if (literal.startsWith(u'"') || literal.startsWith(u'\'')) {
            t.value = literal.mid(1, literal.size() - 2);
        } else {
            t.value = QString(literal).replace(u',', u'.').toDouble();
        }
        f.terms_.append(t);
        at = m.capturedEnd(0);
        if (at >= source.size()) {
            break;
        }
        const QRegularExpressionMatch c =
            conjunction.match(source, at, QRegularExpression::NormalMatch,
                              QRegularExpression::AnchorAtOffsetMatchOption);
        if (!c.hasMatch()) {
            bad(text);
        }
        at = c.capturedEnd(0);
    }
    return f;
}

QStringList SelectionFormula::fields() const {
    QStringList out;
    for (const Term& t : terms_) {
        out << t.field;
    }
    return out;
}

void SelectionFormula::bind(const QStringList& columns, const QString& templateName) {
    for (Term& t : terms_) {
        t.column = columnIndex(columns, t.field);
        if (t.column < 0) {
            throw ReportError(ReportError::Kind::MissingField,
                              u"La fórmula de selección de "_s + templateName +
                                  u" usa el campo "_s + t.field +
                                  u", que no está en la tabla de datos"_s);
        }
    }
}

bool SelectionFormula::matches(const QVariantList& row) const {
    for (const Term& t : terms_) {
        const QVariant& v = row.at(t.column);
        int c = 0;
        if (t.value.typeId() == QMetaType::Double) {
            const std::optional<double> n = numberOf(v);
            if (!n) {
                return false;
            }
            c = *n < t.value.toDouble() ? -1 : (*n > t.value.toDouble() ? 1 : 0);
        } else {
            c = compareValues(v.isNull() ? QVariant(QString()) : QVariant(v.toString()), t.value);
        }
        const bool ok = (t.op == Op::Eq && c == 0) || (t.op == Op::Ne && c != 0) ||
                        (t.op == Op::Lt && c < 0) || (t.op == Op::Gt && c > 0) ||
                        (t.op == Op::Le && c <= 0) || (t.op == Op::Ge && c >= 0);
        if (!ok) {
            return false;
        }
    }
    return true;
}

} // namespace report
