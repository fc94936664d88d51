#include "platform/ui/StatusText.h"

namespace ui {

void StatusText::show(const QString& text) {
    text_ = text;
    if (panel_) {
        panel_(text_);
    }
}

void StatusText::setPanel(Panel panel) {
    panel_ = std::move(panel);
    if (panel_) {
        panel_(text_);
    }
}

} // namespace ui
