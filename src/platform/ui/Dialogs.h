#pragma once

#include <QString>

namespace ui {

// YesNoDefaultNo: Yes and No with No as the default button (Enter), for a
// question whose Yes cannot be taken back.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, YesNoDefaultNo };
enum class Icon { None, Information, Exclamation, Critical, Question };
enum class Answer { Ok, Cancel, Yes, No };

// Every message box, input box and file chooser of the program goes through this
// service. Production shows Qt dialogs; tests answer from a script.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A message box; returns the button pressed (Cancel when closed by the window's X).
    virtual Answer message(const QString& text, Buttons buttons = Buttons::Ok,
                           Icon icon = Icon::None, const QString& title = {}) = 0;

    // A question whose "Sí" deletes or overwrites data, with the buttons "Sí" and "No":
    // "No" is its default button, so an Enter pressed out of habit keeps the data.
    virtual Answer destructive(const QString& text, Icon icon = Icon::None,
                               const QString& title = {}) {
        return message(text, Buttons::YesNo, icon, title);
    }

    // The program's notice: an OK box with the information icon, titled "Aviso".
    void aviso(const QString& text) {
        message(text, Buttons::Ok, Icon::Information, QStringLiteral("Aviso"));
    }

    // An input box; returns the typed text, or empty text when cancelled
    // (as the program has always read it). `masked` hides what is typed.
    virtual QString input(const QString& prompt, const QString& title = {},
                          const QString& defaultText = {}, bool masked = false) = 0;

    // File choosers. `filter` is written as "Texto (*.txt)|*.txt|Todos (*.*)|*.*".
    // Return the chosen path, or empty text when cancelled.
    virtual QString openFile(const QString& title, const QString& filter,
                             const QString& initialFolder = {}) = 0;
    virtual QString saveFile(const QString& title, const QString& filter,
                             const QString& initialFolder = {},
                             const QString& defaultName = {}) = 0;
};

} // namespace ui
