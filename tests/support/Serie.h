#pragma once

// Serial lines for tests: a pseudo-terminal pair whose far end the program
// opens as COMn, and a clock on the near end that answers by script.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class InstallSettings;
class QSocketNotifier;

namespace testenv {

// A pseudo-terminal pair in raw mode. The program opens the far end
// (`dispositivo()`), the test talks through the near end. The far end stays
// open here as well, so the near end never sees the line hang up.
class ParTerminales {
public:
    ParTerminales();
    ~ParTerminales();
    ParTerminales(const ParTerminales&) = delete;
    ParTerminales& operator=(const ParTerminales&) = delete;

    bool valido() const { return maestro_ >= 0; }
    int maestro() const { return maestro_; }
    QString dispositivo() const { return dispositivo_; }
    // Sets the far end as port COMn of the installation ("Puertos/COMn").
    void comoPuerto(InstallSettings& ajustes, int numero) const;

private:
    int maestro_ = -1;
    int esclavo_ = -1;
    QString dispositivo_;
};

// A clock on the near end of a pair. Each rule waits for its bytes among
// what arrived since the last answer and then answers with its runs, each
// after its pause; with no rule that matches it stays silent.
class RelojGuionado final : public QObject {
    Q_OBJECT
public:
    explicit RelojGuionado(const ParTerminales& par, QObject* parent = nullptr);
    ~RelojGuionado() override;

    // On the bytes `pide`, answers `trozos` in order, each `pausaMs` after the
    // one before (the first `pausaMs` after the request). A rule answers
    // once unless `siempre`.
    void alRecibir(const QByteArray& pide, const QList<QByteArray>& trozos, int pausaMs = 0,
                   bool siempre = false);
    // As alRecibir with `siempre`, but only while the last rule answered was
    // the one for `tras`: a clock that sends its reply once per request,
    // however many acknowledgements a slow reader sends before the reply is in.
    void alRecibirTras(const QByteArray& tras, const QByteArray& pide,
                       const QList<QByteArray>& trozos, int pausaMs = 0);
    // Sends bytes now, unasked.
    void enviar(const QByteArray& bytes);
    // Everything the program has sent.
    QByteArray recibido() const { return recibido_; }
    // Waits, processing events, until `n` bytes have come or `msecs` passed.
    bool esperarRecibido(int n, int msecs);

private:
    struct Regla {
        QByteArray pide;
        QList<QByteArray> trozos;
        int pausa = 0;
        bool siempre = false;
        bool usada = false;
        QByteArray tras; // answers only right after the rule for these bytes
    };
    void leer();
    void responder(const Regla& r);
    // Sends the first of `trozos` `pausaMs` from now and the rest after it,
    // each timed from the one before it was sent.
    void enviarTras(QList<QByteArray> trozos, int pausaMs);
    void vaciar();

    int fd_;
    QSocketNotifier* aviso_;
    QList<Regla> reglas_;
    QByteArray recibido_;
    QByteArray pendiente_; // arrived since the last answer
    QByteArray ultima_;    // the bytes of the rule that answered last
    QByteArray salida_;    // not yet taken by the line
};

} // namespace testenv
