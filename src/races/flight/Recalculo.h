#pragma once

// What the recompute runs over stored race rows have in common: how they report
// progress and how they end.

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

namespace flight {

// Called now and then during a run with the bar's value and maximum; the
// window sets its progress bar and repaints.
using Progreso = std::function<void(int valor, int maximo)>;

struct ResultadoRecalculo {
    bool ok = true;
    QString error; // why the run stopped; the database is as it was before it
    int filas = 0; // the race's rows, as stored in copalreales
    // Arrived rows whose flight time came out as 0 or less: their speed is 0.
    int tiemposNoPositivos = 0;
    // Clubs with rows in the race but no conditions for it (computed with
    // "12:00" and "48:00"), once each, in the order met.
    QStringList clubesSinCondiciones;
};

// The closing notice of a run that met flight times of 0 or less; empty when none.
QString avisoTiemposNoPositivos(const ResultadoRecalculo& r);

// The message a failed run shows.
QString textoDeError(const std::exception& e);

// What a run stopped by `e` gives: not ok, the reason, nothing counted (its
// changes are undone).
ResultadoRecalculo recalculoFallido(const std::exception& e);

// A text as the engine compares it: letter case and trailing blanks aside.
QString claveTexto(const QString& s);

// Calls `progreso` about a hundred times over `total` steps, and at the last.
class Avance {
public:
    Avance(const Progreso& progreso, int total);
    void paso(int hecho);
    // The last step, told whatever it is (a run may end short of the total).
    void fin(int hecho);

private:
    const Progreso& progreso_;
    int total_;
    int cada_;
};

} // namespace flight
