#include "platform/report/PageModel.h"

#include <QMap>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace report {

namespace {

// The texts that share a baseline, top to bottom, each row left to right.
QList<QList<const TextItem*>> rowsOf(const Page& page) {
    // Key: the text's vertical position in hundredths of a millimetre.
    QMap<qint64, QList<const TextItem*>> byRow;
    for (const TextItem& t : page.texts) {
        if (!t.text.isEmpty()) {
            byRow[qint64(std::llround(t.y * 100))].append(&t);
        }
    }
    QList<QList<const TextItem*>> rows;
    for (auto it = byRow.begin(); it != byRow.end(); ++it) {
        QList<const TextItem*> items = it.value();
        std::stable_sort(items.begin(), items.end(),
                         [](const TextItem* a, const TextItem* b) { return a->x < b->x; });
        rows.append(items);
    }
    return rows;
}

QString mm(double value) {
    return QString::number(value, 'f', 1);
}

} // namespace

QStringList Page::textRows() const {
    QStringList rows;
    for (const QList<const TextItem*>& items : rowsOf(*this)) {
        QStringList parts;
        for (const TextItem* t : items) {
            parts << t->text;
        }
        rows << parts.join(u" | "_s);
    }
    return rows;
}

qsizetype Page::rowContaining(const QString& needle) const {
    const QStringList rows = textRows();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i).contains(needle)) {
            return i;
        }
    }
    return -1;
}

QString Document::dump() const {
    QString out;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        out += u"--- Página "_s + QString::number(i + 1) + u" ---\n"_s;
        for (const QList<const TextItem*>& items : rowsOf(pages.at(i))) {
            QStringList parts;
            for (const TextItem* t : items) {
                parts << u'@' + mm(t->x) + u' ' + t->text;
            }
            out += mm(items.first()->y) + u": "_s + parts.join(u" | "_s) + u'\n';
        }
    }
    return out;
}

} // namespace report
