#pragma once

#include <QString>
#include <optional>

namespace ui {

// The editing rules of a masked box, apart from the widget. A mask such as
// "##/##/####" holds digit places ("#", "9", or the prompt character itself, as
// in "__:__") and literals; the text always has the mask's length, with the
// prompt character in every digit place nothing was typed into
// ("12/__/____").
class TextMask {
public:
    struct Edit {
        QString text;
        qsizetype cursor = 0;
    };

    TextMask() = default;
    explicit TextMask(const QString& mask, QChar prompt = u'_');

    bool isEmpty() const { return mask_.isEmpty(); }
    QString mask() const { return mask_; }
    QChar prompt() const { return prompt_; }
    qsizetype length() const { return mask_.size(); }
    bool isDigitPlace(qsizetype pos) const;

    // The text with nothing typed: "__/__/____".
    QString blank() const;
    bool isBlank(const QString& text) const { return conform(text) == blank(); }
    // Any text brought to the mask's shape: a text of the mask's length keeps
    // its digits in place; otherwise its digits fill the places in order.
    QString conform(const QString& text) const;

    // A typed character at the cursor: a digit fills the next digit place and
    // the cursor moves past any literal after it. Anything else is refused.
    std::optional<Edit> type(const QString& text, qsizetype cursor, QChar c) const;
    // Typed or pasted text: its digits go in one after another.
    Edit insert(const QString& text, qsizetype cursor, const QString& typed) const;
    // Digit places in [from, to) go back to the prompt character.
    Edit clear(const QString& text, qsizetype from, qsizetype to) const;
    Edit backspace(const QString& text, qsizetype cursor) const;
    Edit erase(const QString& text, qsizetype cursor) const;

private:
    qsizetype nextPlace(qsizetype from) const;
    static bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

    QString mask_;
    QChar prompt_ = u'_';
};

} // namespace ui
