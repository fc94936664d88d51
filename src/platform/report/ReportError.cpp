#include "platform/report/ReportError.h"

using namespace Qt::StringLiterals;

namespace report {

ReportError::ReportError(Kind kind, const QString& message)
    : std::runtime_error(message.toStdString()), kind_(kind), message_(message) {}

QString missingTemplateMessage() {
    return u"Actualice los Reportes "_s;
}

} // namespace report
