/*
 * Prepares the database that the member tests run on and gives them short helpers to add rows and
 * read them back. `SetUp` opens the season, creates the configuration table and fills it through
 * `config()`. `config()` and `club()` also reopen the recordsets kept in `state()`, so the code
 * under test sees the new rows; `socio()` writes to the table only.
 */
#pragma once

#include "core/ProgramState.h"
#include "tests/support/Temporada.h"

#include <QStringList>
#include <initializer_list>
#include <utility>

// A season database with members, clubs and the configuration row the member
// windows read.
class SociosTest : public testenv::ProgramTest {
protected:
    using Campos = std::initializer_list<std::pair<const char16_t*, QVariant>>;

    void SetUp() override {
        abrirTemporada(state(), datos());
        state().dbConfig = db::Database::create(datos() + QStringLiteral("Config.mdb"));
        state().dbConfig.execute(
            QStringLiteral("create table config (confano text(4), confutm bit, confsalto text(2), "
                           "Nombre text(1), comunidad text(20), confcosoc bit)"));
        config(2026, true);
        state().TipoInstalacion = core::Instalacion::Federacion;
        state().SeparadorFecha = QStringLiteral("/");
    }
    db::Database& pal() { return state().dbPal; }

    // Deletes before inserting, so the table holds exactly one row however often a test calls
    // this. The table must already exist.
    void config(int ano, bool utm, const QString& nombre = {}) {
        state().dbConfig.execute(QStringLiteral("delete from config"));
        state().dbConfig.execute(
            QStringLiteral("insert into config (confano, confutm, confsalto, Nombre, comunidad) "
                           "values (?, ?, '30', ?, 'Kordia')"),
            {QString::number(ano), utm, nombre});
        state().rsConfig = state().dbConfig.openRecordset(QStringLiteral("config"));
    }
    // Builds one insert from column and value pairs: slicencia and sclub for socios give "insert
    // into socios (slicencia,sclub) values (?,?)". Values are bound, but table and column names
    // enter the SQL as they stand. Columns not listed are left out of the statement.
    void insertar(const QString& tabla, Campos campos) {
        QStringList nombres, marcas;
        db::Params valores;
        for (const auto& [n, v] : campos) {
            nombres << QString::fromUtf16(n);
            marcas << QStringLiteral("?");
            valores << v;
        }
        pal().execute(QStringLiteral("insert into %1 (%2) values (%3)")
                          .arg(tabla, nombres.join(u','), marcas.join(u',')),
                      valores);
    }
    void socio(Campos campos) { insertar(QStringLiteral("socios"), campos); }
    void club(const QString& codigo, const QString& corto = {}, const QString& tipo = {},
              const QString& zona = {}) {
        insertar(QStringLiteral("club"), {{u"ccodigo", codigo},
                                          {u"cnombre", QString(QStringLiteral("Club ") + codigo)},
                                          {u"cnombrea", corto},
                                          {u"ntipo", tipo},
                                          {u"czona", zona}});
        // Reopened after each club; a row added to club through `insertar()` alone would not
        // refresh it.
        state().rsClub = pal().openRecordset(QStringLiteral("select * from club order by ccodigo"));
    }
    // The marker text tells a missing member from one whose column is empty.
    QVariant campo(const QString& licencia, const QString& columna) {
        auto rs = pal().openRecordset(QStringLiteral("select * from socios where slicencia = ?"),
                                      {licencia});
        return rs.eof() ? QVariant(QStringLiteral("<sin socio>")) : rs.value(columna);
    }
    // `where` is pasted into the SQL and cannot be empty; pass "1 = 1" to count the whole table.
    // Its question marks take their values from `v`, in order.
    qint64 cuenta(const QString& tabla, const QString& where, const db::Params& v = {}) {
        return qint64(pal()
                          .openRecordset(QStringLiteral("select count(*) as n from ") + tabla +
                                             QStringLiteral(" where ") + where,
                                         v)
                          .number(QStringLiteral("n")));
    }
};
