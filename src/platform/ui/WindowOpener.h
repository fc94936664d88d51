#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace ui {

class Dialogs;

// The one place through which a window opens another, so tests can take the
// opened window over. It also keeps the open windows by name (their
// objectName), so a window can write into a named box of another open window,
// as a lookup dialog writes its choice into its caller's code box.
class WindowOpener {
public:
    virtual ~WindowOpener();

    // Shows `window` and returns once it has closed. The opener owns the window
    // and deletes it after it closes.
    virtual void showModal(QWidget* window) = 0;
    // Shows `window` and returns at once. The window deletes itself when closed.
    virtual void showModeless(QWidget* window) = 0;

    // Adds a window opened elsewhere (the main window) to the registry.
    void track(QWidget* window);
    // The open window of that name (the latest opened when there are several), or nullptr.
    QWidget* openWindow(const QString& name) const;
    bool isOpen(const QString& name) const { return openWindow(name) != nullptr; }
    QStringList openWindowNames() const;

    // Writes `text` into the box `boxName` of the open window `windowName` (line
    // edit, combo box, text edit or label). Returns false, and does nothing, when
    // that window is not open or has no such box.
    bool setText(const QString& windowName, const QString& boxName, const QString& text) const;

    // Windows by name: the program hands its window catalogue here, so a window
    // opens one of another area (or the stand-in of one not built yet) without
    // knowing its class.
    using Maker = std::function<QWidget*(const QString& name, QWidget* parent)>;
    void setMaker(Maker maker) { maker_ = std::move(maker); }
    // Where a window that cannot open says so.
    void setDialogs(Dialogs* dialogs) { dialogs_ = dialogs; }
    // A new window `name` from the catalogue; without one, an empty dialog of
    // that name. Its building runs under the guard of user actions: a window
    // whose building fails ("No se puede abrir la ventana X: " and the error)
    // gives nullptr, never half a window; showModal and showModeless take it.
    QWidget* create(const QString& name, QWidget* parent) const;

    // Deletes the modeless windows still open; the program calls it at exit (and
    // the tests at their end) before the state those windows use goes away.
    void closeAll();

protected:
    WindowOpener() = default;
    WindowOpener(const WindowOpener&) = delete;
    WindowOpener& operator=(const WindowOpener&) = delete;

    // The opener owns a modeless window until it closes (it deletes itself then).
    void keepModeless(QWidget* window);

private:
    mutable QList<QPointer<QWidget>> windows_;
    QList<QPointer<QWidget>> modeless_;
    Maker maker_;
    Dialogs* dialogs_ = nullptr;
};

// The message of a window that could not open: "No se puede abrir la ventana X: ".
QString cannotOpen(const QString& name);

// Writes text into a control whatever its kind; false for a control that holds no text.
bool writeText(QWidget* control, const QString& text);

} // namespace ui
