#include "platform/ui/QtWindowOpener.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QWidget>

namespace ui {

namespace {

// Ends a local event loop when the watched window is hidden (closed).
class QuitWhenHidden : public QObject {
public:
    explicit QuitWhenHidden(QEventLoop& loop) : loop_(loop) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && !static_cast<QWidget*>(watched)->isVisible()) {
            loop_.quit();
        }
        return false;
    }

private:
    QEventLoop& loop_;
};

} // namespace

void QtWindowOpener::showModal(QWidget* window) {
    if (!window) {
        return;
    }
    track(window);
    QPointer<QWidget> guard(window);
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->exec();
    } else {
        window->setWindowModality(Qt::ApplicationModal);
        QEventLoop loop;
        QuitWhenHidden quit(loop);
        QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
        window->installEventFilter(&quit);
        window->show();
        loop.exec(QEventLoop::DialogExec);
        if (guard) {
            window->removeEventFilter(&quit);
        }
    }
    delete guard.data();
}

void QtWindowOpener::showModeless(QWidget* window) {
    if (!window) {
        return;
    }
    window->setAttribute(Qt::WA_DeleteOnClose);
    track(window);
    keepModeless(window);
    window->show();
}

} // namespace ui
