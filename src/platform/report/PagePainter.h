#pragma once

#include "platform/report/PageModel.h"

class QPainter;

namespace report {

// Draws one page of the model. The painter's device is in its own units;
// `dotsPerMillimetre` maps the model's millimetres onto them. The preview, the
// printer and the PDF file all draw through here, so they look alike.
void paintPage(QPainter& painter, const Document& document, const Page& page,
               double dotsPerMillimetre);

} // namespace report
