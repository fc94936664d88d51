#pragma once

#include <QString>
#include <functional>

class QAbstractButton;
class QEvent;
class QListWidget;
class QWidget;

namespace ui {

class Dialogs;

// The one guard of every user action a window runs (a toolbar action, a key,
// a button, a box left, a window opening). A db::Error or any other
// std::exception the action throws is shown once, in the program's words
// (db::errorText, which names the file), and the action stops there: the
// window stays open with what was typed, and every transaction the action
// began and left open is rolled back. Returns true when the action ran to its
// end. `antes` goes before the error's text ("No se puede abrir la ventana X: ").
bool guard(Dialogs* dialogs, const std::function<void()>& action, const QString& antes = {});

// An event filter's work as a user action under the guard (keys, boxes left,
// clicks): `filter` says whether it took the event. After an error a key is
// taken (it did its part) and any other event goes on as if not filtered.
bool guardEvent(Dialogs* dialogs, const QEvent* event, const std::function<bool()>& filter);

// A button's click runs `action` under the guard. The focus goes where the
// action puts it, whether the button was clicked, pressed with Space or by its
// shortcut: an action that hides or disables its own button enters no other
// control on the way. An action that puts the focus nowhere leaves it on the
// button, or, the button gone, on the control Tab reaches from it, without
// entering that control (isOwnFocusChange is false for it).
void onClicked(QAbstractButton* button, Dialogs* dialogs, std::function<void()> action);

// The same for a check box or radio button whose action takes the state the
// click left it in.
void onClicked(QAbstractButton* button, Dialogs* dialogs, std::function<void(bool checked)> action);

// A check box or radio button whose action follows its state, whether the
// user or the window changed it: the same guard and focus as a click.
void onToggled(QAbstractButton* button, Dialogs* dialogs, std::function<void(bool checked)> action);

// A box entered or left by a move inside the window (isOwnFocusChange):
// `entering` runs as it takes the focus, `leaving` under the guard as it
// loses it.
void onOwnFocus(QWidget* box, Dialogs* dialogs, std::function<void()> entering,
                std::function<void()> leaving);

// A list whose entry is chosen by a double-click or by Enter: each runs
// `choose` under the guard (`byDoubleClick` tells them apart; Enter stays the
// list's, never moving the focus). Any key in the list first runs `onKey`.
void onChosen(QListWidget* list, Dialogs* dialogs, std::function<void(bool byDoubleClick)> choose,
              std::function<void()> onKey = {});

// The message the guards and the application's last net show for an error.
void showError(Dialogs* dialogs, const QString& text);

} // namespace ui
