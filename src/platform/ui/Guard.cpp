#include "platform/ui/Guard.h"

#include "platform/db/Error.h"
#include "platform/db/OpenTransactions.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"

#include <QAbstractButton>
#include <QDebug>
#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

class TeclasLista : public QObject {
public:
    TeclasLista(QListWidget* lista, Dialogs* d, std::function<void(bool)> elegir,
                std::function<void()> tecla)
        : QObject(lista), d_(d), elegir_(std::move(elegir)), tecla_(std::move(tecla)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress)
            return QObject::eventFilter(o, e);
        if (tecla_)
            tecla_();
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k != Qt::Key_Return && k != Qt::Key_Enter)
            return false;
        guard(d_, [this] { elegir_(false); });
        return true;
    }

private:
    Dialogs* d_;
    std::function<void(bool)> elegir_;
    std::function<void()> tecla_;
};

class OwnFocusFilter : public QObject {
public:
    OwnFocusFilter(QWidget* box, Dialogs* d, std::function<void()> entering,
                   std::function<void()> leaving)
        : QObject(box), d_(d), entering_(std::move(entering)), leaving_(std::move(leaving)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusIn && isOwnFocusChange(e)) {
            entering_();
        } else if (e->type() == QEvent::FocusOut && isOwnFocusChange(e)) {
            guard(d_, leaving_);
        }
        return QObject::eventFilter(o, e);
    }

private:
    Dialogs* d_;
    std::function<void()> entering_;
    std::function<void()> leaving_;
};

} // namespace

void showError(Dialogs* dialogs, const QString& text) {
    if (dialogs) {
        dialogs->message(text, Buttons::Ok, Icon::Critical, u"Aviso"_s);
    } else {
        qWarning().noquote() << text;
    }
}

bool guard(Dialogs* dialogs, const std::function<void()>& action, const QString& antes) {
    db::OpenTransactions abiertas;
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        abiertas.rollBackNewer();
        showError(dialogs, antes + db::errorText(e));
    }
    return false;
}

bool guardEvent(Dialogs* dialogs, const QEvent* event, const std::function<bool()>& filter) {
    bool tomado = false;
    if (!guard(dialogs, [&] { tomado = filter(); })) {
        return event->type() == QEvent::KeyPress;
    }
    return tomado;
}

namespace {

// The control Tab reaches from `from` in its window, or nullptr.
QWidget* nextByTab(QWidget* from) {
    QWidget* window = from->window();
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (w->window() == window && w != window && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy() && w->isEnabled() && w->isVisible()) {
            return w;
        }
    }
    return nullptr;
}

// A button clicked or pressed with Space holds the focus. An action that
// hides or disables its own button would have Qt pass the focus on to the
// next control, whose entering would run in the middle of the action (a box
// that empties the window as it is entered). The window holds the focus while
// the action runs, so the focus goes where the action puts it, as it does for
// the button's shortcut.
void runClicked(QAbstractButton* button, Dialogs* dialogs, const std::function<void()>& action) {
    const QPointer<QWidget> window = button->window();
    const QPointer<QAbstractButton> pressed = button;
    const bool hadFocus = button->hasFocus();
    if (hadFocus) {
        window->setFocus(Qt::OtherFocusReason);
    }
    guard(dialogs, action);
    if (!hadFocus || !pressed || !window || !window->isVisible() ||
        window->focusWidget() != window) {
        return;
    }
    // The action put the focus nowhere: back to the button, or, gone, on the
    // control Tab reaches from it. That control is not entered (the focus
    // comes back to it as to a window made active again), so nothing it does
    // on entry undoes the action.
    if (pressed->isEnabled() && pressed->isVisible()) {
        pressed->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* next = nextByTab(pressed)) {
        next->setFocus(Qt::ActiveWindowFocusReason);
    }
}

// `signal` of the button runs `action` as a click of it.
void runOn(QAbstractButton* button, void (QAbstractButton::*signal)(bool), Dialogs* dialogs,
           std::function<void(bool checked)> action) {
    QObject::connect(button, signal, button,
                     [button, dialogs, action = std::move(action)](bool checked) {
                         runClicked(button, dialogs, [&] { action(checked); });
                     });
}

} // namespace

void onClicked(QAbstractButton* button, Dialogs* dialogs, std::function<void()> action) {
    runOn(button, &QAbstractButton::clicked, dialogs,
          [action = std::move(action)](bool) { action(); });
}

void onClicked(QAbstractButton* button, Dialogs* dialogs,
               std::function<void(bool checked)> action) {
    runOn(button, &QAbstractButton::clicked, dialogs, std::move(action));
}

void onToggled(QAbstractButton* button, Dialogs* dialogs,
               std::function<void(bool checked)> action) {
    runOn(button, &QAbstractButton::toggled, dialogs, std::move(action));
}

void onOwnFocus(QWidget* box, Dialogs* dialogs, std::function<void()> entering,
                std::function<void()> leaving) {
    box->installEventFilter(
        new OwnFocusFilter(box, dialogs, std::move(entering), std::move(leaving)));
}

void onChosen(QListWidget* list, Dialogs* dialogs, std::function<void(bool byDoubleClick)> choose,
              std::function<void()> onKey) {
    QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                     [dialogs, choose] { guard(dialogs, [&] { choose(true); }); });
    FormBehaviour::keepEnter(list);
    list->installEventFilter(new TeclasLista(list, dialogs, std::move(choose), std::move(onKey)));
}

} // namespace ui
