#pragma once

#include "platform/ui/FailureHook.h"
#include "platform/ui/WindowOpener.h"

#include <deque>
#include <functional>

namespace ui {

// The opener for tests. Every opening must have been announced with
// expectWindow(), in order; the opened window is shown (without blocking) and
// handed to the test's driver, which works its controls. A modal window still
// open when the driver returns is closed, and then deleted, so the caller goes
// on as after a real modal window. An unexpected window is reported through the
// failure hook and closed at once.
class ScriptedWindowOpener final : public WindowOpener {
public:
    using Driver = std::function<void(QWidget* window)>;

    struct Opening {
        QString name;
        bool modal = false;
    };

    explicit ScriptedWindowOpener(FailureHook onFailure = {});

    // The next window opened must be named `name`; `drive` works it.
    void expectWindow(const QString& name, Driver drive = {});

    const QList<Opening>& openings() const { return openings_; }
    qsizetype pending() const { return static_cast<qsizetype>(queue_.size()); }
    // Reports every announced window that never opened, and forgets it.
    void verifyDrained();
    void setFailureHook(FailureHook onFailure) { onFailure_ = std::move(onFailure); }

    void showModal(QWidget* window) override;
    void showModeless(QWidget* window) override;

private:
    struct Expected {
        QString name;
        Driver drive;
    };
    // Runs the driver for `window`; false when the window was not expected.
    bool open(QWidget* window, bool modal);

    FailureHook onFailure_;
    std::deque<Expected> queue_;
    QList<Opening> openings_;
};

} // namespace ui
