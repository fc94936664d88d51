#pragma once

// The continuous reading of a venue window ("Leer Continuo"): the window's
// reading timer armed every `tlectura` seconds, a pass at each tick, and the
// end of every reading handed to the live cycle with the settings read at the
// start. A tick that comes while a pass (or a reading of the window's own) is
// still running starts nothing. Whether readings end in the live cycle is the
// window's own: set by its start, kept until the window closes.

#include "venue/common/CicloLlegadasOnline.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class ProgramState;
class QTimer;

namespace colombodromo {

// The timer's interval for a stored `tlectura`: a whole number of seconds
// above 0 as milliseconds; anything else is refused with `mensaje`.
struct IntervaloLectura {
    int ms = 0;
    QString mensaje; // empty: accepted
};
IntervaloLectura intervaloLectura(const QString& tlectura);

class LecturaContinua final : public QObject {
    Q_OBJECT
public:
    // `timer` is the window's continuous-reading timer.
    LecturaContinua(ProgramState& s, QTimer& timer, QObject* parent = nullptr);

    // "Leer Continuo": with a `tlectura` that gives an interval the settings
    // are kept, the timer runs at it and readings end in the live cycle;
    // otherwise the refusal is returned and nothing changes.
    QString empezar(const AjustesWeb& ajustes);
    bool activa() const { return activa_; }
    const AjustesWeb& ajustes() const { return ajustes_; }
    // "Salir": no more passes.
    void parar();

    // Whether the window's own reading is running (a tick then starts no pass).
    void ocupadaSi(std::function<bool()> ocupada) { ocupada_ = std::move(ocupada); }
    // One tick of the timer.
    void tick();
    bool enPase() const { return enPase_; }
    // A reading came to its end: the live cycle over it with the kept
    // settings; the pass is over.
    ResultadoCiclo ciclo(PaseEnVivo pase);
    // "Subir Enceste": the basketing list published through the same call,
    // with the settings the window read for it.
    ResultadoCiclo subirEnceste(PaseEnVivo pase);
    // A pass that reached no end (the port did not open, the clock stayed
    // silent) is over.
    void finPase() { enPase_ = false; }

signals:
    // A tick began a pass: the window starts its reading.
    void pase();

private:
    ProgramState& s_;
    QTimer& timer_;
    AjustesWeb ajustes_;
    bool activa_ = false;
    bool enPase_ = false;
    std::function<bool()> ocupada_;
};

// For tests: while one lives, the live cycle and the basketing list are
// `ciclo` (none: an empty listing) and every pass handed to them is kept.
class CicloSustituido {
public:
    using Funcion = std::function<ResultadoCiclo(const PaseEnVivo&)>;
    explicit CicloSustituido(Funcion ciclo = {});
    ~CicloSustituido();
    CicloSustituido(const CicloSustituido&) = delete;
    CicloSustituido& operator=(const CicloSustituido&) = delete;

    const QList<PaseEnVivo>& llamadas() const { return llamadas_; }

private:
    friend class LecturaContinua;
    Funcion ciclo_;
    QList<PaseEnVivo> llamadas_;
};

} // namespace colombodromo
