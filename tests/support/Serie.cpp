#include "tests/support/Serie.h"

#include "core/InstallSettings.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace testenv {

#ifdef Q_OS_UNIX
namespace {

void crudo(int fd) {
    termios t{};
    if (tcgetattr(fd, &t) == 0) {
        cfmakeraw(&t);
        tcsetattr(fd, TCSANOW, &t);
    }
}

} // namespace

ParTerminales::ParTerminales() {
    const int m = posix_openpt(O_RDWR | O_NOCTTY);
    if (m < 0) {
        return;
    }
    if (grantpt(m) != 0 || unlockpt(m) != 0) {
        ::close(m);
        return;
    }
    const char* nombre = ptsname(m);
    if (!nombre) {
        ::close(m);
        return;
    }
    dispositivo_ = QString::fromLocal8Bit(nombre);
    esclavo_ = ::open(nombre, O_RDWR | O_NOCTTY);
    if (esclavo_ < 0) {
        ::close(m);
        return;
    }
    crudo(esclavo_);
    crudo(m);
    fcntl(m, F_SETFL, fcntl(m, F_GETFL) | O_NONBLOCK);
    maestro_ = m;
}

ParTerminales::~ParTerminales() {
    if (esclavo_ >= 0) {
        ::close(esclavo_);
    }
    if (maestro_ >= 0) {
        ::close(maestro_);
    }
}

#else
// Pseudo-terminals are a Unix thing: elsewhere the pair is not valid and the
// tests that need it say so.
ParTerminales::ParTerminales() = default;
ParTerminales::~ParTerminales() = default;
#endif

void ParTerminales::comoPuerto(InstallSettings& ajustes, int numero) const {
    ajustes.setSerialDevice(numero, dispositivo_);
}

RelojGuionado::RelojGuionado(const ParTerminales& par, QObject* parent)
    : QObject(parent), fd_(par.maestro()),
      aviso_(new QSocketNotifier(par.maestro(), QSocketNotifier::Read, this)) {
    connect(aviso_, &QSocketNotifier::activated, this, &RelojGuionado::leer);
}

RelojGuionado::~RelojGuionado() = default;

void RelojGuionado::alRecibir(const QByteArray& pide, const QList<QByteArray>& trozos, int pausaMs,
                              bool siempre) {
    reglas_.append({pide, trozos, pausaMs, siempre, false, {}});
}

void RelojGuionado::alRecibirTras(const QByteArray& tras, const QByteArray& pide,
                                  const QList<QByteArray>& trozos, int pausaMs) {
    reglas_.append({pide, trozos, pausaMs, true, false, tras});
}

void RelojGuionado::enviar(const QByteArray& bytes) {
    salida_ += bytes;
    vaciar();
}

// Writes what the line takes now and leaves the rest for a moment later: the
// program reads the other end on this same thread, so waiting here for a full
// line to empty would never end.
void RelojGuionado::vaciar() {
#ifdef Q_OS_UNIX
    while (!salida_.isEmpty()) {
        const ssize_t n = ::write(fd_, salida_.constData(), salida_.size());
        if (n > 0) {
            salida_.remove(0, n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            QTimer::singleShot(1, this, &RelojGuionado::vaciar);
            return;
        } else {
            salida_.clear();
            return;
        }
    }
#else
    salida_.clear();
#endif
}

void RelojGuionado::leer() {
#ifdef Q_OS_UNIX
    char buf[512];
    for (;;) {
        const ssize_t n = ::read(fd_, buf, sizeof buf);
        if (n <= 0) {
            break;
        }
        recibido_.append(buf, n);
        pendiente_.append(buf, n);
    }
#endif
    for (Regla& r : reglas_) {
        if ((r.siempre || !r.usada) && (r.tras.isNull() || r.tras == ultima_) &&
            pendiente_.contains(r.pide)) {
            r.usada = true;
            ultima_ = r.pide;
            pendiente_.clear();
            responder(r);
            break;
        }
    }
}

void RelojGuionado::responder(const Regla& r) {
    if (r.pausa == 0) {
        for (const QByteArray& trozo : r.trozos) {
            enviar(trozo);
        }
        return;
    }
    enviarTras(r.trozos, r.pausa);
}

// Each run is timed once the one before it has gone: a test thread held up
// by a busy machine still sees the runs come apart, never all at once.
void RelojGuionado::enviarTras(QList<QByteArray> trozos, int pausaMs) {
    if (trozos.isEmpty()) {
        return;
    }
    QTimer::singleShot(pausaMs, this, [this, trozos, pausaMs]() mutable {
        enviar(trozos.takeFirst());
        enviarTras(std::move(trozos), pausaMs);
    });
}

bool RelojGuionado::esperarRecibido(int n, int msecs) {
    QElapsedTimer reloj;
    reloj.start();
    while (recibido_.size() < n && reloj.elapsed() < msecs) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return recibido_.size() >= n;
}

} // namespace testenv
