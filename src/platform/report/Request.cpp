#include "platform/report/Request.h"

using namespace Qt::StringLiterals;

namespace report {

QString Request::formula(const QString& name) const {
    for (const Formula& f : formulas) {
        if (f.name.compare(name, Qt::CaseInsensitive) == 0) {
            return f.text;
        }
    }
    return {};
}

QString generatedFooter(const QDateTime& at) {
    QString text = u"Informe generado:"_s;
    if (at.isValid()) {
        text += u' ' + at.toString(u"dd/MM/yyyy HH:mm"_s);
    }
    return text;
}

} // namespace report
