#pragma once

#include "platform/ui/Dialogs.h"
#include "platform/ui/FailureHook.h"

#include <QList>
#include <QString>
#include <deque>
#include <optional>

namespace ui {

enum class DialogKind { Message, Input, OpenFile, SaveFile };

// One dialog as the program showed it.
struct DialogRecord {
    DialogKind kind = DialogKind::Message;
    QString title;
    QString text; // message text, input prompt, or file chooser title
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    Answer defaultAnswer = Answer::Ok; // the button Enter presses
    QString defaultText;               // input box default
    bool masked = false;               // input box hides what is typed
    QString filter;                    // file chooser filter as the program wrote it
    QString initialFolder;             // file chooser folder
};

// Dialogs for tests: answers come from a strict queue of expected dialogs, in
// order; every dialog shown is recorded. A dialog that does not match the next
// expectation (or comes when none is queued) is reported through the failure
// hook at once and answered with the harmless choice (Cancel, No, empty text),
// so a test never hangs on a real box.
class ScriptedDialogs final : public Dialogs {
public:
    // One queued dialog. title/buttons/icon are checked only when set.
    class Expectation {
    public:
        Expectation& title(const QString& t) {
            title_ = t;
            return *this;
        }
        Expectation& buttons(Buttons b) {
            buttons_ = b;
            return *this;
        }
        Expectation& icon(Icon i) {
            icon_ = i;
            return *this;
        }
        // Answered as Enter answers it: with the box's default button.
        Expectation& byEnter() {
            byEnter_ = true;
            return *this;
        }

    private:
        friend class ScriptedDialogs;
        DialogKind kind_ = DialogKind::Message;
        QString text_;
        Answer answer_ = Answer::Ok;
        QString reply_;
        std::optional<QString> title_;
        std::optional<Buttons> buttons_;
        std::optional<Icon> icon_;
        bool byEnter_ = false;
    };

    explicit ScriptedDialogs(FailureHook onFailure = {});

    // A message box with exactly this text, answered with `answer`.
    Expectation& expectMessage(const QString& text, Answer answer = Answer::Ok);
    // An input box with exactly this prompt, answered with `reply` (empty: cancelled).
    Expectation& expectInput(const QString& prompt, const QString& reply);
    // File choosers with exactly this title, answered with `path` (empty: cancelled).
    Expectation& expectOpenFile(const QString& title, const QString& path);
    Expectation& expectSaveFile(const QString& title, const QString& path);

    const QList<DialogRecord>& records() const { return records_; }
    // The texts of every dialog shown, in order.
    QStringList shownTexts() const;
    qsizetype pending() const { return static_cast<qsizetype>(queue_.size()); }
    // Reports every expectation left unanswered and forgets it.
    void verifyDrained();
    void setFailureHook(FailureHook onFailure) { onFailure_ = std::move(onFailure); }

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

    static QString describe(const DialogRecord& record);

private:
    Expectation& enqueue(DialogKind kind, const QString& text);
    Answer ask(const DialogRecord& r);
    // Records the dialog and takes the matching expectation; nullopt when the
    // dialog was not the one expected (already reported).
    std::optional<Expectation> take(const DialogRecord& record);

    FailureHook onFailure_;
    std::deque<Expectation> queue_;
    QList<DialogRecord> records_;
};

bool offers(Buttons buttons, Answer answer);

} // namespace ui
