#include "platform/vb/Error.h"

using namespace Qt::StringLiterals;

namespace vb {

namespace {

std::string message(int number, const QString& detail) {
    QString text = u"Error "_s + QString::number(number) + u": "_s + Error::description(number);
    if (!detail.isEmpty())
        text += u" ("_s + detail + u')';
    return text.toStdString();
}

} // namespace

Error::Error(int number) : Error(number, QString()) {}

Error::Error(int number, const QString& detail)
    : std::runtime_error(message(number, detail)), number_(number) {}

QString Error::description(int number) {
    switch (number) {
    case InvalidProcedureCall:
        return u"Llamada a procedimiento o argumento no válidos"_s;
    case Overflow:
        return u"Desbordamiento"_s;
    case TypeMismatch:
        return u"No coinciden los tipos"_s;
    case InvalidUseOfNull:
        return u"Uso no válido de Null"_s;
    default:
        return u"Error definido por la aplicación o por el objeto"_s;
    }
}

} // namespace vb
