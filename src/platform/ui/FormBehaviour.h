#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class QAction;
class QEvent;
class QKeyEvent;
class QScrollArea;
class QWidget;

namespace ui {

// Whether a focus event (FocusIn or FocusOut) is a move inside the window:
// another window taking the focus (a message box, the desktop's next window),
// a popup or a menu opening is neither leaving a box nor entering it, so
// what was typed stays as typed.
bool isOwnFocusChange(const QEvent* event);

class StatusText;

// The width a window needs for its title bar to show `title` whole: the
// text, the window's icon and the frame's buttons. An empty title stands for
// the program's name, which the title bar shows instead.
int titleBarWidth(const QString& title);
// Once shown, `window` lies inside the available area of its screen, its
// frame included: larger than the area, it is made smaller (down to its
// minimum size) and moved in. Within that, it is never narrower than its
// title bar needs; a title longer than the screen is left for the title bar
// to elide. Once per window; FormBehaviour and the window openers do it for
// theirs.
void keepOnScreen(QWidget* window);
// What keepOnScreen does as the window shows, done now for a shown `window`
// whose size has changed.
void fitOnScreen(QWidget* window);

// A part of `window` that scrolls inside it when the window, kept inside a
// small screen, is smaller than the part: lay the part out on the area's
// widget(). Outside it the window keeps what must always show (its buttons).
// It asks for the whole part's size, so on a large screen nothing scrolls;
// a control that takes the focus inside it is scrolled into view.
QScrollArea* scrollingPart(QWidget* window, const QString& name);

// Puts the window's own text into the status bar's message panel each time
// the window becomes the active window (`status` may be null: nothing shown).
void showStatusWhenActive(QWidget* window, StatusText* status, std::function<QString()> text);

// The keyboard habits every window shares, installed once per window:
// - Enter in a field (line edit, combo box, spin box, check box, option
//   button) moves to the next field in tab order; Enter on a focused push
//   button presses it; lists keep Enter;
// - a text box selects its whole text when it gets the focus;
// - F1 in a field calls the lookup registered for that field; what the
//   lookup writes into the window's boxes is the user's change
//   (filledByLookup());
// - when the control holding the focus is disabled (itself or a frame
//   around it), the focus moves to the next usable control in tab order;
// - Ctrl with a digit of the main keyboard row fires the window's numbered
//   toolbar action for that digit, only while the action is enabled (keypad
//   digits do not);
// - the window lies inside the screen (keepOnScreen) and is never narrower
//   than its title needs, so the title bar shows it whole when it fits.
// Controls added to the window later are covered too.
class FormBehaviour : public QObject {
    Q_OBJECT
public:
    // Installs the behaviour on `window` (once; a second call returns the same one).
    static FormBehaviour* install(QWidget* window);
    // The behaviour installed on `window`, or nullptr.
    static FormBehaviour* of(const QWidget* window);

    // F1 in `field` (or in a control inside it) calls `lookup`.
    void setLookup(QWidget* field, std::function<void()> lookup);
    // Ctrl + `digit` (0-9) fires `action` while it is enabled.
    void setDigitAction(int digit, QAction* action);

    // Leaves Enter in `field` to the field itself (a box whose Enter runs a search).
    static void keepEnter(QWidget* field);
    // Enter on `button` moves to the next control as in a field, instead of
    // pressing it (a button that writes a file only when pressed outright).
    static void enterMovesOn(QWidget* button);
    // `field` does not select its text when it gets the focus, by a tab or
    // otherwise: the caret stays where the focus put it.
    static void keepCaret(QWidget* field);

signals:
    // A lookup changed what a box of the window shows.
    void filledByLookup();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FormBehaviour(QWidget* window);
    void watch(QObject* object);
    bool handleKey(QWidget* widget, const QKeyEvent* key);
    void runLookup(const std::function<void()>& lookup);
    QStringList boxTexts() const;
    bool isField(const QWidget* widget) const;
    void focusChanged(QWidget* old, QWidget* now);
    bool isUsable(const QWidget* widget) const;
    static bool isTextBox(const QWidget* widget);

    QWidget* window_;
    QHash<const QObject*, std::function<void()>> lookups_;
    std::array<QPointer<QAction>, 10> digitActions_;
};

} // namespace ui
