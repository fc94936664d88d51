#pragma once

#include "platform/ui/WindowOpener.h"

namespace ui {

// Opens windows on screen: modal windows block their caller (and the rest of
// the program) until they close; modeless ones live on their own.
class QtWindowOpener final : public WindowOpener {
public:
    void showModal(QWidget* window) override;
    void showModeless(QWidget* window) override;
};

} // namespace ui
