#pragma once

#include "platform/report/PageModel.h"
#include "platform/report/Presenter.h"
#include "platform/report/Request.h"
#include "platform/report/RowSource.h"

#include <functional>

namespace report {

// What stands in for the old report control: a print fills its staging table,
// builds a Request and calls run(). Every failure is a ReportError; a missing
// template has number() 20507, which the prints answer with
// missingTemplateMessage().
class ReportEngine {
public:
    // Finds and reads the template, reads its staging table from `data` in the
    // template's order (through the selection formula when there is one) and
    // lays the pages out.
    // `working` hears the rows read so far now and then.
    static Document prepare(const Request& request, DataSource& data,
                            const std::function<void(qint64)>& working = {});

    // prepare(), then to the destination: a PDF file is written here; the
    // preview window and the printer are the presenter's.
    static void run(const Request& request, DataSource& data, Presenter& presenter);
};

} // namespace report
