#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace core {

// The one place where the main window's menu items and toolbar buttons are
// enabled and disabled, by their keys ("m1salir", "boton15"...). List and hub
// windows switch the exit and their own items off while they are open; the
// main window's activation fits the rest to the season. The main window
// attaches itself to show each change; the states are kept even with no
// window attached, so logic and tests work without one.
class MenuSwitches {
public:
    using Apply = std::function<void(const QString& key, bool enabled)>;

    void setEnabled(const QString& key, bool enabled);
    void setEnabled(const QStringList& keys, bool enabled);
    // A key never switched is enabled, as the window is designed.
    bool isEnabled(const QString& key) const;

    // The window that shows the states; it gets every state known so far.
    void attach(Apply apply);
    void detach() { apply_ = {}; }

private:
    QHash<QString, bool> enabled_;
    Apply apply_;
};

} // namespace core
