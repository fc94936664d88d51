#pragma once

#include "platform/report/PageModel.h"

class QPrinter;

namespace report {

// Sets the printer to the document's paper and orientation, with no margins of
// its own (the model carries them).
void preparePrinter(QPrinter& printer, const Document& document);

// Draws every page on the printer (or on a preview's printer).
void printDocument(QPrinter& printer, const Document& document);

} // namespace report
