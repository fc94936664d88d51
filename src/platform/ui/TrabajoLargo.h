#pragma once

#include <QElapsedTimer>

namespace ui {

// A long pass run on the windows' thread (a computation that does not
// yield) keeps every window of the program painted while it runs: from its
// progress it calls pintar(), which lets the window system's events through,
// painting and exposure, at most every few tens of milliseconds. Meanwhile
// keys, clicks and the closing of any window are dropped, so nothing else
// starts (no second pass) and nothing is closed under the pass; a message
// box opened meanwhile takes its keys and clicks. Passes nest.
class TrabajoLargo {
public:
    TrabajoLargo();
    ~TrabajoLargo();
    TrabajoLargo(const TrabajoLargo&) = delete;
    TrabajoLargo& operator=(const TrabajoLargo&) = delete;

    // Paints what waits; the first call always does (the window that has
    // just been shown is drawn before the pass goes on).
    void pintar();

    // Whether a pass is running now.
    static bool enCurso();

private:
    QElapsedTimer desde_;
};

} // namespace ui
