#include "platform/net/Aparte.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QThread>

#include <chrono>
#include <future>
#include <thread>

namespace net {

bool aparte(bool& enCurso, const std::function<void()>& trabajo,
            const std::function<void()>& alEsperar) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        trabajo();
        if (alEsperar) {
            alEsperar();
        }
        return true;
    }
    if (enCurso) {
        return false;
    }
    enCurso = true;
    const auto fin = qScopeGuard([&enCurso] { enCurso = false; });
    std::packaged_task<void()> tarea(trabajo);
    std::future<void> hecho = tarea.get_future();
    std::thread hilo(std::move(tarea));
    while (hecho.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
        if (alEsperar) {
            alEsperar();
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    hilo.join();
    if (alEsperar) {
        alEsperar();
    }
    hecho.get();
    return true;
}

} // namespace net
