#include "platform/ui/ScriptedWindowOpener.h"

#include <QApplication>
#include <QWidget>
#include <exception>

using namespace Qt::StringLiterals;

namespace ui {

ScriptedWindowOpener::ScriptedWindowOpener(FailureHook onFailure)
    : onFailure_(std::move(onFailure)) {}

void ScriptedWindowOpener::expectWindow(const QString& name, Driver drive) {
    queue_.push_back(Expected{name, std::move(drive)});
}

void ScriptedWindowOpener::verifyDrained() {
    while (!queue_.empty()) {
        reportFailure(onFailure_, u"expected window never opened: "_s + queue_.front().name);
        queue_.pop_front();
    }
}

bool ScriptedWindowOpener::open(QWidget* window, bool modal) {
    const QString name = window->objectName();
    openings_.append(Opening{name, modal});
    const QString how = modal ? u"modal"_s : u"modeless"_s;
    if (queue_.empty()) {
        reportFailure(onFailure_, u"unexpected "_s + how + u" window "_s + name);
        return false;
    }
    Expected e = std::move(queue_.front());
    queue_.pop_front();
    if (e.name != name) {
        reportFailure(onFailure_, u"expected window "_s + e.name + u", but "_s + how +
                                      u" window "_s + name + u" opened"_s);
        return false;
    }
    track(window);
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    if (e.drive) {
        // A driver's exception must not cross the window code that opened it.
        try {
            e.drive(window);
        } catch (const std::exception& ex) {
            reportFailure(onFailure_, u"driving window "_s + name + u" failed: "_s +
                                          QString::fromLocal8Bit(ex.what()));
        } catch (...) {
            reportFailure(onFailure_, u"driving window "_s + name + u" failed"_s);
        }
    }
    return true;
}

void ScriptedWindowOpener::showModal(QWidget* window) {
    if (!window) {
        return;
    }
    QPointer<QWidget> guard(window);
    open(window, true);
    if (guard && guard->isVisible()) {
        guard->close();
    }
    delete guard.data();
}

void ScriptedWindowOpener::showModeless(QWidget* window) {
    if (!window) {
        return;
    }
    window->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> guard(window);
    if (!open(window, false)) {
        delete guard.data();
        return;
    }
    if (guard) {
        keepModeless(guard);
    }
}

} // namespace ui
