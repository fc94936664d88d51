#pragma once

// The Deroru clock's serial dialogue, apart from any port: the request frame
// and its checksum, the handshake that paces the clock's answer (fed by the
// window's ticks and by what the port delivers), and the cutting of the
// answer into records. The clock tab, the direct reader, the stock import and
// the venue's reader all talk to the clock through it.

#include <QByteArray>
#include <QList>

namespace relojes::deroru {

inline constexpr char kStx = '\x02';
inline constexpr char kEtx = '\x03';
inline constexpr char kEot = '\x04';
inline constexpr char kAck = '\x06';
inline constexpr char kPrefijo = '\x81';

// The commands: the stored race readings, the pigeon stock.
inline constexpr char kCarreras = 'W';
inline constexpr char kExistencias = 'X';

// The line and the pace of the dialogue.
inline constexpr auto kAjustesLinea = "9600,N,8,1";
inline constexpr int kIntervaloMs = 50;
// A clock that sends nothing for this long while asked is taken as absent.
inline constexpr int kSilencioMs = 10000;

// Two bytes (low, high) of the sum of the payload's bytes, each moved above
// the control characters; empty for an empty payload.
QByteArray checksum(const QByteArray& cadena);

// The six-byte request of a command: STX, prefix, command, checksum, ETX.
QByteArray peticion(char comando);

// The handshake of one reading. Until a read brings the clock's ACK alone,
// every tick sends the request; from then on every tick sends one ACK until a
// read ends with EOT (alone, or after the last frame's bytes). An ACK that
// comes together with other bytes is not the clock's acceptance. Nothing
// arriving for kSilencioMs ends the exchange as unanswered.
class Intercambio {
public:
    enum class Fase {
        Parado,        // no reading started
        Pidiendo,      // the request goes out every tick
        Transfiriendo, // the clock accepted: one ACK per tick
        Terminado,     // EOT came: the reply is whole
        SinRespuesta,  // the clock stayed silent
    };

    explicit Intercambio(char comando = kCarreras) : comando_(comando) {}

    // A new reading: the reply and the last read are emptied. `ahoraMs` is a
    // time in milliseconds on any steady scale, the same for every call.
    void empezar(qint64 ahoraMs);
    // What one read of the port brought.
    void recibir(const QByteArray& trozo, qint64 ahoraMs);
    // One tick of the timer: the bytes to send now (none once ended).
    QByteArray tick(qint64 ahoraMs);
    // Leaves a reading under way: nothing more is sent or handed over.
    void detener() { fase_ = Fase::Parado; }

    Fase fase() const { return fase_; }
    bool enCurso() const { return fase_ == Fase::Pidiendo || fase_ == Fase::Transfiriendo; }
    // Everything received since the reading started.
    const QByteArray& respuesta() const { return respuesta_; }

private:
    char comando_;
    Fase fase_ = Fase::Parado;
    QByteArray respuesta_;
    QByteArray ultimo_; // the last read
    qint64 ultimoByteMs_ = 0;
};

// The records of a reply: each frame's text without its STX, the byte after
// it and the checksum and ETX before the next STX (the last one also without
// the closing EOT). Empty when the reply has no STX or a frame is too short
// to hold its closing bytes: such a reply is taken as an empty reading.
QList<QByteArray> cortarRegistros(const QByteArray& respuesta);

} // namespace relojes::deroru
