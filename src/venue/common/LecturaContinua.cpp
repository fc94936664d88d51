/*
 * Drives repeated passes from a timer and keeps them from overlapping. A tick raises enPase_ and
 * emits pase(); the window then reads and has to finish through ciclo or finPase, because until
 * the flag is cleared further ticks are dropped.
 */
#include "venue/common/LecturaContinua.h"

#include <QScopeGuard>
#include <QTimer>

#include <limits>

using namespace Qt::StringLiterals;

namespace colombodromo {

namespace {

CicloSustituido* sustituto = nullptr;

} // namespace

IntervaloLectura intervaloLectura(const QString& tlectura) {
    const QString t = tlectura.trimmed();
    bool ok = !t.isEmpty();
    // Plain digits only, so "+5" is refused although toLongLong would take it.
    for (const QChar c : t) {
        ok = ok && c >= u'0' && c <= u'9';
    }
    const qlonglong segundos = ok ? t.toLongLong(&ok) : 0;
    // The largest value accepted is 2147483, whose 2147483000 ms still fit an int.
    if (!ok || segundos <= 0 || segundos > std::numeric_limits<int>::max() / 1000) {
        return {0, u"T. Lectura en segundo del Reloj ha de ser un número entero de segundos "
                   u"mayor que 0"_s};
    }
    return {static_cast<int>(segundos * 1000), {}};
}

LecturaContinua::LecturaContinua(ProgramState& s, QTimer& timer, QObject* parent)
    : QObject(parent), s_(s), timer_(timer) {
    connect(&timer_, &QTimer::timeout, this, &LecturaContinua::tick);
}

QString LecturaContinua::empezar(const AjustesWeb& ajustes) {
    const IntervaloLectura i = intervaloLectura(ajustes.tlectura);
    if (!i.mensaje.isEmpty()) {
        return i.mensaje;
    }
    ajustes_ = ajustes;
    activa_ = true;
    timer_.start(i.ms);
    return {};
}

void LecturaContinua::parar() {
    // activa_ stays set, so a reading under way can still end in ciclo.
    timer_.stop();
}

void LecturaContinua::tick() {
    if (!activa_ || enPase_ || (ocupada_ && ocupada_())) {
        return;
    }
    // Raised before the signal: a slot called directly may end the pass inside the emit, and
    // raising it afterwards would block later ticks.
    enPase_ = true;
    emit pase();
}

ResultadoCiclo LecturaContinua::ciclo(PaseEnVivo pase) {
    // The cycle may let events run (its upload): a tick meanwhile is skipped.
    enPase_ = true;
    auto fin = qScopeGuard([this] { enPase_ = false; });
    pase.ajustes = ajustes_;
    if (sustituto) {
        sustituto->llamadas_.append(pase);
        return sustituto->ciclo_ ? sustituto->ciclo_(pase) : ResultadoCiclo{};
    }
    return CicloLlegadasOnline(s_, pase);
}

ResultadoCiclo LecturaContinua::subirEnceste(PaseEnVivo pase) {
    pase.enceste = true;
    if (sustituto) {
        sustituto->llamadas_.append(pase);
        return sustituto->ciclo_ ? sustituto->ciclo_(pase) : ResultadoCiclo{};
    }
    return SubirEnceste(s_, pase);
}

CicloSustituido::CicloSustituido(Funcion ciclo) : ciclo_(std::move(ciclo)) {
    sustituto = this;
}

CicloSustituido::~CicloSustituido() {
    // A newer substitute may have taken the place; the older one must not remove it.
    if (sustituto == this) {
        sustituto = nullptr;
    }
}

} // namespace colombodromo
