#pragma once

#include "tests/clocks/arrivals/ImportacionFixture.h"

#include <QStringList>
#include <QVariantMap>

// The venue club 0001 (letter T) of ImportacionTest's season and its races
// N1 and S1, with staged venue rows as the venue readers write them.
class LlegadasTest : public ImportacionTest {
protected:
    // A staged pigeon of race `codigo` arrived at 15:30:30 on day 1, 400000 metres away.
    void llegada(const QString& codigo, const QString& socio, const QString& anilla,
                 const QVariantMap& otros = {}) {
        QVariantMap v{{QStringLiteral("codigo"), codigo},
                      {QStringLiteral("socio"), socio},
                      {QStringLiteral("anilla"), anilla},
                      {QStringLiteral("comprobacion"), QStringLiteral("15:30:30")},
                      {QStringLiteral("dia"), QStringLiteral("1")},
                      {QStringLiteral("club"), QStringLiteral("0001")},
                      {QStringLiteral("nreloj"), QStringLiteral("1")},
                      {QStringLiteral("palreg"), 10},
                      {QStringLiteral("distancia"), 400000.0},
                      {QStringLiteral("ordenadas"), QStringLiteral("1000,50")},
                      {QStringLiteral("abcisas"), QStringLiteral("2000,00")},
                      {QStringLiteral("huso"), QStringLiteral("30")},
                      {QStringLiteral("rosor"), QString(QStringLiteral("CHIP-") + anilla)},
                      {QStringLiteral("carre"), QStringLiteral("12")},
                      {QStringLiteral("tireal"), QStringLiteral("510,50")},
                      {QStringLiteral("velocidad"), QStringLiteral("783,5455")}};
        v.insert(otros);
        staged(v);
    }
    // The season's rows of the races, columns joined by "|".
    QStringList temporada(const QString& columnas) {
        return filas(pal(), columnas, QStringLiteral("codigo, socio, anilla"));
    }
};
