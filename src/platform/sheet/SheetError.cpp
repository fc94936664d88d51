/*
 * Keeps the message as UTF-8 for what() and as a QString.
 */
#include "platform/sheet/SheetError.h"

namespace sheet {

SheetError::SheetError(Kind kind, const QString& message)
    : std::runtime_error(message.toStdString()), kind_(kind), message_(message) {}

} // namespace sheet
