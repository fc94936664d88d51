#pragma once

#include "platform/report/PageModel.h"

#include <functional>

class QPrinter;

namespace report {

// Sets the printer to the document's paper and orientation, with no margins of
// its own (the model carries them).
void preparePrinter(QPrinter& printer, const Document& document);

// Draws every page on the printer (or on a preview's printer); `page` hears
// each page (1-based) before it is drawn, with the number of pages.
void printDocument(QPrinter& printer, const Document& document,
                   const std::function<void(qsizetype, qsizetype)>& page = {});

} // namespace report
