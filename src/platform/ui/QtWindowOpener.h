#pragma once

#include "platform/ui/WindowOpener.h"

namespace ui {

// Opens windows on screen: modal windows block their caller (and the rest of
// the program) until they close; modeless ones live on their own.
class QtWindowOpener final : public WindowOpener {
public:
    QtWindowOpener() = default;
    ~QtWindowOpener() override;

    void showModal(QWidget* window) override;
    void showModeless(QWidget* window) override;
    // Deletes the modeless windows still open (at exit, before the state they use goes).
    void closeAll();

private:
    QList<QPointer<QWidget>> modeless_;
};

} // namespace ui
