#include "platform/ui/MaskedEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace ui {

MaskedEdit::MaskedEdit(QWidget* parent) : QLineEdit(parent) {
    // The editing menu and drops would insert text past the mask's rules.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this, &MaskedEdit::conformText);
}

MaskedEdit::MaskedEdit(const QString& mask, QWidget* parent, QChar prompt) : MaskedEdit(parent) {
    setEditMask(mask, prompt);
}

void MaskedEdit::setEditMask(const QString& mask, QChar prompt) {
    mask_ = TextMask(mask, prompt);
    clearToBlank();
}

void MaskedEdit::clearToBlank() {
    setText(mask_.blank());
    setCursorPosition(0);
}

void MaskedEdit::conformText() {
    const QString now = text();
    const QString shaped = mask_.conform(now);
    if (shaped != now) {
        const int cursor = cursorPosition();
        setText(shaped);
        setCursorPosition(std::min(cursor, static_cast<int>(shaped.size())));
    }
}

void MaskedEdit::apply(const TextMask::Edit& edit) {
    const bool changed = edit.text != text();
    setText(edit.text);
    setCursorPosition(static_cast<int>(edit.cursor));
    if (changed) {
        emit textEdited(edit.text);
    }
}

void MaskedEdit::keyPressEvent(QKeyEvent* event) {
    if (mask_.isEmpty() || isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const qsizetype from = hasSelectedText() ? selectionStart() : cursorPosition();
    const qsizetype to = hasSelectedText() ? selectionEnd() : from;
    const bool selected = to > from;

    if (event->matches(QKeySequence::Paste)) {
        const QString clip = QGuiApplication::clipboard()->text();
        const auto cleared =
            selected ? mask_.clear(text(), from, to) : TextMask::Edit{text(), from};
        apply(mask_.insert(cleared.text, cleared.cursor, clip));
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        if (selected) {
            copy();
            apply(mask_.clear(text(), from, to));
        }
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        apply(selected ? mask_.clear(text(), from, to) : mask_.backspace(text(), from));
        return;
    }
    if (event->key() == Qt::Key_Delete && !(event->modifiers() & Qt::ShiftModifier)) {
        apply(selected ? mask_.clear(text(), from, to) : mask_.erase(text(), from));
        return;
    }
    const auto commandKeys = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const QString typed = event->text();
    if (!typed.isEmpty() && typed[0].isPrint() && !(event->modifiers() & commandKeys)) {
        TextMask::Edit edit{text(), from};
        if (selected) {
            edit = mask_.clear(text(), from, to);
        }
        bool accepted = false;
        for (const QChar c : typed) {
            if (const auto next = mask_.type(edit.text, edit.cursor, c)) {
                edit = *next;
                accepted = true;
            }
        }
        if (accepted) {
            apply(edit);
        }
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace ui
