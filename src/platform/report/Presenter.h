#pragma once

#include "platform/report/PageModel.h"

#include <QtGlobal>

namespace report {

// Shows or prints a laid-out report. The windows' implementation lives in the
// ui library (WidgetPresenter); tests record what they are handed.
class Presenter {
public:
    virtual ~Presenter() = default;
    // A maximised preview window titled with the document's window title,
    // from which the user prints or saves a PDF.
    virtual void preview(const Document& document) = 0;
    // Straight to the printer.
    virtual void print(const Document& document) = 0;
    // While the engine reads and lays out a big report: `rows` read so far.
    // The windows' presenter shows that the print is alive.
    virtual void working(qint64 rows) { Q_UNUSED(rows); }
    // The engine is done with this print, whether it was shown or failed.
    virtual void finished() {}
};

} // namespace report
