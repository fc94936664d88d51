#pragma once

#include <QString>
#include <functional>

namespace ui {

// The message panel of the main window's status bar. Windows write their text
// with show(); the main window registers the panel that displays it. The last
// text is kept, so a panel registered later (or a test) still sees it.
class StatusText {
public:
    using Panel = std::function<void(const QString& text)>;

    void show(const QString& text);
    QString text() const { return text_; }

    // The main window's panel; an empty function detaches it.
    void setPanel(Panel panel);

private:
    QString text_;
    Panel panel_;
};

} // namespace ui
