#include "platform/ui/TrabajoLargo.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace ui {

namespace {

constexpr qint64 kCadaMs = 40;

// Drops the user's input and the closing of windows while a pass runs; a
// message opened meanwhile (an error the pass says) gets its own.
class Bloqueo : public QObject {
public:
    QPointer<QWidget> modal = QApplication::activeModalWidget();

    bool eventFilter(QObject*, QEvent* e) override {
        if (QApplication::activeModalWidget() != modal) {
            return false;
        }
        switch (e->type()) {
        case QEvent::Close:
            e->ignore();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::Drop:
            return true;
        default:
            return false;
        }
    }
};

int profundidad = 0;
Bloqueo* bloqueo = nullptr;

} // namespace

TrabajoLargo::TrabajoLargo() {
    if (profundidad++ == 0 && QCoreApplication::instance()) {
        bloqueo = new Bloqueo;
        QCoreApplication::instance()->installEventFilter(bloqueo);
    }
}

TrabajoLargo::~TrabajoLargo() {
    if (--profundidad == 0 && bloqueo) {
        if (QCoreApplication::instance()) {
            QCoreApplication::instance()->removeEventFilter(bloqueo);
        }
        delete bloqueo;
        bloqueo = nullptr;
    }
}

void TrabajoLargo::pintar() {
    if (desde_.isValid() && desde_.elapsed() < kCadaMs) {
        return;
    }
    if (QCoreApplication::instance()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    desde_.start();
}

bool TrabajoLargo::enCurso() {
    return profundidad > 0;
}

} // namespace ui
