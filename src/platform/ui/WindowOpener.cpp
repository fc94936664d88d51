#include "platform/ui/WindowOpener.h"

#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <utility>

namespace ui {

WindowOpener::~WindowOpener() {
    closeAll();
}

void WindowOpener::keepModeless(QWidget* window) {
    modeless_.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
    modeless_.append(window);
}

void WindowOpener::closeAll() {
    const auto windows = std::exchange(modeless_, {});
    for (const auto& w : windows) {
        delete w.data();
    }
}

QString cannotOpen(const QString& name) {
    return QStringLiteral("No se puede abrir la ventana ") + name + QStringLiteral(": ");
}

QWidget* WindowOpener::create(const QString& name, QWidget* parent) const {
    if (maker_) {
        QWidget* w = nullptr;
        if (!guard(
                dialogs_, [&] { w = maker_(name, parent); }, cannotOpen(name))) {
            return nullptr;
        }
        if (w) {
            return w;
        }
    }
    auto* w = new QDialog(parent);
    w->setObjectName(name);
    w->setWindowTitle(name);
    return w;
}

void WindowOpener::track(QWidget* window) {
    if (window && !windows_.contains(window)) {
        windows_.append(window);
        keepOnScreen(window);
    }
}

QWidget* WindowOpener::openWindow(const QString& name) const {
    windows_.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
    for (auto it = windows_.crbegin(); it != windows_.crend(); ++it) {
        QWidget* w = *it;
        // A closed window is hidden before it goes away.
        if (w->objectName() == name && w->isVisible()) {
            return w;
        }
    }
    return nullptr;
}

QStringList WindowOpener::openWindowNames() const {
    QStringList names;
    for (const auto& w : windows_) {
        if (w && w->isVisible()) {
            names << w->objectName();
        }
    }
    return names;
}

bool WindowOpener::setText(const QString& windowName, const QString& boxName,
                           const QString& text) const {
    QWidget* window = openWindow(windowName);
    if (!window) {
        return false;
    }
    return writeText(window->findChild<QWidget*>(boxName), text);
}

bool writeText(QWidget* control, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->setText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->isEditable()) {
            combo->setEditText(text);
        } else {
            combo->setCurrentText(text);
        }
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        plain->setPlainText(text);
    } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
        rich->setPlainText(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else {
        return false;
    }
    return true;
}

} // namespace ui
