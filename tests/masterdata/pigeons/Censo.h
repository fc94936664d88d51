/*
 * Sets up the database for the pigeon tests and hands the program the test's own dialogs, windows
 * and status line, so that messages can be announced and checked. Tests then add rows through one
 * helper per table and read results back as plain text. The insert helpers do not check that a
 * pigeon's owner or club exists, so a test has to add those itself when the code needs them.
 */
#pragma once

#include "tests/support/Temporada.h"

#include <QString>

// A season database with its configuration row and helpers that add members,
// clubs, pigeons and race rows.
class CensoTest : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.status = &status();
        state().dbConfig = db::Database::create(datos() + QStringLiteral("Config.mdb"));
        state().dbConfig.execute(
            QStringLiteral("create table config (confano text(4), pais text(3))"));
        configurar(QStringLiteral("2026"), QStringLiteral("ESP"));
    }
    // A test that announced a message or window which never came is caught here. A fixture that
    // overrides this must call it, after destroying its own windows.
    void TearDown() override {
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    db::Database& pal() { return state().dbPal; }
    // Replaces the single configuration row and reopens the recordset in `state()`; without that,
    // readers would keep the one opened earlier. The insert names no columns, so the values must
    // follow the order of the create statement: year, then country.
    void configurar(const QString& ano, const QString& pais) {
        state().dbConfig.execute(QStringLiteral("delete from config"));
        state().dbConfig.execute(QStringLiteral("insert into config values (?, ?)"), {ano, pais});
        state().rsConfig = state().dbConfig.openRecordset(QStringLiteral("select * from config"));
    }
    // Arguments left out are bound as null strings, which is how a member without a tandem is
    // written.
    void socio(const QString& lic, const QString& nombre, const QString& club,
               const QString& standen = {}, const QString& liccon2 = {},
               const QString& notanden = {}, const QString& litanden = {}) {
        pal().execute(QStringLiteral("insert into socios (slicencia, snombre, sclub, standen, "
                                     "liccon2, snotanden, slitanden) values (?, ?, ?, ?, ?, ?, ?)"),
                      {lic, nombre, club, standen, liccon2, notanden, litanden});
    }
    void club(const QString& codigo, const QString& nombre) {
        pal().execute(QStringLiteral("insert into club (ccodigo, cnombre) values (?, ?)"),
                      {codigo, nombre});
    }
    // The country defaults to "ESP" here and in `concurso()`, so a pigeon and its race rows agree
    // on it unless a test says otherwise. The colour is fixed for every pigeon.
    void paloma(const QString& anilla, const QString& socio, const QString& club = {},
                const QString& pais = QStringLiteral("ESP"), const QString& sexo = {},
                const QString& chip = {}) {
        pal().execute(QStringLiteral("insert into paloma (panilla, psocio, pclub, pais, psexo, "
                                     "chip, pcolor) values (?, ?, ?, ?, ?, ?, 'Azul')"),
                      {anilla, socio, club, pais, sexo, chip});
    }
    void concurso(const QString& codigo, const QString& anilla, const QString& socio,
                  const QString& pais = QStringLiteral("ESP")) {
        pal().execute(
            QStringLiteral("insert into coldeta (codigo, anilla, socio, pais) values (?, ?, ?, ?)"),
            {codigo, anilla, socio, pais});
    }
    // One field of the first pigeon holding `anilla`; "<sin fila>" when none does.
    QString campo(const QString& anilla, const QString& nombre) {
        auto rs =
            pal().openRecordset(QStringLiteral("select * from paloma where panilla = ?"), {anilla});
        return rs.eof() ? QStringLiteral("<sin fila>") : rs.text(nombre);
    }
    // Returns the first column of each row as text, in the order the query gives. No rows give an
    // empty list.
    QStringList valores(const QString& sql) {
        QStringList r;
        for (auto rs = pal().openRecordset(sql); !rs.eof(); rs.moveNext()) {
            r << rs.value(0).toString();
        }
        return r;
    }
    // Works on its own copy. Meant for comparing results whose order does not matter, with both
    // sides sorted the same way.
    static QStringList ordenados(QStringList l) {
        l.sort();
        return l;
    }
};
