#pragma once

#include "platform/report/PageModel.h"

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
};

} // namespace report
