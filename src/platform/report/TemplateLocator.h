#pragma once

#include "platform/report/Request.h"

#include <QString>
#include <QStringList>

namespace report {

// Finds a print's template file in the program folder. Windows kept these
// names in any letter case, so every part of the path is matched without
// regard to case. A region's own copy wins; a template that several regions
// print alike can live once under reportes/Comun/ (same subfolders), which is
// looked at when the region has no copy of its own.
class TemplateLocator {
public:
    static QString sharedFolderName();

    // The folders looked at, in order, relative to the program folder.
    static QStringList searchFolders(const Request& request);

    // The template's full path; throws ReportError (MissingTemplate, 20507).
    static QString locate(const Request& request);
};

} // namespace report
