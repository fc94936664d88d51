#include "platform/ui/StatusBox.h"

#include "platform/ui/FormBehaviour.h"

#include <QLayout>
#include <algorithm>

namespace ui {

StatusBox::StatusBox(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        setCursorPosition(0);
        setToolTip(text);
        updateGeometry();
        makeRoom();
    });
}

void StatusBox::makeRoom() {
    // A shown window widens for the whole text, as far as its screen allows;
    // the boxes beside this one may take part of each widening.
    QWidget* w = window();
    if (w == this || !w->isVisible()) {
        return;
    }
    constexpr int kTimes = 4;
    for (int i = 0; i < kTimes; ++i) {
        if (QLayout* l = w->layout()) {
            l->activate(); // the box as wide as the window now lets it be
        }
        const int missing = sizeHint().width() - width();
        const int before = w->width();
        if (missing <= 0) {
            return;
        }
        w->resize(before + missing, w->height());
        fitOnScreen(w);
        if (w->width() <= before) {
            return; // the screen is full
        }
    }
}

QSize StatusBox::sizeHint() const {
    QSize s = QLineEdit::sizeHint();
    // The box's own hint is for 17 letters: what it adds to them, around
    // the whole text.
    const int around = std::max(0, s.width() - fontMetrics().horizontalAdvance(u'x') * 17);
    s.setWidth(std::max(s.width(), fontMetrics().horizontalAdvance(text()) + around + 2));
    return s;
}

StatusBox* statusBox(QWidget* parent, const QString& name) {
    auto* box = new StatusBox(parent);
    box->setObjectName(name);
    return box;
}

} // namespace ui
