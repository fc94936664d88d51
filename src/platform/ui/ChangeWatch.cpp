#include "platform/ui/ChangeWatch.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace ui {

ChangeWatch::ChangeWatch(QWidget* window) : QObject(window), window_(window) {
    watch();
}

void ChangeWatch::watch() {
    // Only what the user does: textEdited and activated, never textChanged.
    for (QLineEdit* e : window_->findChildren<QLineEdit*>()) {
        connect(e, &QLineEdit::textEdited, this, &ChangeWatch::mark, Qt::UniqueConnection);
    }
    for (QPlainTextEdit* p : window_->findChildren<QPlainTextEdit*>()) {
        // A box of several lines: an edit that can be undone is the user's
        // (filling it from code leaves nothing to undo).
        connect(p->document(), &QTextDocument::undoCommandAdded, this, &ChangeWatch::mark,
                Qt::UniqueConnection);
    }
    for (QComboBox* c : window_->findChildren<QComboBox*>()) {
        connect(c, &QComboBox::activated, this, &ChangeWatch::mark, Qt::UniqueConnection);
    }
    for (QAbstractButton* b : window_->findChildren<QAbstractButton*>()) {
        if (b->isCheckable()) {
            connect(b, &QAbstractButton::clicked, this, &ChangeWatch::mark, Qt::UniqueConnection);
        }
    }
    // A value the user picked with F1 is as much a change as one typed.
    if (FormBehaviour* form = FormBehaviour::of(window_)) {
        connect(form, &FormBehaviour::filledByLookup, this, &ChangeWatch::mark,
                Qt::UniqueConnection);
    }
}

bool ChangeWatch::mayDiscard(Dialogs& dialogs) {
    if (!changed_) {
        return true;
    }
    if (dialogs.destructive(u"¿Desea salir sin guardar los cambios?"_s, Icon::Question,
                            u"Aviso"_s) != Answer::Yes) {
        return false;
    }
    changed_ = false;
    return true;
}

} // namespace ui
