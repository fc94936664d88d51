/*
 * Shared fixture that builds a working season for the club tests: the season database, a
 * configuration table, a zone table, and the dialog, window and status services plugged into the
 * program state. A test adds rows with club(), opens the list with abrirLista(), and then reads
 * the list through claves() and seleccionada() or the table through campo(). The list helpers use
 * lista_ unchecked, so abrirLista() has to come first.
 */
#pragma once

#include "masterdata/clubs/Club.h"
#include "masterdata/clubs/Club1.h"
#include "tests/support/Controls.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <memory>

// A season with its configuration row and zones, and the club list over it.
class ClubesTest : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.status = &status();
        state().dbConfig = db::Database::create(datos() + QStringLiteral("Config.mdb"));
        state().dbConfig.execute(
            QStringLiteral("create table config (confano text(4), confcoclu yesno)"));
        configurar(QStringLiteral("2026"), true);
        state().dbComuzona = db::Database::create(datos() + QStringLiteral("comuzona.mdb"));
        state().dbComuzona.execute(
            QStringLiteral("create table zona (codigo text(1), nombre text(50))"));
        state().dbComuzona.execute(
            QStringLiteral("insert into zona values ('A', 'ALAVA'), ('B', 'BURGOS')"));
        state().rsZona =
            state().dbComuzona.openRecordset(QStringLiteral("select * from zona order by codigo"));
    }
    void TearDown() override {
        lista_.reset();
        // Checked after the list is destroyed, so that expectations met during its destruction
        // count as used.
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    // The configuration row: its season and whether the club list opens in code order.
    void configurar(const QString& ano, const QVariant& codigo) {
        state().dbConfig.execute(QStringLiteral("delete from config"));
        state().dbConfig.execute(QStringLiteral("insert into config values (?, ?)"), {ano, codigo});
        // Reopened after the insert so that the shared recordset holds the new row.
        state().rsConfig = state().dbConfig.openRecordset(QStringLiteral("select * from config"));
    }
    // extra must begin with a comma and name one column for each entry in valores: ", czona,
    // cfede" with two values ends in "values (?, ?, ?, ?)".
    void club(const QString& codigo, const QString& nombre, const QString& extra = {},
              const db::Params& valores = {}) {
        db::Params p{codigo, nombre};
        p.append(valores);
        pal().execute(QStringLiteral("insert into club (ccodigo, cnombre") + extra +
                          QStringLiteral(") values (?, ?") +
                          QString(QStringLiteral(", ?")).repeated(valores.size()) +
                          QStringLiteral(")"),
                      p);
    }
    clubs::Club1& abrirLista() {
        // On a repeated call the new list is built before the old one is destroyed, so both exist
        // for a moment.
        lista_ = std::make_unique<clubs::Club1>(state());
        lista_->show();
        QApplication::setActiveWindow(lista_.get());
        windows().track(lista_.get());
        return *lista_;
    }
    QStringList claves() const {
        QStringList c;
        for (int i = 0; i < lista_->lista()->rowCount(); ++i) {
            c << ui::ListView::key(lista_->lista()->row(i));
        }
        return c;
    }
    QString seleccionada() const {
        auto* f = lista_->lista()->selectedRow();
        return f ? ui::ListView::key(f) : QString();
    }
    QVariant campo(const QString& codigo, const QString& nombre) {
        auto rs =
            pal().openRecordset(QStringLiteral("select * from club where ccodigo = ?"), {codigo});
        // A missing row gives an invalid QVariant, which also reads as null, 0 or an empty string.
        return rs.eof() ? QVariant() : rs.value(nombre);
    }
    db::Database& pal() { return state().dbPal; }

    std::unique_ptr<clubs::Club1> lista_;
};
