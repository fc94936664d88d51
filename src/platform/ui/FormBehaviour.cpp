#include "platform/ui/FormBehaviour.h"

#include "platform/ui/StatusText.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QChildEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace ui {

bool isOwnFocusChange(const QEvent* event) {
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

int titleBarWidth(const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true); // as most window frames draw their titles
    const QString shown = title.isEmpty() ? QApplication::applicationName() : title;
    // The window's icon and its minimise, maximise and close buttons.
    constexpr int frame = 160;
    return QFontMetrics(font).horizontalAdvance(shown) + frame;
}

namespace {

// The frame the window system puts around a window: as it reports it, or,
// before the window manager has framed the window, a title bar and thin borders.
QMargins frameOf(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins known(inner.left() - frame.left(), inner.top() - frame.top(),
                         frame.right() - inner.right(), frame.bottom() - inner.bottom());
    if (!known.isNull()) {
        return known;
    }
    const int title = qMax(QFontMetrics(QApplication::font()).height() + 12, 24);
    return {4, title, 4, 4};
}

} // namespace

void fitOnScreen(QWidget* window) {
    // Before it is shown the window still takes its size from its layout;
    // a window inside another has no title bar.
    if (!window->isWindow() || !window->isVisible() || !window->screen()) {
        return;
    }
    const QRect area = window->screen()->availableGeometry();
    const QMargins frame = frameOf(window);
    const QSize room(area.width() - frame.left() - frame.right(),
                     area.height() - frame.top() - frame.bottom());
    QSize size = window->size();
    // Widened for its title only as far as it may grow: a window that wide
    // already does not measure its title (in the bold font the frame draws it
    // in, a font of its own to load).
    const int widest = std::min(window->maximumWidth(), room.width());
    if (size.width() < widest) {
        size.setWidth(qMax(size.width(), std::min(titleBarWidth(window->windowTitle()), widest)));
    }
    size = size.boundedTo(room).expandedTo(window->minimumSize());
    if (size != window->size()) {
        window->resize(size);
    }
    const QSize whole = window->size().grownBy(frame);
    QPoint at = window->pos(); // the frame's top left corner
    at.setX(qMax(area.left(), qMin(at.x(), area.right() + 1 - whole.width())));
    at.setY(qMax(area.top(), qMin(at.y(), area.bottom() + 1 - whole.height())));
    if (at != window->pos()) {
        window->move(at);
    }
}

namespace {

// Keeps its window, once shown, inside the screen and wide enough for its title.
class ScreenRoom : public QObject {
public:
    explicit ScreenRoom(QWidget* window) : QObject(window), window_(window) {
        setObjectName(u"ScreenRoom"_s);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && !fitting_ &&
            (event->type() == QEvent::Show || event->type() == QEvent::WindowTitleChange)) {
            fitting_ = true;
            fit();
            fitting_ = false;
        }
        return false;
    }

private:
    void fit() { fitOnScreen(window_); }

    QWidget* window_;
    bool fitting_ = false;
};

} // namespace

void keepOnScreen(QWidget* window) {
    if (window && !window->findChild<ScreenRoom*>(u"ScreenRoom"_s, Qt::FindDirectChildrenOnly)) {
        new ScreenRoom(window);
    }
}

namespace {

class ScrollingPart : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override {
        const QWidget* part = widget();
        if (!part) {
            return QScrollArea::sizeHint();
        }
        const int f = 2 * frameWidth();
        return part->sizeHint() + QSize(f, f);
    }
};

} // namespace

QScrollArea* scrollingPart(QWidget* window, const QString& name) {
    auto* area = new ScrollingPart(window);
    area->setObjectName(name);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    auto* part = new QWidget(area);
    part->setObjectName(name + u"Parte"_s);
    area->setWidget(part);
    // Tab and Enter bring the box they reach into view themselves; a click
    // or a lookup that moves the focus does it here.
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* now) {
        if (now && area->widget() && area->widget()->isAncestorOf(now)) {
            area->ensureWidgetVisible(now);
        }
    });
    return area;
}

namespace {

class StatusWhenActive : public QObject {
public:
    StatusWhenActive(QWidget* window, StatusText* status, std::function<QString()> text)
        : QObject(window), window_(window), status_(status), text_(std::move(text)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::ActivationChange &&
            window_->isActiveWindow()) {
            status_->show(text_());
        }
        return false;
    }

private:
    QWidget* window_;
    StatusText* status_;
    std::function<QString()> text_;
};

} // namespace

void showStatusWhenActive(QWidget* window, StatusText* status, std::function<QString()> text) {
    if (window && status) {
        new StatusWhenActive(window, status, std::move(text));
    }
}

namespace {

constexpr char kKeepEnter[] = "tirselKeepsEnter";
constexpr char kEnterMovesOn[] = "tirselEnterMovesOn";
constexpr char kKeepCaret[] = "tirselKeepsCaret";

} // namespace

FormBehaviour::FormBehaviour(QWidget* window) : QObject(window), window_(window) {
    setObjectName(u"FormBehaviour"_s);
    keepOnScreen(window);
    watch(window);
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        connect(app, &QApplication::focusChanged, this, &FormBehaviour::focusChanged);
    }
}

void FormBehaviour::focusChanged(QWidget* old, QWidget* now) {
    // Qt drops the focus when the control holding it (or a frame around it)
    // is disabled; typing would then go nowhere. It moves on as Tab would.
    if (now || !old || old->window() != window_ || !window_->isVisible() || !window_->isEnabled() ||
        isUsable(old)) {
        return;
    }
    for (QWidget* w = old->nextInFocusChain(); w && w != old; w = w->nextInFocusChain()) {
        if (w->window() == window_ && w != window_ && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy() && isUsable(w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool FormBehaviour::isUsable(const QWidget* widget) const {
    // A frame being disabled marks itself before its children.
    return widget->isEnabled() && widget->isEnabledTo(window_) && widget->isVisibleTo(window_);
}

FormBehaviour* FormBehaviour::install(QWidget* window) {
    if (auto* existing = of(window)) {
        return existing;
    }
    return new FormBehaviour(window);
}

FormBehaviour* FormBehaviour::of(const QWidget* window) {
    return window ? window->findChild<FormBehaviour*>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void FormBehaviour::setLookup(QWidget* field, std::function<void()> lookup) {
    if (!field) {
        return;
    }
    if (!lookups_.contains(field)) {
        connect(field, &QObject::destroyed, this, [this](QObject* gone) { lookups_.remove(gone); });
    }
    lookups_.insert(field, std::move(lookup));
}

void FormBehaviour::setDigitAction(int digit, QAction* action) {
    if (digit >= 0 && digit <= 9) {
        digitActions_[static_cast<size_t>(digit)] = action;
    }
}

void FormBehaviour::keepEnter(QWidget* field) {
    field->setProperty(kKeepEnter, true);
}

void FormBehaviour::enterMovesOn(QWidget* button) {
    button->setProperty(kEnterMovesOn, true);
}

void FormBehaviour::keepCaret(QWidget* field) {
    field->setProperty(kKeepCaret, true);
}

void FormBehaviour::watch(QObject* object) {
    if (!object->isWidgetType()) {
        return;
    }
    object->installEventFilter(this);
    for (QObject* child : object->children()) {
        watch(child);
    }
}

bool FormBehaviour::isTextBox(const QWidget* widget) {
    if (qobject_cast<const QLineEdit*>(widget)) {
        // The edit inside a combo or spin box belongs to that control.
        const QWidget* parent = widget->parentWidget();
        return !qobject_cast<const QComboBox*>(parent) &&
               !qobject_cast<const QAbstractSpinBox*>(parent);
    }
    return qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget);
}

bool FormBehaviour::isField(const QWidget* widget) const {
    if (widget->property(kKeepEnter).toBool()) {
        return false;
    }
    if (widget->property(kEnterMovesOn).toBool()) {
        return true;
    }
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget);
}

bool FormBehaviour::handleKey(QWidget* widget, const QKeyEvent* key) {
    const auto mods = key->modifiers();
    if (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9 && (mods & Qt::ControlModifier)) {
        if (mods & Qt::KeypadModifier) {
            return false;
        }
        QAction* action = digitActions_[static_cast<size_t>(key->key() - Qt::Key_0)];
        if (action && action->isEnabled()) {
            action->trigger();
        }
        return action != nullptr;
    }
    if (key->key() == Qt::Key_F1 && !(mods & ~Qt::KeypadModifier)) {
        for (const QWidget* w = widget; w && w != window_; w = w->parentWidget()) {
            const auto it = lookups_.constFind(w);
            if (it != lookups_.constEnd()) {
                const auto lookup = it.value(); // the lookup may change the registry
                if (lookup) {
                    runLookup(lookup);
                }
                return true;
            }
        }
        return false;
    }
    const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                       !(mods & ~Qt::KeypadModifier);
    if (auto* button = qobject_cast<QPushButton*>(widget);
        enter && button && !button->isCheckable() && !widget->property(kKeepEnter).toBool() &&
        !widget->property(kEnterMovesOn).toBool()) {
        // Enter on a focused button presses it, as the space bar does.
        if (button->isEnabled()) {
            button->click();
        }
        return true;
    }
    if (enter && isField(widget)) {
        // As a Tab press would: the same focus chain and the same skipping of
        // disabled and hidden controls.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &tab);
        return true;
    }
    return false;
}

void FormBehaviour::runLookup(const std::function<void()>& lookup) {
    const QStringList before = boxTexts();
    QPointer<FormBehaviour> alive(this);
    lookup();
    if (alive && boxTexts() != before) {
        emit filledByLookup();
    }
}

QStringList FormBehaviour::boxTexts() const {
    QStringList texts;
    for (const QLineEdit* e : window_->findChildren<QLineEdit*>()) {
        if (e->window() == window_) {
            texts << e->text();
        }
    }
    for (const QPlainTextEdit* e : window_->findChildren<QPlainTextEdit*>()) {
        if (e->window() == window_) {
            texts << e->toPlainText();
        }
    }
    return texts;
}

bool FormBehaviour::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded:
        watch(static_cast<QChildEvent*>(event)->child());
        return false;
    case QEvent::KeyPress: {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() != window_) {
            return false; // a dialog parented to the window has its own habits
        }
        return handleKey(widget, static_cast<QKeyEvent*>(event));
    }
    case QEvent::FocusIn: {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() == window_ && isTextBox(widget)) {
            const bool keepCaret = widget->property(kKeepCaret).toBool();
            // After the box has handled its own focus and any click that gave it.
            QTimer::singleShot(0, widget, [widget, keepCaret] {
                if (!widget->hasFocus()) {
                    return;
                }
                auto* line = qobject_cast<QLineEdit*>(widget);
                if (keepCaret) {
                    // A tab into a line edit selects its text: undone here.
                    if (line) {
                        line->deselect();
                    }
                    return;
                }
                if (line) {
                    line->selectAll();
                } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
                    plain->selectAll();
                } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
                    rich->selectAll();
                }
            });
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace ui
