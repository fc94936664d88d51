/*
 * Gives the recomputes their closing texts, their failed result, their comparison key for texts
 * and a thinned-out progress report.
 */
#include "races/flight/Recalculo.h"

#include "platform/db/Error.h"
#include "platform/vb/Strings.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace flight {

QString avisoTiemposNoPositivos(const ResultadoRecalculo& r) {
    if (r.tiemposNoPositivos == 0) {
        return {};
    }
    return u"Palomas con tiempo de vuelo cero o negativo (velocidad 0): %1"_s.arg(
        r.tiemposNoPositivos);
}

ResultadoRecalculo recalculoFallido(const std::exception& e) {
    ResultadoRecalculo r;
    r.ok = false;
    r.error = textoDeError(e);
    return r;
}

QString textoDeError(const std::exception& e) {
    return db::errorText(e);
}

QString claveTexto(const QString& s) {
    // Leading blanks stay significant, so callers trim first where those should not count.
    return vb::RTrim(s).toCaseFolded();
}

// The step is at least 1, so paso never divides by zero; a total of 250 reports every 2 steps. The
// callback is held by reference and must outlive this object.
Avance::Avance(const Progreso& progreso, int total)
    : progreso_(progreso), total_(total), cada_(std::max(1, total / 100)) {}

void Avance::paso(int hecho) {
    if (progreso_ && (hecho % cada_ == 0 || hecho == total_)) {
        progreso_(hecho, total_);
    }
}

void Avance::fin(int hecho) {
    if (progreso_) {
        progreso_(hecho, total_);
    }
}

} // namespace flight
