#pragma once

#include "platform/ui/TrabajoLargo.h"

#include <QApplication>
#include <QCursor>
#include <QProgressBar>
#include <QTimer>
#include <functional>

// What the census windows show while one of their passes runs, seen the
// first time the pass lets the window system through: whether the bar is up
// and the pointer held meanwhile; and the bar once the pass is over.
struct PasoVisto {
    bool visto = false;
    bool barra = false;
    Qt::CursorShape puntero = Qt::ArrowCursor;
    bool llena = false; // the bar at its end afterwards
};

inline PasoVisto verPaso(QProgressBar* barra, const std::function<void()>& accion) {
    PasoVisto v;
    QTimer t;
    t.setInterval(0);
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (v.visto || !ui::TrabajoLargo::enCurso())
            return;
        v.visto = true;
        v.barra = barra->isVisible();
        if (const QCursor* c = QApplication::overrideCursor())
            v.puntero = c->shape();
    });
    t.start();
    accion();
    v.llena = barra->value() == barra->maximum();
    return v;
}
