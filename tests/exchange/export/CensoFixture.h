/*
 * Gives a test a freshly opened season holding two club rows, and short ways to add members and
 * pigeons to it. A test calls socio and paloma, which complete a map of columns and pass it to
 * insertar, and that writes through the database pal returns. Nothing here checks that an owner or
 * a club exists, so tests can store a pigeon whose owner is missing.
 */
#pragma once

#include "tests/support/Temporada.h"

#include <QStringList>
#include <QVariantMap>

// A season of two clubs: "0001" ("Los Arcos", letter "X", a venue) and
// "0002" ("El Pinar", no letter, code 07 in the federation).
class CensoTest : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        insertar(QStringLiteral("club"), {{QStringLiteral("ccodigo"), QStringLiteral("0001")},
                                          {QStringLiteral("cnombre"), QStringLiteral("Los Arcos")},
                                          {QStringLiteral("ntipo"), QStringLiteral("Colombodromo")},
                                          {QStringLiteral("ccodfed"), QStringLiteral("01")},
                                          {QStringLiteral("letral"), QStringLiteral("X")}});
        insertar(QStringLiteral("club"), {{QStringLiteral("ccodigo"), QStringLiteral("0002")},
                                          {QStringLiteral("cnombre"), QStringLiteral("El Pinar")},
                                          {QStringLiteral("ntipo"), QStringLiteral("Normal")},
                                          {QStringLiteral("ccodfed"), QStringLiteral("07")}});
    }
    db::Database& pal() { return state().dbPal; }

    // Columns and values come from the same map, whose keys() and values() run in the same key
    // order, so each value meets its own column. Only the values are bound; table and column names
    // go into the statement as they are.
    void insertar(const QString& tabla, const QVariantMap& valores) {
        QStringList marcas(valores.size(), QStringLiteral("?"));
        pal().execute(QStringLiteral("insert into ") + tabla + QStringLiteral(" (") +
                          valores.keys().join(u',') + QStringLiteral(") values (") +
                          marcas.join(u',') + QStringLiteral(")"),
                      valores.values());
    }
    // Inserting into the map replaces an equal key, so licencia and club win over whatever mas
    // holds. The name is a default only: licence 10 without one becomes "Socio 10".
    void socio(const QString& licencia, const QString& club, QVariantMap mas = {}) {
        mas.insert(QStringLiteral("slicencia"), licencia);
        mas.insert(QStringLiteral("sclub"), club);
        if (!mas.contains(QStringLiteral("snombre")))
            mas.insert(QStringLiteral("snombre"), QString(QStringLiteral("Socio ") + licencia));
        insertar(QStringLiteral("socios"), mas);
    }
    void paloma(const QString& anilla, const QString& socio, const QString& club,
                QVariantMap mas = {}) {
        mas.insert(QStringLiteral("panilla"), anilla);
        mas.insert(QStringLiteral("psocio"), socio);
        mas.insert(QStringLiteral("pclub"), club);
        if (!mas.contains(QStringLiteral("pais")))
            mas.insert(QStringLiteral("pais"), QStringLiteral("E"));
        insertar(QStringLiteral("paloma"), mas);
    }
};
