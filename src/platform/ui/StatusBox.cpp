#include "platform/ui/StatusBox.h"

#include <algorithm>

namespace ui {

StatusBox::StatusBox(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        setCursorPosition(0);
        setToolTip(text);
        updateGeometry();
    });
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
