#pragma once

#include "platform/ui/Dialogs.h"

#include <optional>

namespace ui {

// The program's dialogs on screen, with Spanish button captions whatever
// translations are installed. Each dialog is modal over the active window.
class QtDialogs final : public Dialogs {
public:
    Answer message(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
                   const QString& title = {}) override;
    Answer destructive(const QString& text, Icon icon = Icon::None,
                       const QString& title = {}) override;
    QString input(const QString& prompt, const QString& title = {}, const QString& defaultText = {},
                  bool masked = false) override;
    QString openFile(const QString& title, const QString& filter,
                     const QString& initialFolder = {}) override;
    QString saveFile(const QString& title, const QString& filter, const QString& initialFolder = {},
                     const QString& defaultName = {}) override;

private:
    // The box with `defaultAnswer`'s button as its default (empty: the first button).
    Answer show(const QString& text, Buttons buttons, Icon icon, const QString& title,
                std::optional<Answer> defaultAnswer);
};

} // namespace ui
