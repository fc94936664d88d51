#include "platform/ui/ScriptedDialogs.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

QString kindName(DialogKind kind) {
    switch (kind) {
    case DialogKind::Message:
        return u"message box"_s;
    case DialogKind::Input:
        return u"input box"_s;
    case DialogKind::OpenFile:
        return u"open file chooser"_s;
    case DialogKind::SaveFile:
        return u"save file chooser"_s;
    }
    return {};
}

QString buttonsName(Buttons b) {
    switch (b) {
    case Buttons::Ok:
        return u"Ok"_s;
    case Buttons::OkCancel:
        return u"OkCancel"_s;
    case Buttons::YesNo:
        return u"YesNo"_s;
    case Buttons::YesNoCancel:
        return u"YesNoCancel"_s;
    case Buttons::YesNoDefaultNo:
        return u"YesNoDefaultNo"_s;
    }
    return {};
}

QString iconName(Icon i) {
    switch (i) {
    case Icon::None:
        return u"None"_s;
    case Icon::Information:
        return u"Information"_s;
    case Icon::Exclamation:
        return u"Exclamation"_s;
    case Icon::Critical:
        return u"Critical"_s;
    case Icon::Question:
        return u"Question"_s;
    }
    return {};
}

// What a user who wants nothing to happen would press.
Answer harmless(Buttons b) {
    switch (b) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoDefaultNo:
        return Answer::No;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel:
        return Answer::Cancel;
    }
    return Answer::Cancel;
}

} // namespace

bool offers(Buttons buttons, Answer answer) {
    switch (buttons) {
    case Buttons::Ok:
        return answer == Answer::Ok;
    case Buttons::OkCancel:
        return answer == Answer::Ok || answer == Answer::Cancel;
    case Buttons::YesNo:
    case Buttons::YesNoDefaultNo:
        return answer == Answer::Yes || answer == Answer::No;
    case Buttons::YesNoCancel:
        return answer == Answer::Yes || answer == Answer::No || answer == Answer::Cancel;
    }
    return false;
}

ScriptedDialogs::ScriptedDialogs(FailureHook onFailure) : onFailure_(std::move(onFailure)) {}

ScriptedDialogs::Expectation& ScriptedDialogs::enqueue(DialogKind kind, const QString& text) {
    Expectation e;
    e.kind_ = kind;
    e.text_ = text;
    queue_.push_back(std::move(e));
    return queue_.back();
}

ScriptedDialogs::Expectation& ScriptedDialogs::expectMessage(const QString& text, Answer answer) {
    auto& e = enqueue(DialogKind::Message, text);
    e.answer_ = answer;
    return e;
}

ScriptedDialogs::Expectation& ScriptedDialogs::expectInput(const QString& prompt,
                                                           const QString& reply) {
    auto& e = enqueue(DialogKind::Input, prompt);
    e.reply_ = reply;
    return e;
}

ScriptedDialogs::Expectation& ScriptedDialogs::expectOpenFile(const QString& title,
                                                              const QString& path) {
    auto& e = enqueue(DialogKind::OpenFile, title);
    e.reply_ = path;
    return e;
}

ScriptedDialogs::Expectation& ScriptedDialogs::expectSaveFile(const QString& title,
                                                              const QString& path) {
    auto& e = enqueue(DialogKind::SaveFile, title);
    e.reply_ = path;
    return e;
}

QStringList ScriptedDialogs::shownTexts() const {
    QStringList texts;
    for (const auto& r : records_) {
        texts << r.text;
    }
    return texts;
}

QString ScriptedDialogs::describe(const DialogRecord& r) {
    QString d = kindName(r.kind) + u" \""_s + r.text + u"\" (title \""_s + r.title + u"\""_s;
    if (r.kind == DialogKind::Message) {
        d += u", buttons "_s + buttonsName(r.buttons) + u", icon "_s + iconName(r.icon);
    }
    return d + u")"_s;
}

void ScriptedDialogs::verifyDrained() {
    while (!queue_.empty()) {
        const auto& e = queue_.front();
        DialogRecord r;
        r.kind = e.kind_;
        r.text = e.text_;
        reportFailure(onFailure_, u"expected dialog never shown: "_s + describe(r));
        queue_.pop_front();
    }
}

std::optional<ScriptedDialogs::Expectation> ScriptedDialogs::take(const DialogRecord& r) {
    records_.append(r);
    if (queue_.empty()) {
        reportFailure(onFailure_, u"unexpected "_s + describe(r));
        return std::nullopt;
    }
    Expectation e = queue_.front();
    queue_.pop_front();
    QStringList problems;
    if (e.kind_ != r.kind) {
        problems << u"expected a "_s + kindName(e.kind_);
    }
    if (e.text_ != r.text) {
        problems << u"expected text \""_s + e.text_ + u"\""_s;
    }
    if (e.title_ && *e.title_ != r.title) {
        problems << u"expected title \""_s + *e.title_ + u"\""_s;
    }
    if (e.buttons_ && *e.buttons_ != r.buttons) {
        problems << u"expected buttons "_s + buttonsName(*e.buttons_);
    }
    if (e.icon_ && *e.icon_ != r.icon) {
        problems << u"expected icon "_s + iconName(*e.icon_);
    }
    if (e.kind_ == DialogKind::Message && r.kind == DialogKind::Message && !e.byEnter_ &&
        !offers(r.buttons, e.answer_)) {
        problems << u"the scripted answer is not one of the box's buttons"_s;
    }
    if (!problems.isEmpty()) {
        reportFailure(onFailure_, describe(r) + u": "_s + problems.join(u"; "_s));
        if (e.kind_ != r.kind ||
            (r.kind == DialogKind::Message && !e.byEnter_ && !offers(r.buttons, e.answer_))) {
            return std::nullopt;
        }
    }
    return e;
}

Answer ScriptedDialogs::message(const QString& text, Buttons buttons, Icon icon,
                                const QString& title) {
    DialogRecord r;
    r.kind = DialogKind::Message;
    r.text = text;
    r.title = title;
    r.buttons = buttons;
    r.icon = icon;
    r.defaultAnswer =
        buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
    return ask(r);
}

Answer ScriptedDialogs::destructive(const QString& text, Icon icon, const QString& title) {
    DialogRecord r;
    r.kind = DialogKind::Message;
    r.text = text;
    r.title = title;
    r.buttons = Buttons::YesNo;
    r.icon = icon;
    r.defaultAnswer = Answer::No;
    return ask(r);
}

Answer ScriptedDialogs::ask(const DialogRecord& r) {
    const auto e = take(r);
    if (!e) {
        return harmless(r.buttons);
    }
    return e->byEnter_ ? r.defaultAnswer : e->answer_;
}

QString ScriptedDialogs::input(const QString& prompt, const QString& title,
                               const QString& defaultText, bool masked) {
    DialogRecord r;
    r.kind = DialogKind::Input;
    r.text = prompt;
    r.title = title;
    r.defaultText = defaultText;
    r.masked = masked;
    const auto e = take(r);
    return e ? e->reply_ : QString();
}

QString ScriptedDialogs::openFile(const QString& title, const QString& filter,
                                  const QString& initialFolder) {
    DialogRecord r;
    r.kind = DialogKind::OpenFile;
    r.text = title;
    r.title = title;
    r.filter = filter;
    r.initialFolder = initialFolder;
    const auto e = take(r);
    return e ? e->reply_ : QString();
}

QString ScriptedDialogs::saveFile(const QString& title, const QString& filter,
                                  const QString& initialFolder, const QString& defaultName) {
    DialogRecord r;
    r.kind = DialogKind::SaveFile;
    r.text = title;
    r.title = title;
    r.filter = filter;
    r.initialFolder = initialFolder;
    r.defaultText = defaultName;
    const auto e = take(r);
    return e ? e->reply_ : QString();
}

} // namespace ui
