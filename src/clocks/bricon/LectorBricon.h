#pragma once

// One reading of a Bricon clock over a serial port: the five requests in
// their order, each reply taken byte by byte, the reading log built as the
// records come. Every wait is timed on its own in 10 ms ticks and lets the
// event loop run, so the window stays painted and its "Cancelar" acts; the
// caller's `cancelar` says when it has.
//
// A cancel seen inside a reply wait stops the reading there; seen in a pause
// between requests, it skips every step left and the reading ends with an
// empty log. A clock silent for too long, or a reply stalled half-way, stops
// the reading as well. The port is closed whatever the end.

#include "clocks/bricon/AjustesBricon.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace serial {
class PortDirectory;
class SerialPort;
} // namespace serial

namespace relojes {

enum class PasoBricon;

// How long the clock may stay silent, and a reply stay stalled, before the
// reading gives up.
struct LimitesBricon {
    int silencioMs = 30000;
    int paradaMs = 5000;
};

struct LecturaBricon {
    enum class Fin {
        Completa,      // all five steps answered
        Cancelada,     // cancelled between requests: the steps left were skipped
        Interrumpida,  // cancelled while a reply was awaited
        PuertoCerrado, // the port could not be opened (`error` says why)
        Silencio,      // the clock stayed silent past the limit
        Parada,        // a reply stopped half-way past the limit
    };
    Fin fin = Fin::Completa;
    QString nombre, version, licencia;
    // The reading log: the header line and one line per record, each ended
    // by CR LF; empty when the reading was cancelled.
    QString registro;
    // The ".Bri" routine's lines: the header and one line per P record.
    QStringList lineasArchivo;
    QString error;
};

class LectorBricon {
public:
    enum class Modo {
        Lista,     // the reading of the serial reader window
        ArchivoBri // the second routine: sequence from 0x80, lines for a ".Bri" file
    };

    // What the reading shows while it runs.
    struct Avisos {
        std::function<void(const QString&)> estado; // the status line
        // The log as it grows: a line added (`todo` false) or the whole log
        // replaced (`todo` true).
        std::function<void(const QString& texto, bool todo)> registro;
        // The owner reply is in: the clock's name, version and licence.
        std::function<void(const QString&, const QString&, const QString&)> datosReloj;
    };

    LectorBricon(const serial::PortDirectory& puertos, LimitesBricon limites = {});
    ~LectorBricon();
    LectorBricon(const LectorBricon&) = delete;
    LectorBricon& operator=(const LectorBricon&) = delete;

    LecturaBricon leer(const AjustesBricon& ajustes, Modo modo,
                       const std::function<bool()>& cancelar, const Avisos& avisos = {});

private:
    enum class Respuesta { Recibida, SinRespuesta, Cancelada, Silencio, Parada };
    Respuesta pedir(PasoBricon paso, int indice, QByteArray& respuesta);
    // Waits `tics` ticks; false when the reading was cancelled meanwhile.
    bool esperarTics(int tics);
    bool cancelada() const;
    void ceder(int ms);
    void anotar(const QString& texto, bool todo);
    LecturaBricon terminar(Respuesta r);

    const serial::PortDirectory& puertos_;
    LimitesBricon limites_;
    std::unique_ptr<serial::SerialPort> puerto_;
    std::function<bool()> cancelada_;
    Avisos avisos_;
    quint8 secuencia_ = 0;
    QByteArray llegado_; // bytes in and not yet taken
    // Time spent waiting for replies that never came since the clock last
    // sent a byte: the pauses between requests do not count.
    qint64 silencio_ = 0;
    LecturaBricon lectura_;
};

} // namespace relojes
