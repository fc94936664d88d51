#pragma once

// The two file readers behind sheet::Workbook::open.
#include "platform/sheet/SheetError.h"
#include "platform/sheet/Workbook.h"

namespace sheet::detail {

// Both throw SheetError naming `path`; `shown` is the name used in messages.
QList<Sheet> readXls(const QString& path, const QString& shown);
QList<Sheet> readXlsx(const QString& path, const QString& shown);

// The messages the readers share.
[[noreturn]] void fail(SheetError::Kind kind, const QString& shown, const QString& detail = {});

} // namespace sheet::detail
