#pragma once

#include "platform/report/Template.h"

#include <QByteArray>
#include <QString>

namespace report {

// Reads a template file (JSON, see README.md). Anything it cannot read, unknown
// keys included, throws ReportError (BadTemplate) naming the template, so a
// mistyped key shows up the first time the report runs.
class TemplateParser {
public:
    static Template parse(const QByteArray& json, const QString& name);
    static Template load(const QString& path); // MissingTemplate when unreadable
};

} // namespace report
