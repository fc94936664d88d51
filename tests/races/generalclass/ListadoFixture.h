/*
 * Stores members, clubs and clocked rows in the test database and runs the classification listing
 * over race C1. A test fills the tables with socio(), club() and llegada(), builds the input with
 * entrada() and hands it to listar(); columna() then cuts the result down to one column for
 * comparison.
 */
#pragma once

#include "races/generalclass/ListarClasificacion.h"
#include "tests/races/flight/CarreraFixture.h"
#include "tests/support/Informe.h"

// Race C1 with members, clubs and clocked rows for the classification listings.
class ListadoTest : public CarreraTest {
protected:
    void socio(const QString& licencia, const QString& nombre, const QVariantMap& mas = {}) {
        // The named arguments go in after the copy, so they win over equal keys in `mas`.
        QVariantMap v = mas;
        v.insert(QStringLiteral("slicencia"), licencia);
        v.insert(QStringLiteral("snombre"), nombre);
        insertar(QStringLiteral("socios"), v);
    }
    void club(const QString& codigo, const QString& nombre, const QString& zona) {
        insertar(QStringLiteral("club"), {{QStringLiteral("ccodigo"), codigo},
                                          {QStringLiteral("cnombrea"), nombre},
                                          {QStringLiteral("czona"), zona}});
    }
    // A clocked row of C1: ring, member, club, speed, arrival and more columns.
    void llegada(const QString& anilla, const QString& socio, double velocidad,
                 const QVariantMap& mas = {}) {
        QVariantMap v = mas;
        v.insert(QStringLiteral("anilla"), anilla);
        v.insert(QStringLiteral("socio"), socio);
        v.insert(QStringLiteral("velocidad"), velocidad);
        if (!v.contains(QStringLiteral("club"))) {
            v.insert(QStringLiteral("club"), QStringLiteral("0001"));
        }
        // A row without an arrival is not listed, so one is supplied here; a test that wants such
        // a row calls fila() directly.
        if (!v.contains(QStringLiteral("comprobacion"))) {
            v.insert(QStringLiteral("comprobacion"), QStringLiteral("10:00:00"));
        }
        if (!v.contains(QStringLiteral("distancia"))) {
            v.insert(QStringLiteral("distancia"), 250000);
        }
        fila(v);
    }
    clasifgeneral::EntradaListado entrada(const QString& clase, double palomas, double ciento,
                                          int ano = 2018) {
        clasifgeneral::EntradaListado e;
        e.clase = clase;
        // Both fields start with the same letter; a test that changes the class later sets the two
        // together.
        e.wnasofe = clase;
        e.wpalomas = palomas;
        e.wciento = ciento;
        e.ano = ano;
        e.zczs = QStringLiteral("N");
        return e;
    }
    // The race is read again on each call, so updates made between two listings take effect.
    clasifgeneral::Listado listar(const clasifgeneral::EntradaListado& e) {
        return clasifgeneral::listarClasificacion(
            e, clasifgeneral::leerCarrera(pal(), QStringLiteral("C1")));
    }
    // The column `col` of every listed row.
    static QStringList columna(const clasifgeneral::Listado& l, int col) {
        QStringList c;
        for (const auto& f : l.filas) {
            // value() gives an empty string when the row has no such column, instead of failing on
            // the index.
            c << f.columnas.value(col);
        }
        return c;
    }
};
