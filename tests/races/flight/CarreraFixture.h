/*
 * Gives race tests a database that already holds one season and one race, with helpers that write
 * rows and read single values back. SetUp opens the season before it inserts the race. A test then
 * adds its own rows, runs the code it checks and fetches one column of one row to see what
 * changed.
 */
#pragma once

#include "tests/support/Temporada.h"

#include <QStringList>
#include <QVariantMap>

// A season with one race "C1": release 07:00, sunrise 06:30, sunset 21:00,
// two days, release point at 1000 / 2000, kind "N", age "A", class "V".
class CarreraTest : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        insertar(QStringLiteral("concurso"),
                 {{QStringLiteral("cocodigo"), QStringLiteral("C1")},
                  {QStringLiteral("cosuelta"), QStringLiteral("07:00")},
                  {QStringLiteral("coamanecer"), QStringLiteral("06:30")},
                  {QStringLiteral("coatardecer"), QStringLiteral("21:00")},
                  {QStringLiteral("codias"), 2},
                  {QStringLiteral("coordenada"), 1000},
                  {QStringLiteral("coabcisa"), 2000},
                  {QStringLiteral("conasofe"), QStringLiteral("N")},
                  {QStringLiteral("coadujov"), QStringLiteral("A")},
                  {QStringLiteral("mcampto"), QStringLiteral("V")}});
    }
    db::Database& pal() { return state().dbPal; }

    void insertar(const QString& tabla, const QVariantMap& valores) {
        // keys() and values() of a QVariantMap both follow the key order, so the n-th placeholder
        // gets the n-th column's value however the caller ordered them.
        QStringList marcas(valores.size(), QStringLiteral("?"));
        pal().execute(QStringLiteral("insert into ") + tabla + QStringLiteral(" (") +
                          valores.keys().join(u',') + QStringLiteral(") values (") +
                          marcas.join(u',') + QStringLiteral(")"),
                      valores.values());
    }
    // A race row of C1 with these columns.
    void fila(const QVariantMap& valores) {
        // Works on a copy; a codigo passed by the caller is overwritten with C1.
        QVariantMap v = valores;
        v.insert(QStringLiteral("codigo"), QStringLiteral("C1"));
        insertar(QStringLiteral("coldeta"), v);
    }
    // The value of a column of the first row that matches `donde` (values bound).
    QVariant valor(const QString& tabla, const QString& columna, const QString& donde,
                   const db::Params& params = {}) {
        db::Recordset rs = pal().openRecordset(
            QStringLiteral("select * from ") + tabla + QStringLiteral(" where ") + donde, params);
        // The marker keeps a missing row apart from a null or empty column. As a number it
        // converts to 0, so compare as text where that matters.
        return rs.eof() ? QVariant(QStringLiteral("<no row>")) : rs.value(columna);
    }
    // Searches without the race code, so rings should differ between the rows of a test.
    QVariant deAnilla(const QString& anilla, const QString& columna) {
        return valor(QStringLiteral("coldeta"), columna, QStringLiteral("anilla = ?"), {anilla});
    }
};
