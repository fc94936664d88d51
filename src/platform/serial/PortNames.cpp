#include "platform/serial/PortNames.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace serial {

QString portName(int number) {
    return u"COM"_s + QString::number(number);
}

int portNumber(const QString& name) {
    static const QRegularExpression re(u"^\\s*COM\\s*(\\d{1,2})\\s*$"_s,
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(name);
    if (!m.hasMatch()) {
        return 0;
    }
    const int n = m.captured(1).toInt();
    return n >= kFirstPort && n <= kLastPort ? n : 0;
}

} // namespace serial
