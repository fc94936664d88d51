#pragma once

#include "platform/report/PageModel.h"
#include "platform/report/Request.h"
#include "platform/report/RowSource.h"
#include "platform/report/SelectionFormula.h"
#include "platform/report/Template.h"

#include <functional>

namespace report {

// Lays a template's bands and the staging rows out on pages.
//
// Each page: the page header (every page, or from page 2), on page 1 the
// title, then group headers, column headings, rows and group footers as they
// come, and at the bottom the template's page footer over the line every page
// carries: "Informe generado: <fecha hora>" and "Página n de m". Column
// headings are repeated at the top of every page and after every group
// header. A group header never stays alone at the foot of a page, and a group
// with newPage starts on a page of its own.
class Layout {
public:
    // `rows` must already come in the template's order. Throws ReportError
    // (MissingField) when the template or the selection formula names a field
    // the table lacks. `working` hears the number of rows read every
    // kWorkingStep rows.
    static Document run(const Template& tmpl, const Request& request, RowSource& rows,
                        SelectionFormula selection = {},
                        const std::function<void(qint64)>& working = {});

    static constexpr qint64 kWorkingStep = 1000;

    // The distance between the footer's line and the page's bottom margin.
    static constexpr double kFooterGap = 1.5;
    // Space left inside a column on each side of its text.
    static constexpr double kCellPadding = 0.8;
};

} // namespace report
